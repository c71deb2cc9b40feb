// vexa-drive plays the game from a script: without a display, on a simulated clock, as fast as it can.

#include <chrono>
#include <fstream>
#include <iostream>

#include <CLI/CLI.hpp>

#include "app/GameRegistry.h"
#include "app/Launch.h"
#include "drive/Driver.h"
#include "drive/EventTrace.h"
#include "drive/ScratchFolder.h"
#include "drive/Screen.h"
#include "drive/Script.h"
#include "drive/Steps.h"
#include "engine/Engine.h"
#include "engine/core/Enum.h"
#include "engine/platform/Log.h"
#include "engine/time/Time.h"

using namespace drive;
using namespace engine;

namespace {

// Both the script's options and the command line write into one such object, so a default holds
// only where neither sets a value.
struct Options {
    GameOptions game;
    std::uint64_t seed = 1;
    double fps = 60.0;
    std::int64_t calendar = SimulatedPlatform::kDefaultCalendar;
    std::string trace;
    std::string script;
};

std::int64_t ParseCalendar(const std::string& text) {
    using namespace std::chrono;
    std::tm time{};
    const char* end = strptime(text.c_str(), "%Y-%m-%dT%H:%M:%S", &time);
    // strptime checks each field by itself, so it is ok() that turns down a date such as
    // 2026-02-31.
    const auto date = year(time.tm_year + 1900) / (time.tm_mon + 1) / time.tm_mday;
    if (!end || *end || !date.ok()) throw CLI::ValidationError("--clock", "expected a time like 2026-01-01T12:00:00");
    // The calendar counts from the start of year 1, without any time zone: 0001-01-02T00:00:01
    // gives 86401 seconds, which are then turned into ticks.
    const seconds sinceYearOne =
        sys_days(date) - sys_days(1y / January / 1) + hours(time.tm_hour) + minutes(time.tm_min) + seconds(time.tm_sec);
    return sinceYearOne.count() * kTicksPerSecond;
}

std::string StepsHelp() {
    std::string help = "Steps, one a line (# starts a comment, and an opening \"# options:\" line adds options):\n";
    for (const Step& step : AllSteps()) {
        help += fmt::format("  {:<42}{}\n", fmt::format("{} {}", step.name, step.arguments), step.summary);
    }
    return help + "\nWithout --data-dir the game is a fresh install, and nothing of it is kept.";
}

// Runs once for the command line and once for the script's own options. SCRIPT is added in main
// instead, so a script's options cannot name another script.
void AddOptions(CLI::App& app, Options& options) {
    AddGameOptions(app, options.game);
    app.add_option("--seed", options.seed, "Seeds the game's random numbers");
    app.add_option("--fps", options.fps, "Frames in a simulated second")->check(CLI::Range(1.0, 1000.0));
    app.add_option_function<std::string>(
        "--clock", [&options](const std::string& text) { options.calendar = ParseCalendar(text); },
        "The calendar at launch (2026-01-01T12:00:00)");
    app.add_option("--trace", options.trace, "Writes every event of the bus to this file, as lines of JSON");
}

// The order of these locals matters, as they are destroyed in reverse: first the driver, then the
// engine, then the trace, and last the platform that the others work on.
void PlayGame(const Options& options, Script& script) {
    SimulatedPlatform platform(MakePlatformInfo(options.game), options.seed);
    platform.SetWindowSize(options.game.size);
    platform.SetFramesPerSecond(options.fps);
    platform.SetLocalTicks(options.calendar);

    std::optional<EventTrace> trace;  // outlives the engine, whose shutdown raises events too
    if (!options.trace.empty()) trace.emplace(options.trace);
    std::optional<Engine> engine;
    // The driver gets this too, so it can launch the game again. emplace destroys the engine it
    // holds before it builds the next, so two never exist at once, while the trace is made once
    // and listens anew after each start.
    const auto launch = [&] {
        engine.emplace(platform, MakeGameRegistry());
        StartGame(options.game);
        if (trace) trace->Listen();
    };

    launch();
    Driver driver(platform, launch);
    script.Run(driver);
}

// An exception in the game does not stop the script, so that its later shots still show what became of it.
bool Play(Options options, Script& script) {
    std::optional<ScratchFolder> scratch;  // so that scripts never touch a player's progress
    // The path goes into this function's own copy of the options. The engine lives and dies inside
    // PlayGame, so the folder is there until the game has shut down.
    if (options.game.dataDir.empty()) options.game.dataDir = scratch.emplace().Path();

    bool hasThrown = false;
    // Everything but plain log messages is printed with the place in the script, yet only an
    // exception makes the run fail. The listener exists before PlayGame, so launch and shutdown
    // are heard as well.
    const LogListener listener([&](const LogMessage& message) {
        if (message.type == LogType::Log) return;
        fmt::print(stderr, "{}\n  {}: {}\n", script.Place(), EnumName(message.type), message.text);
        hasThrown |= IsException(message);
    });
    PlayGame(options, script);
    return !hasThrown;
}

// A mistake on the command line or in the script's options is told as the command line's help tells it.
int Drive(CLI::App& app, Options& options, int argc, char** argv) {
    try {
        // This first pass is needed to learn which script to open.
        app.parse(argc, argv);
        std::ifstream file;
        // For "-" nothing is opened. A stream that was never opened still tests as good, so it
        // passes the check below, and is_open() then selects standard input.
        if (options.script != "-") file.open(options.script);
        if (!file) throw Failure("cannot read {}", options.script);
        Script script(file.is_open() ? file : std::cin, options.script);

        CLI::App scriptApp;
        AddOptions(scriptApp, options);
        // The script's options overwrite those from the first pass, and the second pass puts the
        // given ones back: with --fps 30 in the script and --fps 120 on the command line, the
        // value goes 120, 30, 120.
        scriptApp.parse(script.Options());
        app.parse(argc, argv);  // the command line has the last word

        return Play(options, script) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const CLI::ParseError& error) {
        return app.exit(error);
    }
}

}  // namespace

int main(int argc, char** argv) {
    try {
        Options options;
        CLI::App app("Plays Vexa from a script. Exits with 0 when every step held and no exception was logged.");
        AddOptions(app, options);
        app.add_option("SCRIPT", options.script, "The script, or - for standard input")->required();
        app.footer(StepsHelp());
        return Drive(app, options, argc, argv);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
