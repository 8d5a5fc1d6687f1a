/*
 * Finds which global or local memory block a raw pointer lies in and how much of the block remains
 * from there, so that callers can limit what they read or write. A pointer found in neither kind
 * gives nullopt.
 */
#include "gdi/block_extent.h"
#include "kernel/memory_manager.h"

namespace platform::gdi {

std::optional<BlockPlace> block_place(const void* p) {
    if (!p) return std::nullopt;
    auto& mm = MemoryManager::the();
    for (HandleKind kind : { HandleKind::GlobalMemory, HandleKind::LocalMemory }) {
        WORD h = mm.handle_of(kind, p);
        // A pointer just past a block's last byte belongs to that block, with nothing left.
        if (!h) h = mm.handle_of(kind, static_cast<const BYTE*>(p) - 1);
        if (!h) continue;
        auto bytes = mm.bytes(kind, h);
        auto* at = static_cast<const BYTE*>(p);
        // The end itself counts as inside: offset 30 in a 100-byte block leaves 70, and offset 100
        // leaves 0.
        if (at >= bytes.data() && at <= bytes.data() + bytes.size())
            return BlockPlace { kind, h, mm.generation(kind, h), size_t(at - bytes.data()),
                                size_t(bytes.data() + bytes.size() - at) };
    }
    return std::nullopt;
}

std::optional<size_t> block_extent(const void* p) {
    auto place = block_place(p);
    if (!place) return std::nullopt;
    return place->extent;
}

} // namespace platform::gdi
