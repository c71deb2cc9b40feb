// What launchers and floor spikes do to the real ball, at the lowest and the highest frame rate.
#include <gmock/gmock.h>

#include "battle/camera/GameCamera.h"
#include "data/archive/ArchiveManager.h"
#include "engine/content/Node.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/effects/LineRenderer.h"
#include "framework/time/TimeManager.h"
#include "level/launchers/BallLauncher.h"
#include "level/launchers/Cannon.h"
#include "level/launchers/StopArea.h"
#include "level/spikes/Luckers.h"
#include "support/LevelTest.h"

using namespace engine;
using testing::HasSubstr;
using testing::ThrowsMessage;
using Vexa::App;
using Vexa::Data::DamageType;

namespace {

constexpr Vec2 kUpwards{0.0f, 1.0f};
constexpr Vec2 kRightwards{1.0f, 0.0f};
// Compared exactly, never with a tolerance: any other value means that the camera is still zoomed
// for a hold or a shot.
constexpr float kRestFov = 45.0f;
// The mechanisms that keep hold of the ball. Tests that loop over them reuse one level, so each
// round has to clear away its holder and leave an ordinary ball.
constexpr std::array kHolders{"Cannon", "FixedCannon", "Barrel", "SlowBarrel", "StickyPad"};

class LaunchersTest : public LevelTest, public testing::WithParamInterface<double> {
protected:
    // The ball rests at the origin of a large room.
    void Start(const std::string& objects, const std::string& rules = "{_passMode: Arrive}") {
        // Both frame rates run every test of this suite, so the expected times and distances must
        // hold whether a step is 1/30 or 1/120 of a second.
        StartLevel(Room(200.0f, 200.0f) + objects, {.rules = rules, .framesPerSecond = GetParam()});
    }

    // Rolls the ball from the origin into a new mechanism, and waits for the camera to zoom.
    Ref<Object> GetCaughtBy(const std::string& mechanism) {
        const Ref<Object> holder = Instantiate(Template("Mechanism/" + mechanism), {.position = Vec3(0, 3, 0)});
        // Puts the ball back at the origin and at rest, so that each round of a loop approaches
        // the holder from the same place, whatever the last round did to it.
        Ball().StopMove();
        Ball().SetPosition({});
        Steer(kUpwards);
        RunFor(1.5);
        // The zoom stands in for a check of the hold itself. The new mechanism sits 3 above the
        // origin, and the wait covers both the roll and the zoom.
        EXPECT_NE(Fov(), kRestFov);
        return holder;
    }

    void WaitUntilHeld() {
        // A failed ASSERT in a helper leaves only the helper, so the test goes on after it.
        // Holding() is asked without naming a mechanism: any holder satisfies it.
        ASSERT_TRUE(RunUntil([] { return static_cast<bool>(BallHolder::Holding()); }, 3.0));
    }

    void ExpectOrdinaryBall() {
        // The field of view eases back, so it gets up to a second; the checks after it then read
        // the state at that moment. Together they list what a hold or a shot may change:
        // visibility, input, invulnerability, passing over pits and the flow of time.
        EXPECT_TRUE(RunUntil([] { return Fov() == kRestFov; }, 1.0));
        EXPECT_FALSE(BallHolder::Holding());
        EXPECT_TRUE(Ball().Owner().IsActive());
        EXPECT_TRUE(Player().enableInput());
        EXPECT_FALSE(Ball().IsGod());
        EXPECT_FALSE(Ball().isAcross());
        EXPECT_FALSE(App::Time().IsBulletTime());
    }

