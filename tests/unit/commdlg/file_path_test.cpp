// File names as the file dialogs build and report them, and GetFileTitle.
#include "commdlg/file_path.h"
#include "win16/commdlg.h"
#include <gtest/gtest.h>
#include <cstring>

using namespace platform::commdlg;

namespace {

// The home folder is passed in, so the results do not depend on who runs the test.
TEST(FilePath, TypedNamesJoinTheFolder) {
    struct Case {
        const char* folder;
        const char* typed;
        const char* expected;
    };
    // An absolute name replaces the folder, ".." at the root stays there, and doubled or trailing
    // slashes vanish. The tilde means home only when alone or before a slash, so "~x" is an
    // ordinary name.
    const Case cases[] = {
        { "/tmp/a", "x.txt", "/tmp/a/x.txt" },
        { "/tmp/a", "../b/x.txt", "/tmp/b/x.txt" },
        { "/tmp/a", "/etc//hosts", "/etc/hosts" },
        { "/", "..", "/" },
        { "/", "../../x", "/x" },
        { "/tmp/a", "./sub/", "/tmp/a/sub" },
        { "/tmp", "~/notes", "/home/gardener/notes" },
        { "/tmp", "~", "/home/gardener" },
        { "/tmp/a", "~x", "/tmp/a/~x" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.folder) + " + " + c.typed);
        EXPECT_EQ(join_path(c.folder, c.typed, "/home/gardener"), c.expected);
    }
}

TEST(FilePath, OffsetsTitleAndFolderOfAFullName) {
    struct Case {
        const char* path;
        unsigned offset;
        // Counts to the character after the last dot of the name: in "/tmp/archive.tar.gz" that is
        // 17, the "g" of "gz". Without an extension it is the length of the path, and 0 if the
        // name ends in a dot. The leading dot of ".bashrc" starts no extension, so that gives 12,
        // the length.
        unsigned extension;
        const char* title;
        const char* folder;
    };
    const Case cases[] = {
        { "/tmp/a/pests.txt", 7, 13, "pests.txt", "/tmp/a" },
        { "/x", 1, 2, "x", "/" }, // no extension: the terminating zero
        { "/tmp/archive.tar.gz", 5, 17, "archive.tar.gz", "/tmp" },
        { "/tmp/name.", 5, 0, "name.", "/tmp" }, // ends with a dot
        { "/tmp/.bashrc", 5, 12, ".bashrc", "/tmp" },
        { "/a.b/notes", 5, 10, "notes", "/a.b" }, // a dot in the folder is no extension
        { "notes.txt", 0, 6, "notes.txt", "" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        NameOffsets o = name_offsets(c.path);
        EXPECT_EQ(o.file_offset, c.offset);
        EXPECT_EQ(o.extension, c.extension);
        EXPECT_EQ(title_of(c.path), c.title);
        EXPECT_EQ(folder_of(c.path), c.folder);
    }
}

// The extension may be given with or without its dot, and one dot is written either way. A name
// ending in a dot counts as having its extension already, and a dot in a folder does not count.
TEST(FilePath, DefaultExtensionGoesOnlyOnANameWithout) {
    struct Case {
        const char* name;
        const char* ext;
        const char* expected;
    };
    const Case cases[] = {
        { "/tmp/notes", "txt", "/tmp/notes.txt" },   { "/tmp/picture", ".BMP", "/tmp/picture.BMP" },
        { "/tmp/notes.md", "txt", "/tmp/notes.md" }, { "/a.b/notes", "txt", "/a.b/notes.txt" },
        { "/tmp/notes.", "txt", "/tmp/notes." },     { "/tmp/notes", "", "/tmp/notes" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " + " + c.ext);
        EXPECT_EQ(with_default_extension(c.name, c.ext), c.expected);
    }
}

TEST(FilePath, LongFoldersAreShortenedFromTheMiddle) {
    struct Case {
        size_t room;
        const char* expected;
    };
    const char* path = "/home/gardener/garden/notes";
    // Folders are dropped from the middle until the text fits, and the last name is kept. For 24
    // characters "/home/.../garden/notes" fits with 22; at 18 "garden" goes too, leaving 15; at 12
    // even the first folder goes.
    const Case cases[] = {
        { 40, "/home/gardener/garden/notes" },
        { 24, "/home/.../garden/notes" },
        { 18, "/home/.../notes" },
        { 12, ".../notes" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.room);
        // The fit is decided by the caller's function, here a plain character count.
        EXPECT_EQ(shorten_for_display(path, [&](std::string_view s) { return s.size() <= c.room; }),
                  c.expected);
    }
}

TEST(GetFileTitle, CopiesTheTitleWithinItsBuffer) {
    struct Case {
        const char* path;
        WORD size;
        int result;
        const char* title; // what the buffer holds afterwards
    };
    // Sizes include the terminating zero: "companion_notes.txt" has 19 characters, so 20 is
    // returned and a buffer of 14 receives the first 13. Names with no title, wildcards or ".."
    // give -1.
    const Case cases[] = {
        { "/tmp/garden/pests.txt", 14, 0, "pests.txt" },
        { "pests.txt", 14, 0, "pests.txt" },
        { "/tmp/companion_notes.txt", 14, 20, "companion_not" }, // too small: the size needed
        { "/tmp/x.txt", 6, 0, "x.txt" },                         // exactly enough
        { "/tmp/", 14, -1, "" },
        { "", 14, -1, "" },
        { "/tmp/*.txt", 14, -1, "" },
        { "/tmp/..", 14, -1, "" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        char buffer[32];
        std::memset(buffer, '#', sizeof buffer);
        // A refused name may leave the buffer alone, so it starts as an empty string for the
        // comparison below.
        buffer[0] = 0;
        EXPECT_EQ(GetFileTitle(c.path, buffer, c.size), c.result);
        EXPECT_STREQ(buffer, c.title);
        // Bytes from the stated size onwards must still hold the fill character, though the real
        // array is longer.
        for (size_t i = c.size; i < sizeof buffer; ++i)
            ASSERT_EQ(buffer[i], '#') << "written past the buffer at " << i;
    }
    // No buffer: only the size needed.
    EXPECT_EQ(GetFileTitle("/tmp/pests.txt", nullptr, 0), 10);
}

} // namespace
