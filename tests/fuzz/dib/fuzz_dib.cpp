// Feeds arbitrary bytes to the DIB decoder as a packed DIB, and as header plus separate bits
// for a band of scan lines chosen by the last byte.
#include "gdi/dib_decoder.h"
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace platform::gdi;
    std::span<const uint8_t> bytes(data, size);
    (void)decode_dib(bytes);
    auto header = parse_dib_header(bytes);
    if (!header.ok()) return 0;
    DibDecodeOptions opts;
    uint8_t pick = data[size - 1];
    opts.first_scan = pick & 0x0F;
    opts.scan_count = (pick >> 4) ? (pick >> 4) : -1;
    uint64_t off = header->bits_offset(DibColors::Rgb);
    if (off <= size) (void)decode_dib(bytes.first(size_t(off)), data + off, size_t(size - off), opts);
    return 0;
}
