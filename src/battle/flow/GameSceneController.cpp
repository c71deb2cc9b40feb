/*
 * Passes a level's scene settings to the battle and drives the level's life. Initialize makes sure
 * a battle is running, creates the level, waits briefly, plays the scan effect from the player's
 * target and only then starts play; Terminate destroys the level.
 */
#include "battle/flow/GameSceneController.h"

#include "battle/BattleManager.h"
#include "battle/camera/GameCamera.h"
#include "battle/player/PlayerSystem.h"
#include "engine/content/Fields.h"
#include "framework/App.h"

using namespace engine;

namespace Vexa::Controller {
namespace {

constexpr float kStartDelay = 0.2f;

}  // namespace

void GameSceneController::Describe(Fields<GameSceneController>& fields) {
    fields.Add("_hasCliff", &GameSceneController::_hasCliff)
        .Add("_playerMode", &GameSceneController::_playerMode)
        .Add("_passMode", &GameSceneController::_passMode)
        .Add("_passEffect", &GameSceneController::_passEffect)
        .Add("_isTeach", &GameSceneController::_isTeach);
}

Routine GameSceneController::Initialize() {
    if (!App::Battle().IsGameStart()) App::Battle().StartInOpenScene();
    // The values fill LevelSettings by position, so their order must match its fields.
    App::Battle().CreateLevel({_hasCliff, _playerMode, _passMode, _passEffect, _isTeach});
    co_await Seconds(kStartDelay);
    // Comes after CreateLevel and before StartLevel, so the scan begins before play does.
    GameCamera::Inst()->ScanEffect(App::Battle().playerSystem()->target()->Position());
    App::Battle().StartLevel();
}

Routine GameSceneController::Terminate() {
    App::Battle().DestroyLevel();
    co_return;
}

void GameSceneController::OnStart() {
    Log::Info("Enemy> Count={0}  MaxCount={1}", App::Battle().EnemyCount(), App::Battle().EnemyMaxCount());
}

}  // namespace Vexa::Controller
