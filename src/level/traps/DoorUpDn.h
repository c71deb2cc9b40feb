#pragma once

#include "level/traps/Door.h"

// A door of one leaf that rises by its curve's value, or sinks into the floor for a negative one. Only the picture
// moves: physics knows no depth, so whatever opens it also switches its collider off.
class DoorUpDn : public Door {
public:
    static void Describe(engine::Fields<DoorUpDn>& fields);

private:
    void OnStart() override { doorStartPos = doorObject->Position(); }
    void PlaceLeaves(float moveDist) override { doorObject->SetPosition(doorStartPos - engine::kForward * moveDist); }

    engine::Ref<engine::Object> doorObject;

    engine::Vec3 doorStartPos{};
};
