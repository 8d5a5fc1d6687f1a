// Feeds arbitrary bytes to the text window's loading, search and replace, on a real edit control
// like the window's own. An input is the find text, a zero byte, the replacement, a zero byte and
// the file's bytes. The file is loaded as the window loads it (its first 32000 bytes, up to the
// first zero byte); then every match is found in turn, and Replace All runs, each step checked
// against a plain model of the text; the control paints after each stage.
#include "textview/tvfind.h"
#include "entry/platform_init.h"
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr size_t kFileLimit = 32000; // what the window reads and what its control holds
constexpr int kMaxSteps = 200;       // finds and replacements per input, to keep runs short

void check(bool ok, const char* what) {
    if (ok) return;
    std::fprintf(stderr, "text window: %s\n", what);
    std::abort();
}

class Host {
  public:
    Host() {
        m_parent = CreateWindow("static", "host", WS_POPUP | WS_VISIBLE, 0, 0, 400, 300, 0, 0, 0, NULL);
        m_edit = CreateWindow("edit", NULL,
                              WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | WS_HSCROLL | ES_MULTILINE |
                                  ES_AUTOVSCROLL | ES_AUTOHSCROLL | ES_NOHIDESEL | ES_READONLY,
                              0, 0, 400, 300, m_parent, (HMENU)1, 0, NULL);
        SendMessage(m_edit, EM_LIMITTEXT, kFileLimit, 0L);
    }
    HWND edit() const { return m_edit; }
    void paint() const { UpdateWindow(m_parent); }
    std::string text() const {
        std::string s(size_t(GetWindowTextLength(m_edit)) + 1, '\0');
        s.resize(size_t(std::max(0, GetWindowText(m_edit, s.data(), int(s.size())))));
        return s;
    }
    std::pair<int, int> selection() const {
        DWORD sel = (DWORD)SendMessage(m_edit, EM_GETSEL, 0, 0L);
        return { LOWORD(sel), HIWORD(sel) };
    }

  private:
    HWND m_parent { 0 };
    HWND m_edit { 0 };
};

Host* g_host = nullptr;

// The bytes up to the next zero byte (or the end), at most limit of them; moves past the zero.
std::string take_field(std::string_view& in, size_t limit) {
    size_t end = std::min(in.find('\0'), in.size());
    std::string field(in.substr(0, std::min(end, limit)));
    in.remove_prefix(std::min(end + 1, in.size()));
    return field;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Host& host = *g_host;
    std::string_view in(reinterpret_cast<const char*>(data), size);
    std::string find = take_field(in, sizeof szFindText - 1);
    std::string repl = take_field(in, sizeof szReplText - 1);

    // Loading: a zeroed block one byte longer than the read, so the text ends at a zero byte.
    std::vector<char> block(kFileLimit + 1, '\0');
    if (!in.empty()) std::memcpy(block.data(), in.data(), std::min(in.size(), kFileLimit));
    SetWindowText(host.edit(), block.data());
    std::string model(block.data());
    check(host.text() == model, "the control does not hold the file's text");
    host.paint();

    // Find Next, from the start, match after match.
    std::strcpy(szFindText, find.c_str());
    short iOffset = 0;
    size_t from = 0;
    for (int step = 0; step < kMaxSteps; ++step) {
        size_t expected = find.empty() ? std::string::npos : model.find(find, from);
        BOOL found = TlvFindNextText(host.edit(), &iOffset);
        check(found == (expected != std::string::npos), "found where the text has no match, or the reverse");
        if (!found) break;
        auto [start, end] = host.selection();
        check(size_t(start) == expected && size_t(end) == expected + find.size(), "selected the wrong bytes");
        check(iOffset == end, "the next search does not start behind the match");
        from = expected + find.size();
    }
    host.paint();

    // Replace All: left to right, never inside what it inserted, and stopping where the
    // control's limit refuses a replacement.
    std::strcpy(szReplText, repl.c_str());
    FINDREPLACE fr {};
    fr.lpstrFindWhat = szFindText;
    fr.lpstrReplaceWith = szReplText;
    iOffset = 0;
    from = 0;
    std::string before_last;
    int replaced = 0;
    for (; replaced < kMaxSteps; ++replaced) {
        size_t at = find.empty() ? std::string::npos : model.find(find, from);
        bool fits = at != std::string::npos && model.size() - find.size() + repl.size() <= kFileLimit;
        BOOL done = TlvFindReplaceText(host.edit(), &iOffset, &fr);
        check(done == fits, "replaced where it should not, or the reverse");
        if (!done) break;
        before_last = model;
        model.replace(at, find.size(), repl);
        from = at + repl.size();
        check(iOffset == short(from), "the next search does not start behind the replacement");
    }
    check(host.text() == model, "the replaced text is not the model's");
    host.paint();

    // One undo takes back the last replacement.
    if (replaced > 0) {
        SendMessage(host.edit(), EM_UNDO, 0, 0L);
        check(host.text() == before_last, "undo does not bring back the text before the last replacement");
        host.paint();
    }
    return 0;
}

#ifdef TILVARA_LIBFUZZER
extern "C" int LLVMFuzzerRunDriver(int* argc, char*** argv, int (*callback)(const uint8_t*, size_t));
#else
#include <filesystem>
#include <fstream>
#include <iterator>
#endif

// The edit control needs the window system: the fuzzing (or, without libFuzzer, one run over
// every file named on the command line or held in a folder named there) happens inside it.
int main(int argc, char** argv) {
    setenv("TILVARA_DISPLAY", "headless", 1);
    unsetenv("TILVARA_AUTOMATION");
    return platform::run_program(argc, argv, [&](HINSTANCE, LPSTR, int) {
        Host host;
        g_host = &host;
#ifdef TILVARA_LIBFUZZER
        return LLVMFuzzerRunDriver(&argc, &argv, LLVMFuzzerTestOneInput);
#else
        namespace fs = std::filesystem;
        int runs = 0;
        auto run = [&](const fs::path& p) {
            std::ifstream file(p, std::ios::binary);
            std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
            LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
            ++runs;
        };
        for (int i = 1; i < argc; ++i) {
            if (fs::is_directory(argv[i])) {
                for (auto& entry : fs::recursive_directory_iterator(argv[i]))
                    if (entry.is_regular_file()) run(entry.path());
            } else {
                run(argv[i]);
            }
        }
        std::printf("%d inputs\n", runs);
        return runs > 0 ? 0 : 1;
#endif
    });
}
