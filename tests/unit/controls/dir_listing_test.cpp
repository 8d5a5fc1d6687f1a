/*
 * Checks wildcard matching on plain strings, then the directory listing built from a path whose
 * last part is a pattern and from a set of DDL_ flags. The matching cases touch no disk, while the
 * listing cases run against a real temporary folder that the fixture builds and removes for each
 * test. Listings are sorted before they are compared, so the order in which entries arrive is not
 * checked. Folders are told from files by the square brackets around their names.
 */
#include "controls/dir_listing.h"
#include "win16.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>

using platform::controls::directory_entries;
using platform::controls::wildcard_match;

TEST(WildcardMatch, OldFilePatterns) {
    struct Case {
        const char* pattern;
        const char* name;
        bool match;
    };
    // A pattern must cover the whole name, so "*.txt" refuses "pests.txt.bak". "?" takes exactly
    // one character, while "*" may take none. Two patterns go beyond the plain rules: "*.*" also
    // matches names without a dot, and "*." matches only those.
    const Case cases[] = {
        { "*.*", "README", true },
        { "*.*", "a.b.c", true },
        { "*.txt", "pests.TXT", true },
        { "*.txt", "pests.txt.bak", false },
        { "*.bmp", "usa.bmp", true },
        { "plant?_?.txt", "planta_e.txt", true },
        { "plant?_?.txt", "plant_e.txt", false },
        { "*", "", true },
        { "a*b*c", "aXbYc", true },
        { "a*b*c", "aXbY", false },
        { "*.", "README", true },
        { "*.", "readme.txt", false },
        { "usa.bmp", "USA.BMP", true },
        { "?", "", false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.pattern) + " ~ " + c.name);
        EXPECT_EQ(wildcard_match(c.pattern, c.name), c.match);
    }
}

class DirectoryEntries : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id and the test name keep runs and tests that go on at the same time out of
        // each other's folders.
        m_dir = std::filesystem::temp_directory_path() /
                ("tlv_dir_listing_" + std::to_string(::getpid()) + "_" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(m_dir / "sub");
        std::filesystem::create_directories(m_dir / "notes.txt.d");
        for (const char* f : { "pests.txt", "diseases.TXT", "usa.bmp", ".hidden.txt", "locked.txt" })
            std::ofstream(m_dir / f) << "x";
        chmod((m_dir / "locked.txt").c_str(), 0444);
    }
    void TearDown() override {
        chmod((m_dir / "locked.txt").c_str(), 0644);
        std::filesystem::remove_all(m_dir);
    }
    // Sorts by bytes, so bracketed names come ahead of lower-case ones and ".hidden.txt" ahead of
    // both; expected lists must be written in that order.
    std::vector<std::string> entries(const std::string& pattern, UINT attrs) {
        auto v = directory_entries((m_dir / pattern).string(), attrs);
        std::sort(v.begin(), v.end());
        return v;
    }
    std::filesystem::path m_dir;
};

TEST_F(DirectoryEntries, AttributesChooseTheKinds) {
    using V = std::vector<std::string>;
    struct Case {
        const char* pattern;
        UINT attrs;
        V expected;
    };
    const bool root = ::geteuid() == 0; // root may write anything: nothing is read-only to it
    // DDL_DIRECTORY adds folders to the ordinary files, and DDL_EXCLUSIVE drops whatever the other
    // flags don't name. A read-only file still appears under DDL_READWRITE, but a dot file needs
    // DDL_HIDDEN. A semicolon separates patterns.
    const Case cases[] = {
        { "*.txt", DDL_READWRITE, V { "diseases.TXT", "locked.txt", "pests.txt" } },
        { "*.txt", DDL_READWRITE | DDL_HIDDEN,
          V { ".hidden.txt", "diseases.TXT", "locked.txt", "pests.txt" } },
        { "*.*", DDL_DIRECTORY,
          V { "[..]", "[notes.txt.d]", "[sub]", "diseases.TXT", "locked.txt", "pests.txt", "usa.bmp" } },
        { "*.*", DDL_DIRECTORY | DDL_EXCLUSIVE, V { "[..]", "[notes.txt.d]", "[sub]" } },
        { "*.txt;*.bmp", DDL_READWRITE, V { "diseases.TXT", "locked.txt", "pests.txt", "usa.bmp" } },
        { "*.doc", DDL_READWRITE, V {} },
        { "*.txt", DDL_READONLY | DDL_EXCLUSIVE, root ? V {} : V { "locked.txt" } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.pattern) + " " + std::to_string(c.attrs));
        EXPECT_EQ(entries(c.pattern, c.attrs), c.expected);
    }
}

TEST_F(DirectoryEntries, ADirectoryAsTheSpecListsItsContentsAndAMissingOneNothing) {
    // "sub" is empty, so the parent entry is all there is. Were the path read as a pattern within
    // m_dir, the result would differ.
    EXPECT_EQ(directory_entries((m_dir / "sub").string(), DDL_DIRECTORY),
              std::vector<std::string> { "[..]" });
    EXPECT_TRUE(directory_entries((m_dir / "absent" / "*.*").string(), DDL_DIRECTORY).empty());
}
