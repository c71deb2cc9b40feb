/*
 * Builds a separate shadow object from a ShadowBacker, removes that component, and then copies the
 * owner's position to the shadow whenever it changes. Shadows are gathered under one root that all
 * controllers share.
 */
#include "level/visuals/ShadowController.h"

#include "engine/content/Fields.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"

using namespace engine;

namespace {

constexpr std::size_t kQuarters = 4;

// A degree's grace keeps an object that is turned by almost a right angle in the next quarter.
std::size_t QuarterOf(float degrees) {
    // 89.5 degrees gives 90.5 / 90, so quarter 1. 359.5 gives 360.5 / 90, so 4, which the modulo
    // turns into quarter 0.
    return static_cast<std::size_t>((degrees + 1.0f) / 90.0f) % kQuarters;
}

}  // namespace

void ShadowBacker::Describe(Fields<ShadowBacker>& fields) {
    fields.Add("ShadowMat", &ShadowBacker::ShadowMat).Add("ShadowMeshes", &ShadowBacker::ShadowMeshes);
}

void ShadowController::OnEnable() {
    if (!shadowRoot) shadowRoot = CreateObject("ShadowRoot");
    const Ref<ShadowBacker> backer = GetComponent<ShadowBacker>();
    // A controller that is enabled again keeps the shadow it already has.
    if (!backer || shadow) return;
    LayShadow(*backer);
    backer->Remove();
}

void ShadowController::LayShadow(const ShadowBacker& backer) {
    shadow = CreateObject(Owner().Name() + "_Shadow", shadowRoot);
    const Ref<MeshRenderer> renderer = shadow->AddComponent<MeshRenderer>();
    if (backer.ShadowMat) renderer->SetMaterial(backer.ShadowMat);
    if (backer.ShadowMeshes.size() == kQuarters) {
        renderer->SetMesh(backer.ShadowMeshes[QuarterOf(Owner().Euler().z)]);
        // Rotation is copied only here, for the set of four; later frames move the shadow without
        // turning it.
        shadow->SetRotation(Owner().Rotation());
    } else if (backer.ShadowMeshes.size() == 1) {
        renderer->SetMesh(backer.ShadowMeshes.front());
    }
    lastPos = Owner().Position();
    shadow->SetPosition(lastPos);
}

void ShadowController::OnFrame() {
    if (!shadow || Owner().Position() == lastPos) return;
    lastPos = Owner().Position();
    shadow->SetPosition(lastPos);
}

void ShadowController::OnDestroy() {
    if (shadow) shadow->Destroy();
}
