/*
 * Steers a ball through small levels written as YAML and checks the tutorial's hints, checkpoint
 * and ghost by what the player would see: active widgets, positions and the aim line. Aim holds
 * the stick until LetGo, and the checks between the two look at the state while the finger is
 * down.
 */
#include "battle/input/JoyStickHandler.h"
#include "drive/Screen.h"
#include "engine/render/effects/LineRenderer.h"
#include "engine/scene/Scene.h"
#include "framework/time/TimeManager.h"
#include "framework/ui/UIManager.h"
#include "support/LevelTest.h"

using namespace engine;
using Vexa::App;

namespace {

class TutorialTest : public LevelTest {
protected:
    static constexpr const char* kHints = R"(
- {name: First, use: Tutorial/Hint, with: {first: true, aim: [1, 0], next: Second}}
- {name: Second, use: Tutorial/Hint, at: [5, 0], with: {aim: [0, 1]}}
- {use: Level/Goal, at: [5, 6]}
)";

    static Object& Widget(const std::string& name) { return *drive::FindWidgets("TechPanel/" + name).at(0); }
};

TEST_F(TutorialTest, AHintFollowsTheFingerAndClosesOnlyAfterASwipe) {
    StartLevel(Room() + kHints);
    ASSERT_TRUE(App::UI().HasTechPanel());
    EXPECT_NEAR(Time::Scale(), 0.3f, 0.001f);
    EXPECT_TRUE(Widget("Touch").IsActive());

    Aim({0.2f, 0.0f});
    Finger().Wait(0.5);
    EXPECT_FALSE(Widget("Touch").IsActive());
    // The hand's offset from the stick's centre, normalised, must be (1, 0), which is the aim of
    // the first hint.
    const Vec2 swipe =
        Widget("Swipe").Find("Hand")->Position2D() - Vexa::UI::Common::JoyStickHandler::Inst()->CenterPos();
    EXPECT_NEAR(Normalized(swipe).x, 1.0f, 0.001f);
    LetGo();
    EXPECT_TRUE(Widget("Touch").IsActive());

    // The short pull of 0.2 brought the hint back on release; a full pull along its aim closes it.
    Aim({1.0f, 0.0f});
    EXPECT_FALSE(Widget("Touch").IsActive() || Widget("Swipe").IsActive());
    LetGo();
    EXPECT_FALSE(App::UI().HasTechPanel());
    EXPECT_FALSE(App::Time().IsBulletTime());
}

TEST_F(TutorialTest, EachRingOfAChainOpensOnceAndTheLevelsEndClosesIt) {
    StartLevel(Room() + kHints);
    Steer({-1.0f, 0.0f});
    // Off the wall and back through the first ring.
    ASSERT_TRUE(RunUntil([] { return App::UI().HasTechPanel(); }));
    // The second hint stands at x = 5, so a panel that opens beyond x = 3 is its own and not the
    // first one's again.
    EXPECT_GT(PlayerPosition().x, 3.0f);

    Ball().SetPosition({5.0f, 6.0f});
    ASSERT_TRUE(RunUntil([] { return !App::Battle().IsLevelPlaying(); }));
    EXPECT_FALSE(App::UI().HasTechPanel());
}

TEST_F(TutorialTest, ACheckpointCatchesTheBallShowsTheWayAndRevivesIt) {
    StartLevel(Room() + R"(
- {name: Check, use: Tutorial/Checkpoint, at: [0, 3], with: {look: [0, 6]}}
- {use: Mechanism/Saw, at: [7, 3]}
)",
               {.rules = "{_passMode: Arrive, _isTeach: true}"});
    Steer({0.1f, 1.0f});
    Finger().Wait(2.0);
    EXPECT_EQ(PlayerPosition(), Vec2(0.0f, 3.0f));
    EXPECT_TRUE(Scene::Find("Check/Closed"));
    // The look point is given relative to the checkpoint: (0, 3) plus (0, 6) makes (0, 9).
    EXPECT_EQ(Scene::Find("Check/Look")->Position2D(), Vec2(0.0f, 9.0f));

    Steer({1.0f, 0.0f});
    // To the right at the same height stands the saw, which ends the run and brings the ball back
    // to the checkpoint.
    ASSERT_TRUE(RunUntil([this] { return !Raised(EventNames::Game::PlayerUprear).empty(); }));
    EXPECT_EQ(PlayerPosition(), Vec2(0.0f, 3.0f));
    EXPECT_NEAR(Scene::Find("Check/Look")->Position().y, 3.0f, 0.1f);
}

TEST_F(TutorialTest, TheGhostAimsAtItsNextStretchWhileItIsSlow) {
    StartLevel("- {name: Ghost, use: Tutorial/Ghost, at: [2, 0]}\n");
    const auto& line = Scene::Find("Ghost/Ball/Aim")->GetComponent<LineRenderer>()->Points();
    // Waiting for an empty line first makes the next one a fresh aim, caught while it is still
    // short of its full 3 units.
    ASSERT_TRUE(RunUntil([&] { return line.empty(); }));
    ASSERT_TRUE(RunUntil([&] { return !line.empty(); }));
    EXPECT_LT(Distance(line[0], line[1]), 0.5f);

    Finger().Wait(0.35);
    ASSERT_EQ(line.size(), 2u);
    EXPECT_LT(Distance(line[1] - line[0], Vec3(3.0f, 0.0f, 0.0f)), 0.01f);
    EXPECT_TRUE(RunUntil([&] { return line.empty(); }));
}

}  // namespace
