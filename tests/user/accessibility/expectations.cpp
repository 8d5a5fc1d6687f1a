// Prints what the reference tables say the screen reader should find, as JSON, for the
// accessibility test: the vegetable names, and for Tomatoes in zone 3 its planting period and pests.
#include "vegetables/ref_records.h"
#include "vegetables/ref_tables.h"
#include <cstdio>
#include <string>

static std::string quoted(const char* s) {
    std::string out = "\"";
    for (const char* p = s; *p; ++p) {
        if (*p == '"' || *p == '\\') out += '\\';
        out += *p;
    }
    return out + "\"";
}

int main() {
    int tomatoes = -1;
    std::printf("{\"vegetables\": [");
    for (int i = 0; i < cVegName; ++i) {
        std::printf("%s%s", i ? ", " : "", quoted(szVegName[i]).c_str());
        if (std::string(szVegName[i]) == "Tomatoes") tomatoes = i;
    }
    const VEGRECORD* rec = TlvVegGetRecord(tomatoes);
    std::printf("], \"period\": %s, \"pests\": [", quoted(szPlantDate[TlvVegZonePeriod(rec, 3)]).c_str());
    for (int slot = 1, n = 0; slot <= cPestSlots; ++slot) {
        if (int16_t pest = TlvVegPest(rec, slot))
            std::printf("%s%s", n++ ? ", " : "", quoted(szPests[pest]).c_str());
    }
    std::printf("]}\n");
    return 0;
}
