/*
 * Listens for the end of the level and, if the battle was won, waits a moment before it sets an
 * animator flag and plays a sound.
 */
#include "level/zones/RobotConsole.h"

#include "battle/BattleManager.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Tween.h"
#include "engine/content/Fields.h"
#include "framework/App.h"
#include "framework/events/EventManager.h"
#include "framework/sound/SoundManager.h"

using namespace engine;
using Vexa::App;

namespace {

constexpr float kLightUpDelay = 1.85f;  // real seconds

}  // namespace

void RobotConsole::Describe(Fields<RobotConsole>& fields) {
    fields.Add("_animator", &RobotConsole::_animator);
}

void RobotConsole::OnCreate() {
    App::Event().Add(EventNames::Game::LevelEnd, this, &RobotConsole::OnLevelEnd);
}

void RobotConsole::OnLevelEnd() {
    // Success is checked when the event arrives, not after the delay. A lost level schedules
    // nothing, so the console stays as it was.
    if (App::Battle().IsSuccess()) tween::After(*this, kLightUpDelay, {this, &RobotConsole::LightUp});
}

void RobotConsole::LightUp() {
    _animator->SetBool("active", true);
    App::Sound().PlayCheckPoint();
}
