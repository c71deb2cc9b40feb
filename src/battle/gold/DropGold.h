#pragma once

#include "engine/scene/Component.h"

// The burst of coins from a killed enemy. The gold counts at once: the coins that fly to the player are for show.
class DropGold : public engine::Component {
public:
    static void Describe(engine::Fields<DropGold>& fields);

private:
    void OnStart() override { StartRoutine(Drop()); }

    engine::Routine Drop();

    engine::Vec2i _goldRange{1, 5};  // the top is excluded
    float _intervalTime = 0.1f;      // seconds between two coins
};
