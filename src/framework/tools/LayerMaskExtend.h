// Layer-mask arithmetic in words.
#pragma once

#include "engine/scene/Layers.h"

namespace LayerMaskExtend {

constexpr bool Exist(engine::LayerMask mask, int layer) {
    return mask.Contains(layer);
}

constexpr engine::LayerMask Add(engine::LayerMask mask, engine::LayerMask addMask) {
    return mask | addMask;
}

// Clears just the bits set in `removeMask`; layers that `mask` never had make no difference:
// 0b0110 without 0b0011 leaves 0b0100.
constexpr engine::LayerMask Remove(engine::LayerMask mask, engine::LayerMask removeMask) {
    return mask & ~removeMask;
}

}  // namespace LayerMaskExtend
