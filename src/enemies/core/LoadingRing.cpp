/*
 * Keeps one ring object by way of its renderer, and writes the fill level into a material value.
 * The renderer reference is its only state.
 */
#include "enemies/core/LoadingRing.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "framework/App.h"
#include "framework/resource/ResourceManager.h"

using namespace engine;
using namespace Vexa;

namespace {

constexpr Vec3 kLift{0.0f, 0.0f, -0.05f};
constexpr Vec3 kTurn{0.0f, 0.0f, 90.0f};

}  // namespace

void LoadingRing::Make(Object& holder, float scale, const char* name) {
    // Without this, a second Make would leave the earlier ring behind.
    Destroy();
    const Ref<Object> ring =
        Instantiate(App::Resource().GetPrefab(ResourceManager::Types::Default, "LoadingRing"), {.parent = holder});
    ring->SetName(name);
    ring->SetLocalPosition(kLift);
    ring->SetLocalEuler(kTurn);
    // Multiplies the template's own scale instead of replacing it.
    ring->SetLocalScale(ring->LocalScale() * scale);
    _renderer = ring->GetComponent<Renderer>();
}

void LoadingRing::Destroy() {
    if (_renderer) _renderer->Owner().DestroyNow();
}

void LoadingRing::Show(float reached, float whole) const {
    // 1.5 reached of 2 gives 0.75.
    if (_renderer) _renderer->Values().SetFloat("_CutValue", InverseLerp(0.0f, whole, reached));
}

void LoadingRing::AlignWith(const Object& guide) const {
    // Adds the same quarter turn that Make gave the ring.
    if (_renderer) _renderer->Owner().SetEuler(guide.Euler() + kTurn);
}
