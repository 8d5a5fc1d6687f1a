// The bitmap toolkit's strings. 21 is the save dialog's filter list: description and pattern
// pairs, each followed by the separator '|'. The n-th choice saves in conversion mode n: 1 a
// Windows bitmap, run-length compressed at 4 and 8 bits; 2 an OS/2 bitmap; 3 a Windows bitmap,
// run-length compressed, named .RLE.
#include "win16.h"

namespace {

const resource_script::Registrar reg([] {
    resource_script::add_string(21, "Windows Bitmap (*.BMP)|*.bmp|OS/2 Bitmap (*.BMP)|*.bmp|"
                                    "Run-Length Encoded Bitmap (*.RLE)|*.rle|");
});

} // namespace
