// Feeds arbitrary bytes to the help file reader and checks what the viewer relies on: every link
// leads to a topic of the file, ids are well formed and unique, and no text holds a control
// character or is empty.
#include "help/help_file.h"
#include <cstdio>
#include <cstdlib>
#include <set>

namespace {

void check(bool ok, const char* what) {
    if (ok) return;
    std::fprintf(stderr, "help file reader: %s\n", what);
    std::abort();
}

bool clean(const std::string& s) {
    for (unsigned char c : s)
        if (c < 0x20 || c == 0x7F) return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace platform::help;
    HelpFile file = parse_help_file({ data, size });
    std::set<std::string> ids;
    for (size_t i = 0; i < file.topics.size(); ++i) {
        const Topic& t = file.topics[i];
        check(!t.id.empty() && ids.insert(t.id).second, "an empty or repeated topic id");
        for (char c : t.id)
            check((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-', "a malformed id");
        check(file.find(t.id) == int(i), "find does not give the topic's index");
        check(!t.title.empty() && clean(t.title) && t.title.front() != ' ' && t.title.back() != ' ',
              "an empty or unclean title");
        for (const Paragraph& p : t.paragraphs) {
            check(!p.runs.empty(), "an empty paragraph");
            for (const Run& r : p.runs) {
                check(!r.text.empty() && clean(r.text), "an empty or unclean run");
                check(r.target >= -1 && r.target < int(file.topics.size()), "a link to no topic");
            }
        }
    }
    return 0;
}
