// What the mechanisms do to the real ball, at the lowest and the highest frame rate.
#include <algorithm>

#include "battle/player/SafeGround.h"
#include "engine/animation/Animator.h"
#include "engine/time/Time.h"
#include "level/traps/Boom.h"
#include "level/traps/BrickBroken.h"
#include "support/LevelTest.h"

using namespace engine;
using Vexa::App;
using Vexa::Data::DamageType;

namespace {

constexpr Vec2 kUpwards{0.0f, 1.0f};

// Each TEST_P runs once for either rate, which Start hands on to the level; the time limits in a
// test therefore have to hold at both.
class TrapsTest : public LevelTest, public testing::WithParamInterface<double> {
protected:
    // The ball rests at the origin of a large room.
    void Start(const std::string& objects, const std::string& rules = "{_passMode: Arrive}") {
        StartLevel(Room(40.0f, 40.0f) + objects, {.rules = rules, .framesPerSecond = GetParam()});
    }

    static Ref<Object> Place(const std::string& mechanism, Vec2 at) {
        return Instantiate(Template("Mechanism/" + mechanism), {.position = ToVec3(at)});
    }

    // From rest.
    void Roll(Vec2 from, Vec2 direction) {
        // Stopped first, so that nothing of the last run carries over. The direction is expected
        // to have length 1, or to be zero for a ball that stays put.
        Ball().StopMove();
        Ball().SetPosition(from);
        Ball().SetVelocity(direction * Ball().Info().MoveSpeed());
    }

