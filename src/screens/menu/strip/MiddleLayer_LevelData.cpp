/*
 * Tells whether a level has the lowest id in its big level by scanning the whole chapter, so the
 * order of the table's rows does not matter.
 */
#include "screens/menu/strip/MiddleLayer_LevelData.h"

#include <algorithm>

#include "data/DataManager.h"
#include "framework/App.h"

using namespace Vexa;

bool MiddleLayer_LevelData::IsCheckPoint(const Data::ChapterLevelData& levelData_, int cpId) {
    const auto comesBefore = [&levelData_](const Data::ChapterLevelData& other) {
        return other.BigLevelID == levelData_.BigLevelID && other.LevelID < levelData_.LevelID;
    };
    return levelData_.LevelID != kNoLevel && std::ranges::none_of(App::Data().LoadChapterLevelList(cpId), comesBefore);
}
