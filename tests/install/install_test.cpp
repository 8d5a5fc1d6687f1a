// Tilvara installed the way a person installs it: `cmake --install` into a fresh prefix, and the
// Debian package cpack makes. The installed launcher is started from a folder that holds none of
// the program's files, so it must find them in its data folder.
#include "command.h"
#include "support/picture.h"
#include "support/app.h"
#include "support/temp_folder.h"
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <map>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using namespace tilvara_test;
using namespace shipped_test;

// Checks an installed tree and a Debian package by running the real tools and the installed
// launcher, then comparing files, text and pictures. A test environment installs once into a
// temporary prefix before the first test, and the first three tests and the launcher test read
// that shared tree without changing it. The last two tests make packages of their own in temporary
// folders, and the final one starts from a fresh build. The commands go through run, mostly by way
// of Succeeds, which turns an exit code into a readable assertion; the helpers for documents and
// for the opening sequence serve both installed and packaged trees.
const char* const kDataFiles[] = { "usa.bmp",      "about.bmp",    "tvhlp.hlp", "planta_e.txt",
                                   "plantg_p.txt", "plantp_w.txt", "pests.txt", "diseases.txt" };
// Used twice: the icon test compares the picture at each of these sizes, and the package test
// expects a file for each, so a size added here must be installed as well.
const int kIconSizes[] = { 16, 32, 48, 64, 128 };

