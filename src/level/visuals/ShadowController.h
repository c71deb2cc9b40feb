#pragma once

#include <vector>

#include "engine/render/mesh/Mesh.h"
#include "engine/scene/Component.h"

namespace engine {
class Material;
}

// The ready-made drop shadow of an object: one mesh, or four for the four quarters of a turn.
struct ShadowBacker : engine::Component {
    static void Describe(engine::Fields<ShadowBacker>& fields);

    engine::Ref<engine::Material> ShadowMat;
    std::vector<engine::Mesh> ShadowMeshes;
};

// Uses up the ShadowBacker beside it to lay a shadow, which then follows the object's position and ends with it.
class ShadowController : public engine::Component {
private:
    void OnEnable() override;
    void OnFrame() override;
    void OnDestroy() override;

    void LayShadow(const ShadowBacker& backer);

    static inline engine::Ref<engine::Object> shadowRoot;

    engine::Ref<engine::Object> shadow;
    engine::Vec3 lastPos{};
};
