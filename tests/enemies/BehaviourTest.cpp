/*
 * Plays short levels and checks how the armed enemies wake, move, fight and fall. One suite puts
 * each armed kind through the same duels with a ball or a robot at two paces. The next follows
 * single enemies through their states: the test moves the player, lets game time pass, then
 * compares the state's name and the enemy's position. The closing tests, run at one pace, cover
 * the choice of transitions and how splitters and ambushes are counted. A level or scene must be
 * opened before anything is looked up, because The and Find dereference what they find.
 */
#include "enemies/EnemyTest.h"
#include "enemies/ai/State.h"
#include "enemies/ai/StateController.h"
#include "enemies/core/EnemyController.h"
#include "enemies/movers/EnemyMove.h"
#include "enemies/weapons/EnemyWeaponAIControl.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Rigidbody.h"

using namespace engine;
using Vexa::App;
using Vexa::Data::DamageType;

namespace {

constexpr double kRobotEntranceSeconds = 2.5;

// Every armed kind, placed at (0, 4.5) so that it can reach a player at the origin.
constexpr const char* kArmedKinds[] = {
    "Turret",   "FanTurret",   "Gatling",          "Shotgunner", "Spinner, with: {spin: 0}",
    "Sniper",   "PrismSniper", "Laser, turn: 180", "Overseer",   "Walker",
    "Sentinel", "Peeker",      "ShieldRobot"};

class EveryEnemy : public EnemyTest, public testing::WithParamInterface<KindAtPace> {
protected:
    // The extra text lands inside the enemy's own mapping, so it has to end with a comma. The kind
    // comes last because some entries carry further keys: "Spinner, with: {spin: 0}" closes as
    // "use: Enemy/Spinner, with: {spin: 0}}".
    void Start(const std::string& player, const std::string& extra = "") {
        const auto [kind, framesPerSecond] = GetParam();
        StartLevel(fmt::format("- {{at: [0, 4.5], {} use: Enemy/{}}}\n", extra, kind) + Room(),
                   {.rules = "{_passMode: Arrive, _playerMode: " + player + "}",
                    .framesPerSecond = static_cast<double>(framesPerSecond)});
    }
};

// Thirteen kinds at two paces make 26 cases of each test. KindAndPace cuts a kind at its comma,
// since a case name may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Kinds, EveryEnemy, testing::Combine(testing::ValuesIn(kArmedKinds), testing::Values(30, 120)),
                         KindAndPace);

TEST_P(EveryEnemy, KillsABallThatWaitsButNotAtOnce) {
    Start("Ball");
    // TimeUntil itself expects the death to come, so this line checks both that the enemy kills
    // and that it takes more than two seconds.
    EXPECT_GT(TimeUntil(IsPlayerDead), 2.0);
}

TEST_P(EveryEnemy, IsSlowedByBulletTime) {
    Start("Ball");
    ExpectToOutliveBulletTime();
    EXPECT_TRUE(RunUntil(IsPlayerDead));
}

TEST_P(EveryEnemy, FallsToTheBallFromBehind) {
    Start("Ball");
    // The ball starts 2.5 beyond the enemy at y 4.5 and is steered down into its back.
    MovePlayer({0, 7});
    Steer({0, -1});
    EXPECT_TRUE(RunUntil([] { return App::Battle().EnemyCount() == 0; }, 2.0));
    // Whatever is still in flight when the enemy falls gets a second to reach the ball.
    RunFor(1.0);
    EXPECT_FALSE(IsPlayerDead());
}

// A robot's world moves only while the stick is held.
TEST_P(EveryEnemy, KillsARobotThatStandsStill) {
    // FallsToARobotsGun shows that this same aim kills these enemies, so here the enemy is made
    // immortal, or it might die before it has killed.
    Start("C_Rob_M4A1", "set: {EnemyController: {_isGod: true}},");
    RunFor(kRobotEntranceSeconds);
    Aim({0, 0});
    EXPECT_GT(TimeUntil(IsPlayerDead), 1.0);
}

