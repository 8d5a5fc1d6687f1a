#include "win16/kernel.h"
#include <gtest/gtest.h>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <fstream>
#include <optional>
#include <string>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

std::string slurp(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return { std::istreambuf_iterator<char>(in), {} };
}

void put(const fs::path& path, std::string_view text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// Runs each test in a fresh directory as the current one, with PATH under its control.
class Files : public testing::Test {
  protected:
    void SetUp() override {
        char pattern[] = "/tmp/kernel_files.XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_dir = pattern;
        m_old_cwd = fs::current_path();
        fs::current_path(m_dir);
        if (const char* path = std::getenv("PATH")) m_old_path = path;
    }
    void TearDown() override {
        fs::current_path(m_old_cwd);
        if (m_old_path) setenv("PATH", m_old_path->c_str(), 1);
        fs::remove_all(m_dir);
    }
    fs::path m_dir;
    fs::path m_old_cwd;
    std::optional<std::string> m_old_path;
};

TEST_F(Files, CreateWriteSeekReadAndCut) {
    put(m_dir / "a.txt", "old contents that are long");
    HFILE f = _lcreat("a.txt", 0);
    ASSERT_NE(f, HFILE_ERROR);
    EXPECT_EQ(fs::file_size(m_dir / "a.txt"), 0u); // emptied
    EXPECT_EQ(_lwrite(f, "hello world", 11), 11u);
    EXPECT_EQ(_llseek(f, 0, 2), 11);
    EXPECT_EQ(_llseek(f, 6, 0), 6);
    char buf[16] = {};
    EXPECT_EQ(_lread(f, buf, sizeof buf), 5u); // short at the end
    EXPECT_STREQ(buf, "world");
    EXPECT_EQ(_lread(f, buf, sizeof buf), 0u);
    EXPECT_EQ(_llseek(f, -6, 1), 5);
    // Writing nothing cuts the file where it stands.
    EXPECT_EQ(_lwrite(f, buf, 0), 0u);
    EXPECT_EQ(_lclose(f), 0);
    EXPECT_EQ(slurp(m_dir / "a.txt"), "hello");
    // A closed or foreign descriptor is not a file handle.
    EXPECT_EQ(_lclose(f), HFILE_ERROR);
    EXPECT_EQ(_lread(STDIN_FILENO, buf, 1), UINT(HFILE_ERROR));
    EXPECT_EQ(_lwrite(STDOUT_FILENO, "x", 1), UINT(HFILE_ERROR));
    EXPECT_EQ(_llseek(f, 0, 0), HFILE_ERROR);
}

TEST_F(Files, OpenModesGrantTheirAccessOnly) {
    put(m_dir / "m.txt", "abc");
    EXPECT_EQ(_lopen("missing.txt", READ), HFILE_ERROR);
    EXPECT_EQ(_lopen(".", READ), HFILE_ERROR); // a directory is no file
    HFILE r = _lopen("m.txt", READ);
    EXPECT_EQ(_lwrite(r, "x", 1), UINT(HFILE_ERROR));
    _lclose(r);
    HFILE w = _lopen("m.txt", WRITE);
    char c;
    EXPECT_EQ(_lread(w, &c, 1), UINT(HFILE_ERROR));
    EXPECT_EQ(_lwrite(w, "X", 1), 1u);
    _lclose(w);
    EXPECT_EQ(slurp(m_dir / "m.txt"), "Xbc"); // _lopen does not empty the file
    EXPECT_EQ(fcntl(r, F_GETFD), -1);         // and _lclose really closed
}

TEST_F(Files, ShareModesRefuseConflictingOpens) {
    put(m_dir / "s.txt", "keep");
    struct Case {
        int first;
        int second;
        bool allowed;
    } cases[] = {
        { READ | OF_SHARE_EXCLUSIVE, READ | OF_SHARE_DENY_NONE, false },
        { READ | OF_SHARE_DENY_NONE, READ | OF_SHARE_EXCLUSIVE, false },
        { WRITE | OF_SHARE_EXCLUSIVE, READ | OF_SHARE_COMPAT, false },
        { READ | OF_SHARE_DENY_WRITE, READ | OF_SHARE_DENY_WRITE, true },
        { READ | OF_SHARE_DENY_WRITE, WRITE | OF_SHARE_DENY_NONE, false },
        { WRITE | OF_SHARE_DENY_NONE, READ | OF_SHARE_DENY_WRITE, false },
        { READ | OF_SHARE_DENY_READ, READ | OF_SHARE_DENY_NONE, false },
        { READ | OF_SHARE_DENY_READ, WRITE | OF_SHARE_DENY_NONE, true },
        { READ_WRITE | OF_SHARE_COMPAT, READ_WRITE | OF_SHARE_DENY_NONE, true },
    };
    for (auto c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.first << " then " << c.second);
        HFILE first = _lopen("s.txt", c.first);
        ASSERT_NE(first, HFILE_ERROR);
        HFILE second = _lopen("s.txt", c.second);
        EXPECT_EQ(second != HFILE_ERROR, c.allowed);
        if (second != HFILE_ERROR) _lclose(second);
        _lclose(first);
        // Once the first is closed nothing stands in the way.
        second = _lopen("s.txt", c.second);
        EXPECT_NE(second, HFILE_ERROR);
        _lclose(second);
    }

    // A refused create must not empty the file first.
    HFILE held = _lopen("s.txt", READ | OF_SHARE_EXCLUSIVE);
    EXPECT_EQ(_lcreat("s.txt", 0), HFILE_ERROR);
    OFSTRUCT of {};
    EXPECT_EQ(OpenFile("s.txt", &of, OF_CREATE | OF_WRITE), HFILE_ERROR);
    EXPECT_EQ(of.nErrCode, OF_ERR_SHARING_VIOLATION);
    EXPECT_EQ(OpenFile("s.txt", &of, OF_DELETE), HFILE_ERROR);
    _lclose(held);
    EXPECT_EQ(slurp(m_dir / "s.txt"), "keep");
}

