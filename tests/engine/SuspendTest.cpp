/*
 * Checks that suspending the engine in favour of one object halts everything else. A witness on
 * each side counts frames, steps and pause calls, and a routine and tweens show which clocks go
 * on. Destroying the foreground object wakes the rest.
 */
#include <gmock/gmock.h>

#include "engine/animation/Tween.h"
#include "support/EngineTest.h"

using namespace engine;
using testing::ElementsAre;

namespace {

struct Witness : Component {
    void OnPhysicsStep() override { ++steps; }
    void OnFrame() override { ++frames; }
    void OnAppPause(bool isPaused) override { pauses.push_back(isPaused); }

    Routine WaitASecond() {
        co_await RealSeconds(1.0f);
        hasWaited = true;
    }

    int steps = 0;
    int frames = 0;
    bool hasWaited = false;
    std::vector<bool> pauses;
};

using SuspendTest = EngineTest;

TEST_F(SuspendTest, OnlyTheForegroundGoesOnUntilItIsDestroyed) {
    const Ref<Witness> game = CreateObject("Game")->AddComponent<Witness>();
    const Ref<Witness> front = CreateObject("Front")->AddComponent<Witness>();
    game->StartRoutine(game->WaitASecond());
    tween::Move(game->Owner(), Vec3(1, 0, 0), 0.5f);
    Engine::Current().Suspend(front->Owner());
    RunFrames();
    tween::Move(front->Owner(), Vec3(1, 0, 0), 0.5f);
    platform->Send(PauseEvent{true});  // Going to the background and back does not wake the game.
    platform->Send(PauseEvent{false});
    // With the frame above this makes 120 frames, or two seconds: longer than both tweens and the
    // wait of one second.
    RunFrames(119);

    EXPECT_EQ(front->frames, 120);
    EXPECT_EQ(front->Owner().Position().x, 1.0f);
    // Neither counter goes down, so a sum of 0 means that both are 0.
    EXPECT_EQ(game->frames + game->steps, 0);
    EXPECT_EQ(game->Owner().Position().x, 0.0f);
    EXPECT_FALSE(game->hasWaited);
    EXPECT_EQ(Time::Now(), 0.0);
    EXPECT_THAT(game->pauses, ElementsAre(true));

    front->Owner().DestroyNow();
    RunFrames(2);
    EXPECT_THAT(game->pauses, ElementsAre(true, false));
    EXPECT_TRUE(game->hasWaited) << "real time has gone on";
    // Two frames last about 0.033 seconds, which has room for one step of 0.02 but not two.
    EXPECT_EQ(game->steps, 1) << "there is nothing to catch up on";
    EXPECT_GT(game->Owner().Position().x, 0.0f);
}

}  // namespace
