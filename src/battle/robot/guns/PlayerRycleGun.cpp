/*
 * Makes a fixed set of blades and moves each between two states: out on the orbit, or hidden in a
 * queue. Each unpaused frame with the gun on turns the orbit, lets the blades that are out cut,
 * and then advances the one timer that brings hidden blades back. Switching the gun on or off
 * hides them all, so they return one by one from the front of the queue.
 */
#include "battle/robot/guns/PlayerRycleGun.h"

#include "battle/robot/bullets/CyclePoint.h"
#include "data/settings/LayerResources.h"
#include "engine/content/Fields.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Gizmos.h"
#include "engine/scene/Scene.h"
#include "framework/combat/ICombatController.h"

using namespace engine;

void PlayerRycleGun::Describe(Fields<PlayerRycleGun>& fields) {
    using Self = PlayerRycleGun;
    fields.Inherit<PlayerGun>()
        .Add("_pointTemplate", &Self::_pointTemplate)
        .Add("_recoverSpace", &Self::_recoverSpace)
        .Add("_pointSize", &Self::_pointSize)
        .Add("_damageType", &Self::_damageType)
        .Add("_damageValue", &Self::_damageValue)
        .Add("_attackRadius", &Self::_attackRadius)
        .Add("_root", &Self::_root)
        .Add("_noDestroy", &Self::_noDestroy)
        .Add("_attackWall", &Self::_attackWall)
        .Add("_attackBrickWall", &Self::_attackBrickWall)
        .Add("_moveRadius", &Self::_moveRadius)
        .Add("_moveRotate", &Self::_moveRotate)
        .Add("_stopRadius", &Self::_stopRadius)
        .Add("_stopRotate", &Self::_stopRotate)
        .Add("_radiusChangeSpeed", &Self::_radiusChangeSpeed)
        .Add("_rotateChangeSpeed", &Self::_rotateChangeSpeed);
}

void PlayerRycleGun::OnCreate() {
    _attackLayer = LayerResources::enemy();
    if (_attackWall) _attackLayer = _attackLayer | LayerResources::wall();
    // Decided after the wall mask, so this flag has the last word on the brick wall's bits. Bombs
    // are taken out last, whatever was added before.
    _attackLayer =
        _attackBrickWall ? _attackLayer | LayerResources::brickWall() : _attackLayer & ~LayerResources::brickWall();
    _attackLayer = _attackLayer & ~LayerResources::boom();

    for (int index = 0; index < _pointSize; ++index) {
        const Ref<Object> blade = Instantiate(_pointTemplate, {.parent = _root});
        // Three blades get the angles 0, 120 and 240.
        _points.push_back(
            {.target = blade->GetComponent<CyclePoint>(), .angle = 360.0f / _pointSize * static_cast<float>(index)});
    }
    // Waits until every blade is in the vector, because the queue holds pointers to its elements
    // and a growing vector would move them.
    for (Point& point : _points) PutAway(point);
    Reset();
    // Zero seconds turn nothing, but put the blades in their places on the orbit.
    Orbit(0.0f);
}

void PlayerRycleGun::Reset() {
    _timer = 0.0f;
    _currentRadius = _stopRadius;
    _currentRotate = _stopRotate;
    SetValue(0.0f);
    for (Point& point : _points) {
        // Only blades that are out go away, since one already in the queue would be queued twice.
        if (point.canAttack) PutAway(point);
    }
}

void PlayerRycleGun::UpdateGun() {
    if (Time::Delta() == 0.0f) return;  // Nobody wins a level from the pause screen.
    Orbit(Time::Delta());
    for (Point& point : _points) {
        // Tested blade by blade, because a hit earlier in this loop may have put the rest away.
        if (point.canAttack) Cut(point);
    }
    Recover();
}

void PlayerRycleGun::Orbit(float seconds) {
    const bool isWalking = IsWalking();
    // Both values glide to their goal. With a _rotateChangeSpeed of 10, going from 30 to 60
    // degrees a second takes 3 seconds.
    _currentRotate = MoveTowards(_currentRotate, isWalking ? _moveRotate : _stopRotate, _rotateChangeSpeed * seconds);
    _currentRadius = MoveTowards(_currentRadius, isWalking ? _moveRadius : _stopRadius, _radiusChangeSpeed * seconds);
    _root->Rotate(kForward * _currentRotate * seconds);

    // About the axis that points at the camera: the blades go clockwise while the root goes the other way.
    const float rootAngle = _root->Euler().z;
    for (const Point& point : _points) {
        const Vec2 offset = Rotated({0.0f, _currentRadius}, -(rootAngle + point.angle));
        point.target->Owner().SetPosition(_root->Position() + ToVec3(offset));
    }
}

void PlayerRycleGun::Cut(Point& point) {
    // One collider at most comes back, so a blade hits one thing a frame. Something without a
    // combat controller takes no damage but still uses the blade up.
    const Ref<Collider> touched =
        Physics::OverlapCircle(point.target->Owner().Position2D(), _attackRadius, _attackLayer);
    if (!touched) return;
    // First, because a hit can cost the robot its life and so put every blade away.
    if (!_noDestroy) PutAway(point);
    if (const auto victim = touched->GetComponent<ICombatController>()) victim->Damage(_damageValue, _damageType);
}

void PlayerRycleGun::PutAway(Point& point) {
    point.canAttack = false;
    point.target->Hide();
    _disablePoints.push_back(&point);
}

void PlayerRycleGun::Recover() {
    // Held at zero while no blade is missing, so the first one lost waits the full time. The timer
    // is shared: with a _recoverSpace of 2, two blades lost together return after about 2 and 4
    // seconds.
    _timer = _disablePoints.empty() ? 0.0f : _timer + Time::Delta();
    SetValue(InverseLerp(0.0f, _recoverSpace, _timer));
    // With an empty queue the timer is 0 and the method ends here, which protects front() below as
    // long as _recoverSpace is not negative.
    if (_timer <= _recoverSpace) return;

    _timer -= _recoverSpace;
    Point& point = *_disablePoints.front();
    _disablePoints.pop_front();
    point.canAttack = true;
    point.target->Show();
}

void PlayerRycleGun::OnDrawGizmos(Gizmos& gizmos) {
    for (const Point& point : _points) gizmos.Circle(point.target->Owner().Position(), _attackRadius);
}
