#pragma once

#include "engine/scene/Component.h"

// A turret's head: it turns after the player no faster than it can, so a quick ball gets round it.
class EnemyAim : public engine::Component {
public:
    static void Describe(engine::Fields<EnemyAim>& fields);

    // It holds still while its robot sleeps and for a moment after each shot.
    bool IsAiming() const { return aiming; }
    void SetAiming(bool isAiming) { aiming = isAiming; }

private:
    void OnFrame() override;

    float aimSpeed = 0.0f;  // degrees a second
    bool startAim = true;   // whether it faces the player from the first moment
    bool aiming = true;

    engine::Ref<engine::Object> target;
};

// Faces the player at every moment, as an eye does.
class AimPlayer : public engine::Component {
    void OnFrame() override;

    engine::Ref<engine::Object> player;
};
