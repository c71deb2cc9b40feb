#include "engine/render/gl/Rehearsal.h"

#include "engine/render/effects/Effect.h"
#include "engine/scene/Scene.h"

namespace engine::gl {

void Rehearsal::Continue(DrawList& list) {
    if (_scene != Scene::Name()) {
        _scene = Scene::Name();
        for (const Ref<Object>& root : Scene::Roots()) {
            for (const auto& renderer : root->GetComponentsInChildren<Renderer>(Search::IncludeInactive))
                Cast(*renderer);
        }
    }
    if (_waiting.empty()) return;

    const Role role = _waiting.back();
    _waiting.pop_back();
    if (!role.material) return;
    const DrawState state{.material = role.material.Get()};
    if (role.isMesh) {
        Mat4 collapsed(0.0f);
        collapsed[3] = Vec4(list.Eye() + list.Forward(), 1.0f);
        list.AddMesh(state, _standIn, {.transform = collapsed});
    } else {
        list.AddQuads(state, std::array<Vertex, 4>{});
    }
}

void Rehearsal::Cast(const Renderer& renderer) {
    const Ref<Material> material = renderer.GetMaterial();
    if (!material) return;
    const bool isMesh = !dynamic_cast<const Effect*>(&renderer);
    if (_known.emplace(material->ShaderName(), isMesh, material->Blending(), material->TestsDepth()).second) {
        _waiting.push_back({material, isMesh});
    }
}

}  // namespace engine::gl
