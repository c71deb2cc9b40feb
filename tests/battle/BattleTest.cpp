// A big level from its start to its settlement.
#include "battle/camera/CameraHandles.h"
#include "battle/camera/GameCamera.h"
#include "data/DataManager.h"
#include "data/archive/ArchiveManager.h"
#include "data/settings/GlobalData.h"
#include "data/statistics/LevelStatistics.h"
#include "enemies/core/EnemyController.h"
#include "engine/animation/FollowRig.h"
#include "engine/render/Camera.h"
#include "framework/scene/SceneManager.h"
#include "framework/settings/SetManager.h"
#include "framework/ui/UIManager.h"
#include "services/local/AdMode.h"
#include "support/LevelTest.h"

using namespace engine;
using Vexa::App;
using Vexa::Data::BattleStatus;
using Vexa::Data::DamageType;

namespace {

const std::string kDrone = "- {use: Enemy/Drone, at: [0, 3]}\n";

// The helpers that assert are void, and a failed ASSERT leaves only the helper: the test that
// called it runs on.
class BattleTest : public LevelTest {
protected:
    static void Die() { Ball().Damage(kLethalDamage, DamageType::Bullet); }
    static int Lives() { return Player().Info().Life(); }

    void WaitForNextLevel() {
        // Without this an earlier LevelStart would end the wait at once. It also drops everything
        // else recorded so far, so a test must look at older events before it calls this.
        ForgetEvents();
        ASSERT_TRUE(RunUntil([this] { return !Raised(EventNames::Game::LevelStart).empty(); }));
        RunFor(1);
    }

    void DieAndGiveUp() {
        Die();
        Play("until panel DeadPanel \n wait 3");
        Tap("DeadPanel/Exit");
    }

    // Levels that are passed by arriving, with 2 + 2 + 3 coins.
    void ClearBigLevel() {
        for (const int coins : {2, 2, 3}) {
            App::Event().Call(EventNames::Game::GotMoney, coins);
            App::Event().Call(EventNames::Game::PlayerArrived);
            // After the third level there is no further LevelStart to wait for; the settlement
            // comes instead.
            if (App::Battle().HasNextLevel()) WaitForNextLevel();
        }
        Play("until panel SettlementPanel");
    }

