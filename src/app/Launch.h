// What every program that runs the game has in common: its options, and how it starts.
#pragma once

#include <string>

#include "engine/platform/Platform.h"
#include "services/local/AdMode.h"

namespace CLI {
class App;
}

struct GameOptions {
    std::string dataDir;  // empty for the user's own folders
    engine::Vec2i size{540, 960};
    AdMode ads = AdMode::Fill;
    bool dev = false;
    std::string scene;  // empty for the main menu
};

// The options must outlast the parsing.
void AddGameOptions(CLI::App& app, GameOptions& options);

engine::PlatformInfo MakePlatformInfo(const GameOptions& options);

// Loads the start scene into the running engine. Throws when that scene, or the one in the options, is not there.
void StartGame(const GameOptions& options);
