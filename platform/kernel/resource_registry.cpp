#include "kernel/resource_registry.h"
#include "kernel/ansi_case.h"
#include "win16/kernel.h"
#include <algorithm>
#include <charconv>
#include <cstring>

namespace platform {

ResourceRegistry& ResourceRegistry::the() {
    static ResourceRegistry registry;
    return registry;
}

std::optional<ResourceRegistry::Key> ResourceRegistry::key_of(LPCSTR name) {
    if (!name) return std::nullopt;
    if (IS_INTRESOURCE(name)) return Key { static_cast<WORD>(reinterpret_cast<uintptr_t>(name)) };
    std::string_view text(name);
    if (text.size() > 1 && text[0] == '#') {
        unsigned number = 0;
        auto digits = text.substr(1);
        auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
        if (error == std::errc {} && end == digits.data() + digits.size() && number <= 0xFFFF)
            return Key { static_cast<WORD>(number) };
    }
    return Key { ansi::lowered(text) };
}

void ResourceRegistry::add(ResourceKind kind, Key key, Data data) {
    auto [it, inserted] = m_index.try_emplace({ kind, std::move(key) }, m_entries.size());
    if (inserted) m_entries.push_back(Entry { kind, std::move(data) });
}

const ResourceRegistry::Entry* ResourceRegistry::entry(ResourceKind kind, LPCSTR name) const {
    auto key = key_of(name);
    if (!key) return nullptr;
    auto it = m_index.find({ kind, std::move(*key) });
    return it == m_index.end() ? nullptr : &m_entries[it->second];
}

void ResourceRegistry::add_menu(LPCSTR name, std::span<const MENUITEMDEF> items) {
    if (auto key = key_of(name)) add(ResourceKind::Menu, std::move(*key), MenuResource { items });
}

void ResourceRegistry::add_accelerators(LPCSTR name, std::span<const ACCELDEF> items) {
    if (auto key = key_of(name))
        add(ResourceKind::Accelerators, std::move(*key), AcceleratorResource { items });
}

void ResourceRegistry::add_dialog(LPCSTR name, const DLGTEMPLATEDEF* dialog) {
    auto key = key_of(name);
    if (key && dialog) add(ResourceKind::Dialog, std::move(*key), dialog);
}

void ResourceRegistry::add_bitmap(LPCSTR name, std::span<const BYTE> bmp_file) {
    if (auto key = key_of(name)) add(ResourceKind::Bitmap, std::move(*key), bmp_file);
}

void ResourceRegistry::add_icon(LPCSTR name, std::span<const BYTE> bmp_file) {
    if (auto key = key_of(name)) add(ResourceKind::Icon, std::move(*key), bmp_file);
}

void ResourceRegistry::add_string(UINT id, LPCSTR text) {
    // String numbers are 16-bit, like every other resource number.
    if (text && id <= 0xFFFF)
        add(ResourceKind::String, Key { static_cast<WORD>(id) }, std::string_view(text));
}

const MenuResource* ResourceRegistry::menu(LPCSTR name) const {
    auto* e = entry(ResourceKind::Menu, name);
    return e ? &std::get<MenuResource>(e->data) : nullptr;
}

const AcceleratorResource* ResourceRegistry::accelerators(LPCSTR name) const {
    auto* e = entry(ResourceKind::Accelerators, name);
    return e ? &std::get<AcceleratorResource>(e->data) : nullptr;
}

const DLGTEMPLATEDEF* ResourceRegistry::dialog(LPCSTR name) const {
    auto* e = entry(ResourceKind::Dialog, name);
    return e ? std::get<const DLGTEMPLATEDEF*>(e->data) : nullptr;
}

std::span<const BYTE> ResourceRegistry::bitmap(LPCSTR name) const {
    auto* e = entry(ResourceKind::Bitmap, name);
    return e ? std::get<std::span<const BYTE>>(e->data) : std::span<const BYTE> {};
}

std::span<const BYTE> ResourceRegistry::icon(LPCSTR name) const {
    auto* e = entry(ResourceKind::Icon, name);
    return e ? std::get<std::span<const BYTE>>(e->data) : std::span<const BYTE> {};
}

std::optional<std::string_view> ResourceRegistry::string(UINT id) const {
    if (id > 0xFFFF) return std::nullopt;
    auto* e = entry(ResourceKind::String, MAKEINTRESOURCE(id));
    if (!e) return std::nullopt;
    return std::get<std::string_view>(e->data);
}

WORD ResourceRegistry::find(ResourceKind kind, LPCSTR name) const {
    auto* e = entry(kind, name);
    if (!e) return 0;
    size_t index = static_cast<size_t>(e - &m_entries.front());
    return index < 0xFFFF ? static_cast<WORD>(index + 1) : 0;
}

namespace resources {
const MenuResource* find_menu(LPCSTR name) { return ResourceRegistry::the().menu(name); }
const AcceleratorResource* find_accelerators(LPCSTR name) {
    return ResourceRegistry::the().accelerators(name);
}
const DLGTEMPLATEDEF* find_dialog(LPCSTR name) { return ResourceRegistry::the().dialog(name); }
std::span<const BYTE> find_bitmap(LPCSTR name) { return ResourceRegistry::the().bitmap(name); }
std::span<const BYTE> find_icon(LPCSTR name) { return ResourceRegistry::the().icon(name); }
std::optional<std::string_view> find_string(UINT id) { return ResourceRegistry::the().string(id); }
} // namespace resources

} // namespace platform

