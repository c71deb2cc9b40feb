/*
 * Binds the triggers to their scene objects and starts the timeline at a touch, whichever collider
 * made it.
 */
#include "battle/triggers/ScriptedTriggers.h"

#include "engine/animation/Timeline.h"
#include "engine/content/Fields.h"

using namespace engine;

void SB01TimeCtrl::Describe(Fields<SB01TimeCtrl>& fields) {
    fields.Add("playableDirector", &SB01TimeCtrl::playableDirector);
}

void SB01TimeCtrl::OnTriggerEnter(Collider&) {
    playableDirector->Play();
    Owner().SetActive(false);
}

void WinTrigger::Describe(Fields<WinTrigger>& fields) {
    fields.Add("winObject", &WinTrigger::winObject);
}
