// A record that lives in a file lists its members once, in the file's order, in an overload of ForEachMember. Every
// reader and writer follows from that list.
//
//     void ForEachMember(Is<GoodsData> auto& goods, auto&& member) {
//         member("ID", goods.ID);
//         member("Price", goods.Price, 3);
//     }
//
// The number, where there is one, is the member's field number in the binary archives of old versions.
#pragma once

#include <concepts>
#include <optional>
#include <vector>

#include "data/Dictionary.h"

namespace Vexa::Data {

// The record itself, const or not.
template <class T, class Record>
concept Is = std::same_as<std::remove_const_t<T>, Record>;

template <class T>
inline constexpr bool kIsOptional = false;
template <class T>
inline constexpr bool kIsOptional<std::optional<T>> = true;

template <class T>
inline constexpr bool kIsList = false;
template <class T>
inline constexpr bool kIsList<std::vector<T>> = true;

template <class T>
inline constexpr bool kIsDictionary = false;
template <class T>
inline constexpr bool kIsDictionary<Dictionary<int, T>> = true;

}  // namespace Vexa::Data
