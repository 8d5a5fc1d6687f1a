#include "gdi/block_extent.h"
#include "kernel/memory_manager.h"

namespace platform::gdi {

std::optional<size_t> block_extent(const void* p) {
    if (!p) return std::nullopt;
    auto& mm = MemoryManager::the();
    for (HandleKind kind : { HandleKind::GlobalMemory, HandleKind::LocalMemory }) {
        WORD h = mm.handle_of(kind, p);
        // A pointer just past a block's last byte belongs to that block, with nothing left.
        if (!h) h = mm.handle_of(kind, static_cast<const BYTE*>(p) - 1);
        if (!h) continue;
        auto bytes = mm.bytes(kind, h);
        auto* at = static_cast<const BYTE*>(p);
        if (at >= bytes.data() && at <= bytes.data() + bytes.size()) return size_t(bytes.data() + bytes.size() - at);
    }
    return std::nullopt;
}

} // namespace platform::gdi
