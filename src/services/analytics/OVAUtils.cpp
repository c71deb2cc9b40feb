/*
 * Writes properties as JSON text by hand, member by member, and reads such text back through the
 * JSON library, whose ordered type keeps the members in the order of the text.
 */
#include "services/analytics/OVAUtils.h"

#include <cmath>
#include <utility>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace OVAUtils {
namespace {

using Json = nlohmann::ordered_json;

// Numbers are written here rather than by the library, which would widen 0.1f to 0.10000000149011612.
struct ValueToJson {
    std::string operator()(std::nullptr_t) const { return "null"; }
    std::string operator()(const std::string& text) const { return Quote(text); }
    // JSON has no form for NaN or infinity, so both become null.
    std::string operator()(auto number) const { return std::isfinite(number) ? fmt::format("{}", number) : "null"; }
};

// A whole number that int cannot hold becomes a double: 7 stays an int, 3000000000 does not.
Properties::Value ValueFromJson(const Json& value) {
    if (value.is_null()) return nullptr;
    if (value.is_boolean()) return value.get<bool>();
    if (value.is_number_integer() && std::in_range<int>(value.get<std::int64_t>())) return value.get<int>();
    if (value.is_number()) return value.get<double>();
    return value.is_string() ? value.get<std::string>() : value.dump();
}

}  // namespace

std::string DictionaryToJson(const Properties& dict) {
    std::string members;
    for (const auto& [key, value] : dict) {
        members += fmt::format("{}{}:{}", members.empty() ? "" : ",", Quote(key), std::visit(ValueToJson(), value));
    }
    return "{" + members + "}";
}

Properties JsonToDictionary(const std::string& json) {
    const Json parsed = Json::parse(json);
    Properties dict;
    for (const auto& [key, value] : parsed.get_ref<const Json::object_t&>()) dict.Add(key, ValueFromJson(value));
    return dict;
}

std::string Quote(const std::string& text) {
    // Without the replace handler, dump would throw on text that is not valid UTF-8.
    return Json(text).dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace OVAUtils
