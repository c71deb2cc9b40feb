/*
 * Exercises preferences, atomic file writes, key input and hooks against files on disk and a
 * platform that the tests feed with events. A test first changes the files or platformInfo and
 * then calls StartEngine, so that the new run picks the change up.
 */
#include <csignal>
#include <filesystem>

#include <sys/resource.h>

#include "engine/core/Hook.h"
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

using PlatformTest = EngineTest;

TEST_F(PlatformTest, PreferencesReachTheDiskInTheFrameTheyChangeAndKeepTheirKinds) {
    Preferences::SetInt("level", 3);
    Preferences::SetFloat("volume", 1.0f);
    Preferences::SetString("version", "4.1.0");
    RunFrames();
    // The frame alone must have written the file, since the engine is still running here.
    EXPECT_NE(files::Read(platformInfo.dataFolder + "/preferences.json").value().find("4.1.0"), std::string::npos);

    StartEngine();
    EXPECT_EQ(Preferences::GetInt("level"), 3);
    EXPECT_EQ(Preferences::GetFloat("volume"), 1.0f);
    // The value was stored as a string, so asking for an integer gives the fallback of -1.
    EXPECT_EQ(Preferences::GetInt("version", -1), -1);
}

TEST_F(PlatformTest, DamagedPreferencesAreSetAsideWithoutOverwritingEarlierOnes) {
    const std::string path = platformInfo.dataFolder + "/preferences.json";
    // The first text is cut off; the second is valid JSON, but a list instead of named values.
    for (const char* damage : {"{\"level\": 3", "[1, 2]"}) {
        ASSERT_TRUE(files::WriteAtomically(path, damage));
        StartEngine();
        EXPECT_EQ(Preferences::GetInt("level", 7), 7);
    }
    EXPECT_EQ(files::Read(path + ".damaged"), "{\"level\": 3");
    EXPECT_EQ(files::Read(path + ".damaged2"), "[1, 2]");
}

TEST_F(PlatformTest, AWriteThatFailsHalfwayLeavesTheOldFileWhole) {
    const std::string path = scratchFolder + "/save";
    ASSERT_TRUE(files::WriteAtomically(path, "old"));

    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Caps files at 10 bytes, so that the write of 100 bytes breaks off partway.
    const rlimit fullDisk{10, limit.rlim_max};
    // By default this signal ends the process; when it is ignored, the write returns an error
    // instead.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &fullDisk);
    const bool written = files::WriteAtomically(path, std::string(100, 'x'));
    // The old limit returns before the checks, so that it cannot cut off anything written after
    // this point.
    setrlimit(RLIMIT_FSIZE, &limit);

    EXPECT_FALSE(written);
    EXPECT_EQ(files::Read(path), "old");
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
}

TEST_F(PlatformTest, OnlyEscapeArrivesOutsideDevelopmentMode) {
    for (const bool isDevMode : {false, true}) {
        platformInfo.isDevMode = isDevMode;
        StartEngine();
        platform->Send(KeyEvent{Key::Escape});
        platform->Send(KeyEvent{Key::C});
        RunFrames();
        EXPECT_TRUE(Input::WasKeyPressed(Key::Escape));
        EXPECT_EQ(Input::WasKeyPressed(Key::C), isDevMode);
    }
}

TEST(HookTest, ToleratesChangesWhileItRuns) {
    struct Listener : Tracked {
        void Note(char mark) { heard += mark; }
        std::string heard;
    } listener;
    auto doomed = std::make_unique<Listener>();

    Hook<char> hook;
    hook.Add(&listener, [&](char) {
        // Each call takes away one of the two Note entries: one is left to hear 'a', none to hear
        // 'b'. An entry added during a call first runs in the next one, which gives the single
        // '+'.
        hook.Remove(&listener, &Listener::Note);
        hook.Add(&listener, [&](char) { listener.heard += '+'; });
        // The hook has yet to reach this listener's entry and must skip it, as its target is now
        // freed.
        doomed.reset();
    });
    hook.Add(&listener, &Listener::Note);
    hook.Add(doomed.get(), &Listener::Note);
    hook.Add(&listener, &Listener::Note);

    hook('a');
    EXPECT_EQ(listener.heard, "a");
    hook('b');
    EXPECT_EQ(listener.heard, "a+");
}

}  // namespace
