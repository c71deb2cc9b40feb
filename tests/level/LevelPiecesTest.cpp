/*
 * Plays small levels, each built from a few placed pieces, to check how floors, walls, camera
 * limits, exits, coins, zones and triggers behave around the real ball. A test starts its level
 * from inline content, then steers the ball or puts it somewhere, and lets time run before it
 * looks. Coins are followed in two ways: the gold in the level's statistics, and the coin objects
 * still in the scene, which may disappear later than the gold is counted.
 */
#include "battle/camera/GameCamera.h"
#include "battle/gold/PropFollow.h"
#include "battle/player/SafeGround.h"
#include "data/statistics/LevelStatistics.h"
#include "enemies/core/EnemyController.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "framework/resource/ResourceManager.h"
#include "support/LevelTest.h"

using namespace engine;
using namespace Vexa;

namespace {

class LevelPiecesTest : public LevelTest {
protected:
    // Takes the first enemy still listed, so there has to be one. Two calls kill two enemies only
    // if the first has left the list by then.
    static void KillOne() { App::Battle().Enemys().front()->Damage(1000, Data::DamageType::Hit); }
    static std::size_t CoinCount() { return Scene::FindComponents<PropFollow>().size(); }
    static int Gold() { return App::Battle().CurrentLevelStatistics().MoneyCnt; }
};

TEST_F(LevelPiecesTest, PitsAreCutOutOfTheFloorAroundThem) {
    StartLevel(R"(
- {use: Level/Arena, at: [1, 0], with: {outline: [[-6, -6], [6, -6], [6, 0], [0, 0], [0, 12], [-6, 12]]}}
- {use: Level/Pit, at: [4, -3], turn: 45}
- {use: Level/Pit, at: [-2, 8], scale: 1.6}
- {use: Level/Island, at: [-2, 8], scale: 0.4}
)");
    // The points are in the world, and the arena is shifted by 1, so its inner corner lies at (1,
    // 0). The turned pit reaches 1.9 to the right of its centre, but the point 1.3 right and 1.3
    // up, 1.84 away, is floor again; an unturned square would not give both.
    const std::pair<Vec2, bool> cases[] = {
        {{-3, -3}, true}, {{4, -3}, false},    {{5.9f, -3}, false}, {{5.3f, -1.7f}, true},  // the turned pit
        {{4, 4}, false},                                                                    // the concave corner
        {{-2, 8}, true},  {{-2, 9.5f}, false}, {{-2, 11}, true},                            // the island in its pit
    };
    for (const auto& [point, isGround] : cases)
        EXPECT_EQ(IsOverGround(point, 0.05f), isGround) << point.x << ", " << point.y;
}

TEST_F(LevelPiecesTest, TheBallBouncesOffAWallsFaceAndRipplesIt) {
    StartLevel(R"(
- {use: Theme/Chapter1}
- {use: Level/Wall, with: {line: [[-3, 4], [3, 4], [3, 6]], thickness: 2}}
)");
    Steer({0, 1});
    float highest = 0.0f;
    ASSERT_TRUE(RunUntil([&] {
        // Noted on each check while waiting, because the ball is already on its way back when the
        // wait ends.
        highest = std::max(highest, PlayerPosition().y);
        return Ball().Velocity().y < 0.0f;
    }));
    // The wall's centre line is at y = 4 and half its thickness is 1, so its face is at 3. The
    // ball's centre turns half a unit before that.
    EXPECT_NEAR(highest, 2.5f, 0.2f);
    EXPECT_NEAR(Graphics::Globals().GetVector("WallGlowCenter").y, 2.5f, 0.4f);
}

TEST_F(LevelPiecesTest, TheCameraTravelsOnlyAlongWhatDoesNotFit) {
    StartLevel(R"(
- {FollowLimits: {}, LevelFrame: {view: [10, 18]}}
- {use: Level/Arena, with: {outline: [[0, -5], [10, -5], [10, 45], [0, 45]]}}
)",
               {.start = {1, -4}});
    const Object& rig = GameCamera::Inst()->Owner();
    // The arena is 10 wide, just like the view, so x stays at the middle, 5. It is 50 high against
    // 18, so y may travel, but not below -5 + 9 = 4, although the ball starts at -4.
    EXPECT_LT(Distance(rig.Position2D(), {5, 4}), 0.01f);
    Ball().SetPosition({9, 20});
    RunFor(2.0);
    EXPECT_LT(Distance(rig.Position2D(), {5, 20}), 0.01f);
}

