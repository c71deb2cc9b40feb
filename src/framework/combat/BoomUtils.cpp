/*
 * Carries out an explosion: the battle manager takes back the bullets in range, then the owner of
 * each collider in the circle is hit through ICombatController. A hit can set off another blast
 * while the loop is still running, so handles are tested again before use.
 */
#include "framework/combat/BoomUtils.h"

#include <algorithm>

#include "battle/BattleManager.h"
#include "engine/physics/Physics.h"
#include "framework/App.h"
#include "framework/combat/ICombatController.h"

using namespace engine;

namespace Vexa::Tool::BoomUtils {
namespace {

constexpr float kPushFactor = 1.5f;  // speed for each unit of distance and of range

void Blast(Object& victim, Vec2 center, float damageRange) {
    const Ref<ICombatController> receiver = victim.GetComponent<ICombatController>();
    if (!receiver) return;
    receiver->Damage(kLethalDamage, Data::DamageType::Bomb);
    // The damage may have destroyed the victim, so the handle is tested once more.
    if (!receiver || receiver->CombatType() != CombatType::Player) return;
    const Vec2 outwards = victim.Position2D() - center;
    // A player 2 units from the centre of a blast of range 3 gets a speed of 2 * 3 * 1.5 = 9. The
    // speed grows with distance.
    receiver->PushByBlast(Normalized(outwards), Length(outwards) * damageRange * kPushFactor);
}

}  // namespace

void RadiusClear(Vec3 centerPosition, float damageRange, LayerMask aliveLayer,
                 const std::vector<Ref<Object>>& ignoreObjs) {
    App::Battle().RecycleBullet(centerPosition, damageRange);
    const Vec2 center = ToVec2(centerPosition);
    for (const Ref<Collider>& collider : Physics::OverlapCircleAll(center, damageRange, aliveLayer)) {
        if (!collider) continue;  // taken by a blast that this one has set off
        const Ref<Object> victim = collider->Owner();
        if (std::find(ignoreObjs.begin(), ignoreObjs.end(), victim) == ignoreObjs.end()) {
            Blast(*victim, center, damageRange);
        }
    }
}

}  // namespace Vexa::Tool::BoomUtils
