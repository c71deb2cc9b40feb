/*
 * Parses the options, builds the platform and the engine, loads the start scene and hands control
 * to the platform's loop. A std::exception from any of these steps ends in main as a line on
 * stderr and a failing exit code.
 */
#include <CLI/CLI.hpp>

#include "app/GameRegistry.h"
#include "app/Launch.h"
#include "engine/Engine.h"
#include "engine/platform/DesktopPlatform.h"
#include "engine/platform/Log.h"

using namespace engine;

namespace {

void Play(const GameOptions& options) {
    // Declared first and so destroyed last: it still prints what the engine and the platform log
    // while they shut down.
    const LogListener console([&options](const LogMessage& message) {
        const bool isTrouble = message.type != LogType::Log && message.type != LogType::Warning;
        if (isTrouble || options.dev) fmt::print(stderr, "{}\n", message.text);
    });
    DesktopPlatform platform(MakePlatformInfo(options), "Vexa", options.size);
    Engine engine(platform, MakeGameRegistry());
    StartGame(options);
    platform.Run(engine);
}

}  // namespace

int main(int argc, char** argv) {
    try {
        GameOptions options;
        CLI::App app("Vexa: a one-finger action game. The mouse is the finger.");
        AddGameOptions(app, options);
        // The macro returns from main by itself after --help, --version or a bad option, so Play
        // only sees options that parsed.
        CLI11_PARSE(app, argc, argv);
        Play(options);
    } catch (const std::exception& problem) {
        fmt::print(stderr, "{}\n", problem.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
