#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Enum.h"

// The named values that describe an event, in the order they were added.
class Properties {
public:
    using Value = std::variant<std::nullptr_t, bool, int, float, double, std::string>;

    struct Entry {
        std::string key;
        Value value;

        bool operator==(const Entry&) const = default;
    };

    Properties() = default;
    Properties(std::initializer_list<Entry> entries);

    // Throws std::invalid_argument when the key is there already.
    void Add(std::string key, Value value);
    // Replaces the value that the key has, if any.
    void Set(const std::string& key, Value value);
    void Remove(const std::string& key);
    // Null when there is no such key.
    const Value* Find(std::string_view key) const;

    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }

    bool operator==(const Properties&) const = default;

    static Value OrNull(const std::optional<std::string>& text) { return text ? Value(*text) : Value(); }
    // Enumerations are sent by name.
    template <class E>
    static std::string NameOf(E value) {
        return std::string(engine::EnumName(value));
    }
    // As one would read it in a log: strings bare, and nothing for null.
    static std::string PlainText(const Value& value);

private:
    std::vector<Entry> _entries;
};
