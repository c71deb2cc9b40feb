/*
 * Runs a small state machine for a walking carrier. Each frame checkStatus picks the state from
 * what the carrier sees, and actionStatus turns it into animation and velocity. An attack locks
 * both the state and the movement through isAttacking, which this class sets and the subclass has
 * to clear.
 */
#include "enemies/carriers/CarrierWalker.h"

#include "enemies/ai/SentinelAnimation.h"
#include "enemies/core/EnemyUtils.h"
#include "engine/animation/Animator.h"
#include "engine/content/Fields.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

using namespace engine;

namespace {

constexpr float kStandUpSeconds = 1.0f;
constexpr float kArrivalDistance = 1.0f;

}  // namespace

void CarrierWalker::Describe(Fields<CarrierWalker>& fields) {
    fields.Add("_animator", &CarrierWalker::_animator)
        .Add("rb2d", &CarrierWalker::rb2d)
        .Add("moveSpeed", &CarrierWalker::moveSpeed)
        .Add("viewDistance", &CarrierWalker::viewDistance)
        .Add("blockLayer", &CarrierWalker::blockLayer)
        .Add("playerLayer", &CarrierWalker::playerLayer);
}

void CarrierWalker::OnFrame() {
    const Ref<Object> target = EnemyUtils::PlayerBody();
    if (!target) return;

    checkStatus(*target);
    if (isAttacking) return;
    // Only the acting waits while it stands up; checkStatus above still follows the player.
    if (up && timer < kStandUpSeconds) {
        timer += Time::Delta();
    } else {
        actionStatus();
    }
}

bool CarrierWalker::CanSee(const Object& target) const {
    const float distance = Distance(Owner().Position(), target.Position());
    if (distance > viewDistance) return false;
    const Vec2 eyes = Owner().Position2D();
    const auto hit = Physics::Raycast(eyes, target.Position2D() - eyes, distance, blockLayer | playerLayer);
    // The first thing on the ray decides. A blocker in front hides the player, and a ray that
    // meets nothing counts as not seen.
    return hit && !blockLayer.Contains(hit->object->Layer());
}

void CarrierWalker::checkStatus(const Object& target) {
    const bool roleInVision = CanSee(target);
    // Comes before the attack check, so the last sighting stays fresh during a strike.
    if (roleInVision) LastPosition = target.Position();
    if (isAttacking) return;

    if (!roleInVision) {
        // An idle carrier that sees nobody stays idle, as it has no sighting to walk to.
        if (_status != robotStatus::idel) _status = robotStatus::explore;
    } else if (IsInReach(Distance(Owner().Position(), LastPosition))) {
        // Reach is tested before walking, so a player close enough is attacked and not approached
        // further.
        _status = robotStatus::attack;
    } else if (std::exchange(_status, robotStatus::move) == robotStatus::idel) {
        _animator->SetBool(SentinelAnimation::kOnGuard, true);
        up = true;
    }
}

void CarrierWalker::actionStatus() {
    switch (_status) {
        case robotStatus::idel: Stand(); break;
        case robotStatus::move: WalkTo(LastPosition); break;
        case robotStatus::attack:
            // Stops the body first, because no movement code runs until the attack is over.
            Stand();
            // Set before the strike, so that one ending at once can still clear it.
            isAttacking = true;
            Strike();
            break;
        case robotStatus::explore:
            WalkTo(LastPosition);
            // Measured in the plane, so a difference in height cannot keep it from arriving. The
            // next frame's Stand then stops it.
            if (Distance(Owner().Position2D(), ToVec2(LastPosition)) <= kArrivalDistance) _status = robotStatus::idel;
            break;
    }
}

void CarrierWalker::Stand() {
    _animator->SetBool(SentinelAnimation::kMoving, false);
    Move({});
}

void CarrierWalker::WalkTo(Vec3 point) {
    _animator->SetBool(SentinelAnimation::kMoving, true);
    _animator->SetBool(SentinelAnimation::kIdle, true);
    Move(Normalized(ToVec2(point) - Owner().Position2D()));
}

void CarrierWalker::Move(Vec2 direction) {
    _animator->SetFloat("MoveX", direction.x);
    _animator->SetFloat("MoveY", direction.y);
    // The body keeps this velocity until it is set again, which is why Stand passes a zero
    // direction.
    rb2d->SetVelocity(direction * moveSpeed);
}
