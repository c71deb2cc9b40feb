/*
 * Reacts to the ball touching a pick-up. A skill pick-up only announces its skill's name through
 * PickSkill and leaves the adding to the listeners, while a power buff acts on the ball's
 * controller directly. Both leave a particle.
 */
#include "battle/skills/props/PickUps.h"

#include "battle/ball/RoleController.h"
#include "data/settings/LayerResources.h"
#include "engine/content/Fields.h"
#include "engine/physics/Collider.h"
#include "framework/App.h"
#include "framework/events/EventManager.h"
#include "framework/resource/ResourceManager.h"

using namespace engine;
using namespace Vexa;

namespace {

void ShowPickedUp(const Object& pickUp) {
    App::Resource().Create("Particle", "PickUpParticle", pickUp.Position());
}

}  // namespace

void SkillPickUpTrigger::Describe(Fields<SkillPickUpTrigger>& fields) {
    fields.Add("_skillName", &SkillPickUpTrigger::_skillName).Add("isPickDestroy", &SkillPickUpTrigger::isPickDestroy);
}

void SkillPickUpTrigger::OnTriggerEnter(Collider& other) {
    if (!LayerResources::player().Contains(other.Owner().Layer())) return;
    App::Event().Call(EventNames::Game::PickSkill, _skillName);
    ShowPickedUp(Owner());
    // With isPickDestroy off, the pick-up stays and answers the next touch as well.
    if (isPickDestroy) Owner().Destroy();
}

void PowerBuff::OnTriggerEnter(Collider& other) {
    const auto ball = other.GetComponent<Player::RoleController>();
    // Anything without a RoleController passes over the buff and leaves it in place.
    if (!ball) return;
    ball->PowerReSet();
    ShowPickedUp(Owner());
    Owner().Destroy();
}
