/*
 * Turns what windows do into ATK signals and runs GLib's context from inside another message loop.
 * watch_message() queues changes as messages are handled; watch_idle() sends them, serves GLib,
 * runs deferred work and sends again. For edits, lists and check states the queue says only that
 * something may have changed, and the signals come from comparing the control with a remembered
 * snapshot. While the UI thread waits, a helper thread polls GLib's descriptors and wakes it. The
 * queue, snapshots and deferred work have no lock and belong to the UI thread.
 */
#include "accessibility/window_watch.h"
#include "accessibility/nodes.h"
#include <algorithm>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <map>
#include <mutex>
#include <poll.h>
#include <strings.h>
#include <sys/eventfd.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace platform::accessibility {

namespace {

// The helper thread polls a copy of GLib's descriptors with GLib's time-out and wakes the UI
// thread; it never touches GLib itself. The UI thread re-arms it at every idle moment.
class Watcher {
  public:
    // The eventfd is how arm() and stop() reach a thread that sits in poll(). It is non-blocking
    // so that the loop emptying it in run() ends once the counter is zero. If it cannot be made,
    // no thread is started.
    bool start() {
        m_cancel = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
        if (m_cancel < 0) return false;
        m_thread = std::thread([this] { run(); });
        return true;
    }
    // The thread may be waiting on the condition or sitting in poll(), hence both the notify and
    // the poke. The descriptor is closed only after the join, since run() polls it.
    void stop() {
        {
            std::lock_guard lock(m_mutex);
            m_stopping = true;
        }
        poke();
        m_cv.notify_one();
        if (m_thread.joinable()) m_thread.join();
        close(m_cancel);
        m_cancel = -1;
    }
    // Replaces the set to watch, even while an older one is being polled: the new generation
    // number tells run() that a result it holds belongs to the old set.
    void arm(const std::vector<pollfd>& fds, int timeout) {
        {
            std::lock_guard lock(m_mutex);
            m_fds = fds;
            m_timeout = timeout;
            ++m_generation;
            m_armed = true;
        }
        poke();
        m_cv.notify_one();
    }

  private:
    void poke() {
        uint64_t one = 1;
        [[maybe_unused]] ssize_t n = write(m_cancel, &one, sizeof one);
    }
    void run() {
        for (;;) {
            std::vector<pollfd> fds;
            int timeout;
            unsigned generation;
            {
                std::unique_lock lock(m_mutex);
                m_cv.wait(lock, [this] { return m_armed || m_stopping; });
                if (m_stopping) return;
                fds = m_fds;
                timeout = m_timeout;
                generation = m_generation;
            }
            uint64_t count;
            while (read(m_cancel, &count, sizeof count) > 0) {
            }
            // Added last, so that fds.back() below is the eventfd.
            fds.push_back({ m_cancel, POLLIN, 0 });
            int ready = poll(fds.data(), fds.size(), timeout);
            bool cancelled = fds.back().revents & POLLIN;
            std::unique_lock lock(m_mutex);
            if (m_stopping) return;
            // The set was replaced during the poll. m_armed is still true, so the next round picks
            // up the new one without waiting.
            if (generation != m_generation) continue;
            // Only the poke came in. With ready above 1 one of GLib's descriptors is ready too,
            // and with 0 the time-out has run out; both go on to the wake.
            if (cancelled && ready == 1) continue;
            // One wake for each arming. A ready descriptor stays ready until the UI thread serves
            // it, so polling again before the next arm() would spin.
            m_armed = false;
            lock.unlock();
            host().wake();
        }
    }

