/*
 * Passes on the walker's fields and adds none of its own.
 */
#include "enemies/carriers/RobotCarrier2.h"

#include "engine/content/Fields.h"

using namespace engine;

void RobotCarrier2::Describe(Fields<RobotCarrier2>& fields) {
    fields.Inherit<CarrierWalker>();
}
