/*
 * Takes the named skill from a ball that enters and hands it back on exit or when the zone is
 * disabled. _takenFrom holds the ball that is owed the skill, and is null when nothing is owed.
 */
#include "battle/skills/props/RemoveSkills.h"

#include "battle/player/RoleInfo.h"
#include "battle/skills/ISkillHandler.h"
#include "engine/content/Fields.h"
#include "engine/physics/Collider.h"
#include "framework/App.h"
#include "framework/events/EventManager.h"

using namespace engine;
using namespace Vexa;

void RemoveSkills::Describe(Fields<RemoveSkills>& fields) {
    fields.Add("skillName", &RemoveSkills::skillName);
}

void RemoveSkills::OnCreate() {
    // A change of balls deals all the skills anew.
    App::Event().Add(EventNames::Player::Role, this, [this](int, int) { _takenFrom = nullptr; });
}

void RemoveSkills::OnTriggerEnter(Collider& other) {
    const Ref<ISkillHandler> ball = other.GetComponent<ISkillHandler>();
    // A ball that lacks the skill is not recorded, so leaving the zone cannot give it one.
    if (!ball || !ball->Info().ExistSkill(skillName)) return;
    _takenFrom = ball;
    ball->RemoveSkill(skillName);
}

void RemoveSkills::OnTriggerExit(Collider& other) {
    if (other.GetComponent<ISkillHandler>()) GiveBack();
}

void RemoveSkills::OnDisable() {
    if (App::IsInit()) GiveBack();
}

void RemoveSkills::GiveBack() {
    // Clears the debt before paying it, so an exit followed by a disable adds the skill once.
    if (const Ref<ISkillHandler> ball = std::exchange(_takenFrom, nullptr)) ball->AddSkill(skillName);
}
