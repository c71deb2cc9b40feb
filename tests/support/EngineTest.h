#pragma once

#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/platform/Log.h"
#include "engine/platform/SimulatedPlatform.h"
#include "engine/scene/Scene.h"

// Runs the real engine on a simulated clock at 60 frames a second, with the game's content and a scratch folder of
// its own. An error or an exception in the log fails the test unless the test takes it.
class EngineTest : public testing::Test {
protected:
    EngineTest();
    ~EngineTest() override;

    void SetUp() override { StartEngine(); }
    void TearDown() override;

    // Stopping and starting again is a relaunch: the data folder is kept.
    void StartEngine();
    void StopEngine();

    void RunFrames(int count = 1);
    // Real seconds.
    void RunFor(double seconds);
    // False when the condition has not come true in time.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, double timeoutSeconds = 30.0);

    // Adds a content file for this test alone, or hides one of the game's.
    void WriteContent(const std::string& path, const std::string& text);
    // Makes an object from the text of a template.
    engine::Ref<engine::Object> Spawn(const std::string& yaml, const engine::Placement& placement = {});

    // Takes the oldest logged error or exception that contains `text`, if there is one.
    [[nodiscard]] bool TakeError(std::string_view text);
    // Whether any message so far contains `text`.
    bool WasLogged(std::string_view text);

    const std::string scratchFolder;
    // These two are read by StartEngine: change them in the fixture's constructor.
    engine::PlatformInfo platformInfo;
    engine::Registry registry = engine::Registry::WithEngineClasses();
    std::optional<engine::SimulatedPlatform> platform;

private:
    std::mutex _logMutex;
    std::vector<std::string> _messages;
    std::vector<std::string> _errors;
    engine::LogListener _logListener;
    std::optional<engine::Engine> _engine;
    int _spawnCount = 0;
};