// The registration calls of the resource script.
namespace resource_script {
using platform::ResourceRegistry;

template <class T> static std::span<const T> items_of(const T* items, int count) {
    return items && count > 0 ? std::span<const T>(items, static_cast<size_t>(count)) : std::span<const T> {};
}

void add_menu(LPCSTR name, const MENUITEMDEF* items, int count) {
    ResourceRegistry::the().add_menu(name, items_of(items, count));
}
void add_accelerators(LPCSTR name, const ACCELDEF* items, int count) {
    ResourceRegistry::the().add_accelerators(name, items_of(items, count));
}
void add_dialog(LPCSTR name, const DLGTEMPLATEDEF* tmpl) { ResourceRegistry::the().add_dialog(name, tmpl); }
void add_string(UINT id, LPCSTR text) { ResourceRegistry::the().add_string(id, text); }
void add_bitmap(LPCSTR name, const BYTE* bmp_file, size_t size) {
    if (bmp_file) ResourceRegistry::the().add_bitmap(name, { bmp_file, size });
}
void add_icon(LPCSTR name, const BYTE* bmp_file, size_t size) {
    if (bmp_file) ResourceRegistry::the().add_icon(name, { bmp_file, size });
}
} // namespace resource_script

int LoadString(HINSTANCE, UINT id, LPSTR buffer, int size) {
    if (!buffer || size <= 0) return 0;
    auto text = platform::resources::find_string(id).value_or(std::string_view {});
    size_t n = std::min(text.size(), static_cast<size_t>(size) - 1);
    if (n > 0) std::memcpy(buffer, text.data(), n);
    buffer[n] = '\0';
    return static_cast<int>(n);
}

static std::optional<platform::ResourceKind> kind_of_type(LPCSTR type) {
    using platform::ResourceKind;
    if (type == RT_BITMAP) return ResourceKind::Bitmap;
    if (type == RT_ICON) return ResourceKind::Icon;
    if (type == RT_MENU) return ResourceKind::Menu;
    if (type == RT_DIALOG) return ResourceKind::Dialog;
    if (type == RT_STRING) return ResourceKind::String;
    if (type == RT_ACCELERATOR) return ResourceKind::Accelerators;
    return std::nullopt;
}

HRSRC FindResource(HINSTANCE, LPCSTR name, LPCSTR type) {
    using platform::ResourceKind;
    auto kind = kind_of_type(type);
    if (!kind) return 0;
    auto& registry = platform::ResourceRegistry::the();
    if (*kind != ResourceKind::String) return registry.find(*kind, name);
    // Strings come in blocks of sixteen; block n holds the numbers n*16-16 to n*16-1.
    if (!IS_INTRESOURCE(name)) return 0;
    auto block = reinterpret_cast<uintptr_t>(name);
    if (block == 0 || block > 0x10000 / 16) return 0;
    for (uintptr_t id = (block - 1) * 16; id < block * 16; ++id) {
        if (WORD found = registry.find(ResourceKind::String, MAKEINTRESOURCE(id))) return found;
    }
    return 0;
}
