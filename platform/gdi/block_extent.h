// How many bytes a caller's pointer may be read from, when it points into a block of global or
// local memory: the public DIB calls take bare pointers, and this bounds their reads.
#pragma once
#include "kernel/handle_table.h"
#include <cstddef>
#include <cstdint>
#include <optional>

namespace platform::gdi {

// Bytes from p to the end of the memory block holding it; nothing when p is in no block.
std::optional<size_t> block_extent(const void* p);

// The block holding p, and where in it p points.
struct BlockPlace {
    HandleKind kind { HandleKind::GlobalMemory };
    WORD handle { 0 };
    uint64_t generation { 0 };
    size_t offset { 0 }; // bytes from the block's start to p
    size_t extent { 0 }; // bytes from p to the block's end

    bool operator==(const BlockPlace&) const = default;
};
std::optional<BlockPlace> block_place(const void* p);

} // namespace platform::gdi
