/*
 * Works out the gold for an attempt from its statistics and the big level's data, adding the bonus
 * only on a first full clear.
 */
#include "battle/flow/LevelResult.h"

#include "data/DataManager.h"
#include "data/archive/ArchiveManager.h"
#include "engine/platform/Log.h"
#include "framework/App.h"

namespace Vexa::Data {

int LevelResult::ExtraGold() const {
    const ChapterBigLevelData* bigLevel =
        App::Data().LoadChapterBigLevel(BigLevelStatistics->ChapterID, BigLevelStatistics->BigLevelID);
    // A big level without data has no bonus.
    return bigLevel ? bigLevel->ExtraGold : 0;
}

int LevelResult::GetMoneyCnt() const {
    if (!BigLevelStatistics->FirstAllLevelSuccess()) return BigLevelStatistics->MoneyCnt();
    engine::Log::Info("奖励额外的金币:{}", ExtraGold());
    return ExtraGold() + BigLevelStatistics->MoneyCnt();
}

bool LevelResult::AppendExtraGoldScale(int scale) const {
    if (!BigLevelStatistics->FirstAllLevelSuccess()) return false;
    // GetMoneyCnt already holds the bonus once, so a bonus of 100 at scale 3 adds 200 here.
    App::Archive().AppendGold(ExtraGold() * (scale - 1));
    return true;
}

bool LevelResult::RandomDoubleGold() const {
    return App::Data().RandomDoubleGold(BigLevelStatistics->ChapterID, BigLevelStatistics->BigLevelID);
}

}  // namespace Vexa::Data
