#include "enemies/core/EnemyUtils.h"

#include "battle/BattleManager.h"
#include "battle/player/PlayerSystem.h"
#include "engine/scene/Scene.h"
#include "framework/App.h"
#include "framework/combat/ICombatController.h"
#include "framework/tools/MathUtils.h"

using namespace engine;
using namespace Vexa;

namespace EnemyUtils {

Ref<Object> PlayerTarget() {
    const Ref<PlayerSystem> player = App::Battle().playerSystem();
    return player ? player->target() : nullptr;
}

Quat FacingPoint(const Object& object, Vec3 point) {
    return Tool::MathUtils::LookRotation2D(ToVec2(point) - object.Position2D());
}

void Hurt(const Object& victim, int blood, Data::DamageType type) {
    if (Time::Delta() <= 0.0f) return;
    if (const auto receiver = victim.GetComponent<ICombatController>()) receiver->Damage(blood, type);
}

Ref<Object> Attach(const Template& part, Object& holder) {
    return Instantiate(part, {holder, holder.Position(), holder.Rotation()});
}

}  // namespace EnemyUtils
