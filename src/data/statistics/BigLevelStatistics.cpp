/*
 * Sets up, restarts and judges one attempt at a big level, whose Levels keep the order of the rows
 * they were built from and are indexed by LastLevelIndex.
 */
#include "data/statistics/BigLevelStatistics.h"

#include "battle/flow/BattleData.h"
#include "data/format/Serializer.h"
#include "data/tables/GameData.h"

namespace Vexa::Data {

BigLevelStatistics::BigLevelStatistics(const BattleData& data, const std::vector<ChapterLevelData>& levels)
    : ChapterID(data.ChapterId), BigLevelID(data.BigLevelId), RoleID(data.RoleId), TrailID(data.TrialId) {
    for (const ChapterLevelData& level : levels) Levels.push_back({.ChapterID = ChapterID, .LevelID = level.LevelID});
}

// Keeps the ids, the list of levels and IsSucceed.
void BigLevelStatistics::Restart() {
    LastLevelIndex = -1;
    IsFirstPlay = false;
    Skills.clear();
    for (LevelStatistics& level : Levels) level.Reset();
}

// The pointer leads into Levels, so it must not outlive a change to that vector's size.
const LevelStatistics* BigLevelStatistics::LastLevelStaticstics() const {
    return Levels.empty() || LastLevelIndex < 0 ? nullptr : &Levels.at(LastLevelIndex);
}

// Only the last level's result is read. With no levels AllLevelPlayed() holds, as -1 + 1 == 0, so
// the empty check must come before back().
bool BigLevelStatistics::AllLevelSuccess() const {
    return AllLevelPlayed() && !Levels.empty() && Levels.back().IsSuccess;
}

std::string BigLevelStatistics::ToString() const {
    return "[BigLevelStatistics]" + Serializer::ToJson(*this);
}

}  // namespace Vexa::Data
