/*
 * Answers each collision of the ball with sparks, a hit for the lighting and, last, the event for
 * listeners.
 */
#include "screens/menu/stage/MainUIRole.h"

#include "engine/content/Fields.h"
#include "engine/render/effects/ParticleSystem.h"
#include "level/lighting/SceneLightingManager.h"

using namespace engine;

namespace {

constexpr int kSparksPerHit = 30;

}  // namespace

void MainUIRole::Describe(Fields<MainUIRole>& fields) {
    fields.Add("_partical", &MainUIRole::_partical);
}

void MainUIRole::OnCollisionEnter(const Collision&) {
    _partical->Emit(kSparksPerHit);
    // This is the ball's own position, not the point of contact.
    SceneLightingManager::Instance()->Hit(Owner().Position());
    OnHitEvent();
}
