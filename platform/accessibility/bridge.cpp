// The accessibility module: registers the application on the AT-SPI bus through at-spi2-atk,
// answers a screen reader's requests from GLib's main context, iterated by the window system at
// idle in every loop, and turns what windows do into AT-SPI events.
#include "accessibility/host.h"
#include "accessibility/nodes.h"
#include "accessibility/window_watch.h"
#include "common/cp1252.h"
#include <atk-bridge.h>
#include <atk/atk.h>
#include <cstdlib>
#include <cstring>
#include <gio/gio.h>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace platform::accessibility {

namespace {

// Both ids are kept because GLib needs the signal as well as the hook to remove an emission hook.
struct Listener {
    guint signal { 0 };
    gulong hook { 0 };
};

// Keyed by the number add_global_event_listener returned; the map is built on first use.
std::map<guint, Listener>& listeners() {
    static std::map<guint, Listener> l;
    return l;
}

AtkObject* get_root() { return application_node(); }
const gchar* toolkit_name() { return "Tilvara"; }
const gchar* toolkit_version() { return "1.0"; }

// The bridge listens to ATK signals by "toolkit:type:signal" names, as GTK's ATK utility offers.
guint add_global_event_listener(GSignalEmissionHook listener, const gchar* event_type) {
    // At most three parts: "Gtk:AtkObject:state-change" yields type "AtkObject" and signal
    // "state-change". The toolkit part only has to be present. The array ends in a null pointer,
    // so the checks below stop at the first missing part.
    gchar** parts = g_strsplit(event_type, ":", 3);
    guint result = 0;
    if (parts[0] && parts[1] && parts[2]) {
        GType type = g_type_from_name(parts[1]);
        if (type) {
            // A type's signals are registered when its class or interface is first initialised.
            // Taking and dropping a reference forces that; without it the lookup could return 0
            // for a valid name.
            if (G_TYPE_IS_INTERFACE(type))
                g_type_default_interface_unref(g_type_default_interface_ref(type));
            else
                g_type_class_unref(g_type_class_ref(type));
            guint signal = g_signal_lookup(parts[2], type);
            if (signal) {
                // The hook gets its own copy of the name as user data, freed by g_free when the
                // hook is removed. Detail 0 lets it see emissions with any detail.
                gulong hook = g_signal_add_emission_hook(signal, 0, listener, g_strdup(event_type), g_free);
                // Numbering starts at 1 because 0 reports failure; a removed listener's number is
                // not handed out again.
                static guint next = 1;
                result = next++;
                listeners()[result] = { signal, hook };
            }
        }
    }
    g_strfreev(parts);
    return result;
}

void remove_global_event_listener(guint id) {
    auto it = listeners().find(id);
    if (it == listeners().end()) return;
    g_signal_remove_emission_hook(it->second.signal, it->second.hook);
    listeners().erase(it);
}

// Overwrites the function slots in the shared AtkUtil class. The class reference is kept, as are
// the interface references below, so the signals stay registered.
void install_util() {
    auto* util = static_cast<AtkUtilClass*>(g_type_class_ref(ATK_TYPE_UTIL));
    util->get_root = get_root;
    util->get_toolkit_name = toolkit_name;
    util->get_toolkit_version = toolkit_version;
    util->add_global_event_listener = add_global_event_listener;
    util->remove_global_event_listener = remove_global_event_listener;
    // The signals the bridge asks for by name must exist before it asks.
    GType ifaces[] = { ATK_TYPE_COMPONENT, ATK_TYPE_TEXT,      ATK_TYPE_SELECTION,    ATK_TYPE_WINDOW,
                       ATK_TYPE_DOCUMENT,  ATK_TYPE_HYPERTEXT, ATK_TYPE_TABLE,        ATK_TYPE_VALUE,
                       ATK_TYPE_ACTION,    ATK_TYPE_IMAGE,     ATK_TYPE_EDITABLE_TEXT };
    for (GType t : ifaces)
        g_type_default_interface_ref(t);
    g_type_class_ref(ATK_TYPE_OBJECT);
}

// Static storage keeps the pointer handed out by tlv_accessibility_start valid after it returns.
Bridge g_bridge;
bool g_started = false;

// Clearing the flag first makes a repeated call return at once. The watch ends before the adaptor
// it feeds, and the nodes are forgotten last, once the adaptor has been shut down.
void stop() {
    if (!g_started) return;
    g_started = false;
    watch_stop();
    atk_bridge_adaptor_cleanup();
    forget_all();
}

} // namespace

} // namespace platform::accessibility