// A file that cannot be opened reads as an empty string, with no error. Two missing files would
// therefore compare equal, so a comparison needs a check beside it that the file exists.
std::string read_file(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Asks for a regular file with the execute bit for others, so the answer does not depend on who
// runs the tests: mode 0755 passes, 0750 does not, even for root. stat follows symbolic links, so
// a link to such a file passes too.
bool executable(const fs::path& path) {
    struct stat st {};
    return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && (st.st_mode & S_IXOTH);
}

// The keys of a desktop entry's [Desktop Entry] group.
std::map<std::string, std::string> desktop_keys(const std::string& text) {
    std::map<std::string, std::string> keys;
    std::istringstream in(text);
    bool in_group = false;
    for (std::string line; std::getline(in, line);) {
        // Any line that opens with a bracket sets the flag afresh, so a later group such as a
        // desktop action switches collecting off and its Name or Exec cannot overwrite the main
        // one.
        if (!line.empty() && line[0] == '[') in_group = line == "[Desktop Entry]";
        auto eq = line.find('=');
        // Splits at the first equals sign, so a value may hold more of them: "Exec=tilvara" has it
        // at 4 and gives "Exec" and "tilvara". Spaces are kept, and a repeated key keeps its last
        // value.
        if (in_group && eq != std::string::npos) keys[line.substr(0, eq)] = line.substr(eq + 1);
    }
    return keys;
}

::testing::AssertionResult Succeeds(const std::vector<std::string>& argv, CommandResult* out = nullptr,
                                    std::chrono::milliseconds timeout = std::chrono::seconds(120)) {
    CommandResult r = run(argv, {}, timeout);
    // Copied before the exit code is looked at, so the caller has the output of a failed command
    // too.
    if (out) *out = r;
    if (r.ok()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << command_line(argv) << " exited with " << r.exit_code << ":\n"
                                         << r.output;
}

// One install per test process, into a prefix removed at the end.
class Installed : public testing::Environment {
  public:
    // A fatal failure in an environment's SetUp makes GoogleTest run none of the tests, so a
    // failed install is reported once rather than as a string of missing files.
    void SetUp() override {
        m_prefix = std::make_unique<TempFolder>("tilvara-prefix");
        ASSERT_TRUE(
            Succeeds({ CMAKE_COMMAND, "--install", TILVARA_BUILD_DIR, "--prefix", m_prefix->path() }));
    }
    // Releases the folder when the last test is over, so prefix() may only be called between SetUp
    // and this point; outside it the pointer is null.
    void TearDown() override { m_prefix.reset(); }
    static fs::path prefix() { return s_self->m_prefix->path(); }
    static Installed* s_self;

  private:
    std::unique_ptr<TempFolder> m_prefix;
};
Installed* Installed::s_self = nullptr;

// The initialiser runs before main, which is early enough to register the environment. GoogleTest
// takes ownership of the object and deletes it, so nothing here may delete it or put it on the
// stack.
const auto* const kEnvironment = [] {
    Installed::s_self = new Installed;
    return testing::AddGlobalTestEnvironment(Installed::s_self);
}();

// With -c the unpacked text goes to standard output and the installed file stays as it is. A
// failure is recorded but does not stop the caller, whose own checks then run on whatever output
// there was.
std::string gunzip(const fs::path& path) {
    CommandResult r = run({ "gzip", "-d", "-c", path.string() });
    EXPECT_TRUE(r.ok()) << path << ": " << r.output;
    return r.output;
}

// The manual page, the licence and the changelogs, as Debian's policy wants them: gzipped, under
// share/doc/tilvara, the man page's footer naming this version.
void expect_documents(const fs::path& prefix) {
    EXPECT_FALSE(fs::exists(prefix / "share/man/man1/tilvara.1")) << "the man page is not gzipped";
    std::string man = gunzip(prefix / "share/man/man1/tilvara.1.gz");
    EXPECT_EQ(man.substr(0, 12), ".TH TILVARA ");
    std::string th = man.substr(0, man.find('\n'));
    // The quotes are part of the search, so the version must match to its end: if it were 1.2, a
    // footer naming "Tilvara 1.20" would not pass.
    EXPECT_NE(th.find(" \"Tilvara " TILVARA_VERSION "\""), std::string::npos) << th;
    EXPECT_NE(man.find(".SH NAME\ntilvara \\- "), std::string::npos);

    fs::path doc = prefix / "share/doc/tilvara";
    std::string copyright = read_file(doc / "copyright");
    // Searching backwards from position 0 can only match at the very start, so the result is 0 for
    // a file that begins with this line and npos otherwise. The same idiom is used further down.
    EXPECT_EQ(
        copyright.rfind("Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n", 0),
        0u);
    EXPECT_NE(copyright.find("License: Expat\n Permission is hereby granted"), std::string::npos);
    EXPECT_NE(copyright.find("NOAA"), std::string::npos);
    // The newline in front ties the version to the start of a line, so the heading needs at least
    // one line above it; a mention of the version in running text does not count.
    EXPECT_NE(gunzip(doc / "changelog.gz").find("\n" TILVARA_VERSION " ("), std::string::npos)
        << "the changelog is not the NEWS of " TILVARA_VERSION;
    // Here the entry must open the file, so the topmost entry has to be this version with package
    // revision 1.
    EXPECT_EQ(gunzip(doc / "changelog.Debian.gz").rfind("tilvara (" TILVARA_VERSION "-1) ", 0), 0u);
}

// Starts the launcher headless from App's own empty folder and checks the opening sequence shows
// the About picture and the zone map read from the data folder. Leaves the Planting Zones dialog up.
void expect_opening_from_data(App& app, const fs::path& launcher, const fs::path& data) {
    app.start(launcher.string());
    EXPECT_FALSE(fs::exists(fs::path(app.folder()) / "usa.bmp")) << "the test's folder must hold no data";
    std::string screen_png = app.folder() + "/screen.png";

    WindowInfo about = app.find_window(by_class("Dialog").visible());
    // A fatal assertion returns from this helper only; the calling test carries on with its next
    // statement.
    ASSERT_TRUE(app.try_find_window(by_class("Static").with_text("Tilvara").in(about.hwnd)))
        << "no About box";
    Picture about_bmp = picture_from_bmp_file((data / "about.bmp").string());
    app.screenshot(screen_png);
    // The picture is expected 5 pixels in from the left of the dialog's client area and flush with
    // its top. With a client area at 100,50 and a bitmap of 200 by 150, the crop runs from 105,50
    // to 305,200.
    Rect picture { about.client.left + 5, about.client.top, about.client.left + 5 + about_bmp.width,
                   about.client.top + about_bmp.height };
    EXPECT_TRUE(
        SamePicture(picture_from_png_file(screen_png).crop(picture), about_bmp, app.folder() + "/about"));

    // Enter dismisses the About box; the Planting Zones dialog looked for next comes up after it,
    // so the About picture has to be captured before this key.
    app.key("Enter");
    WindowInfo zones = app.find_window(by_class("Dialog").with_text("Planting Zones").visible());
    WindowInfo map = app.find_window(by_class("MdiYardoChild"));
    Picture usa = picture_from_bmp_file((data / "usa.bmp").string());
    app.screenshot(screen_png);
    // The dialog lies over the map, so only the rows above it can be compared. With the map's
    // client area starting at 40, the dialog at 200 and a bitmap 300 high, that leaves min(300,
    // 160) = 160 rows. The columns are cut at the screen's right edge in the same way.
    int rows = std::min(usa.height, zones.rect.top - map.client.top);
    int columns = std::min(usa.width, app.state().width - map.client.left);
    // Guards against an empty comparison: if the dialog sat near or above the map's top, rows
    // would be tiny or negative and the picture check would prove little.
    ASSERT_GT(rows, 100);
    EXPECT_TRUE(SamePicture(
        picture_from_png_file(screen_png)
            .crop({ map.client.left, map.client.top, map.client.left + columns, map.client.top + rows }),
        usa.crop({ 0, 0, columns, rows }), app.folder() + "/map"));
}

TEST(Install, PutsTheProgramItsFilesAndItsDesktopEntryInPlace) {
    fs::path prefix = Installed::prefix();
    fs::path data = prefix / "share/tilvara";
    EXPECT_TRUE(executable(prefix / "bin/tilvara"));
    // What lies in bin is a script that starts the real program, which is installed under libexec
    // and checked next.
    EXPECT_EQ(read_file(prefix / "bin/tilvara").substr(0, 2), "#!");
    // The program installed is the one the build made, byte for byte.
    fs::path program = prefix / "libexec/tilvara/tilvara";
    EXPECT_TRUE(executable(program));
    // Compared inside EXPECT_TRUE because EXPECT_EQ would print both binaries in full when they
    // differ.
    EXPECT_TRUE(read_file(program) == read_file(TILVARA_EXE)) << program << " differs from " << TILVARA_EXE;
    for (const char* name : kDataFiles) {
        SCOPED_TRACE(name);
        // Fatal, because read_file gives an empty string for a missing file and the comparison
        // below must not rest on that.
        ASSERT_TRUE(fs::exists(data / name));
        EXPECT_TRUE(read_file(data / name) == read_file(fs::path(TILVARA_BIN_DIR) / name));
    }

    fs::path entry = prefix / "share/applications/tilvara.desktop";
    // Not const, since operator[] inserts an empty value for a key that is absent; a missing key
    // then fails its comparison as "" instead of throwing.
    auto keys = desktop_keys(read_file(entry));
    EXPECT_EQ(keys["Type"], "Application");
    EXPECT_EQ(keys["Name"], "Tilvara");
    EXPECT_EQ(keys["Exec"], "tilvara");
    EXPECT_EQ(keys["Icon"], "tilvara");
    // The entry holds an absolute path, so it has to follow the prefix given at install time. The
    // package test expects /usr/share/tilvara for the same key.
    EXPECT_EQ(keys["Path"], data.string());
    // One main category, so that menus list the program once, and Biology beside it.
    const char* const main_categories[] = { "AudioVideo", "Audio",    "Video",   "Development", "Education",
                                            "Game",       "Graphics", "Network", "Office",      "Science",
                                            "Settings",   "System",   "Utility" };
    int mains = 0;
    // Cuts the list at its semicolons and counts the pieces found in the table; the comparison is
    // by text, as one side is a std::string. "Science;Biology;" gives two pieces and a count of 1,
    // while "Education;Science;" would give 2 and fail.
    std::istringstream categories(keys["Categories"]);
    for (std::string c; std::getline(categories, c, ';');)
        mains += std::count(std::begin(main_categories), std::end(main_categories), c);
    EXPECT_EQ(mains, 1) << keys["Categories"];
    EXPECT_NE(keys["Categories"].find("Biology;"), std::string::npos) << keys["Categories"];
    EXPECT_TRUE(Succeeds({ "desktop-file-validate", entry.string() }));

    fs::path metainfo = prefix / "share/metainfo/tilvara.metainfo.xml";
    std::string meta = read_file(metainfo);
    EXPECT_NE(meta.find("<launchable type=\"desktop-id\">tilvara.desktop</launchable>"), std::string::npos);
    EXPECT_NE(meta.find("<release version=\"" TILVARA_VERSION "\""), std::string::npos);
    EXPECT_NE(meta.find("<project_license>MIT</project_license>"), std::string::npos);
    EXPECT_NE(meta.find("<metadata_license>FSFAP</metadata_license>"), std::string::npos);
    // The search text includes the line break and the indentation, so reformatting the metainfo
    // file breaks this check even when its content stays the same.
    EXPECT_NE(meta.find("<developer id=\"org.tilvara\">\n    <name>The Tilvara developers</name>"),
              std::string::npos);
    EXPECT_TRUE(fs::exists(data / "screenshots/tilvara-start.png"));
    // --no-net keeps the validator from looking up the file's web addresses, so the result does
    // not depend on a connection.
    EXPECT_TRUE(Succeeds({ "appstreamcli", "validate", "--no-net", metainfo.string() }));

    expect_documents(prefix);
}

TEST(Install, TheLauncherAnswersHelpAndVersionAndRefusesOtherArguments) {
    std::string launcher = (Installed::prefix() / "bin/tilvara").string();
    const std::string usage = "Usage: tilvara [--help | --version]\n";
    // The last case pairs two options that are each accepted alone: the launcher takes one
    // argument at most, and a refusal means exit code 2, nothing on standard output and the usage
    // on standard error.
    struct Case {
        std::vector<std::string> args;
        int exit_code;
        std::string stdout_starts; // what standard output begins with; "" when nothing may go there
        bool usage_on_stderr;
    } cases[] = {
        { { "--version" }, 0, "Tilvara " TILVARA_VERSION "\n", false },
        { { "--help" }, 0, usage, false },
        { { "-h" }, 0, usage, false },
        { { "--verbose" }, 2, "", true },
        { { "zone3" }, 2, "", true },
        { { "--help", "--version" }, 2, "", true },
    };
    for (const Case& c : cases) {
        // The single quotes carry spaces in the prefix through the shell; a path or argument
        // holding a single quote itself would break the command line.
        std::string line = "'" + launcher + "'";
        for (const std::string& a : c.args)
            line += " '" + a + "'";
        SCOPED_TRACE(line);
        // The launcher runs twice per case, so that the two streams can be judged apart; here
        // standard error is thrown away.
        CommandResult out = run({ "sh", "-c", line + " 2>/dev/null" });
        // The order of the redirections matters: standard error is first pointed at the captured
        // output, and only then is standard output discarded. The other way round, both would be
        // lost.
        CommandResult err = run({ "sh", "-c", line + " 2>&1 >/dev/null" });
        EXPECT_EQ(out.exit_code, c.exit_code);
        // An empty expected start would match any output, so the case where nothing may be printed
        // needs a comparison of its own.
        if (c.stdout_starts.empty()) {
            EXPECT_EQ(out.output, "");
        } else {
            EXPECT_EQ(out.output.substr(0, c.stdout_starts.size()), c.stdout_starts);
        }
        if (c.stdout_starts == usage) {
            EXPECT_EQ(std::count(out.output.begin(), out.output.end(), '\n'), 3);
        }
        // Checks both directions: a refused call must begin its error output with the usage, and
        // an accepted one must not.
        EXPECT_EQ(err.output.rfind(usage, 0) == 0, c.usage_on_stderr) << err.output;
    }
}

TEST(Install, TheIconAtEveryThemeSizeIsTheProgramsIconScaledPixelForPixel) {
    Picture icon = picture_from_bmp_file(TILVARA_ICON_BMP);
    // The scaling below uses 32 as a plain number, so it holds only for an icon of exactly this
    // size.
    ASSERT_EQ(icon.width, 32);
    ASSERT_EQ(icon.height, 32);
    for (int size : kIconSizes) {
        SCOPED_TRACE(size);
        std::string dir = std::to_string(size) + "x" + std::to_string(size);
        Picture png = picture_from_png_file(
            (Installed::prefix() / "share/icons/hicolor" / dir / "apps/tilvara.png").string());
        // Each pixel is the icon's pixel under its centre.
        Picture expected;
        expected.width = expected.height = size;
        // The centre of pixel x lies at (2x + 1) / (2 * size) of the width, worked out in whole
        // numbers that round down. At size 48, x = 0, 1, 2, 3 take icon columns 0, 1, 1, 2; at 16,
        // x = 0 takes column 1 and x = 15 takes 31; at 32 each pixel maps to itself. The result
        // stays below 32, so it never reads past the icon.
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x)
                expected.pixels.push_back(
                    icon.at((2 * x + 1) * 32 / (2 * size), (2 * y + 1) * 32 / (2 * size)));
        EXPECT_TRUE(SamePicture(png, expected, ::testing::TempDir() + "/tilvara-icon-" + dir));
    }
}

TEST(Install, TheLauncherStartsTheProgramInItsDataFolderFromAnyFolder) {
    App app;
    expect_opening_from_data(app, Installed::prefix() / "bin/tilvara", Installed::prefix() / "share/tilvara");
    // Help > Contents opens the help file from the data folder too: a viewer, no complaint.
    app.key("Escape");
    // Alt+H opens the Help menu and Enter takes the item highlighted there, so this relies on
    // Contents being the first one. The Escape before it closes the dialog that the opening check
    // leaves up.
    app.key("H", Alt);
    app.key("Enter");
    EXPECT_FALSE(app.message_box());
    EXPECT_TRUE(app.try_find_window(by_class("HelpViewer").visible()));
}

TEST(Install, TheDebianPackageHoldsTheInstallUnderUsrAndNamesWhatItNeeds) {
    TempFolder out("tilvara-deb");
    ASSERT_TRUE(Succeeds({ CPACK_COMMAND, "--config", std::string(TILVARA_BUILD_DIR) + "/CPackConfig.cmake",
                           "-B", out.path() }));
    // Stays empty when no package is found, which the assertion after the loop reports. The search
    // comes before the package is unpacked into a subfolder of the same folder.
    fs::path deb;
    for (auto& e : fs::directory_iterator(out.path()))
        if (e.path().extension() == ".deb") deb = e.path();
    ASSERT_FALSE(deb.empty()) << "cpack wrote no .deb into " << out.path();
    // The hyphen ends the version: if it were 1.2, a package named for 1.2.1 would not pass.
    EXPECT_EQ(deb.filename().string().rfind("tilvara_" TILVARA_VERSION "-", 0), 0u) << deb;

    CommandResult listing;
    ASSERT_TRUE(Succeeds({ "dpkg-deb", "-c", deb.string() }, &listing));
    std::vector<std::string> wanted { "./usr/bin/tilvara", "./usr/libexec/tilvara/tilvara",
                                      "./usr/share/applications/tilvara.desktop",
                                      "./usr/share/metainfo/tilvara.metainfo.xml",
                                      "./usr/share/man/man1/tilvara.1.gz" };
    for (const char* name : kDataFiles)
        wanted.push_back(std::string("./usr/share/tilvara/") + name);
    for (int size : kIconSizes)
        wanted.push_back("./usr/share/icons/hicolor/" + std::to_string(size) + "x" + std::to_string(size) +
                         "/apps/tilvara.png");
    // dpkg-deb prints the path at the end of each line, so the space before and the newline after
    // make this a match of the whole path; "./usr/bin/tilvara" is not satisfied by a longer name
    // that starts the same way.
    for (const std::string& path : wanted)
        EXPECT_NE(listing.output.find(" " + path + "\n"), std::string::npos) << path << " is not in\n"
                                                                             << listing.output;

    // The libraries the program links, found by dpkg-shlibdeps, and the fonts its faces map to.
    CommandResult depends;
    ASSERT_TRUE(Succeeds({ "dpkg-deb", "-f", deb.string(), "Depends" }, &depends));
    std::vector<std::string> needed { "libsdl2-2.0-0",  "libcairo2",         "libfreetype6",
                                      "libfontconfig1", "fonts-dejavu-core", "fonts-liberation2" };
    CommandResult elf = run({ "readelf", "-d", TILVARA_EXE });
    // readelf shows directly linked libraries in brackets. libpng is asked for only when the
    // program itself links it, since the dependencies are worked out from what the program links.
    if (elf.output.find("[libpng16.so.16]") != std::string::npos) needed.push_back("libpng16-16");
    // The ", " put in front lets the first package match like the rest: "libcairo2 (>= 1)" becomes
    // ", libcairo2 (>= 1)". It ties the search to the start of a name, while the end stays open
    // for a version or a longer name.
    for (const std::string& package : needed)
        EXPECT_NE((", " + depends.output).find(", " + package), std::string::npos)
            << package << " is not in Depends: " << depends.output;
    // libcups is loaded on first use rather than linked, so that a start does not pay for it;
    // the package still brings it along.
    EXPECT_EQ(elf.output.find("[libcups.so.2]"), std::string::npos) << "the program links libcups";
    CommandResult recommends;
    ASSERT_TRUE(Succeeds({ "dpkg-deb", "-f", deb.string(), "Recommends" }, &recommends));
    EXPECT_NE(recommends.output.find("libcups2"), std::string::npos) << "Recommends: " << recommends.output;

    // Unpacked anywhere, the package's launcher finds its data, and its desktop entry names /usr.
    fs::path root = fs::path(out.path()) / "root";
    ASSERT_TRUE(Succeeds({ "dpkg-deb", "-x", deb.string(), root.string() }));
    EXPECT_EQ(desktop_keys(read_file(root / "usr/share/applications/tilvara.desktop"))["Path"],
              "/usr/share/tilvara");
    App app;
    expect_opening_from_data(app, root / "usr/bin/tilvara", root / "usr/share/tilvara");
}

// What a person gets from the run command's build: scripts/build.sh (which scripts/run.sh runs
// before it starts the program), then `cmake --install` and cpack with nothing built in between.
// That build is the one shipped, so it carries Debian's hardening, and lintian accepts its package.
TEST(Install, TheRunCommandsBuildInstallsAndPackagesHardened) {
    TempFolder work("tilvara-release");
    fs::path build = fs::path(work.path()) / "build";
    // Builds from nothing in a new folder, hence the 30 minutes in place of the default two.
    ASSERT_TRUE(Succeeds({ "bash", TILVARA_SOURCE_DIR "/scripts/build.sh", build.string() }, nullptr,
                         std::chrono::minutes(30)));
    fs::path prefix = fs::path(work.path()) / "prefix";
    ASSERT_TRUE(Succeeds({ CMAKE_COMMAND, "--install", build.string(), "--prefix", prefix.string() }));
    expect_documents(prefix);

    fs::path program = prefix / "libexec/tilvara/tilvara";
    CommandResult dynamic, header, symbols;
    ASSERT_TRUE(Succeeds({ "readelf", "-d", program.string() }, &dynamic));
    ASSERT_TRUE(Succeeds({ "readelf", "-h", program.string() }, &header));
    // -W keeps readelf from cutting long symbol names short, which the two symbol searches below
    // depend on.
    ASSERT_TRUE(Succeeds({ "readelf", "--dyn-syms", "-W", program.string() }, &symbols));
    // Together with the GNU_RELRO segment checked below, this means the loader resolves all
    // symbols at the start and can then make the relocation tables read-only.
    EXPECT_NE(dynamic.output.find("BIND_NOW"), std::string::npos) << "not linked with -z now:\n"
                                                                  << dynamic.output;
    EXPECT_NE(dynamic.output.find("PIE"), std::string::npos) << dynamic.output;
    EXPECT_NE(header.output.find("DYN (Position-Independent Executable"), std::string::npos) << header.output;
    EXPECT_NE(symbols.output.find(" __stack_chk_fail"), std::string::npos) << "no stack protector";
    // Matches the checked variants of C library calls, such as __memcpy_chk@GLIBC. The stack
    // protector's __stack_chk_fail does not match, because "_fail" stands between "_chk" and the
    // "@".
    EXPECT_NE(symbols.output.find("_chk@"), std::string::npos) << "no fortified calls";
    CommandResult relro;
    ASSERT_TRUE(Succeeds({ "readelf", "-l", "-W", program.string() }, &relro));
    EXPECT_NE(relro.output.find("GNU_RELRO"), std::string::npos);

    fs::path out = fs::path(work.path()) / "out";
    ASSERT_TRUE(
        Succeeds({ CPACK_COMMAND, "--config", (build / "CPackConfig.cmake").string(), "-B", out.string() }));
    fs::path deb;
    for (auto& e : fs::directory_iterator(out))
        if (e.path().extension() == ".deb") deb = e.path();
    ASSERT_FALSE(deb.empty()) << "cpack wrote no .deb into " << out;
    // Asked for a single field, dpkg-deb prints the bare value and a newline, so the whole output
    // can be compared.
    for (auto [field, value] : { std::pair { "Section", "science" }, std::pair { "Priority", "optional" } }) {
        CommandResult r;
        ASSERT_TRUE(Succeeds({ "dpkg-deb", "-f", deb.string(), field }, &r));
        EXPECT_EQ(r.output, std::string(value) + "\n") << field;
    }
    CommandResult listing;
    ASSERT_TRUE(Succeeds({ "dpkg-deb", "-c", deb.string() }, &listing));
    for (const char* path :
         { "./usr/share/doc/tilvara/copyright", "./usr/share/doc/tilvara/changelog.gz",
           "./usr/share/doc/tilvara/changelog.Debian.gz", "./usr/share/man/man1/tilvara.1.gz" })
        EXPECT_NE(listing.output.find(std::string(" ") + path + "\n"), std::string::npos) << path;

    // command -v is built into the shell, so it has to go through sh. The skip comes last, after
    // the other checks have run, so a machine without lintian loses only this one.
    if (run({ "sh", "-c", "command -v lintian" }).exit_code != 0) {
        GTEST_SKIP() << "lintian is not installed (scripts/packages-test.txt lists it)";
    }
    // Warnings fail the test as well as errors; lintian's milder remarks do not.
    std::vector<std::string> lintian { "lintian", "--fail-on", "error,warning" };
    // Tells lintian that running as root is intended, as is common in containers.
    if (geteuid() == 0) lintian.push_back("--allow-root");
    lintian.push_back(deb.string());
    EXPECT_TRUE(Succeeds(lintian, nullptr, std::chrono::minutes(5)));
}

} // namespace
