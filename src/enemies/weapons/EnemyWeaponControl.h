#pragma once

#include "enemies/weapons/FireControl.h"

// Fires one kind of weapon in a steady rhythm from the start of the level, for as long as it is enabled.
class EnemyWeaponControl : public FireControl {
public:
    static void Describe(engine::Fields<EnemyWeaponControl>& fields);

private:
    void OnStart() override { ArmAutomatic(); }
    void OnPhysicsStep() override { RunAutomatic(); }
};
