/*
 * Hands out 16-bit handles that are indexes into a vector of slots, each with a kind and the
 * object it owns. Until there are 65536 slots each add appends one, even while freed slots lie
 * idle; after that m_next goes round looking for a free one. Lookup and release compare the slot's
 * kind, which is what refuses stale and mismatched handles.
 */
#include "kernel/handle_table.h"

namespace platform {

HandleTable& HandleTable::the() {
    static HandleTable table;
    return table;
}

WORD HandleTable::add(HandleKind kind, std::unique_ptr<HandleObject> object) {
    assert(kind != HandleKind::Free && "a handle needs a kind");
    if (m_slots.size() < 0x10000 && m_next >= m_slots.size()) {
        m_slots.emplace_back();
        m_next = m_slots.size() - 1;
    } else {
        // Reuse handles round-robin so that a stale handle stays invalid as long as possible.
        size_t tries = 0;
        while (m_slots[m_next].kind != HandleKind::Free) {
            // A full round found nothing free. The object, owned by the parameter, is destroyed on
            // return.
            if (++tries > m_slots.size()) return 0;
            m_next = m_next + 1 >= m_slots.size() ? kFirstHandle : m_next + 1;
        }
    }
    WORD handle = static_cast<WORD>(m_next);
    m_slots[m_next] = Slot { kind, std::move(object) };
    m_next = m_next + 1;
    if (m_slots.size() >= 0x10000 && m_next >= m_slots.size()) m_next = kFirstHandle;
    ++m_live;
    return handle;
}

HandleObject* HandleTable::get_object(WORD handle, HandleKind kind) const {
    if (handle < kFirstHandle || handle >= m_slots.size()) return nullptr;
    auto& slot = m_slots[handle];
    return slot.kind == kind ? slot.object.get() : nullptr;
}

HandleKind HandleTable::kind_of(WORD handle) const {
    if (handle < kFirstHandle || handle >= m_slots.size()) return HandleKind::Free;
    return m_slots[handle].kind;
}

bool HandleTable::remove(WORD handle, HandleKind kind) {
    // The slot is already free when the object is destroyed, so a destructor that looks up its own
    // handle finds nothing.
    auto object = release(handle, kind);
    return object != nullptr;
}

std::unique_ptr<HandleObject> HandleTable::release(WORD handle, HandleKind kind) {
    if (handle < kFirstHandle || handle >= m_slots.size() || m_slots[handle].kind != kind) return nullptr;
    auto object = std::move(m_slots[handle].object);
    m_slots[handle].kind = HandleKind::Free;
    --m_live;
    return object;
}

} // namespace platform
