// The program's resources, registered by its resource script from static initialisers and found
// by the subsystems that load them. A name is a number (MAKEINTRESOURCE(n), or the string "#n")
// or a string compared without regard to case. The first registration of a kind and name wins.
#pragma once
#include "win16/resource.h"
#include <deque>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace platform {

struct MenuResource {
    std::span<const MENUITEMDEF> items;
};

struct AcceleratorResource {
    std::span<const ACCELDEF> items;
};

enum class ResourceKind : uint8_t { Menu, Accelerators, Dialog, Bitmap, Icon, String };

class ResourceRegistry {
  public:
    // Usable from any static initialiser: built on first use.
    static ResourceRegistry& the();

    void add_menu(LPCSTR name, std::span<const MENUITEMDEF> items);
    void add_accelerators(LPCSTR name, std::span<const ACCELDEF> items);
    void add_dialog(LPCSTR name, const DLGTEMPLATEDEF* dialog);
    void add_bitmap(LPCSTR name, std::span<const BYTE> bmp_file);
    void add_icon(LPCSTR name, std::span<const BYTE> bmp_file);
    void add_string(UINT id, LPCSTR text);

    // Null or empty when there is none. Pointers stay valid for the process's life.
    const MenuResource* menu(LPCSTR name) const;
    const AcceleratorResource* accelerators(LPCSTR name) const;
    const DLGTEMPLATEDEF* dialog(LPCSTR name) const;
    std::span<const BYTE> bitmap(LPCSTR name) const;
    std::span<const BYTE> icon(LPCSTR name) const;
    std::optional<std::string_view> string(UINT id) const;

    // A number for FindResource: 1 + the entry's index, 0 when there is none.
    WORD find(ResourceKind kind, LPCSTR name) const;

  private:
    // A number or a lower-cased string.
    using Key = std::variant<WORD, std::string>;
    static std::optional<Key> key_of(LPCSTR name);

    using Data = std::variant<MenuResource, AcceleratorResource, const DLGTEMPLATEDEF*, std::span<const BYTE>,
                              std::string_view>;
    struct Entry {
        ResourceKind kind;
        Data data;
    };
    void add(ResourceKind kind, Key key, Data data);
    const Entry* entry(ResourceKind kind, LPCSTR name) const;

    // A deque, so that what the lookups hand out never moves.
    std::deque<Entry> m_entries;
    std::map<std::pair<ResourceKind, Key>, size_t> m_index;
};

// The lookups the other subsystems use.
namespace resources {
const MenuResource* find_menu(LPCSTR name);
const AcceleratorResource* find_accelerators(LPCSTR name);
const DLGTEMPLATEDEF* find_dialog(LPCSTR name);
std::span<const BYTE> find_bitmap(LPCSTR name); // the BMP file's bytes
std::span<const BYTE> find_icon(LPCSTR name);   // the BMP file's bytes
std::optional<std::string_view> find_string(UINT id);
} // namespace resources

} // namespace platform