    static int Count(std::string_view name) {
        // Counts roots alone: objects inside a parent are missed, and one with a name of its own,
        // such as First, doesn't count as Mine.
        return static_cast<int>(
            std::ranges::count(Scene::Roots(), name, [](Ref<Object> root) { return root->Name(); }));
    }
};

INSTANTIATE_TEST_SUITE_P(FramesPerSecond, TrapsTest, testing::Values(30.0, 120.0));

TEST_P(TrapsTest, WhateverIsDeadlyHurtsTheBall) {
    const std::pair<const char*, Vec2> traps[] = {
        {"Saw", {0, 0}},        {"SawPath", {0, 0}},       {"SawLap", {0, 0}},   {"SawOrbit", {2.2f, 0}},
        {"Track", {0, -2}},     {"RaceTrack", {0, -1.5f}}, {"Wisp", {0, 1.5f}},  {"UrchinRing", {2.2f, 0}},
        {"Sweeper", {0, 2}},    {"UrchinPatrol", {2, 0}},  {"HotFloor", {0, 0}}, {"Spikes", {0, 0.8f}},
        {"Crawler", {0, 1.1f}}, {"Hammer", {1.4f, 0}},
    };
    Start("");
    // The spot is in the trap's own coordinates; placed at minus the spot, the trap has it on the
    // ball at the origin. The shield serves as the detector: it takes the damage, so the ball
    // lives on for the next trap. Moving traps get 5 seconds to come round.
    for (const auto& [name, spot] : traps) {
        Roll({}, {});
        Ball().EnableShield();
        const Ref<Object> trap = Place(name, -spot);
        EXPECT_TRUE(RunUntil([] { return !Ball().IsShield(); }, 5.0)) << name;
        trap->DestroyNow();
        Player().Info().ResetHp();
    }
}

TEST_P(TrapsTest, AHammerWarnsCrushesBlocksAndRisesAgain) {
    // The near drone is the one enemy to die: the crate has the enemies' layer but no enemy on it,
    // and the other drone is out of reach.
    Start(R"(
- {use: Mechanism/Hammer, at: [2.5, 0]}
- {use: Enemy/Drone, at: [3.5, 0]}
- {name: Crate, layer: Enemy, at: [2.5, 1], CircleCollider: {}}
- {use: Enemy/Drone, at: [15, 15]})");
    const Ref<Object> hammer = Scene::Find("Hammer");
    RunFor(3.5);  // The level's start has set it off.
    EXPECT_EQ(Raised(EventNames::Game::EnemyDie).size(), 1u);
    EXPECT_FALSE(IsPlayerDead());
    EXPECT_FALSE(hammer->Find("Block")->IsActive());

    // The hammer goes off when the ball comes near, so the ball has to leave for a few frames and
    // return.
    Roll({-3, 0}, {});
    RunFrames(5);
    Roll({}, {});
    RunFor(0.7);
    EXPECT_LT(hammer->Find("Head")->Position().z, -1.5f);
    RunFor(0.7);
    Roll({}, {1, 0});
    RunFor(0.3);
    EXPECT_LT(Ball().Velocity().x, 0.0f);
    RunFor(1.5);

    // Under the hammer, the ball has at least 0.7 seconds of warning and is crushed before 1.1.
    Roll({2.5f, -1.0f}, {});
    RunFor(0.7);
    EXPECT_FALSE(IsPlayerDead());
    RunFor(0.4);
    EXPECT_TRUE(IsPlayerDead());
}

TEST_P(TrapsTest, AMineCountsDownAndTakesASecondMineAndTheBricksOnceEach) {
    // The brick at (1, 5) is 2.24 from both mines and the one at (4.5, 3) is 2.5 from the second,
    // so blasts that take the latter have the former in reach twice. Two Shatters mean that it
    // still broke once.
    Start(R"(
- {use: Mechanism/Mine, name: First, at: [0, 3]}
- {use: Mechanism/Mine, at: [2, 3]}
- {use: Mechanism/Brick, at: [1, 5]}
- {use: Mechanism/Brick, at: [4.5, 3]}
- {use: Mechanism/Brick, name: Unbreakable, at: [1, 4], with: {hp: -1}}
- {use: Mechanism/Brick, name: Far, at: [8, 3]})");
    const Ref<Boom> mine = Scene::Find("First")->GetComponent<Boom>();
    Steer(kUpwards);
    ASSERT_TRUE(RunUntil([mine] { return mine->IsArmed(); }, 2.0));
    // A hit on an armed mine must neither set it off nor restart the count: it still blows up
    // between 1.35 and 1.65 seconds after arming.
    mine->Damage(1, DamageType::Hit);
    RunFor(1.35);
    ASSERT_TRUE(mine);
    ASSERT_TRUE(RunUntil([mine] { return !mine; }, 0.3));

    EXPECT_EQ(Count("Blast"), 2);
    EXPECT_EQ(Count("Shatter"), 2);
    EXPECT_EQ(Count("Mine") + Count("Brick"), 0);
    EXPECT_EQ(Count("Unbreakable") + Count("Far"), 2);
    EXPECT_FALSE(IsPlayerDead());
}

TEST_P(TrapsTest, APatrollingMineStopsWhenArmedAndKillsWhoStays) {
    Start("");
    const Ref<Boom> mine = Place("PatrolMine", {2.5f, 0})->GetComponentInChildren<Boom>();
    ASSERT_TRUE(RunUntil([mine] { return mine->IsArmed(); }, 2.0));
    const Vec2 armedAt = mine->Owner().Position2D();
    Roll({-1, 0}, {});
    RunFor(1.0);
    EXPECT_LT(Distance(mine->Owner().Position2D(), armedAt), 0.1f);
    RunFor(0.7);
    EXPECT_TRUE(IsPlayerDead());
}

TEST_P(TrapsTest, AKnockedMineGoesOffAtTheFirstWall) {
    // With a delay of 9 the countdown can't explain an explosion within 2.5 seconds; it has to
    // come from the knock into the brick.
    Start("- {use: Mechanism/PuckMine, at: [0, 2], with: {delay: 9}}\n- {use: Mechanism/Brick, at: [0, 8]}");
    Steer(kUpwards);
    EXPECT_TRUE(RunUntil([] { return Count("PuckMine") + Count("Brick") == 0; }, 2.5));
}

TEST_P(TrapsTest, TheBallSmashesTheBricksAroundItsTouchAndBounces) {
    Start("- {use: Mechanism/BrickRow, at: [1.5, 3]}");
    const Ref<Object> row = Scene::Find("BrickRow");
    Steer(kUpwards);
    RunFor(0.6);
    EXPECT_LT(Ball().Velocity().y, 0.0f);
    ASSERT_EQ(row->ChildCount(), 2);

    const Ref<BrickBroken> brick = row->Child(0)->GetComponent<BrickBroken>();
    brick->Damage(2, DamageType::Bullet);
    EXPECT_EQ(brick->BrickHP(), 1);

    // The mode is a state, not a count: on twice and off once leaves it off, and the ball gets
    // past the row at y = 3.
    for (const bool isOn : {true, true, false}) App::Event().Call(EventNames::Game::CollisionModeSwitch, isOn);
    Roll({3, 0}, kUpwards);
    RunFor(0.8);
    EXPECT_GT(PlayerPosition().y, 4.0f);
}

TEST_P(TrapsTest, WallsLetTheBallThroughOnlyWhenTheyShould) {
    Start("");
    // Starts 2 short of (10, 0) and asks, 0.7 seconds later, on which side of the wall the ball
    // is; the dot product makes the answer hold for either direction.
    const auto passes = [this](Vec2 direction) {
        Roll(Vec2(10, 0) - direction * 2.0f, direction);
        RunFor(0.7);
        return glm::dot(PlayerPosition() - Vec2(10, 0), direction) > 0.0f;
    };

    const Ref<Object> oneWay = Place("OneWayWall", {10, 0});
    EXPECT_TRUE(passes(kUpwards));
    EXPECT_FALSE(passes(-kUpwards));
    oneWay->DestroyNow();

    Place("FadingWall", {10, 0});
    // The order matters: the first ball bounces off and sets the fading off, the second finds the
    // way open.
    EXPECT_FALSE(passes(kUpwards));
    EXPECT_TRUE(passes(kUpwards));

    for (const char* name : {"Door", "Gate"}) {
        const Ref<Object> door = Place(name, {10, 0});
        EXPECT_FALSE(passes(-kUpwards)) << name;
        Roll({8, -3}, {1, 0});  // over its plate
        RunFor(1.2);
        EXPECT_TRUE(passes(-kUpwards)) << name;
        door->DestroyNow();
    }
}

TEST_P(TrapsTest, WallsThatMoveTurnTheBallBackAtItsOwnSpeed) {
    Start("");
    for (const char* name : {"MovingWall", "TurningWall", "StepWall"}) {
        const Ref<Object> wall = Place(name, {10, 0});
        Roll({8.8f, -2}, kUpwards);
        RunFor(0.5);
        EXPECT_LT(PlayerPosition().y, -1.0f) << name;
        // A moving wall could add its own speed to the bounce or take some away; the ball has to
        // leave at its usual one.
        EXPECT_NEAR(Length(Ball().Velocity()), Ball().Info().MoveSpeed(), 0.1f) << name;
        wall->DestroyNow();
    }
}

TEST_P(TrapsTest, KnockedWheelsTurnTheWayTheyArePushed) {
    Start("");
    for (const std::string name : {"Turnstile", "Windmill", "Paddle"}) {
        const Ref<Object> wheel = Place(name, {10, 0});
        // Pushed upwards 1.4 to the right of the axle, the wheel must turn counterclockwise,
        // towards a positive angle.
        Roll({11.4f, -3}, kUpwards);
        ASSERT_TRUE(RunUntil([wheel] { return std::abs(DeltaAngle(0, wheel->Euler().z)) > 5.0f; }, 1.0)) << name;
        EXPECT_LT(wheel->Euler().z, 90.0f) << name;
        RunFor(0.8);
        if (name == "Turnstile") {
            EXPECT_NEAR(wheel->Euler().z, 90.0f, 0.01f);
        }
        wheel->DestroyNow();
    }
}

TEST_P(TrapsTest, AJumpPadThrowsTheBallOnceAndAMagnetBendsItsWay) {
    Start("- {use: Mechanism/JumpPad, at: [3, 0]}\n- {use: Mechanism/Magnet, at: [-10, 3]}");
    Steer({1, 0});
    RunFor(0.6);
    EXPECT_EQ(Ball().Velocity().x, 0.0f);
    EXPECT_GT(Ball().Velocity().y, 0.0f);
    Roll({}, {1, 0});
    RunFor(0.6);
    EXPECT_GT(PlayerPosition().x, 4.0f);

    Roll({-8.5f, 0}, kUpwards);
    RunFor(0.8);
    EXPECT_LT(Ball().Velocity().x, -3.0f);
}

TEST_P(TrapsTest, ACrateThatTheBallHitsStaysAndTheOthersPass) {
    Start("");
    const Ref<Object> conveyor = Place("Conveyor", {0, 3});
    RunFor(2.3);
    const Ref<Object> crate = conveyor->Child(3);
    Roll({}, kUpwards);
    RunFor(0.5);
    // Taken out of the way, or the ball would hit the crates that follow and make them stay too.
    Roll({}, {});
    RunFor(6.0);
    ASSERT_TRUE(crate);
    EXPECT_NEAR(crate->Position().x, 0.0f, 0.3f);
    EXPECT_EQ(conveyor->ChildCount(), 3 + 1 + 3);  // its own parts, that crate, and those sent in the last five seconds
}

TEST_P(TrapsTest, ASlowRoomSlowsTheWorldAndMovesATimeWall) {
    Start("- {use: Mechanism/SlowRoom, at: [5, 0]}\n- {use: Mechanism/TimeWall, at: [0, 10]}");
    const Ref<Object> wall = Scene::Find("TimeWall/Wall");
    Roll({5, 0}, {});
    RunFor(1.2);
    EXPECT_LT(Time::Scale(), 0.2f);
    EXPECT_NEAR(wall->Position().x, 2.97f, 0.01f);
    Roll({}, {});
    RunFor(1.2);
    EXPECT_EQ(Time::Scale(), 1.0f);
    EXPECT_EQ(wall->Position().x, 0.0f);
}

TEST_P(TrapsTest, ARoofOpensOverTheBallAndClosesBehindIt) {
    Start("- {use: Mechanism/Roof, at: [0, 6]}");
    const Ref<Object> roof = Scene::Find("Roof");
    EXPECT_FALSE(roof->Find("Light")->IsActive());
    Roll({}, kUpwards);
    RunFor(0.6);
    EXPECT_FALSE(roof->Find("Lid")->IsActive());
    Roll(PlayerPosition(), -kUpwards);
    RunFor(0.6);
    EXPECT_TRUE(roof->Find("Lid")->IsActive());
}

TEST_P(TrapsTest, ACrumblingTileDropsTheBallIntoAPitThatHoldsIt) {
    Start(R"(
- use: Level/Arena
- {use: Level/Pit, at: [0, 5], scale: 1.5}
- {use: Mechanism/CrumblingFloor, at: [0, 5]})",
          "{_passMode: Arrive, _hasCliff: true}");
    // Asked before anyone has stepped on the tile: ground that will give way later already counts
    // as unsafe.
    EXPECT_TRUE(IsSafeGround({0, 0}, Ball().Radius()));
    EXPECT_FALSE(IsSafeGround({0, 5}, Ball().Radius())) << "nobody may be revived on it";
    Roll({0, 5}, {});
    RunFor(0.4);
    EXPECT_FALSE(Ball().isDrop());
    RunFor(0.25);
    ASSERT_TRUE(Ball().isDrop());
    // At 9 the ball would be 3.6 away in 0.4 seconds; the pit must hold it to less than 2.
    Ball().SetVelocity({9, 0});
    RunFor(0.4);
    EXPECT_LT(PlayerPosition().x, 2.0f);
    EXPECT_TRUE(RunUntil(IsPlayerDead, 1.0));
}

TEST_P(TrapsTest, AConsoleLightsUpAWhileAfterTheVictory) {
    Start("- {use: Mechanism/Console, at: [5, 0]}\n- {use: Level/Goal, at: [0, 3]}");
    const Ref<Animator> console = Scene::Find("Console")->GetComponent<Animator>();
    Steer(kUpwards);
    ASSERT_TRUE(RunUntil([this] { return !Raised(EventNames::Game::LevelEnd).empty(); }, 5.0));
    // The delay is counted from the end of the level and lies between 1.7 and 1.95 seconds.
    RunFor(1.7);
    EXPECT_FALSE(console->IsInState("active"));
    RunFor(0.25);
    EXPECT_TRUE(console->IsInState("active"));
}

}  // namespace
