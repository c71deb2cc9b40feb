/*
 * Sets the direction of an area effector once at the start, then only swaps a renderer's colour as
 * colliders come and go.
 */
#include "level/zones/Magnet.h"

#include "engine/content/Fields.h"
#include "engine/physics/Effectors.h"
#include "engine/render/Renderer.h"

using namespace engine;

namespace {

constexpr Color kIdleColor{0.3373f, 0.3961f, 0.4549f, 1.0f};
constexpr Color kPullingColor{0.6619079f, 0.6838235f, 0.2866025f, 1.0f};

}  // namespace

void Magnet::Describe(Fields<Magnet>& fields) {
    fields.Add("MagnetRender", &Magnet::MagnetRender);
}

void Magnet::OnStart() {
    // Repeat keeps the angle below 360: a rotation of 270 gives 450, which becomes 90.
    GetComponent<AreaEffector>()->SetForceAngle(Repeat(Owner().Euler().z + 180.0f, 360.0f));
    MagnetRender->SetColor(kIdleColor);
}

void Magnet::OnTriggerEnter(Collider&) {
    MagnetRender->SetColor(kPullingColor);
}

void Magnet::OnTriggerExit(Collider&) {
    if (MagnetRender) MagnetRender->SetColor(kIdleColor);
}
