// The archive keeps ids in plain lists, in the order they were earned.
#pragma once

#include <algorithm>
#include <vector>

namespace Vexa::Data {

inline bool Contains(const std::vector<int>& ids, int id) {
    return std::ranges::find(ids, id) != ids.end();
}

// False when the list holds it already.
inline bool AddOnce(std::vector<int>& ids, int id) {
    if (Contains(ids, id)) return false;
    ids.push_back(id);
    return true;
}

}  // namespace Vexa::Data
