/*
 * Switches the object's polygon colliders to triggers on the ground and back to solid off it,
 * looking them up afresh at each event.
 */
#include "level/traps/GroundController.h"

#include "engine/physics/Collider.h"
#include "framework/App.h"
#include "framework/events/EventManager.h"

using namespace engine;

void GroundController::OnCreate() {
    Vexa::App::Event().Add(EventNames::Player::RoleGroundState, this, &GroundController::OnRoleGroundState);
}

void GroundController::OnRoleGroundState(bool isOnGround) {
    for (const Ref<PolygonCollider>& piece : Owner().GetComponents<PolygonCollider>()) piece->SetTrigger(isOnGround);
}