    static float Fov() { return GameCamera::Inst()->Cam().FieldOfView(); }
    static Vec2 Velocity() { return Ball().GetComponent<Rigidbody>()->Velocity(); }
    static bool IsNear(Vec2 a, Vec2 b) { return Distance(a, b) < 0.05f; }
};

INSTANTIATE_TEST_SUITE_P(FramesPerSecond, LaunchersTest, testing::Values(30.0, 120.0));

TEST_P(LaunchersTest, TheAimedCannonSwallowsAimsFiresAndRearms) {
    // The wall at x = -5 gives the aim something to bounce off on the left, while the way up and
    // the way right stay open.
    Start("- {use: Mechanism/Cannon, at: [0, 3]}\n- {use: Level/Wall, with: {line: [[-5, -5], [-5, 9]]}}");
    const auto leg = [](const char* name) {
        return Scene::FindComponent<Cannon>()->Owner().Find(name)->GetComponent<LineRenderer>()->Points();
    };
    Steer(kUpwards);
    WaitUntilHeld();
    EXPECT_FALSE(Ball().Owner().IsActive());
    Steer(kRightwards);  // too early
    RunFor(1.7);
    // With no wall ahead the arrow is a single leg, drawn by "Bounce" alone. It starts at the
    // muzzle, 1 above the cannon's centre at y = 3, and is 13 long, so it ends at y = 17.
    EXPECT_TRUE(leg("Aim").empty());
    EXPECT_TRUE(IsNear(ToVec2(leg("Bounce").at(1)), {0, 4 + 13}));

    Aim(-kRightwards * 0.25f);
    const float toWall = Distance(leg("Aim").at(0), leg("Aim").at(1));
    // At a wall the arrow splits: "Aim" runs to the wall and "Bounce" leads back with what is left
    // of the 13. Its x grows because the reflected leg points right.
    EXPECT_NEAR(leg("Bounce").at(1).x - leg("Bounce").at(0).x, 13.0f - toWall, 0.05f);
    LetGo();  // inside the dead zone
    // The short aim turned the arrow but did not fire when let go, so the ball is still there for
    // the real shot.
    ASSERT_TRUE(BallHolder::Holding());

    Steer(kRightwards);
    EXPECT_TRUE(Ball().IsGod());
    RunFor(2.9);
    // Just before the flight ends, speed and zoom are still those of the shot. Within the next 0.3
    // seconds plus the zoom's return, everything is back to normal.
    EXPECT_TRUE(IsNear(Velocity(), {18, 0}));
    EXPECT_EQ(Fov(), 54.0f);
    RunFor(0.3);
    ExpectOrdinaryBall();

    // No steer follows: the ball has to drift back into the cannon by its own motion, and is
    // caught only if the cannon has armed itself again.
    Ball().SetPosition({-2, 3});
    WaitUntilHeld();
}

// Both legs of the arrow are scaled by the muzzle's distance from the pivot; the shot is not.
TEST_P(LaunchersTest, TheAimArrowStretchesWithALongerBarrel) {
    Start(
        "- {use: Mechanism/Cannon, at: [0, 3]}\n- {use: Level/Wall, with: {line: [[-5, -5], [-5, 9]]}}\n"
        "- {use: Level/Wall, with: {line: [[-3, 20], [3, 20]]}}");
    const Ref<Cannon> cannon = Scene::FindComponent<Cannon>();
    // Twice the usual distance from the pivot, so the expected arrow lengths below are doubled.
    cannon->Owner().Find("Body/Muzzle")->SetLocalPosition({0, 2, 0});
    const auto leg = [&cannon](const char* name) {
        const std::vector<Vec3> points = cannon->Owner().Find(name)->GetComponent<LineRenderer>()->Points();
        // A leg that is not drawn has no points and counts as length 0, which keeps at(0) from
        // throwing.
        return points.empty() ? 0.0f : Distance(points.at(0), points.at(1));
    };
    Steer(kUpwards);
    WaitUntilHeld();
    RunFor(1.7);
    // Only 13 ahead is searched for a wall: the one 14.7 above the muzzle is unseen, though the arrow crosses it.
    EXPECT_EQ(leg("Aim"), 0.0f);
    EXPECT_NEAR(leg("Bounce"), 2 * 13.0f, 0.05f);

    Aim(-kRightwards);
    const float toWall = leg("Aim");  // from the muzzle at x = -2
    EXPECT_NEAR(toWall, 2.7f, 0.05f);
    // With 2.7 to the wall, 10.3 of the 13 remain, and the doubled leg is about 20.6 long.
    EXPECT_NEAR(leg("Bounce"), 2 * (13.0f - toWall), 0.05f);
    LetGo();
    RunFrames(2);
    // Same speed as with the short barrel: only the drawing is stretched.
    EXPECT_TRUE(IsNear(Velocity(), {-18, 0}));
}

TEST_P(LaunchersTest, AChainCarriesTheBallOverAPitAndLeavesItSolidAndMortal) {
    // Between the islands, from y = 4 to y = 18, there is no floor. The booster sends the ball up,
    // the turned pointer sends it right, and the cannon at (10, 10) sends it up again, which makes
    // the three launches counted below.
    Start(R"(
- {use: Level/Island, with: {outline: [[-2, -2], [2, -2], [2, 4], [-2, 4]]}}
- {use: Mechanism/Booster, at: [0, 3]}
- {use: Mechanism/Pointer, at: [0.5, 10], turn: -90}
- {use: Mechanism/FixedCannon, at: [10, 10], with: {seconds: 0.5}}
- {use: Level/Island, with: {outline: [[5, 18], [15, 18], [15, 90], [5, 90]]}})",
          "{_passMode: Arrive, _hasCliff: true}");
    int launches = 0;
    // Added before the first steer, since the booster's launch has to be counted too.
    Ball().StartCannonEvent.Add(&Ball(), [&launches] { ++launches; });
    Steer(kUpwards);
    WaitUntilHeld();

