#pragma once

#include "battle/flow/BattleTypes.h"

namespace engine {
class Component;
}

// What a page of the menu does with the battle's answer to its start button: it begins the big level after a short
// pause in which no touch counts, or offers more strength.
void FollowStartAnswer(engine::Component& page, BattleResult br, engine::Action<> begin, int chapterId, int bigLevelId);
