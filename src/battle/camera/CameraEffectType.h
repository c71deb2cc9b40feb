#pragma once

// What "Game.CameraEffect" asks of the level's camera: one of its shakes, or its move at the end of the level.
enum class CameraEffectType { None, BoomShake, DeathShake, EndPos, S686Shake, SnaperShake, HitShake };
