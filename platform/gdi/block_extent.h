// How many bytes a caller's pointer may be read from, when it points into a block of global or
// local memory: the public DIB calls take bare pointers, and this bounds their reads.
#pragma once
#include <cstddef>
#include <optional>

namespace platform::gdi {

// Bytes from p to the end of the memory block holding it; nothing when p is in no block.
std::optional<size_t> block_extent(const void* p);

} // namespace platform::gdi