TEST_P(EveryEnemy, FallsToARobotsGun) {
    Start("C_Rob_M4A1");
    // With the robot beyond harm, only the gun's success within 15 seconds is in question.
    Player().SetInjured(false);
    RunFor(kRobotEntranceSeconds);
    Aim({0, 0});
    EXPECT_TRUE(RunUntil([] { return App::Battle().EnemyCount() == 0; }, 15.0));
}

class EnemyBehaviour : public EnemyAtAnyPace {
protected:
    static std::string StateName() { return The<StateController>().CurrentState()->Name(); }
    // Compares only the end of the name, so "Guard" matches "AI/Sentinel/Guard". After ten seconds
    // it returns false without failing the test, so the caller has to assert the result.
    bool Reaches(const std::string& state) {
        return RunUntil([&state] { return StateName().ends_with(state); }, 10.0);
    }
    // Takes whichever EnemyController the search returns, so it suits only levels with a single
    // enemy.
    static Vec2 EnemyPosition() { return The<EnemyController>().Owner().Position2D(); }

    // These tests are about the legs.
    void StartUnhurt(const std::string& objects) {
        Start(objects);
        Player().SetInjured(false);
    }
};
INSTANTIATE_TEST_SUITE_P(Fps, EnemyBehaviour, testing::Values(30, 120), testing::PrintToStringParamName());

TEST_P(EnemyBehaviour, AWalkerWakesWalksAtItsSpeedAndStaysOnItsLeash) {
    StartUnhurt("- {use: Enemy/Walker, at: [0, 8], with: {area: 6, speed: 2, delay: 99}}\n");
    // The player is 8 away and the area is 6, so the legs must stay off.
    RunFor(2.0);
    EXPECT_FALSE(The<EnemyMove>().IsBooted());

    // A brief visit at distance 5 is enough to wake it. The player is then far outside the area,
    // and the walker must still boot and set off.
    MovePlayer({0, 3});
    RunFrames(2);
    MovePlayer({0, -20});
    EXPECT_NEAR(TimeUntil([] { return The<EnemyMove>().IsBooted(); }), 0.95, 0.1);
    RunFor(0.5);
    const float before = EnemyPosition().y;
    RunFor(1.0);
    EXPECT_NEAR(before - EnemyPosition().y, 2.0f, 0.08f);

    App::Battle().PauseGame();
    RunFrames(5);
    App::Battle().ResumeGame();
    RunFor(0.3);
    // Comparisons with NaN are false, so this also fails if the animator's value has been spoilt.
    EXPECT_LT(The<EnemyMove>().GetComponent<Animator>()->GetFloat("MoveY"), -0.3f) << "the pause left no NaN";

    RunFor(6.0);
    // Home is y 8 and the area 6, and it goes one unit further, so it halts at y 1 although the
    // player is still far below.
    EXPECT_NEAR(EnemyPosition().y, 8.0f - 6.0f - 1.0f, 0.1f);

    // The player is now only 1.5 from the walker, which has to retreat to somewhere between y 3.0
    // and 4.4.
    MovePlayer({0, -0.5f});
    RunFor(4.0);
    EXPECT_NEAR(EnemyPosition().y + 0.5f, 4.2f, 0.7f) << "it backs off, then stands";
}

TEST_P(EnemyBehaviour, ASentinelFightsFromADistanceAndGoesHome) {
    StartUnhurt("- {use: Enemy/Sentinel, at: [0, 12]}\n");
    const auto isFiring = [] { return The<EnemyWeaponAIControl>().IsFSMFire(); };
    RunFor(3.0);
    EXPECT_EQ(StateName(), "AI/Sentinel/Guard");

    // At 8 units the sentinel opens fire after about a second, and comes down from y 12 to y 10,
    // which leaves 6 between them.
    MovePlayer({0, 4});
    EXPECT_NEAR(TimeUntil(isFiring), 1.0, 0.15);
    RunFor(1.5);
    EXPECT_NEAR(EnemyPosition().y, 10.0f, 0.15f);

    // The player now stands 2 units behind it, on its starting place. It backs away downwards to y
    // 8.5, which makes the gap 3.5.
    MovePlayer({0, 12});
    RunFor(1.5);
    EXPECT_NEAR(EnemyPosition().y, 8.5f, 0.15f);

    // StartUnhurt made the player immune, so harm is switched on again before the lethal blow.
    // With its target dead the sentinel must walk home and stop firing.
    Player().SetInjured(true);
    Ball().Damage(kLethalDamage, DamageType::Hit);
    EXPECT_TRUE(Reaches("Guard"));
    EXPECT_NEAR(EnemyPosition().y, 12.0f, 0.15f);
    EXPECT_FALSE(isFiring());

    EXPECT_FALSE(The<StateController>().IsPlayerAlive());
    // The event is raised by hand, and the machine has to count the player as alive at once,
    // without a frame in between.
    App::Event().Call(Vexa::Data::EventNames::Game::PlayerUprear);
    EXPECT_TRUE(The<StateController>().IsPlayerAlive());
}

