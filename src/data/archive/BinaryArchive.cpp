#include "data/archive/BinaryArchive.h"

#include <protozero/pbf_reader.hpp>

#include "data/archive/ArchiveMembers.h"

namespace Vexa::Data {
namespace {

using Field = protozero::pbf_reader;
using WireType = protozero::pbf_wire_type;

// A dictionary is a repeated field of these.
template <class Value>
struct MapEntry {
    int key = 0;
    Value value{};
};

template <class Value>
void ForEachMember(MapEntry<Value>& entry, auto&& member) {
    member("key", entry.key, 1);
    member("value", entry.value, 2);
}

// The reader only asserts that a field is of the kind asked for, and these bytes may be anything.
Field& As(WireType type, Field& field) {
    if (field.wire_type() != type) throw std::invalid_argument("a field is of the wrong kind");
    return field;
}

template <class Record>
void ReadMessage(Record& record, Field message);

// Takes in one occurrence of a field: a list gains elements, and a dictionary an entry.
template <class T>
void ReadField(T& value, Field& field) {
    if constexpr (kIsOptional<T>) {
        ReadField(value ? *value : value.emplace(), field);
    } else if constexpr (std::same_as<T, std::vector<int>>) {
        if (field.wire_type() != WireType::length_delimited) return ReadField(value.emplace_back(), field);
        for (const int element : field.get_packed_int32()) value.push_back(element);
    } else if constexpr (kIsList<T>) {
        ReadField(value.emplace_back(), field);
    } else if constexpr (kIsDictionary<T>) {
        MapEntry<typename T::Entry::second_type> entry;
        ReadField(entry, field);
        value[entry.key] = std::move(entry.value);
    } else if constexpr (std::integral<T>) {
        value = static_cast<T>(As(WireType::varint, field).get_int64());
    } else if constexpr (std::same_as<T, float>) {
        value = As(WireType::fixed32, field).get_float();
    } else if constexpr (std::same_as<T, std::string>) {
        value = As(WireType::length_delimited, field).get_string();
    } else {
        ReadMessage(value, As(WireType::length_delimited, field).get_message());
    }
}

template <class Record>
void ReadMessage(Record& record, Field message) {
    while (message.next()) {
        const int tag = static_cast<int>(message.tag());
        bool isKnown = false;
        ForEachMember(record, [&](const char*, auto& member, int number = 0) {
            if (number != tag) return;
            ReadField(member, message);
            isKnown = true;
        });
        if (!isKnown) message.skip();
    }
}

}  // namespace

PlayerArchiveData ReadBinaryArchive(std::string_view bytes) {
    PlayerArchiveData archive;
    ReadMessage(archive, Field(bytes.data(), bytes.size()));
    // An empty file is a well-formed message too, but would leave the player without a ball or a chapter.
    if (!archive.Pass && !archive.Purchase && !archive.Consumable) throw std::invalid_argument("it holds no archive");
    return archive;
}

}  // namespace Vexa::Data
