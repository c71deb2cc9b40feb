// A conveyor: one component sends copies of an object down a path, and the other clears each away at the end.
#pragma once

#include "engine/scene/Component.h"

class TimePathRunnerEx;

// Makes a copy of a hidden runner at a steady beat, beside itself in the tree.
class PathObjCreate : public engine::Component {
public:
    static void Describe(engine::Fields<PathObjCreate>& fields);

private:
    void Validate() const override;
    void OnFrame() override;

    engine::Ref<engine::Object> pathObj;
    float createTime = 1.0f;  // seconds between copies
    float timer = 0.0f;
};

// Destroys a copy after one pass. If the player bumps into it first, it stops there for the rest of the level.
class ExitPathCollider : public engine::Component {
public:
    static void Describe(engine::Fields<ExitPathCollider>& fields);

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnCollisionEnter(const engine::Collision& collision) override;

    engine::Ref<TimePathRunnerEx> _path;

    float destroyTime = 0.0f;
    float timer = 0.0f;
    bool isUpdate = true;
};
