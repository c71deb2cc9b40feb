/*
 * Turns the command line into GameOptions, and those into a running game. AddGameOptions binds the
 * options to the struct's fields; size and ad mode go through parsers that throw
 * CLI::ValidationError, so bad text comes out as a usage error. MakePlatformInfo then describes
 * the machine for the platform. StartGame comes last, as it needs a running engine, and checks the
 * scene's name before it loads anything.
 */
#include "app/Launch.h"

#include <cstdio>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "engine/content/Content.h"
#include "engine/platform/DesktopPlatform.h"
#include "engine/scene/Scene.h"
#include "framework/App.h"
#include "framework/scene/SceneManager.h"

using namespace engine;

namespace {

constexpr int kLargestSide = 8192;

Vec2i ParseSize(const std::string& text) {
    Vec2i size{};
    char extra = 0;
    // The trailing %c catches leftovers: 540x960 converts two fields and passes, 540x960p converts
    // three and fails, and 540 alone converts one. Five characters at most keep each number within
    // an int.
    const bool isPair = std::sscanf(text.c_str(), "%5dx%5d%c", &size.x, &size.y, &extra) == 2;
    // A size that clamping would change is out of range: 0x960 would become 1x960, so it is
    // refused and not corrected.
    if (!isPair || size != glm::clamp(size, 1, kLargestSide)) {
        throw CLI::ValidationError("--size", fmt::format("expected a size like 540x960, from 1 to {}", kLargestSide));
    }
    return size;
}

AdMode ParseAds(const std::string& text) {
    const std::optional<AdMode> mode = ParseAdMode(text);
    if (!mode) throw CLI::ValidationError("--ads", fmt::format("expected {}", kAdModeNames));
    return *mode;
}

}  // namespace

void AddGameOptions(CLI::App& app, GameOptions& options) {
    app.set_version_flag("--version", "Vexa " VEXA_VERSION);
    app.add_option("--data-dir", options.dataDir, "Where progress, settings and logs are kept")->type_name("DIR");
    app.add_option_function<std::string>(
           "--size", [&options](const std::string& text) { options.size = ParseSize(text); },
           "The window's size (540x960)")
        ->type_name("WxH");
    app.add_option_function<std::string>(
           "--ads", [&options](const std::string& text) { options.ads = ParseAds(text); },
           fmt::format("How the local ad service behaves: {}", kAdModeNames))
        ->type_name("MODE");
    app.add_flag("--dev", options.dev, "Lets the keyboard reach the game's test keys; F3 shows paths and ranges");
    app.add_option("--scene", options.scene, "Starts in this scene, not in the menu")->type_name("NAME");
}

PlatformInfo MakePlatformInfo(const GameOptions& options) {
    PlatformInfo info = DesktopPlatform::DescribeMachine("vexa");
    info.appVersion = VEXA_VERSION;
    info.isDevMode = options.dev;
    // One option moves both folders, so a run with its own directory leaves the user's data and
    // cache alone.
    if (!options.dataDir.empty()) info.dataFolder = info.cacheFolder = options.dataDir;
    return info;
}

void StartGame(const GameOptions& options) {
    // Checked before anything loads, so a mistyped name fails at once, with the development scenes
    // listed in the message.
    if (!options.scene.empty() && !content::Locate("scenes/" + options.scene + ".yaml")) {
        throw std::runtime_error(fmt::format("There is no scene named {}. The development scenes are Dev/{}.",
                                             options.scene, fmt::join(content::List("scenes/Dev", ".yaml"), ", Dev/")));
    }
    // Set before the start scene loads, so that whatever the scene creates finds the chosen mode
    // in place.
    UseAdMode(options.ads);
    Scene::LoadNow(Vexa::SceneManager::kStartSceneName);
    if (!options.scene.empty()) Vexa::App::Scene().SetFirstScene(options.scene);
}
