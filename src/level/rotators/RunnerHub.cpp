/*
 * Turns collisions on blades into rotation of _centerRoot. RunnerBlades filters contacts by layer
 * and passes them to Hit, which works out the knock and sets up a turn; OnFrame then carries it
 * out until _timer reaches _maxTimer. A FixedAngle hub blends between two stored rotations, while
 * a Normal hub adds a little rotation each frame.
 */
#include "level/rotators/RunnerHub.h"

#include "engine/content/Fields.h"
#include "engine/physics/Collision.h"
#include "engine/time/Time.h"

using namespace engine;

void RunnerHub::Describe(Fields<RunnerHub>& fields) {
    fields.Add("_centerRoot", &RunnerHub::_centerRoot)
        .Add("_mode", &RunnerHub::_mode)
        .Add("_rotateAngle", &RunnerHub::_rotateAngle)
        .Add("_rotateSpeed", &RunnerHub::_rotateSpeed)
        .Add("_angleSpeedImpact", &RunnerHub::_angleSpeedImpact)
        .Add("_rotateTime", &RunnerHub::_rotateTime)
        .Add("_rotateCurve", &RunnerHub::_rotateCurve);
}

void RunnerHub::Hit(const Collision& collision) {
    const Vec2 arm = collision.point - _centerRoot->Position2D();
    // Only the speed along the contact normal counts; sliding along a blade adds nothing.
    const Vec2 push = collision.normal * glm::dot(collision.relativeVelocity, collision.normal);
    const float knock = Cross(arm, push);  // the radius times the speed across it, anticlockwise

    _maxTimer = _rotateTime;
    if (_mode == Mode::FixedAngle) {
        // The turn starts from the present rotation, so a knock in mid-turn adds its angle to
        // wherever the hub has got to.
        _oldRotate = _centerRoot->Rotation();
        _newRotate = FromEuler(_centerRoot->Euler() + kForward * (Sign(knock) * _rotateAngle));
    } else {
        _angleVelocity = knock * kDegreesToRadians;
        // With _rotateTime 3 and _angleSpeedImpact 5, a knock of 10 lasts 6 seconds.
        if (_angleSpeedImpact > 0.0f) _maxTimer *= std::abs(knock) / _angleSpeedImpact;
    }
    _timer = 0.0f;
    _rotating = _mode == Mode::FixedAngle || knock != 0.0f;
}

void RunnerHub::OnFrame() {
    if (!_rotating) return;
    const Vec3 fullTurn = kForward * (_rotateSpeed * _angleVelocity * Time::Delta());
    // Returning here leaves _timer and _rotating as they are, so the hub keeps its full speed
    // until another knock.
    if (_mode == Mode::Normal && _rotateTime < 0.0f) return _centerRoot->Rotate(fullTurn);

    _timer += Time::Delta();
    _rotating = _timer < _maxTimer;
    // The last frame reads the curve at exactly 1, so a FixedAngle hub does not end a fraction of
    // a frame short.
    const float share = _rotateCurve.Evaluate(_rotating ? _timer / _maxTimer : 1.0f);
    if (_mode == Mode::FixedAngle) {
        _centerRoot->SetRotation(Slerp(_oldRotate, _newRotate, share));
    } else {
        _centerRoot->Rotate(fullTurn * share);
    }
}

void RunnerBlades::Describe(Fields<RunnerBlades>& fields) {
    fields.Add("_runnerHub", &RunnerBlades::_runnerHub).Add("_hitLayer", &RunnerBlades::_hitLayer);
}

void RunnerBlades::OnCollisionEnter(const Collision& collision) {
    if (_hitLayer.Contains(collision.object->Layer())) _runnerHub->Hit(collision);
}
