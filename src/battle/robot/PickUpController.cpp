/*
 * Calls Pick on the held object at the first touch, emptying _pick beforehand so that a further
 * touch does nothing.
 */
#include "battle/robot/PickUpController.h"

#include <utility>

#include "battle/robot/IPickUp.h"
#include "engine/content/Fields.h"

using namespace engine;

void PickUpController::Describe(Fields<PickUpController>& fields) {
    fields.Add("_pick", &PickUpController::_pick);
}

void PickUpController::OnTriggerEnter(Collider&) {
    if (!_pick) return;
    std::exchange(_pick, nullptr)->GetComponent<IPickUp>()->Pick();
    Owner().Destroy();
}
