// The screens inside a level, played through their buttons.
#include "data/DataManager.h"
#include "data/archive/ArchiveManager.h"
#include "data/language/LocalizationManger.h"
#include "drive/Screen.h"
#include "engine/audio/Mixer.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UIRoot.h"
#include "screens/level/HealthBarController.h"
#include "screens/level/equipment/EquipmentPanel_Store.h"
#include "services/local/AdMode.h"
#include "support/LevelTest.h"

using namespace engine;
using Vexa::App;
using Vexa::Data::DamageType;

namespace {

class LevelScreens : public LevelTest {
protected:
    void WithoutAds() {
        Launch([] { UseAdMode(AdMode::None); });
    }

    // A level in which the player has steered once, so that the HUD is up.
    void Start(int gold = 0, int chapter = 2) {
        // The gold is added before the first steer, so the HUD already finds it when it comes up.
        StartLevel(Room(), {.chapter = chapter});
        App::Archive().AppendGold(gold);
        Steer({1, 0});
        Play("until panel GameLevelPanel \n wait 0.5");
    }

    void OpenEquipment(int gold) {
        StartLevel(Room());
        App::Archive().AppendGold(gold);
        Play("until panel EquipmentPanel \n tap EquipmentPanel/Open \n wait 0.5");
    }

    // Returns at once, for tests that look at the moments between the blow and the panel; Die also
    // waits for the offer.
    static void Kill() { Player().Injured(9999, DamageType::Bomb); }
    static void Win() { App::Event().Call(EventNames::Game::PlayerArrived); }
    void Die() {
        Kill();
        Play("until panel DeadPanel");
    }
    void Pause() { Play("tap GameLevelPanel/Pause \n until panel GamePausePanel \n wait 0.3"); }

    // Gives the first active match in the order of the visit, or null when there is none, so it
    // also serves to show that something is gone. Inactive objects are not found. The visitor
    // hands out const objects, hence the cast.
    static Ref<Object> Find(const std::string& name, Ref<Object> below = App::UI().Root().Owner()) {
        Ref<Object> found;
        below->VisitTree(Search::ActiveOnly, [&](const Object& object) {
            if (!found && object.Name() == name) found = const_cast<Object*>(&object);
        });
        return found;
    }
    // Compares the whole text of a widget: "0" does not match "30", but it does match any other
    // widget that reads just "0".
    static bool Shows(const std::string& text) {
        return std::ranges::count(Ui::Widgets(), text, &WidgetInfo::text) > 0;
    }
    static bool IsOpen(const std::string& panel) { return App::UI().GetPanel(panel) != nullptr; }

    // The result and the type of each revival reported.
    std::vector<std::string> Revivals() const {
        // Joins the sixth and seventh arguments of each event, as in "SUCCESS Gold", in the order
        // in which they were raised. An argument that is no string throws.
        std::vector<std::string> all;
        for (const auto& event : Raised(EventNames::SDK::OnRevival))
            all.push_back(std::get<std::string>(event[5]) + " " + std::get<std::string>(event[6]));
        return all;
    }

