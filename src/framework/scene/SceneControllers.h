// The controllers of the scenes outside the levels.
#pragma once

#include "framework/scene/SceneController.h"

namespace Vexa::Controller {

// The start scene: shows the init panel, which boots the game and moves on to the menu.
class InitSceneController : public SceneController {
public:
    engine::Routine Initialize() override;
    engine::Routine Terminate() override;
};

// The menu: its music and the start panel.
class MainSceneController : public SceneController {
public:
    engine::Routine Initialize() override;
    engine::Routine Terminate() override;
};

// The lottery's chest.
class LotterySceneController : public SceneController {
public:
    engine::Routine Initialize() override;
    engine::Routine Terminate() override;
};

// A development scene, which needs the managers but no screen and no battle.
class DevSceneController : public SceneController {
public:
    engine::Routine Initialize() override { co_return; }
    engine::Routine Terminate() override { co_return; }
};

}  // namespace Vexa::Controller
