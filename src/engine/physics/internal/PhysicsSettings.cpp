/*
 * Loads gravity and the layer matrix from physics.yaml, entering each pair of masks both ways
 * round.
 */
#include "engine/physics/internal/PhysicsSettings.h"

#include "engine/content/Content.h"
#include "engine/content/Fields.h"

namespace engine {

PhysicsSettings PhysicsSettings::Load() {
    const Node file = content::Document("physics.yaml");
    file.AllowKeys({"gravity", "touches"});

    PhysicsSettings settings{.gravity = ReadAs<Vec2>(file.Require("gravity"))};
    for (const Node::Entry& entry : file.Require("touches").Entries()) {
        const LayerMask these = ReadAs<LayerMask>(entry.key);
        const LayerMask those = ReadAs<LayerMask>(entry.value);
        // An entry of layer 1 with layers 2 and 3 adds 2 and 3 to row 1, and 1 to rows 2 and 3.
        for (int layer = 0; layer < kLayerCount; ++layer) {
            LayerMask& touches = settings.touches[layer];
            if (these.Contains(layer)) touches = touches | those;
            if (those.Contains(layer)) touches = touches | these;
        }
    }
    return settings;
}

}  // namespace engine
