// What several screens of a level ask of the battle.
#pragma once

#include "battle/BattleManager.h"
#include "battle/player/PlayerSystem.h"
#include "framework/App.h"

// The big level that teaches the game. Nothing is sold in it, and nothing interrupts it.
inline bool IsFirstBigLevel() {
    return Vexa::App::Battle().ChapterId() == 1 && Vexa::App::Battle().BigLevelId() == 1;
}

inline int Lives() {
    return Vexa::App::Battle().playerSystem()->Info().Life();
}
