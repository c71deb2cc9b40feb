/*
 * Fires homing missiles from center while the player is within triggerRange. The target comes from
 * the player system at the start and from the change event later, and each frame measures the
 * distance before it runs the clock.
 */
#include "enemies/artillery/missileLanucher.h"

#include "battle/BattleManager.h"
#include "battle/player/PlayerSystem.h"
#include "enemies/artillery/MissileBullet.h"
#include "engine/content/Fields.h"
#include "engine/scene/Gizmos.h"
#include "engine/scene/Scene.h"
#include "framework/App.h"
#include "framework/events/EventManager.h"

using namespace engine;
using namespace Vexa;

void missileLanucher::Describe(Fields<missileLanucher>& fields) {
    fields.Add("center", &missileLanucher::center)
        .Add("shell", &missileLanucher::shell)
        .Add("triggerRange", &missileLanucher::triggerRange)
        .Add("showTriggerRange", &missileLanucher::showTriggerRange)
        .Add("fireInterval", &missileLanucher::fireInterval)
        .Add("timeRecorder", &missileLanucher::timeRecorder)
        .Add("onLaunch", &missileLanucher::onLaunch);
}

void missileLanucher::OnStart() {
    // The event tells of changes, so a player who is already there has to be fetched here.
    if (const Ref<PlayerSystem> player = App::Battle().playerSystem()) OnPlayerChanged(player->current());
    App::Event().Add(EventNames::Game::PlayerControllerChange, this, &missileLanucher::OnPlayerChanged);
}

void missileLanucher::OnPlayerChanged(Ref<IPlayerController> player) {
    // A change to no player keeps the old target.
    if (player) _target = player->gameObject();
}

void missileLanucher::OnFrame() {
    if (_target) dist = Distance(center->Position2D(), _target->Position2D());
    if (dist >= triggerRange) return;
    // Starting at 1.8 of 2 seconds, the first missile leaves about 0.2 seconds after the player
    // comes in range. Out of range the clock keeps its value and does not start over.
    timeRecorder += Time::Delta();
    if (timeRecorder <= fireInterval) return;

    timeRecorder = 0.0f;
    const Ref<Object> missile = Instantiate(shell, {.position = center->Position(), .rotation = center->Rotation()});
    // The missile has its target before the listeners of onLaunch run.
    missile->GetComponent<MissileBullet>()->SetTarget(_target);
    onLaunch();
}

void missileLanucher::OnDrawGizmos(Gizmos& gizmos) {
    gizmos.SetColor({1, 0, 0, 1});
    if (showTriggerRange) gizmos.Circle(center->Position(), triggerRange);
}
