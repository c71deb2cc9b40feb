#pragma once

#include "enemies/carriers/CarrierWalker.h"

// The carrier that never stops to attack: it only follows the player, and its turret fires by itself.
class RobotCarrier2 : public CarrierWalker {
public:
    static void Describe(engine::Fields<RobotCarrier2>& fields);
};
