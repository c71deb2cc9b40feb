/*
 * Switches a flag on the ball's RoleController as its collider enters and leaves the trigger.
 */
#include "level/zones/HappniessRoom.h"

#include "battle/ball/RoleController.h"
#include "data/settings/LayerResources.h"
#include "engine/physics/Collider.h"

using namespace engine;

namespace {

void SetInside(const Collider& visitor, bool isInside) {
    const auto ball = visitor.GetComponent<Vexa::Player::RoleController>();
    // A visitor needs both the component and a player layer; others pass without effect.
    if (ball && LayerResources::player().Contains(visitor.Owner().Layer())) ball->SetUseHappniess(isInside);
}

}  // namespace

void HappniessRoom::OnTriggerEnter(Collider& other) {
    SetInside(other, true);
}

void HappniessRoom::OnTriggerExit(Collider& other) {
    SetInside(other, false);
}
