/*
 * Writes the record of one play as a JSON object, its unknown fields included: a ball_id that was
 * not set goes out as -1.
 */
#include "services/analytics/LevelData.h"

#include "services/analytics/OVAUtils.h"

namespace Vexa::Analytics {

// The keys keep the order of this list, since DictionaryToJson follows the order of the
// properties. The list is separate from the struct, so a new field is left out until it is added
// here too.
std::string LevelData::ToString() const {
    return OVAUtils::DictionaryToJson({{"stage_name", stage_name},
                                       {"chapter_id", chapter_id},
                                       {"stage_id", stage_id},
                                       {"stage_type", stage_type},
                                       {"status", status},
                                       {"result", result},
                                       {"spend_time", spend_time},
                                       {"operation_times", operation_times},
                                       {"bullet_time", bullet_time},
                                       {"ball_id", ball_id},
                                       {"trail_id", trail_id},
                                       {"ball_first_play", ball_first_play},
                                       {"trail_first_play", trail_first_play},
                                       {"money_earn_first_play", money_earn_first_play},
                                       {"money_spend_first_play", money_spend_first_play}});
}

}  // namespace Vexa::Analytics
