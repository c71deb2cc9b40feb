/*
 * Stores an event's values in one list and finds a key by walking it, which keeps the entries in
 * order at the cost of a linear search. Add and Set each look first, so a key is never held twice.
 */
#include "services/sdk/Properties.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/core.h>

Properties::Properties(std::initializer_list<Entry> entries) {
    for (const auto& [key, value] : entries) Add(key, value);
}

void Properties::Add(std::string key, Value value) {
    if (Find(key)) throw std::invalid_argument(fmt::format("the property \"{}\" is there already", key));
    _entries.push_back({std::move(key), std::move(value)});
}

void Properties::Set(const std::string& key, Value value) {
    const auto entry = std::ranges::find(_entries, key, &Entry::key);
    if (entry == _entries.end()) {
        _entries.push_back({key, std::move(value)});
    } else {
        // Overwriting in place leaves the entry at its old position.
        entry->value = std::move(value);
    }
}

void Properties::Remove(const std::string& key) {
    std::erase_if(_entries, [&key](const Entry& entry) { return entry.key == key; });
}

const Properties::Value* Properties::Find(std::string_view key) const {
    const auto entry = std::ranges::find(_entries, key, &Entry::key);
    return entry == _entries.end() ? nullptr : &entry->value;
}

std::string Properties::PlainText(const Value& value) {
    // Null is handled first because fmt would print it as a pointer, 0x0, instead of nothing.
    if (std::holds_alternative<std::nullptr_t>(value)) return {};
    return std::visit([](const auto& held) { return fmt::format("{}", held); }, value);
}
