#pragma once

#include "engine/scene/Component.h"

// A segment of a snake, the head included. It is shielded for as long as the segment behind it lives, so a snake can
// only be eaten from its tail.
class SnakePart : public engine::Component {
public:
    static void Describe(engine::Fields<SnakePart>& fields);

    void SetNextPart(SnakePart& part) { nextPart = part; }
    bool IsExposed() const { return week; }

private:
    void OnFrame() override;

    engine::Ref<engine::Object> shield;  // there may be none

    engine::Ref<SnakePart> nextPart;  // towards the tail
    bool week = false;
};
