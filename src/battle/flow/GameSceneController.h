#pragma once

#include "battle/flow/BattleTypes.h"
#include "framework/scene/SceneController.h"

namespace Vexa::Controller {

// The controller of every level's scene. It carries the level's rules, and hands the scene to the battle.
// A level that is opened on its own, as in development, gets a battle of its own.
class GameSceneController : public SceneController {
public:
    static void Describe(engine::Fields<GameSceneController>& fields);

    bool HasCliff() const { return _hasCliff; }
    LevelPlayerMode playerMode() const { return _playerMode; }
    LevelPassMode passMode() const { return _passMode; }
    LevelPassEffect passEffect() const { return _passEffect; }
    bool isTeach() const { return _isTeach; }

    engine::Routine Initialize() override;
    engine::Routine Terminate() override;

private:
    void OnStart() override;

    bool _hasCliff = false;
    LevelPlayerMode _playerMode = LevelPlayerMode::Ball;
    LevelPassMode _passMode = LevelPassMode::KillAll;
    LevelPassEffect _passEffect = LevelPassEffect::Normal;
    bool _isTeach = false;
};

}  // namespace Vexa::Controller
