#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/scene/Template.h"

class IPlayerController;

// Sends a missile after the player at steady intervals. Its clock runs only while the player is in range.
class missileLanucher : public engine::Component {
public:
    static void Describe(engine::Fields<missileLanucher>& fields);

    engine::Event<> onLaunch;

private:
    void OnStart() override;
    void OnFrame() override;
    void OnDrawGizmos(engine::Gizmos& gizmos) override;

    void OnPlayerChanged(engine::Ref<IPlayerController> player);

    engine::Ref<engine::Object> center;  // where missiles leave, and the middle of its range
    engine::Template shell;
    float triggerRange = 12.0f;
    bool showTriggerRange = false;
    float fireInterval = 2.0f;  // seconds
    float timeRecorder = 1.8f;  // of which this many have passed

    engine::Ref<engine::Object> _target;
    float dist = 10.0f;  // as last measured
};
