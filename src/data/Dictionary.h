#pragma once

#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace Vexa::Data {

// A map that keeps its entries in the order they were added, as the store shows them and the files hold them.
// None has more than a few dozen entries, so a plain search is the fastest lookup.
template <class Key, class Value>
class Dictionary {
public:
    using Entry = std::pair<Key, Value>;

    Dictionary() = default;
    Dictionary(std::initializer_list<Entry> entries) : _entries(entries) {}

    // Null when there is no such key.
    const Value* Find(const Key& key) const {
        const auto entry = std::ranges::find(_entries, key, &Entry::first);
        return entry == _entries.end() ? nullptr : &entry->second;
    }
    Value* Find(const Key& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }
    bool Contains(const Key& key) const { return Find(key) != nullptr; }

    // Throws when there is no such key.
    const Value& At(const Key& key) const {
        if (!Contains(key)) throw std::out_of_range("no entry has the key " + KeyText(key));
        return *Find(key);
    }

    // Adds an empty value when there is no such key.
    Value& operator[](const Key& key) { return Contains(key) ? *Find(key) : Add(key, Value{}); }

    // Throws when the key is taken.
    Value& Add(Key key, Value value) {
        if (Contains(key)) throw std::invalid_argument("two entries have the key " + KeyText(key));
        return _entries.emplace_back(std::move(key), std::move(value)).second;
    }

    void Remove(const Key& key) {
        std::erase_if(_entries, [&key](const Entry& entry) { return entry.first == key; });
    }

    std::size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }
    auto begin() { return _entries.begin(); }
    auto end() { return _entries.end(); }

    bool operator==(const Dictionary&) const = default;

private:
    static std::string KeyText(const Key& key) {
        if constexpr (std::is_integral_v<Key>) {
            return std::to_string(key);
        } else {
            return key;
        }
    }

    std::vector<Entry> _entries;
};

}  // namespace Vexa::Data
