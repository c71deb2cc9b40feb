/*
 * Plays short levels with a robot in place of the ball and checks how it enters, walks, aims,
 * shoots, dies and revives. Levels are put together from lines of text for enemies and slabs, and
 * results are mostly read as the health left to an enemy found by name. StartDropIn returns while
 * the robot is still falling, whereas StartRobot waits until it takes input. Most tests then call
 * Stand, because the world nearly stops while no finger is on the stick. The last fixture needs no
 * robot and throws single bullets at enemies and walls.
 */
#include <algorithm>

#include "battle/camera/GameCamera.h"
#include "battle/robot/RobotController.h"
#include "battle/robot/guns/PlayerBeamGun.h"
#include "drive/pilot/Battles.h"
#include "enemies/core/EnemyController.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "framework/settings/SetManager.h"
#include "framework/time/TimeManager.h"
#include "support/LevelTest.h"

using namespace engine;
using Vexa::App;
using Vexa::Data::DamageType;

namespace {

// Rows of the enemy table.
enum Toughness { kHp1 = 1, kHp3, kHp8, kHp30 };

class RobotTest : public LevelTest {
protected:
    // Doubled braces come out of the format as single ones, so the rules read like {_passMode:
    // Arrive, _playerMode: Rob_Shoot, _hasCliff: false}.
    void StartDropIn(const std::string& mode, const std::string& objects, bool hasCliff = false) {
        StartLevel(objects,
                   {.rules = fmt::format("{{_passMode: Arrive, _playerMode: {}, _hasCliff: {}}}", mode, hasCliff)});
    }
    void StartRobot(const std::string& mode, const std::string& objects, bool hasCliff = false) {
        StartDropIn(mode, objects, hasCliff);
        ASSERT_TRUE(RunUntil([] { return Player().enableInput(); }));
    }
    // A finger at rest on the stick keeps the world at full speed.
    void Stand() { Aim({0, 0}); }
    // Serves for a robot that is already dead as well as for one still falling to its death. It
    // returns only when the robot is active and takes input again, so the caller can steer at
    // once.
    void DieAndRevive() {
        ASSERT_TRUE(RunUntil(IsPlayerDead));
        Play("until panel DeadPanel \n tap DeadPanel/Video");
        ASSERT_TRUE(RunUntil([] { return Robot().Owner().IsActive() && Player().enableInput(); }));
    }

