/*
 * Plays the ball through small levels written as text and checks how it is steered, falls,
 * bounces, flies and copes with slow motion. Each test starts a level, drives the ball by stick or
 * by direct calls, and lets frames or seconds run so that steering and physics can take effect.
 * Aim holds the stick and LetGo launches the ball. Checks on announcements read the fixture's
 * record of raised events, which ForgetEvents empties.
 */
#include "data/tables/GameData.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/effects/LineRenderer.h"
#include "engine/scene/Layers.h"
#include "support/LevelTest.h"

using namespace engine;
using Vexa::App;

namespace {

class BallTest : public LevelTest {
protected:
    // Reads the velocity that the physics really uses, to be compared with the speed that Info()
    // asks for.
    static float Speed() { return Length(Ball().GetComponent<Rigidbody>()->Velocity()); }
};

TEST_F(BallTest, SteersOnlyBeyondTheDeadZoneAndSlowsTimeWhileAiming) {
    StartLevel(Room());
    Aim({0.30f, 0});
    RunFrames(3);
    EXPECT_FLOAT_EQ(Time::Scale(), 0.1f);
    LetGo();
    EXPECT_FALSE(Ball().isMoving());

    // Just past the limit the ball already has its full speed: the stick gives a direction, not a
    // strength.
    Steer({0.31f, 0});
    RunFrames(3);
    EXPECT_EQ(Time::Scale(), 1.0f);
    EXPECT_NEAR(Distance(Ball().Velocity(), Vec2(Ball().Info().MoveSpeed(), 0)), 0, 1e-4f);
}

TEST_F(BallTest, ATapWithinOneFrameDoesNotRepeatTheLastSteer) {
    StartLevel(Room());
    Steer({1, 0});
    // Both events are queued before a frame runs, so the press and the release are seen together.
    // The one operation counted is the Steer above.
    for (const auto kind : {PointerEvent::Kind::Down, PointerEvent::Kind::Up})
        platform->Send(PointerEvent{kind, 0, {270, 300}});
    RunFrames(3);
    EXPECT_EQ(App::Battle().OperationTimes(), 1);
}

TEST_F(BallTest, LosingTheStickWhileAimingCountsAsLettingGoAndAOneShotTurnKeepsTheSpeed) {
    StartLevel(Room());
    Steer({1, 0});
    RunFrames(3);
    const float speed = Ball().Info().MoveSpeed();
    // The direction is used up by the turn, which is why it is empty again two frames later. The
    // turn does not count as an operation either: the total below is 2, from the Steer and the
    // lost stick.
    Ball().Info().Direction = Vec2(0, 1);
    RunFrames(2);
    EXPECT_NEAR(Distance(Ball().Velocity(), Vec2(0, speed)), 0, 1e-3f);
    EXPECT_FALSE(Ball().Info().Direction);

    Aim({-1, 0});
    RunFrames(3);
    Player().SetInputStatus(false);
    RunFrames(2);
    EXPECT_NEAR(Distance(Ball().Velocity(), Vec2(-speed, 0)), 0, 1e-3f);
    EXPECT_EQ(App::Battle().OperationTimes(), 2);
    RunFor(0.5);
    EXPECT_EQ(Time::Scale(), 1.0f);

    // With the stick already lost, letting go of it changes nothing.
    LetGo();
    Aim({0, -1});
    LetGo();
    RunFrames(3);
    EXPECT_NEAR(Distance(Ball().Velocity(), Vec2(-speed, 0)), 0, 1e-3f);
}

TEST_F(BallTest, AOneFrameBonusReachesThePhysicsAtAHighFrameRate) {
    StartLevel("", {.framesPerSecond = 120});
    Steer({1, 0});
    RunFor(0.5);
    for (int push = 0; push < 6; ++push) {
        const float from = PlayerPosition().x;
        Ball().PushByBlast({1, 0}, 10);
        RunFrames(13);
        // Thirteen frames at 120 per second take 0.108 s, which at 9 units per second is 0.975
        // units. The push adds its 10 units per second for a single physics step, however many
        // frames are drawn meanwhile.
        EXPECT_NEAR(PlayerPosition().x - from, 9 * 13 / 120.0f + 10 * Time::kDefaultStep, 0.01f);
    }
}

// The floor gives way again whenever the falling ball grazes it. Here it is never solid in the first place, but it
// is safe floor, and the revive stands on it, in the play plane.
TEST_F(BallTest, AFallingBallThatSlipsUnderTheFloorReachesNothingAndIsRevivedOnIt) {
    // Near ends at y = 2 and Far begins at y = 4, so the ball drops into the gap and travels on
    // beneath Far, past the goal at 6 and the drone at 8, without touching either.
    StartLevel(R"(
- {name: Near, layer: Ground, BoxCollider: {size: [10, 4], isTrigger: true}}
- {name: Far, layer: Ground, at: [0, 10], BoxCollider: {size: [10, 12], isTrigger: true}}
- {use: Level/Goal, at: [0, 6]}
- {use: Enemy/Drone, at: [0, 8]})",
               {.rules = "{_passMode: Arrive, _hasCliff: true}"});
    Steer({0, 1});
    ASSERT_TRUE(RunUntil(IsPlayerDead, 3));
    EXPECT_GT(PlayerPosition().y, 9);
    EXPECT_EQ(App::Battle().EnemyCount(), 1);

    Ball().Show();
    EXPECT_GT(PlayerPosition().y, 9);
    EXPECT_EQ(Ball().Owner().Position().z, 0.0f);
    EXPECT_EQ(Ball().Owner().Layer(), Layers::Index("Player"));
}

