/*
 * Builds a queue of materials and image effects whenever the scene's name changes, then works
 * through it a little each frame. Continue has to be called for this to happen, as NextEffect only
 * hands out what Begin, run from there, has collected, and holds the effects back until no
 * material is left. Both lists are used up from the back.
 */
#include "engine/render/gl/Rehearsal.h"

#include <algorithm>

#include "engine/render/effects/Effect.h"
#include "engine/scene/Scene.h"

namespace engine::gl {

void Rehearsal::Continue(DrawList& list) {
    if (_scene != Scene::Name()) Begin();
    if (_waiting.empty()) return;

    const Role role = _waiting.back();
    _waiting.pop_back();
    if (!role.material) return;
    const DrawState state{.material = role.material.Get()};
    if (role.isMesh) {
        // A zero matrix with only a translation sends every vertex to one point, a unit in front
        // of the eye, so the mesh is drawn but covers no pixel.
        Mat4 collapsed(0.0f);
        collapsed[3] = Vec4(list.Eye() + list.Forward(), 1.0f);
        list.AddMesh(state, _standIn, {.transform = collapsed});
    } else {
        list.AddQuads(state, std::array<Vertex, 4>{});
    }
}

ImageEffect* Rehearsal::NextEffect() {
    if (_scene != Scene::Name() || !_waiting.empty()) return nullptr;
    while (!_effects.empty()) {
        const Ref<ImageEffect> effect = _effects.back();
        _effects.pop_back();
        // A running effect is drawn anyway.
        if (effect && !effect->IsRunning()) return effect.Get();
    }
    return nullptr;
}

void Rehearsal::Begin() {
    _scene = Scene::Name();
    _waiting.clear();
    _effects.clear();
    _known.clear();
    for (const Ref<Object>& root : Scene::Roots()) {
        for (const auto& renderer : root->GetComponentsInChildren<Renderer>(Search::IncludeInactive)) Cast(*renderer);
        for (const auto& effect : root->GetComponentsInChildren<ImageEffect>(Search::IncludeInactive)) {
            _effects.push_back(effect);
        }
    }
    // Taken from the back: the first effects of the scene come first.
    std::ranges::reverse(_effects);
}

void Rehearsal::Cast(const Renderer& renderer) {
    const Ref<Material> material = renderer.GetMaterial();
    if (!material) return;
    const bool isMesh = !dynamic_cast<const Effect*>(&renderer);
    // The set refuses a combination that it already holds, so of ten alike materials only the
    // first is queued.
    if (_known.emplace(material->ShaderName(), isMesh, material->Blending(), material->TestsDepth()).second) {
        _waiting.push_back({material, isMesh});
    }
}

}  // namespace engine::gl
