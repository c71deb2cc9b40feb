// What the log shows of the statistics.
#pragma once

#include "data/format/Members.h"
#include "data/statistics/BigLevelStatistics.h"

namespace Vexa::Data {

// Hands the visitor each field by reference with its name, in this order. A field added to
// LevelStatistics stays unseen by visitors until it has a line here.
void ForEachMember(Is<LevelStatistics> auto& level, auto&& member) {
    member("ChapterID", level.ChapterID);
    member("LevelID", level.LevelID);
    member("EnemyKillCnt", level.EnemyKillCnt);
    member("EnemyMaxCnt", level.EnemyMaxCnt);
    member("MoneyCnt", level.MoneyCnt);
    member("PickMoneyCnt", level.PickMoneyCnt);
    member("OperationCnt", level.OperationCnt);
    member("PlayTime", level.PlayTime);
    member("BulletTime", level.BulletTime);
    member("PlayerDieCnt", level.PlayerDieCnt);
    member("IsFirstPlay", level.IsFirstPlay);
    member("IsFirstPass", level.IsFirstPass);
    member("PlayCnt", level.PlayCnt);
    member("IsSuccess", level.IsSuccess);
}

// The stored fields come first, then figures worked out from them, so the reader gets totals and
// verdicts without having to derive them.
void ForEachMember(Is<BigLevelStatistics> auto& attempt, auto&& member) {
    member("ChapterID", attempt.ChapterID);
    member("BigLevelID", attempt.BigLevelID);
    member("LastLevelIndex", attempt.LastLevelIndex);
    member("IsFirstPlay", attempt.IsFirstPlay);
    member("IsSucceed", attempt.IsSucceed);
    member("Levels", attempt.Levels);
    member("Skills", attempt.Skills);
    member("RoleID", attempt.RoleID);
    member("TrailID", attempt.TrailID);
    // From here on the values are temporaries made for the call, so a visitor can read them but
    // cannot change the attempt through them.
    member("LevelCount", attempt.LevelCount());
    member("SkillID", attempt.SkillID());
    const LevelStatistics* last = attempt.LastLevelStaticstics();
    // A copy of the level, or an empty optional while LastLevelIndex is still -1, so the visitor
    // never meets a null pointer.
    member("LastLevelStaticstics", last ? std::optional(*last) : std::nullopt);
    // Each total walks all of Levels again: two levels with 3 and 4 kills give 7.
    member("KillEnemyCnt", attempt.KillEnemyCnt());
    member("EnemyCnt", attempt.EnemyCnt());
    member("MoneyCnt", attempt.MoneyCnt());
    member("PickMoneyCnt", attempt.PickMoneyCnt());
    member("OperationCnt", attempt.OperationCnt());
    member("PlayTime", attempt.PlayTime());
    member("BulletTime", attempt.BulletTime());
    member("PlayerDieCnt", attempt.PlayerDieCnt());
    member("AllLevelPlayed", attempt.AllLevelPlayed());
    member("AllLevelSuccess", attempt.AllLevelSuccess());
    // False when IsSucceed was already set, which tells a first full clear from a repeat.
    member("FirstAllLevelSuccess", attempt.FirstAllLevelSuccess());
}

}  // namespace Vexa::Data
