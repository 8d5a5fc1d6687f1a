// The result of a fallible internal operation: a value or a message.
#pragma once
#include <string>
#include <utility>
#include <variant>

namespace platform {

// Carries a value or an error message out of an operation; both convert implicitly, so a function
// can return either one directly. Test ok() first: value() on an error and error() on a value
// throw std::bad_variant_access.
struct Error {
    std::string message;
};

template <class T> class Result {
  public:
    Result(T value) : m_value(std::move(value)) {}
    Result(Error error) : m_value(std::move(error)) {}

    bool ok() const { return std::holds_alternative<T>(m_value); }
    explicit operator bool() const { return ok(); }
    T& value() { return std::get<T>(m_value); }
    const T& value() const { return std::get<T>(m_value); }
    T& operator*() { return value(); }
    T* operator->() { return &value(); }
    const std::string& error() const { return std::get<Error>(m_value).message; }

  private:
    std::variant<T, Error> m_value;
};

} // namespace platform
