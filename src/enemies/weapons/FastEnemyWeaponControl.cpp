/*
 * Picks a weapon by the share of the level's enemies that are gone, and mounts another when that
 * share reaches a new band. OnFrame holds the choice back until the player is a robot, except in
 * ball levels, while the fire itself runs in the physics step.
 */
#include "enemies/weapons/FastEnemyWeaponControl.h"

#include <algorithm>

#include "battle/BattleManager.h"
#include "battle/player/PlayerSystem.h"
#include "engine/content/Fields.h"
#include "framework/App.h"

using namespace engine;
using namespace Vexa;

namespace {

bool IsWaitingForRobot() {
    if (App::Battle().playerMode() == LevelPlayerMode::Ball) return false;
    const Ref<PlayerSystem> player = App::Battle().playerSystem();
    return !player || !player->isRobot();
}

}  // namespace

void FastEnemyWeaponControl::Describe(Fields<FastEnemyWeaponControl>& fields) {
    fields.Inherit<FireControl>().Add("weaponList", &FastEnemyWeaponControl::weaponList);
}

void FastEnemyWeaponControl::OnFrame() {
    // With a maximum of zero, IndexForKills would divide by zero.
    if (IsWaitingForRobot() || App::Battle().EnemyMaxCount() == 0) return;
    const int index = IndexForKills();
    if (std::exchange(weaponIndex, index) != index) initWeapon(weaponList[index]);
}

// At an exact third the quotient rounds to just below the whole number, so the change comes one kill later.
int FastEnemyWeaponControl::IndexForKills() const {
    const int count = static_cast<int>(weaponList.size());
    const float weaponProportion = 1.0f / static_cast<float>(count);
    const float proportion =
        static_cast<float>(App::Battle().EnemyCount()) / static_cast<float>(App::Battle().EnemyMaxCount());
    // With three weapons and 6 of 10 enemies left, 0.4 over a third is 1.2, so index 1. With none
    // left the quotient reaches 3, which the clamp brings back to 2.
    return std::clamp(static_cast<int>((1.0f - proportion) / weaponProportion), 0, count - 1);
}

void FastEnemyWeaponControl::initWeapon(const weaponInfo& weapon) {
    currentWeapon = weapon;
    ArmAutomatic();
}