    static void Restart() {
        // Begins at once, whatever the answer, so no transition stands between the call and the
        // new attempt.
        App::Battle().RestartGame([](BattleResult, const Action<>& begin) { begin(); });
    }
};

TEST_F(BattleTest, ABigLevelCostsOneStrengthAndIsRefusedWithoutAny) {
    BootToMenu();
    // Read after the boot but before StartLevel, which itself spends the one strength.
    const int strength = App::Archive().Strength();
    StartLevel(Room());
    EXPECT_EQ(App::Archive().Strength(), strength - 1);

    // Appending the negative of the whole amount brings the strength to exactly zero.
    App::Archive().AppendStrength(-App::Archive().Strength());
    std::vector<BattleResult> answers;
    const auto note = BattleCallback::Unowned([&](BattleResult result, const Action<>& begin) {
        answers.push_back(result);
        // Called even after a refusal, to show that the level already under way goes on playing.
        begin();
    });
    App::Battle().RestartGame(note);
    App::Battle().NextGame(note);
    EXPECT_EQ(answers, std::vector(2, BattleResult::NoStrength));
    EXPECT_TRUE(App::Battle().IsLevelPlaying());
}

// Whoever hears of the strength going finds the battle as it was before the attempt: ended, or paused.
TEST_F(BattleTest, StrengthIsSpentBeforeTheAttemptIsUnderWay) {
    BootToMenu();
    const Tracked listener;
    std::vector<BattleStatus> seen;
    // The status has to be noted inside the handler, because by the time StartLevel or Restart
    // returns it is Start. The listener is added after the boot and before StartLevel, so it hears
    // both payments.
    App::Event().Add(EventNames::Archive::Strength, &listener, [&](int) { seen.push_back(App::Battle().Status()); });
    StartLevel(Room());
    App::Battle().PauseGame();
    Restart();
    EXPECT_EQ(seen, (std::vector{BattleStatus::End, BattleStatus::Pause}));
    EXPECT_EQ(App::Battle().Status(), BattleStatus::Start);
}

TEST_F(BattleTest, ThreeLivesEachStartWithFullHealthAndEndInTheSettlement) {
    StartLevel(Room());
    // The third life is played after the loop, since its end leads to the settlement and not to
    // another level. The coins picked up in a life are lost with it, and the counter still shows 1
    // life at the end.
    for (const int lives : {3, 2}) {
        EXPECT_EQ(Lives(), lives);
        App::Event().Call(EventNames::Game::GotMoney, 5);
        DieAndGiveUp();
        WaitForNextLevel();
        EXPECT_FALSE(IsPlayerDead());
        EXPECT_EQ(App::Battle().GotMoney(), 0);
    }
    DieAndGiveUp();
    Play("until panel SettlementPanel");
    EXPECT_EQ(Lives(), 1);
    EXPECT_EQ(App::Battle().CurrentLevelStatistics().PlayerDieCnt, 3);
    EXPECT_EQ(App::Battle().CurrentLevelStatistics().PlayCnt, 3);
}

TEST_F(BattleTest, EachGoldReviveOfALifeCostsTheSameAndWithNoneLeftADeathCostsALife) {
    // With ads off and the free revives used up below, gold is the one way left to revive.
    Launch([] { UseAdMode(AdMode::None); });
    StartLevel(Room());
    App::Archive().AppendGold(1000);
    while (App::Archive().FreeReviveCnt() > 0) App::Archive().ProcessFreeRevive();
    const int gold = App::Archive().Gold();
    for (int revive = 0; revive < GlobalData::UseGoldReviveCnt(); ++revive) {
        Die();
        Play("until panel DeadPanel \n tap DeadPanel/Gold \n until event Game.PlayerUprear \n wait 1");
        Steer({0, 1});
        // The shield that follows a revive has to run out first, or the next Die() would meet it.
        RunFor(GlobalData::RevShieldTime() + 0.1);
        EXPECT_EQ(Lives(), 3);
    }
    EXPECT_EQ(gold - App::Archive().Gold(), GlobalData::UseGoldReviveCnt() * App::Archive().archive_game_revivemoney());

    Die();
    const double died = Time::RealNow();
    ASSERT_TRUE(RunUntil([] { return App::UI().HasGameTransitionPanel(); }));
    // With the revives spent, the transition comes one real second after the death and the
    // DeadPanel is skipped.
    EXPECT_NEAR(Time::RealNow() - died, 1.0, 0.05);
    EXPECT_FALSE(App::UI().GetPanel("DeadPanel"));
    EXPECT_EQ(Lives(), 2);
    EXPECT_EQ(App::Battle().ReviveCnt(), GlobalData::UseGoldReviveCnt());
}

TEST_F(BattleTest, AnActivityChapterKeepsItsOwnRulesAndCountsAVictoryOnce) {
    constexpr int kActivity = 1004;
    StartLevel(Room(), {.chapter = kActivity});
    EXPECT_TRUE(App::Battle().IsAcivity());
    EXPECT_EQ(App::Battle().IsRebound(), App::Data().LoadChapter(kActivity, true)->IsRebound);
    EXPECT_TRUE(App::Battle().FirstEnterLevel());

    // The second round wins the same level again, because Restart goes back from the next level to
    // the first. That victory is no longer a first pass and raises no CompleteLevel.
    for (const bool isFirst : {true, false}) {
        ForgetEvents();
        App::Event().Call(EventNames::Game::PlayerArrived);
        EXPECT_EQ(App::Battle().CurrentLevelStatistics().IsFirstPass, isFirst);
        EXPECT_EQ(Raised(EventNames::Archive::CompleteLevel).size(), isFirst ? 1u : 0u);
        WaitForNextLevel();
        Restart();
        WaitForNextLevel();
        EXPECT_FALSE(App::Battle().FirstEnterLevel());
    }
}

TEST_F(BattleTest, ALevelCountsOnlyWhileItIsPlayedAndEachStepActsOnce) {
    StartLevel(Room());
    ForgetEvents();
    // The level is running already, so starting and resuming it again must raise nothing.
    App::Battle().StartLevel();
    App::Battle().ResumeGame();
    EXPECT_TRUE(Raised(EventNames::Game::LevelStart).empty());
    EXPECT_TRUE(Raised(EventNames::Game::Resume).empty());

    App::Event().Call(EventNames::Game::GotMoney, 5);
    EXPECT_EQ(App::Battle().GotMoney(), 5);
    // Counts pick-ups and not coins: one pick-up of 5 makes 1.
    EXPECT_EQ(App::Battle().CurrentLevelStatistics().PickMoneyCnt, 1);

    App::Battle().PauseGame();
    float playTime = App::Battle().LevelTimer();
    RunFor(1);
    EXPECT_FLOAT_EQ(App::Battle().LevelTimer(), playTime);
    App::Battle().ResumeGame();
    RunFor(1);
    EXPECT_NEAR(App::Battle().LevelTimer(), playTime + 1, 0.02);

    App::Battle().EndLevel();
    App::Battle().EndLevel();
    EXPECT_EQ(Raised(EventNames::Game::LevelEnd).size(), 1u);
    playTime = App::Battle().LevelTimer();
    RunFor(1);
    // The level is over, so these coins are ignored and the total stays at 5.
    App::Event().Call(EventNames::Game::GotMoney, 5);
    EXPECT_FLOAT_EQ(App::Battle().LevelTimer(), playTime);
    EXPECT_EQ(App::Battle().GotMoney(), 5);
}

struct VictoryCase {
    const char* effect;
    double card;     // real seconds from the victory to the card of the next level
    float endSpeed;  // of the world when the card comes
};

// Runs the same victory once for each pass effect listed below, with the expected times taken from
// the case.
class VictoryTest : public BattleTest, public testing::WithParamInterface<VictoryCase> {};

// After a victory the world slows to a tenth over half a second, and the card follows 1.3 s later; a level that shows
// its final target first lets the world run again while the camera goes there.
TEST_P(VictoryTest, TakesItsTimeInRealSecondsWhateverTheSpeedOfTheWorld) {
    // The doubled braces are how fmt writes a single one, so the rules read {_passMode: Arrive,
    // _passEffect: Normal} in the first case.
    StartLevel(Room() + "- {name: Core, tag: FinalTarget, at: [6, 6]}\n",
               {.rules = fmt::format("{{_passMode: Arrive, _passEffect: {}}}", GetParam().effect)});
    Steer({1, 0});
    RunFor(0.2);
    const float playTime = App::Battle().LevelTimer();
    // Real time, because the game clock slows down together with the world that is being measured.
    const double won = Time::RealNow();
    App::Event().Call(EventNames::Game::PlayerArrived);
    EXPECT_FALSE(App::UI().IsInteractable());
    RunFor(0.25);
    // Halfway through the half second the scale has lost half of the way from 1 to 0.1: 1 - 0.9 /
    // 2 = 0.55.
    EXPECT_NEAR(Time::Scale(), 0.55f, 0.05f);
    RunFor(0.3);
    EXPECT_FLOAT_EQ(Time::Scale(), 0.1f);

    ASSERT_TRUE(RunUntil([] { return App::UI().HasGameTransitionPanel(); }));
    EXPECT_NEAR(Time::RealNow() - won, GetParam().card, 0.05);
    EXPECT_FLOAT_EQ(Time::Scale(), GetParam().endSpeed);
    EXPECT_TRUE(App::UI().IsInteractable());
    EXPECT_FLOAT_EQ(App::Battle().LevelTimer(), playTime);
    // A world back at full speed marks the case that shows the target. By then the ball stands
    // still and the camera has reached the Core at (6, 6).
    if (GetParam().endSpeed == 1.0f) {
        EXPECT_FALSE(Ball().isMoving());
        EXPECT_NEAR(Distance(GameCamera::Inst()->Owner().Position2D(), Vec2(6, 6)), 0, 0.5f);
    }
}

INSTANTIATE_TEST_SUITE_P(Effects, VictoryTest,
                         testing::Values(VictoryCase{"Normal", 1.8, 0.1f}, VictoryCase{"MoveTarget", 4.6, 1.0f}),
                         [](const auto& info) { return std::string(info.param.effect); });

TEST_F(BattleTest, TheBonusIsPaidOnTheFirstClearOnly) {
    StartLevel(Room());
    const int gold = App::Archive().Gold();
    const int bonus = App::Data().LoadChapterBigLevel(2, 1)->ExtraGold;
    ClearBigLevel();
    // 7 is the sum of the coins, 2 + 2 + 3. The second clear adds another 7 but no bonus, hence
    // the 14 below, which is read after a relaunch to show that it was saved.
    EXPECT_EQ(App::Archive().Gold(), gold + bonus + 7);

    Restart();
    WaitForNextLevel();
    ClearBigLevel();
    Relaunch();
    BootToMenu();
    EXPECT_EQ(App::Archive().Gold(), gold + bonus + 14);
}

TEST_F(BattleTest, ClosingTheGameJustAfterTheLastVictoryKeepsTheBonus) {
    StartLevel(Room());
    const int gold = App::Archive().Gold();
    App::Battle().TestCompleteBigLevel();
    App::Event().Call(EventNames::Game::PlayerArrived);
    // No frame runs between the victory and the relaunch, so the bonus must be saved with the
    // victory itself and not with the settlement panel.
    Relaunch();
    BootToMenu();
    EXPECT_EQ(App::Archive().Gold(), gold + App::Data().LoadChapterBigLevel(2, 1)->ExtraGold);
}

TEST_F(BattleTest, RoleAndEnemyEachDieOnceAndTheLastKillsCoinsCount) {
    // Under these rules killing the one drone passes the level, so its coins arrive together with
    // the end of the level and must still count.
    StartLevel(Room() + kDrone, {.rules = "{}"});
    const auto enemy = App::Battle().Enemys().at(0);
    enemy->Damage(kLethalDamage, DamageType::Hit);
    // The second blow falls in the same frame, before anything could have removed the enemy, and
    // must not announce another death.
    enemy->Damage(kLethalDamage, DamageType::Hit);
    RunFrames(3);
    EXPECT_EQ(Raised(EventNames::Game::EnemyDie).size(), 1u);
    EXPECT_GT(App::Battle().GotMoney(), 0);

    WaitForNextLevel();
    Player().Injured(kLethalDamage, DamageType::Bomb);
    Player().Injured(kLethalDamage, DamageType::Bomb);
    EXPECT_EQ(Raised(EventNames::Player::RoleDie).size(), 1u);
}

TEST_F(BattleTest, AFallKillsThroughTheShieldAndTheReviveWaitsOnSafeGroundForThePlayer) {
    StartLevel("- {use: Level/Island, with: {outline: [[-3, -3], [3, -3], [3, 3], [-3, 3]]}}",
               {.rules = "{_passMode: Arrive, _hasCliff: true, _isTeach: true}"});
    // The shield is on when the ball goes over the edge, yet the pit kills one game second later.
    Ball().EnableShield();
    Steer({1, 0});
    ASSERT_TRUE(RunUntil([] { return Ball().isDrop(); }));
    const double leftGround = Time::Now();
    ASSERT_TRUE(RunUntil([this] { return !Raised(EventNames::Player::RoleDie).empty(); }));
    EXPECT_NEAR(Time::Now() - leftGround, 1.0, 0.02);

    RunFor(3);
    // Under _isTeach the ball is revived without a tap on any panel. The battle then stays paused
    // until the player steers, and the revive has cost no life.
    EXPECT_EQ(App::Battle().Status(), BattleStatus::Pause);
    // The island ends at x = 3, so the ball is set down about 0.9 inside the edge.
    EXPECT_NEAR(Distance(Ball().Owner().Position(), Vec3(2.1f, 0, 0)), 0, 0.25f);
    EXPECT_EQ(Lives(), 3);

    Steer({0, 1});
    EXPECT_EQ(App::Battle().Status(), BattleStatus::Start);
    // Otherwise the ball could run off the island again while the shield is being waited out.
    Ball().StopMove();
    EXPECT_TRUE(Ball().IsRevShield());
    RunFor(GlobalData::RevShieldTime() + 0.1);
    EXPECT_FALSE(Ball().IsRevShield());
}

TEST_F(BattleTest, NobodyIsRevivedOnFloorThatHasFallenAway) {
    std::string level = "- {use: Level/Island, with: {outline: [[-3, -3], [3, -3], [3, 3], [-3, 3]]}}\n";
    // Four pieces that crumble, at (4, -1), (4, 1), (6, -1) and (6, 1), carry the floor on beyond
    // the island's edge at x = 3. They count as floor when the ball crosses them but are gone when
    // it is revived.
    for (const int x : {4, 6}) {
        for (const int y : {-1, 1}) level += fmt::format("- {{use: Mechanism/CrumblingFloor, at: [{}, {}]}}\n", x, y);
    }
    StartLevel(level, {.rules = "{_passMode: Arrive, _hasCliff: true, _isTeach: true}"});
    Steer({1, 0});
    ASSERT_TRUE(RunUntil([] { return App::Battle().Status() == BattleStatus::Pause; }));
    EXPECT_FALSE(Ball().isDrop());
}

TEST_F(BattleTest, ALifeLostInAPitRestartsAtTheStartPoint) {
    StartLevel("- {use: Level/Island}", {.rules = "{_passMode: Arrive, _hasCliff: true}", .start = {-1, 0}});
    // With no revives left the fall costs a life, and the level begins anew at the given start
    // point instead of near the edge.
    App::Battle().SetReviveCnt(0);
    Steer({1, 0});
    WaitForNextLevel();
    EXPECT_EQ(Ball().Owner().Position(), Vec3(-1, 0, 0));
}

TEST_F(BattleTest, ADeathDoesNotFollowThePlayerIntoANewAttemptOrTheMenu) {
    StartLevel(Room());
    Die();
    Restart();
    // The DeadPanel comes some time after a death, so the test waits to see that the old death
    // brings none into the new attempt.
    RunFor(5);
    EXPECT_TRUE(App::Battle().IsLevelPlaying());
    EXPECT_FALSE(App::UI().GetPanel("DeadPanel"));

    Die();
    App::Battle().EndGame();
    RunFor(5);
    EXPECT_EQ(Scene::Name(), Vexa::SceneManager::MainSceneName);
    EXPECT_FALSE(App::UI().GetPanel("DeadPanel"));
    // Leaving for the menu also removes the player system, so nothing may reach for the player
    // from here on.
    EXPECT_FALSE(App::Battle().playerSystem());
}

TEST_F(BattleTest, AReviveDoesNotPauseTheNextAttempt) {
    StartLevel(Room(), {.rules = "{_passMode: Arrive, _isTeach: true}"});
    Die();
    // Restarts before the automatic revive is due. Had the revive survived, it would have raised
    // PlayerUprear and left the new attempt paused.
    Restart();
    RunFor(5);
    EXPECT_EQ(App::Battle().Status(), BattleStatus::Start);
    EXPECT_TRUE(Raised(EventNames::Game::PlayerUprear).empty());
}

TEST_F(BattleTest, EachShakeCutsTheLastShortAndUnknownEffectsDoNothing) {
    StartLevel(Room());
    const CameraShake& shake = *GameCamera::Inst()->GetComponent<CameraShake>();
    // Values that stand for no shake, some of them outside the enumeration, must be ignored.
    for (const int effect : {0, 7, -1}) {
        App::Event().Call(EventNames::Game::CameraEffect, static_cast<CameraEffectType>(effect));
        EXPECT_FALSE(shake.IsShaking()) << effect;
    }
    App::Event().Call(EventNames::Game::CameraEffect, CameraEffectType::BoomShake);
    RunFor(0.1);
    App::Event().Call(EventNames::Game::CameraEffect, CameraEffectType::HitShake);
    RunFor(0.1);
    EXPECT_TRUE(shake.IsShaking());
    // The hit shake began 0.1 s after the boom shake and is over 0.2 s after its own start. The
    // boom shake it replaced does not come back.
    RunFor(0.1);
    EXPECT_FALSE(shake.IsShaking());
}

TEST_F(BattleTest, ACutSceneCanHoldTheCameraAndPunchIn) {
    StartLevel(Room());
    const Object& rig = GameCamera::Inst()->Owner();
    GameMainCamera& handle = *Scene::FindComponent<GameMainCamera>();
    handle.StopControl();
    handle.FinalKillCam();
    Steer({1, 0});
    RunFor(0.2);
    // The ball has run along x, but the released camera stays where it was and moves only in
    // depth, towards the play plane.
    EXPECT_EQ(rig.Position().x, 0);
    EXPECT_GT(rig.Position().z, 1);

    handle.StartControl();
    RunFor(0.8);
    // Once control is back the camera catches up with the ball, and the punch-in is undone
    // completely: z is exactly 0 again.
    EXPECT_GT(rig.Position().x, 1);
    EXPECT_EQ(rig.Position().z, 0);
}

TEST_F(BattleTest, OnATallScreenTheCameraMovesWithoutAJumpAndTheEndMoveBeatsACloseUp) {
    // The window is set before the level starts, so the camera meets the tall shape from its first
    // frame.
    platform->SetWindowSize({540, 1080});
    StartLevel(Room());
    App::Set().SetSquintMode(true);
    GameCamera& camera = *GameCamera::Inst();
    EXPECT_NEAR(camera.Cam().FieldOfView(), 50.625f, 1e-3f);
    // Turning a stick direction to suit the tilted view must not change its length: 0.3 and 0.4
    // give 0.5.
    EXPECT_NEAR(Length(camera.TransformDirection({0.3f, 0.4f})), 0.5f, 1e-5f);

    camera.ToTransform(CloseupType::one);
    // Checked before a frame has run: the close-up starts from the view as it is and moves on from
    // there.
    EXPECT_NEAR(camera.Cam().FieldOfView(), 50.625f, 1e-3f);
    RunFor(2);
    // The end move is asked for after the close-up and must win, so the camera comes to rest
    // exactly at TiltedEnd.
    camera.ToEndPos();
    RunFor(3);
    EXPECT_NEAR(Distance(camera.Cam().Owner().Position(), camera.Owner().Find("TiltedEnd")->Position()), 0, 1e-3f);
}

}  // namespace
