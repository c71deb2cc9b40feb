/*
 * Turns the ball's input off when it enters the trigger and on again when it leaves.
 */
#include "battle/triggers/CloseInput.h"

#include "battle/ball/RoleController.h"
#include "data/settings/LayerResources.h"
#include "engine/physics/Collider.h"

using namespace engine;
using namespace Vexa;

namespace {

void SetBallInput(const Object& object, bool isEnabled) {
    // Tag and layer must both match; an object that passes but has no RoleController is left
    // alone.
    if (!object.HasTag("Player") || !LayerResources::player().Contains(object.Layer())) return;
    if (const auto ball = object.GetComponent<Player::RoleController>()) ball->SetInputStatus(isEnabled);
}

}  // namespace

void CloseInput::OnTriggerEnter(Collider& other) {
    SetBallInput(other.Owner(), false);
}

void CloseInput::OnTriggerExit(Collider& other) {
    SetBallInput(other.Owner(), true);
}