using namespace platform::accessibility;

// A non-empty AT-SPI address settles the answer without any bus traffic. Otherwise the session bus
// is asked synchronously, and one true property is enough; any failure counts as not wanted.
extern "C" __attribute__((visibility("default"))) bool tlv_accessibility_wanted() {
    const char* named = std::getenv("AT_SPI_BUS_ADDRESS");
    if (named && *named) return true;
    // The session's accessibility status, as a desktop's settings or a screen reader set it.
    std::string address;
    if (const char* a = std::getenv("DBUS_SESSION_BUS_ADDRESS"); a && *a) {
        address = a;
    } else if (const char* r = std::getenv("XDG_RUNTIME_DIR"); r && *r) {
        // With XDG_RUNTIME_DIR set to /run/user/1000 this gives unix:path=/run/user/1000/bus.
        address = std::string("unix:path=") + r + "/bus";
    } else {
        return false;
    }
    GError* error = nullptr;
    // A private connection, not GLib's shared one, so it can be closed below without affecting
    // other users of the session bus.
    GDBusConnection* bus = g_dbus_connection_new_for_address_sync(
        address.c_str(),
        GDBusConnectionFlags(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                             G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
        nullptr, nullptr, &error);
    if (!bus) {
        g_clear_error(&error);
        return false;
    }
    bool wanted = false;
    for (const char* property : { "IsEnabled", "ScreenReaderEnabled" }) {
        // Without auto-start, asking does not launch the accessibility service. Each call may
        // block for up to 5000 ms, and a failed one still leaves the other property to be tried.
        GVariant* reply = g_dbus_connection_call_sync(
            bus, "org.a11y.Bus", "/org/a11y/bus", "org.freedesktop.DBus.Properties", "Get",
            g_variant_new("(ss)", "org.a11y.Status", property), G_VARIANT_TYPE("(v)"),
            G_DBUS_CALL_FLAGS_NO_AUTO_START, 5000, nullptr, &error);
        if (!reply) {
            // Also resets the pointer to null, which GLib requires before it is passed to the next
            // call.
            g_clear_error(&error);
            continue;
        }
        GVariant* value = nullptr;
        // Unpacking "(v)" returns a new reference to the inner value, so it is released separately
        // from the reply.
        g_variant_get(reply, "(v)", &value);
        if (value && g_variant_is_of_type(value, G_VARIANT_TYPE_BOOLEAN) && g_variant_get_boolean(value))
            wanted = true;
        if (value) g_variant_unref(value);
        g_variant_unref(reply);
        if (wanted) break;
    }
    g_dbus_connection_close_sync(bus, nullptr, nullptr);
    g_object_unref(bus);
    return wanted;
}

// Returns null on a missing host, a version mismatch, a second start while running, or a failed
// step.
extern "C" __attribute__((visibility("default"))) const Bridge* tlv_accessibility_start(const Host* h) {
    if (!h || h->version != kHostVersion || g_started) return nullptr;
    set_host(h);
    // Must precede the adaptor's initialisation, which fetches the root and registers its
    // listeners through these AtkUtil slots.
    install_util();
    application_node();
    if (atk_bridge_adaptor_init(nullptr, nullptr) != 0) return nullptr;
    if (!watch_start()) {
        // stop() would do nothing here because g_started is still false, so the adaptor is undone
        // directly.
        atk_bridge_adaptor_cleanup();
        return nullptr;
    }
    g_started = true;
    g_bridge.on_idle = watch_idle;
    g_bridge.after_message = watch_message;
    g_bridge.stop = stop;
    return &g_bridge;
}
