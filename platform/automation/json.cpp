/*
 * Turns JSON text into Json values and back. Json::parse gives the text to a Parser, whose
 * functions call each other down the grammar and share one position and one error; a failure
 * returns false through each caller up to document(), which makes the Error. Json::dump walks a
 * value in the same recursive way and appends to one string. Lookups that miss yield a shared null
 * value, so they can be chained without tests, while set() and push_back() change a container in
 * place.
 */
#include "automation/json.h"
#include <charconv>
#include <cmath>
#include <unordered_set>

namespace platform::automation {

namespace {

// Used for one document. Each parse function expects m_pos on the first character of its piece
// and, on success, leaves it just past the last; spaces before a value are skipped by the caller.
// The text is only viewed, so it must outlive the parse.
class Parser {
  public:
    Parser(std::string_view text, int max_depth) : m_text(text), m_max_depth(max_depth) {}

    // Exactly one value is allowed, with spaces around it: "1 2" fails at offset 2 and an empty
    // text at offset 0.
    Result<Json> document() {
        skip_space();
        Json value;
        if (!parse_value(value, 0)) return Error { m_error };
        skip_space();
        if (m_pos != m_text.size()) return fail_at("unexpected text after the document");
        return value;
    }

  private:
    Error fail_at(std::string_view what) {
        set_error(what);
        return Error { m_error };
    }
    // Returns false so that a caller can fail in one statement. The first message is kept, with
    // the position at that moment.
    bool set_error(std::string_view what) {
        if (m_error.empty()) m_error = std::string(what) + " at offset " + std::to_string(m_pos);
        return false;
    }

    void skip_space() {
        while (m_pos < m_text.size()) {
            char c = m_text[m_pos];
            if (c != ' ' && c != '\t' && c != '\n' && c != '\r') break;
            ++m_pos;
        }
    }
    bool at_end() const { return m_pos >= m_text.size(); }
    // The '\0' at the end matches nothing in the grammar, which spares callers a test for the end;
    // a real NUL in the text is refused the same way.
    char peek() const { return at_end() ? '\0' : m_text[m_pos]; }
    // A failed match leaves m_pos alone. What follows the word is not looked at: in "truex" the
    // 'x' is left over and refused by whoever reads on.
    bool consume_word(std::string_view word) {
        if (m_text.substr(m_pos, word.size()) != word) return false;
        m_pos += word.size();
        return true;
    }

    // depth counts the containers already open, so a plain value adds nothing to it. With a limit
    // of 1, [1] passes and [[1]] fails, its inner array being at 2. out is set only on success.
    bool parse_value(Json& out, int depth) {
        if (at_end()) return set_error("unexpected end of the document");
        switch (peek()) {
        case '{': return parse_object(out, depth + 1);
        case '[': return parse_array(out, depth + 1);
        case '"': {
            std::string s;
            if (!parse_string(s)) return false;
            out = Json(std::move(s));
            return true;
        }
        case 't':
            if (!consume_word("true")) return set_error("invalid literal");
            out = Json(true);
            return true;
        case 'f':
            if (!consume_word("false")) return set_error("invalid literal");
            out = Json(false);
            return true;
        case 'n':
            if (!consume_word("null")) return set_error("invalid literal");
            out = Json();
            return true;
        default:
            if (peek() == '-' || (peek() >= '0' && peek() <= '9')) return parse_number(out);
            return set_error("unexpected character");
        }
    }

    bool parse_object(Json& out, int depth) {
        if (depth > m_max_depth) return set_error("nesting too deep");
        ++m_pos; // '{'
        Json::Object members;
        std::unordered_set<std::string> seen;
        skip_space();
        if (peek() == '}') {
            ++m_pos;
            out = Json(std::move(members));
            return true;
        }
        for (;;) {
            skip_space();
            // Also where {"a":1,} fails: after a comma another name must follow.
            if (peek() != '"') return set_error("expected a member name");
            std::string key;
            if (!parse_string(key)) return false;
            if (!seen.insert(key).second) return set_error("duplicate member \"" + key + "\"");
            skip_space();
            if (peek() != ':') return set_error("expected ':'");
            ++m_pos;
            skip_space();
            Json value;
            if (!parse_value(value, depth)) return false;
            members.emplace_back(std::move(key), std::move(value));
            skip_space();
            if (peek() == ',') {
                ++m_pos;
                continue;
            }
            if (peek() == '}') {
                ++m_pos;
                out = Json(std::move(members));
                return true;
            }
            return set_error("expected ',' or '}'");
        }
    }

