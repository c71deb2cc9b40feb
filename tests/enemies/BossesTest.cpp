/*
 * Plays levels with the large enemies and checks that each can kill, can be beaten and keeps its
 * own timing. One suite sends each kind against a ball and a robot, and lets the pilot from drive
 * win the level. The other takes one boss at a time: it waits for a phase such as a charge, a leap
 * or a lock, moves the player at that moment, and measures in game seconds what follows. Component
 * lookups therefore come after the level has started, and often only after the phase that creates
 * the object.
 */
#include <algorithm>

#include "drive/pilot/Battles.h"
#include "enemies/EnemyTest.h"
#include "enemies/artillery/MissileBullet.h"
#include "enemies/artillery/mortarFakeProjectile_V3.h"
#include "enemies/carriers/D_Ci_Attack.h"
#include "enemies/carriers/RobotCarrier.h"
#include "enemies/core/EnemyController.h"
#include "enemies/hunters/borisTheFist.h"
#include "enemies/hunters/zeaBot.h"
#include "enemies/snake/SnakeHead.h"
#include "enemies/snake/SnakePart.h"
#include "enemies/weapons/EnemyWeaponControl.h"
#include "engine/physics/Collider.h"
#include "framework/combat/BoomUtils.h"

using namespace engine;
using Vexa::App;
using Vexa::Data::DamageType;

