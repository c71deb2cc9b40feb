#pragma once

#include <functional>
#include <string>

namespace bench {

// A frame that the game has just run. The pilot thinks between frames, so none of its time is in it.
struct Frame {
    enum class Kind { Play, Load, Menu, Other };

    Kind kind = Kind::Other;
    std::string scene;
    double milliseconds = 0.0;  // of the game's thread, without drawing
};

// Launches the game with a rich profile, stays in the menu for a moment, and has the pilot win every level.
void PlayCampaign(double framesPerSecond, const std::function<void(const Frame&)>& onFrame);

}  // namespace bench