TEST_F(BallTest, GoesWhereThePreviewShowsAndKeepsItsSpeed) {
    StartLevel(Room(6, 30));
    Aim(Normalized(Vec2(1, 1)));
    // The points are copied while the aim is still held, since the preview belongs to the aiming.
    // The second point is where the path after the bounce ends.
    const std::vector<Vec3> bounce = Scene::Find("Preview/Bounce")->GetComponent<LineRenderer>()->Points();
    ASSERT_EQ(bounce.size(), 2u);
    LetGo();
    ASSERT_TRUE(RunUntil([&] { return PlayerPosition().y >= bounce[1].y; }));
    EXPECT_LT(Distance(PlayerPosition(), ToVec2(bounce[1])), 0.3f);

    RunFor(20);
    EXPECT_GT(Raised(EventNames::Player::HitCollisionWall).size(), 20u);
    EXPECT_NEAR(Speed(), Ball().Info().MoveSpeed(), 1e-3f);
}

TEST_F(BallTest, UnderTheReboundRuleADirectHitKillsTheBallAndABankShotTheEnemy) {
    StartLevel(Room(10, 10) + "- {use: Enemy/Drone, at: [0, 3]}\n- {use: Enemy/Drone, at: [3, 3]}", {.chapter = 1004});
    // Away from the drone first: the ball comes back off the lower wall and hits the one at (0, 3)
    // after a rebound.
    Steer({0, -1});
    ASSERT_TRUE(RunUntil([] { return App::Battle().EnemyCount() == 1; }));
    EXPECT_FALSE(IsPlayerDead());

    // Straight at the drone left at (3, 3), with no wall in between, so this time the ball dies
    // and the enemy count stays at 1.
    Steer(Normalized(Vec2(3, 3) - PlayerPosition()));
    ASSERT_TRUE(RunUntil(IsPlayerDead, 2));
    EXPECT_EQ(App::Battle().EnemyCount(), 1);
}

TEST_F(BallTest, AFlightKeepsItsSpeedSweepsEnemiesAndLeavesTheBallSolidHoweverOftenItIsRelaunched) {
    StartLevel(Room(40, 40) + "- {use: Enemy/Drone, at: [3, 0]}\n- {use: Enemy/Drone, at: [5, 0]}");
    for (int launch = 0; launch < 3; ++launch) {
        if (launch == 2) Ball().OffCannonSta();
        Ball().SetVelocity({20, 0});
        Ball().OnCannonAttack(1.5f, true, true);
        RunFrames();
    }
    // The wall, a second away, winds the timer back.
    RunFor(2.3);
    EXPECT_EQ(App::Battle().EnemyCount(), 0);
    EXPECT_NEAR(Speed(), 20, 1e-2f);

    // The flight lasts 1.5 s and starts over at the wall after about 1 s, so it ends near 2.5 s:
    // still on at 2.3 s, over within the next second.
    ASSERT_TRUE(RunUntil([] { return !Ball().IsCannon(); }, 1));
    RunFrames();
    EXPECT_FALSE(Ball().isAcross());
    EXPECT_FALSE(Ball().IsGod());
    EXPECT_NEAR(Speed(), Ball().Info().MoveSpeed(), 1e-3f);
}

TEST_F(BallTest, InABulletTimeRoomOnlyAimingSlowsTheBallWithTheWorld) {
    StartLevel(Room());
    const float scale = Ball().Info().Data().BulletTime;
    const auto statuses = [this] {
        std::vector<bool> all;
        for (const auto& event : Raised(EventNames::Game::BulletTimeStatus)) all.push_back(std::get<bool>(event[0]));
        return all;
    };
    ForgetEvents();
    Ball().SetUseHappniess(true);
    RunFrames(3);
    EXPECT_EQ(statuses(), std::vector{true});

    Aim({0, 1});
    // While aiming the ball has no compensation and slows with the world. Letting go restores 1 /
    // scale, which cancels the slow motion: a scale of 0.25 would give 4, and 4 * 0.25 = 1.
    EXPECT_EQ(Ball().Info().MoveSpeedScale, 1.0f);
    LetGo();
    EXPECT_FLOAT_EQ(Ball().Info().MoveSpeedScale, 1.0f / scale);
    EXPECT_FLOAT_EQ(Time::Scale(), scale);
    // One entry for the room, one for the aim and one for letting go, although the room keeps the
    // world slow after the last.
    EXPECT_EQ(statuses(), (std::vector{true, true, false}));

    Ball().SetUseHappniess(false);
    RunFor(0.2);
    EXPECT_EQ(statuses(), (std::vector{true, true, false, false}));
    EXPECT_EQ(Ball().Info().MoveSpeedScale, 1.0f);
    EXPECT_EQ(Time::Scale(), 1.0f);
}

TEST_F(BallTest, ABulletTimeRoomSpeedsTheBallUpUnlessItHasLeftAlready) {
    StartLevel(Room());
    Ball().SetUseHappniess(true);
    RunFrames(3);
    EXPECT_FLOAT_EQ(Ball().Info().MoveSpeedScale * Time::Scale(), 1.0f);
    Ball().SetUseHappniess(false);

    // Entering and leaving without a frame in between: a speed-up still waiting to be applied must
    // not arrive after the ball has left.
    Ball().SetUseHappniess(true);
    Ball().SetUseHappniess(false);
    RunFrames(3);
    EXPECT_EQ(Ball().Info().MoveSpeedScale, 1.0f);
    EXPECT_EQ(Time::Scale(), 1.0f);
}

}  // namespace
