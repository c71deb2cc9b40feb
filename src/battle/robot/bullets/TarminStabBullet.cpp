/*
 * Raises a row of spikes one by one and hurts enemies during a set part of each spike's time.
 * Being enabled clears the state of the last use, and Init must follow it, since OnFrame waits for
 * _inited. Init sets the spikes out along the shot; each frame then counts the row's life, raises
 * the next spike if it is due and moves the raised ones. The whole row shares _attackedObjs, so an
 * enemy struck by one spike is passed over by the others.
 */
#include "battle/robot/bullets/TarminStabBullet.h"

#include <algorithm>

#include "battle/BattleManager.h"
#include "battle/robot/HurtEnemy.h"
#include "data/settings/LayerResources.h"
#include "devtools/GizmosUtility.h"
#include "engine/content/Fields.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Scene.h"
#include "framework/App.h"

using namespace engine;

void TarminStabBullet::Describe(Fields<TarminStabBullet>& fields) {
    using Self = TarminStabBullet;
    fields.Inherit<ElementBehavior>()
        .Add("_stabTemplate", &Self::_stabTemplate)
        .Add("_stabSize", &Self::_stabSize)
        .Add("_stabAttackRange", &Self::_stabAttackRange)
        .Add("_stabSpace", &Self::_stabSpace)
        .Add("_stabTimeSpace", &Self::_stabTimeSpace)
        .Add("_stabTime", &Self::_stabTime)
        .Add("_stabCnt", &Self::_stabCnt)
        .Add("_stabCurve", &Self::_stabCurve)
        .Add("_damageValue", &Self::_damageValue)
        .Add("_damageType", &Self::_damageType)
        .Add("_stabHeight", &Self::_stabHeight);
}

void TarminStabBullet::Stab::Switch(bool isUp) {
    enable = isUp;
    timer = 0.0f;
    attack->SetActive(isUp);
}

void TarminStabBullet::OnEnable() {
    _enableIndex = -1;
    _timer = 0.0f;
    _inited = false;
    _attackedObjs.clear();
    ResetStabs();
}

void TarminStabBullet::Init(Vec3 pos, Vec2 direction, Vec2 stabAttackRange, float stabSpace, float stabTimeSpace,
                            float stabTime, float stabCnt, const Curve& stabCurve, int damageValue) {
    _stabAttackRange = stabAttackRange;
    _stabSpace = stabSpace;
    _stabTimeSpace = stabTimeSpace;
    _stabTime = stabTime;
    _stabCnt = stabCnt;
    _stabCurve = stabCurve;
    _damageValue = damageValue;
    _timer = _lifeTimer = 0.0f;
    _lifeTime = (stabCnt + 1.0f) * stabSpace;  // a second for each unit of its length
    Init(pos, direction);
}

void TarminStabBullet::Init(Vec3 pos, Vec2 direction) {
    Owner().SetPosition(pos);
    _direction = Normalized(direction);
    _angle = Angle(ToVec2(kUp), _direction);
    MakeStabs();
    ResetStabs();
    _inited = true;
}

void TarminStabBullet::MakeStabs() {
    // The count is rounded down and kept from going below zero: 4.9 gives 4 spikes. Spikes from an
    // earlier use stay, and only the difference is made or destroyed.
    const int count = std::max(0, FloorToInt(_stabCnt));
    while (std::ssize(_stabs) < count) _stabs.push_back({.attack = Instantiate(_stabTemplate, {.parent = Owner()})});
    while (std::ssize(_stabs) > count) {
        _stabs.front().attack->Destroy();
        _stabs.erase(_stabs.begin());
    }
}

void TarminStabBullet::ResetStabs() {
    Vec3 position = Owner().Position();
    for (Stab& stab : _stabs) {
        stab.Disable();
        stab.attack->SetPosition(position);
        stab.attack->SetRotation(Facing(_direction));
        position += ToVec3(_direction * _stabSpace);
    }
}

void TarminStabBullet::OnFrame() {
    if (!_inited) return;
    _lifeTimer += Time::Delta();
    if (_lifeTimer >= _lifeTime) {
        Vexa::App::Battle().RecycleBullet(*this);
        return;
    }

    RaiseNextStab();
    for (Stab& stab : _stabs) {
        if (stab.enable) UpdateStab(stab);
    }
}

void TarminStabBullet::RaiseNextStab() {
    if (_enableIndex + 1 >= std::ssize(_stabs)) return;
    _timer += Time::Delta();
    if (_timer <= _stabTimeSpace) return;
    // The time beyond the step is carried over, so the rhythm does not drift: 0.45 at a step of
    // 0.4 leaves 0.05. However long the frame, at most one spike rises in it.
    _timer = Repeat(_timer, _stabTimeSpace);
    _stabs[++_enableIndex].Enable();
}

void TarminStabBullet::UpdateStab(Stab& stab) {
    stab.timer += Time::Delta();
    const float share = Clamp01(stab.timer / _stabTime);
    const Vec2 position = stab.attack->Position2D();
    // It strikes in every frame of this window, which lies between 0.4 and 0.6 seconds for a spike
    // that lasts one second.
    if (share > _stabAttackRange.x && share < _stabAttackRange.y) Strike(position);
    // With _stabHeight at 0.4, a curve value of 0 puts the spike at z 0.4, 0.25 at 0.3, and 1 at
    // 0.
    stab.attack->SetPosition(ToVec3(position, (1.0f - _stabCurve.Evaluate(share)) * _stabHeight));
    if (share >= 1.0f) stab.Disable();
}

void TarminStabBullet::Strike(Vec2 position) {
    for (const Ref<Collider>& collider : Physics::OverlapBoxAll(position, _stabSize, _angle, LayerResources::enemy())) {
        if (!collider) continue;  // An earlier victim took it along.
        const Ref<Object> victim = collider->Owner();
        // Objects are compared, not colliders, so an enemy with several colliders in the box is
        // hurt once.
        if (std::ranges::find(_attackedObjs, victim) != _attackedObjs.end()) continue;
        _attackedObjs.push_back(victim);
        HurtEnemy(victim, _damageValue, _damageType);
    }
}

void TarminStabBullet::OnDrawGizmos(Gizmos& gizmos) {
    for (const Stab& stab : _stabs) {
        const Vec3 center = stab.attack->Position();
        GizmosUtility::DrawCube2D(gizmos, center, TurnZ(_angle), Vec2(1.0f), _stabSize, center, {1.0f, 0.0f, 0.0f});
    }
}
