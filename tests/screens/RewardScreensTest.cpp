// The settlement, what follows it, and the lottery, played through their buttons.
#include "data/DataManager.h"
#include "data/PurchaseManager.h"
#include "data/archive/ArchiveManager.h"
#include "data/language/LocalizationManger.h"
#include "drive/Screen.h"
#include "drive/pilot/Battles.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Camera.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "engine/ui/SceneSprite.h"
#include "engine/ui/SceneText.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "framework/ui/UIManager.h"
#include "screens/settlement/LevelReward.h"
#include "services/local/AdMode.h"
#include "support/LevelTest.h"

using namespace engine;
using namespace Vexa::Data;
using Vexa::App;

namespace {

// Start writes this as ExtraGold over the 440 gold it sets, so the totals below follow from it:
// 440 + 60 = 500 after a win and 440 + 2 * 60 = 560 after a doubled one.
constexpr int kBonus = 60;

// Shared ground for the settlement, chest and lottery tests. Panels are driven by widget path
// through the finger, while the archive is read and set directly, so a test can compare what is
// saved with what is shown. The helpers that read a widget expect it to be active already; Await
// first if it may still be on its way.
class RewardScreens : public LevelTest {
protected:
    // Several widgets may match one path, so the first active one wins. An empty Ref means that
    // none is active, which is how the tests check that a button is absent.
    static Ref<Object> Widget(const std::string& path) {
        for (const Ref<Object>& found : drive::FindWidgets(path)) {
            if (found->IsActive()) return found;
        }
        return {};
    }
    static std::string TextOf(const std::string& path) { return Widget(path)->GetComponent<Text>()->GetText(); }
    // Looks for the whole text in the current language, so it keeps working after the language has
    // been switched, unlike a comparison with an English literal.
    static bool Shows(const std::string& key) {
        return std::ranges::count(Ui::Widgets(), LocalizationManger::Init().GetText(key), &WidgetInfo::text) > 0;
    }
    // AppendGold takes a change, not a total, so the difference is passed. With 500 gold,
    // SetGold(20) appends -480.
    static void SetGold(int gold) { App::Archive().AppendGold(gold - App::Archive().Gold()); }
    static void SetStrength(int strength) { App::Archive().AppendStrength(strength - App::Archive().Strength()); }

    // Being active is not enough: the finger also needs a point where the widget can be reached,
    // so a button that is covered keeps the wait going.
    void Await(const std::string& path) {
        Finger().WaitUntil(path, [&] { return Widget(path) && Ui::FindReach(*Widget(path)).point; });
    }
    void TapOnceThere(const std::string& path) {
        Await(path);
        Tap(path);
    }
    // Leaves the game in the last language, number 10. After a call, compare numbers or look texts
    // up by key; English literals no longer match.
    void ExpectEveryLanguageToFit() {
        Preferences::SetInt(LocalizationManger::kHasChosenKey, 1);
        for (int language = 1; language <= 10; ++language) {
            LocalizationManger::Init().SetLang(language);
            // The new texts need a frame to be laid out before their overflow is read.
            RunFrames();
            for (const WidgetInfo& widget : Ui::Widgets()) EXPECT_FALSE(widget.overflows) << widget.text;
        }
    }
};

class Settlement : public RewardScreens {
protected:
    // Every level of the chapter is an empty room, and the player has 440 gold.
    void Start(int chapter, int bigLevel, bool offersDouble = false) {
        // The boot comes first because the lines below change loaded data and the archive. The big
        // level is started last, so that it begins with all of that in place.
        BootToMenu();
        for (const ChapterLevelData& level : App::Data().LoadChapterLevelList(chapter)) {
            WriteContent("scenes/" + level.LevelName + ".yaml",
                         "- {name: Level, GameSceneController: {_passMode: Arrive}}\n- {name: StartPoint}");
        }
        // The row is changed inside the loaded table, not in a copy, so the game itself reads the
        // bonus set here.
        auto& row = const_cast<ChapterBigLevelData&>(*App::Data().LoadChapterBigLevel(chapter, bigLevel));
        row.ExtraGold = kBonus;
        row.DoubleGold = offersDouble ? 1.0f : 0.0f;
        SetGold(440);
        App::UI().MainPanelData_().GameIsOpen = true;
        drive::StartBigLevel(Finger(), chapter, bigLevel);
    }

