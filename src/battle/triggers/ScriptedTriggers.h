// Triggers that set off something a scene has prepared.
#pragma once

#include "engine/scene/Component.h"
#include "framework/tools/IContacts3D.h"

namespace engine {
class Timeline;
}

// Plays a timeline at the first touch, and switches its own object off.
class SB01TimeCtrl : public engine::Component {
public:
    static void Describe(engine::Fields<SB01TimeCtrl>& fields);

private:
    void OnTriggerEnter(engine::Collider& other) override;

    engine::Ref<engine::Timeline> playableDirector;
};

// Shows an object when a body that moves in three dimensions touches it.
class WinTrigger : public engine::Component, public IContacts3D {
public:
    static void Describe(engine::Fields<WinTrigger>& fields);

    void OnTrigger3D(Phase phase, engine::Object&) override {
        if (phase == Phase::Enter) winObject->SetActive(true);
    }

private:
    engine::Ref<engine::Object> winObject;
};
