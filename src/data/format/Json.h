// Records as JSON. This header is heavy: the rest of the game reaches it through Serializer.
#pragma once

#include <cctype>
#include <cmath>
#include <cstdint>
#include <utility>

#include <nlohmann/json.hpp>

#include "data/format/Members.h"
#include "data/format/ParseInt.h"
#include "data/format/Serializer.h"

namespace Vexa::Data::json {

// Keeps members in order, and writes a float as a float: 0.1, not 0.10000000149011612.
using Value =
    nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool, std::int64_t, std::uint64_t, float>;

// Picks one branch at compile time from the type, and calls itself for elements and members, so
// nested optionals, lists and records need no code of their own.
template <class T>
Value Write(const T& value) {
    if constexpr (kIsOptional<T>) {
        // An empty optional becomes null, which Read turns back into an empty one.
        return value ? Write(*value) : Value();
    } else if constexpr (kIsList<T>) {
        Value array = Value::array();
        for (const auto& element : value) array.push_back(Write(element));
        return array;
    } else if constexpr (kIsDictionary<T>) {
        Value object = Value::object();
        // JSON names are text, so the key 101 is written as "101" and comes back through ParseInt.
        for (const auto& [key, element] : value) object[std::to_string(key)] = Write(element);
        return object;
    } else if constexpr (std::same_as<T, float>) {
        return std::isfinite(value) ? value : 0.0f;  // JSON would make it null, which no float reads back.
    } else if constexpr (std::is_scalar_v<T> || std::same_as<T, std::string>) {
        return value;
    } else {
        Value object = Value::object();
        // The unnamed int takes a member's field number, which JSON has no use for. Its default
        // serves the members listed without one.
        ForEachMember(
            value, [&object](const std::string& name, const auto& member, int = 0) { object[name] = Write(member); });
        return object;
    }
}

inline void Expect(bool fits, const char* what, const Value& found) {
    if (!fits) throw std::invalid_argument(std::string("expected ") + what + ", found a JSON " + found.type_name());
}

inline bool EqualIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b,
                              [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

template <std::integral T>
T ReadInteger(const Value& from) {
    Expect(from.is_number_integer(), "a whole number", from);
    // The parser keeps a number without a minus sign as unsigned and a negative one as signed, so
    // the range is checked on the kind that is stored. 3000000000 for an int throws here, where a
    // bare get would convert it to another number.
    const bool fits = from.is_number_unsigned() ? std::in_range<T>(from.get<std::uint64_t>())
                                                : std::in_range<T>(from.get<std::int64_t>());
    Expect(fits, "a smaller number", from);
    return from.get<T>();
}

// A member that is absent keeps its value, and one that the record lacks is ignored.
template <class T>
void Read(T& value, const Value& from) {
    if constexpr (kIsOptional<T>) {
        value.reset();
        if (!from.is_null()) Read(value.emplace(), from);
    } else if constexpr (kIsList<T>) {
        Expect(from.is_array(), "a list", from);
        for (const Value& element : from) Read(value.emplace_back(), element);
    } else if constexpr (kIsDictionary<T>) {
        Expect(from.is_object(), "a dictionary", from);
        for (const auto& [name, element] : from.get_ref<const Value::object_t&>()) {
            const std::optional<int> key = ParseInt(name);
            if (!key) throw std::invalid_argument("the key \"" + name + "\" is not a number");
            Read(value[*key], element);
        }
    } else if constexpr (std::is_enum_v<T>) {
        // Any int passes, whether or not an enumerator has that value.
        value = static_cast<T>(ReadInteger<int>(from));
    } else if constexpr (std::same_as<T, bool>) {
        // bool is an integral type too, so this branch must stand before the integral one, which
        // would reject true and false.
        value = from.get<bool>();
    } else if constexpr (std::integral<T>) {
        value = ReadInteger<T>(from);
    } else if constexpr (std::same_as<T, float>) {
        // A whole number such as 3 is accepted as well.
        Expect(from.is_number(), "a number", from);
        value = from.get<float>();
    } else if constexpr (std::same_as<T, std::string>) {
        // A null is read as empty text, while a null for a number, a list or a record throws.
        value = from.is_null() ? std::string() : from.get<std::string>();
    } else {
        Expect(from.is_object(), "a record", from);
        for (const auto& entry : from.get_ref<const Value::object_t&>()) {
            ForEachMember(value, [&entry](std::string_view name, auto& member, int = 0) {
                // An entry named "id" thus fills a member listed as "ID".
                if (EqualIgnoringCase(name, entry.first)) Read(member, entry.second);
            });
        }
    }
}

}  // namespace Vexa::Data::json

template <class T>
std::string Serializer::ToJson(const T& obj) {
    using Value = Vexa::Data::json::Value;
    constexpr int kCompact = -1;
    // Text outside ASCII stays UTF-8 instead of becoming escapes. Bytes that are not valid UTF-8
    // turn into the replacement character, where the default handler would throw.
    return Vexa::Data::json::Write(obj).dump(kCompact, ' ', false, Value::error_handler_t::replace);
}

template <class T>
T Serializer::FromJson(std::string_view text) {
    // Value-initialized, because Read leaves a member untouched when the text lacks it.
    T obj{};
    // parse throws for malformed text, and for anything but white space after the value.
    Vexa::Data::json::Read(obj, Vexa::Data::json::Value::parse(text));
    return obj;
}
