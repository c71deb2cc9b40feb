/*
 * Slides two leaves in opposite directions from the positions stored at start.
 */
#include "level/traps/DoorLeRi.h"

#include "engine/content/Fields.h"

using namespace engine;

namespace {

constexpr float kTravel = 1.5f;

}  // namespace

void DoorLeRi::Describe(Fields<DoorLeRi>& fields) {
    fields.Inherit<Door>().Add("doorObjects", &DoorLeRi::doorObjects);
}

void DoorLeRi::Validate() const {
    // The other methods index leaves 0 and 1 unchecked.
    if (doorObjects.size() != 2) throw std::invalid_argument("doorObjects must name two leaves");
}

void DoorLeRi::OnStart() {
    doorStartPosL = doorObjects[0]->Position();
    doorStartPosR = doorObjects[1]->Position();
}

void DoorLeRi::PlaceLeaves(float moveDist) {
    // A curve value of 0.5 puts each leaf 0.75 units from its start.
    const Vec3 slide = doorObjects[0]->Right() * (moveDist * kTravel);
    doorObjects[0]->SetPosition(doorStartPosL + slide);
    doorObjects[1]->SetPosition(doorStartPosR - slide);
}
