// Pieces that answer the player's passing. None of them notices a ball that is passing through things, as it does in a
// flight.
#pragma once

#include "engine/scene/Event.h"

namespace engine {
class Renderer;
}

// A one-way wall: its trigger lies before the side that lets the player through, and takes the wall away for a moment.
class DirWall : public engine::Component {
public:
    static void Describe(engine::Fields<DirWall>& fields);

    engine::Event<> onOpened;

private:
    void OnTriggerEnter(engine::Collider& other) override;
    void Close() { reflectObj->SetActive(true); }

    engine::Ref<engine::Object> reflectObj;
    float closeTime = 0.2f;

    engine::JobHandle _closing;
};

// A wall that fades away for good when the player leaves its trigger.
class WallTrigger : public engine::Component {
public:
    static void Describe(engine::Fields<WallTrigger>& fields);

    engine::Event<> onFading;

private:
    void OnTriggerExit(engine::Collider& other) override;
    void Vanish() { Owner().SetActive(false); }

    engine::Ref<engine::Renderer> mesh;
};

// A pad that throws the player up the screen, once.
class goingUp : public engine::Component {
public:
    static void Describe(engine::Fields<goingUp>& fields);

    int Launches() const { return recorder; }

    engine::Event<> onLaunched;

private:
    void OnTriggerEnter(engine::Collider& other) override;

    int recorder = 0;
};

// A piece of floor that drops away a moment after the player has touched it.
class GroundFall : public engine::Component {
public:
    static void Describe(engine::Fields<GroundFall>& fields);

    engine::Event<> onTouched;

private:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnPhysicsStep() override;

    float fallTime = 0.5f;

    bool fall = false;
    float fallTimeRecorder = 0.0f;  // since the touch
};
