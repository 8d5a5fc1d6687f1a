// The detail files are searched for the first byte-exact occurrence of the entry name, so an entry
// is only reachable if no earlier text (another entry's prose, a longer heading that starts with
// the same words) contains its name. These tests derive every name that the Vegetable Selection
// dialog can ask for from the records and check it against the files as shipped.
#include "vegetables/ref_records.h"
#include "vegetables/ref_tables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr size_t kTextLimit = 32000; // what the text window reads of a file
constexpr size_t kMinBody = 400;     // bytes of text an entry needs to be worth opening

constexpr std::array<const char*, 5> kFiles = { "planta_e.txt", "plantg_p.txt", "plantp_w.txt", "pests.txt",
                                                "diseases.txt" };

// The file Plant Details opens for a vegetable index; empty for an index it refuses.
std::string plant_file(int16_t planttext) {
    if (planttext >= 0 && planttext <= 18) return "planta_e.txt";
    if (planttext >= 19 && planttext <= 38) return "plantg_p.txt";
    if (planttext >= 39 && planttext <= 53) return "plantp_w.txt";
    return "";
}

// Every entry name a detail request can carry, by file.
std::map<std::string, std::set<std::string>> requested_entries() {
    std::map<std::string, std::set<std::string>> entries;
    for (int32_t iVeg = 0; iVeg < cVegName; ++iVeg) {
        const VEGRECORD* lpRec = TlvVegGetRecord(iVeg);
        if (std::string file = plant_file(lpRec->planttext); !file.empty())
            entries[file].insert(szVegName[lpRec->planttext]);
        for (int32_t bmIndex = 0; bmIndex < cPestSlots; ++bmIndex) {
            int16_t bbm = 0, bt = 0;
            if (TlvVegPestMap(lpRec, bmIndex, &bbm, &bt) && bt >= 1) entries["pests.txt"].insert(szPests[bt]);
        }
        for (int32_t diIndex = 0; diIndex < cDiseaseSlots; ++diIndex)
            if (int16_t diseasetext = TlvVegDiseaseMap(lpRec, diIndex); diseasetext >= 1)
                entries["diseases.txt"].insert(szDisease[diseasetext]);
    }
    return entries;
}

std::string read_file(const std::string& name) {
    std::ifstream in(std::string(TILVARA_DATA_DIR) + "/" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The line that holds offset pos, without its line end (LF or CR LF).
std::string line_at(const std::string& text, size_t pos) {
    size_t start = pos == 0 ? std::string::npos : text.rfind('\n', pos - 1);
    start = start == std::string::npos ? 0 : start + 1;
    size_t end = text.find('\n', pos);
    std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return line;
}

class WriteupFiles : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        s_entries = requested_entries();
        for (const char* file : kFiles)
            s_texts[file] = read_file(file);
    }

    static inline std::map<std::string, std::set<std::string>> s_entries;
    static inline std::map<std::string, std::string> s_texts;
};

TEST_F(WriteupFiles, EveryFileIsAskedForAndFitsTheTextWindow) {
    for (const char* file : kFiles) {
        SCOPED_TRACE(file);
        EXPECT_FALSE(s_entries[file].empty()) << "no request names this file";
        const std::string& text = s_texts[file];
        ASSERT_FALSE(text.empty()) << "missing or empty";
        EXPECT_LE(text.size(), kTextLimit);
        auto bad = std::find_if(text.begin(), text.end(), [](char c) {
            auto b = static_cast<unsigned char>(c);
            return b > 0x7E || (b < 0x20 && b != '\n' && b != '\r');
        });
        EXPECT_EQ(bad, text.end()) << "byte " << int(static_cast<unsigned char>(*bad)) << " at offset "
                                   << (bad - text.begin()) << " is not plain ASCII text";
    }
}

TEST_F(WriteupFiles, FirstOccurrenceOfEveryRequestedNameIsItsHeading) {
    for (const auto& [file, names] : s_entries) {
        const std::string& text = s_texts[file];
        for (const std::string& name : names) {
            SCOPED_TRACE(file + ": \"" + name + "\"");
            size_t pos = text.find(name);
            ASSERT_NE(pos, std::string::npos) << "not in the file";
            EXPECT_TRUE(pos == 0 || text[pos - 1] == '\n')
                << "first found inside the line \"" << line_at(text, pos) << "\"";
            EXPECT_EQ(line_at(text, pos), name) << "first found in a line that is not its heading";
        }
    }
}

TEST_F(WriteupFiles, EveryEntryHasABody) {
    for (const auto& [file, names] : s_entries) {
        const std::string& text = s_texts[file];
        std::vector<std::pair<size_t, std::string>> headings;
        for (const std::string& name : names)
            if (size_t pos = text.find(name); pos != std::string::npos) headings.emplace_back(pos, name);
        std::sort(headings.begin(), headings.end());
        for (size_t k = 0; k < headings.size(); ++k) {
            SCOPED_TRACE(file + ": \"" + headings[k].second + "\"");
            size_t body = headings[k].first + headings[k].second.size();
            size_t next = k + 1 < headings.size() ? headings[k + 1].first : std::min(text.size(), kTextLimit);
            EXPECT_GE(next - body, kMinBody) << "entry is too short to be worth opening";
        }
    }
}

} // namespace