    Aim(kRightwards);  // The touch fires, and this finger steers nothing.
    EXPECT_FALSE(Player().enableInput());
    // A lethal hit in mid-flight must do nothing. The same damage kills once the ball has landed,
    // which proves that the protection ends with the flight.
    Ball().Damage(kLethalDamage, DamageType::Bomb);
    LetGo();
    EXPECT_TRUE(IsNear(Velocity(), {0, 20}));
    // At 20 a second the ball could climb about 40 from y = 10, to roughly y = 50: past the pit
    // and well inside the far island, which ends at y = 90.
    RunFor(2.0);
    EXPECT_EQ(launches, 3);
    ExpectOrdinaryBall();
    ASSERT_FALSE(IsPlayerDead());
    Ball().Damage(kLethalDamage, DamageType::Bomb);
    EXPECT_TRUE(IsPlayerDead());
}

TEST_P(LaunchersTest, ABarrelPinsTheBallCarriesItRoundAndFiresItOutwards) {
    Start("- {use: Mechanism/Barrel, at: [0, 3]}");
    const Vec2 centre{0, 3};
    Steer(kUpwards);
    Aim(kRightwards);  // The catch takes this aim away.
    WaitUntilHeld();
    RunFor(0.4);
    EXPECT_FALSE(App::Time().IsBulletTime());
    LetGo();
    // One event, from the first steer. Lifting a finger whose aim was taken away by the catch must
    // not count as a second steer, or it would fire the ball at once.
    EXPECT_EQ(Raised(EventNames::Game::InputDirectionChange).size(), 1u);
    EXPECT_NEAR(Distance(PlayerPosition(), centre), 1.6f, 0.01f);
    // Caught from below at x = 0, the ball has been carried sideways round the rim, while its
    // distance from the centre stays at 1.6.
    EXPECT_GT(PlayerPosition().x, 1.0f);
    EXPECT_TRUE(Ball().IsGod());

    Steer(kUpwards);
    // The steer only triggers the shot. Its direction comes from the ball's place on the rim, not
    // from the finger, which points up.
    EXPECT_TRUE(IsNear(Velocity(), Normalized(PlayerPosition() - centre) * 23.0f));
    EXPECT_TRUE(Player().enableInput());
    // Unlike the aimed cannon's shot, this one gives no protection: input is back and a bullet
    // kills at once.
    Ball().Damage(kLethalDamage, DamageType::Bullet);
    EXPECT_TRUE(IsPlayerDead());
}

TEST_P(LaunchersTest, TheSlowBarrelSlowsTimeUntilTheFingerLifts) {
    Start("");
    GetCaughtBy("SlowBarrel");
    Aim(kUpwards);
    RunFor(0.2);
    // Time slows while the finger is down, and the ball stays held; lifting the finger both fires
    // and restores the scale.
    EXPECT_FLOAT_EQ(Time::Scale(), 0.2f);
    ASSERT_TRUE(BallHolder::Holding());
    LetGo();
    RunFor(0.2);
    EXPECT_EQ(Time::Scale(), 1.0f);
    EXPECT_NEAR(Length(Velocity()), 23.0f, 0.05f);
    // Steering ends the flight, so the ball can be ordinary again without waiting for the shot to
    // run out.
    Steer(kUpwards);
    ExpectOrdinaryBall();
}