TEST_P(EnemyBehaviour, APeekerComesOutAndDucksFromANearPlayer) {
    StartUnhurt("- {use: Enemy/Peeker, at: [0, 6], with: {out: [2, 0]}}\n");
    ASSERT_TRUE(Reaches("Fire"));
    // The value of "out" is an offset from the peeker's place, so it fires from (2, 6).
    EXPECT_NEAR(EnemyPosition().x, 2.0f, 0.01f);

    // This spot is about 2.2 from both the peeker's hiding place and its firing place, so it must
    // stay hidden and hold its fire.
    MovePlayer({1, 4});
    RunFor(4.0);
    EXPECT_NEAR(EnemyPosition().x, 0.0f, 0.01f);
    EXPECT_FALSE(The<EnemyWeaponAIControl>().IsFSMFire());
}

TEST_P(EnemyBehaviour, AShieldRobotChargesStraightAgainAndAgain) {
    StartUnhurt("- {use: Enemy/ShieldRobot, at: [0, 8], with: {sight: 30}}\n");
    // Each charge covers 12 units towards where the player stood when it began. The first goes
    // from (0, 8) past the origin to (0, -4). The second aims at the first dodge, (9, -4), and
    // ends at (12, -4).
    const std::pair<Vec2, Vec2> dodgesAndEnds[] = {{{9, -4}, {0, -4}}, {{0, 9}, {12, -4}}};
    for (const auto& [dodge, end] : dodgesAndEnds) {
        ASSERT_TRUE(Reaches("Charge"));
        // The dodge comes only after the charge has begun, so a robot that still steered would
        // miss the expected end.
        RunFor(0.1);
        MovePlayer(dodge);
        EXPECT_NEAR(Length(The<StateController>().GetComponent<Rigidbody>()->Velocity()), 6.0f, 0.01f);
        // About 0.1 s has already gone, and 2 s at speed 6 make the 12 units.
        EXPECT_NEAR(TimeUntil([] { return StateName().ends_with("CoolDown"); }), 1.9, 0.08);
        RunFor(0.5);
        EXPECT_LT(Distance(EnemyPosition(), end), 0.35f);
    }
}

TEST_P(EnemyBehaviour, AShieldKillsTheBallThatRamsIt) {
    Start("- {use: Enemy/ShieldRobot, at: [0, 4]}\n");
    Steer({0, 1});
    EXPECT_TRUE(RunUntil(IsPlayerDead, 1.5));
    // The ball's ram must not cost the robot its life either.
    EXPECT_EQ(App::Battle().EnemyCount(), 1);
}

TEST_P(EnemyBehaviour, AChargeBeginsByBurstingTheBricksNearby) {
    // Drones on the BrickWall layer serve as bricks, 1.4 and 3 units from the robot. Both are in
    // place during the warning, and only the nearer may vanish.
    StartUnhurt(
        "- {use: Enemy/ShieldRobot, at: [0, 8]}\n"
        "- {name: Near, use: Enemy/Drone, layer: BrickWall, at: [0, 9.4]}\n"
        "- {name: Far, use: Enemy/Drone, layer: BrickWall, at: [0, 11]}\n");
    ASSERT_TRUE(Reaches("Warn"));
    EXPECT_TRUE(Scene::Find("Near"));
    RunFor(2.0);
    EXPECT_FALSE(Scene::Find("Near"));
    EXPECT_TRUE(Scene::Find("Far"));
}