    bool parse_array(Json& out, int depth) {
        if (depth > m_max_depth) return set_error("nesting too deep");
        ++m_pos; // '['
        Json::Array elements;
        skip_space();
        if (peek() == ']') {
            ++m_pos;
            out = Json(std::move(elements));
            return true;
        }
        for (;;) {
            skip_space();
            // After a comma a value must follow: [1,] fails in parse_value() at the ']'.
            Json value;
            if (!parse_value(value, depth)) return false;
            elements.push_back(std::move(value));
            skip_space();
            if (peek() == ',') {
                ++m_pos;
                continue;
            }
            if (peek() == ']') {
                ++m_pos;
                out = Json(std::move(elements));
                return true;
            }
            return set_error("expected ',' or ']'");
        }
    }

    // Checks JSON's own grammar first, since from_chars would let through forms that JSON forbids,
    // such as "1." with no digit after the point. "01" ends after the 0, and the 1 left over is
    // refused by the caller.
    bool parse_number(Json& out) {
        size_t start = m_pos;
        bool integral = true;
        if (peek() == '-') ++m_pos;
        if (peek() == '0') {
            ++m_pos;
        } else if (peek() >= '1' && peek() <= '9') {
            while (peek() >= '0' && peek() <= '9')
                ++m_pos;
        } else {
            return set_error("invalid number");
        }
        if (peek() == '.') {
            integral = false;
            ++m_pos;
            if (!(peek() >= '0' && peek() <= '9')) return set_error("invalid number");
            while (peek() >= '0' && peek() <= '9')
                ++m_pos;
        }
        if (peek() == 'e' || peek() == 'E') {
            integral = false;
            ++m_pos;
            if (peek() == '+' || peek() == '-') ++m_pos;
            if (!(peek() >= '0' && peek() <= '9')) return set_error("invalid number");
            while (peek() >= '0' && peek() <= '9')
                ++m_pos;
        }
        const char* first = m_text.data() + start;
        const char* last = m_text.data() + m_pos;
        // Without fraction or exponent the number stays an integer: 10 is an int and 10.0 a
        // double. 9223372036854775808, one above the largest int64_t, does not fit and goes on to
        // the double.
        if (integral) {
            int64_t i = 0;
            auto [end, ec] = std::from_chars(first, last, i);
            if (ec == std::errc() && end == last) {
                out = Json(i);
                return true;
            }
            // Too large for 64 bits: keep it as a double, as most readers of JSON do.
        }
        double d = 0;
        auto [end, ec] = std::from_chars(first, last, d);
        // Beyond what a double holds, either way: refused rather than rounded to 0 or infinity.
        if (ec == std::errc::result_out_of_range || !std::isfinite(d))
            return set_error("number out of range");
        if (ec != std::errc() || end != last) return set_error("invalid number");
        out = Json(d);
        return true;
    }

