#pragma once

// What a battle plays, and with which ball and trail.
struct BattleData {
    int ChapterId = 0;
    int BigLevelId = 0;
    int RoleId = 0;
    int TrialId = 0;  // the trail's item
    bool IsInside = false;
};

struct NormalBattleData : BattleData {};
struct ActivityBattleData : BattleData {};