TEST_F(EnemyTest, TheLastTransitionThatLeadsSomewhereWins) {
    // The player is alive, so the first three decisions give First, Second and Remain, and the
    // fourth names no state for a true answer. Second replaces First, and neither of the later two
    // may undo it.
    WriteContent("assets/Graph.yaml", R"(
Start:
  transitions:
    - {decision: {class: PlayerAliveDecision}, trueState: ./First}
    - {decision: {class: PlayerAliveDecision}, trueState: ./Second}
    - {decision: {class: PlayerAliveDecision}, trueState: AI/Remain}
    - {decision: {class: PlayerAliveDecision}, falseState: ./First}
First: {}
Second: {}
)");
    StartLevel("- StateController: {currentState: Graph/Start, remainState: AI/Remain}\n");
    EXPECT_EQ(The<StateController>().CurrentState()->Name(), "Graph/Second");
}

TEST_F(EnemyTest, AStateMachineMadeAfterTheGameHasNobodyToHunt) {
    StartLevel("- {use: Enemy/Sentinel, at: [0, 12]}\n");
    EXPECT_TRUE(The<StateController>().IsPlayerAlive());

    App::Battle().EndGame();
    // Made after the game has ended, this sentinel cannot learn of it from a later event and has
    // to find out for itself when it starts.
    const Ref<Object> late = Spawn("{use: Enemy/Sentinel, at: [0, -12]}");
    RunFrames();
    EXPECT_FALSE(late->GetComponent<StateController>()->IsPlayerAlive());
}

TEST_F(EnemyTest, ASplittersOffspringKeepTheLevelGoing) {
    // Under KillAll the level could end in the moment between the parent's death and the arrival
    // of its offspring.
    StartLevel("- {use: Enemy/Splitter, at: [0, 5], with: {count: 4, radius: 2}}\n", {.rules = "{_passMode: KillAll}"});
    The<EnemyController>().Damage(kLethalDamage, DamageType::Hit);
    RunFor(1.0);
    EXPECT_TRUE(App::Battle().IsLevelPlaying());

    // The four stand at radius 2 round the parent's place, and are expected in this order in the
    // battle's list.
    const Vec2 places[] = {{-2, 5}, {0, 3}, {2, 5}, {0, 7}};
    ASSERT_EQ(App::Battle().EnemyCount(), 4);
    for (int i = 0; i < 4; ++i) EXPECT_LT(Distance(App::Battle().Enemys()[i]->Owner().Position2D(), places[i]), 0.01f);
}

TEST_F(EnemyTest, AnAmbushCountsBeforeItArrives) {
    StartLevel("");
    const Ref<Object> ambush = Spawn("{use: Enemy/Ambush, at: [0, 5], with: {enemy: Enemy/Drone, within: 1}}");
    RunFrames();
    const Ref<Object> guest = ambush->Find("Guest");
    EXPECT_EQ(App::Battle().EnemyCount(), 1);
    // The wait is 0.9 s plus up to the one second given by "within". The expectation sits in the
    // middle, at 1.4 s, and the tolerance is half the spread plus 0.05.
    EXPECT_NEAR(TimeUntil([guest] { return guest->IsActive(); }), 0.9 + 0.5, 0.55);
    RunFor(2.0);
    EXPECT_FALSE(ambush->Find("Entrance"));
}

TEST_F(EnemyTest, AnAmbushCountsInALevelThatIsOpenedAlone) {
    OpenScene("Levels/1-10");  // Nothing but ambushes.
    EXPECT_GT(App::Battle().EnemyCount(), 0);
}

TEST_F(EnemyTest, TheShowroomRunsWithoutErrors) {
    OpenScene("Dev/Enemies");
    const Ref<Object> rider = Scene::Find("Patrol/Rider");
    const Vec2 start = rider->Position2D();
    EXPECT_TRUE(RunUntil([&] { return Distance(rider->Position2D(), start) > 1.0f; }, 3.0));
    RunFor(8.0);
}

}  // namespace
