#pragma once

#include <vector>

#include "engine/scene/Layers.h"
#include "engine/scene/Object.h"

namespace Vexa::Tool::BoomUtils {

// An explosion: clears the bullets within `damageRange` of the centre, then deals lethal bomb damage to everything
// there on `aliveLayer` and throws it outwards. Bombs and missiles that it reaches explode in turn.
void RadiusClear(engine::Vec3 centerPosition, float damageRange, engine::LayerMask aliveLayer,
                 const std::vector<engine::Ref<engine::Object>>& ignoreObjs = {});

}  // namespace Vexa::Tool::BoomUtils
