/*
 * Predicts where a thing will be and whether it will be on, from the sightings it has had so far.
 * Update measures the new shape, notes a switch between on and off, and, once enough time has
 * passed since the marked sighting, derives velocity, veer and spin. CenterAt, DistanceAt and
 * IsOnAt carry these forward from the latest sighting.
 */
#include "drive/pilot/Thing.h"

#include <algorithm>

#include "engine/time/Time.h"

using namespace engine;

namespace drive {
namespace {

constexpr float kShortestMeasure = 0.045f;  // over less, single physics steps would show as jerks
constexpr float kFastest = 40.0f;           // anything faster has been put somewhere else
constexpr float kSharpestVeer = 300.0f;     // anything sharper has bounced
constexpr float kSettleSeconds = 1.5f;
constexpr float kWatchSeconds = 4.0f;  // a trap that has rested this long keeps no rhythm
constexpr float kShortestRest = 0.5f;
constexpr float kRhythmSlack = 0.12f;

float Since(double moment) {
    return static_cast<float>(Time::Now() - moment);
}

}  // namespace

Thing::Thing(Sighting first)
    : Sighting(std::move(first)), _markedAt(Time::Now()), _markedDegrees(degrees), _firstSeenAt(Time::Now()) {
    Measure();
    _markedCenter = _center;
}

void Thing::Update(Sighting latest) {
    const bool wasOn = isOn;
    Sighting::operator=(std::move(latest));
    Measure();
    if (isOn != wasOn) NoteSwitch();
    if (Since(_markedAt) >= kShortestMeasure) NoteMotion(Since(_markedAt));
}

void Thing::Measure() {
    // A line, such as a beam, turns about its start.
    const std::size_t corners = shape.isFilled ? std::max<std::size_t>(shape.points.size() - 1, 1) : 1;
    _center = {};
    for (std::size_t index = 0; index < corners; ++index) _center += shape.points[index] / static_cast<float>(corners);
    _reach = 0.0f;
    for (const Vec2 point : shape.points) _reach = std::max(_reach, Distance(point, _center) + shape.radius);
}

void Thing::NoteMotion(float seconds) {
    Vec2 velocity = (_center - _markedCenter) / seconds;
    if (Length(velocity) > kFastest) velocity = {};
    const bool keepsMoving = Length(velocity) > 0.1f && Length(_velocity) > 0.1f;
    const float veer = keepsMoving ? SignedAngle(_velocity, velocity) / seconds : 0.0f;
    _veer = std::abs(veer) < kSharpestVeer ? veer : 0.0f;
    _velocity = velocity;
    const bool isRound = shape.points.size() == 1 && kind != Kind::Launcher;
    _spin = isRound ? 0.0f : DeltaAngle(_markedDegrees, degrees) / seconds;
    if (Length(velocity) > 0.05f || std::abs(_spin) > 1.0f) _movedAt = Time::Now();

    _markedAt = Time::Now();
    _markedCenter = _center;
    _markedDegrees = degrees;
}

void Thing::NoteSwitch() {
    // The first switch measures nothing, as the start of that phase was not seen. After it, isOn
    // is already the new state, so turning on ends an off phase.
    if (_switchedAt) (isOn ? _offFor : _onFor) = Since(*_switchedAt);
    _switchedAt = Time::Now();
}

Vec2 Thing::CenterAt(float ahead) const {
    if (std::abs(_veer) < 1.0f) return _center + _velocity * ahead;
    // The centre runs on a circle whose radius is speed over turning rate: at 2 units and 90
    // degrees a second it is 1.27, and after one second the centre is 1.27 ahead and 1.27 aside.
    const Vec2 toHub = Rotated(_velocity, 90.0f) / (_veer * kDegreesToRadians);
    return _center + toHub - Rotated(toHub, _veer * ahead);
}

float Thing::DistanceAt(Vec2 point, float ahead) const {
    // The shape stays as it was sighted; the point is carried back by the expected motion and turn
    // instead.
    const Vec2 offset = point - CenterAt(ahead);
    return shape.DistanceTo(_center + (_spin == 0.0f ? offset : Rotated(offset, -_spin * ahead)));
}

bool Thing::IsOnAt(float ahead) const {
    if (fuse > 0.0f) return ahead > fuse - kRhythmSlack;
    const float phase = Since(_switchedAt.value_or(_firstSeenAt));
    if (_onFor && _offFor && phase < (isOn ? *_onFor : *_offFor) + 2.0f * kRhythmSlack) {
        // Counts from the last switching on, with slack at both ends. On for 1 s, off for 2 s and
        // switched off 0.5 s ago: 1.4 s ahead gives 2.9, with slack 3.02, which wraps to 0.02 and
        // so counts as on.
        const float sinceOn = phase + ahead + (isOn ? 0.0f : *_onFor);
        return Repeat(sinceOn + kRhythmSlack, *_onFor + *_offFor) < *_onFor + 2.0f * kRhythmSlack;
    }
    if (isOn) return true;
    // What rests for an unknown time is trusted just after it has struck, or once it has long kept still.
    if (phase > kWatchSeconds) return false;
    return !_switchedAt || phase + ahead + kRhythmSlack > _offFor.value_or(kShortestRest);
}

float Thing::Age() const {
    return Since(_firstSeenAt);
}

bool Thing::IsSettled() const {
    const bool isSwitching = kind == Kind::Hazard && _switchedAt && Since(*_switchedAt) < kWatchSeconds;
    return isOn && fuse == 0.0f && !isSwitching && (!_movedAt || Since(*_movedAt) > kSettleSeconds);
}

}  // namespace drive
