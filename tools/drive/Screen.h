// What a player would see of the running game.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Object.h"

namespace Vexa::UI {
class IUIPanel;
}

namespace drive {

// The active panels that have not begun to leave, in drawing order.
std::vector<engine::Ref<Vexa::UI::IUIPanel>> ShownPanels();

// The objects that a path fits, active or not, in tree order. A path is names separated by slashes, each anywhere
// below the one before: "DeadPanel/Gold". A panel goes by its plain name, and "Card[2]" is the second active Card.
std::vector<engine::Ref<engine::Object>> FindWidgets(const std::string& path);

// Where a tap reaches the first of those that can be reached. Throws a Failure, saying why, when none can.
engine::Vec2 PointToTap(const std::string& path);

// The scene, the panels, and a line for each visible widget: path, rectangle, whether it takes touches, text.
std::string DescribeScreen();

// Scripts count window pixels from the top left corner, as a picture viewer does, and the engine from the bottom
// left. This turns either into the other.
engine::Vec2 FlipY(engine::Vec2 point);

}  // namespace drive