    // The common ending of these tests: once the HUD is back, an upward steer has to move the ball
    // at full time scale with no popup left open. It steers the ball itself, so a position noted
    // earlier no longer holds afterwards.
    void ExpectSteerable() {
        Play("until panel GameLevelPanel \n wait 1.5");
        Steer({0, 1});
        RunFor(0.2);
        EXPECT_EQ(Time::Scale(), 1.0f);
        EXPECT_GT(Ball().Velocity().y, 1.0f);
        EXPECT_FALSE(App::UI().HasCommonPanel());
    }
};

using Strings = std::vector<std::string>;

TEST_F(LevelScreens, GoldRevivesOnlyWithMoreThanThePriceAndALateTapDoesNotAlsoGiveUp) {
    WithoutAds();
    Start(80);
    // Uses up the free revival, which would otherwise come before the one for gold.
    App::Archive().ProcessFreeRevive();
    Die();
    // The price is 80, and owning exactly that is not enough.
    EXPECT_THROW(Tap("DeadPanel/Gold"), drive::Failure);

    // The offer waits under the strength popup, and looks at the gold again afterwards.
    Play("tap ResourcePanel/Add \n wait 20");
    // With 81 coins the offer can be taken, which leaves the 1 checked below.
    App::Archive().AppendGold(1);
    Play("tap AddResourcePanel/Close \n wait 11 \n tap DeadPanel/Gold");
    // The tap came about 11 s after the popup closed, close to where an unanswered offer lapses. A
    // single report and three lives show that the lapse did not follow the revival.
    ExpectSteerable();
    EXPECT_EQ(App::Archive().Gold(), 1);
    EXPECT_EQ(Revivals(), Strings{"SUCCESS Gold"});
    EXPECT_TRUE(Shows("x3"));
}

TEST_F(LevelScreens, SilenceGivesUpAndCostsALife) {
    Start();
    Kill();
    ASSERT_TRUE(RunUntil([] { return IsOpen("DeadPanel"); }));
    // Taken from the real clock, which a changed time scale does not stretch.
    const double opened = Time::RealNow();
    RunFor(3.8);
    EXPECT_TRUE(Shows("6"));
    ASSERT_TRUE(RunUntil([] { return App::UI().HasGameTransitionPanel(); }));
    // The count that read 6 after 3.8 s has to run out on its own, with no tap, about 11.1 s after
    // the panel opened.
    EXPECT_NEAR(Time::RealNow() - opened, 11.1, 0.05);

    RunFor(0.5);
    // The card first shows the level with the old number of lives, and takes one away half a
    // second later, so the player sees the loss happen.
    EXPECT_TRUE(Shows("01") && Shows("3"));
    RunFor(0.5);
    EXPECT_TRUE(Shows("2"));
    Play("until event Game.LevelStart");
    ExpectSteerable();
    EXPECT_TRUE(Shows("x2"));
    EXPECT_EQ(Revivals(), Strings{"FAIL Cancel"});
}

TEST_F(LevelScreens, TheFreeReviveComesFirstThenTheVideoWhichMustBeWatchedToItsEnd) {
    Start();
    Die();
    // The first tap on this button spends the free revival and plays no video; the second death
    // below gets the video.
    Tap("DeadPanel/Video");
    ExpectSteerable();
    EXPECT_EQ(App::Archive().FreeReviveCnt(), 0);

    RunFor(3);
    Die();
    Play("tap DeadPanel/Video \n until event Game.PlayerUprear");
    ExpectSteerable();

    RunFor(3);
    // Set by hand, so that the third offer does not depend on what the first two revivals left.
    App::Battle().SetReviveCnt(1);
    Die();
    Play("tap DeadPanel/Video \n wait 1 \n tap VideoAd/Close \n until panel EnterNextLevelPanel");
    // Closing the video early is reported twice, first as the failed video and then as the giving
    // up that follows from it. Of the three deaths only this last one costs a life.
    EXPECT_EQ(Revivals(), (Strings{"SUCCESS Free", "SUCCESS Ad", "FAIL Ad", "FAIL Cancel"}));
    EXPECT_EQ(Player().Info().Life(), 2);
}

TEST_F(LevelScreens, AReviveVideoThatFailsToPlayCountsAsGivingUp) {
    Launch([] { UseAdMode(AdMode::Fail); });
    Start();
    App::Archive().ProcessFreeRevive();
    Die();
    Play("tap DeadPanel/Video \n until event Game.LevelStart");
    ExpectSteerable();
    // The same pair of reports as for a video closed early: failing to play gives no second chance
    // at the offer.
    EXPECT_EQ(Revivals(), (Strings{"FAIL Ad", "FAIL Cancel"}));
}

TEST_F(LevelScreens, TheFirstBigLevelRevivesForNothingEvenWithoutAds) {
    WithoutAds();
    Start(0, 1);
    // With the free revival still there, the report would read "Free" and prove nothing about this
    // chapter.
    App::Archive().ProcessFreeRevive();
    Die();
    // Here the player cannot give up at all; the video button is the way on, and it works without
    // a video.
    EXPECT_THROW(Tap("DeadPanel/Exit"), drive::Failure);
    Tap("DeadPanel/Video");
    ExpectSteerable();
    EXPECT_EQ(Revivals(), Strings{"SUCCESS None"});
}

TEST_F(LevelScreens, TheCardLeadsToTheNextLevelAndOffersAnInterstitialWhenOneIsDue) {
    WithoutAds();
    Start();
    // Two short of the condition, so the first win must not bring an interstitial and the second
    // must.
    App::Data().SetShowAdsNumber(App::Archive().ads_condition_levelcnt() - 2);
    for (const int level : {2, 3}) {
        Win();
        Play("until panel EnterNextLevelPanel \n wait 1.5");
        const auto points = Find("Points")->Children();
        // The level's point is found by its place among the children: index 3 for level 2 and
        // index 4 for level 3.
        EXPECT_FLOAT_EQ(Find("Arrow", Find("Points"))->LocalPosition().x, points.at(1 + level)->LocalPosition().x);
        Play("until event Game.LevelStart");
        EXPECT_EQ(App::Battle().LevelId(), level);
        // Without ads the interstitial can only fail, and its logged error is the proof that it
        // was asked for. It must be absent after the first win and present after the second.
        EXPECT_EQ(TakeError("播放插屏是否成功：False"), level == 3);
    }
    ExpectSteerable();
}

TEST_F(LevelScreens, ThePauseHoldsTheWorldUntilItsCountdownEnds) {
    Start();
    Pause();
    EXPECT_GT(Mixer::Levels().muffle, 0.0f);
    const Vec2 position = PlayerPosition();
    // The second press falls into the resuming, where it must neither pause again nor disturb the
    // countdown.
    Play("key Escape \n wait 0.6 \n key Escape");
    // The steps are a little shorter than a digit's half second, so each sample still falls within
    // its own digit. The player must not have moved at any of them.
    for (const char* digit : {"3", "2", "1", "0"}) {
        EXPECT_EQ(Find("Digit")->GetComponent<Text>()->GetText(), digit);
        EXPECT_EQ(PlayerPosition(), position);
        RunFor(0.49);
    }
    // After the last digit the world starts slowly, and the check below expects it back at full
    // speed.
    EXPECT_FLOAT_EQ(Time::Scale(), 0.1f);
    ExpectSteerable();
    EXPECT_EQ(Mixer::Levels().muffle, 0.0f);

    Play("key Escape \n until panel GamePausePanel \n tap GamePausePanel/Resume");
    ExpectSteerable();
}

TEST_F(LevelScreens, NoPopupCutsTheCountdownShortWhenAnAdGivesTheTouchesBack) {
    Start(50);
    Pause();
    Play("tap GamePausePanel/Resume \n wait 0.5");
    // Does what a closing ad does, in the middle of the countdown, when the touches are meant to
    // be locked.
    App::UI().SetInteractable(true);
    EXPECT_THROW(Tap("ResourcePanel/Add"), drive::Failure);
    Play("until panel GameLevelPanel");
    EXPECT_TRUE(App::UI().IsInteractable());
}

TEST_F(LevelScreens, RestartingNeedsStrengthAndExitingLeadsToAMenuAtFullSpeed) {
    Start(50);
    // Takes away all the strength there is, since the method adds what it is given, and here that
    // is negative.
    App::Archive().AppendStrength(-App::Archive().Strength());
    Pause();
    // Without strength, restarting leads to the shop. One point costs all 50 coins, and the second
    // attempt then spends it, which leaves the 0 checked below. The Escape right after each tap
    // must change nothing.
    Play("tap GamePausePanel/Restart \n key Escape \n until panel AddResourcePanel \n tap One");
    Play("until panel GamePausePanel \n wait 0.4 \n tap GamePausePanel/Restart \n key Escape");
    Play("until event Game.LevelStart \n wait 1");
    EXPECT_EQ(App::Archive().Strength(), 0);
    // Only the restart that went through is reported; the refused one leaves no event.
    EXPECT_EQ(Raised(EventNames::SDK::OnGame_start), (std::vector<EventArguments>{{"GamePausePanel_ReStart", 2, 1}}));
    Steer({1, 0});
    ExpectSteerable();

    Pause();
    Play("tap GamePausePanel/Exit \n key Escape \n until scene MainUI_Design 1 \n wait 3");
    EXPECT_EQ(Raised(EventNames::SDK::OnBack_main),
              (std::vector<EventArguments>{{2, 1, 1, 1, 1, "GamePausePanel", "NO"}}));
    // The pause had stopped the time, and a scale carried over would freeze the menu.
    EXPECT_EQ(Time::Scale(), 1.0f);
    EXPECT_TRUE(App::UI().IsInteractable());
    EXPECT_FALSE(App::UI().HasInputPanel());
}

TEST_F(LevelScreens, ALevelThatIsEndingCannotBePaused) {
    Start();
    Kill();
    // Both presses come while the player is dying. A pause opened by either would keep the offer
    // from appearing.
    Play("key Escape \n wait 0.4 \n key Escape \n until panel DeadPanel \n tap DeadPanel/Video");
    ExpectSteerable();

    // The pause comes first, by less than a frame.
    Tap("GameLevelPanel/Pause");
    // Follows the tap without a frame between, so the level is already ending when the pause panel
    // would open.
    Win();
    Play("wait 0.5 \n key Escape \n wait 0.5");
    EXPECT_FALSE(IsOpen("GamePausePanel"));
    Play("until event Game.LevelStart");
    ExpectSteerable();
}

TEST_F(LevelScreens, PausingWhileARevivedPlayerAimsNeitherWakesTheWorldNorSticks) {
    Start();
    Die();
    // After a revival the world is held until the player has aimed.
    Play("tap DeadPanel/Video \n until event Game.LevelPause");
    Aim({1, 0});
    Play("key Escape \n wait 1");
    // Letting go would normally set the world moving. Under the pause the scale must stay at 0,
    // and the resume must still work afterwards.
    LetGo();
    EXPECT_EQ(Time::Scale(), 0.0f);
    Tap("GamePausePanel/Resume");
    ExpectSteerable();
}

TEST_F(LevelScreens, StrengthIsSoldForGoldAndForAVideo) {
    // Three points cost 100 and leave 49, one coin too few for the single point at 50.
    Start(149);
    App::Archive().AppendStrength(-App::Archive().Strength());
    Pause();
    // Empty strength is not shown as a fraction.
    EXPECT_FALSE(Shows("0/5"));
    const std::string open = "until panel GamePausePanel \n wait 0.4 \n tap ResourcePanel/Add \n wait 0.4 \n";
    Play(open + "tap Three \n wait 1.4");
    // The purchase is still playing out here and keeps the touches locked.
    EXPECT_FALSE(App::UI().IsInteractable());
    EXPECT_TRUE(Shows("3/5") && Shows("49"));
    Play(open + "tap One \n tap AddResourcePanel/Video \n until panel GamePausePanel \n wait 0.4");
    // The video adds three to the three that were bought, beyond the limit of five, and costs no
    // gold.
    EXPECT_TRUE(Shows("6/5") && Shows("49"));

    const auto report = [](const char* result, const char* currency, int gold) {
        return EventArguments{"YES", "YES", "CommonResourcePanel", result, currency, gold};
    };
    // The refused purchase is reported as well, with 0 coins spent.
    EXPECT_EQ(Raised(EventNames::SDK::OnStrength),
              (std::vector{report("SUCCESS", "Coin", 100), report("FAIL", "Coin", 0), report("SUCCESS", "Ad", 0)}));
}

TEST_F(LevelScreens, TheGoldCounterSumsQuickGainsAndAlwaysEndsOnTheArchive) {
    // An empty scene has no other text that could be taken for the counter's "0".
    OpenScene("Dev/Empty");
    App::UI().ShowCommonPanel("ResourcePanel");
    for (int gain = 0; gain < 3; ++gain) {
        App::Archive().AppendGold(10);
        RunFor(0.2);
    }
    RunFor(0.6);
    // Three gains 0.2 s apart share one label, and the counter stays at 0 while that label is up.
    EXPECT_TRUE(Shows("+30") && Shows("0"));

    // The counter has begun to climb once "0" is gone.
    ASSERT_TRUE(RunUntil([] { return !Shows("0"); }));
    App::Archive().AppendGold(5);  // The first label is leaving.
    RunFor(0.8);
    // The late gain gets a label of its own rather than joining the leaving one, and the first
    // count ends at 30.
    EXPECT_TRUE(Shows("+5") && Shows("30"));

    RunFor(0.4);
    App::Archive().AppendGold(-20);  // in the middle of the count
    // 30 + 5 - 20 = 15. A loss is shown at once, without counting down, and the count that was
    // under way must not overwrite it; hence the second look a second later.
    EXPECT_TRUE(Shows("15"));
    RunFor(1);
    EXPECT_TRUE(Shows("15"));
}

TEST_F(LevelScreens, PickedUpGoldShowsAndFliesToTheCounter) {
    Start(7);
    App::Event().Call(EventNames::Game::GotMoney, 5);
    // The 7 owned and the 5 picked up are added at once, before any coin has arrived.
    EXPECT_TRUE(Shows("12"));
    // The coins fly to a point in the world, so it is projected to the screen and compared with
    // the counter's area.
    const Vec3 target = Camera::Main()->WorldToScreen(App::Data().GoldTargetTrans()->Position());
    EXPECT_TRUE(Ui::ScreenArea(*Find("Gold")).Contains(ToVec2(target)));
}

// The counter shows what the player owns and what the big level's settlement is to pay for the gold picked up so far.
// It drops for a revive bought with gold and for a level lost with its gold, and for nothing else.
TEST_F(LevelScreens, TheLevelsGoldCounterKeepsWhatTheBigLevelHasPickedUp) {
    WithoutAds();
    Start(100);
    while (App::Archive().FreeReviveCnt() > 0) App::Archive().ProcessFreeRevive();
    // Read from the archive, so the sums below hold for another price, as long as the gold is
    // enough for it.
    const int price = App::Archive().archive_game_revivemoney();
    const auto shown = [] {
        return std::stoi(drive::FindWidgets("GameLevelPanel/Gold/Number").at(0)->GetComponent<Text>()->GetText());
    };
    App::Event().Call(EventNames::Game::GotMoney, 5);
    EXPECT_EQ(shown(), 105);

    Win();
    Play("until event Game.LevelStart \n wait 0.5");
    // A won level's 5 coins carry over into the next level.
    EXPECT_EQ(shown(), 105);
    App::Event().Call(EventNames::Game::GotMoney, 3);
    EXPECT_EQ(shown(), 108);

    Die();
    Tap("DeadPanel/Gold");
    ExpectSteerable();
    EXPECT_EQ(shown(), 108 - price);
    Die();
    Play("wait 3 \n tap DeadPanel/Exit \n until event Game.LevelStart \n wait 0.5");
    // Losing takes the 3 coins of this level, while the 5 of the level won before stay.
    EXPECT_EQ(shown(), 105 - price);

    // Once the settlement has paid, the gold is the archive's alone, also for a coin that is picked up after that.
    Player().Info().AddLife(1 - Player().Info().Life());
    // With one life and no revival left, the next death ends the big level without an offer.
    App::Battle().SetReviveCnt(0);
    Kill();
    Play("until panel SettlementPanel");
    App::Event().Call(EventNames::Game::GotMoney, 1);
    // The settlement has added the 5 coins to the 100 less the price; the coin picked up
    // afterwards counts nowhere.
    EXPECT_EQ(App::Archive().Gold(), 105 - price);
    EXPECT_EQ(shown(), 105 - price);
}

TEST_F(LevelScreens, EquipmentIsTriedOnFreelyButOnlyWhatIsOwnedStays) {
    OpenEquipment(300);
    // The second ball takes all 300 coins. The third is worn at once although it is not owned, and
    // there is no gold left to buy it.
    Play("tap Entry[2] \n tap Buy \n tap Entry[3]");
    EXPECT_EQ(Player().Info().RoleId(), 3);
    EXPECT_THROW(Tap("Buy"), drive::Failure);
    Play("tap Trails \n tap Entry[2]");
    EXPECT_EQ(App::Archive().Gold(), 0);
    EXPECT_EQ(Player().Info().TrialId(), 102);

    Play("tap Picker/Close \n wait 0.7 \n tap EquipmentPanel/Open \n wait 0.5");
    // Starting to play ends the trying on: the ball falls back to the one just bought and the
    // trail to the one worn before.
    Steer({1, 0});
    EXPECT_EQ(Player().Info().RoleId(), 2);
    EXPECT_EQ(Player().Info().TrialId(), 101);
    ExpectSteerable();
}

TEST_F(LevelScreens, DyingBeforeTheFirstSteerDoesNotWinALockedBall) {
    OpenEquipment(0);
    Tap("Entry[2]");
    // The death comes with the locked ball still on, before a steer could have put the old one
    // back.
    Die();
    Play("tap DeadPanel/Exit \n until event Game.LevelStart");
    EXPECT_EQ(Player().Info().RoleId(), 1);
    ExpectSteerable();
}

TEST_F(LevelScreens, AnEnemysBarAlwaysEndsOnItsHealthAndGoesWithIt) {
    StartLevel(Room(), {.rules = "{_passMode: Arrive, _playerMode: Rob_Shoot}"});
    // Counts only images without children that are fully opaque, so frames and marks that are
    // still fading do not count.
    const auto lit = [](const char* row) {
        return std::ranges::count_if(Find(row)->GetComponentsInChildren<Image>(), [](Ref<Image> image) {
            return image->Owner().ChildCount() == 0 && image->Alpha() > 0.99f;
        });
    };
    const auto hit = [](Ref<Object> enemy, int before, int damage) {
        App::Event().Call(EventNames::Game::EnemyDmg, enemy, DamageType::Bomb, 30, before, damage);
    };

    // Each marker stands for ten points and the pips for the rest, from 1 to 10. 23 - 2 = 21 gives
    // two markers and 1 pip; 23 - 3 = 20 gives one marker and 10 pips, not two and none.
    for (const auto& [before, damage] : {std::pair{23, 2}, {23, 3}, {23, 5}, {23, 13}, {23, 15}, {23, 22}, {30, 10}}) {
        SCOPED_TRACE(fmt::format("{} - {}", before, damage));
        const Ref<Object> enemy = CreateObject("Enemy");
        // The two hits come in the same frame, so the second meets a bar that has not yet settled
        // after the first.
        hit(enemy, before + 1, 1);
        hit(enemy, before, damage);
        RunFor(1.3);
        const int left = before - damage;
        EXPECT_EQ(lit("Markers"), (left - 1) / 10);
        EXPECT_EQ(lit("Pips"), (left - 1) % 10 + 1);
        // More damage than health is left must remove the bar, not leave a negative count.
        hit(enemy, left, 99);
        RunFor(0.4);
        EXPECT_FALSE(Find("EnemyHp"));
    }

    // Under the pause the HUD is inactive.
    Pause();
    // Both hits arrive while the bars cannot animate. On return the survivor's bar has to show 4,
    // and the victim's, next to it, has to be off.
    hit(CreateObject("Survivor"), 5, 1);
    hit(CreateObject("Victim"), 5, 5);
    Play("tap GamePausePanel/Resume \n until panel GameLevelPanel");
    EXPECT_EQ(lit("Pips"), 4);
    EXPECT_FALSE(Find("EnemyHp")->Parent()->Child(1)->IsActive());
}

TEST_F(LevelScreens, EveryTextFitsInEveryLanguage) {
    const auto expectFit = [this] {
        for (int language = 1; language <= 10; ++language) {
            LocalizationManger::Init().SetLang(language);
            // Guards against a language that was not taken, with which the old texts would be
            // checked again. It leaves only this helper, not the test.
            ASSERT_EQ(static_cast<int>(LocalizationManger::Init().CurrentLanguage()), language);
            RunFrames();
            for (const WidgetInfo& widget : Ui::Widgets()) EXPECT_FALSE(widget.overflows) << widget.text;
        }
    };
    // A long number, so that the gold counters are checked at a good width too.
    OpenEquipment(123456);
    Preferences::SetInt(LocalizationManger::kHasChosenKey, 1);
    // The store shows the text of one ball at a time, so each has to be selected in turn.
    for (const UIGoodsData& ball : GoodsOfType(Vexa::Data::ItemType::Ball)) {
        Find("Store")->GetComponent<EquipmentPanel_Store>()->SetCurrentGoods(ball);
        expectFit();
    }
    Steer({1, 0});
    // The strength popup opens on top of the pause, so both are closed below in the opposite
    // order.
    for (const char* path : {"GameLevelPanel/Pause", "ResourcePanel/Add"}) {
        RunFor(1);
        Tap(path);
        RunFor(0.5);
        expectFit();
    }
    Play("tap AddResourcePanel/Close \n wait 1 \n tap GamePausePanel/Resume \n until panel GameLevelPanel");
    Die();
    expectFit();
}

TEST_F(LevelScreens, TheHealthRingEmptiesASegmentAndHidesAgain) {
    OpenScene("Dev/HealthRing");
    const Ref<HealthBarController> ring = Scene::FindComponent<HealthBarController>();
    const auto segments = ring->Owner().GetComponentsInChildren<Renderer>();
    ring->TestHit();
    RunFor(1);
    // One hit empties the last segment and leaves the one before it full. The ring is still fully
    // visible at this point and fades within the next second.
    EXPECT_EQ(segments.at(4)->Values().GetFloat("_Empty"), 1.0f);
    EXPECT_EQ(segments.at(3)->Values().GetFloat("_Empty"), 0.0f);
    EXPECT_EQ(Graphics::Globals().GetFloat("HealthBarAlpha"), 1.0f);
    RunFor(1);
    EXPECT_EQ(Graphics::Globals().GetFloat("HealthBarAlpha"), 0.0f);
}

}  // namespace
