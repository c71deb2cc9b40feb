#pragma once

#include "framework/resource/ElementBehavior.h"

// A pellet thrown by one of the ball's skills. Its rigid body carries it to the first thing in its way, and takes
// a hit point if that is an enemy.
class PlayerBullet2 : public Vexa::Element::BulletElement {
private:
    void OnCollisionEnter(const engine::Collision& collision) override;
};
