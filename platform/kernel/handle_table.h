// One 16-bit handle space for every kind of object the platform hands out: windows, menus,
// memory blocks, GDI objects, icons, cursors, accelerator tables. Handle values are unique across
// kinds, so a handle of the wrong kind is refused rather than misread.
#pragma once
#include "win16/types.h"
#include <cassert>
#include <memory>
#include <vector>

namespace platform {

enum class HandleKind : uint8_t {
    Free = 0,
    Window,
    Menu,
    GlobalMemory,
    LocalMemory,
    DeviceContext,
    Bitmap,
    Brush,
    Pen,
    Font,
    Palette,
    Region,
    Icon,
    Cursor,
    Accelerators,
    Instance,
};

// Base of every object that lives behind a handle.
class HandleObject {
  public:
    virtual ~HandleObject() = default;
};

class HandleTable {
  public:
    static HandleTable& the();

    // Takes ownership; returns 0 when all 65535 handles are in use.
    WORD add(HandleKind kind, std::unique_ptr<HandleObject> object);

    template <class T> T* get(WORD handle, HandleKind kind) const {
        return static_cast<T*>(get_object(handle, kind));
    }
    HandleObject* get_object(WORD handle, HandleKind kind) const;
    HandleKind kind_of(WORD handle) const;
    // Destroys the object and frees the handle; false when it was not of that kind.
    bool remove(WORD handle, HandleKind kind);
    // Gives up ownership without destroying.
    std::unique_ptr<HandleObject> release(WORD handle, HandleKind kind);

    size_t live_count() const { return m_live; }

  private:
    struct Slot {
        HandleKind kind { HandleKind::Free };
        std::unique_ptr<HandleObject> object;
    };
    // Handles below this are never given out: 0 means none, and small values are taken by
    // brush values such as COLOR_WINDOW + 1 and by HWND_TOP/HWND_BOTTOM.
    static constexpr size_t kFirstHandle = 0x80;
    std::vector<Slot> m_slots = std::vector<Slot>(kFirstHandle);
    size_t m_next { kFirstHandle };
    size_t m_live { 0 };
};

} // namespace platform