    // A level can count as playing while the transition still covers it, so both conditions have
    // to hold.
    static bool IsPlaying() { return App::Battle().IsLevelPlaying() && !App::UI().HasTransitionPanel(); }
    void AwaitLevel() { Finger().WaitUntil("a level", IsPlaying); }

    // Plays every level of the big level that is still ahead by raising the arrival event in each,
    // with no steering, and returns once the settlement panel is there.
    void Win() {
        for (bool isLast = false; !isLast;) {
            AwaitLevel();
            // Asked before the arrival is raised, since the arrival is what moves the battle on.
            isLast = !App::Battle().HasNextLevel();
            // Starts the count anew in each level, so that no interstitial falls due between the
            // win and the settlement. A test that wants one must set the number after Win.
            App::Data().SetShowAdsNumber(0);
            App::Event().Call(EventNames::Game::PlayerArrived);
        }
        Play("until panel SettlementPanel");
    }
    void Lose() {
        AwaitLevel();
        // One life and no revive must be in place before the blow, so that a single injury ends
        // the attempt. From 3 lives this adds -2.
        Player().Info().AddLife(1 - Player().Info().Life());
        App::Battle().SetReviveCnt(0);
        Player().Injured(9999, DamageType::Bomb);
        Play("until panel SettlementPanel");
    }

