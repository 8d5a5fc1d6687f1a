/*
 * Registers a small set of menus, accelerators, dialogs, bitmaps, icons and strings, then looks
 * them up through the typed find functions, FindResource and LoadString. Registration runs during
 * static initialisation, so the entries exist before main starts a test. The tests only read this
 * shared set, which leaves them independent of order. Found items are mostly compared by address
 * with the arrays below, which shows which registration answered.
 */
#include "kernel/resource_registry.h"
#include "win16.h"
#include <gtest/gtest.h>
#include <cstring>
#include <memory>
#include <string>

namespace {

const MENUITEMDEF frame_menu[] = { { MF_POPUP, 0, "&File" }, { MF_END, 12, "&New" } };
const MENUITEMDEF numbered_menu[] = { { MF_END, 1, "One" } };
// A separate array, so that comparing addresses shows which of the two menus with the same name
// was found.
const MENUITEMDEF impostor_menu[] = { { MF_END, 2, "Two" } };
const ACCELDEF accelerators[] = { { 0, 'N', 12 } };
const DLGTEMPLATEDEF zone_box { 0, 0, 0, 100, 50, "Zones", nullptr, nullptr, 8, "Helv", nullptr, 0 };
const BYTE bitmap_bytes[] = { 'B', 'M', 1, 2, 3 };
const BYTE icon_bytes[] = { 'B', 'M', 9 };

// Registered the way the program's resource script does it: from static initialisers.
const resource_script::Registrar registrar([] {
    // Counts are passed along because an array handed over as a pointer loses its length.
    resource_script::add_menu("MdiMenuInit", frame_menu, 2);
    resource_script::add_menu(MAKEINTRESOURCE(12), numbered_menu, 1);
    resource_script::add_menu("mdimenuinit", impostor_menu, 1); // a second of the same name
    resource_script::add_accelerators("MdiAccel", accelerators, 1);
    // "#40" is the text form of number 40, so lookups by MAKEINTRESOURCE(40) must reach it too.
    resource_script::add_dialog("#40", &zone_box);
    resource_script::add_bitmap("ZONE1BMP", bitmap_bytes, sizeof bitmap_bytes);
    resource_script::add_icon("yardoicon", icon_bytes, sizeof icon_bytes);
    resource_script::add_string(21, "Bitmap files|*.bmp|");
});

TEST(Resources, FoundByNameWithoutRegardToCaseOrByNumber) {
    using namespace platform::resources;
    // Names must match in full, so a missing letter or a trailing space fails. "#12" means number
    // 12, while "12" is an ordinary name that nobody registered. The three spellings of
    // MdiMenuInit all give the first registration.
    struct {
        LPCSTR name;
        const MENUITEMDEF* menu;
    } menus[] = {
        { "MdiMenuInit", frame_menu },    { "MDIMENUINIT", frame_menu },
        { "mdimenuinit", frame_menu },    { "MdiMenuIni", nullptr },
        { "MdiMenuInit ", nullptr },      { MAKEINTRESOURCE(12), numbered_menu },
        { "#12", numbered_menu },         { "12", nullptr },
        { MAKEINTRESOURCE(13), nullptr }, { nullptr, nullptr },
    };
    for (auto c : menus) {
        // A numbered resource is an integer in a pointer's place and must not be read as text, so
        // it is printed as a number. Null counts as one of these and prints 0.
        SCOPED_TRACE(IS_INTRESOURCE(c.name) ? std::to_string(reinterpret_cast<uintptr_t>(c.name)) : c.name);
        auto* menu = find_menu(c.name);
        EXPECT_EQ(menu ? menu->items.data() : nullptr, c.menu);
    }
    ASSERT_NE(find_menu("MdiMenuInit"), nullptr);
    EXPECT_EQ(find_menu("MdiMenuInit")->items.size(), 2u);

    EXPECT_EQ(find_dialog(MAKEINTRESOURCE(40)), &zone_box);
    EXPECT_EQ(find_dialog("#40"), &zone_box);
    ASSERT_NE(find_accelerators("mdiaccel"), nullptr);
    EXPECT_EQ(find_accelerators("mdiaccel")->items.data(), accelerators);
    auto bitmap = find_bitmap("zone1bmp");
    EXPECT_EQ(bitmap.data(), bitmap_bytes);
    EXPECT_EQ(bitmap.size(), sizeof bitmap_bytes);
    EXPECT_EQ(find_icon("YARDOICON").data(), icon_bytes);

    // Each kind has its own names.
    EXPECT_EQ(find_dialog("MdiMenuInit"), nullptr);
    // A missing bitmap is reported as an empty range, where menus and dialogs give a null pointer.
    EXPECT_TRUE(find_bitmap("yardoicon").empty());
    EXPECT_EQ(find_menu(MAKEINTRESOURCE(40)), nullptr);
}

TEST(Resources, FindResourceByKind) {
    EXPECT_NE(FindResource(0, "mdimenuinit", RT_MENU), 0);
    EXPECT_NE(FindResource(0, "Zone1Bmp", RT_BITMAP), 0);
    EXPECT_NE(FindResource(0, MAKEINTRESOURCE(40), RT_DIALOG), 0);
    EXPECT_EQ(FindResource(0, "MdiMenuInit", RT_DIALOG), 0);
    EXPECT_EQ(FindResource(0, "ZONE1BMP", "CUSTOM"), 0);
    // String 21 lives in block 2 (16 to 31).
    EXPECT_NE(FindResource(0, MAKEINTRESOURCE(2), RT_STRING), 0);
    // Blocks are numbered from 1 with 16 strings each: 21 / 16 + 1 = 2. Blocks 1 and 3 would hold
    // strings 0 to 15 and 32 to 47, none of which is registered.
    EXPECT_EQ(FindResource(0, MAKEINTRESOURCE(1), RT_STRING), 0);
    EXPECT_EQ(FindResource(0, MAKEINTRESOURCE(3), RT_STRING), 0);
}

TEST(LoadString, CopiesAtMostSizeMinusOne) {
    // The text has 19 characters, so size 20 just fits it with its terminator and 19 loses the
    // final bar. String 22 falls in the same block as 21 but is absent, which gives an empty
    // string and 0.
    struct {
        UINT id;
        int size;
        const char* expected;
    } cases[] = {
        { 21, 100, "Bitmap files|*.bmp|" },
        { 21, 20, "Bitmap files|*.bmp|" },
        { 21, 19, "Bitmap files|*.bmp" },
        { 21, 7, "Bitmap" },
        { 21, 1, "" },
        { 22, 10, "" },
    };
    for (auto c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " into " << c.size);
        auto buf = std::make_unique<char[]>(static_cast<size_t>(c.size));
        // The marker makes the cases expecting an empty string fail if LoadString doesn't write
        // the terminator.
        buf[0] = '#';
        EXPECT_EQ(LoadString(0, c.id, buf.get(), c.size), static_cast<int>(std::strlen(c.expected)));
        EXPECT_STREQ(buf.get(), c.expected);
    }
    char untouched = '#';
    // With size 0 there is no room even for a terminator, so nothing may be written.
    EXPECT_EQ(LoadString(0, 21, &untouched, 0), 0);
    EXPECT_EQ(untouched, '#');
}

} // namespace
