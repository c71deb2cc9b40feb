#pragma once

#include <vector>

#include "data/statistics/LevelStatistics.h"

struct BattleData;

namespace Vexa::Data {

struct ChapterLevelData;

// One attempt at a big level. The battle writes it, and the settlement, the screens and the analytics read it.
// It is never stored.
struct BigLevelStatistics {
    BigLevelStatistics(const BattleData& data, const std::vector<ChapterLevelData>& levels);

    // Starts the attempt over.
    void Restart();

    int LevelCount() const { return static_cast<int>(Levels.size()); }
    int SkillID() const { return Skills.empty() ? 0 : Skills.front(); }
    // Null before the first level starts.
    const LevelStatistics* LastLevelStaticstics() const;

    // Sums over the levels.
    int KillEnemyCnt() const { return Sum(&LevelStatistics::EnemyKillCnt); }
    int EnemyCnt() const { return Sum(&LevelStatistics::EnemyMaxCnt); }
    int MoneyCnt() const { return Sum(&LevelStatistics::MoneyCnt); }
    int PickMoneyCnt() const { return Sum(&LevelStatistics::PickMoneyCnt); }
    int OperationCnt() const { return Sum(&LevelStatistics::OperationCnt); }
    float PlayTime() const { return Sum(&LevelStatistics::PlayTime); }
    float BulletTime() const { return Sum(&LevelStatistics::BulletTime); }
    int PlayerDieCnt() const { return Sum(&LevelStatistics::PlayerDieCnt); }

    bool AllLevelPlayed() const { return LastLevelIndex + 1 == LevelCount(); }
    bool HasNoPlayLevel() const { return !AllLevelPlayed(); }
    bool AllLevelSuccess() const;
    // The first full clear, which earns the bonus.
    bool FirstAllLevelSuccess() const { return AllLevelSuccess() && !IsSucceed; }

    // The challenges.
    bool CheckKillAllEnemy() const { return AllLevelSuccess() && KillEnemyCnt() == EnemyCnt(); }
    bool CheckPassInDueTime(float maxPlayTime) const { return AllLevelSuccess() && PlayTime() <= maxPlayTime; }
    bool CheckPassKeepAlive() const { return AllLevelSuccess() && PlayerDieCnt() <= 0; }

    std::string ToString() const;

    int ChapterID = 0;
    int BigLevelID = 0;
    int LastLevelIndex = -1;   // the level played last
    bool IsFirstPlay = false;  // it began at a level never reached before
    bool IsSucceed = false;    // the big level had been completed before this attempt
    std::vector<LevelStatistics> Levels;
    std::vector<int> Skills;
    int RoleID = 0;
    int TrailID = 0;

private:
    template <class Number>
    Number Sum(Number LevelStatistics::*counter) const {
        Number sum = 0;
        for (const LevelStatistics& level : Levels) sum += level.*counter;
        return sum;
    }
};

}  // namespace Vexa::Data
