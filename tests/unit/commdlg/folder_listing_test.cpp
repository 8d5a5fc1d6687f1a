// What the file dialogs list of a folder.
#include "commdlg/folder_listing.h"
#include <gtest/gtest.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>

using namespace platform::commdlg;
namespace fs = std::filesystem;

namespace {

// Each test gets a fresh folder that mixes upper and lower case, a name without a dot, dot names
// for both a file and a folder, and two symbolic links, one of them dangling.
class FolderListingTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // mkdtemp writes the final name over the X's, so this must be a writable array and not a
        // pointer to a literal.
        char tmpl[] = "/tmp/commdlg-listing-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        root = tmpl;
        for (const char* f : { "b.txt", "A.TXT", "c.bmp", ".hidden.txt", "notes" })
            std::ofstream(root / f) << "x";
        for (const char* d : { "sub", "Docs", ".git" })
            fs::create_directory(root / d);
        // A link to a folder is listed as a folder. The dangling link fits "*.txt" by name, yet no
        // expected list holds it.
        fs::create_directory_symlink(root / "sub", root / "link-to-sub");
        fs::create_symlink(root / "nowhere.txt", root / "broken.txt");
    }
    void TearDown() override { fs::remove_all(root); }

    fs::path root;
};

TEST_F(FolderListingTest, MatchingFilesAndEveryFolderSortedWithoutRegardToCase) {
    struct Case {
        std::vector<std::string> patterns;
        std::vector<std::string> files;
    };
    // Patterns filter files only: even "*.dib", which matches nothing, leaves the folder list
    // whole. "*.*" also takes "notes", which has no dot.
    const Case cases[] = {
        { { "*.txt" }, { "A.TXT", "b.txt" } },
        { { "*.bmp", "*.txt" }, { "A.TXT", "b.txt", "c.bmp" } },
        { { "*.*" }, { "A.TXT", "b.txt", "c.bmp", "notes" } },
        { { "*.dib" }, {} },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.patterns.front());
        FolderListing l = list_folder(root.string(), c.patterns);
        EXPECT_TRUE(l.readable);
        EXPECT_EQ(l.files, c.files);
        EXPECT_EQ(l.folders, (std::vector<std::string> { "[..]", "[Docs]", "[link-to-sub]", "[sub]" }));
    }
}

TEST_F(FolderListingTest, TheRootHasNoParentAndAMissingFolderNothingToShow) {
    FolderListing top = list_folder("/", { "*.*" });
    ASSERT_FALSE(top.folders.empty());
    EXPECT_NE(top.folders.front(), "[..]");

    FolderListing gone = list_folder((root / "gone").string(), { "*.*" });
    EXPECT_FALSE(gone.readable);
    EXPECT_TRUE(gone.files.empty());
    // The way up stays on offer, so a user can leave a folder that has gone.
    EXPECT_EQ(gone.folders, (std::vector<std::string> { "[..]" }));
}

// Text without brackets gives the empty string, and so does "[]", so an empty result means "not a
// usable folder entry".
TEST(FolderEntry, NamesComeOutOfTheirBrackets) {
    EXPECT_EQ(folder_entry_name("[sub]"), "sub");
    EXPECT_EQ(folder_entry_name("[..]"), "..");
    EXPECT_EQ(folder_entry_name("[]"), "");
    EXPECT_EQ(folder_entry_name("plain.txt"), "");
}

} // namespace
