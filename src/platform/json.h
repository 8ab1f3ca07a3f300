#pragma once
// A JSON value of our own; the parser behind it stays in json.cpp.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace platform {

class Json {
  public:
    using Array = std::vector<Json>;
    using Object = std::vector<std::pair<std::string, Json>>;  // in the order of the text

    Json() = default;
    Json(std::nullptr_t) {}
    Json(bool b) : value_(b) {}
    template <class T>
    requires(std::is_integral_v<T> && !std::is_same_v<T, bool>) Json(T i) : value_(int64_t(i)) {}
    Json(double d) : value_(d) {}
    Json(const char* s) : value_(std::string(s)) {}
    Json(std::string s) : value_(std::move(s)) {}
    Json(Array a) : value_(std::move(a)) {}
    Json(Object o) : value_(std::move(o)) {}

    bool isNull() const { return std::holds_alternative<std::monostate>(value_); }
    bool isBool() const { return std::holds_alternative<bool>(value_); }
    bool isNumber() const { return std::holds_alternative<int64_t>(value_) || std::holds_alternative<double>(value_); }
    bool isInteger() const { return std::holds_alternative<int64_t>(value_); }
    bool isString() const { return std::holds_alternative<std::string>(value_); }
    bool isArray() const { return std::holds_alternative<Array>(value_); }
    bool isObject() const { return std::holds_alternative<Object>(value_); }

    // Readers give the fallback when the value is of another kind.
    bool asBool(bool fallback = false) const;
    int64_t asInt(int64_t fallback = 0) const;  // a real number is truncated
    double asDouble(double fallback = 0) const;
    std::string asString(std::string fallback = {}) const;  // numbers and booleans are not turned into text

    // A missing key or index reads as null.
    const Json& operator[](std::string_view key) const;
    const Json& operator[](size_t index) const;
    bool has(std::string_view key) const;
    size_t size() const;  // elements of an array or members of an object, else 0
    const Array& items() const;
    const Object& members() const;

    // Builders.
    Json& set(std::string key, Json value);  // replaces an existing member
    Json& push(Json value);

    bool operator==(const Json& other) const = default;

  private:
    std::variant<std::monostate, bool, int64_t, double, std::string, Array, Object> value_;
};

// nullopt when the text is not one whole JSON value.
std::optional<Json> parseJson(std::string_view text);
// Whether the text nests arrays and objects deeper than any reader walks; such text from a peer is refused before it
// is parsed, since the values are converted, written and freed recursively.
bool jsonNestsTooDeep(std::string_view text);
std::string toJsonText(const Json& value);

}  // namespace platform
