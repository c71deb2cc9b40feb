#pragma once

#include "engine/scene/Component.h"

// A shard thrown by one of the ball's skills. It bounces off a few walls, and takes a hit point from the first
// enemy it meets. It is not pooled, and no blast clears it.
class PlayerReboundBullet : public engine::Component {
public:
    static void Describe(engine::Fields<PlayerReboundBullet>& fields);

    void SetMaxIndex(int maxIndex) { max_index = maxIndex; }

private:
    void OnCollisionEnter(const engine::Collision& collision) override;

    int max_index = 3;  // it vanishes at this contact
    int current_index = 0;
};
