// The steps `start` and `win`.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace drive {

class Driver;

// Starts a big level as the menu's start button would, locked or not, with the selected ball unless one is given.
// Waits for the game to boot first, and leaves a battle that is under way.
void StartBigLevel(Driver& driver, int chapter, int bigLevel, std::optional<int> ball = {});

// What it took to win a level.
struct Victory {
    std::string scene;
    float seconds = 0.0f;             // of game time
    std::vector<std::string> deaths;  // what killed the player, and where
};

// Waits for a level to play, then plays it until it is won, through the stick and the screens alone. Throws a Failure
// that says where it was stuck, or what took its lives.
Victory WinLevel(Driver& driver);

}  // namespace drive
