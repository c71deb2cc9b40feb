/*
 * Clears one level's counters and prints them as tagged JSON.
 */
#include "data/statistics/LevelStatistics.h"

#include "data/format/Serializer.h"

namespace Vexa::Data {

// The new value is built from the old ids before it is assigned; fields not named here take their
// defaults.
void LevelStatistics::Reset() {
    *this = {.ChapterID = ChapterID, .LevelID = LevelID};
}

std::string LevelStatistics::ToString() const {
    return "[LevelStatistics]" + Serializer::ToJson(*this);
}

}  // namespace Vexa::Data