TEST_F(Files, ExclusiveLockOfAnotherProcessIsHonoured) {
    put(m_dir / "x.txt", "x");
    // A separate open with its own flock stands for another process.
    int other = ::open("x.txt", O_RDONLY | O_CLOEXEC);
    ASSERT_EQ(flock(other, LOCK_EX | LOCK_NB), 0);
    EXPECT_EQ(_lopen("x.txt", READ | OF_SHARE_DENY_NONE), HFILE_ERROR);
    ::close(other);
    HFILE f = _lopen("x.txt", READ | OF_SHARE_DENY_NONE);
    EXPECT_NE(f, HFILE_ERROR);
    _lclose(f);
}

TEST_F(Files, OpenFileSearchesCurrentThenProgramThenPath) {
    const fs::path program_dir = fs::read_symlink("/proc/self/exe").parent_path();
    // Unique per process, since it lands beside the test program.
    const std::string name = "kernel_search_" + std::to_string(getpid()) + ".txt";
    enum Where { Cwd, Program, PathA, PathB, Nowhere };
    const fs::path dirs[] = { m_dir, program_dir, m_dir / "pa", m_dir / "pb" };
    setenv("PATH", ((m_dir / "pa").string() + ":" + (m_dir / "pb").string()).c_str(), 1);
    struct Case {
        std::vector<Where> present;
        Where found;
    } cases[] = {
        { { Cwd, Program, PathA, PathB }, Cwd },
        { { Program, PathA, PathB }, Program },
        { { PathA, PathB }, PathA },
        { { PathB }, PathB },
        { {}, Nowhere },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.found);
        for (auto w : c.present)
            put(dirs[w] / name, std::to_string(w));
        OFSTRUCT of {};
        HFILE f = OpenFile(name.c_str(), &of, OF_READ | OF_SHARE_DENY_WRITE);
        if (c.found == Nowhere) {
            EXPECT_EQ(f, HFILE_ERROR);
            EXPECT_EQ(of.nErrCode, OF_ERR_FILE_NOT_FOUND);
        } else {
            ASSERT_NE(f, HFILE_ERROR);
            char buf[4] = {};
            _lread(f, buf, 3);
            EXPECT_EQ(std::string(buf), std::to_string(c.found));
            EXPECT_EQ(fs::path(of.szPathName), dirs[c.found] / name);
            _lclose(f);
        }
        for (const auto& d : dirs)
            fs::remove(d / name);
    }
    // A name with a directory in it is not searched for.
    put(m_dir / "pa" / "sub" / name, "a");
    OFSTRUCT of {};
    EXPECT_EQ(OpenFile(("sub/" + name).c_str(), &of, OF_READ), HFILE_ERROR);
}

