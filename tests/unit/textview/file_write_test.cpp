// Saving a text window's text: the file afterwards holds exactly the text, and a save that
// fails leaves the file it would have replaced as it was.
#include "edit_host.h"
#include "textview/tvfile.h"
#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <dirent.h>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// Gives each test a fresh temporary folder, so a full listing of it can be compared with the exact
// names expected.
class FileWriteTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // A writable array, because mkdtemp replaces the X characters in place.
        char tmpl[] = "/tmp/tlv-file-write-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        m_folder = tmpl;
    }
    void TearDown() override {
        // Entries cannot be removed from a folder its owner may not write to, so access is
        // restored before the delete.
        chmod(m_folder.c_str(), 0700);
        std::string command = "rm -rf '" + m_folder + "'";
        ASSERT_EQ(std::system(command.c_str()), 0);
    }

    std::string path(const std::string& name) const { return m_folder + "/" + name; }
    static void put(const std::string& file, const std::string& bytes) {
        std::ofstream(file, std::ios::binary) << bytes;
    }
    // No value means the file could not be opened, which keeps a missing file apart from an empty
    // one, whose contents are "".
    static std::optional<std::string> contents(const std::string& file) {
        std::ifstream in(file, std::ios::binary);
        if (!in) return std::nullopt;
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // Everything in the folder, so that a left-over temporary file shows.
    std::vector<std::string> folder_listing() const {
        std::vector<std::string> names;
        if (DIR* d = opendir(m_folder.c_str())) {
            while (dirent* e = readdir(d))
                if (std::string(e->d_name) != "." && std::string(e->d_name) != "..")
                    names.push_back(e->d_name);
            closedir(d);
        }
        // readdir promises no order, so the names are sorted to compare with a fixed list.
        std::sort(names.begin(), names.end());
        return names;
    }
    BOOL write(const std::string& file, const std::string& text) {
        return TlvFileWriteText(file.c_str(), text.data(), UINT(text.size()));
    }

    std::string m_folder;
};

struct WriteCase {
    const char* name;
    std::optional<std::string> before; // the file's bytes before the save; none: no file
    std::string text;
};

// The first case exposes a save that overwrites without shortening: 200 of the 300 old bytes would
// remain after the 100 new ones. The last mixes line endings and has a byte outside ASCII, so any
// conversion shows.
const WriteCase kWrites[] = {
    { "a shorter text over a longer file", std::string(300, 'x'), std::string(100, 'y') },
    { "an empty text", std::string("old text"), "" },
    { "a new file", std::nullopt, "new text\r\n" },
    { "the bytes as they stand", std::nullopt, "CR LF\r\nLF\nno end, caf\xe9" },
};

TEST_F(FileWriteTest, TheFileHoldsExactlyTheText) {
    for (const auto& c : kWrites) {
        SCOPED_TRACE(c.name);
        std::string file = path("notes.txt");
        // Clears the previous case's file, so that a case without old bytes really starts with
        // none. On the first pass there is nothing to remove and the result is ignored.
        unlink(file.c_str());
        if (c.before) put(file, *c.before);

        EXPECT_TRUE(write(file, c.text));
        EXPECT_EQ(contents(file), c.text);
        EXPECT_EQ(folder_listing(), std::vector<std::string> { "notes.txt" });
    }
}

TEST_F(FileWriteTest, TheSavedFileKeepsThePermissionsOfTheOldOne) {
    std::string file = path("notes.txt");
    put(file, "old");
    // Set explicitly, since the mode of a file made by put depends on the process's umask.
    ASSERT_EQ(chmod(file.c_str(), 0640), 0);

    ASSERT_TRUE(write(file, "new"));
    struct stat st;
    ASSERT_EQ(stat(file.c_str(), &st), 0);
    // The mask drops the file type bits that st_mode also carries.
    EXPECT_EQ(st.st_mode & 07777, 0640u);
}