namespace {

constexpr double kRobotEntranceSeconds = 2.5;

// Placed at (0, 5), each can reach a player at the origin. The flail's first mace starts far from it.
constexpr const char* kLargeKinds[] = {"SpikeCarrier", "LaserCarrier",    "Brute",
                                       "Charger",      "MissileLauncher", "Snake, turn: 180",
                                       "Mortar",       "Stack",           "Flail, with: {reach: 5, spin: 15}",
                                       "Foreman",      "Prismarch",       "Citadel"};

class EveryBoss : public EnemyTest, public testing::WithParamInterface<KindAtPace> {
protected:
    // Further objects come as whole lines that end in a line break, since they are put between the
    // boss and the room. The kind ends its mapping, so that entries such as "Snake, turn: 180" can
    // add keys.
    void Start(const std::string& player, const std::string& passMode = "Arrive", const std::string& more = "") {
        const auto [kind, framesPerSecond] = GetParam();
        StartLevel(fmt::format("- {{at: [0, 5], use: Enemy/{}}}\n", kind) + more + Room(20, 32),
                   {.rules = fmt::format("{{_passMode: {}, _playerMode: {}}}", passMode, player),
                    .framesPerSecond = static_cast<double>(framesPerSecond)});
    }
};

// Twelve kinds at two paces give 24 cases of each test.
INSTANTIATE_TEST_SUITE_P(Kinds, EveryBoss, testing::Combine(testing::ValuesIn(kLargeKinds), testing::Values(30, 120)),
                         KindAndPace);

TEST_P(EveryBoss, KillsABallThatWaitsButNotAtOnce) {
    Start("Ball");
    EXPECT_GT(TimeUntil(IsPlayerDead), 2.0);
}

TEST_P(EveryBoss, IsSlowedByBulletTime) {
    Start("Ball");
    ExpectToOutliveBulletTime();
    EXPECT_TRUE(RunUntil(IsPlayerDead));
}

TEST_P(EveryBoss, KillsARobotThatStandsStill) {
    // The boss stays mortal here. The drone, about 2.1 from the robot and so nearer than the boss
    // at 5, cannot die and is there to draw the robot's fire.
    const std::string decoy = "- {use: Enemy/Drone, at: [1.5, -1.5], set: {EnemyController: {_isGod: true}}}\n";
    Start("C_Rob_M4A1", "Arrive", decoy);
    RunFor(kRobotEntranceSeconds);
    Aim({0, 0});
    EXPECT_GT(TimeUntil(IsPlayerDead), 1.0);
}

// Robot and ball are made immortal, so that this asks only whether every life can be reached.
TEST_P(EveryBoss, FallsToTheBall) {
    // KillAll takes the place of the default Arrive, so that the pilot has to finish the boss and
    // whatever follows it.
    Start("Ball", "KillAll");
    Player().SetInjured(false);
    drive::WinLevel(Finger());
}

TEST_P(EveryBoss, FallsToARobot) {
    Start("C_Rob_M4A1", "KillAll");
    Player().SetInjured(false);
    drive::WinLevel(Finger());
}

class BossAtAnyPace : public EnemyAtAnyPace {
protected:
    void StartUnhurt(const std::string& objects) {
        Start(objects);
        Player().SetInjured(false);
    }
    // Deals the blow directly, without any contact. The object needs an EnemyController of its
    // own, because the result is dereferenced, and the controller may still refuse the damage, as
    // a boss's fresh second life does.
    static void Kill(const Object& enemy) { enemy.GetComponent<EnemyController>()->Damage(9999, DamageType::Hit); }
};
INSTANTIATE_TEST_SUITE_P(Paces, BossAtAnyPace, testing::Values(30, 120));

TEST_P(BossAtAnyPace, ACarrierStopsInReachAndRaisesItsSpikesInTurn) {
    StartUnhurt("- {use: Enemy/SpikeCarrier, at: [0, 7]}\n");
    TimeUntil([] { return The<RobotCarrier>().Status() == RobotCarrier::robotStatus::attack; });
    // Collected once the attack has begun. The loop below relies on the list running along the
    // row, from the spike nearest the carrier outwards.
    const auto spikes = Scene::FindComponents<D_Ci_Attack>();
    ASSERT_EQ(spikes.size(), 3u);

    MovePlayer({9, 0});  // too late to turn the row
    for (int i = 0; i < 3; ++i) {
        // Each wait starts where the previous one ended, so the spikes follow one another by 0.12
        // s after a first delay of 0.7 s.
        const double wait = TimeUntil([&] { return spikes[i]->GetComponent<Collider>()->IsEnabled(); });
        EXPECT_NEAR(wait, i == 0 ? 0.7 : 0.12, 0.07);
        // The row lies at y 2.5, 1.5 and 0.5 on the line to the origin, where the player stood
        // when it was laid out.
        EXPECT_LT(Distance(spikes[i]->Owner().Position2D(), Vec2(0.0f, 2.5f - i)), 0.12f);
    }
    TimeUntil([] { return The<RobotCarrier>().Status() == RobotCarrier::robotStatus::move; });
    // By the time the carrier moves again its spikes must be back at depth 2.
    for (const auto& spike : spikes) EXPECT_FLOAT_EQ(spike->Owner().Position().z, 2.0f);
}

TEST_P(BossAtAnyPace, ACarrierSearchesWhereItLastSawThePlayer) {
    // With a sight of 8 it sees the player 7 units away. The later jump to (20, 0) takes the
    // player out of sight, and the carrier must go on to the origin before it gives up.
    StartUnhurt("- {use: Enemy/SpikeCarrier, at: [0, 7], with: {sight: 8}}\n");
    TimeUntil([] { return The<RobotCarrier>().Status() == RobotCarrier::robotStatus::move; });
    MovePlayer({20, 0});
    TimeUntil([] { return The<RobotCarrier>().Status() == RobotCarrier::robotStatus::idel; });
    EXPECT_NEAR(Length(Find("SpikeCarrier").Position2D()), 1.0f, 0.15f);
}

TEST_P(BossAtAnyPace, TheLaserMissesAPlayerWhoLeavesItsLockedLine) {
    // A speed of zero keeps the carrier in place, so only its beam can reach the player.
    Start("- {use: Enemy/LaserCarrier, at: [0, 8], with: {speed: 0}}\n");
    TimeUntil([] { return static_cast<bool>(Scene::Find("Charge")); });
    MovePlayer({2, 0});
    // A beam that followed the player would kill after about 0.9 s. Death three seconds later
    // means that the locked shot went wide and the next one struck.
    EXPECT_NEAR(TimeUntil(IsPlayerDead), 0.9 + 3.0, 0.15);
}

TEST_P(BossAtAnyPace, ASnakeDiesOnlyFromItsTailAndKeepsNoSpareTrack) {
    StartUnhurt("- {use: Enemy/Snake, at: [30, 0], with: {segments: 3}}\n");
    RunFor(5.0);
    const SnakeHead& head = The<SnakeHead>();
    // Three segments and the head make four enemies, while Parts holds only the segments. Each
    // blast covers the radius round the head but may remove just the last part. With left at 4
    // that is Parts()[2], after which three enemies and at most 2 + 5 * 2 = 12 track points may
    // remain.
    for (int left = 4; left > 1; --left) {
        Vexa::Tool::BoomUtils::RadiusClear(head.Owner().Position(), 6.0f, LayerMask::Named({"Enemy"}));
        RunFor(0.5);
        EXPECT_EQ(App::Battle().EnemyCount(), left - 1);
        EXPECT_FALSE(head.Parts()[left - 2]);
        EXPECT_LE(SnakeHead::CountingRoad(head.Road()), 2 + 5 * (left - 2));
    }
    EXPECT_TRUE(head.GetComponent<SnakePart>()->IsExposed());
    // The head goes on moving with nothing behind it, so its track must not grow again.
    RunFor(3.0);
    EXPECT_LE(SnakeHead::CountingRoad(head.Road()), 2) << "a head that is left alone";
}

TEST_P(BossAtAnyPace, ASnakesTailFollowsInTheTrackOfItsHead) {
    StartUnhurt("- {use: Enemy/Snake, at: [12, 0], with: {segments: 3}}\n");
    const SnakeHead& head = The<SnakeHead>();
    TimeUntil([&] { return head.Owner().Euler().z > 60.0f; });
    // The place where the head has turned by 60 degrees. The last part must pass within 0.15 of
    // it, which a tail that cut the corner would not do.
    const Vec2 bend = head.Owner().Position2D();
    EXPECT_TRUE(RunUntil([&] { return Distance(head.Parts().back()->Owner().Position2D(), bend) < 0.15f; }, 2.0));
}

TEST_P(BossAtAnyPace, ASnakeMovesAndTurnsByGameTimeWhileThePlayerAims) {
    StartUnhurt("- {use: Enemy/Snake, at: [30, 0]}\n");
    const Object& head = Find("Snake");
    TimeUntil([&] { return head.Euler().z > 30.0f; });
    Aim({0, -1});
    RunFor(0.3);

    // Aiming slows the game, so one second of play yields less than 0.3 s of game time. Path and
    // turn are compared with the time measured: in 0.1 s the head should go 0.34 units and turn
    // 8.5 degrees.
    const double start = Time::Now();
    const Vec2 from = head.Position2D();
    const float heading = head.Euler().z;
    RunFor(1.0);
    const double seconds = Time::Now() - start;
    EXPECT_LT(seconds, 0.3);
    EXPECT_NEAR(Distance(from, head.Position2D()), 3.4 * seconds, 0.03);
    EXPECT_NEAR(head.Euler().z - heading, 85.0 * seconds, 0.5);
}

TEST_P(BossAtAnyPace, AChargerRunsStraightAndIsDazedByAWall) {
    Start(
        "- {use: Enemy/Charger, at: [0, 4]}\n"
        "- {use: Level/Wall, with: {line: [[-1, -2], [1, -2]]}}\n");
    const zeaBot& bot = The<zeaBot>();
    TimeUntil([&] { return bot.IsCharging(); });
    // The charge has begun, so the sidestep may not bend it. Its x stays 0 until it meets the wall
    // at y -2, which then leaves it dazed for two seconds.
    MovePlayer({3, 0});
    TimeUntil([&] { return bot.IsCoolingDown(); });
    EXPECT_NEAR(bot.Owner().Position().x, 0.0f, 0.01f);
    EXPECT_NEAR(TimeUntil([&] { return !bot.IsCoolingDown(); }), 2.0, 0.1);
    EXPECT_FALSE(IsPlayerDead());
}

TEST_P(BossAtAnyPace, AChargerHurtsNobodyDuringThePause) {
    Start("- {use: Enemy/Charger, at: [0, 4]}\n");
    TimeUntil([] { return The<zeaBot>().IsCharging(); });
    App::Battle().PauseGame();
    RunFrames(2);
    // Puts the ball 1.2 in front of the halted charger, close enough to die within half a second
    // of the game's return, as the end of the test shows.
    MovePlayer(Find("Charger").Position2D() + Vec2(0.0f, -1.2f));
    RunFor(1.0);
    EXPECT_FALSE(IsPlayerDead());
    App::Battle().ResumeGame();
    EXPECT_TRUE(RunUntil(IsPlayerDead, 0.5));
}

TEST_P(BossAtAnyPace, ABruteLandsWhereThePlayerStoodAndIsBareWhileItRests) {
    // The leap has to pass over the wall at y 3. The player's later place is at least 12 from any
    // point on the line x = 0, outside the triggerArea of 10, so the brute loses sight of its
    // target and is not carried past the landing place.
    Start(
        "- {use: Enemy/Brute, at: [0, 6], set: {borisTheFist: {triggerArea: 10}}}\n"
        "- {use: Level/Wall, with: {line: [[-2, 3], [2, 3]]}}\n");
    const borisTheFist& brute = The<borisTheFist>();
    TimeUntil([&] { return brute.IsJumping(); });
    MovePlayer({12, 0});
    EXPECT_NEAR(TimeUntil([&] { return !brute.IsJumping(); }), 1.7, 0.1);
    EXPECT_LT(Length(brute.Owner().Position()), 0.35f);

    // Rolls the ball from (12, 0) into the resting brute, which must die of it without hurting the
    // ball.
    Steer({-1, 0});
    TimeUntil([] { return App::Battle().EnemyCount() == 0; });
    EXPECT_FALSE(IsPlayerDead());
}

TEST_P(BossAtAnyPace, ABruteThatStillSeesThePlayerWalksOnThroughItsLeap) {
    StartUnhurt("- {use: Enemy/Brute, at: [0, 6]}\n");
    const borisTheFist& brute = The<borisTheFist>();
    TimeUntil([&] { return brute.IsJumping(); });
    MovePlayer({12, 0});
    TimeUntil([&] { return !brute.IsJumping(); });
    // Held facing the spot, it walks at 2 units a second for the 1.7 s of the leap, and overshoots the spot.
    EXPECT_NEAR(Length(brute.Owner().Position()), 2.0f * 1.7f, 0.5f);
    // It comes from y 6, so the overshoot past the origin lies on the negative side.
    EXPECT_LT(brute.Owner().Position().y, -2.5f);
}

TEST_P(BossAtAnyPace, ABrutesBurstFiresAndThenRests) {
    // Mites take the place of the bullets, so that the enemy count, less the brute itself, gives
    // the number of shots.
    StartUnhurt("- {use: Enemy/Brute, at: [0, 20], set: {borisTheFist: {skillOneBulletPfb: Enemy/Mite}}}\n");
    RunFor(2.0);
    The<borisTheFist>().playSkill(borisTheFist::Skill::Burst);
    RunFor(2.0);
    EXPECT_NEAR(App::Battle().EnemyCount() - 1, 3.5, 0.5);  // the fourth shot falls on the burst's very end
}

TEST_P(BossAtAnyPace, AMissileIgnoresABlowButNotAShotAndLeavesNothingBehind) {
    // The reload of 8 s keeps a second missile away, as its objects would bear the names that are
    // searched for at the end, about four seconds after the launch.
    StartUnhurt("- {use: Enemy/MissileLauncher, at: [0, 12], with: {reload: 8}}\n");
    TimeUntil([] { return static_cast<bool>(Scene::FindComponent<MissileBullet>()); });
    const Ref<MissileBullet> missile = The<MissileBullet>();
    MovePlayer({8, 4});
    RunFor(1.6);
    // Up is a unit vector, so an x above 0.5 means that the missile, fired down the field, has
    // turned well over to the player's side.
    EXPECT_GT(missile->Owner().Up().x, 0.5f);

    // The same damage is dealt twice and only the kind differs: a hit must leave the missile
    // whole, a bullet must end it.
    missile->Damage(1, DamageType::Hit);
    RunFrames();
    ASSERT_TRUE(missile);
    missile->Damage(1, DamageType::Bullet);
    RunFor(2.5);
    for (const char* name : {"EnemyMissile", "MissileTrail", "MissileBlast"}) EXPECT_FALSE(Scene::Find(name)) << name;
}

TEST_P(BossAtAnyPace, AShellLandsOnItsMarkerAndLeavesNothingBehind) {
    Start("- {use: Enemy/Mortar, at: [0, 12], with: {shells: 2, rest: 20}}\n- {use: Enemy/Drone, at: [20, 0]}\n");
    TimeUntil([] { return static_cast<bool>(Scene::Find("MortarAim")); });
    // A fall takes 1.25 s, and its first frame is the one that puts the shell above its marker.
    const auto shells = Scene::FindComponents<mortarFakeProjectile_V3>();
    const auto falling = std::ranges::find_if(shells, &mortarFakeProjectile_V3::IsFalling);
    ASSERT_NE(falling, shells.end());
    // At 30 frames a second this expects about 1.217 s, at 120 about 1.242 s.
    EXPECT_NEAR((*falling)->SecondsToLanding(), 1.25f - 1.0f / static_cast<float>(GetParam()), 0.001f);
    const Vec2 mark = Find("MortarAim").Position2D();
    EXPECT_LE(std::max(std::abs(mark.x), std::abs(mark.y)), 1.5f);
    // Holds the objects themselves, because the second shell could bring others with the same
    // names. A reference turns false only when its object has been destroyed, not when it is
    // merely inactive.
    std::vector<Ref<Object>> spent{Find("MortarAim"), Find("MortarShell")};
    // The drone takes the player's place on the marker, and its death, which leaves only the
    // mortar, tells when the shell lands.
    Find("Drone").SetPosition2D(mark);
    MovePlayer({-10, 0});

    EXPECT_NEAR(TimeUntil([] { return App::Battle().EnemyCount() == 1; }), 1.25, 0.1);
    EXPECT_EQ(Find("ShellBlast").Position2D(), mark);
    spent.emplace_back(Find("ShellBlast"));
    MovePlayer({10, 0});
    RunFor(4.0);
    for (const Ref<Object>& object : spent) EXPECT_FALSE(object) << object->Name() << " is not even to be left hidden";
}

TEST_P(BossAtAnyPace, AMaceRestsAfterItHasStruck) {
    StartUnhurt("- {use: Enemy/Parts/Mace, at: [0, -2.4]}\n");
    RunFrames(2);
    const Ref<Object> ball = Find("Mace").Find("Point/Ball");
    // The mace strikes at the start and its ball is gone. That the ball returns within 2.1 s shows
    // that the rest ends.
    EXPECT_FALSE(ball->IsActive());
    MovePlayer({5, 0});
    EXPECT_TRUE(RunUntil([&] { return ball->IsActive(); }, 2.1));
}

TEST_P(BossAtAnyPace, InAStackOnlyTheLowestFiresAndEachTakesAHit) {
    StartUnhurt("- {use: Enemy/Stack, at: [0, 3]}\n");
    const auto tiers = Scene::FindComponents<EnemyWeaponControl>();
    ASSERT_EQ(tiers.size(), 3u);
    // The search lists the tiers from the lowest up, and the checks below depend on that order.
    EXPECT_TRUE(tiers[0]->IsEnabled());
    EXPECT_FALSE(tiers[1]->IsEnabled());

    Steer({0, 1});
    // Long enough to ram the lowest tier, yet only one life may be lost although the ball keeps
    // pushing.
    RunFor(1.2);
    ASSERT_EQ(App::Battle().EnemyCount(), 2);
    EXPECT_TRUE(tiers[1]->IsEnabled());
    // The next tier has sunk to the ground and taken over the firing.
    EXPECT_NEAR(tiers[1]->Owner().Position().z, 0.0f, 0.001f);
    EXPECT_FALSE(tiers[2]->IsEnabled());

    // The loss of the top tier must not disturb the one that is firing.
    Kill(tiers[2]->Owner());  // out of turn
    RunFor(0.5);
    EXPECT_TRUE(tiers[1]->IsEnabled());
    Kill(tiers[1]->Owner());
    RunFrames(2);
    EXPECT_FALSE(Scene::Find("Stack"));
}

TEST_P(BossAtAnyPace, TheNextLifeOfABossKeepsTheLevelGoingAndCannotBeHitAtOnce) {
    // Calls StartLevel itself because Start sets no rules, and only a KillAll level could be won
    // too early here.
    StartLevel("- {use: Enemy/Foreman, at: [0, 9]}\n",
               {.rules = "{_passMode: KillAll}", .framesPerSecond = static_cast<double>(GetParam())});
    RunFor(2.0);
    Kill(Find("Foreman"));
    RunFrames(2);
    // Two frames after the first death this blow must have no effect, or the boss would lose both
    // lives almost at once.
    Kill(Find("Foreman2"));
    RunFrames(2);
    EXPECT_TRUE(Scene::Find("Foreman2"));
    EXPECT_TRUE(App::Battle().IsLevelPlaying());
}

}  // namespace
