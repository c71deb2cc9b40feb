#pragma once

#include "battle/robot/bullets/PlayerBullet.h"
#include "engine/core/Curve.h"

namespace engine {
class TrailRenderer;
}

// A bullet of the robot's. It flies straight until its life is over or it meets an enemy, a wall, a mirror or a
// bomb. It feels its way with a ray, so however fast it is, it passes through nothing.
class TarminBullet : public PlayerBullet {
public:
    static void Describe(engine::Fields<TarminBullet>& fields);

    void Init(engine::Vec3 pos, engine::Vec2 direction) override;
    void Init(engine::Vec3 pos, engine::Vec2 direction, float speed);
    void Init(engine::Vec3 pos, engine::Vec2 direction, float speed, int damageValue, float lifeTime,
              const engine::Curve& speedLifeCurve);
    void BulletDestroy();

private:
    void OnFrame() override;

    engine::Ref<engine::TrailRenderer> trailRenderer;  // there may be none
    float _speed = 4.0f;
    float _lifeTime = 3.0f;
    engine::Curve _speedLifeCurve;  // multiplies the speed, over the life from 0 to 1
    int _damageValue = 1;

    float _timer = 0.0f;
    engine::Vec2 _direction{};
};
