/*
 * Runs an engine on a simulated platform, drives it frame by frame and gathers its log. The
 * listener is in place before the first start and outlives the engine, so start-up and shutdown
 * are heard too. It appends to two lists under one mutex: TakeError removes from the errors, and
 * TearDown turns the rest into failures. Frames need a StartEngine before them.
 */
#include "support/EngineTest.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/time/Time.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

std::string MakeScratchFolder() {
    std::string pattern = fs::temp_directory_path() / "vexa-test-XXXXXX";
    // mkdtemp makes the folder and overwrites the six X's in place, so pattern is the real path
    // afterwards.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("Cannot make " + pattern);
    return pattern;
}

auto Containing(std::string_view text) {
    return [text](const std::string& message) { return message.find(text) != std::string::npos; };
}

}  // namespace

EngineTest::EngineTest()
    : scratchFolder(MakeScratchFolder()),
      platformInfo{.appVersion = "4.1.0",
                   .deviceId = "test-device",
                   .dataFolder = scratchFolder + "/data",
                   .cacheFolder = scratchFolder + "/data"},
      _logListener([this](const LogMessage& message) {
          const std::scoped_lock lock(_logMutex);
          _messages.push_back(message.text);
          if (message.type != LogType::Log && message.type != LogType::Warning) _errors.push_back(message.text);
      }) {
    // In front of the folders already listed, so that a test's file hides the game's file of the
    // same path.
    platformInfo.contentFolders.insert(platformInfo.contentFolders.begin(), scratchFolder + "/content");
    fs::create_directories(platformInfo.dataFolder);
}

EngineTest::~EngineTest() {
    StopEngine();
    std::error_code ignored;
    fs::remove_all(scratchFolder, ignored);
}

void EngineTest::TearDown() {
    // Stopping first lets errors logged during shutdown count as well.
    StopEngine();
    for (const std::string& error : _errors) ADD_FAILURE() << "Unexpected in the log: " << error;
}

void EngineTest::StartEngine() {
    StopEngine();
    // Read before emplace destroys the old platform, so the calendar carries over a relaunch; the
    // first start takes the default.
    const std::int64_t calendar = platform ? platform->LocalTicks() : SimulatedPlatform::kDefaultCalendar;
    platform.emplace(platformInfo).SetLocalTicks(calendar);
    _engine.emplace(*platform, registry);
}

void EngineTest::StopEngine() {
    _engine.reset();
}

void EngineTest::RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) _engine->RunFrame();
}

void EngineTest::RunFor(double seconds) {
    // Summed frame times can end a hair short of the target. Without this margin, half a second at
    // 60 frames a second could take 31 frames instead of 30.
    constexpr double kRounding = 1e-6;
    const double end = platform->Seconds() + seconds - kRounding;
    while (platform->Seconds() < end) RunFrames();
}

bool EngineTest::RunUntil(const std::function<bool()>& condition, double timeoutSeconds) {
    const double end = platform->Seconds() + timeoutSeconds;
    while (!condition()) {
        if (platform->Seconds() >= end) return false;
        RunFrames();
    }
    return true;
}

void EngineTest::WriteContent(const std::string& path, const std::string& text) {
    const fs::path file = fs::path(scratchFolder) / "content" / path;
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

Ref<Object> EngineTest::Spawn(const std::string& yaml, const Placement& placement) {
    const std::string name = "Spawned" + std::to_string(++_spawnCount);
    WriteContent("templates/" + name + ".yaml", yaml);
    return Instantiate(Template(name), placement);
}

bool EngineTest::TakeError(std::string_view text) {
    const std::scoped_lock lock(_logMutex);
    // One entry goes per call, so an error logged twice must be taken twice.
    const auto found = std::ranges::find_if(_errors, Containing(text));
    if (found == _errors.end()) return false;
    _errors.erase(found);
    return true;
}

bool EngineTest::WasLogged(std::string_view text) {
    const std::scoped_lock lock(_logMutex);
    return std::ranges::any_of(_messages, Containing(text));
}
