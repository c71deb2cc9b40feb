// Spikes that come up through the floor.
#pragma once

#include "engine/core/Curve.h"
#include "engine/scene/Event.h"

namespace engine {
class BoxCollider;
}

// Base of the floor spikes: a mesh that follows a curve towards the camera, and a collider that is on while it is up.
class Lucker : public engine::Component {
public:
    static void Describe(engine::Fields<Lucker>& fields);

    bool IsUp() const { return hurt; }

    // Only near the player, since it is for the sound and a level may have dozens.
    engine::Event<> onRisenNearby;

protected:
    // Where the mesh is now is where a curve value of 0 puts it.
    void MarkRest() { luckerStartPos = luckerMesh->Position(); }
    // `share` is the time on the curve, from 0 to 1.
    void MoveSpikes(float share);

    float hurtHeight = 0.75f;  // they are up while the curve is above minus this
    float timeRecorder = 0.0f;

private:
    virtual engine::BoxCollider& HurtCollider() const = 0;

    engine::Ref<engine::Object> luckerMesh;
    engine::Curve animCur;

    engine::Vec3 luckerStartPos{};
    bool hurt = false;
};

// Base of the links: spikes that rise and sink for ever, each a little after the link before it, so that a wave runs
// through them. The head's timing holds for all its followers.
class LuckerChain : public Lucker {
public:
    static void Describe(engine::Fields<LuckerChain>& fields);

    // Makes this a follower that lags `delayCou` behind a link that lags `delayOri`.
    void Init(float delayOri, float delayCou, float total, float hurtValue);
    // One physics step.
    void playAnimation();

private:
    virtual std::vector<engine::Ref<LuckerChain>> Followers() const = 0;

    void Validate() const override;
    void OnStart() override;
    void OnPhysicsStep() override;
    void Begin();
    bool LeadsBackInto(std::vector<const LuckerChain*> way) const;

    bool isHead = false;
    float delayTime = 0.0f;   // this link's lag
    float delayCount = 0.0f;  // what each follower adds to it
    float totalTime = 3.0f;

    bool _hasBegun = false;
};

// A link with one follower. The damage is up to a component beside its collider.
class LuckerLink : public LuckerChain {
public:
    static void Describe(engine::Fields<LuckerLink>& fields);

private:
    engine::BoxCollider& HurtCollider() const override;
    std::vector<engine::Ref<LuckerChain>> Followers() const override;

    engine::Ref<engine::Object> collider;
    engine::Ref<LuckerLink> next;
};

// A link with any number of followers, whose own trigger kills anything round.
class LuckerLinkMulti : public LuckerChain {
public:
    static void Describe(engine::Fields<LuckerLinkMulti>& fields);

private:
    engine::BoxCollider& HurtCollider() const override;
    std::vector<engine::Ref<LuckerChain>> Followers() const override;
    void OnTriggerEnter(engine::Collider& other) override;

    std::vector<engine::Ref<LuckerLinkMulti>> LuckerMulti;
};

// Spikes that stay down until something enters their trigger, and then rise and sink once.
class LuckerPassive : public Lucker {
public:
    static void Describe(engine::Fields<LuckerPassive>& fields);

    // One frame of a rise.
    void playAnimation();

    engine::Event<> onTriggered;

private:
    engine::BoxCollider& HurtCollider() const override;
    void Validate() const override;
    void OnStart() override;
    void OnFrame() override;
    void OnTriggerEnter(engine::Collider& other) override;

    engine::Ref<engine::BoxCollider> damageCollider;
    float delayTime = 1.0f;  // seconds before the very first rise; later ones start at once
    float playTime = 3.0f;

    bool play = false;
};
