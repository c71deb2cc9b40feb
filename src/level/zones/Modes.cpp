/*
 * Carries a mode from trigger to listeners through the global event manager, so a trigger needs no
 * reference to a controller. Each controller stores the mode, drops repeats, and passes old and
 * new on to its own list.
 */
#include "level/zones/Modes.h"

#include "engine/content/Fields.h"
#include "engine/physics/Collider.h"
#include "framework/App.h"
#include "framework/events/EventManager.h"

using namespace engine;
using Vexa::App;

namespace {

void SetAllActive(const std::vector<Ref<Object>>& objects, bool active) {
    for (const Ref<Object>& object : objects) {
        if (object) object->SetActive(active);
    }
}

}  // namespace

void ModeTrigger::Describe(Fields<ModeTrigger>& fields) {
    fields.Add("_layer", &ModeTrigger::_layer).Add("_type", &ModeTrigger::_type);
}

void ModeTrigger::OnTriggerEnter(Collider& other) {
    if (_layer.Contains(other.Owner().Layer())) App::Event().Call(EventNames::Game::ModeChange, _type);
}

void ModeController::Describe(Fields<ModeController>& fields) {
    fields.Add("onModeChange", &ModeController::onModeChange).Add("_mode", &ModeController::_mode);
}

void ModeController::OnCreate() {
    App::Event().Add(EventNames::Game::ModeChange, this, &ModeController::OnObjectModeChange);
}

void ModeController::OnObjectModeChange(ModeType mode) {
    // The exchange stores the new mode and hands over the old one before Announce runs, so
    // Announce reads the new value from _mode. A second InSide in a row announces nothing.
    if (mode != _mode) Announce(std::exchange(_mode, mode));
}

void ModeController::Announce(ModeType oldMode) const {
    for (const Ref<IModeListener>& listener : onModeChange) {
        if (listener) listener->OnModeChange(oldMode, _mode);
    }
}

void InOutSideTest::Describe(Fields<InOutSideTest>& fields) {
    fields.Add("_insideObjs", &InOutSideTest::_insideObjs).Add("_outsideObjs", &InOutSideTest::_outsideObjs);
}

void InOutSideTest::OnModeChange(ModeType, ModeType newMode) {
    SetAllActive(_insideObjs, newMode == ModeType::InSide);
    // None counts as outside too, so a controller that starts with it shows the outside objects.
    SetAllActive(_outsideObjs, newMode != ModeType::InSide);
}