    // The enum value is written as the row number, not the health: kHp30 gives _enemyId 4, and
    // that row has 30 health. The closing line break lets several results be joined with +.
    static std::string Enemy(const std::string& name, Vec2 at, Toughness toughness = kHp30) {
        return fmt::format(
            "- {{name: {}, at: [{}, {}], layer: Enemy, CircleCollider: {{}}, EnemyController: {{_enemyId: {}}}}}\n",
            name, at.x, at.y, static_cast<int>(toughness));
    }
    // A slab is 1.5 long and almost without thickness, so its place and its turn in degrees settle
    // exactly which lines it cuts.
    static std::string Slab(const std::string& layer, Vec2 at, float turn = 0) {
        return fmt::format("- {{at: [{}, {}], turn: {}, layer: {}, BoxCollider: {{size: [1.5, 0.02]}}}}\n", at.x, at.y,
                           turn, layer);
    }
    // Gives an empty reference when no enemy of that name is in the battle's list, which is what
    // Hp relies on.
    static Ref<EnemyController> Living(const std::string& name) {
        for (const Ref<EnemyController>& enemy : App::Battle().Enemys()) {
            if (enemy->Owner().Name() == name) return enemy;
        }
        return {};
    }
    // A dead enemy reads as 0, so waiting for 0 is waiting for the kill. A name that was never
    // placed reads as 0 too.
    static int Hp(const std::string& name) { return Living(name) ? Living(name)->Hp() : 0; }
    // The enemy has to be alive, since the reference is used without a check.
    static void Move(const std::string& name, Vec2 to) { Living(name)->Owner().SetPosition2D(to); }
    static RobotController& Robot() { return *Player().robot(); }
    static Vec3 CameraPosition() { return GameCamera::Inst()->Cam().Owner().LocalPosition(); }
};

TEST_F(RobotTest, DropsInOnRealTimeAndThenLetsTheCameraGo) {
    StartDropIn("Rob_Shoot", Room());
    EXPECT_LT(Robot().Owner().Position().z, -1);
    EXPECT_FALSE(Player().enableInput());
    // The stick is pushed during the fall, yet the robot must land at (0, 0): input has no effect
    // before it is enabled.
    Aim({1, 0});
    ASSERT_TRUE(RunUntil([] { return Robot().Owner().Position().z == 0; }));
    // Real time is taken because the wait of 1.6 seconds after landing must not stretch with the
    // game's time scale.
    const double landed = Time::RealNow();
    EXPECT_GT(CameraPosition().z, -10);
    EXPECT_EQ(PlayerPosition(), Vec2(0, 0));
    ASSERT_TRUE(RunUntil([] { return Player().enableInput(); }));
    EXPECT_NEAR(Time::RealNow() - landed, 1.6, 0.06);
    LetGo();

    RunFor(1);
    const Vec3 flat = CameraPosition();
    // The camera was nearer than 10 at the landing and has drawn back beyond 20 a second after
    // input began.
    EXPECT_LT(flat.z, -20);
    App::Set().SetSquintMode(true);
    RunFrames(5);
    const Vec3 tilted = CameraPosition();
    EXPECT_GT(Distance(tilted, flat), 3);
    // The effect has to move the camera on from the tilted view, which shows that the view does
    // not hold it in place.
    App::Event().Call(EventNames::Game::CameraEffect, CameraEffectType::EndPos);
    RunFor(3);
    EXPECT_GT(Distance(CameraPosition(), tilted), 3);
}

TEST_F(RobotTest, WalksByTheStickAndSlowsTheWorldWithoutIt) {
    StartRobot("Rob_Shoot", Room(60, 60));
    // A push of 0.1 gives no pace, 0.285 gives half and 0.6 is already full. Time runs at full
    // speed in all three cases, so it is the finger on the stick that counts and not the walking.
    for (const auto& [stick, pace] : {std::pair{0.1f, 0.0f}, {0.285f, 0.5f}, {0.6f, 1.0f}}) {
        Aim({stick, 0});
        RunFrames(3);
        EXPECT_NEAR(Robot().speedScale(), pace, 0.01f) << stick;
        EXPECT_EQ(Time::Scale(), 1.0f);
    }
    const Vec2 from = PlayerPosition();
    RunFor(1);
    // The last push was at full pace, so one second covers MoveSpeed units along x.
    EXPECT_LT(Distance(PlayerPosition(), from + Vec2(Robot().MoveSpeed(), 0)), 0.15f);

    LetGo();
    RunFrames(3);
    EXPECT_FALSE(Robot().isMoving());
    EXPECT_FLOAT_EQ(Time::Scale(), 0.05f);
}

TEST_F(RobotTest, AimsAtTheNearestEnemyInSightUntilItIsHidden) {
    // Hidden is the nearest at 2, but the wall at y = 1 covers it. That leaves Near at 4 before
    // Far at 5, while Beyond at 7 is out of reach.
    StartRobot("Rob_Shoot", Enemy("Hidden", {0, 2}) + Slab("Wall", {0, 1}) + Enemy("Far", {-5, 0}) +
                                Enemy("Near", {4, 0}) + Enemy("Beyond", {0, -7}));
    Stand();
    RunFor(1.5);
    EXPECT_EQ(Robot().AttackTarget()->Name(), "Near");
    EXPECT_LT(Hp("Near"), 30);

    // At (0, 4) Near stands behind the same wall, so the choice falls to Far although Near is
    // still closer.
    Move("Near", {0, 4});
    RunFrames(2);
    EXPECT_EQ(Robot().AttackTarget()->Name(), "Far");
    // Seven units away is out of reach, so no target is left.
    Move("Far", {-7, 0});
    RunFrames(2);
    EXPECT_FALSE(Robot().AttackTarget());
    // Two enemies with 30 each make 60, so neither of them was ever hit.
    EXPECT_EQ(Hp("Hidden") + Hp("Beyond"), 60);
}

TEST_F(RobotTest, AFallKillsThroughTheShieldAndRevivesOnSafeGround) {
    // The ground reaches from -4 to 4, so walking right leads over the edge at x = 4.
    StartRobot("Rob_Shoot", "- {layer: Ground, BoxCollider: {size: [8, 8], isTrigger: true}}\n", true);
    Robot().EnableRevShield();
    // The shield takes this bullet. It must not save the robot from the fall below.
    Robot().Damage(1, DamageType::Bullet);
    EXPECT_FALSE(IsPlayerDead());

    Aim({1, 0});
    ASSERT_TRUE(RunUntil([] { return !Player().enableInput(); }));
    LetGo();
    RunFor(0.8);
    // The robot is already below the ground but not dead yet, so death comes some time into the
    // fall and not at the edge.
    EXPECT_GT(Robot().Owner().Position().z, 1);
    EXPECT_FALSE(IsPlayerDead());
    DieAndRevive();
    // The revival point lies about 0.9 inside the edge the robot fell from, not at the start of
    // the level.
    EXPECT_LT(Distance(Robot().Owner().Position(), Vec3(3.1f, 0, 0)), 0.25f);

    Aim({-1, 0});
    RunFor(0.5);
    EXPECT_LT(PlayerPosition().x, 1.5f);
}

TEST_F(RobotTest, DiesOnceAndEvenInTheAirComesBackOnTheGround) {
    StartDropIn("Rob_Shoot", Enemy("Target", {0, 4}, kHp1));
    // The robot is still in the air here, and the second hit finds it dead, so just one RoleDie
    // may be raised.
    Robot().Damage(1, DamageType::Bullet);
    Robot().Damage(1, DamageType::Bullet);
    EXPECT_EQ(Raised(EventNames::Player::RoleDie).size(), 1u);

    DieAndRevive();
    EXPECT_EQ(Robot().Owner().Position(), Vec3(0, 0, 0));
    // The camera stands as far back as after a finished landing, though this one was cut short by
    // the death.
    EXPECT_LT(CameraPosition().z, -20);
    Aim({0, 0.2f});
    EXPECT_TRUE(RunUntil([] { return Hp("Target") == 0; }, 3));
}

TEST_F(RobotTest, ARestartInTheMiddleOfTheDropInBringsANewOne) {
    StartDropIn("C_Rob_98K", Room());
    // This reference turns false when the old robot is destroyed. Without that condition the wait
    // could be met by the first robot instead of the new one.
    const Ref<RobotController> first = Player().robot();
    App::Battle().RestartLevel();
    ASSERT_TRUE(RunUntil([first] { return !first && App::Battle().IsLevelPlaying() && Player().enableInput(); }));
    Aim({1, 0});
    EXPECT_TRUE(Robot().isMoving());
}

TEST_F(RobotTest, APickUpSwapsItInForTheBall) {
    StartLevel("- {use: Level/RobotPickup, at: [0, 3]}\n" + Enemy("Target", {4, 3}, kHp3));
    // Nothing may happen before the pickup is touched: there is no robot, and the target keeps its
    // 3 health.
    RunFor(2);
    EXPECT_FALSE(Player().robot());
    EXPECT_EQ(Hp("Target"), 3);

    Steer({0, 1});
    ASSERT_TRUE(RunUntil([] { return Player().isRobot(); }, 2));
    EXPECT_FALSE(Ball().Owner().IsActive());
    Stand();
    EXPECT_FALSE(Scene::Find("RobotPickup/Pad"));
    EXPECT_TRUE(RunUntil([] { return Hp("Target") == 0; }, 3));
}

class RobotGunTest : public RobotTest, public testing::WithParamInterface<const char*> {};

TEST_P(RobotGunTest, KillsAnEnemyAtTheEdgeOfItsReach) {
    // The enemy starts 30 away because the reach can be asked only once the robot exists. It is
    // then set 0.1 inside that reach.
    StartRobot(GetParam(), Enemy("Target", {30, 0}, kHp8));
    Move("Target", {Robot().AttackRadius() - 0.1f, 0});
    // The mirror robot works in slow motion, which a finger on the stick would end. The
    // std::string makes this a comparison of text and not of pointers.
    if (GetParam() != std::string("Rob_Mirror")) Stand();
    EXPECT_TRUE(RunUntil([] { return Hp("Target") == 0; }, 8));
}

TEST_P(RobotGunTest, WinsALevelInThePilotsHands) {
    StartLevel(
        "- use: Level/Arena\n- {use: Level/Wall, at: [0, -1]}\n- {use: Enemy/Drone, at: [-2, 4], with: {hp: 3}}\n",
        {.rules = fmt::format("{{_passMode: KillAll, _playerMode: {}}}", GetParam()), .start = {0.0f, -7.5f}});
    // The whole level is played through the finger, so steering, aiming and shooting have to work
    // together for this robot to pass.
    drive::WinLevel(Finger());
    EXPECT_TRUE(App::Battle().IsSuccess());
}

INSTANTIATE_TEST_SUITE_P(Each, RobotGunTest,
                         testing::Values("Rob_Shoot", "Rob_Cycle", "Rob_Snaper", "Rob_Lazer", "Rob_S686", "Rob_Mirror",
                                         "C_Rob_M4A1", "C_Rob_98K", "C_Rob_Cycle", "C_Rob_S686", "C_Rob_PrismSnaper",
                                         "C_Rob_Lucker"),
                         [](const auto& info) { return std::string(info.param); });

// Up, right, up, right and on to a fourth mirror.
const std::array<Vec2, 4> kStairs{Vec2(0, 3), Vec2(4, 3), Vec2(4, 7), Vec2(8, 7)};

class RobotBeamTest : public RobotTest {
protected:
    // The enemies stand on the path of the beam, but out of the robot's sight.
    void StartAmongMirrors(const std::string& mode) {
        // First stands between the second and third mirrors, Second between the third and fourth.
        // Past stands where the beam would go if the fourth mirror turned it again.
        std::string objects = Enemy("First", {4, 5}) + Enemy("Second", {6, 7}) + Enemy("Past", {8, 9});
        for (const Vec2 corner : kStairs) objects += Slab("Mirror", corner, 45);
        // This wall lies across the straight lines from the robot to the enemies, from about x = 1
        // to x = 2, and leaves the beam's way up x = 0 free.
        StartRobot(mode, objects + Slab("Wall", {1.5f, 1.8f}, -45));
        Stand();
    }
};

TEST_F(RobotBeamTest, TheLaserBurnsAllItCrossesAndEndsAtTheFourthMirror) {
    StartAmongMirrors("Rob_Lazer");
    const std::vector<Vec3> beam = Robot().GetComponent<PlayerBeamGun>()->BeamPoints();
    // Five points are the start and the four mirrors.
    ASSERT_EQ(beam.size(), 5u);
    EXPECT_LT(Distance(ToVec2(beam.back()), kStairs.back()), 0.2f);

    const int before = Hp("First");
    RunFrames(5);
    // The beam costs one health per frame, and it passes through First to reach Second.
    EXPECT_EQ(Hp("First"), before - 5);
    EXPECT_EQ(Hp("Second"), before - 5);
    EXPECT_EQ(Hp("Past"), 30);

    App::Time().SetPause(true);
    RunFrames(60);
    // Sixty paused frames may cost one more health at most, not sixty.
    EXPECT_GE(Hp("First"), before - 6);
}

TEST_F(RobotBeamTest, TheSniperFiresAtAMirrorAndStopsAtTheFirstEnemy) {
    StartAmongMirrors("Rob_Snaper");
    RunFor(1.8);
    // The gun fires without an enemy as its target. First is hit by way of the mirrors and loses
    // ten, and the shot goes no further.
    EXPECT_FALSE(Robot().AttackTarget());
    EXPECT_EQ(Hp("First"), 20);
    EXPECT_EQ(Hp("Second"), 30);
}

TEST_F(RobotTest, ThePrismLeapsToFourEnemiesAndDisplacesTheFirstFartherOne) {
    // Displaced, Farthest, Left and Right fill the four places at 3, 4, 2 and 2 from Struck. Late,
    // at about 1.4, then takes the place of the first one farther than itself: Displaced at 3, not
    // Farthest at 4. Walled is near enough at 1.8, but the slab cuts its line.
    StartRobot("C_Rob_PrismSnaper", Enemy("Struck", {0, 3}) + Enemy("Displaced", {3, 3}) + Enemy("Farthest", {0, 7}) +
                                        Enemy("Left", {-2, 3}) + Enemy("Right", {2, 3}) + Enemy("Late", {-1, 4}) +
                                        Enemy("Walled", {1, 4.5f}) + Slab("Wall", {1, 3.8f}) +
                                        Enemy("Beyond", {-5, 3}));
    Stand();
    ASSERT_TRUE(RunUntil([] { return Hp("Struck") < 30; }));
    // The direct hit costs 8 and a leap costs 3.
    EXPECT_EQ(Hp("Struck"), 22);
    for (const char* name : {"Farthest", "Left", "Right", "Late"}) EXPECT_EQ(Hp(name), 27) << name;
    for (const char* name : {"Displaced", "Walled", "Beyond"}) EXPECT_EQ(Hp(name), 30) << name;
}

TEST_F(RobotTest, AMagazineEmptiesReloadsAndIsToppedUpSoonerWhenTheTargetLeaves) {
    StartRobot("Rob_Shoot", Enemy("Target", {0, 1.4f}));
    Stand();
    const auto secondsUntilHp = [this](int hp) {
        const double start = Time::Now();
        EXPECT_TRUE(RunUntil([hp] { return Hp("Target") <= hp; }, 3));
        return Time::Now() - start;
    };
    // The wait for the first hit is not measured. It starts the clock at a hit, so that aiming and
    // flight drop out of the next times.
    secondsUntilHp(29);
    // Seven more hits at 0.16 seconds finish a magazine of eight, and the ninth hit has to wait
    // 0.8 for the reload.
    EXPECT_NEAR(secondsUntilHp(22), 7 * 0.16, 0.05);
    EXPECT_NEAR(secondsUntilHp(21), 0.8, 0.06);

    // From 21 to 18 are four hits, so half of the second magazine is spent. One frame without a
    // target is enough to start topping it up, and half of the 0.8 seconds is 0.4.
    secondsUntilHp(18);
    Move("Target", {0, 20});
    RunFrames(1);
    Move("Target", {0, 1.4f});
    EXPECT_NEAR(secondsUntilHp(17), 0.4 + 0.05, 0.06);  // half a magazine, and the bolt's flight
}

TEST_F(RobotTest, ARowOfSpikesPassesUnderWallsAndHurtsEachEnemyOnce) {
    StartRobot("C_Rob_Lucker",
               Slab("Wall", {0, 1}) + Enemy("Near", {0, 2.4f}) + Enemy("Far", {0, 6}) + Enemy("Aside", {2.5f, 4}));
    Stand();
    ASSERT_TRUE(RunUntil([] { return Hp("Near") < 30; }));
    // The row is under way when the bullets are recycled. Far still has to end with its one hit of
    // 8, and Near may take no second one.
    App::Battle().RecycleBullet(Vec3(0, 0, 0), 20);
    RunFor(1);
    EXPECT_EQ(Hp("Near"), 22);
    EXPECT_EQ(Hp("Far"), 22);
    EXPECT_EQ(Hp("Aside"), 30);
}

TEST_F(RobotTest, TheMirrorGuardsTheBackAndSpinsOnlyInSlowMotion) {
    StartRobot("Rob_Mirror", Room());
    const Object& head = *Robot().Owner().Find("Upper/Head");
    const auto turnInHalfASecond = [&] {
        // Three frames let a change of pause or stick take effect before the turn is measured.
        RunFrames(3);
        const Vec2 before = ToVec2(head.Up());
        RunFor(0.5);
        return SignedAngle(before, ToVec2(head.Up()));
    };
    // No finger is on the stick, so the world is slow and the head turns 75 degrees in half a
    // second.
    EXPECT_NEAR(turnInHalfASecond(), 75, 3);
    App::Time().SetPause(true);
    EXPECT_NEAR(turnInHalfASecond(), 0, 0.1);
    App::Time().SetPause(false);
    Stand();
    EXPECT_NEAR(turnInHalfASecond(), 0, 0.1);

    const Vec2 ahead = ToVec2(head.Up());
    const LayerMask targets = LayerMask::Named({"Mirror", "Player"});
    // The first ray comes from behind the head and must meet the mirror. The second comes from the
    // front and must reach the robot itself.
    EXPECT_EQ(Physics::Raycast(-3.0f * ahead, ahead, 3, targets).value().object->Layer(), Layers::Index("Mirror"));
    EXPECT_EQ(Physics::Raycast(3.0f * ahead, -ahead, 3, targets).value().object->Layer(), Layers::Index("Player"));
}

TEST_F(RobotTest, ABladeIsUsedUpByItsHit) {
    StartRobot("Rob_Cycle", Enemy("Target", {20, 0}));
    Stand();
    RunFor(2.5);
    const auto bladesOut = [] {
        return std::ranges::count_if(Robot().Owner().Find("Orbit")->Children(),
                                     [](const auto& blade) { return blade->IsActive(); });
    };
    ASSERT_EQ(bladesOut(), 4);
    Move("Target", {1.5f, 0});
    ASSERT_TRUE(RunUntil([] { return Hp("Target") < 30; }));
    // The target is taken away at once so that no further blade meets it before the count.
    Move("Target", {20, 0});
    // A hit costs 4 health and one blade: with three blades still out, 30 - 4 * 1 = 26.
    EXPECT_EQ(Hp("Target"), 30 - 4 * (4 - bladesOut()));
    RunFor(1);
    EXPECT_EQ(bladesOut(), 4);
}

class PlayerBulletTest : public RobotTest {
protected:
    static Ref<Object> Throw(const std::string& name, Vec2 from, Vec2 velocity) {
        const Ref<Object> bullet = App::Battle().CreateBullet(name);
        bullet->SetPosition(ToVec3(from));
        bullet->GetComponent<Rigidbody>()->SetVelocity(velocity);
        return bullet;
    }
};

TEST_F(PlayerBulletTest, OneThatMeetsTwoEnemiesInAStepHurtsOneAndIsParkedOnce) {
    // A bullet flying up x = 0 reaches both enemies in the same step, as they stand equally far to
    // either side.
    StartLevel(Enemy("Left", {-0.55f, 5}) + Enemy("Right", {0.55f, 5}));
    for (const char* name : {"ReboundBullet", "PlayerBullet"}) {
        const int before = Hp("Left") + Hp("Right");
        Throw(name, {0, 3}, {0, 13});
        RunFor(0.5);
        EXPECT_EQ(Hp("Left") + Hp("Right"), before - 1) << name;
    }
    // A bullet parked twice would be handed out twice, and these two calls would give the same
    // object.
    EXPECT_NE(App::Battle().CreateBullet("PlayerBullet"), App::Battle().CreateBullet("PlayerBullet"));
}

TEST_F(PlayerBulletTest, AShardVanishesAtItsThirdWall) {
    StartLevel(Room(10, 10));
    // At speed 10 the walls are met after about 0.5, 1.5 and 2.5 seconds, so the shard lives at
    // 2.2 and is gone at 2.6.
    const Ref<Object> shard = Throw("ReboundBullet", {0, 3}, {10, 0});
    RunFor(2.2);
    EXPECT_TRUE(shard);
    RunFor(0.4);
    EXPECT_FALSE(shard);
    EXPECT_TRUE(App::Battle().FindBulletInSphere({}, 100).empty());
}

}  // namespace
