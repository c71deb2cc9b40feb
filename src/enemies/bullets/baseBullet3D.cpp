/*
 * Offers the speed as a content field, so a projectile can have one without Init.
 */
#include "enemies/bullets/baseBullet3D.h"

#include "engine/content/Fields.h"

void baseBullet3D::Describe(engine::Fields<baseBullet3D>& fields) {
    fields.Add("speed", &baseBullet3D::speed);
}