    // cp must be at most 0x10FFFF and no surrogate, as parse_escape() ensures. Each byte after the
    // first takes six bits: 0x20AC becomes E2 82 AC.
    static void append_utf8(std::string& s, uint32_t cp) {
        if (cp < 0x80) {
            s += static_cast<char>(cp);
        } else if (cp < 0x800) {
            s += static_cast<char>(0xC0 | (cp >> 6));
            s += static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            s += static_cast<char>(0xE0 | (cp >> 12));
            s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            s += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            s += static_cast<char>(0xF0 | (cp >> 18));
            s += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            s += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }

    // Four digits exactly, most significant first, four bits each: "00e9" gives 0xE9. m_pos never
    // passes the end, so the subtraction cannot wrap.
    bool parse_hex4(uint32_t& out) {
        if (m_text.size() - m_pos < 4) return set_error("truncated \\u escape");
        out = 0;
        for (int i = 0; i < 4; ++i) {
            char c = m_text[m_pos++];
            out <<= 4;
            if (c >= '0' && c <= '9')
                out |= static_cast<uint32_t>(c - '0');
            else if (c >= 'a' && c <= 'f')
                out |= static_cast<uint32_t>(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F')
                out |= static_cast<uint32_t>(c - 'A' + 10);
            else
                return set_error("invalid \\u escape");
        }
        return true;
    }

    bool parse_escape(std::string& s) {
        if (at_end()) return set_error("unterminated string");
        char c = m_text[m_pos++];
        switch (c) {
        case '"': s += '"'; return true;
        case '\\': s += '\\'; return true;
        case '/': s += '/'; return true;
        case 'b': s += '\b'; return true;
        case 'f': s += '\f'; return true;
        case 'n': s += '\n'; return true;
        case 'r': s += '\r'; return true;
        case 't': s += '\t'; return true;
        case 'u': {
            uint32_t cp = 0;
            if (!parse_hex4(cp)) return false;
            if (cp >= 0xDC00 && cp <= 0xDFFF) return set_error("lone low surrogate");
            if (cp >= 0xD800 && cp <= 0xDBFF) {
                // The low half must follow at once, as an escape of its own; half a pair stands
                // for no character and has no UTF-8 form.
                if (!consume_word("\\u")) return set_error("lone high surrogate");
                uint32_t low = 0;
                if (!parse_hex4(low)) return false;
                if (low < 0xDC00 || low > 0xDFFF) return set_error("lone high surrogate");
                cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
            }
            append_utf8(s, cp);
            return true;
        }
        default: return set_error("invalid escape");
        }
    }

    // One UTF-8 sequence starting at m_pos, checked for overlong forms, surrogates and range.
    bool copy_utf8_sequence(std::string& s) {
        auto byte = [&](size_t i) { return static_cast<uint8_t>(m_text[i]); };
        uint8_t lead = byte(m_pos);
        int length = 0;
        uint32_t cp = 0;
        // C0 and C1 could only start overlong forms, 80 to BF are continuation bytes, and from F5
        // on the code point would be above U+10FFFF.
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
            cp = lead & 0x1F;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            cp = lead & 0x0F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            cp = lead & 0x07;
        } else {
            return set_error("invalid UTF-8");
        }
        if (m_text.size() - m_pos < static_cast<size_t>(length)) return set_error("truncated UTF-8");
        for (int i = 1; i < length; ++i) {
            uint8_t b = byte(m_pos + i);
            if ((b & 0xC0) != 0x80) return set_error("invalid UTF-8");
            cp = (cp << 6) | (b & 0x3F);
        }
        // E0 80 AF decodes to 0x2F, which fits in one byte. Two-byte forms need no test, as a lead
        // of C2 already means at least 0x80.
        if ((length == 3 && cp < 0x800) || (length == 4 && cp < 0x10000)) return set_error("overlong UTF-8");
        if (cp >= 0xD800 && cp <= 0xDFFF) return set_error("UTF-8 encoded surrogate");
        if (cp > 0x10FFFF) return set_error("invalid UTF-8");
        s.append(m_text.substr(m_pos, length));
        m_pos += length;
        return true;
    }

    bool parse_string(std::string& s) {
        ++m_pos; // '"'
        for (;;) {
            if (at_end()) return set_error("unterminated string");
            // Unsigned, so that bytes from 0x80 up reach the UTF-8 branch instead of counting as
            // control characters.
            uint8_t c = static_cast<uint8_t>(m_text[m_pos]);
            if (c == '"') {
                ++m_pos;
                return true;
            }
            if (c == '\\') {
                ++m_pos;
                if (!parse_escape(s)) return false;
            } else if (c < 0x20) {
                return set_error("control character in a string");
            } else if (c < 0x80) {
                s += static_cast<char>(c);
                ++m_pos;
            } else if (!copy_utf8_sequence(s)) {
                return false;
            }
        }
    }

    std::string_view m_text;
    size_t m_pos { 0 };
    int m_max_depth { Json::kDefaultMaxDepth };
    std::string m_error;
};

// Length of the valid UTF-8 sequence at s[i], or 0.
size_t utf8_sequence_length(std::string_view s, size_t i) {
    auto b = [&](size_t k) { return static_cast<uint8_t>(s[k]); };
    uint8_t lead = b(i);
    size_t length = lead >= 0xC2 && lead <= 0xDF   ? 2
                    : lead >= 0xE0 && lead <= 0xEF ? 3
                    : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                   : 0;
    if (length == 0 || s.size() - i < length) return 0;
    for (size_t k = 1; k < length; ++k)
        if ((b(i + k) & 0xC0) != 0x80) return 0;
    // The second byte alone settles these cases without decoding: ED A0 80 would be U+D800, and F4
    // 90 80 80 would be 0x110000.
    uint8_t second = b(i + 1);
    if (lead == 0xE0 && second < 0xA0) return 0;  // overlong
    if (lead == 0xED && second >= 0xA0) return 0; // surrogate
    if (lead == 0xF0 && second < 0x90) return 0;  // overlong
    if (lead == 0xF4 && second >= 0x90) return 0; // above U+10FFFF
    return length;
}

void dump_string(std::string& out, std::string_view s) {
    static const char kHex[] = "0123456789abcdef";
    out += '"';
    for (size_t i = 0; i < s.size();) {
        uint8_t c = static_cast<uint8_t>(s[i]);
        if (c >= 0x80) {
            size_t length = utf8_sequence_length(s, i);
            // One U+FFFD for each bad byte, going on at the very next one. Skipping more could
            // swallow a quote behind a broken sequence: E2 22 gives U+FFFD and then an escaped
            // quote.
            if (length == 0) {
                out += "\xEF\xBF\xBD";
                ++i;
            } else {
                out.append(s.substr(i, length));
                i += length;
            }
            continue;
        }
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        default:
            if (c < 0x20 || c == 0x7F) {
                out += "\\u00";
                out += kHex[c >> 4];
                out += kHex[c & 0xF];
            } else {
                out += static_cast<char>(c);
            }
        }
        ++i;
    }
    out += '"';
}

// Writes no line breaks, and dump_string() escapes those inside strings, so a dump is one line,
// which is how the driver sends its replies. The depth is not limited here.
void dump_value(std::string& out, const Json& v) {
    switch (v.type()) {
    case Json::Type::Null: out += "null"; break;
    case Json::Type::Bool: out += v.as_bool() ? "true" : "false"; break;
    case Json::Type::Int: out += std::to_string(v.as_int()); break;
    case Json::Type::Double: {
        double d = v.as_double();
        if (!std::isfinite(d)) {
            out += "null";
            break;
        }
        char buffer[32];
        // Gives the shortest text that reads back as the same double, at most 24 characters. 2.0
        // comes out as "2" and gets ".0" below, or parse_number() would make it an int.
        auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, d);
        std::string_view text(buffer, ec == std::errc() ? static_cast<size_t>(end - buffer) : 0);
        out += text;
        // Keep it a double when read back.
        if (text.find_first_of(".eE") == std::string_view::npos) out += ".0";
        break;
    }
    case Json::Type::String: dump_string(out, v.as_string()); break;
    case Json::Type::Array: {
        out += '[';
        bool first = true;
        for (auto& e : v.as_array()) {
            if (!first) out += ',';
            first = false;
            dump_value(out, e);
        }
        out += ']';
        break;
    }
    case Json::Type::Object: {
        out += '{';
        bool first = true;
        for (auto& [key, value] : v.as_object()) {
            if (!first) out += ',';
            first = false;
            dump_string(out, key);
            out += ':';
            dump_value(out, value);
        }
        out += '}';
        break;
    }
    }
}

// Static, so that the references the lookups return stay valid.
const Json& null_json() {
    static const Json null;
    return null;
}

} // namespace