TEST_P(LaunchersTest, TheBallRidesOnGlueAndFliesOffABumper) {
    Start("- {use: Mechanism/Bumper, at: [5, -2]}");
    const Ref<Object> pad = GetCaughtBy("StickyPad");
    const Vec2 stuckAt = PlayerPosition();
    // Shows that the ball moves with the pad, and also brings it to x = 5, straight above the
    // bumper at (5, -2) that the rest of the test needs.
    pad->Translate({5, 0, 0});
    RunFrames(2);
    EXPECT_TRUE(IsNear(PlayerPosition(), stuckAt + Vec2(5, 0)));

    Steer(kUpwards);  // into the pad, which lets it bounce off
    ASSERT_TRUE(RunUntil([] { return Ball().IsCannon(); }, 1.0));
    // The ball went up into the pad, came back down and was thrown up again by the bumper, at its
    // own move speed rather than at a speed of the bumper's.
    EXPECT_TRUE(IsNear(Velocity(), kUpwards * Ball().Info().MoveSpeed()));
    EXPECT_TRUE(Ball().IsGod());
}

TEST_P(LaunchersTest, OnlyTheBallIsTakenAndNotOneThatIsFalling) {
    // The island ends at y = 1, so the ball is already falling when it passes the three mechanisms
    // at y = 3, 4 and 6. At the same time another body on the player's layer flies into the slow
    // barrel, which must not take it.
    Start(
        "- {use: Level/Island, with: {outline: [[-2, -2], [2, -2], [2, 1], [-2, 1]]}}\n"
        "- {use: Mechanism/Pointer, at: [0, 3]}\n- {use: Mechanism/FixedCannon, at: [0, 4]}\n"
        "- {use: Mechanism/Barrel, at: [0, 6]}\n- {use: Mechanism/SlowBarrel, at: [9, 0]}\n"
        "- {tag: Robot, layer: Player, at: [9, -2], Rigidbody: {velocity: [0, 9]}, CircleCollider: {}}",
        "{_passMode: Arrive, _hasCliff: true}");
    Steer(kUpwards);
    EXPECT_TRUE(RunUntil([] { return BallHolder::Holding() || Ball().IsCannon() || IsPlayerDead(); }, 2.0));
    EXPECT_TRUE(IsPlayerDead());
    // A death near y = 10.5 shows that the ball passed all three and was neither turned nor held
    // on the way.
    EXPECT_NEAR(PlayerPosition().y, 10.5f, 1.0f);
}

TEST_P(LaunchersTest, PadsWithoutAWatchForFallsCatchAFallingBall) {
    Start(R"(
- {use: Level/Island, with: {outline: [[-2, -2], [2, -2], [2, 2], [-2, 2]]}}
- {use: Mechanism/Booster, at: [0, 4]}
- {use: Mechanism/Bumper, at: [0, -4]}
- {use: Mechanism/Cannon, at: [-4, 0]}
- {use: Mechanism/StickyPad, at: [4, 0], turn: 90})",
          "{_passMode: Arrive, _hasCliff: true}");
    // One pad lies beyond each edge of the island, 2 away from the floor. Each case names the way
    // to steer and its own sign of a catch, as the pads leave different traces.
    const std::tuple<const char*, Vec2, std::function<bool()>> cases[] = {
        {"Booster", kUpwards, [] { return Ball().IsCannon(); }},
        {"Bumper", -kUpwards, [] { return Ball().IsCannon(); }},
        {"Cannon", -kRightwards, [] { return static_cast<bool>(BallHolder::Holding()); }},
        {"StickyPad", kRightwards, [] { return Scene::FindComponent<StopArea>()->IsHolding(); }},
    };
    for (const auto& [name, way, isCaught] : cases) {
        SCOPED_TRACE(name);
        // The pads are used up or occupied and the ball is away from the origin after a case, so
        // each one begins with a fresh level.
        App::Battle().RestartLevel();
        ASSERT_TRUE(RunUntil([] { return App::Battle().IsLevelPlaying(); }));
        Steer(way);
        // Waiting for the fall first proves that the catch which follows is of a falling ball, not
        // of one still rolling.
        ASSERT_TRUE(RunUntil([] { return Ball().isDrop(); }, 1.0));
        EXPECT_TRUE(RunUntil(isCaught, 0.5));
    }
}

