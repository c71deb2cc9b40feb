/*
 * Moves a rig's object every late frame towards the mean position of its targets, kept inside a
 * limiting box if one was found, and lays the jolt of a shake on top. The shake and the limits are
 * looked up when the rig is enabled. A shake has no step of its own: its offset follows from the
 * real time since it began.
 */
#include "engine/animation/FollowRig.h"

#include "engine/content/Fields.h"
#include "engine/scene/Gizmos.h"
#include "engine/scene/Scene.h"

namespace engine {

void CameraShake::Preset::Describe(Fields<Preset>& fields) {
    fields.Add("strength", &Preset::strength).Add("seconds", &Preset::seconds).Add("frequency", &Preset::frequency);
}

void CameraShake::Describe(Fields<CameraShake>& fields) {
    fields.Add("presets", &CameraShake::presets);
}

void CameraShake::Shake(const std::string& name) {
    const auto preset = presets.find(name);
    if (preset == presets.end()) throw std::invalid_argument("There is no shake named " + name);
    _running = preset->second;
    _startTime = Time::RealNow();
}

float CameraShake::Progress() const {
    // A shake of no length, such as the one Stop leaves, counts as over and is not divided by.
    return _running.seconds > 0.0f ? Clamp01(static_cast<float>(Time::RealNow() - _startTime) / _running.seconds)
                                   : 1.0f;
}

Vec2 CameraShake::Offset() const {
    // Two swings out of step with each other read as a rattle rather than as a line.
    constexpr float kSecondSwing = 0.77f;
    const float progress = Progress();
    const float phase = 2.0f * kPi * _running.frequency * _running.seconds * progress;
    const float fade = (1.0f - progress) * (1.0f - progress);
    return Vec2(std::sin(phase * kSecondSwing), std::cos(phase)) * _running.strength * fade;
}

void FollowLimits::Describe(Fields<FollowLimits>& fields) {
    fields.Add("size", &FollowLimits::size);
}

Vec2 FollowLimits::Confine(Vec2 point) const {
    // Without abs, a negative size would put the lower bound of the clamp above the upper one.
    const Vec2 reach = glm::abs(size) / 2.0f;
    return glm::clamp(point, Owner().Position2D() - reach, Owner().Position2D() + reach);
}

void FollowLimits::OnDrawGizmos(Gizmos& gizmos) {
    gizmos.Box(Owner().Position(), size);
}

void FollowRig::Describe(Fields<FollowRig>& fields) {
    fields.Add("lag", &FollowRig::lag).Add("clock", &FollowRig::clock).Add("targets", &FollowRig::_targets);
}

void FollowRig::OnEnable() {
    _shake = GetComponent<CameraShake>();
    _limits = Scene::FindComponent<FollowLimits>();
    _center = Owner().Position2D();
}

void FollowRig::OnLateFrame() {
    // With a lag of 0.2, a frame of 0.2 seconds covers 1 - 1/e, about 0.63 of the gap; two frames
    // of 0.1 cover the same if the goal stands still.
    Approach(lag > 0.0f ? 1.0f - std::exp(-Time::Delta(clock) / lag) : 1.0f);
}

void FollowRig::Approach(float share) {
    std::erase_if(_targets, [](const Ref<Object>& target) { return !target; });
    if (!_targets.empty()) {
        Vec2 goal{};
        for (const Ref<Object>& target : _targets) goal += target->Position2D() / static_cast<float>(_targets.size());
        _center = Lerp(_center, _limits ? _limits->Confine(goal) : goal, share);
    }
    // The offset is not stored in _center, or the next frame would start from the jolted place.
    Owner().SetPosition2D(_shake ? _center + _shake->Offset() : _center);
}

}  // namespace engine