Result<Json> Json::parse(std::string_view text, int max_depth) { return Parser(text, max_depth).document(); }

std::string Json::dump() const {
    std::string out;
    dump_value(out, *this);
    return out;
}

// Integers are accepted and may be rounded beyond 2^53. std::get throws for the other types.
double Json::as_double() const {
    if (is_int()) return static_cast<double>(as_int());
    return std::get<double>(m_value);
}

// Looks at the members one after another. A member that is present but null gives a pointer, a
// missing one nullptr; operator[] does not tell the two apart.
const Json* Json::find(std::string_view key) const {
    if (!is_object()) return nullptr;
    for (auto& [k, v] : as_object())
        if (k == key) return &v;
    return nullptr;
}

const Json& Json::operator[](std::string_view key) const {
    const Json* v = find(key);
    return v ? *v : null_json();
}

// A value that is no array and an index past the end both give the shared null.
const Json& Json::operator[](size_t index) const {
    if (!is_array() || index >= as_array().size()) return null_json();
    return as_array()[index];
}

size_t Json::size() const {
    if (is_array()) return as_array().size();
    if (is_object()) return as_object().size();
    return 0;
}

// Replaces an existing member where it stands, so names stay unique and the order is kept; a new
// one goes to the end. The returned reference allows chained calls.
Json& Json::set(std::string key, Json value) {
    auto& members = as_object();
    for (auto& [k, v] : members) {
        if (k == key) {
            v = std::move(value);
            return *this;
        }
    }
    members.emplace_back(std::move(key), std::move(value));
    return *this;
}

Json& Json::push_back(Json value) {
    as_array().push_back(std::move(value));
    return *this;
}

} // namespace platform::automation
