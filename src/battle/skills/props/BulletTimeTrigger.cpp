/*
 * Starts bullet time when the player touches the pad, then blocks itself through _isUsed. Leaving
 * the pad starts a routine that waits for the ball to get clear, rests, and lifts the block. The
 * animator's isUsed flag changes together with _isUsed.
 */
#include "battle/skills/props/BulletTimeTrigger.h"

#include "battle/BattleManager.h"
#include "battle/player/PlayerSystem.h"
#include "data/settings/LayerResources.h"
#include "data/tables/GameData.h"
#include "engine/animation/Animator.h"
#include "engine/content/Fields.h"
#include "engine/physics/Physics.h"
#include "engine/render/effects/ParticleSystem.h"
#include "framework/App.h"
#include "framework/time/TimeManager.h"

using namespace engine;
using namespace Vexa;

namespace {

constexpr float kClearance = 2.3f;  // how far the ball has to go
constexpr float kRestSeconds = 0.8f;

}  // namespace

void BulletTimeTrigger::Describe(Fields<BulletTimeTrigger>& fields) {
    fields.Add("_particleSystem", &BulletTimeTrigger::_particleSystem).Add("_animator", &BulletTimeTrigger::_animator);
}

void BulletTimeTrigger::OnTriggerEnter(Collider& other) {
    if (_isUsed || !other.Owner().HasTag("Player")) return;
    SetUsed(true);
    _particleSystem->Play();
    App::Time().StartBulletTime(App::Battle().playerSystem()->Info().Data().BulletTime);
}

void BulletTimeTrigger::OnTriggerExit(Collider&) {
    // One recovery at a time: a ball that crosses the edge again while the routine waits must not
    // start a second.
    if (_isUsed && Owner().IsActive() && !_recovery.IsRunning()) _recovery = StartRoutine(Recover());
}

void BulletTimeTrigger::SetUsed(bool isUsed) {
    _isUsed = isUsed;
    _animator->SetBool("isUsed", isUsed);
}

// Polls once a frame until no player collider lies within kClearance. A ball that turns back
// during this wait prolongs it, and as _isUsed is still set, it does not set off the pad.
Routine BulletTimeTrigger::Recover() {
    while (Physics::OverlapCircle(Owner().Position2D(), kClearance, LayerResources::player())) co_await NextFrame();
    co_await RealSeconds(kRestSeconds);
    SetUsed(false);
}
