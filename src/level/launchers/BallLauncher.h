#pragma once

#include "engine/scene/Event.h"
#include "engine/scene/Template.h"

namespace engine {
class Rigidbody;
}

// A gun that shoots balls of its own at a steady beat, from its centre through its muzzle.
class BallLauncher : public engine::Component {
public:
    static void Describe(engine::Fields<BallLauncher>& fields);

    void create();
    // Its ball is gone, so it may shoot the next.
    void BallDestroy() { destroyBall = true; }

    engine::Event<> onFired;

private:
    void Validate() const override;
    void OnFrame() override;

    engine::Ref<engine::Rigidbody> r2dPrefab;  // an inactive ball to copy
    engine::Ref<engine::Object> gun;
    bool onlyOne = false;  // at a time
    float createTime = 1.0f;

    float timer = 0.0f;
    bool destroyBall = true;
};

// What a BallLauncher shoots. It keeps its speed, bounces off mirrors and bursts on anything else.
class BallLauncher_Ball : public engine::Component {
public:
    static void Describe(engine::Fields<BallLauncher_Ball>& fields);

private:
    void OnFrame() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnDestroy() override;

    engine::Ref<BallLauncher> root;
    engine::Ref<engine::Rigidbody> ballr2d;
    engine::Template burst;
    float speed = 10.0f;
};
