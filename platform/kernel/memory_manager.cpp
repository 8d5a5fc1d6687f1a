#include "kernel/memory_manager.h"
#include <cassert>

namespace platform {

MemoryManager& MemoryManager::the() {
    static MemoryManager manager;
    return manager;
}

size_t MemoryManager::max_size(HandleKind kind) {
    return kind == HandleKind::LocalMemory ? max_local_size : max_global_size;
}

MemoryBlock* MemoryManager::block(HandleKind kind, WORD h) const {
    return HandleTable::the().get<MemoryBlock>(h, kind);
}

WORD MemoryManager::allocate(HandleKind kind, size_t size, UINT flags) {
    assert((kind == HandleKind::GlobalMemory || kind == HandleKind::LocalMemory) && "not a memory kind");
    if (size > max_size(kind)) return 0;
    auto created = MemoryBlock::create(size, flags);
    if (!created) return 0;
    const BYTE* address = created->data();
    WORD h = HandleTable::the().add(kind, std::move(created));
    if (h != 0) m_by_address[address] = h;
    return h;
}

WORD MemoryManager::reallocate(HandleKind kind, WORD h, size_t size, UINT flags, UINT modify_flag) {
    auto* b = block(kind, h);
    if (!b) return 0;
    if (flags & modify_flag) {
        b->set_flags(flags & ~modify_flag);
        return h;
    }
    if (size > max_size(kind)) return 0;
    const BYTE* old_address = b->data();
    if (MemoryBlock::rounded(size) != b->size() && m_release_hook) m_release_hook(kind, h);
    if (!b->resize(size)) return 0;
    if (b->data() != old_address) {
        m_by_address.erase(old_address);
        m_by_address[b->data()] = h;
    }
    return h;
}

bool MemoryManager::free(HandleKind kind, WORD h) {
    auto* b = block(kind, h);
    if (!b) return false;
    if (m_release_hook) m_release_hook(kind, h);
    m_by_address.erase(b->data());
    return HandleTable::the().remove(h, kind);
}

BYTE* MemoryManager::lock(HandleKind kind, WORD h) {
    auto* b = block(kind, h);
    if (!b) return nullptr;
    b->lock();
    return b->data();
}

bool MemoryManager::unlock(HandleKind kind, WORD h) {
    auto* b = block(kind, h);
    return b ? b->unlock() : false;
}

std::optional<unsigned> MemoryManager::lock_count(HandleKind kind, WORD h) const {
    auto* b = block(kind, h);
    if (!b) return std::nullopt;
    return b->lock_count();
}

uint64_t MemoryManager::generation(HandleKind kind, WORD h) const {
    auto* b = block(kind, h);
    return b ? b->generation() : 0;
}

size_t MemoryManager::size(HandleKind kind, WORD h) const {
    auto* b = block(kind, h);
    return b ? b->size() : 0;
}

std::span<BYTE> MemoryManager::bytes(HandleKind kind, WORD h) {
    auto* b = block(kind, h);
    return b ? b->bytes() : std::span<BYTE> {};
}

WORD MemoryManager::handle_of(HandleKind kind, const void* p) const {
    if (!p) return 0;
    auto it = m_by_address.upper_bound(static_cast<const BYTE*>(p));
    if (it == m_by_address.begin()) return 0;
    --it;
    auto* b = block(kind, it->second);
    return b && b->contains(p) ? it->second : 0;
}

} // namespace platform
