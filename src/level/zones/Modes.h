// A level with an inside and an outside. Triggers announce which the player has entered, every controller keeps track,
// and its listeners show the one or the other.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"
#include "level/ModeType.h"

class IModeListener {
public:
    virtual ~IModeListener() = default;

    virtual void OnModeChange(ModeType oldMode, ModeType newMode) = 0;
};

// Announces its mode when something on its layers enters.
class ModeTrigger : public engine::Component {
public:
    static void Describe(engine::Fields<ModeTrigger>& fields);

private:
    void OnTriggerEnter(engine::Collider& other) override;

    engine::LayerMask _layer;
    ModeType _type = ModeType::None;
};

// Tells its listeners the mode at the start, as a change from None, and then every change.
class ModeController : public engine::Component {
public:
    static void Describe(engine::Fields<ModeController>& fields);

    ModeType Mode() const { return _mode; }

private:
    void OnCreate() override;
    void OnStart() override { Announce(ModeType::None); }
    void OnObjectModeChange(ModeType mode);
    void Announce(ModeType oldMode) const;

    std::vector<engine::Ref<IModeListener>> onModeChange;
    ModeType _mode = ModeType::None;
};

// Shows one set of objects inside and another everywhere else.
class InOutSideTest : public engine::Component, public IModeListener {
public:
    static void Describe(engine::Fields<InOutSideTest>& fields);

    void OnModeChange(ModeType oldMode, ModeType newMode) override;

private:
    std::vector<engine::Ref<engine::Object>> _insideObjs;
    std::vector<engine::Ref<engine::Object>> _outsideObjs;
};