TEST_F(FileWriteTest, ASymbolicLinkStaysALinkAndItsFileGetsTheText) {
    std::string file = path("notes.txt"), link = path("link.txt");
    put(file, "old");
    // The relative target is resolved from the link's own folder, so it names the file made above.
    ASSERT_EQ(symlink("notes.txt", link.c_str()), 0);

    ASSERT_TRUE(write(link, "new"));
    struct stat st;
    // lstat examines the link itself; stat would follow it and report a regular file either way.
    ASSERT_EQ(lstat(link.c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    EXPECT_EQ(contents(file), "new");
}

TEST_F(FileWriteTest, WhatCannotBeWrittenIsRefusedAndLeftAlone) {
    std::string readonly = path("readonly.txt"), held = path("held.txt");
    put(readonly, "keep");
    ASSERT_EQ(chmod(readonly.c_str(), 0444), 0);
    put(held, "keep");
    // Stays open through the loop below, because the exclusive hold is what the "held" case tests.
    // It is closed before the contents are read back.
    HFILE hHeld = _lopen(held.c_str(), OF_READ | OF_SHARE_EXCLUSIVE);
    ASSERT_NE(hHeld, HFILE_ERROR);
    ASSERT_EQ(mkdir(path("folder").c_str(), 0755), 0);

    struct Case {
        const char* name;
        std::string file;
    };
    const Case cases[] = {
        { "an empty name", "" },
        { "a read-only file", readonly },
        { "a file held open exclusively", held },
        { "a folder", path("folder") },
        { "a missing folder", path("missing/notes.txt") },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(write(c.file, "new"));
    }
    _lclose(hHeld);
    EXPECT_EQ(contents(readonly), "keep");
    EXPECT_EQ(contents(held), "keep");
    // Also shows that the refused saves left no temporary file and did not create the missing
    // folder.
    EXPECT_EQ(folder_listing(), (std::vector<std::string> { "folder", "held.txt", "readonly.txt" }));
}

// The file system takes the first bytes of the new text and then refuses the rest, as a full
// disk does: here through the limit on the size of the files the process writes.
TEST_F(FileWriteTest, ASaveThatFailsPartWayLeavesTheOldFileAsItWas) {
    std::string file = path("notes.txt");
    std::string old(300, 'o');
    put(file, old);

    rlimit saved {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // By default this signal ends the process when a write passes the limit. Ignored, it lets the
    // write fail with an error that the save can report.
    auto old_handler = signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // Below the 200 bytes to be written, so a write can start and then run out of room. Lowering
    // just the soft limit allows it to be raised again without privileges.
    small.rlim_cur = 64;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    BOOL written = write(file, std::string(200, 'n'));
    BOOL created = write(path("new.txt"), std::string(200, 'n'));
    // The limit covers the whole process, so it is lifted before the checks, which may produce
    // output of their own. The two results wait in locals until then.
    setrlimit(RLIMIT_FSIZE, &saved);
    signal(SIGXFSZ, old_handler);

    EXPECT_FALSE(written);
    EXPECT_FALSE(created);
    EXPECT_EQ(contents(file), old);
    // The second save had no old file to keep, so a partly written new.txt would show here as
    // well.
    EXPECT_EQ(folder_listing(), std::vector<std::string> { "notes.txt" });
}

TEST_F(FileWriteTest, TheEditControlsTextIsWrittenAsItStands) {
    EditHost host;
    host.set_text("Beans\r\n-----\r\n\r\nSow after the last frost.\r\n");
    std::string file = path("beans.txt");
    // Longer than the control's text, so leftover old bytes would show in the comparison.
    put(file, std::string(1000, 'x'));

    ASSERT_TRUE(TlvFileWrite(host.edit(), file.c_str()));
    EXPECT_EQ(contents(file), host.text());
    EXPECT_FALSE(TlvFileWrite(host.edit(), ""));
}

} // namespace
