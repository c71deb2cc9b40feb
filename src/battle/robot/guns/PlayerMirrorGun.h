#pragma once

#include "battle/robot/guns/PlayerGun.h"

// Fires nothing itself: it spins a part of the robot, at its own pace, while the world is in slow motion.
class PlayerMirrorGun : public PlayerGun {
public:
    static void Describe(engine::Fields<PlayerMirrorGun>& fields);

private:
    void OnFrame() override;

    engine::Ref<engine::Object> _root;
    float _rotateSpeed = 180.0f;  // degrees a real second
};
