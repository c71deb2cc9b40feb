#pragma once

#include "enemies/weapons/FireControl.h"

// An enemy that grows fiercer as the others fall: it works through a list of weapons, each for an equal share of
// the level's kills.
class FastEnemyWeaponControl : public FireControl {
public:
    static void Describe(engine::Fields<FastEnemyWeaponControl>& fields);

    int WeaponIndex() const { return weaponIndex; }

private:
    void OnCreate() override { initWeapon(weaponList.at(0)); }
    void OnEnable() override { weaponIndex = 0; }
    void OnPhysicsStep() override { RunAutomatic(); }
    void OnFrame() override;

    // A burst that is under way goes on with the new weapon.
    void initWeapon(const weaponInfo& weapon);
    int IndexForKills() const;

    std::vector<weaponInfo> weaponList;

    int weaponIndex = 0;
};
