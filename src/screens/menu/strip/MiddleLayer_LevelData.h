#pragma once

namespace Vexa::Data {
struct ChapterLevelData;
}

// What the screens ask about a row of a chapter's level table.
class MiddleLayer_LevelData {
public:
    // The id of a level that is none.
    static constexpr int kNoLevel = -1;

    // Whether the level is the first of its big level in that chapter.
    static bool IsCheckPoint(const Vexa::Data::ChapterLevelData& levelData_, int cpId);
};