TEST_F(LevelPiecesTest, TheExitOpensWithTheLastKillEvenUnderTheBall) {
    StartLevel(R"(
- {use: Level/Exit}
- {use: Enemy/Drone, at: [-4, 6]}
- {use: Enemy/Drone, at: [4, 6]}
)",
               {.rules = "{_passMode: [KillAll, Arrive]}"});
    KillOne();
    // The ball has stood on the closed exit from the start. It does not move later either, so the
    // exit has to notice it on opening, without a new entry.
    RunFor(1.0);
    EXPECT_TRUE(Raised(EventNames::Game::PlayerArrived).empty());
    EXPECT_FALSE(Scene::Find("Exit/Beacon"));

    KillOne();
    RunFor(1.0);
    EXPECT_TRUE(Scene::Find("Exit/Beacon"));
    EXPECT_TRUE(App::Battle().IsSuccess());
}

TEST_F(LevelPiecesTest, APlacedCoinCountsOnceWhenThePlayerComesNear) {
    StartLevel("- {use: Level/Coin, at: [0, 1.7]}");
    RunFor(0.5);
    EXPECT_EQ(Gold(), 0);

    // Now 1.5 from the coin instead of 1.7, which is near enough. The gold counts at once, while
    // the coin is still flying to the player.
    Ball().SetPosition({0, 0.2f});
    RunFrames(3);
    EXPECT_EQ(Gold(), 1);
    EXPECT_TRUE(Scene::FindComponent<PropFollow>()->isFly());
    EXPECT_TRUE(RunUntil([] { return CoinCount() == 0; }, 2.0));

    // Out of the pool again, it is only for show.
    App::Resource().Create("Game", "EnemyPropsAsync", Vec3(8, 8, 0));
    EXPECT_TRUE(RunUntil([] { return CoinCount() == 0; }, 2.0));
    EXPECT_EQ(Gold(), 1);
}

// While the next try or the next level loads, the player's target still stands where the last one ended: here on a
// coin of the level to come. That coin waits for the player of its own level, and counts when it is taken.
TEST_F(LevelPiecesTest, APlacedCoinWaitsForThePlayerOfItsOwnLevel) {
    constexpr Vec2 kCoin{0, 5};
    StartLevel("- {use: Level/Coin, at: [0, 5]}\n" + Room());
    const std::pair<const char*, std::function<void()>> ends[] = {
        {"a lost life",
         [this] {
             Ball().Damage(kLethalDamage, Data::DamageType::Bullet);
             Play("until panel DeadPanel \n wait 3");
             Tap("DeadPanel/Exit");
         }},
        {"a victory", [] { App::Event().Call(EventNames::Game::PlayerArrived); }},
    };
    for (const auto& [end, ending] : ends) {
        Ball().SetPosition(kCoin);
        ending();
        // Forgets the start of the level that has just ended, so the wait below can end only with
        // the next one.
        ForgetEvents();
        ASSERT_TRUE(RunUntil([this] { return !Raised(EventNames::Game::LevelStart).empty(); })) << end;
        RunFor(0.5);
        // The coin is still there and no gold has been counted, though the ball stood on its place
        // when the last level ended. The count of 0 also shows that gold starts afresh in each
        // level.
        EXPECT_EQ(CoinCount(), 1u) << end;
        EXPECT_EQ(Gold(), 0) << end;

        Ball().SetPosition(kCoin);
        RunFrames(3);
        EXPECT_EQ(Gold(), 1) << end;
    }
}

