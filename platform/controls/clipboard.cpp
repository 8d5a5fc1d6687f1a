// The clipboard calls. Text lives on the backend's clipboard (the desktop's under SDL, the
// process's own when headless), so that text copied here can be pasted elsewhere and back; the
// clipboard keeps the global block it was given, and makes one from the backend's text when a
// program asks for text that came from outside. Other formats stay in the process.
#include "wm/wm.h"
#include "win16/kernel.h"
#include "win16/user.h"
#include <cstring>
#include <map>
#include <string>

namespace {

struct ClipboardState {
    bool open { false };
    HWND opener { 0 };
    std::map<UINT, HANDLE> data; // blocks the clipboard owns
};

ClipboardState& clipboard() {
    static ClipboardState state;
    return state;
}

UINT normalised(UINT format) { return format == CF_OEMTEXT ? CF_TEXT : format; }

// The text of a global block: up to its first NUL, never past its end.
std::string block_text(HGLOBAL h) {
    const char* p = static_cast<const char*>(GlobalLock(h));
    if (!p) return {};
    size_t size = GlobalSize(h);
    const void* nul = std::memchr(p, 0, size);
    std::string text(p, nul ? static_cast<size_t>(static_cast<const char*>(nul) - p) : size);
    GlobalUnlock(h);
    return text;
}

HGLOBAL text_block(const std::string& text) {
    HGLOBAL h = GlobalAlloc(GHND, static_cast<DWORD>(text.size() + 1));
    if (!h) return 0;
    if (char* p = static_cast<char*>(GlobalLock(h))) {
        std::memcpy(p, text.data(), text.size());
        p[text.size()] = 0;
        GlobalUnlock(h);
    }
    return h;
}

void drop(ClipboardState& st, UINT format) {
    auto it = st.data.find(format);
    if (it == st.data.end()) return;
    GlobalFree(it->second);
    st.data.erase(it);
}

} // namespace

BOOL OpenClipboard(HWND hwnd) {
    auto& st = clipboard();
    if (st.open && st.opener != hwnd) return FALSE;
    st.open = true;
    st.opener = hwnd;
    return TRUE;
}

BOOL CloseClipboard() {
    auto& st = clipboard();
    if (!st.open) return FALSE;
    st.open = false;
    st.opener = 0;
    return TRUE;
}

BOOL EmptyClipboard() {
    auto& st = clipboard();
    if (!st.open) return FALSE;
    for (auto& [format, h] : st.data)
        GlobalFree(h);
    st.data.clear();
    if (auto* backend = platform::wm::backend()) backend->set_clipboard_text({});
    return TRUE;
}

HANDLE SetClipboardData(UINT format, HANDLE data) {
    auto& st = clipboard();
    if (!st.open || !data) return 0;
    format = normalised(format);
    auto it = st.data.find(format);
    if (it != st.data.end() && it->second != data) GlobalFree(it->second);
    st.data[format] = data;
    if (format == CF_TEXT)
        if (auto* backend = platform::wm::backend()) backend->set_clipboard_text(block_text(data));
    return data;
}

HANDLE GetClipboardData(UINT format) {
    auto& st = clipboard();
    if (!st.open) return 0;
    format = normalised(format);
    auto* backend = platform::wm::backend();
    if (format != CF_TEXT || !backend) {
        auto it = st.data.find(format);
        return it == st.data.end() ? 0 : it->second;
    }
    std::optional<std::string> text = backend->clipboard_text();
    if (!text || text->empty()) {
        drop(st, CF_TEXT);
        return 0;
    }
    auto it = st.data.find(CF_TEXT);
    if (it != st.data.end() && block_text(it->second) == *text) return it->second;
    // Someone else put text there since: hand out a block of it, which the clipboard owns.
    drop(st, CF_TEXT);
    HGLOBAL h = text_block(*text);
    if (h) st.data[CF_TEXT] = h;
    return h;
}

BOOL IsClipboardFormatAvailable(UINT format) {
    auto& st = clipboard();
    format = normalised(format);
    if (format == CF_TEXT)
        if (auto* backend = platform::wm::backend()) {
            std::optional<std::string> text = backend->clipboard_text();
            return text && !text->empty();
        }
    return st.data.count(format) ? TRUE : FALSE;
}
