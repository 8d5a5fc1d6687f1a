// Bitmap files: reading them whatever their bfSize says, refusing what is not one, writing a
// block back with its file header, leaving no file behind a failed write; the current picture
// and the save dialog.
#include "bitmaps/bmfile.h"
#include "bitmaps/tvbmmnp.h"
#include "dib_blocks.h"
#include "modal_helper.h"
#include <csignal>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <sys/resource.h>
#include <unistd.h>

using namespace bmtest;
namespace fs = std::filesystem;

namespace {

// bfOffBits is set to 54 whatever colour table the DIB has. In the round trip of the 8-bit picture
// the input therefore says 54 while the written file must say 14 + 40 + 1024 = 1078, which shows
// that the writer works the offset out from the DIB's header.
Bytes file_bytes(const Bytes& dib, uint32_t bf_size) {
    Bytes b(14, 0);
    b[0] = 'B', b[1] = 'M';
    put32(b, 2, bf_size);
    put32(b, 10, 14 + 40);
    b.insert(b.end(), dib.begin(), dib.end());
    return b;
}

Bytes file_bytes(const Bytes& dib) { return file_bytes(dib, uint32_t(14 + dib.size())); }

void write_file(const std::string& name, const Bytes& bytes) {
    std::ofstream out(name, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// A file that cannot be opened reads as no bytes, so a comparison with expected contents fails
// rather than throws.
Bytes read_file(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The size GlobalSize is expected to report for a block of n bytes: the next multiple of 16, and
// 16 for an empty one. 1064 becomes 1072.
size_t rounded(size_t n) { return (std::max<size_t>(n, 1) + 15) / 16 * 16; }

// A DIB of size bytes: an 8-bit header of 256 colours, then bytes that differ from their
// neighbours, so that a piece read to the wrong place shows.
Bytes dib_of_size(size_t size) {
    Bytes b = dib_bytes({ 40, 4, 2, 8, 0, 0 }, 0, 0);
    b.resize(size);
    // The i >> 8 term is needed because i * 7 alone repeats every 256 bytes, and the 16384-byte
    // pieces are a multiple of that. With it, bytes one piece apart differ by 64, so swapped
    // neighbouring pieces are noticed.
    for (size_t i = 40; i < size; ++i)
        b[i] = uint8_t(i * 7 + (i >> 8));
    return b;
}

::testing::AssertionResult ReportedOnce(const std::string& text) {
    // Taking the boxes empties the record, so each expected message can be checked once, and
    // TearDown then finds nothing left over.
    auto boxes = take_boxes();
    if (boxes.size() != 1) {
        auto failure = ::testing::AssertionFailure() << boxes.size() << " message boxes instead of one:";
        for (auto& b : boxes)
            failure << " \"" << b.text << "\"";
        return failure;
    }
    if (boxes[0].caption != "Bitmaps" || boxes[0].text != text)
        return ::testing::AssertionFailure() << "\"" << boxes[0].caption << "\": \"" << boxes[0].text << "\"";
    return ::testing::AssertionSuccess();
}

// Every test runs in a fresh folder of its own and leaves the toolkit's state as it found it.
class BitmapFiles : public ::testing::Test {
  protected:
    // The new folder becomes the current one, so short relative names such as about.bmp land in it
    // and fit the small name buffers of the tests. Boxes recorded earlier are dropped, as they
    // would be counted against this test.
    void SetUp() override {
        char pattern[] = "/tmp/tlv-bitmaps-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_folder = pattern;
        m_previous = fs::current_path();
        fs::current_path(m_folder);
        take_boxes();
    }
    void TearDown() override {
        ClearHandles();
        DibPalette = 0;
        FileImage = 0;
        FileSaveMode = 0;
        // A test has to take each message box it causes, through ReportedOnce or take_boxes, or it
        // fails here.
        EXPECT_TRUE(take_boxes().empty()) << "a message box nobody expected";
        // Leave the folder before deleting it, so that the process does not go on with a current
        // folder that no longer exists.
        fs::current_path(m_previous);
        fs::remove_all(m_folder);
    }
    std::string path(const std::string& name) const { return (m_folder / name).string(); }

    fs::path m_folder, m_previous;
};

// What counts is the real length of the file: all bytes after the 14-byte file header must arrive,
// whether bfSize is right, 0, too small or far too large. The sizes lie on and around multiples of
// 16384, where reading in pieces could lose or repeat bytes; 2 * 16384 + 100, for one, needs a
// short third piece.
TEST_F(BitmapFiles, ReadsTheFileLessItsHeaderWhateverBfSizeSays) {
    struct Case {
        const char* name;
        size_t dib_size;
        long bf_size; // -1: the true size
    };
    const Case cases[] = {
        { "bfSize right", 1064, -1 },
        { "bfSize too large", 1064, 100000 },
        { "bfSize too small", 1064, 20 },
        { "bfSize 0", 4096, 0 },
        { "three pieces, the last of 100 bytes", 2 * 16384 + 100, -1 },
        { "three pieces and a wrong bfSize", 2 * 16384 + 100, 16384 },
        { "exactly one piece", 16384, -1 },
        { "exactly two pieces", 2 * 16384, -1 },
        { "one byte beyond a piece", 16385, -1 },
        { "beyond 64 KB", 5 * 16384 + 7, -1 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bytes dib = dib_of_size(c.dib_size);
        write_file("picture.bmp", c.bf_size < 0 ? file_bytes(dib) : file_bytes(dib, uint32_t(c.bf_size)));
        // The name must be in writable memory, since ReadBitmapFile puts another name into it when
        // FileImage picks a file.
        char name[32] = "picture.bmp";
        Block block(ReadBitmapFile(name));
        ASSERT_NE(block.handle(), 0);
        EXPECT_EQ(GlobalFlags(block.handle()) & GMEM_LOCKCOUNT, 0u) << "left locked";
        Bytes got = block.bytes();
        EXPECT_EQ(got.size(), rounded(c.dib_size));
        // The block may be up to 15 bytes longer than the DIB through rounding; that tail has no
        // defined contents and is cut off before comparing.
        got.resize(c.dib_size);
        EXPECT_EQ(got, dib);
        EXPECT_TRUE(take_boxes().empty());
    }
}

TEST_F(BitmapFiles, RefusesWhatIsNoBitmapFile) {
    struct Case {
        const char* name;
        Bytes bytes;
        bool present;
        const char* message;
    };
    const char* const header = "ReadBitmapFile(): Error reading BITMAPFILEHEADER";
    Bytes mb = file_bytes(dib_of_size(100));
    mb[0] = 'M', mb[1] = 'B';
    // The file is cut one byte short of a whole file header with its BM intact, so that the length
    // is the one reason left to refuse it.
    Bytes short13 = file_bytes(dib_of_size(40));
    short13.resize(13);
    Bytes lower = file_bytes(dib_of_size(100));
    lower[0] = 'b', lower[1] = 'm';
    const Case cases[] = {
        { "no such file", {}, false, "ReadBitmapFile(): Unable to open bitmap file" },
        { "empty", {}, true, header },
        { "just BM", { 'B', 'M' }, true, header },
        { "13 bytes starting with BM", short13, true, header },
        { "MB in front", mb, true, header },
        { "bm in front", lower, true, header },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removing a file that is not there is no error, so the first case passes through here
        // too.
        fs::remove("picture.bmp");
        if (c.present) write_file("picture.bmp", c.bytes);
        char name[32] = "picture.bmp";
        EXPECT_EQ(ReadBitmapFile(name), 0);
        EXPECT_TRUE(ReportedOnce(c.message));
    }
}

TEST_F(BitmapFiles, FileImageChoosesTheFile) {
    write_file("about.bmp", file_bytes(dib_of_size(100)));
    write_file("usa.bmp", file_bytes(dib_of_size(200)));
    write_file("mine.bmp", file_bytes(dib_of_size(300)));
    struct Case {
        short file_image;
        const char* read;
        size_t dib_size;
    };
    // Values 2 and 1 put a fixed name in place of the caller's, while 0 and 3 leave it alone. The
    // three files differ in size (blocks of 112, 208 and 304 bytes), so the block shows which one
    // was really read, not just which name was handed back.
    for (Case c : { Case { 2, "about.bmp", 100 }, Case { 1, "usa.bmp", 200 }, Case { 0, "mine.bmp", 300 },
                    Case { 3, "mine.bmp", 300 } }) {
        SCOPED_TRACE(c.file_image);
        FileImage = c.file_image;
        char name[32] = "mine.bmp";
        Block block(ReadBitmapFile(name));
        EXPECT_STREQ(name, c.read);
        EXPECT_EQ(GlobalSize(block.handle()), rounded(c.dib_size));
    }
}

TEST_F(BitmapFiles, WrittenFilesHaveTheirHeaderAndReadBackTheSame) {
    struct Case {
        const char* name;
        Header header;
        size_t table_entries;
        uint32_t bits_at; // from the start of the DIB
    };
    // The bits start after the header and the colour table, whose entries take 4 bytes, or 3 with
    // a core header. With biClrUsed 20 that is 40 + 20 * 4 = 120; the core header with 16 colours
    // gives 12 + 16 * 3 = 60. A 24-bit DIB has no table here.
    const Case cases[] = {
        { "8 bits", { 40, 16, 4, 8, 0, 0 }, 256, 40 + 1024 },
        { "8 bits, biClrUsed 20", { 40, 16, 4, 8, 0, 20 }, 20, 40 + 80 },
        { "core, 4 bits", { 12, 16, 4, 4 }, 16, 12 + 48 },
        { "24 bits", { 40, 16, 4, 24 }, 0, 40 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // 197 bytes of bits are enough for the deepest picture, 16 by 4 at 3 bytes a pixel, with 5
        // to spare. The other depths have more spare bytes, and these must survive the round trip
        // as well.
        Bytes dib = dib_bytes(c.header, c.table_entries, 16 * 4 * 3 + 5);
        write_file("in.bmp", file_bytes(dib));
        char in[32] = "in.bmp";
        Block block(ReadBitmapFile(in));
        ASSERT_NE(block.handle(), 0);
        write_file("out.bmp", Bytes(100000, 0xEE)); // a longer file of that name is replaced
        char out[32] = "out.bmp";
        ASSERT_EQ(WriteBitmapFile(out, block.handle()), 0);
        EXPECT_EQ(GlobalFlags(block.handle()) & GMEM_LOCKCOUNT, 0u) << "left locked";

        Bytes file = read_file("out.bmp");
        DWORD size = GlobalSize(block.handle());
        // The whole block is written, its rounding included, so the file can be longer than
        // in.bmp: the 24-bit DIB of 237 bytes sits in a block of 240 and makes a file of 254.
        ASSERT_EQ(file.size(), size + 14);
        EXPECT_EQ(file[0], 'B');
        EXPECT_EQ(file[1], 'M');
        EXPECT_EQ(get32(&file[2]), size + 14) << "bfSize";
        EXPECT_EQ(get32(&file[6]), 0u) << "reserved";
        EXPECT_EQ(get32(&file[10]), 14 + c.bits_at) << "bfOffBits";

        // The written DIB is already a multiple of 16 bytes long, so the second block has the same
        // size and the two can be compared whole.
        Block again(ReadBitmapFile(out));
        EXPECT_EQ(again.bytes(), block.bytes());
    }
}

// Files may not grow beyond limit bytes while it lives: the writes beyond fail.
class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t limit) {
        getrlimit(RLIMIT_FSIZE, &m_saved);
        // By default SIGXFSZ ends the process when a write passes the limit; ignored, it lets the
        // write fail with an error that the code under test can report.
        m_old_handler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit l = m_saved;
        // The hard limit stays as it was, because an ordinary process could not raise it again in
        // the destructor.
        l.rlim_cur = limit;
        setrlimit(RLIMIT_FSIZE, &l);
    }
    ~FileSizeLimit() {
        // The limit goes back before the signal handler, so that no write can meet the low limit
        // while the signal is deadly again.
        setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_old_handler);
    }

  private:
    rlimit m_saved {};
    void (*m_old_handler)(int);
};

// A failed write costs no file: an existing one keeps its old bytes, a new name gets no file.
TEST_F(BitmapFiles, AFailedWriteLeavesTheOldFileAsItWas) {
    enum Fault { NoFolder, Unlockable, HeaderCut, DibCut };
    struct Case {
        const char* name;
        Fault fault;
        bool existing;
        const char* message;
    };
    const Case cases[] = {
        { "no such folder", NoFolder, false, "WriteBitmapFile(): Error opening output file" },
        { "a block that cannot be locked", Unlockable, true,
          "WriteBitmapFile(): Error locking bitmap into memory" },
        { "the header cut short", HeaderCut, true, "WriteBitmapFile(): Error writing BITMAPFILEHEADER" },
        { "the DIB cut short", DibCut, true, "WriteBitmapFiile(): Error writing DIB" },
        { "the DIB cut short, a new name", DibCut, false, "WriteBitmapFiile(): Error writing DIB" },
    };
    const Bytes old(10, 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Block block(dib_of_size(3 * 16384));
        // A handle that is freed at once serves as the block that cannot be locked. The real block
        // is allocated before it and so cannot have been given the same handle.
        HDIB freed = GlobalAlloc(GMEM_MOVEABLE, 64);
        GlobalFree(freed);
        std::string name = c.fault == NoFolder ? "nowhere/out.bmp" : "out.bmp";
        fs::remove(name);
        if (c.existing) write_file(name, old);
        short result;
        {
            // 10 bytes cut the 14-byte file header short; 20000 let the header and the first 16384
            // bytes of the DIB through but not all 49152. The limit covers every file the process
            // writes, so it is lifted at the end of this scope, before results are reported or
            // files for the next case are made.
            FileSizeLimit limit(c.fault == HeaderCut ? 10 : c.fault == DibCut ? 20000 : RLIM_INFINITY);
            result = WriteBitmapFile(name.data(), c.fault == Unlockable ? freed : block.handle());
        }
        EXPECT_EQ(result, -1);
        EXPECT_TRUE(ReportedOnce(c.message));
        if (c.existing)
            EXPECT_EQ(read_file(name), old);
        else
            EXPECT_FALSE(fs::exists(name));
        // The target being intact does not show that nothing half-written lies beside it under
        // another name, so the whole folder is searched.
        for (const auto& entry : fs::directory_iterator("."))
            EXPECT_EQ(entry.path().filename().string().find(".save-"), std::string::npos)
                << "left " << entry.path();
        EXPECT_EQ(GlobalFlags(block.handle()) & GMEM_LOCKCOUNT, 0u) << "left locked";
    }
}

TEST_F(BitmapFiles, OpenImageFileReplacesThePictureOnlyWhenItReadsOne) {
    HWND hwnd = CreateWindow("static", "", WS_POPUP | WS_VISIBLE, 0, 0, 50, 50, 0, 0, 0, NULL);
    RECT update;
    // With FALSE the query neither erases nor validates, so the update region stays until
    // ValidateRect clears it. Each check for a repaint or for none therefore needs a ValidateRect
    // ahead of the call it judges.
    auto invalidated = [&] { return GetUpdateRect(hwnd, &update, FALSE) != 0; };
    FileImage = 2;

    // An 8-bit picture: a new block and its palette, and the window to repaint.
    write_file("about.bmp", file_bytes(dib_bytes({ 40, 4, 2, 8, 0, 0 }, 256, 8)));
    ValidateRect(hwnd, NULL);
    OpenImageFile(hwnd);
    HDIB first = DIBitmapHandle;
    HPALETTE first_palette = DibPalette;
    ASSERT_NE(first, 0);
    EXPECT_NE(first_palette, 0);
    EXPECT_STREQ(FileName, "about.bmp");
    EXPECT_TRUE(invalidated());

    // The file gone: a message, the picture kept, nothing to repaint. (The window is disabled
    // beforehand, so that the message box, which disables and enables the enabled windows and
    // so repaints them, leaves it alone.)
    fs::remove("about.bmp");
    EnableWindow(hwnd, FALSE);
    ValidateRect(hwnd, NULL);
    OpenImageFile(hwnd);
    EXPECT_TRUE(ReportedOnce("ReadBitmapFile(): Unable to open bitmap file"));
    EXPECT_EQ(DIBitmapHandle, first);
    EXPECT_EQ(DibPalette, first_palette);
    EXPECT_FALSE(invalidated());
    EnableWindow(hwnd, TRUE);

    // A 24-bit picture replaces it: the old block and palette are released, and there is no new
    // palette.
    write_file("about.bmp", file_bytes(dib_bytes({ 40, 4, 2, 24, 0, 0 }, 0, 32)));
    OpenImageFile(hwnd);
    EXPECT_NE(DIBitmapHandle, 0);
    // Asking about the old handle shows that the block was released; a changed DIBitmapHandle
    // would look the same if the old block had leaked.
    EXPECT_EQ(GlobalFlags(first), UINT(GMEM_INVALID_HANDLE)) << "the old block is freed";
    PALETTEENTRY e;
    EXPECT_EQ(GetPaletteEntries(first_palette, 0, 1, &e), 0u) << "the old palette is deleted";
    EXPECT_EQ(DibPalette, 0);

    // Without FileImage the empty name is opened, and fails.
    FileImage = 0;
    HDIB held = DIBitmapHandle;
    OpenImageFile(hwnd);
    EXPECT_TRUE(ReportedOnce("ReadBitmapFile(): Unable to open bitmap file"));
    EXPECT_EQ(DIBitmapHandle, held);
    DestroyWindow(hwnd);
}

TEST_F(BitmapFiles, TheSaveFilterListHasAChoicePerMode) {
    char buffer[256];
    // Filled with x so that the terminators found below must have been written by LoadFileFilter.
    // The loop stops at an empty string, which means the list has to end with a second zero byte
    // after its last part.
    std::memset(buffer, 'x', sizeof buffer);
    short length = LoadFileFilter(buffer, sizeof buffer, 21);
    std::vector<std::string> parts;
    for (const char* p = buffer; *p; p += std::strlen(p) + 1)
        parts.push_back(p);
    EXPECT_EQ(parts, (std::vector<std::string> { "Windows Bitmap (*.BMP)", "*.bmp", "OS/2 Bitmap (*.BMP)",
                                                 "*.bmp", "Run-Length Encoded Bitmap (*.RLE)", "*.rle" }));
    size_t total = 0;
    for (auto& p : parts)
        total += p.size() + 1;
    // The returned length counts the zero after each part but not the one that closes the list: 95
    // for these six strings.
    EXPECT_EQ(size_t(length), total);

    std::memset(buffer, 'x', sizeof buffer);
    // A string number without a string gives length 0 and an empty list, not the old contents of
    // the buffer.
    EXPECT_EQ(LoadFileFilter(buffer, sizeof buffer, 999), 0);
    EXPECT_EQ(buffer[0], '\0');
}

TEST_F(BitmapFiles, SaveImageFileWritesThePictureInTheChosenForm) {
    enum Picture { Dib, Bitmap, Nothing };
    struct Case {
        const char* name;
        Picture picture;
        int choice; // 0: Cancel
        short mode_after;
        uint32_t header_size; // of the file written; 0: none
        DWORD compression;
    };
    // The choice is the one-based entry of the type list and becomes FileSaveMode unless the
    // dialog is cancelled. It shapes the file just for a device bitmap, where 2 gives a core
    // header and both 1 and 3 give run-length; a loaded DIB is written unchanged. With nothing to
    // save the dialog still appears and the mode still changes, but no file is made.
    const Case cases[] = {
        { "the current DIB as it is", Dib, 2, 2, 40, BI_RGB },
        { "a bitmap, first choice: run-length", Bitmap, 1, 1, 40, BI_RLE8 },
        { "a bitmap, second choice: OS/2", Bitmap, 2, 2, 12, BI_RGB },
        { "a bitmap, third choice: run-length", Bitmap, 3, 3, 40, BI_RLE8 },
        { "cancelled", Dib, 0, 7, 0, 0 },
        { "nothing to save", Nothing, 1, 1, 0, 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove("saved.bmp");
        // No case chooses 7, so finding it afterwards proves that Cancel left the mode alone.
        FileSaveMode = 7;
        Bytes dib = dib_bytes({ 40, 16, 4, 8, 0, 0 }, 256, 64);
        if (c.picture == Dib) {
            write_file("about.bmp", file_bytes(dib));
            FileImage = 2;
            OpenImageFile(0);
            ASSERT_NE(DIBitmapHandle, 0);
        } else if (c.picture == Bitmap) {
            HDC screen = GetDC(0);
            BitmapHandle = CreateCompatibleBitmap(screen, 16, 4);
            ReleaseDC(0, screen);
        }
        std::string target = path("saved.bmp");
        int choice = c.choice;
        // The values are captured by copy because the queued action outlives this pass of the loop
        // if no dialog opens.
        on_next_dialog([target, choice](HWND dlg) {
            if (choice == 0) {
                PostMessage(dlg, WM_COMMAND, IDCANCEL, 0);
                return;
            }
            HWND types = GetDlgItem(dlg, 107);
            // The list counts from 0, so choice 3 is entry 2. CB_SETCURSEL does not notify the
            // parent, hence the CBN_SELCHANGE sent by hand. The file name follows last, so that
            // nothing the dialog does on a change of type can alter it.
            SendMessage(types, CB_SETCURSEL, WPARAM(choice - 1), 0);
            SendMessage(dlg, WM_COMMAND, 107, MAKELPARAM(types, CBN_SELCHANGE));
            SetDlgItemText(dlg, 101, target.c_str());
            // Posted so that the dialog closes from its own message loop, after this action and
            // the idle hook that runs it have returned.
            PostMessage(dlg, WM_COMMAND, IDOK, 0);
        });
        SaveImageFile(0);
        // An action left in the queue would be run on the dialog of the next case, with this
        // case's choice.
        EXPECT_FALSE(dialog_action_pending()) << "no save dialog";
        EXPECT_EQ(FileSaveMode, c.mode_after);
        if (c.header_size == 0) {
            EXPECT_FALSE(fs::exists("saved.bmp"));
        } else {
            Bytes file = read_file("saved.bmp");
            // Makes sure that the fields read below, up to offset 33 of the file, are there.
            ASSERT_GT(file.size(), 14u + 40u);
            EXPECT_EQ(get32(&file[14]), c.header_size);
            // A core header is 12 bytes long and has no compression field; offset 16 would fall in
            // its colour table.
            if (c.header_size == 40) {
                EXPECT_EQ(get32(&file[14 + 16]), c.compression);
            }
            if (c.picture == Dib) {
                // Compared over the DIB's own 1128 bytes, as the block, and with it the file, may
                // be longer through rounding.
                EXPECT_EQ(Bytes(file.begin() + 14, file.begin() + 14 + long(dib.size())), dib);
            }
        }
        // The picture must go before the next pass, or the case with nothing to save would still
        // find the one loaded for the cancelled case.
        ClearHandles();
        DibPalette = 0;
    }
}

} // namespace
