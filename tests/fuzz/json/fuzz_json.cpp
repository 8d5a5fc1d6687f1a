// Feeds arbitrary bytes to the automation driver's JSON parser. A document it accepts must come
// back from dump() as one line without raw control characters, and that line must parse to the
// same value again.
#include "automation/json.h"
#include <cstdio>
#include <cstdlib>

namespace {

void check(bool ok, const char* what, const std::string& line) {
    if (ok) return;
    std::fprintf(stderr, "json: %s: %s\n", what, line.c_str());
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using platform::automation::Json;
    std::string_view text(reinterpret_cast<const char*>(data), size);
    auto parsed = Json::parse(text);
    if (!parsed) {
        check(!parsed.error().empty(), "a refusal without a message", std::string(text));
        return 0;
    }
    std::string line = parsed->dump();
    for (unsigned char c : line)
        check(c >= 0x20 && c != 0x7F, "a raw control character in the dump", line);
    auto again = Json::parse(line);
    check(again.ok(), "its own dump does not parse", line);
    check(*again == *parsed, "its own dump parses to another value", line);
    return 0;
}