    std::thread m_thread;
    std::mutex m_mutex;
    std::condition_variable m_cv;
    std::vector<pollfd> m_fds;
    int m_timeout { -1 };
    unsigned m_generation { 0 };
    bool m_armed { false };
    bool m_stopping { false };
    int m_cancel { -1 };
};

Watcher& watcher() {
    static Watcher w;
    return w;
}

// Above zero while iterate() holds the context and may be dispatching; watch_idle() returns at
// once then.
int g_dispatching = 0;
std::deque<std::function<void()>>& deferred() {
    static std::deque<std::function<void()>> d;
    return d;
}

// What windows did since the last idle moment, in order.
enum class Change {
    Created,
    Focus,
    Unfocus,
    Activate,
    Deactivate,
    Shown,
    Hidden,
    Enabled,
    Disabled,
    Renamed,
    Edit,
    List,
    Check
};
struct Pending {
    Change change;
    HWND hwnd;
};
std::vector<Pending>& pending() {
    static std::vector<Pending> p;
    return p;
}

// The erase moves a repeat to the end: List, Focus, List of one window leaves Focus, List. Changes
// of the other sorts are kept one by one.
void queue(Change c, HWND hwnd) {
    auto& p = pending();
    // Repeated checks of one control collapse into the last, so that a list filled and then
    // focused and selected is heard focused first.
    if (c == Change::Edit || c == Change::List || c == Change::Check || c == Change::Renamed)
        std::erase_if(p, [&](const Pending& e) { return e.change == c && e.hwnd == hwnd; });
    p.push_back({ c, hwnd });
}

// What the screen reader last heard of an edit control, a list and a button.
struct EditSeen {
    // One byte a character (Windows-1252), so byte offsets into it serve as character offsets in
    // the signals.
    std::string text;
    int start { 0 };
    int end { 0 };
};
std::map<HWND, EditSeen>& edits() {
    static std::map<HWND, EditSeen> e;
    return e;
}
struct ListSeen {
    int count { 0 };
    int selection { -1 };
};
std::map<HWND, ListSeen>& lists() {
    static std::map<HWND, ListSeen> l;
    return l;
}
std::map<HWND, int>& checks() {
    static std::map<HWND, int> c;
    return c;
}

// EM_GETSEL packs both ends into one result, the start in the low word and the end in the high
// one: 0x00050002 is a selection from 2 to 5. Equal ends mean a bare caret.
EditSeen read_edit(HWND hwnd) {
    EditSeen e;
    e.text = content_of(hwnd);
    LRESULT sel = host().send_message(hwnd, EM_GETSEL, 0, 0);
    e.start = LOWORD(sel);
    e.end = HIWORD(sel);
    return e;
}

ListSeen read_list(HWND hwnd) {
    return { static_cast<int>(host().send_message(hwnd, LB_GETCOUNT, 0, 0)),
             static_cast<int>(host().send_message(hwnd, LB_GETCURSEL, 0, 0)) };
}

// Compares the control with its snapshot and signals the difference. Without a node or a snapshot
// the present state just becomes the snapshot and nothing is signalled.
void emit_edit(HWND hwnd) {
    AtkObject* o = existing_node(hwnd);
    EditSeen now = read_edit(hwnd);
    auto it = edits().find(hwnd);
    if (!o || it == edits().end()) {
        edits()[hwnd] = now;
        return;
    }
    EditSeen& was = it->second;
    if (was.text != now.text) {
        // The changed stretch: what lies between the common beginning and the common end.
        size_t prefix = 0;
        // "cat" to "cut" has a prefix of 1 and a suffix of 1: one character deleted at 1, then one
        // inserted at 1. The suffix may take only what the prefix left of the shorter text. For
        // "aa" to "aaa" the prefix is 2 and the suffix 0; unbounded, the suffix would be 2 as well
        // and removed would be -2.
        size_t limit = std::min(was.text.size(), now.text.size());
        while (prefix < limit && was.text[prefix] == now.text[prefix])
            ++prefix;
        size_t suffix = 0;
        while (suffix < limit - prefix &&
               was.text[was.text.size() - 1 - suffix] == now.text[now.text.size() - 1 - suffix])
            ++suffix;
        int removed = static_cast<int>(was.text.size() - prefix - suffix);
        int inserted = static_cast<int>(now.text.size() - prefix - suffix);
        if (removed > 0) g_signal_emit_by_name(o, "text-changed::delete", static_cast<gint>(prefix), removed);
        if (inserted > 0)
            g_signal_emit_by_name(o, "text-changed::insert", static_cast<gint>(prefix), inserted);
    }
    // A caret that moves with nothing selected before or after is no selection change.
    bool had = was.start != was.end, has = now.start != now.end;
    if ((had || has) && (was.start != now.start || was.end != now.end))
        g_signal_emit_by_name(o, "text-selection-changed");
    if (was.end != now.end || was.text != now.text)
        g_signal_emit_by_name(o, "text-caret-moved", static_cast<gint>(now.end));
    was = now;
}

void emit_list(HWND hwnd) {
    AtkObject* o = existing_node(hwnd);
    ListSeen now = read_list(hwnd);
    auto it = lists().find(hwnd);
    // A list without a snapshot starts from a count of -1, so it signals its contents even when it
    // is empty.
    ListSeen was = it == lists().end() ? ListSeen { -1, -1 } : it->second;
    lists()[hwnd] = now;
    if (!o) return;
    if (was.count != now.count) {
        list_changed(hwnd);
        g_signal_emit_by_name(o, "visible-data-changed");
    }
    if (was.selection != now.selection) {
        g_signal_emit_by_name(o, "selection-changed");
        // Only the list with the focus speaks its item; elsewhere a changed selection is told by
        // the signal above alone.
        if (now.selection >= 0 && host().get_focus() == hwnd) {
            AtkObject* item = atk_object_ref_accessible_child(o, now.selection);
            if (item) {
                g_signal_emit_by_name(o, "active-descendant-changed", item);
                atk_object_notify_state_change(item, ATK_STATE_FOCUSED, TRUE);
                g_object_unref(item);
            }
        }
    }
}

// Edits and lists get their snapshot here, so that the first change afterwards can be compared.
// Without it emit_edit() would take the changed text as its starting point and signal nothing.
void announce_created(HWND hwnd) {
    if (!host().is_window(hwnd)) return;
    AtkObject* o = node_for(hwnd);
    AtkObject* parent = o ? parent_of(o) : nullptr;
    if (!o || !parent) return;
    g_signal_emit_by_name(parent, "children-changed::add", index_of(o), o);
    Kind k = kind_of_node(o);
    if (k == Kind::Frame || k == Kind::Dialog || k == Kind::Alert) g_signal_emit_by_name(o, "create");
    if (k == Kind::Text) edits()[hwnd] = read_edit(hwnd);
    if (k == Kind::List) lists()[hwnd] = read_list(hwnd);
}

void flush() {
    // The queue is emptied before anything is signalled, so that changes queued by the work below
    // wait for the next flush() instead of growing the vector being walked.
    auto events = std::move(pending());
    pending().clear();
    // A screen reader speaks a window before what has the focus in it, and ignores a focus in a
    // window it has not heard become active: activations go first.
    std::stable_partition(events.begin(), events.end(), [](const Pending& e) {
        return e.change == Change::Activate || e.change == Change::Deactivate;
    });
    for (const Pending& e : events) {
        if (!host().is_window(e.hwnd)) continue;
        switch (e.change) {
        case Change::Created: announce_created(e.hwnd); break;
        case Change::Focus: {
            // A focus already moved on within one burst of work (a dialog ending, its owner's
            // window taking the focus on to a child) is not worth speaking: only where it rests.
            if (host().get_focus() != e.hwnd) break;
            AtkObject* o = node_for(e.hwnd);
            if (!o) break;
            atk_object_notify_state_change(o, ATK_STATE_FOCUSED, TRUE);
            G_GNUC_BEGIN_IGNORE_DEPRECATIONS
            atk_focus_tracker_notify(o);
            G_GNUC_END_IGNORE_DEPRECATIONS
            break;
        }
        case Change::Unfocus:
            if (AtkObject* o = existing_node(e.hwnd))
                atk_object_notify_state_change(o, ATK_STATE_FOCUSED, FALSE);
            break;
        case Change::Activate:
        case Change::Deactivate: {
            AtkObject* o = node_for(e.hwnd);
            if (!o) break;
            bool on = e.change == Change::Activate;
            atk_object_notify_state_change(o, ATK_STATE_ACTIVE, on);
            g_signal_emit_by_name(o, on ? "activate" : "deactivate");
            break;
        }
        case Change::Shown:
        case Change::Hidden:
            if (AtkObject* o = existing_node(e.hwnd)) {
                bool on = e.change == Change::Shown;
                atk_object_notify_state_change(o, ATK_STATE_VISIBLE, on);
                atk_object_notify_state_change(o, ATK_STATE_SHOWING, on);
            }
            break;
        case Change::Enabled:
        case Change::Disabled:
            if (AtkObject* o = existing_node(e.hwnd)) {
                bool on = e.change == Change::Enabled;
                atk_object_notify_state_change(o, ATK_STATE_ENABLED, on);
                atk_object_notify_state_change(o, ATK_STATE_SENSITIVE, on);
            }
            break;
        case Change::Renamed:
            if (AtkObject* o = existing_node(e.hwnd)) {
                g_object_notify(G_OBJECT(o), "accessible-name");
                if (kind_of_node(o) == Kind::Label) {
                    // A label's text is its name: say it changed as text too.
                    g_signal_emit_by_name(o, "text-changed::insert", 0,
                                          static_cast<gint>(raw_text_of(e.hwnd).size()));
                }
            }
            break;
        case Change::Edit: emit_edit(e.hwnd); break;
        case Change::List: emit_list(e.hwnd); break;
        case Change::Check: {
            AtkObject* o = existing_node(e.hwnd);
            int now = static_cast<int>(host().send_message(e.hwnd, BM_GETCHECK, 0, 0));
            auto it = checks().find(e.hwnd);
            // -1 marks a first reading, which is remembered without a signal. Later on only 1
            // counts as checked; the third state, 2, is reported as not checked.
            int was = it == checks().end() ? -1 : it->second;
            checks()[e.hwnd] = now;
            if (o && was != -1 && was != now) atk_object_notify_state_change(o, ATK_STATE_CHECKED, now == 1);
            break;
        }
        }
    }
}

// Serves GLib without blocking, then works out by hand what GLib would wait for and gives that to
// the helper thread. If another thread owns the context, nothing is served or armed.
void iterate() {
    GMainContext* context = g_main_context_default();
    if (!g_main_context_acquire(context)) return;
    ++g_dispatching;
    // Everything ready now, but never forever: a source that is always ready waits for the next idle.
    for (int i = 0; i < 64 && g_main_context_iteration(context, FALSE); ++i) {
    }
    static std::vector<GPollFD> fds(16);
    gint priority = 0;
    g_main_context_prepare(context, &priority);
    gint timeout = -1;
    gint n;
    while ((n = g_main_context_query(context, priority, &timeout, fds.data(),
                                     static_cast<gint>(fds.size()))) > static_cast<gint>(fds.size()))
        fds.resize(static_cast<size_t>(n));
    // No poll() has been made here, so no descriptor is reported ready. The check is left with
    // sources ready by themselves, such as a timer that is due.
    for (gint i = 0; i < n; ++i)
        fds[static_cast<size_t>(i)].revents = 0;
    if (g_main_context_check(context, priority, fds.data(), n)) g_main_context_dispatch(context);
    --g_dispatching;
    g_main_context_release(context);
    std::vector<pollfd> watch;
    for (gint i = 0; i < n; ++i)
        watch.push_back(
            { fds[static_cast<size_t>(i)].fd, static_cast<short>(fds[static_cast<size_t>(i)].events), 0 });
    // A time-out of 0 makes the helper wake the UI thread at once; -1 leaves only the descriptors
    // to do so.
    watcher().arm(watch, timeout);
}

bool is_top_level(HWND hwnd) { return !(host().get_window_long(hwnd, GWL_STYLE) & WS_CHILD); }

} // namespace

