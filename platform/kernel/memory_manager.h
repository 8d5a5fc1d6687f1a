// Global and local memory: blocks behind handles of the kinds GlobalMemory and LocalMemory, and
// the index from an address back to its block that GlobalHandle needs.
#pragma once
#include "kernel/handle_table.h"
#include "kernel/memory_block.h"
#include <map>
#include <optional>
#include <span>

namespace platform {

class MemoryManager {
  public:
    static MemoryManager& the();

    // Larger requests are refused: they come from corrupt sizes, not from real use.
    static constexpr size_t max_global_size { 256u << 20 };
    static constexpr size_t max_local_size { 16u << 20 };
    static size_t max_size(HandleKind kind);

    // 0 when the size is absurd, memory runs out or the handles are used up.
    WORD allocate(HandleKind kind, size_t size, UINT flags);
    // The handle stays; 0 when h is not a block of that kind or the size cannot be had.
    WORD reallocate(HandleKind kind, WORD h, size_t size, UINT flags, UINT modify_flag);
    bool free(HandleKind kind, WORD h);

    BYTE* lock(HandleKind kind, WORD h);
    bool unlock(HandleKind kind, WORD h); // true while still locked
    std::optional<unsigned> lock_count(HandleKind kind, WORD h) const;
    size_t size(HandleKind kind, WORD h) const; // 0 for a bad handle

    // 0 for a bad handle; see MemoryBlock::generation.
    uint64_t generation(HandleKind kind, WORD h) const;

    // Called with a block about to be freed, or whose bytes a resize is about to move, so that
    // what was made from its bytes (decoded pictures) can be dropped. One hook; null clears it.
    using ReleaseHook = void (*)(HandleKind kind, WORD h);
    void set_release_hook(ReleaseHook hook) { m_release_hook = hook; }

    // The whole block (its rounded size) without locking it; empty for a bad handle.
    std::span<BYTE> bytes(HandleKind kind, WORD h);
    // The block of that kind holding address p; 0 when none does.
    WORD handle_of(HandleKind kind, const void* p) const;

  private:
    MemoryBlock* block(HandleKind kind, WORD h) const;

    std::map<const BYTE*, WORD> m_by_address;
    ReleaseHook m_release_hook { nullptr };
};

} // namespace platform
