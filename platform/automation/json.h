// A small JSON value: what the automation driver and its test clients exchange, one document per
// line. The parser is strict (RFC 8259, valid UTF-8, no duplicate keys, bounded nesting) because
// it reads bytes from outside the program; the writer emits one line with no raw control
// characters.
#pragma once
#include "common/result.h"
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace platform::automation {

class Json {
  public:
    enum class Type : uint8_t { Null, Bool, Int, Double, String, Array, Object };
    using Array = std::vector<Json>;
    // Members keep their order, so replies read in the order they were built.
    using Object = std::vector<std::pair<std::string, Json>>;

    static constexpr int kDefaultMaxDepth = 64;

    Json() = default;
    Json(std::nullptr_t) {}
    Json(bool b) : m_value(b) {}
    Json(int i) : m_value(int64_t { i }) {}
    Json(unsigned i) : m_value(int64_t { i }) {}
    Json(long i) : m_value(int64_t { i }) {}
    Json(long long i) : m_value(int64_t { i }) {}
    Json(unsigned long i) : m_value(static_cast<int64_t>(i)) {}
    Json(double d) : m_value(d) {}
    Json(std::string s) : m_value(std::move(s)) {}
    Json(std::string_view s) : m_value(std::string(s)) {}
    Json(const char* s) : m_value(std::string(s)) {}
    Json(Array a) : m_value(std::move(a)) {}
    Json(Object o) : m_value(std::move(o)) {}

    static Json array() { return Json(Array {}); }
    static Json object() { return Json(Object {}); }

    // Parses one complete document; whitespace may surround it.
    static Result<Json> parse(std::string_view text, int max_depth = kDefaultMaxDepth);
    // Compact, on one line. Invalid UTF-8 in strings is written as U+FFFD.
    std::string dump() const;

    Type type() const { return static_cast<Type>(m_value.index()); }
    bool is_null() const { return type() == Type::Null; }
    bool is_bool() const { return type() == Type::Bool; }
    bool is_int() const { return type() == Type::Int; }
    bool is_number() const { return type() == Type::Int || type() == Type::Double; }
    bool is_string() const { return type() == Type::String; }
    bool is_array() const { return type() == Type::Array; }
    bool is_object() const { return type() == Type::Object; }

    // The accessors assert the type.
    bool as_bool() const { return std::get<bool>(m_value); }
    int64_t as_int() const { return std::get<int64_t>(m_value); }
    double as_double() const; // also for integers
    const std::string& as_string() const { return std::get<std::string>(m_value); }
    const Array& as_array() const { return std::get<Array>(m_value); }
    Array& as_array() { return std::get<Array>(m_value); }
    const Object& as_object() const { return std::get<Object>(m_value); }
    Object& as_object() { return std::get<Object>(m_value); }

    // Object member, or null when this is no object or has no such member.
    const Json* find(std::string_view key) const;
    // A member or element, or a null value when there is none: lets readers chain lookups.
    const Json& operator[](std::string_view key) const;
    const Json& operator[](size_t index) const;
    size_t size() const; // elements or members; 0 for scalars

    // Object: replaces the member or appends it. Array: appends.
    Json& set(std::string key, Json value);
    Json& push_back(Json value);

    bool operator==(const Json&) const = default;

  private:
    std::variant<std::nullptr_t, bool, int64_t, double, std::string, Array, Object> m_value { nullptr };
};

} // namespace platform::automation