TEST_F(LevelPiecesTest, TheLastKillsGoldCountsAndItsCoinsAllArrive) {
    StartLevel("- {use: Enemy/Drone, at: [0, 6]}", {.rules = "{_passMode: KillAll}"});
    KillOne();
    RunFrames(2);
    // The kill has already ended the level, and its gold must still be added. One coin stands for
    // the whole amount, here between 1 and 4, and is announced once when it arrives.
    EXPECT_FALSE(App::Battle().IsLevelPlaying());
    EXPECT_TRUE(Gold() >= 1 && Gold() <= 4) << Gold();
    EXPECT_EQ(CoinCount(), 1u);
    EXPECT_TRUE(RunUntil([] { return CoinCount() == 0 && !Scene::Find("DropGold"); }));
    EXPECT_EQ(Raised(EventNames::Game::GotMoney).size(), 1u);
}

TEST_F(LevelPiecesTest, ACoinWithNoPlayerIsCollectedAtOnce) {
    OpenScene("Dev/Empty");
    App::Resource().Create("Game", "EnemyPropsAsync");
    RunFrames(1);
    EXPECT_EQ(CoinCount(), 0u);
}

TEST_F(LevelPiecesTest, AZoneTakesTheSteeringAwayFromTheBallAlone) {
    StartLevel("- {use: Level/NoSteerZone, at: [0, 4], scale: [5, 1.3]}");
    // A second body with the player's tag and layer stands inside the zone, which is scaled to
    // reach it. Input must stay on until the ball itself arrives.
    Spawn("{at: [5, 4], tag: Player, layer: Player, Rigidbody: {}, CircleCollider: {}}");
    RunFrames(3);
    EXPECT_TRUE(Player().enableInput());

    Steer({0, 1});
    ASSERT_TRUE(RunUntil([] { return PlayerPosition().y > 3.0f; }));
    EXPECT_FALSE(Player().enableInput());
    ASSERT_TRUE(RunUntil([] { return PlayerPosition().y > 7.0f; }));
    EXPECT_TRUE(Player().enableInput());
}

TEST_F(LevelPiecesTest, ATriggerPlaysItsTimelineOnce) {
    StartLevel(R"(
- {name: Gate, at: [5, 0], Timeline: {clip: {tracks: {. at.y: [[0, 0], [0.5, 3]]}}}}
- {name: Wire, use: Level/Tripwire, at: [0, 2], with: {plays: Gate}}
)");
    Steer({0, 1});
    RunFor(1.0);
    // The timeline lifts the gate from 0 to 3 in half a second, so it has finished by now. The
    // wire is gone as well and cannot start it again.
    EXPECT_FLOAT_EQ(Scene::Find("Gate")->Position().y, 3.0f);
    EXPECT_FALSE(Scene::Find("Wire"));
}

TEST_F(LevelPiecesTest, EveryThemeDrawsAKillInFewCalls) {
    constexpr int kMostDrawCalls = 100;
    OpenScene("Dev/Pieces");
    ASSERT_TRUE(RunUntil([] { return App::Battle().IsLevelPlaying(); }));
    KillOne();
    RunFrames(10);
    for (const int chapter : {1, 2, 3, 4, 1001, 1002, 1003, 1004}) {
        Scene::Find("Theme")->DestroyNow();
        // Doubled braces give single ones in the formatted text. The new theme takes the same
        // name, so the next round can find and remove it.
        Spawn(fmt::format("{{name: Theme, use: Theme/Chapter{}}}", chapter));
        GameCamera::Inst()->SetChapter(chapter);
        // No frame runs inside the loop, so every theme is measured with the same moment of the
        // same kill on screen.
        EXPECT_LE(Graphics::Draw().drawCalls, kMostDrawCalls) << chapter;
    }
}

}  // namespace
