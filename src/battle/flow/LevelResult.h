#pragma once

#include <memory>
#include <vector>

#include "data/statistics/BigLevelStatistics.h"
#include "data/statistics/Challenge.h"

namespace Vexa::Data {

// How an attempt at a big level has come out, and the gold it has earned. The settlement screen shows it.
struct LevelResult {
    // Every level was played, and the last one won.
    bool IsSuccess() const { return BigLevelStatistics->AllLevelSuccess(); }
    // The gold picked up, and on the first full clear the big level's bonus.
    int GetMoneyCnt() const;
    // Pays what it takes to make the bonus `scale` times as large. False unless this is the first full clear.
    bool AppendExtraGoldScale(int scale) const;
    // Whether to offer that.
    bool RandomDoubleGold() const;

    std::vector<ChallengeResult> Challenges;
    std::shared_ptr<const Data::BigLevelStatistics> BigLevelStatistics;
    std::vector<LevelChallenge> OldLevelChallage;
    float BestPassTime = 0.0f;

private:
    int ExtraGold() const;
};

}  // namespace Vexa::Data
