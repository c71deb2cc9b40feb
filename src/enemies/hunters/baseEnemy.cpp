/*
 * Gives hunters their target, their turning and their steps, and leaves it to the derived class to
 * decide when to use them. OnFrame only fills in a missing target, so moveToPlayer and
 * calculateDist must not be called before one is found.
 */
#include "enemies/hunters/baseEnemy.h"

#include "enemies/core/EnemyUtils.h"
#include "engine/content/Fields.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Gizmos.h"

using namespace engine;

void baseEnemy::Describe(Fields<baseEnemy>& fields) {
    fields.Add("target", &baseEnemy::target)
        .Add("moveSpeed", &baseEnemy::moveSpeed)
        .Add("rotSpeed", &baseEnemy::rotSpeed)
        .Add("triggerArea", &baseEnemy::triggerArea)
        .Add("chargeArea", &baseEnemy::chargeArea)
        .Add("avoidArea", &baseEnemy::avoidArea)
        .Add("showArea", &baseEnemy::showArea);
}

void baseEnemy::OnFrame() {
    // Asked again in each frame without a target, as the player may come later.
    if (!target) target = EnemyUtils::PlayerTarget();
}

void baseEnemy::moveToPlayer(Step state) {
    rotToPlayer(target->Position(), rotSpeed);
    // The enum's value is the sign of the step, so Back reverses it. The step follows the way the
    // enemy faces now, not the straight line to the target, so it comes round in a curve while it
    // is still turning.
    if (state != Step::None)
        Body().MoveBy(-ToVec2(Owner().Up()) * static_cast<float>(state) * moveSpeed * Time::Delta());
}

void baseEnemy::rotToPlayer(Vec3 fixPosition, float rotateSpeed) {
    direction = Normalized(ToVec2(fixPosition) - Owner().Position2D());
    // TurnTowards turns the up axis, so the direction is negated to bring the down axis, its
    // front, to the point.
    EnemyUtils::TurnTowards(Owner(), -direction, rotateSpeed);
}

float baseEnemy::calculateDist() const {
    return Distance(target->Position2D(), Owner().Position2D());
}

Rigidbody& baseEnemy::Body() const {
    return *GetComponent<Rigidbody>();
}

void baseEnemy::DrawAreas(Gizmos& gizmos) const {
    if (!showArea) return;
    gizmos.SetColor({0, 1, 0, 1});
    gizmos.Circle(Owner().Position(), triggerArea);
    gizmos.SetColor({1, 0, 0, 1});
    gizmos.Circle(Owner().Position(), chargeArea);
    gizmos.SetColor({1, 1, 0, 1});
    gizmos.Circle(Owner().Position(), avoidArea);
}
