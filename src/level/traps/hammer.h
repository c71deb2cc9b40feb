#pragma once

#include <optional>

#include "engine/core/Curve.h"
#include "engine/scene/Event.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Template.h"

namespace engine {
class ParticleSystem;
class Renderer;
}  // namespace engine

// A press that hangs over the floor until something comes near. It glows a warning, slams down on whatever is beneath,
// stands there as a block for a while, and rises again.
class hammer : public engine::Component {
public:
    static void Describe(engine::Fields<hammer>& fields);

    // From its centre to the player, in the play plane.
    float DistanceToPlayer();
    // None while no blow is coming.
    std::optional<float> SecondsToBlow() const;
    float BlowRadius() const { return shakeRange; }

    engine::Event<> onTriggered;
    engine::Event<> onImpact;

private:
    void Validate() const override;
    void OnStart() override;
    void OnFrame() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnDrawGizmos(engine::Gizmos& gizmos) override;

    void RunPhase(float share, float moveDist);
    void Crush() const;
    void SetWarning(bool isOn) const;
    void SetBlocking(bool isOn) const;

    engine::Ref<engine::Object> hammerMain;  // the head
    engine::Ref<engine::Object> center;
    // The head's height over one cycle, -1 on the floor. Keys 1 to 4 end the warning, the blow, the rest and the rise.
    engine::Curve animCur;
    float totalTime = 3.0f;
    engine::LayerMask hurtLayer;
    engine::Ref<engine::Object> squareCollider;  // the block
    engine::Ref<engine::Object> circleCollider;  // the trigger
    engine::Ref<engine::Renderer> hammerUpRender;
    engine::Ref<engine::Renderer> hammerDnRender;
    engine::Template particlePfb;
    float shakeRange = 1.5f;  // how far the blow reaches
    float triggerRange = 2.0f;
    bool showShakeRange = true;
    bool showTriggerRange = true;

    engine::Ref<engine::Object> player;
    engine::Ref<engine::ParticleSystem> particleInst;
    engine::Vec3 hammerStartPos{};
    float timeRecorder = 0.0f;
    float dist = 10.0f;
    bool play = false;
    bool high = true;
};