TEST_P(LaunchersTest, OfTheBarrelsOnlyTheSlowOneTakesABallWithoutThePlayersTag) {
    Start("");
    // The ball keeps its layer and components, so the tag is the one thing that can make a barrel
    // let it pass.
    Ball().Owner().SetTag("");
    for (const auto& [name, takes] : {std::pair{"Barrel", false}, {"SlowBarrel", true}}) {
        SCOPED_TRACE(name);
        const Ref<Object> barrel = Instantiate(Template(std::string("Mechanism/") + name), {.position = Vec3(0, 3, 0)});
        Ball().StopMove();
        Ball().SetPosition({});
        Steer(kUpwards);
        EXPECT_EQ(RunUntil([] { return static_cast<bool>(BallHolder::Holding()); }, 1.5), takes);
        // Clears the way: the next barrel stands on the same spot.
        barrel->DestroyNow();
    }
}

TEST_P(LaunchersTest, APauseFiresNothingAndTheShotAfterItRunsAtFullSpeed) {
    Start("");
    for (const std::string name : kHolders) {
        SCOPED_TRACE(name);
        const Ref<Object> holder = GetCaughtBy(name);
        // These two are aimed with a finger held down. It goes down before the pause and comes up
        // during it, and that release must not fire after the game resumes.
        const bool isAimed = name == "Cannon" || name == "SlowBarrel";
        if (isAimed) Aim(kRightwards);
        Play("key Escape\n until panel GamePausePanel");
        if (isAimed) LetGo();
        Tap("Resume");
        ASSERT_TRUE(RunUntil([] { return !App::Time().IsPause(); }));
        RunFor(0.5);
        EXPECT_NE(Fov(), kRestFov);
        // Half a second after resuming, the ball is still held, so neither the pause nor the
        // lifted finger has fired it.
        EXPECT_FALSE(Ball().isMoving());

        Steer(-kUpwards);
        RunFor(0.3);
        EXPECT_TRUE(Ball().isMoving());
        // A time scale left behind by the pause or by the slow barrel would slow the shot.
        EXPECT_EQ(Time::Scale(), 1.0f);
        holder->DestroyNow();
        Steer(-kUpwards);
        ExpectOrdinaryBall();
    }
}

TEST_P(LaunchersTest, AHolderThatGoesGivesTheBallBack) {
    Start("");
    for (const char* name : kHolders) {
        SCOPED_TRACE(name);
        // Destroyed without a shot, so the holder itself has to give back everything it changed
        // about the ball, the camera and the clock.
        GetCaughtBy(name)->DestroyNow();
        ExpectOrdinaryBall();
    }
}

TEST_P(LaunchersTest, AHoldDoesNotOutlastADeath) {
    Start("", "{_passMode: Arrive, _isTeach: true}");
    for (const char* name : kHolders) {
        SCOPED_TRACE(name);
        const Ref<Object> holder = GetCaughtBy(name);
        // It comes back to life touching the holder, and must still be able to make the steer that the world awaits.
        App::Battle().SetRevivePosition({0, 2.3f, 0});
        Player().Injured(kLethalDamage, DamageType::Hit);
        // In a teaching level the world stands still after the revival until the player steers, so
        // the pause marks the moment when the ball is back. The checks that follow must therefore
        // pass while time is stopped.
        ASSERT_TRUE(RunUntil([] { return App::Time().IsPause(); }, 3.0));
        ExpectOrdinaryBall();
        holder->DestroyNow();
        Steer(-kUpwards);
        EXPECT_FALSE(App::Time().IsPause());
        // Otherwise the next round's lethal hit could meet the revival shield and there would be
        // no death.
        ASSERT_TRUE(RunUntil([] { return !Ball().IsRevShield(); }));
    }
}

TEST_P(LaunchersTest, AHoldDoesNotOutlastTheLevel) {
    Start("");
    for (const std::string name : kHolders) {
        SCOPED_TRACE(name);
        const Ref<Object> holder = GetCaughtBy(name);
        // A touch without a direction, so that the restart happens while a finger is down on the
        // slow barrel.
        if (name == "SlowBarrel") Aim({});
        App::Battle().RestartLevel();
        // Both conditions are needed: the level may still count as playing right after the call,
        // and only the loss of the old holder shows that it has been replaced.
        ASSERT_TRUE(RunUntil([holder] { return !holder && App::Battle().IsLevelPlaying(); }));
        ExpectOrdinaryBall();
        // The finger that went down in the old level is lifted in the new one, where it must do no
        // harm.
        LetGo();
        RunFor(1.0);
    }
}

