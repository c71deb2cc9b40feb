// What several screens of a level ask of the battle.
#pragma once

#include "battle/BattleManager.h"
#include "battle/player/PlayerSystem.h"
#include "data/DataManager.h"
#include "data/archive/ArchiveManager.h"
#include "framework/App.h"

// The big level that teaches the game. Nothing is sold in it, and nothing interrupts it.
inline bool IsFirstBigLevel() {
    return Vexa::App::Battle().ChapterId() == 1 && Vexa::App::Battle().BigLevelId() == 1;
}

// Enough levels have gone by since the last ad, and this is none of those that are spared one.
inline bool IsInterstitialDue() {
    using Vexa::App;
    const int level = App::Battle().LevelId();
    const bool isSpared = IsFirstBigLevel() || (App::Battle().ChapterId() == 1 && (level == 9 || level == 10));
    return !isSpared && App::Data().ShowAdsNumber() >= App::Archive().ads_condition_levelcnt();
}

inline int Lives() {
    return Vexa::App::Battle().playerSystem()->Info().Life();
}
