#pragma once

#include "services/sdk/JavaBridge.h"

// Stands in for the Java side of the app, of which the game uses one class: the analytics library. This one writes
// events and changes of the user's profile to the journal.
class LocalJavaBridge : public JavaBridge {
public:
    std::unique_ptr<JavaObject> New(const std::string& className) override;
    std::unique_ptr<JavaObject> CurrentActivity() override;
};
