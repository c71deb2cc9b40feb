#pragma once

#include "framework/resource/ElementBehavior.h"

// Base of the pooled shots of the robot's guns.
class PlayerBullet : public Vexa::Element::BulletElement {
public:
    // Sends it on its way.
    virtual void Init(engine::Vec3 /*pos*/, engine::Vec2 /*direction*/) {}
};