// The work runs in watch_idle() after GLib's dispatch is over, so a loop it runs itself can serve
// requests meanwhile.
void defer(std::function<void()> work) { deferred().push_back(std::move(work)); }

bool watch_start() { return watcher().start(); }

void watch_stop() {
    watcher().stop();
    pending().clear();
    deferred().clear();
}

void watch_idle() {
    // A request's own work may run a loop that comes back here: it finds GLib busy and leaves it.
    if (g_dispatching) return;
    flush();
    iterate();
    while (!deferred().empty()) {
        // Taken off the queue before it runs, so that a nested watch_idle() does not run it twice.
        // Work that defers more work has that done in this same loop.
        auto work = std::move(deferred().front());
        deferred().pop_front();
        work();
    }
    flush();
}

void watch_message(HWND hwnd, UINT msg, WPARAM wp, LPARAM) {
    switch (msg) {
    case WM_CREATE: queue(Change::Created, hwnd); return;
    // Handled at once, since flush() skips windows that no longer exist. The snapshots go because
    // a new window may get the same handle, and the signals are sent before forget() is called.
    case WM_NCDESTROY: {
        AtkObject* o = existing_node(hwnd);
        edits().erase(hwnd);
        lists().erase(hwnd);
        checks().erase(hwnd);
        if (o) {
            AtkObject* parent = parent_of(o);
            Kind k = kind_of_node(o);
            if (k == Kind::Frame || k == Kind::Dialog || k == Kind::Alert)
                g_signal_emit_by_name(o, "destroy");
            if (parent) g_signal_emit_by_name(parent, "children-changed::remove", -1, o);
        }
        forget(hwnd);
        forget_window(hwnd);
        return;
    }
    case WM_SETFOCUS: queue(Change::Focus, hwnd); return;
    case WM_KILLFOCUS: queue(Change::Unfocus, hwnd); return;
    case WM_ACTIVATE:
        if (is_top_level(hwnd))
            queue(LOWORD(wp) == WA_INACTIVE ? Change::Deactivate : Change::Activate, hwnd);
        return;
    case WM_SHOWWINDOW: queue(wp ? Change::Shown : Change::Hidden, hwnd); return;
    case WM_ENABLE: queue(wp ? Change::Enabled : Change::Disabled, hwnd); return;
    default: break;
    }
    // Controls whose state a message may have changed, looked at once at idle.
    bool text_message = msg == WM_SETTEXT;
    bool input = msg == WM_CHAR || msg == WM_KEYDOWN || msg == WM_LBUTTONDOWN || msg == WM_LBUTTONUP ||
                 msg == WM_MOUSEMOVE || msg == WM_LBUTTONDBLCLK || msg == WM_CUT || msg == WM_PASTE ||
                 msg == WM_CLEAR || msg == WM_UNDO;
    // The 16-bit control messages (EM_, LB_, BM_) are numbered from WM_USER; registered messages
    // start at 0xC000.
    bool control_message = (msg >= WM_USER && msg < WM_USER + 0x40) || msg >= 0xC000;
    if (!text_message && !input && !control_message) return;
    char cls[16] {};
    host().get_class_name(hwnd, cls, sizeof cls);
    if (strcasecmp(cls, "Edit") == 0 || strcasecmp(cls, "HelpTopic") == 0) {
        queue(Change::Edit, hwnd);
    } else if (strcasecmp(cls, "ListBox") == 0 || strcasecmp(cls, "ComboLBox") == 0) {
        // A list's window text is not its items, so WM_SETTEXT is left out.
        if (!text_message) queue(Change::List, hwnd);
    } else if (strcasecmp(cls, "Button") == 0) {
        if (text_message)
            queue(Change::Renamed, hwnd);
        else
            queue(Change::Check, hwnd);
    } else if (text_message) {
        queue(Change::Renamed, hwnd);
    }
}

} // namespace platform::accessibility
