/*
 * Pins down the Json type through its text form: what parse accepts and refuses, how dump writes
 * values, and what lookups give for absent members. Two tables drive the parsing tests, one
 * pairing each document with its expected output and one listing texts to refuse. The later tests
 * cover the nesting limit, string output and member access. Each test builds its own values, so
 * their order does not matter.
 */
#include "automation/json.h"
#include <gtest/gtest.h>

using platform::automation::Json;

namespace {

struct Valid {
    const char* text;
    const char* dumped; // how the value is written back
};

TEST(Json, ParsesValidDocumentsAndWritesThemBack) {
    static const Valid cases[] = {
        { "null", "null" },
        { " \t\r\ntrue\n", "true" },
        { "false", "false" },
        { "0", "0" },
        { "-0", "0" },
        { "123", "123" },
        { "-9223372036854775808", "-9223372036854775808" },
        { "9223372036854775807", "9223372036854775807" },
        { "9223372036854775808", "9223372036854775808.0" }, // beyond 64 bits: a double
        { "1.5", "1.5" },
        { "1e3", "1000.0" },
        { "-2.5E-3", "-0.0025" },
        { "\"\"", "\"\"" },
        { R"("a\"b\\c\/d")", R"("a\"b\\c/d")" },
        { R"("\b\f\n\r\t")", R"("\b\f\n\r\t")" },
        { R"("\u0001\u001F")", R"("\u0001\u001f")" },
        { R"("\u00e9\u20AC")", "\"\xC3\xA9\xE2\x82\xAC\"" },
        { R"("\ud83d\ude00")", "\"\xF0\x9F\x98\x80\"" },
        { "\"\xC3\xA9\xF0\x9F\x98\x80\"", "\"\xC3\xA9\xF0\x9F\x98\x80\"" },
        { "[]", "[]" },
        { "[1, [2, [3]], {}]", "[1,[2,[3]],{}]" },
        { "{}", "{}" },
        { R"({"b": 1, "a": [true, null]})", R"({"b":1,"a":[true,null]})" }, // order kept
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto parsed = Json::parse(c.text);
        // Stops the test here, as the lines below need a parsed value.
        ASSERT_TRUE(parsed.ok()) << parsed.error();
        EXPECT_EQ(parsed->dump(), c.dumped);
        // Writing must lose nothing, so the output is parsed again and compared as a value, not
        // just as text.
        auto again = Json::parse(parsed->dump());
        ASSERT_TRUE(again.ok());
        EXPECT_EQ(*again, *parsed);
    }
}

// Not all of these break the grammar: 1e400 is well formed but too large for a double, and a
// repeated key is refused rather than letting one value win.
TEST(Json, RefusesInvalidDocuments) {
    static const char* const cases[] = {
        "",
        " ",
        "nul",
        "tru",
        "nulls",
        "[1,]",
        "[,1]",
        R"({"a":1,})",
        "[1 2]",
        R"({"a" 1})",
        "{a:1}",
        R"({"a":1 "b":2})",
        "[",
        "{",
        "]",
        "01",
        "-",
        "--1",
        "1.",
        ".5",
        "1e",
        "1e+",
        "+1",
        "0x10",
        "NaN",
        "Infinity",
        "-Infinity",
        "1e400",
        "\"abc",
        R"("\x")",
        R"("\u12")",
        R"("\u12G4")",
        R"("\ud800")",
        R"("\udc00")",
        R"("\ud800\u0041")",
        R"("\ud800x")",
        "\"a\x01\"",
        "\"a\nb\"",
        "\"\xFF\"",             // no such byte in UTF-8
        "\"\x80\"",             // continuation without lead
        "\"\xC0\xAF\"",         // overlong
        "\"\xE0\x80\xAF\"",     // overlong
        "\"\xF0\x80\x80\xAF\"", // overlong
        "\"\xED\xA0\x80\"",     // a surrogate
        "\"\xF4\x90\x80\x80\"", // above U+10FFFF
        "\"\xE2\x82\"",         // truncated
        "\"\xC3\"",             // truncated at the end
        R"({"a":1,"a":2})",
        "[1] x",
        "{} {}",
        "'a'",
        "[1]\x01",
    };
    for (const char* text : cases) {
        // PrintToString escapes control characters and broken UTF-8, which would garble the trace.
        SCOPED_TRACE(testing::PrintToString(std::string(text)));
        auto parsed = Json::parse(text);
        EXPECT_FALSE(parsed.ok());
        // EXPECT_FALSE carries on after a failure, so the error is asked for just when there is
        // one.
        if (!parsed.ok()) {
            EXPECT_NE(parsed.error().find("offset"), std::string::npos) << parsed.error();
        }
    }
}

TEST(Json, BoundsNesting) {
    // Depth 2 gives [[0]] or {"a":{"a":0}}; the 0 in the middle adds no level.
    auto nested = [](char open, char close, int depth) {
        std::string s;
        for (int i = 0; i < depth; ++i)
            s += open == '{' ? "{\"a\":" : "[";
        s += "0";
        for (int i = 0; i < depth; ++i)
            s += close;
        return s;
    };
    for (auto [open, close] : { std::pair { '[', ']' }, std::pair { '{', '}' } }) {
        SCOPED_TRACE(open);
        EXPECT_TRUE(Json::parse(nested(open, close, Json::kDefaultMaxDepth)).ok());
        EXPECT_FALSE(Json::parse(nested(open, close, Json::kDefaultMaxDepth + 1)).ok());
        // The second argument replaces the default limit, and the limit itself is still allowed: 2
        // levels pass under 2, and 3 do not.
        EXPECT_TRUE(Json::parse(nested(open, close, 2), 2).ok());
        EXPECT_FALSE(Json::parse(nested(open, close, 3), 2).ok());
    }
    // Far deeper than any stack would take if the parser followed it.
    EXPECT_FALSE(Json::parse(std::string(1'000'000, '[')).ok());
}

TEST(Json, WritesEveryStringAsOneLineOfValidUtf8) {
    std::string all_ascii;
    // Starts at 1, leaving out NUL, and takes in the quote and backslash, which need escapes of
    // their own.
    for (int c = 1; c < 128; ++c)
        all_ascii += static_cast<char>(c);
    std::string dumped = Json(all_ascii).dump();
    // Compared as unsigned, because bytes from 0x80 up are negative where char is signed.
    for (char c : dumped)
        EXPECT_GE(static_cast<unsigned char>(c), 0x20) << "raw control character in " << dumped;
    auto back = Json::parse(dumped);
    ASSERT_TRUE(back.ok()) << back.error();
    EXPECT_EQ(back->as_string(), all_ascii);

    // Bytes that are no UTF-8 (8-bit text that was never converted) still give a valid line.
    EXPECT_EQ(Json(std::string("a\xE9z\xC3")).dump(), "\"a\xEF\xBF\xBDz\xEF\xBF\xBD\"");
    // An encoded surrogate is replaced byte by byte: three bytes in, three U+FFFD out.
    EXPECT_EQ(Json(std::string("\xED\xA0\x80")).dump(), "\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\"");

    // The ".0" is what makes the number come back as a double and not an integer.
    EXPECT_EQ(Json(2.0).dump(), "2.0");
    EXPECT_TRUE(Json::parse(Json(2.0).dump())->type() == Json::Type::Double);
    // JSON has no way to write NaN.
    EXPECT_EQ(Json(std::numeric_limits<double>::quiet_NaN()).dump(), "null");
}

TEST(Json, LooksUpMembersWithoutFailing) {
    auto doc = Json::parse(R"({"a": {"b": [10, 20]}, "s": "x"})");
    ASSERT_TRUE(doc.ok());
    EXPECT_EQ((*doc)["a"]["b"][1].as_int(), 20);
    // Each failed step gives null, which can be indexed again, so a long path needs one check at
    // its end.
    EXPECT_TRUE((*doc)["a"]["missing"][3]["deeper"].is_null());
    EXPECT_TRUE((*doc)["s"]["b"].is_null());
    // find, unlike [], tells an absent member from one that holds null.
    EXPECT_EQ(doc->find("zz"), nullptr);

    Json o = Json::object();
    // Setting a key again replaces its value but keeps its place, so "k" still comes before
    // "other".
    o.set("k", 1).set("other", 2).set("k", "replaced");
    EXPECT_EQ(o.dump(), R"({"k":"replaced","other":2})");
}

} // namespace