TEST_F(Files, OpenFileExistCreateDeleteParseReopen) {
    OFSTRUCT of {};
    EXPECT_EQ(OpenFile("new.txt", &of, OF_EXIST), HFILE_ERROR);
    EXPECT_EQ(of.nErrCode, OF_ERR_FILE_NOT_FOUND);

    HFILE f = OpenFile("new.txt", &of, OF_CREATE | OF_WRITE);
    ASSERT_NE(f, HFILE_ERROR);
    EXPECT_EQ(fs::path(of.szPathName), m_dir / "new.txt");
    _lwrite(f, "data", 4);
    _lclose(f);

    HFILE probe = OpenFile("new.txt", &of, OF_EXIST);
    EXPECT_NE(probe, HFILE_ERROR);
    EXPECT_EQ(of.nErrCode, 0);
    EXPECT_EQ(_lclose(probe), HFILE_ERROR); // OF_EXIST leaves nothing open

    // OF_REOPEN uses the name found before, even from elsewhere.
    fs::create_directory(m_dir / "elsewhere");
    fs::current_path(m_dir / "elsewhere");
    f = OpenFile(nullptr, &of, OF_REOPEN | OF_READ);
    ASSERT_NE(f, HFILE_ERROR);
    char buf[8] = {};
    EXPECT_EQ(_lread(f, buf, sizeof buf), 4u);
    _lclose(f);
    fs::current_path(m_dir);

    // Creating again empties it.
    f = OpenFile("new.txt", &of, OF_CREATE | OF_READWRITE);
    _lclose(f);
    EXPECT_EQ(fs::file_size(m_dir / "new.txt"), 0u);

    EXPECT_EQ(OpenFile("./sub/../never.txt", &of, OF_PARSE), 0);
    EXPECT_EQ(fs::path(of.szPathName), m_dir / "never.txt");
    EXPECT_FALSE(fs::exists(m_dir / "never.txt"));

    EXPECT_EQ(OpenFile("new.txt", &of, OF_DELETE), TRUE);
    EXPECT_FALSE(fs::exists(m_dir / "new.txt"));
    EXPECT_EQ(OpenFile("new.txt", &of, OF_DELETE), HFILE_ERROR);
}

TEST_F(Files, FullNameNeverOverflowsPathBuffer) {
    // The name that makes the full path exactly fill szPathName, and one more character.
    size_t room = OFS_MAXPATHNAME - 1 - m_dir.string().size() - 1;
    ASSERT_GT(room, 1u);
    const std::string fits(room, 'f');
    const std::string too_long(room + 1, 'g');
    put(m_dir / fits, "1");
    put(m_dir / too_long, "2");

    struct Guarded {
        OFSTRUCT of;
        char guard[16];
    } g;
    std::memset(&g, '#', sizeof g);
    HFILE f = OpenFile(fits.c_str(), &g.of, OF_READ);
    EXPECT_NE(f, HFILE_ERROR);
    EXPECT_EQ(std::strlen(g.of.szPathName), size_t(OFS_MAXPATHNAME - 1));
    _lclose(f);

    // A longer full name is opened all the same; szPathName holds as much of it as fits.
    const std::string shown = (m_dir / too_long).string().substr(0, OFS_MAXPATHNAME - 1);
    for (UINT style : { UINT(OF_READ), UINT(OF_EXIST), UINT(OF_PARSE) }) {
        SCOPED_TRACE(style);
        std::memset(&g, '#', sizeof g);
        f = OpenFile(too_long.c_str(), &g.of, style);
        EXPECT_NE(f, HFILE_ERROR);
        EXPECT_EQ(g.of.nErrCode, 0);
        EXPECT_EQ(std::string(g.of.szPathName), shown);
        EXPECT_EQ(std::string(g.guard, sizeof g.guard), std::string(sizeof g.guard, '#'));
        if (style == OF_READ) {
            char buf[4] = {};
            EXPECT_EQ(_lread(f, buf, sizeof buf), 1u);
            EXPECT_STREQ(buf, "2");
            _lclose(f);
        }
    }
    f = OpenFile(too_long.c_str(), &g.of, OF_CREATE | OF_WRITE);
    ASSERT_NE(f, HFILE_ERROR);
    _lclose(f);
    EXPECT_EQ(slurp(m_dir / too_long), "");
    EXPECT_EQ(std::string(g.guard, sizeof g.guard), std::string(sizeof g.guard, '#'));
}

