// The one fade of the menu's widgets. Each call replaces the fade that the group is in, so that an earlier one
// cannot switch off what a later one has brought back.
#pragma once

#include "engine/animation/Tween.h"

namespace engine {
class CanvasGroup;
}

inline constexpr float kMenuFadeSeconds = 0.3f;

engine::Tween FadeTo(engine::CanvasGroup& group, float alpha);
// Switches the group's object on, and fades it in from nothing.
engine::Tween FadeIn(engine::CanvasGroup& group);
// Fades the group out, and then switches its object off.
engine::Tween FadeAway(engine::CanvasGroup& group);
