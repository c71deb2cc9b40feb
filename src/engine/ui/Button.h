#pragma once

#include "engine/ui/Control.h"

namespace engine {

// A rectangle of the UI that does something when tapped.
class Button final : public Control {
public:
    static void Describe(Fields<Button>& fields);

    Event<> onClick;

private:
    void Use() override { onClick(); }
};

}  // namespace engine
