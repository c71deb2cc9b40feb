#pragma once

#include <map>
#include <string>

#include "engine/scene/Component.h"

namespace engine {

// Jolts the FollowRig beside it with named shakes. They run on real time, so that a hit-stop does not freeze them.
class CameraShake : public Component {
public:
    static void Describe(Fields<CameraShake>& fields);

    // Replaces the running shake. Throws for an unknown name.
    void Shake(const std::string& name);
    void Stop() { _running = {}; }
    bool IsShaking() const { return Progress() < 1.0f; }

    Vec2 Offset() const;

private:
    struct Preset {
        static void Describe(Fields<Preset>& fields);

        float strength = 0.0f;  // the first swing, in world units
        float seconds = 0.0f;
        float frequency = 20.0f;  // swings a second
    };

    float Progress() const;

    std::map<std::string, Preset> presets;
    Preset _running;
    double _startTime = 0.0;
};

// A box in the scene that the centre of every FollowRig stays in, so that the view keeps to the level.
class FollowLimits : public Component {
public:
    static void Describe(Fields<FollowLimits>& fields);

    void SetSize(Vec2 value) { size = value; }
    Vec2 Confine(Vec2 point) const;

private:
    void OnDrawGizmos(Gizmos& gizmos) override;

    Vec2 size{};
};

// Carries a camera after its targets: moves its own object through the play plane towards their middle.
class FollowRig : public Component {
public:
    static void Describe(Fields<FollowRig>& fields);

    void AddTarget(Ref<Object> target) { _targets.push_back(target); }
    void RemoveTarget(Ref<Object> target) { std::erase(_targets, target); }
    void RemoveAllTargets() { _targets.clear(); }

    // Jumps to where it is heading.
    void CenterOnTargets() { Approach(1.0f); }
    void SetClock(Clock value) { clock = value; }

private:
    void OnEnable() override;
    void OnLateFrame() override;

    void Approach(float share);

    float lag = 0.2f;  // seconds in which it makes up two thirds of the way
    Clock clock = Clock::Game;

    std::vector<Ref<Object>> _targets;
    Ref<CameraShake> _shake;
    Ref<FollowLimits> _limits;
    Vec2 _center{};  // without the shake
};

}  // namespace engine
