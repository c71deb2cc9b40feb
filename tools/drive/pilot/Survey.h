#pragma once

#include <map>
#include <vector>

#include "drive/pilot/Thing.h"

namespace drive {

// The pilot's eyes: all that matters in the level, told apart by layer and component. It only reads.
class Survey {
public:
    void Look();

    // In the scene's order. The pointers hold until the next look.
    const std::vector<const Thing*>& All() const { return _seen; }
    std::vector<const Thing*> All(Kind kind) const;

private:
    // A component, and which of its parts: a beam has several stretches.
    using Key = std::pair<engine::Ref<engine::Component>, int>;

    std::map<Key, Thing> _things;
    std::vector<const Thing*> _seen;
};

}  // namespace drive
