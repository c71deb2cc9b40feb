// Components of a few lines each that scenes are dressed with.
#pragma once

#include <map>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace engine {
class Timeline;
}

// Tells every shader the colour of the ball that a menu shows.
class UIBallState : public engine::Component {
public:
    static void Describe(engine::Fields<UIBallState>& fields);

private:
    void OnFrame() override;

    engine::Color stateColor;
    float stateColorIntensity = 1.0f;
};

// Plays a camera's timeline as the scene starts, and again when called.
class PlayCamera : public engine::Component {
public:
    static void Describe(engine::Fields<PlayCamera>& fields);

    void Play();
    // The objects that the timeline moves, by the names of their tracks.
    const std::map<std::string, engine::Ref<engine::Object>>& Bindings() const { return bindingDict; }

private:
    void OnStart() override;

    engine::Ref<engine::Timeline> director;
    std::map<std::string, engine::Ref<engine::Object>> bindingDict;
};

// Leaves its parent and follows it from outside, free of its scale, until the parent is hidden or gone.
class FullFollowAndDestroy : public engine::Component {
public:
    static void Describe(engine::Fields<FullFollowAndDestroy>& fields);

private:
    void OnStart() override;
    void OnFrame() override;

    engine::Ref<engine::Object> target;
};

// The rest only mark objects, for those who design levels.

class FollowStartPoint : public engine::Component {
public:
    static void Describe(engine::Fields<FollowStartPoint>& fields);

private:
    engine::Ref<engine::Object> follow;
};

class RenderCamera : public engine::Component {};

class mirror : public engine::Component {};
