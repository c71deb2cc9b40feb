// Rows that scroll sideways and rest with one item in the middle of the view. The view's content carries a
// horizontal Layout, and its active children are the items.
#pragma once

#include "engine/animation/Tween.h"

namespace engine {
class ScrollView;
}

// Pads the row so that its first and last items can reach the middle, and lays it out.
void PadRowEnds(engine::ScrollView& view);
// The scroll position that has the item in the middle of a padded row; 0 in a row of one.
float CentringPosition(const engine::ScrollView& view, const engine::Object& item);
engine::Tween ScrollTo(engine::ScrollView& view, float position, float seconds);
