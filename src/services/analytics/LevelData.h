#pragma once

#include <string>

namespace Vexa::Analytics {

// What analytics can say about one play of a level. Empty and -1 mean "not known".
struct LevelData {
    // As a JSON object.
    std::string ToString() const;

    std::string stage_name;
    std::string chapter_id;
    std::string stage_id;
    std::string stage_type;
    std::string status;
    std::string result;
    float spend_time = -1.0f;
    int operation_times = -1;
    float bullet_time = -1.0f;
    int ball_id = -1;
    int trail_id = -1;
    int ball_first_play = -1;
    int trail_first_play = -1;
    int money_earn_first_play = -1;
    int money_spend_first_play = -1;
};

}  // namespace Vexa::Analytics
