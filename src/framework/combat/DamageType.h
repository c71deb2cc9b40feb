#pragma once

namespace Vexa::Data {

// What a hit was dealt with. The values are bits, so that a set of them says what something is immune to.
enum class DamageType { None = 0, Bullet = 1, Laser = 2, Bomb = 4, Impale = 8, Drop = 16, Hit = 32, Lucker = 64 };

}  // namespace Vexa::Data