TEST_P(LaunchersTest, AHoldDoesNotFollowThePlayerThroughTheMenu) {
    Start("");
    for (const std::string name : kHolders) {
        SCOPED_TRACE(name);
        GetCaughtBy(name);
        Play("key Escape\n until panel GamePausePanel\n tap GamePausePanel/Exit\n until panel StartPanel");
        // The menu has no ball to examine, so only the hold and the time scale are checked here;
        // the rest follows once a level runs again.
        EXPECT_FALSE(BallHolder::Holding());
        EXPECT_EQ(Time::Scale(), 1.0f);
        App::Archive().AppendStrength(1);
        Start("");
        ExpectOrdinaryBall();
    }
}

TEST_P(LaunchersTest, ASwingingCannonShowsItsTargetAndFiresWhereItPointsAtTheTouch) {
    Start("- {name: Far, at: [20, 3]}\n- {use: Mechanism/SwingCannon, at: [0, 3], with: {targets: [Far]}}");
    const auto cameraX = [] { return GameCamera::Inst()->Cam().Owner().Position().x; };
    Steer(kUpwards);
    WaitUntilHeld();
    RunFor(2.0);
    // The camera settles halfway between the cannon at x = 0 and its target at x = 20.
    EXPECT_NEAR(cameraX(), 10.0f, 1.0f);

    // Waits for the swing to point well to the left, so that a shot along it cannot be mistaken
    // for one towards the target on the right.
    ASSERT_TRUE(RunUntil([] { return BallHolder::Holding()->Heading().x < -0.75f; }, 4.0));
    // A steer without a direction still fires, so the shot can take its direction only from the
    // barrel: (-0.76, 0.65) has length 1 and lies just past the threshold awaited above.
    Steer({});
    EXPECT_LT(Distance(Normalized(Velocity()), Vec2(-0.76f, 0.65f)), 0.1f);
    Ball().StopMove();
    RunFor(2.0);
    EXPECT_NEAR(cameraX(), PlayerPosition().x, 1.0f);
}

TEST_P(LaunchersTest, AFerryCarriesTheBallUntilItIsSteeredOff) {
    Start("");
    // Stands a little to the right, so it is moving across when the ball comes up and sticks.
    Instantiate(Template("Mechanism/StickyFerry"), {.position = Vec3(1.5f, 2.0f, 0.0f)});
    Steer(kUpwards);
    ASSERT_TRUE(RunUntil([] { return !Ball().isMoving(); }, 1.0));
    const Vec2 stuckAt = PlayerPosition();
    ASSERT_TRUE(RunUntil([stuckAt] { return PlayerPosition().x > stuckAt.x + 3.0f; }, 3.0));
    // Carried more than 3 to the right at an unchanged height: the ball moves with the ferry, not
    // by itself.
    EXPECT_NEAR(PlayerPosition().y, stuckAt.y, 0.05f);
    Steer(-kUpwards);
    ExpectOrdinaryBall();
    RunFor(0.3);
    EXPECT_LT(PlayerPosition().y, stuckAt.y - 1.0f);
}

TEST_P(LaunchersTest, SpikesRollersAndShotsHurtARestingBall) {
    // Each pair gives the point, relative to the trap, where it hurts. The trap is placed at the
    // negative of it, so that this point falls on the ball at the origin: a BallGun with {0, 5}
    // stands at (0, -5) and shoots upwards.
    const std::pair<const char*, Vec2> traps[] = {{"SpikeLink", {0, 0}}, {"SpikeWave", {2, 0}}, {"SpikeFork", {0, -2}},
                                                  {"SpikeTrap", {0, 0}}, {"BallGun", {0, 5}},   {"Roller", {0, 2}}};
    Start("");
    for (const auto& [name, spot] : traps) {
        Ball().Show({});
        // The shield serves as a detector: a hit breaks it instead of killing the ball, so the
        // loop can go on to the next trap.
        Ball().EnableShield();
        const Ref<Object> trap = Instantiate(Template(std::string("Mechanism/") + name), {.position = ToVec3(-spot)});
        EXPECT_TRUE(RunUntil([] { return !Ball().IsShield(); }, 3.0)) << name;
        trap->DestroyNow();
    }
}

TEST_P(LaunchersTest, APressurePlateSparesABallThatCrossesAndKillsOneThatStays) {
    Start("- {use: Mechanism/SpikeTrap, at: [0, 3]}");
    const auto trap = Scene::FindComponent<LuckerPassive>();
    Steer(kUpwards);
    ASSERT_TRUE(RunUntil([trap] { return trap->IsUp(); }, 2.0));
    // The spikes rise behind the rolling ball and must be down again before the second half, which
    // needs a lowered plate.
    RunFor(2.0);
    EXPECT_FALSE(trap->IsUp());

    Ball().StopMove();
    Ball().SetPosition({0, 3});
    RunFor(0.4);
    EXPECT_FALSE(IsPlayerDead());
    RunFor(0.2);  // The first rise has spent the delay.
    EXPECT_TRUE(IsPlayerDead());
}