// Only a regular file opens: a FIFO (which would wait for a writer), a socket, a device or a
// folder fails at once, through every call, and a file still opens through a link.
TEST_F(Files, OnlyRegularFilesOpen) {
    ASSERT_EQ(mkfifo("pipe", 0600), 0);
    int sock = socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(sock, 0);
    sockaddr_un addr {};
    addr.sun_family = AF_UNIX;
    std::strcpy(addr.sun_path, "sock");
    ASSERT_EQ(bind(sock, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    fs::create_directory("folder");
    put(m_dir / "real.txt", "ok");
    fs::create_symlink("real.txt", "link.txt");
    fs::create_symlink("/dev/zero", "zero");

    // A blocking open of the FIFO would wait for good: the alarm ends the test instead.
    alarm(60);
    const char* refused[] = { "pipe", "sock", "folder", "/dev/zero", "/dev/null", "zero" };
    for (const char* name : refused) {
        SCOPED_TRACE(name);
        EXPECT_EQ(_lopen(name, OF_READ), HFILE_ERROR);
        EXPECT_EQ(_lopen(name, OF_WRITE), HFILE_ERROR);
        EXPECT_EQ(_lcreat(name, 0), HFILE_ERROR);
        OFSTRUCT of {};
        EXPECT_EQ(OpenFile(name, &of, OF_READ), HFILE_ERROR);
        EXPECT_NE(of.nErrCode, 0);
        EXPECT_EQ(OpenFile(name, &of, OF_EXIST), HFILE_ERROR);
    }
    alarm(0);
    EXPECT_EQ(fs::status("pipe").type(), fs::file_type::fifo);
    close(sock);

    HFILE f = _lopen("link.txt", OF_READ);
    ASSERT_NE(f, HFILE_ERROR);
    // The descriptor blocks as usual once open.
    EXPECT_EQ(fcntl(f, F_GETFL) & O_NONBLOCK, 0);
    char buf[4] = {};
    EXPECT_EQ(_lread(f, buf, sizeof buf), 2u);
    _lclose(f);
}

// _lreplace: the new contents go to a new file renamed over the old one, which the old file's
// readers never see half-written; a failed write or _ldiscard leaves the old file as it was.
TEST_F(Files, ReplacingWriteKeepsTheOldFileUntilTheNewOneIsWhole) {
    put("./notes.txt", "the old contents, longer than the new");
    ASSERT_EQ(chmod("notes.txt", 0640), 0);
    struct stat before {};
    ASSERT_EQ(stat("notes.txt", &before), 0);

    HFILE f = _lreplace("notes.txt");
    ASSERT_NE(f, HFILE_ERROR);
    EXPECT_EQ(_lwrite(f, "new", 3), 3u);
    EXPECT_EQ(slurp("notes.txt"), "the old contents, longer than the new") << "replaced before the close";
    EXPECT_EQ(_lreplace("notes.txt"), HFILE_ERROR) << "the file is held exclusively meanwhile";
    EXPECT_EQ(_lclose(f), 0);
    EXPECT_EQ(slurp("notes.txt"), "new");
    struct stat after {};
    ASSERT_EQ(stat("notes.txt", &after), 0);
    EXPECT_NE(after.st_ino, before.st_ino) << "written in place";
    EXPECT_EQ(after.st_mode & 07777, 0640u);

    f = _lreplace("notes.txt");
    ASSERT_NE(f, HFILE_ERROR);
    EXPECT_EQ(_lwrite(f, "discarded", 9), 9u);
    EXPECT_EQ(_ldiscard(f), 0);
    EXPECT_EQ(slurp("notes.txt"), "new");

    // A link stays a link; the file it names is replaced.
    ASSERT_EQ(symlink("notes.txt", "link.txt"), 0);
    f = _lreplace("link.txt");
    ASSERT_NE(f, HFILE_ERROR);
    EXPECT_EQ(_lwrite(f, "through the link", 16), 16u);
    EXPECT_EQ(_lclose(f), 0);
    EXPECT_TRUE(fs::is_symlink("link.txt"));
    EXPECT_EQ(slurp("notes.txt"), "through the link");

    // Refused: a read-only file, a folder, an empty name; a new name is made.
    put("./kept.txt", "kept");
    ASSERT_EQ(chmod("kept.txt", 0444), 0);
    EXPECT_EQ(_lreplace("kept.txt"), HFILE_ERROR);
    EXPECT_EQ(slurp("kept.txt"), "kept");
    fs::create_directory("folder");
    EXPECT_EQ(_lreplace("folder"), HFILE_ERROR);
    EXPECT_EQ(_lreplace(""), HFILE_ERROR);
    f = _lreplace("fresh.txt");
    ASSERT_NE(f, HFILE_ERROR);
    EXPECT_FALSE(fs::exists("fresh.txt")) << "a new file shows only once it is whole";
    EXPECT_EQ(_lclose(f), 0);
    EXPECT_EQ(slurp("fresh.txt"), "");

    for (const auto& entry : fs::directory_iterator("."))
        EXPECT_EQ(entry.path().filename().string().find(".save-"), std::string::npos)
            << "left " << entry.path();
}

// As a user who may write the file but not its folder, the temporary file is refused and the
// file is written in place instead; with the folder writable too, it is replaced. The tests run
// as root, whom no folder refuses: the write is done by a child process as the user nobody.
TEST_F(Files, ReplacingWriteInAFolderTheUserMayNotWriteIsDoneInPlace) {
    const uid_t kNobody = 65534;
    if (geteuid() != 0) GTEST_SKIP() << "needs root to write as another user (the user nobody)";
    struct Case {
        const char* name;
        mode_t folder_mode;
        bool in_place;
    };
    const Case cases[] = {
        { "a folder the user may not write", 0755, true },
        { "a folder the user may write", 0777, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::path folder = fs::absolute(std::string("shared") + (c.in_place ? "-closed" : "-open"));
        fs::create_directory(folder);
        fs::path file = folder / "notes.txt";
        put(file, "the old contents, longer than the new");
        ASSERT_EQ(chmod(file.c_str(), 0666), 0);
        // The test's own folder (mkdtemp's 0700) must let nobody through.
        ASSERT_EQ(chmod(".", 0755), 0);
        ASSERT_EQ(chmod(folder.c_str(), c.folder_mode), 0);
        struct stat before {};
        ASSERT_EQ(stat(file.c_str(), &before), 0);

        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            if (setgid(kNobody) != 0 || setuid(kNobody) != 0) _exit(2);
            HFILE f = _lreplace(file.c_str());
            if (f == HFILE_ERROR) _exit(3);
            if (_lwrite(f, "new", 3) != 3) _exit(4);
            _exit(_lclose(f) == 0 ? 0 : 5);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        ASSERT_NE(WEXITSTATUS(status), 2) << "could not become the user nobody";
        EXPECT_EQ(WEXITSTATUS(status), 0);
        EXPECT_EQ(slurp(file), "new");
        struct stat after {};
        ASSERT_EQ(stat(file.c_str(), &after), 0);
        EXPECT_EQ(after.st_ino == before.st_ino, c.in_place);
        for (const auto& entry : fs::directory_iterator(folder))
            EXPECT_EQ(entry.path().filename().string().find(".save-"), std::string::npos)
                << "left " << entry.path();
    }
}

TEST(ModuleFileName, IsTheProgramsFullPathCutToTheBuffer) {
    const std::string program = fs::read_symlink("/proc/self/exe").string();
    for (size_t size : { program.size() + 1, size_t(5), size_t(1) }) {
        SCOPED_TRACE(size);
        auto buf = std::make_unique<char[]>(size);
        int n = GetModuleFileName(0, buf.get(), static_cast<int>(size));
        EXPECT_EQ(n, static_cast<int>(size) - 1);
        EXPECT_EQ(std::string(buf.get()), program.substr(0, size - 1));
    }
}

} // namespace