    // The number on the bar, which may lag behind the archive while coins are flying. The text
    // must be a plain number, or stoi throws.
    static int GoldShown() { return std::stoi(TextOf("SettlementPanel/Bar/Number")); }
    std::vector<EventArguments> Starts() const { return Raised(EventNames::SDK::OnGame_start); }
};

TEST_F(Settlement, AFirstClearFliesItsBonusToTheCounterAndNextLeadsOn) {
    Start(2, 1);
    Win();
    // The bonus is saved as soon as the level is won, but the counter holds it back until the
    // coins have landed.
    EXPECT_EQ(App::Archive().Gold(), 500);
    EXPECT_EQ(GoldShown(), 440);

    ASSERT_TRUE(RunUntil([] { return bool(LevelReward::Inst()); }));
    std::vector<int> coins;
    // The listener has to be added before the first coin arrives, or the list would come out
    // short. 60 gold makes 20 coins of 3.
    LevelReward::Inst()->FxAnimCallBack.Add(&Finger(), [&](int worth) { coins.push_back(worth); });
    Await("SettlementPanel/Next");
    EXPECT_EQ(coins, std::vector<int>(20, 3));
    // The coins live in the world and the icon in the interface, so the coin is projected to the
    // screen before the two are compared.
    const Vec3 coin = Camera::Main()->WorldToScreen(Scene::Find("LevelReward/Coins")->Child(0)->Position());
    EXPECT_LT(glm::distance(ToVec2(coin), Ui::ScreenArea(*Widget("SettlementPanel/Bar/Icon")).Center()), 2.0f);
    // All the coins have been reported, yet the number has not moved: it counts up afterwards,
    // within the next two seconds.
    EXPECT_EQ(GoldShown(), 440);
    RunFor(2);
    EXPECT_EQ(GoldShown(), 500);
    EXPECT_EQ(App::Archive().Gold(), 500);
    EXPECT_TRUE(Widget("SettlementPanel/Menu/RedDot")) << "a chapter costs 500";

    // Read before the tap, because going on to the next big level costs one strength.
    const int strength = App::Archive().Strength();
    Play("tap SettlementPanel/Next \n wait 1");
    EXPECT_TRUE(App::UI().HasCommonPanel());
    AwaitLevel();
    RunFor(1);
    EXPECT_EQ(App::Battle().BigLevelId(), 2);
    EXPECT_EQ(App::Archive().Strength(), strength - 1);
    EXPECT_EQ(App::Archive().LastSelectLevel(), 4);
    EXPECT_EQ(Starts().back(), (EventArguments{"SettlementPanel_EnterNextLevel", 2, 2}));
    EXPECT_FALSE(App::UI().HasGameTransitionPanel() || App::UI().HasCommonPanel());
}

TEST_F(Settlement, OnlyAWholeVideoDoublesTheBonusAndThatIsSaved) {
    Start(2, 1, true);
    Win();
    Await("SettlementPanel/Double");
    ExpectEveryLanguageToFit();
    // Closes the video after one second, too early for a reward: the gold stays at 500, and the
    // offer stays open with no Next button.
    Play("tap SettlementPanel/Double \n wait 1 \n tap VideoAd/Close \n wait 3");
    EXPECT_EQ(App::Archive().Gold(), 500);
    EXPECT_FALSE(Widget("SettlementPanel/Next"));

    Tap("SettlementPanel/Double");
    // This time the video runs to its end. The gold is saved first, 500 + 60 = 560, while the
    // counter still shows 500.
    ASSERT_TRUE(RunUntil([] { return App::Archive().Gold() == 560; }));
    EXPECT_EQ(GoldShown(), 500) << "the coins have yet to fly";
    Await("SettlementPanel/Next");
    RunFor(2);
    EXPECT_EQ(GoldShown(), 560);
    EXPECT_FALSE(Widget("SettlementPanel/Double"));
    ExpectEveryLanguageToFit();

    // A fresh start reads the gold back from what was saved, so 560 here shows that the doubling
    // did not live in memory alone.
    Relaunch();
    BootToMenu();
    EXPECT_EQ(App::Archive().Gold(), 560);
}

TEST_F(Settlement, WithoutAVideoTheOfferCanBeDeclinedAndAReplayEarnsNoSecondBonus) {
    // The ad mode is set at launch, before Start boots the menu and begins the level.
    Launch([] { UseAdMode(AdMode::None); });
    Start(2, 1, true);
    Win();
    TapOnceThere("SettlementPanel/Double");
    RunFrames(5);
    EXPECT_TRUE(Shows("NoAD"));
    Tap("SettlementPanel/Close");
    TapOnceThere("SettlementPanel/Replay");
    EXPECT_EQ(Starts().back(), (EventArguments{"SettlementPanel_ReStart", 2, 1}));

    Win();
    // Shown at once, with no chest to wait for: the big level was cleared before, so the replay
    // adds nothing to the 500.
    EXPECT_EQ(GoldShown(), 500);
    TapOnceThere("SettlementPanel/Menu");
    EXPECT_FALSE(LevelReward::Inst());
    EXPECT_EQ(Raised(EventNames::SDK::OnBack_main).at(0), (EventArguments{2, 1, 3, 1, 1, "SettlementPanel", "YES"}));
    Play("until panel StartPanel \n wait 1");
    EXPECT_EQ(App::Archive().Gold(), 500);
    EXPECT_TRUE(App::UI().HasCommonPanel());
}

TEST_F(Settlement, AFailureOffersAnotherTryWhichNeedsStrength) {
    Start(2, 1);
    Lose();
    // Emptied after the loss, because starting the level needs strength too.
    SetStrength(0);
    Await("SettlementPanel/Next");
    EXPECT_EQ(TextOf("SettlementPanel/Outcome"), "FAILED");
    EXPECT_EQ(TextOf("SettlementPanel/Next/Label"), "TRY AGAIN");
    // A failure earns no bonus, so no chest appears, and the big button takes over the part of
    // Replay.
    EXPECT_FALSE(Widget("SettlementPanel/Replay") || LevelReward::Inst());

    Play("tap SettlementPanel/Next \n until panel AddResourcePanel");
    EXPECT_TRUE(Shows("NoBattery"));
    App::Purchase().PurchaseStrength(Vexa::PurchaseManager::kSmallPack);
    Play("tap AddResourcePanel/Close \n until panel SettlementPanel");
    // The pack costs 50 gold, 440 - 50 = 390, and the bar must show it on return. Its one strength
    // is spent by the next try, which leaves 0 at the end.
    EXPECT_EQ(GoldShown(), 390);

    TapOnceThere("SettlementPanel/Next");
    AwaitLevel();
    EXPECT_EQ(App::Battle().LevelId(), 1);
    EXPECT_EQ(Player().Info().Life(), 3);
    EXPECT_EQ(App::Archive().Strength(), 0);
}

TEST_F(Settlement, TheStrengthPopupKeepsItsBarWhenItIsReopenedAsItCloses) {
    Start(2, 1);
    Lose();
    TapOnceThere("SettlementPanel/Bar/Add");
    // The second tap follows the first without a wait, so the popup is asked to open while it is
    // still closing. The end of that closing must not take the shared bar away from the popup that
    // is open again.
    Play("wait 1 \n tap AddResourcePanel/Close \n tap ResourcePanel/Add \n wait 1");
    EXPECT_TRUE(App::UI().HasCommonPanel());
    Play("tap One \n until panel SettlementPanel \n wait 1");
    EXPECT_FALSE(App::UI().HasCommonPanel());
}

TEST_F(Settlement, AtAChaptersEndTheBigButtonLeadsHome) {
    // Big level 3 is the last of chapter 2. With no next one to offer, the big button becomes the
    // way home and carries the red dot, and the separate Menu button goes.
    Start(2, 3);
    Win();
    Await("SettlementPanel/Next");
    EXPECT_EQ(TextOf("SettlementPanel/Next/Label"), "MAIN MENU");
    EXPECT_TRUE(Widget("SettlementPanel/Next/RedDot"));
    EXPECT_FALSE(Widget("SettlementPanel/Menu"));
    EXPECT_TRUE(App::UI().MainPanelData_().IsUnLastChapterLevel);
    Play("tap SettlementPanel/Next \n until panel StartPanel");
}

TEST_F(Settlement, TheTutorialsManyLivesFitOnTheWayToTheNextBigLevel) {
    Start(1, 1);
    Win();
    TapOnceThere("SettlementPanel/Next");
    // Long enough for the victory panel to show its lives and short enough that it has not gone
    // yet. The three digits of 999 are what may overflow.
    RunFor(0.8);
    EXPECT_EQ(TextOf("GameVictoryPanel/Lives/Number"), "999");
    for (const WidgetInfo& widget : Ui::Widgets()) EXPECT_FALSE(widget.overflows) << widget.text;
}

// The lives that the victory panel shows on its way to the next attempt, one entry for each change.
struct VictoryCase {
    std::string name;
    bool isWon;
    bool isNextPassed;  // the first level of the next big level has been won before
    std::vector<std::string> lives;
};
// The test framework finds this by its name and prints the case by it when a test fails.
void PrintTo(const VictoryCase& attempt, std::ostream* out) {
    *out << attempt.name;
}

class VictoryPanel : public Settlement, public testing::WithParamInterface<VictoryCase> {};

// Every case starts from 1 life. A new big level refills one by one, a passed one jumps straight
// to 3, and a failure first shows the last life being lost, 1 to 0, before it refills.
INSTANTIATE_TEST_SUITE_P(Attempts, VictoryPanel,
                         testing::Values(VictoryCase{"OnToANewBigLevel", true, false, {"1", "2", "3"}},
                                         VictoryCase{"OnToAPassedBigLevel", true, true, {"1", "3"}},
                                         VictoryCase{"AgainAfterAFailure", false, false, {"1", "0", "1", "2", "3"}}),
                         [](const auto& info) { return info.param.name; });

TEST_P(VictoryPanel, RefillsTheLivesOnlyWhereABigLevelBegins) {
    Start(2, 1);
    if (GetParam().isNextPassed) {
        // Marks the first level of big level 2 as reached and completed before Next is pressed, so
        // that the panel finds it already passed.
        const int next = App::Data().LoadChapterLevels(2, 2).front().LevelID;
        App::Archive().AppendAttainLevel(next, 2);
        App::Archive().AppendCompleteLevel(next, 2, false);
    }
    if (GetParam().isWon) {
        AwaitLevel();
        // A win takes no life, so without this the count would already be full and there would be
        // no refill to see. Lose sets the single life by itself.
        Player().Info().AddLife(1 - Player().Info().Life());
        Win();
    } else {
        Lose();
    }
    TapOnceThere("SettlementPanel/Next");
    constexpr const char* kLives = "GameVictoryPanel/Lives/Number";
    Finger().WaitUntil(kLives, [] { return bool(Widget(kLives)); });

    std::vector<std::string> lives;
    // Looks at the panel once a frame until it goes and keeps a number only when it differs from
    // the last one. Frames that show 1, 1, 2, 2, 3 become 1, 2, 3.
    while (Widget(kLives)) {
        const std::string shown = TextOf(kLives);
        if (lives.empty() || lives.back() != shown) lives.push_back(shown);
        RunFrames();
    }
    EXPECT_EQ(lives, GetParam().lives);
    AwaitLevel();
    EXPECT_EQ(App::Battle().BigLevelId(), GetParam().isWon ? 2 : 1);
    EXPECT_EQ(Player().Info().Life(), 3);
}

// The parameter is when the popup opens: in the title, before the chest, among the coins, in the marker, in the count.
class InterruptedSettlement : public Settlement, public testing::WithParamInterface<double> {};
INSTANTIATE_TEST_SUITE_P(Seconds, InterruptedSettlement, testing::Values(0.3, 2.4, 4.5, 6.5, 7.3));

TEST_P(InterruptedSettlement, TheStrengthPopupCostsNeitherTheButtonsNorTheCount) {
    Start(2, 1);
    Win();
    RunFor(GetParam());
    // The five seconds let the interrupted sequence run on behind the popup, so that what it does
    // meanwhile is covered too.
    Play("tap SettlementPanel/Bar/Add \n wait 5");
    SetGold(20);  // less than the bonus that may still be held back
    Play("tap AddResourcePanel/Close");
    Await("SettlementPanel/Next");
    RunFor(2);
    // The counter must settle on what the archive holds. Taking the held back 60 from 20 would
    // show -40.
    EXPECT_EQ(GoldShown(), 20);
    EXPECT_FALSE(App::UI().HasCommonPanel());
}

TEST_F(Settlement, TheRatingIsAskedForOnce) {
    Start(1, 2, true);
    Win();
    Play("until panel ScorePanel");
    ExpectEveryLanguageToFit();
    // Any number but zero will do: it lets the check below see that the tap on Rate has reset it.
    App::Data().SetShowAdsNumber(2);
    Tap("ScorePanel/Rate");
    EXPECT_EQ(platform->OpenedUrls(), std::vector<std::string>{"https://store.vexa.invalid/apps/details?id=game.vexa"});
    EXPECT_EQ(App::Data().ShowAdsNumber(), 0);

    TapOnceThere("SettlementPanel/Double");
    Await("SettlementPanel/Next");
    RunFor(2);
    // The panel must not come back after the double bonus, though the same settlement goes on.
    EXPECT_FALSE(App::UI().GetPanel("ScorePanel"));
    EXPECT_EQ(GoldShown(), 560);
}

TEST_F(Settlement, AnActivityChapterShowsAnInterstitialThatIsDue) {
    Start(1004, 1);
    AwaitLevel();
    // Both cooling times have to pass before an interstitial may show, so they are waited out in
    // the level.
    RunFor(App::Archive().ads_start_coolingtime() + App::Archive().ads_end_coolingtime());
    Win();
    // Set after Win, which puts the number back to zero in each level. Only now is the
    // interstitial due.
    App::Data().SetShowAdsNumber(App::Archive().ads_condition_levelcnt());
    TapOnceThere("InterstitialAd/Close");
    TapOnceThere("SettlementPanel/Next");
    AwaitLevel();
    // Activity chapters keep their last level in a record of their own, apart from
    // LastSelectLevel.
    EXPECT_EQ(App::Archive().LastSelectLevelActivity(), 3);
}

TEST_F(Settlement, TheGameOverPanelRestartsOnlyWithStrength) {
    OpenScene("Dev/Panels");
    TapOnceThere("PanelShelf/GameOver");
    SetStrength(0);
    TapOnceThere("GameOverPanel/Restart");
    RunFrames(5);
    EXPECT_TRUE(Shows("NoBattery"));
    SetStrength(2);
    Play("tap GameOverPanel/Restart \n until panel PanelShelf");
    // The refused restart took nothing, and the one that went through took one: 2 - 1 = 1.
    EXPECT_EQ(App::Archive().Strength(), 1);
}

// A chest opened by itself, with a bonus and how its coins must report it.
struct ChestCase {
    int gold;
    std::vector<int> arrivals;  // what each coin is worth
    double seconds;             // from the opening until the chest has done
};
void PrintTo(const ChestCase& chest, std::ostream* out) {
    *out << chest.gold << " gold";
}

class SettlementChest : public RewardScreens, public testing::WithParamInterface<ChestCase> {};

// A coin stands for three gold, with 35 coins at most, and the division drops the rest. 107 gives
// 35 coins of 3, or 105; 500 gives 35 of 500 / 35 = 14, or 490. With 2 gold there is no coin, and
// the chest is done 0.6 seconds sooner.
INSTANTIATE_TEST_SUITE_P(Bonuses, SettlementChest,
                         testing::Values(ChestCase{60, std::vector<int>(20, 3), 3.2},
                                         ChestCase{107, std::vector<int>(35, 3), 3.2},
                                         ChestCase{500, std::vector<int>(35, 14), 3.2}, ChestCase{2, {}, 2.6}),
                         [](const auto& info) { return std::to_string(info.param.gold) + "Gold"; });

TEST_P(SettlementChest, ThrowsACoinForEveryThreeGoldUpToThirtyFiveAndReportsEachArrival) {
    OpenScene("Dev/Empty");
    const Ref<LevelReward> chest = Instantiate(Template("Chest/LevelReward"))->GetComponent<LevelReward>();
    std::vector<int> arrivals;
    // Zero means not done yet; the wait below ends when the callback writes the time.
    double doneAt = 0.0;
    // Both listeners are added before the chest opens, so that no arrival is missed.
    chest->FxAnimCallBack.Add(&Finger(), [&](int worth) { arrivals.push_back(worth); });
    chest->CallBack.Add(&Finger(), [&] { doneAt = Time::RealNow(); });

    const double openedAt = Time::RealNow();
    chest->OpenRewards(GetParam().gold, CreateObject("Counter"));
    ASSERT_TRUE(RunUntil([&] { return doneAt > 0.0; }));
    EXPECT_EQ(arrivals, GetParam().arrivals);
    EXPECT_NEAR(doneAt - openedAt, GetParam().seconds, 0.05);
}

class Lottery : public RewardScreens {
protected:
    void Enter(int gold) {
        OpenScene("Chest");
        Play("until panel RewardPanel");
        SetGold(gold);
        App::UI().MainPanelData_().GameIsOpen = true;
    }
    // Leaves one prize in the pool, and answers its row for the test to change.
    static ItemData& OnlyPrize(int itemId) {
        // The pool is replaced inside the loaded data, so the next draw can find nothing but this
        // item.
        const_cast<std::vector<LotteryPoolData>&>(App::Data().LoadLotteryPoolList()) = {{1, itemId, {1, 1}}};
        return const_cast<ItemData&>(*App::Data().LoadItem(itemId));
    }
    // Taps a place on the screen rather than a path, so the touch also happens when the chest does
    // not answer to it, which is what the repeated touches need.
    void TouchChest() { Finger().Tap(Ui::ScreenArea(*Widget("RewardPanel/ChestArea")).Center()); }
    // The slot has a child only once a draw has filled it, so call this after one.
    static Object& Prize() { return *Scene::Find("Lottery/Prize/Item")->Child(0); }
};

TEST_F(Lottery, ADrawCostsExactlyItsPriceAndItsPrizeIsSaved) {
    // One gold short of the price, which shows that the limit is exact: 199 is refused and 200 is
    // enough.
    Enter(199);
    OnlyPrize(7);
    EXPECT_EQ(TextOf("RewardPanel/Price"), "x 200");
    Play("tap RewardPanel/Open \n wait 0.1");
    EXPECT_TRUE(Shows("NoMoney"));
    EXPECT_EQ(App::Archive().Gold(), 199);

    SetGold(200);
    Play("tap RewardPanel/Open \n wait 7.3");
    EXPECT_EQ(App::Archive().Gold(), 0);
    // The prize is already on show at this moment, but the way back appears only a little later,
    // so the player cannot leave in between.
    EXPECT_FALSE(Widget("RewardPanel/Back") || App::UI().HasCommonPanel());
    EXPECT_EQ(Scene::FindComponent<SceneText>()->GetText(), "Shard");
    const auto colorOf = [](const char* path) { return Scene::Find(path)->GetComponent<ParticleSystem>()->GetColor(); };
    EXPECT_GT(colorOf("Lottery/Blast").b, colorOf("Lottery/Blast").r) << "purple, and no longer gold";
    Play("wait 0.3 \n tap RewardPanel/Back \n until panel StartPanel \n wait 1");
    EXPECT_TRUE(App::UI().HasCommonPanel());

    Relaunch();
    BootToMenu();
    // The item must be there exactly once: saved, and not entered twice by the draw.
    EXPECT_EQ(std::ranges::count(App::Archive().PurchasedItemIDs(), 7), 1);
}

TEST_F(Lottery, TheChestTakesOneTouchADrawAndNoneWhenNothingIsLeft) {
    Enter(1000);
    ExpectEveryLanguageToFit();
    OnlyPrize(102);
    TouchChest();
    OnlyPrize(103);  // so that there is something left to pay for
    // The ten touches are spread over ten seconds to meet the chest at different stages of the
    // draw. One draw is paid, 1000 - 200 = 800, although the pool could serve another.
    for (int touch = 0; touch < 10; ++touch) {
        RunFor(1);
        TouchChest();
    }
    EXPECT_EQ(App::Archive().Gold(), 800);
    // This item was won above, so the pool holds nothing new. The next draw is refused for that
    // reason and costs nothing.
    OnlyPrize(102);
    EXPECT_TRUE(Prize().GetComponent<SceneSprite>()->GetSprite());
    ExpectEveryLanguageToFit();

    Play("tap RewardPanel/Again \n tap RewardPanel/Open \n wait 0.1");
    EXPECT_TRUE(Shows("NoPrizeLeft"));
    EXPECT_EQ(App::Archive().Gold(), 800);
}

TEST_F(Lottery, AnOddPrizeIsAPlainIconAndOneThatCannotBeGrantedIsRefunded) {
    Enter(400);
    ItemData& prize = OnlyPrize(211);
    // The first draw is granted and costs 200 of the 400 gold. Its prize is then shown through a
    // sprite.
    prize.Type = ItemType::MaxReviveCoin;
    prize.ResourceName = "";
    Tap("RewardPanel/Open");
    TapOnceThere("RewardPanel/Again");
    EXPECT_TRUE(Prize().GetComponent<SceneSprite>());

    // The second draw cannot grant this type, so its price returns at once. The gold is 200 as
    // before, and Back is there without the wait of a real draw.
    prize.Type = ItemType::MaxStrength;
    Tap("RewardPanel/Open");
    EXPECT_EQ(App::Archive().Gold(), 200);
    EXPECT_TRUE(Widget("RewardPanel/Back"));
}

}  // namespace
