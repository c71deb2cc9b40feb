/*
 * Moves a bullet by casting a ray over the coming step: if the way is free it advances, otherwise
 * it stops at the hit point, is recycled and hurts what it met. The longer Init calls store their
 * values and pass on to the shortest, which resets position, direction, timer and trail.
 */
#include "battle/robot/bullets/TarminBullet.h"

#include "battle/BattleManager.h"
#include "battle/robot/HurtEnemy.h"
#include "data/settings/LayerResources.h"
#include "engine/content/Fields.h"
#include "engine/physics/Physics.h"
#include "engine/render/effects/TrailRenderer.h"
#include "framework/App.h"

using namespace engine;

void TarminBullet::Describe(Fields<TarminBullet>& fields) {
    fields.Inherit<ElementBehavior>()
        .Add("trailRenderer", &TarminBullet::trailRenderer)
        .Add("_speed", &TarminBullet::_speed)
        .Add("_lifeTime", &TarminBullet::_lifeTime)
        .Add("_speedLifeCurve", &TarminBullet::_speedLifeCurve)
        .Add("_damageValue", &TarminBullet::_damageValue);
}

void TarminBullet::Init(Vec3 pos, Vec2 direction) {
    _direction = direction;
    _timer = 0.0f;
    Owner().SetPosition(pos);
    Owner().SetRotation(Facing(direction));
    // Cleared after the move, so no streak is drawn from where the bullet was before.
    if (trailRenderer) trailRenderer->Clear();
}

void TarminBullet::Init(Vec3 pos, Vec2 direction, float speed) {
    _speed = speed;
    Init(pos, direction);
}

void TarminBullet::Init(Vec3 pos, Vec2 direction, float speed, int damageValue, float lifeTime,
                        const Curve& speedLifeCurve) {
    _damageValue = damageValue;
    _lifeTime = lifeTime;
    _speedLifeCurve = speedLifeCurve;
    Init(pos, direction, speed);
}

void TarminBullet::BulletDestroy() {
    Vexa::App::Battle().RecycleBullet(*this);
}

void TarminBullet::OnFrame() {
    _timer += Time::Delta();
    if (_timer >= _lifeTime) {
        BulletDestroy();
        return;
    }

    // The direction has to be of length 1 for _speed to mean units a second: speed 4, curve 1 and
    // a frame of 0.02 seconds make a step of 0.08.
    const Vec2 step = _direction * _speedLifeCurve.Evaluate(_timer / _lifeTime) * _speed * Time::Delta();
    const LayerMask obstacles =
        LayerResources::wall() | LayerResources::boom() | LayerResources::mirror() | LayerResources::enemy();
    const auto hit = Physics::Raycast(Owner().Position2D(), _direction, Length(step), obstacles);
    if (!hit) {
        Owner().Translate(ToVec3(step));
        return;
    }

    // Parked first: a kill may clear the bullets nearby, this one among them.
    Owner().SetPosition2D(hit->point);
    BulletDestroy();
    HurtEnemy(hit->object, _damageValue, Vexa::Data::DamageType::Bullet);
}
