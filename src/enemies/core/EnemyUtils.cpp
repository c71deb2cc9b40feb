/*
 * Holds no state: the player is looked up through the battle on each call, so callers must expect
 * null and ask again rather than rely on an old answer. Turning works on the angle about z, and
 * damage goes through the combat interface.
 */
#include "enemies/core/EnemyUtils.h"

#include "battle/BattleManager.h"
#include "battle/player/PlayerSystem.h"
#include "data/settings/LayerResources.h"
#include "engine/scene/Scene.h"
#include "framework/App.h"
#include "framework/combat/BoomUtils.h"
#include "framework/combat/ICombatController.h"
#include "framework/tools/MathUtils.h"

using namespace engine;
using namespace Vexa;

namespace EnemyUtils {

Ref<Object> PlayerTarget() {
    const Ref<PlayerSystem> player = App::Battle().playerSystem();
    return player ? player->target() : nullptr;
}

Ref<Object> PlayerBody() {
    const Ref<PlayerSystem> player = App::Battle().playerSystem();
    if (!player || !player->current()) return nullptr;
    // Outside ball mode the current object counts only once the player is a robot.
    if (App::Battle().playerMode() != LevelPlayerMode::Ball && !player->isRobot()) return nullptr;
    return player->current()->gameObject();
}

void TurnTowards(Object& object, Vec2 direction, float degreesPerSecond) {
    // By angles, not quaternions, which lose the tiny steps of bullet time.
    const float goal = ToEuler(Tool::MathUtils::LookRotation2D(direction)).z;
    // The step is limited by speed and frame time: 90 degrees a second over 0.02 seconds allows at
    // most 1.8 degrees.
    object.SetRotation(TurnZ(MoveTowardsAngle(object.Euler().z, goal, degreesPerSecond * Time::Delta())));
}

void Blast(Vec3 center, float radius) {
    // The plain wall and the stick wall are not in this mask.
    Tool::BoomUtils::RadiusClear(
        center, radius,
        LayerResources::player() | LayerResources::enemy() | LayerResources::brickWall() | LayerResources::boom());
}

Quat FacingPoint(const Object& object, Vec3 point) {
    // Both points are flattened first, so a difference in depth doesn't tilt the object.
    return Tool::MathUtils::LookRotation2D(ToVec2(point) - object.Position2D());
}

void Hurt(const Object& victim, int blood, Data::DamageType type) {
    if (Time::Delta() <= 0.0f) return;
    // Looked up by interface, so whatever implements it is hurt in the same way.
    if (const auto receiver = victim.GetComponent<ICombatController>()) receiver->Damage(blood, type);
}

Ref<Object> Attach(const Template& part, Object& holder) {
    return Instantiate(part, {holder, holder.Position(), holder.Rotation()});
}

}  // namespace EnemyUtils
