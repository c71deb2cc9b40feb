#pragma once

#include "enemies/weapons/FireControl.h"

// Fires only while the enemy's state machine asks it to, and is frozen in between. It starts charged and keeps no
// silence at the start, whatever its weapon's settings say.
class EnemyWeaponAIControl : public FireControl {
public:
    static void Describe(engine::Fields<EnemyWeaponAIControl>& fields);

    bool IsFSMFire() const { return FSMFire; }
    void SetFSMFire(bool mayFire) { FSMFire = mayFire; }

private:
    void OnStart() override;
    void OnFrame() override;

    bool FSMFire = false;
};
