#include "platform/json.h"

#include <nlohmann/json.hpp>

namespace platform {

namespace {
const Json& nullJson() {
    static const Json n;
    return n;
}
const Json::Array& emptyArray() {
    static const Json::Array a;
    return a;
}
const Json::Object& emptyObject() {
    static const Json::Object o;
    return o;
}

Json fromNlohmann(const nlohmann::ordered_json& j) {
    using T = nlohmann::ordered_json::value_t;
    switch (j.type()) {
        case T::boolean:
            return Json(j.get<bool>());
        case T::number_integer:
            return Json(j.get<int64_t>());
        case T::number_unsigned: {
            const uint64_t u = j.get<uint64_t>();
            if (u <= uint64_t(INT64_MAX)) return Json(int64_t(u));
            return Json(double(u));
        }
        case T::number_float:
            return Json(j.get<double>());
        case T::string:
            return Json(j.get<std::string>());
        case T::array: {
            Json::Array a;
            a.reserve(j.size());
            for (const auto& e : j) a.push_back(fromNlohmann(e));
            return Json(std::move(a));
        }
        case T::object: {
            Json::Object o;
            o.reserve(j.size());
            for (const auto& [k, v] : j.items()) o.emplace_back(k, fromNlohmann(v));
            return Json(std::move(o));
        }
        default:
            return Json();
    }
}

nlohmann::ordered_json toNlohmann(const Json& v) {
    if (v.isBool()) return v.asBool();
    if (v.isInteger()) return v.asInt();
    if (v.isNumber()) return v.asDouble();
    if (v.isString()) return v.asString();
    if (v.isArray()) {
        auto a = nlohmann::ordered_json::array();
        for (const Json& e : v.items()) a.push_back(toNlohmann(e));
        return a;
    }
    if (v.isObject()) {
        auto o = nlohmann::ordered_json::object();
        for (const auto& [k, e] : v.members()) o[k] = toNlohmann(e);
        return o;
    }
    return nullptr;
}
}  // namespace

bool Json::asBool(bool fallback) const {
    if (auto b = std::get_if<bool>(&value_)) return *b;
    return fallback;
}

int64_t Json::asInt(int64_t fallback) const {
    if (auto i = std::get_if<int64_t>(&value_)) return *i;
    if (auto d = std::get_if<double>(&value_)) {
        if (!(*d > -9.2e18 && *d < 9.2e18)) return fallback;  // also NaN
        return int64_t(*d);
    }
    return fallback;
}

double Json::asDouble(double fallback) const {
    if (auto i = std::get_if<int64_t>(&value_)) return double(*i);
    if (auto d = std::get_if<double>(&value_)) return *d;
    return fallback;
}

std::string Json::asString(std::string fallback) const {
    if (auto s = std::get_if<std::string>(&value_)) return *s;
    return fallback;
}

const Json& Json::operator[](std::string_view key) const {
    if (auto o = std::get_if<Object>(&value_))
        for (const auto& [k, v] : *o)
            if (k == key) return v;
    return nullJson();
}

const Json& Json::operator[](size_t index) const {
    if (auto a = std::get_if<Array>(&value_))
        if (index < a->size()) return (*a)[index];
    return nullJson();
}

bool Json::has(std::string_view key) const {
    if (auto o = std::get_if<Object>(&value_))
        for (const auto& member : *o)
            if (member.first == key) return true;
    return false;
}

size_t Json::size() const {
    if (auto a = std::get_if<Array>(&value_)) return a->size();
    if (auto o = std::get_if<Object>(&value_)) return o->size();
    return 0;
}

const Json::Array& Json::items() const {
    if (auto a = std::get_if<Array>(&value_)) return *a;
    return emptyArray();
}

const Json::Object& Json::members() const {
    if (auto o = std::get_if<Object>(&value_)) return *o;
    return emptyObject();
}

Json& Json::set(std::string key, Json value) {
    if (!isObject()) value_ = Object{};
    auto& o = std::get<Object>(value_);
    for (auto& member : o)
        if (member.first == key) {
            member.second = std::move(value);
            return *this;
        }
    o.emplace_back(std::move(key), std::move(value));
    return *this;
}

Json& Json::push(Json value) {
    if (!isArray()) value_ = Array{};
    std::get<Array>(value_).push_back(std::move(value));
    return *this;
}

namespace {
// Values are converted and freed recursively: deeper text from a peer must not run the stack out.
constexpr int kMaxJsonDepth = 256;
}  // namespace

bool jsonNestsTooDeep(std::string_view text) {
    int depth = 0;
    bool inString = false, escaped = false;
    for (char c : text) {
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > kMaxJsonDepth) return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

std::optional<Json> parseJson(std::string_view text) {
    if (jsonNestsTooDeep(text)) return std::nullopt;
    auto j = nlohmann::ordered_json::parse(text.begin(), text.end(), nullptr, false);
    if (j.is_discarded()) return std::nullopt;
    return fromNlohmann(j);
}

std::string toJsonText(const Json& value) {
    // Bad UTF-8 in a string is replaced rather than thrown about.
    return toNlohmann(value).dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace platform
