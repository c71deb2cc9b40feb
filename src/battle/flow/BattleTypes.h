// The words in which scenes and screens talk to the battle.
#pragma once

#include "engine/core/Action.h"

enum class BattleResult { Success, Failed, Exception, NoStrength, NoNextGame };

// The answer to a request to play. With Success, nothing happens until the action is run; otherwise it is empty.
using BattleCallback = engine::Action<BattleResult, engine::Action<>>;

// How the player pays for a revive. None is the gift of the first big level.
enum class ReviveMode { Gold, Ads, Free, None };

// Why the card between two levels is shown.
enum class OpenGameVictoryPanelStatus { EnterLevel, Victory, ReLife, Fail };

// What the player steers in a level: the ball, or a robot with one of the guns.
enum class LevelPlayerMode {
    Ball,
    Rob_Shoot,
    Rob_Cycle,
    Rob_Snaper,
    Rob_Lazer,
    Rob_S686,
    Rob_Mirror = 7,
    C_Rob_M4A1,
    C_Rob_98K,
    C_Rob_Cycle,
    C_Rob_S686,
    C_Rob_PrismSnaper,
    C_Rob_Lucker,
};

// How a level is won. These are flags: a level may ask for both.
enum class LevelPassMode { KillAll = 1, Arrive = 2 };

// With MoveTarget the camera leaves the winner for the object tagged "FinalTarget".
enum class LevelPassEffect { Normal, MoveTarget };

// What a level's scene tells the battle about itself.
struct LevelSettings {
    bool hasCliff = false;
    LevelPlayerMode playerMode = LevelPlayerMode::Ball;
    LevelPassMode passMode = LevelPassMode::KillAll;
    LevelPassEffect passEffect = LevelPassEffect::Normal;
    bool isTeach = false;  // a tutorial, where dying costs nothing
};

namespace Vexa::Data {

enum class BattleStatus { Start, End, Pause };

}  // namespace Vexa::Data
