// The generated resource source registers every bitmap and the icon under its resource name,
// with the bytes of its file. resource_script is replaced here by recording stand-ins.
#include "bmp_file.h"
#include "win16/resource.h"
#include <gtest/gtest.h>
#include <map>
#include <string>

namespace {

// Both maps share the duplicate count, but a name used once as a bitmap and once as an icon does
// not add to it.
struct Registered {
    std::map<std::string, std::vector<std::uint8_t>> bitmaps;
    std::map<std::string, std::vector<std::uint8_t>> icons;
    int duplicates { 0 };
};

Registered& registered() {
    // Made on the first call, so it is ready even for registrations that run during static
    // initialisation. The test calls nothing that registers, so the records must be in place
    // before it starts.
    static Registered r;
    return r;
}

void record(std::map<std::string, std::vector<std::uint8_t>>& into, LPCSTR name, const BYTE* data,
            size_t size) {
    // The bytes are copied. emplace keeps the first entry under a name, so a second one changes
    // nothing but the count.
    if (!into.emplace(name, std::vector<std::uint8_t>(data, data + size)).second) ++registered().duplicates;
}

} // namespace

namespace resource_script {
// Outside the unnamed namespace, so that calls from other sources link to it.
void add_bitmap(LPCSTR name, const BYTE* bmp_file, size_t size) {
    record(registered().bitmaps, name, bmp_file, size);
}
void add_icon(LPCSTR name, const BYTE* bmp_file, size_t size) {
    record(registered().icons, name, bmp_file, size);
}
} // namespace resource_script

namespace {

using namespace artwork_test;

TEST(EmbeddedBitmaps, EveryResourceIsRegisteredOnceWithItsFileBytes) {
    const char* const bitmaps[] = { "APHIDS",   "ASPARAGB", "BEANLEAF", "BLISTER",  "CALOOPER", "CAMAGGOT",
                                    "CHINCHBG", "COPOTBET", "CORNEARW", "COWPEACU", "CUCUMBET", "CUTWORM",
                                    "CORNBORE", "FLEABET",  "HARLEQUI", "JAPBET",   "LEAFHOP",  "LEAFMINE",
                                    "MEXBB3",   "ONIONMAG", "PICKLEWO", "SLUG",     "SNAIL",    "SPIDERMI",
                                    "SQUASHBG", "SQUASHVB", "STINKBUG", "THRIPS",   "TOMHORNW", "WHFLIES",
                                    "WIREWORM", "NOBUG",    "ZONE1BMP", "ZONE2BMP", "ZONE3BMP", "ZONE4BMP",
                                    "ZONE5BMP", "ZONE6BMP" };
    const Registered& r = registered();
    EXPECT_EQ(r.duplicates, 0);
    // Catches an extra bitmap, which the lookups by name below would miss.
    EXPECT_EQ(r.bitmaps.size(), std::size(bitmaps));
    for (const char* name : bitmaps) {
        SCOPED_TRACE(name);
        const auto it = r.bitmaps.find(name);
        ASSERT_NE(it, r.bitmaps.end()) << "not registered";
        // A file that cannot be opened reads as empty, so it fails here against any registered
        // data.
        EXPECT_EQ(it->second, read_bytes(bitmap_path(name)));
    }
    ASSERT_EQ(r.icons.size(), 1u);
    const auto icon = r.icons.find("yardoicon");
    ASSERT_NE(icon, r.icons.end());
    EXPECT_EQ(icon->second, read_bytes(bitmap_path("yardoicon")));
}

} // namespace