TEST_P(LaunchersTest, AWaveRunsAlongTheChainAtItsHeadsPace) {
    Start("- {use: Mechanism/SpikeWave, at: [0, 5], with: {seconds: 4, lag: 0.3}}");
    const auto links = Scene::FindComponents<LuckerLink>();
    std::vector<double> risenAt;
    for (const auto& link : {links[0], links[4], links[0]}) {
        // Waits for the link to be down first, so that the time noted is that of a fresh rise and
        // not of one already under way.
        ASSERT_TRUE(RunUntil([link] { return !link->IsUp(); }));
        ASSERT_TRUE(RunUntil([link] { return link->IsUp(); }));
        risenAt.push_back(Time::Now());
    }
    // The fifth link is four lags behind the first, 1.2 seconds, and the first rises again after
    // the full 4. The tolerance leaves room for a frame at the lower rate, 0.033 seconds.
    EXPECT_NEAR(risenAt[1] - risenAt[0], 4 * 0.3, 0.06);
    EXPECT_NEAR(risenAt[2] - risenAt[0], 4.0, 0.06);
}

TEST_P(LaunchersTest, AGunsOnlyBallLivesBetweenMirrorsAndIsReplacedOnceItBursts) {
    Start(
        "- {use: Mechanism/BallGun, at: [9, 0], with: {onlyOne: true, seconds: 0.5}}\n"
        "- {use: Level/Mirror, at: [9, 4], turn: 45}");
    const auto shots = [] { return Scene::FindComponents<BallLauncher_Ball>(); };
    ASSERT_TRUE(RunUntil([&] { return !shots().empty(); }));
    const Ref<BallLauncher_Ball> first = shots()[0];
    // Four firing intervals of 0.5 seconds pass, yet there is still one shot. Its sideways
    // velocity shows that the mirror above the gun has turned it.
    RunFor(2.0);
    ASSERT_EQ(shots().size(), 1u);
    EXPECT_TRUE(IsNear(first->GetComponent<Rigidbody>()->Velocity(), {7, 0}));
    EXPECT_TRUE(RunUntil([&] { return !first && shots().size() == 1; }));
}

using SpikesTest = LevelTest;

TEST_F(SpikesTest, ARollerBuildsItsArmsWholeDegreesApart) {
    StartLevel("- {use: Mechanism/Roller, at: [9, 0], with: {arms: 7, length: 4, gap: 2, speed: 0}}");
    const Ref<Object> arm = Scene::Find("Roller")->Children().back();
    // 360 / 7 is 51.43, cut to 51, so the last of the seven arms stands at 6 * 51 = 306 degrees
    // rather than at 308.6.
    EXPECT_NEAR(arm->LocalEuler().z, 6 * 51, 0.01f);
    std::vector<float> places;
    for (const Ref<Collider>& part : arm->GetComponentsInChildren<Collider>())
        places.push_back(part->Owner().LocalPosition().x);
    EXPECT_EQ(places, (std::vector{1.25f, 1.75f}));

    // Length and gap are equal, which leaves no room for any part, so the roller reports an error.
    Spawn("{use: Mechanism/Roller, with: {arms: 1, length: 2, gap: 2}, at: [-9, 0]}");
    RunFrames(3);
    EXPECT_TRUE(TakeError("lucker Roller start length outside"));
}

TEST_F(SpikesTest, ContentThatWouldHangIsRefusedWithItsLine) {
    for (const char* broken : {"{name: A, LuckerLink: {next: B}, children: [{name: B, LuckerLink: {next: ..}}]}",
                               "LuckerLinkMulti: {LuckerMulti: [.]}", "LuckerLink: {totalTime: 0}",
                               "LuckerPassive: {playTime: 0}", "Power_cannon: {hitTime: 0}", "FixCannon: {}"}) {
        EXPECT_THAT([&] { Spawn(broken); }, ThrowsMessage<ContentError>(HasSubstr(".yaml:1: "))) << broken;
    }
}

}  // namespace
