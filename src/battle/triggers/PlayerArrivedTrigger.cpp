/*
 * Turns a trigger contact into the PlayerArrived event if the entering object's layer belongs to
 * the player's mask.
 */
#include "battle/triggers/PlayerArrivedTrigger.h"

#include "data/settings/LayerResources.h"
#include "engine/physics/Collider.h"
#include "framework/App.h"
#include "framework/events/EventManager.h"

using namespace Vexa;

void PlayerArrivedTrigger::OnTriggerEnter(engine::Collider& other) {
    if (LayerResources::player().Contains(other.Owner().Layer())) App::Event().Call(EventNames::Game::PlayerArrived);
}
