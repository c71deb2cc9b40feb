#pragma once

#include "battle/robot/guns/PlayerBeamGun.h"

// A laser that never stops, whether or not there is a target. It burns every enemy that it crosses, every frame.
class PlayerLazerGun : public PlayerBeamGun {
private:
    void OnEnableGun() override;
    void OnDisableGun() override;
    void UpdateGun() override;
};
