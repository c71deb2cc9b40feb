#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "engine/platform/Input.h"

namespace engine {

// The app went to the background or came back.
struct PauseEvent {
    bool isPaused = true;
};

struct QuitEvent {};

using PlatformEvent = std::variant<PointerEvent, KeyEvent, PauseEvent, QuitEvent>;

struct PlatformInfo {
    std::string appVersion;
    std::string deviceId;
    std::string systemLanguage = "en";                                  // as in a locale's name: "de", "pt_BR", "zh_TW"
    std::string dataFolder;                                             // the player's state
    std::string cacheFolder;                                            // what may be lost, such as logs
    std::vector<std::string> contentFolders = DefaultContentFolders();  // the first that has a file wins
    bool isDevMode = false;

    // "generated" and "content" beside the program.
    static std::vector<std::string> DefaultContentFolders();
};

// Everything that the engine learns from the world outside. Given the same answers, two runs are the same.
class Platform {
public:
    explicit Platform(PlatformInfo info) : _info(std::move(info)) {}
    virtual ~Platform() = default;

    // The platform of the running engine.
    static Platform& Current();

    const PlatformInfo& Info() const { return _info; }

    // Called once as each frame begins: appends what has happened since the last one.
    virtual void BeginFrame(std::vector<PlatformEvent>& events) = 0;
    // Steady real time since the start.
    virtual double Seconds() const = 0;
    // The local calendar, in 100 ns ticks since the start of the year 1.
    virtual std::int64_t LocalTicks() const = 0;
    // The same moment in universal time.
    virtual std::int64_t UtcTicks() const = 0;
    virtual std::uint64_t RandomSeed() const = 0;
    // In pixels; at least 1 by 1.
    virtual Vec2i WindowSize() const = 0;
    virtual void OpenUrl(const std::string& url) = 0;
    // A simulated clock stands still for background work, so that the work ends in the same frame in every run.
    virtual bool IsSimulated() const = 0;

private:
    PlatformInfo _info;
};

}  // namespace engine
