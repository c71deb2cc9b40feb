// Components that put something to the test and tell the log.
#pragma once

#include "engine/scene/Component.h"

// Lists the level times that the preferences hold for the first chapter, as errors so that they stand out.
class findtime : public engine::Component {
    void OnStart() override;
};

// Opens a sample question in the message box.
class TestButton : public engine::Component {
public:
    static void Describe(engine::Fields<TestButton>& fields);

    void OnButtonClick();
};

// Reports what enters and leaves its trigger.
class TestCollider : public engine::Component {
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
};
