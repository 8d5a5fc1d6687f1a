// Decoded pictures of DIBs kept between the calls that draw them (SetDIBitsToDevice and
// StretchDIBits): a DIB whose header and bits lie in global or local memory blocks is decoded
// once and then drawn from its decoded form for as long as its bytes stay the same. An entry is
// found by the blocks (handle and generation, so that a block freed or reallocated never
// matches, whatever address it had) and the decoding options, and is then checked against a
// fingerprint of the bytes, so that bits changed through a pointer still locked are decoded
// again. A block's entries are dropped when it is freed or resized. A picture of 8 bits or fewer
// a pixel is kept as its colour table and its indices (at 8 bits, those are its bits, read from
// the block at each draw, which the fingerprint has shown unchanged) and looked up as it is drawn.
#pragma once
#include "common/result.h"
#include "gdi/dib_decoder.h"
#include <cstddef>

namespace platform::gdi {

// The DIB decoded with options: a kept one, or decoded now (and kept when info and bits are in
// memory blocks). The pointer stays valid until the next call.
Result<const DecodedDib*> decode_dib_kept(std::span<const uint8_t> info, const uint8_t* bits,
                                          const DibDecodeOptions& options);

// How many decoded DIBs are kept, and the bytes of their pixels, indices and tables (for tests).
size_t kept_dib_count();
size_t kept_dib_bytes();

} // namespace platform::gdi
