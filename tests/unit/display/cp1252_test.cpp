#include "common/cp1252.h"
#include <gtest/gtest.h>

namespace cp1252 = platform::cp1252;

namespace {

struct Mapping {
    uint8_t byte;
    char32_t code_point;
    const char* utf8;
};

// The block where 1252 differs from Latin-1, its holes, and both ends of the Latin-1 part.
constexpr Mapping mappings[] = {
    { 0x41, U'A', "A" },
    { 0x80, 0x20AC, "\xE2\x82\xAC" },
    { 0x81, 0x0081, "\xC2\x81" },
    { 0x83, 0x0192, "\xC6\x92" },
    { 0x8A, 0x0160, "\xC5\xA0" },
    { 0x8D, 0x008D, "\xC2\x8D" },
    { 0x8F, 0x008F, "\xC2\x8F" },
    { 0x90, 0x0090, "\xC2\x90" },
    { 0x92, 0x2019, "\xE2\x80\x99" },
    { 0x99, 0x2122, "\xE2\x84\xA2" },
    { 0x9D, 0x009D, "\xC2\x9D" },
    { 0x9F, 0x0178, "\xC5\xB8" },
    { 0xA0, 0x00A0, "\xC2\xA0" },
    { 0xE9, 0x00E9, "\xC3\xA9" },
    { 0xFF, 0x00FF, "\xC3\xBF" },
};

TEST(Cp1252, MapsBytesToUnicodeAndBack) {
    for (const auto& m : mappings) {
        SCOPED_TRACE(testing::Message() << "byte 0x" << std::hex << int(m.byte));
        EXPECT_EQ(cp1252::to_unicode(m.byte), m.code_point);
        EXPECT_EQ(cp1252::from_unicode(m.code_point), m.byte);
        std::string byte(1, static_cast<char>(m.byte));
        EXPECT_EQ(cp1252::to_utf8(byte), m.utf8);
        EXPECT_EQ(cp1252::from_utf8(m.utf8), byte);
    }
}

TEST(Cp1252, EveryByteSurvivesTheTripThroughUtf8) {
    std::string all;
    for (int b = 0; b < 256; ++b)
        all += static_cast<char>(b);
    EXPECT_EQ(cp1252::from_utf8(cp1252::to_utf8(all)), all);
}

TEST(Cp1252, ReplacesWhatItCannotHoldWithAQuestionMark) {
    struct Case {
        const char* utf8;
        const char* expected;
    };
    const Case cases[] = {
        { "a\r\nb", "a\r\nb" },                   // line ends stay as they are
        { "\xC5\x82\xC3\xB3\xC5\x82", "?\xF3?" }, // Polish l-stroke has no byte; o-acute has
        { "\xE6\x97\xA5\xE6\x9C\xAC", "??" },     // one mark per character, not per byte
        { "\xF0\x9F\x98\x80!", "?!" },            // outside the basic plane
        { "\xC2\x80", "?" },                      // U+0080 is not the euro sign's byte
        { "\xC0\xAF", "??" },                     // overlong '/'
        { "\xE0\x80\xAF", "???" },                // overlong, three bytes
        { "\xED\xA0\x80", "???" },                // a surrogate
        { "\xF4\x90\x80\x80", "????" },           // above U+10FFFF
        { "\xE2\x82\x41", "?A" },                 // cut short: the next character is kept
        { "\xE2\x82", "?" },                      // cut short at the end
        { "\x80\xBF", "??" },                     // stray continuation bytes
        { "\xFF", "?" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.utf8);
        EXPECT_EQ(cp1252::from_utf8(c.utf8), c.expected);
    }
    EXPECT_EQ(cp1252::from_utf8(std::string_view("a\0b", 3)), std::string("a\0b", 3));
}

} // namespace
