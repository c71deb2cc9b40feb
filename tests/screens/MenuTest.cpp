// The main menu as a finger meets it: the title, the tabs, the home page, the level strip and the event page.
#include "battle/BattleManager.h"
#include "data/archive/ArchiveManager.h"
#include "data/language/LocalizationManger.h"
#include "drive/Screen.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "framework/App.h"
#include "framework/events/EventNames.h"
#include "framework/scene/SceneManager.h"
#include "framework/ui/UIManager.h"
#include "level/lighting/SceneLightingManager.h"
#include "screens/common/ScreenTools.h"
#include "screens/menu/CentredRow.h"
#include "screens/menu/StartPanel.h"
#include "screens/menu/event/StartPanel_EventPanel.h"
#include "screens/menu/stage/MainSceneCamera.h"
#include "screens/menu/strip/CommonLevelPanel.h"
#include "screens/menu/strip/CommonLevelPanel_Point.h"
#include "services/local/AdMode.h"
#include "support/GameTest.h"

using namespace engine;
using namespace Vexa;
using UI::Panel::StartPanel;

namespace {

// Heights in the window, from its bottom.
constexpr float kCarouselY = 560.0f;
constexpr float kStripY = 280.0f;
// Half the width of the window, where the selected item of a row comes to rest.
constexpr float kMiddleX = 270.0f;

class MenuTest : public GameTest {
protected:
    // Until the title has been tapped away, it covers the tabs. Relaunch brings the title back, so
    // tests call this again after it.
    void OpenMenu() {
        BootToMenu();
        Play("until panel StartPanel \n tap TapToStart \n wait 1");
    }

    // As after a level, with whatever the test has changed meanwhile.
    void ReloadMenu() {
        // The detour through an empty scene makes the menu be built anew, so that it reads the
        // archive again.
        OpenScene("Dev/Empty");
        OpenScene(SceneManager::MainSceneName);
        RunFor(0.2);
    }

    void OpenMenuAfterPassing(int levels) {
        BootToMenu();
        for (int level = 1; level <= levels; ++level) {
            // Reaching a level and completing it are separate records; a level with only the first
            // counts as failed on the strip.
            App::Archive().AppendAttainLevel(level, 1);
            App::Archive().AppendCompleteLevel(level, 1, false);
        }
        // The title has not been tapped yet in this run, so it is still there after the reload.
        ReloadMenu();
        Play("tap TapToStart \n wait 1");
    }

    // The finger rests for `hold` seconds before it lets go.
    void Swipe(float y, Vec2 by, double hold = 0.0) {
        // The path is centred on the middle of the window. The finger covers it in a single move:
        // with no hold it lets go at once, which is a flick, and with a hold it has come to rest,
        // which is a slow drag.
        const Vec2 start{kMiddleX - by.x / 2, y};
        Finger().Press(start);
        Finger().Move(start + by);
        RunFor(hold);
        Finger().Release();
        RunFor(0.7);
    }

    void WatchVideo() {
        Tap("HomePage/Video");
        // Drops the closings of earlier videos, which would otherwise end the wait at once.
        ForgetEvents();
        ASSERT_TRUE(RunUntil([&] { return !Raised(EventNames::App::RewardedAd_Close).empty(); }));
    }

    // These look their object up at each call, because a reload replaces it. The result must not
    // be kept across one.
    static StartPanel& Menu() { return *Scene::FindComponent<StartPanel>(); }
    static CommonLevelPanel& Strip() { return *Scene::FindComponent<CommonLevelPanel>(); }
    // Throws when the path leads to nothing, so IsShown tells hidden from shown but does not
    // accept a missing widget.
    static Object& Widget(const std::string& path) { return *drive::FindWidgets(path).at(0); }
    static bool IsShown(const std::string& path) { return Widget(path).IsActive(); }
    // Stricter than being active: some point of the widget must be reachable for a finger, with
    // nothing covering it.
    static bool CanTap(const std::string& path) { return Ui::FindReach(Widget(path)).point.has_value(); }
    static float ScreenX(const std::string& path) { return Ui::ScreenArea(Widget(path)).Center().x; }
    static std::string TextOf(const std::string& path) { return Widget(path).GetComponent<Text>()->GetText(); }
    // The archive only adds, so this adds the difference, which may be negative.
    static void SetGold(int gold) { App::Archive().AppendGold(gold - App::Archive().Gold()); }

    // The strip from left to right: a marker is (S)elected, (O)pen or (L)ocked, and a dot (w)on, (f)ailed or (l)ocked.
    static std::string StripPicture() {
        std::string picture;
        for (const auto& point : Strip().Owner().GetComponentsInChildren<CommonLevelPanel_Point>()) {
            // Points with a negative level are no part of the picture.
            if (point->LevelData().LevelID < 0) continue;
            const std::string sprite = point->GetComponent<Image>()->GetSprite().Name();
            // The state is read from the sprite's name: the fourth letter of a dot, made lower
            // case, and the seventh letter of a marker.
            picture += sprite.starts_with("Dot") ? static_cast<char>(std::tolower(sprite[3])) : sprite[6];
        }
        return picture;
    }
};

TEST_F(MenuTest, TheTitleIsShownOnceARunAndEscapeQuits) {
    BootToMenu();
    EXPECT_FALSE(CanTap("HomeTab"));
    EXPECT_FALSE(App::UI().HasCommonPanel());
    OpenMenu();
    EXPECT_NEAR(Distance(MainSceneCamera::Inst()->Owner().Position(), MainSceneCamera::kHomePosition), 0.0f, 0.01f);

    Play("tap EventTab \n wait 0.1");
    ReloadMenu();
    // The title belongs to the start of the game, not to the menu, and a reload also returns to
    // the tab that was open.
    EXPECT_FALSE(IsShown("TapToStart"));
    EXPECT_TRUE(CanTap("EventPage/Enter"));
    EXPECT_TRUE(App::UI().HasCommonPanel());

    Play("key Escape");
    EXPECT_TRUE(Finger().HasQuit());
    EXPECT_TRUE(TakeError("QuitGame!"));
}

TEST_F(MenuTest, AFirstVictoryIsOnTheStripAfterTheSettlementAndAfterARestart) {
    OpenMenu();
    Play("tap HomePage/Play \n win \n win \n win \n until panel SettlementPanel \n wait 8");
    Play("tap SettlementPanel/Menu \n until panel StartPanel \n wait 1");
    // The first big level is open with its three levels won, and the second is now the selected
    // one, with its levels still locked.
    EXPECT_EQ(StripPicture(), "OwwwSlllLlllLlll");
    const int gold = App::Archive().Gold();
    EXPECT_GE(gold, 150);

    Relaunch();
    OpenMenu();
    EXPECT_EQ(StripPicture(), "OwwwSlllLlllLlll");
    EXPECT_EQ(App::Archive().Gold(), gold);
}

TEST_F(MenuTest, ASwipeOfFiftyPixelsSnapsBackAndOneMoreChangesTheChapter) {
    OpenMenu();
    struct Step {
        float pixels;
        int chapter;
    };
    // A swipe has to be longer than 50 pixels. 51 at the first chapter has nowhere to go, -50
    // snaps back and -51 moves on. However long it is, a swipe moves one chapter, and the fourth
    // is the last.
    for (const auto [pixels, chapter] :
         {Step{51, 1}, {-50, 1}, {-51, 2}, {50, 2}, {0, 2}, {-200, 3}, {-200, 4}, {-200, 4}, {51, 3}}) {
        Swipe(kCarouselY, {pixels, 0});
        EXPECT_EQ(Menu().CurrentChapterId(), chapter) << pixels;
        EXPECT_NEAR(Scene::Find("Chapters")->Child(chapter - 1)->Position().x, 0.0f, 0.001f);
        EXPECT_EQ(IsShown("HomePage/Previous"), chapter > 1);
        EXPECT_EQ(IsShown("HomePage/Next"), chapter < 4);
        // In a new archive only the first chapter is unlocked.
        EXPECT_EQ(CanTap("HomePage/Play"), chapter == 1);
    }

    const auto chapterLight = SceneLightingManager::Instance()->Profile();
    Tap("StoreTab");
    // The store has a light of its own, and going home has to bring back the chapter's.
    EXPECT_NE(SceneLightingManager::Instance()->Profile(), chapterLight);
    Tap("HomeTab");
    EXPECT_EQ(SceneLightingManager::Instance()->Profile(), chapterLight);
}

TEST_F(MenuTest, AChapterIsUnlockedForExactlyItsPriceAndIsThereAfterARestart) {
    OpenMenu();
    // One coin short: there is no hint on the arrow and the button cannot be tapped.
    SetGold(499);
    EXPECT_FALSE(IsShown("HomePage/Next/RedDot"));
    Play("tap HomePage/Next \n wait 0.5");
    EXPECT_EQ(TextOf("HomePage/Unlock/Price"), "x 500");
    EXPECT_FALSE(CanTap("HomePage/Unlock"));

    Play("tap HomePage/Previous \n wait 0.5");
    // Set on the previous chapter, since the dot sits on the arrow that leads to the locked one.
    SetGold(500);
    EXPECT_TRUE(IsShown("HomePage/Next/RedDot"));
    Play("tap HomePage/Next \n wait 0.5 \n tap HomePage/Unlock \n wait 0.5");
    EXPECT_EQ(App::Archive().Gold(), 0);
    // While the unlocking plays, no widget at all may take a touch, so it can be neither repeated
    // nor left.
    for (const WidgetInfo& widget : Ui::Widgets()) EXPECT_FALSE(widget.takesTouches) << widget.object->Path();

    RunFor(2.0);
    EXPECT_FALSE(IsShown("HomePage/Lock"));
    EXPECT_EQ(StripPicture(), "SlllLlllLlll");
    Play("tap HomePage/Play \n until event SDK.OnGame_start");

    Relaunch();
    OpenMenu();
    // The menu opens on the newly unlocked chapter, so the purchase was stored without a level
    // being finished.
    EXPECT_EQ(Menu().CurrentChapterId(), 2);
    EXPECT_TRUE(CanTap("HomePage/Play"));
}

TEST_F(MenuTest, StartPlaysTheSelectedBigLevelWhateverIsTappedNext) {
    OpenMenuAfterPassing(3);
    // Three passed levels put the strip on the second big level. This moves it back to the first,
    // so the start has to follow the selection and not the progress.
    Swipe(kStripY, {60, 0});
    // Worked out beforehand, because the tab may be out of reach once the start is under way. The
    // raw tap below is made without that check.
    const Vec2 otherTab = drive::PointToTap("EventTab");
    Tap("HomePage/Play");
    Finger().Tap(otherTab);
    Play("until scene Levels/1-1 5");

    // The second tap must neither start another game nor leave the touches locked.
    EXPECT_EQ(Raised(EventNames::SDK::OnGame_start).size(), 1u);
    EXPECT_TRUE(App::UI().IsInteractable());
}

TEST_F(MenuTest, StartWithoutStrengthOffersMore) {
    OpenMenu();
    App::Archive().AppendStrength(-App::Archive().Strength());
    Play("tap HomePage/Play \n until panel AddResourcePanel 1 \n wait 1");
    // The popup replaces the start and does not merely delay it.
    EXPECT_FALSE(App::Battle().IsGameStart());
    Play("tap AddResourcePanel/Close \n wait 1");
    EXPECT_TRUE(CanTap("HomePage/Play"));
}

TEST_F(MenuTest, TheStripRestsOnlyOnBigLevelsThatCanBePlayed) {
    OpenMenuAfterPassing(6);
    // Two big levels are won, the third is selected, and the fourth is still locked.
    EXPECT_EQ(StripPicture(), "OwwwOwwwSlllLlll");

    struct Gesture {
        const char* what;
        Vec2 by;
        double hold;
        int bigLevel;
    };
    const Gesture gestures[] = {
        {"a flick towards a locked one", {-60, 0}, 0.0, 3},
        {"a short flick back", {15, 0}, 0.0, 2},
        {"a flick straight up", {0, 30}, 0.0, 2},
        {"a short, slow drag", {60, 0}, 0.3, 2},
        {"a long, slow drag", {130, 0}, 0.3, 1},
        {"a flick past the start", {60, 0}, 0.0, 1},
        {"a drag far beyond the end", {-500, 0}, 0.3, 3},
    };
    // Each gesture starts where the one before it ended: 3, 3, 2, 2, 2, 1, 1, 3. A flick goes one
    // step by its direction even when short, a slow drag goes to where it was let go, and neither
    // gets to the locked fourth.
    for (const auto& [what, by, hold, bigLevel] : gestures) {
        Swipe(kStripY, by, hold);
        EXPECT_EQ(Menu().CurrentBigLevelId(), bigLevel) << what;
        EXPECT_NEAR(ScreenX("LevelMarker[" + std::to_string(bigLevel) + "]"), kMiddleX, 1.0f) << what;
    }

    // The locked marker does nothing, so the level stays 7, the first of the third big level at
    // three levels each. The second big level starts at 4.
    Play("tap LevelMarker[4] \n wait 0.5");
    EXPECT_EQ(Menu().CurrentLevelId(), 7);
    Play("tap LevelMarker[2] \n wait 0.5");
    EXPECT_EQ(Menu().CurrentLevelId(), 4);
    EXPECT_EQ(TextOf("LevelMarker[2]/Number"), "02");
}

TEST_F(MenuTest, AfterWalkingOutOfALevelTheStripReturnsToItIfItExists) {
    OpenMenuAfterPassing(3);
    // Selects an older big level than the strip would choose by itself, so the return can be told
    // from the default.
    Swipe(kStripY, {60, 0});
    Play("tap HomePage/Play \n until scene Levels/1-1 \n wait 5 \n tap GameLevelPanel/Pause \n wait 1");
    Play("tap GamePausePanel/Exit \n until panel StartPanel \n wait 1");
    EXPECT_EQ(Menu().CurrentBigLevelId(), 1);
    // The request to stay is used up by one return and must not affect the next.
    EXPECT_FALSE(App::UI().MainPanelData_().DontMoveMainPanelLevel);

    // No level has this number, so the strip falls back to the newest big level that can be
    // played.
    App::Archive().SetLastSelectLevel(99);
    App::UI().MainPanelData_().DontMoveMainPanelLevel = true;
    ReloadMenu();
    EXPECT_EQ(Menu().CurrentBigLevelId(), 2);
}

TEST_F(MenuTest, InALevelTheStripPointsAtItAndIgnoresTheFinger) {
    OpenMenuAfterPassing(3);
    // Reached but not completed, which gives the "f" in the picture below.
    App::Archive().AppendAttainLevel(4, 1);
    Strip().Init(1, 5, false, false, false);
    RunFor(0.5);
    Swipe(kStripY, {100, 0});
    // No marker is selected within a level, and the dot of level 5 is the one that stays in the
    // middle in spite of the swipe.
    EXPECT_EQ(StripPicture(), "OwwwOfwlLlllLlll");
    EXPECT_NEAR(ScreenX("LevelDot[5]"), kMiddleX, 1.0f);

    // Level 9 belongs to the third big level, which is still locked, and asking for it has to log
    // an error.
    Strip().Init(1, 9, false, false);
    EXPECT_TRUE(TakeError("程序出错1"));
}

TEST_F(MenuTest, OnlyTheEndOfAMainChapterMovesTheCarouselOn) {
    OpenMenu();
    // The activity comes first, because it must leave the carousel on chapter 1, from where the
    // main chapter then moves it to 2.
    for (const auto& [isActivity, chapter] : {std::pair{true, 1}, {false, 2}}) {
        App::Scene().LoadGame({}, isActivity ? 1001 : 1, 1, 1, 101, false, isActivity);
        // Set by hand, in place of playing a chapter to its last level. LoadGame only tells the
        // menu which kind of chapter that was.
        App::UI().MainPanelData_().IsUnLastChapterLevel = true;
        ReloadMenu();
        RunFor(1.5);
        EXPECT_EQ(Menu().CurrentChapterId(), chapter);
        EXPECT_TRUE(App::UI().IsInteractable());
    }
}

TEST_F(MenuTest, TheDaysVideosPayTheirAmountsAndThenStop) {
    OpenMenu();
    int total = 0;
    // The sums after each video are 50, 125, 225, 350 and 500. The sixth is not offered.
    for (const int gold : {50, 75, 100, 125, 150}) {
        EXPECT_EQ(TextOf("HomePage/Video/Amount"), "+ " + std::to_string(gold));
        WatchVideo();
        RunFor(3.0);
        EXPECT_EQ(App::Archive().Gold(), total += gold);
    }
    EXPECT_FALSE(IsShown("HomePage/Video"));
    // The flying coins are removed once they have landed.
    EXPECT_EQ(Widget("HomePage/Coins").ChildCount(), 0);
}

TEST_F(MenuTest, AWatchedVideoPaysOnceHoweverThePlayerLeaves) {
    OpenMenu();
    WatchVideo();
    // Leaves the page while the coins are under way and comes back, which must neither lose the
    // payment nor repeat it.
    Play("tap EventTab \n wait 3 \n tap HomeTab \n wait 3");
    EXPECT_EQ(App::Archive().Gold(), 50);

    // Quitting before the answer has come, and with the coins in the air.
    for (const auto& [seconds, gold] : {std::pair{0.0, 125}, {0.6, 225}}) {
        // The second video pays 75 on top of the 50, and the third 100 on top of the 125, although
        // the game is left at once after the one and after 0.6 s in the other.
        WatchVideo();
        RunFor(seconds);
        Relaunch();
        OpenMenu();
        EXPECT_EQ(App::Archive().Gold(), gold);
    }
}

TEST_F(MenuTest, WithoutAVideoTheMenuStaysUsable) {
    for (const AdMode mode : {AdMode::None, AdMode::Fail}) {
        Launch([mode] { UseAdMode(mode); });
        OpenMenu();
        Play("tap HomePage/Video \n wait 1");
        // A video that was not seen pays nothing, whether there is none or it fails.
        EXPECT_EQ(App::Archive().Gold(), 0);
        EXPECT_TRUE(CanTap("HomePage/Play"));
    }
}

TEST_F(MenuTest, AnActivityChapterIsChosenEnteredAndRemembered) {
    OpenMenu();
    // No such chapter exists, so the page must open on its first poster.
    App::Archive().SetLastSelectChapterActivity(4711);
    Play("tap EventTab \n wait 0.5");
    EXPECT_EQ(Strip().CpId(), 1004);

    // The posters stand in the order 1004, 1001, 1002. Here 30 pixels are enough to move and 29
    // are not, unlike the more than 50 of the chapters.
    for (const auto& [pixels, chapter] :
         {std::pair{100.0f, 1004}, {-29.0f, 1004}, {-30.0f, 1001}, {-30.0f, 1002}, {30.0f, 1001}}) {
        Swipe(kCarouselY, {pixels, 0});
        EXPECT_EQ(Strip().CpId(), chapter) << pixels;
    }
    EXPECT_NEAR(ScreenX("EventPoster[2]"), kMiddleX, 1.0f);

    Tap("EventPage/Enter");
    // The battle knows its chapter right after the tap, before the level has loaded.
    EXPECT_TRUE(App::Battle().IsAcivity());
    EXPECT_EQ(App::Battle().ChapterId(), 1001);
    EXPECT_EQ(App::Battle().BigLevelId(), 1);

    Relaunch();
    OpenMenu();
    Play("tap EventTab \n wait 0.5");
    EXPECT_EQ(Strip().CpId(), 1001);
}

// The posters are laid out and padded when the page first runs; a move waits a frame for the layout, and keeps the
// padding that it finds.
TEST_F(MenuTest, ThePostersMoveAFrameLaterAndKeepTheirPadding) {
    OpenMenu();
    Play("tap EventTab \n wait 0.5");
    Layout& row = *Widget("Posters/Row").GetComponent<Layout>();
    // Both sides grow by the same amount, which keeps the middle of the row while making its
    // padding differ from what the page worked out.
    const Margins padding{.left = row.Padding().left + 100, .right = row.Padding().right + 100};
    row.SetPadding(padding);

    Scene::FindComponent<StartPanel_EventPanel>()->MoveToCpID(1001);
    // Nothing has moved yet right after the call; the next frame does it.
    EXPECT_EQ(Strip().CpId(), 1004);
    RunFrames(1);
    EXPECT_EQ(Strip().CpId(), 1001);
    // A page that worked its padding out again would lose the added 100.
    EXPECT_EQ(row.Padding().left, padding.left);
    EXPECT_EQ(row.Padding().right, padding.right);
}

TEST_F(MenuTest, ARowOfOneRestsAtItsStart) {
    OpenMenu();
    Play("tap EventTab \n wait 0.5");
    // The loop below counts the children, so they have to be destroyed at once; if they lingered
    // until the end of the frame, it would not end.
    const Object& row = Widget("Posters/Row");
    while (row.ChildCount() > 1) row.Child(1)->DestroyNow();
    // With a single child there is no distance to scroll over. The result has to be exactly 0, and
    // a NaN would fail the comparison too.
    EXPECT_EQ(CentringPosition(*Widget("Posters").GetComponent<ScrollView>(), *row.Child(0)), 0.0f);
}

TEST_F(MenuTest, TheEventHintStaysUntilThePageHasBeenLookedAt) {
    OpenMenuAfterPassing(12);
    // A visit of 1.5 s is too short to count as a look, while the 2.1 s below are enough.
    Play("tap EventTab \n wait 1.5 \n tap HomeTab \n wait 1");
    EXPECT_TRUE(IsShown("EventTips"));
    Play("tap EventTab \n wait 2.1");
    EXPECT_FALSE(IsShown("EventTips"));
    // The look is remembered and does not have to be repeated after a reload.
    ReloadMenu();
    EXPECT_FALSE(IsShown("EventTips"));
}

TEST_F(MenuTest, EmptyStrengthCountsDownInGreyToItsNextPoint) {
    OpenMenu();
    App::Archive().AppendStrength(-App::Archive().Strength());
    RunFrames();
    Text& strength =
        *drive::FindWidgets("ResourcePanel/Counters/ResourcePrefab/Row/Number").at(1)->GetComponent<Text>();
    // A point takes five minutes. Minutes and seconds are written without leading zeros.
    EXPECT_EQ(strength.GetText(), "5:0");
    EXPECT_EQ(strength.GetColor(), kGrey);

    // 300 - 234.5 leaves 65.5 s, shown as one minute and 5 seconds.
    platform->Skip(234.5);  // 65.5 s to go
    RunFrames();
    EXPECT_EQ(strength.GetText(), "1:5");

    // Half a second more than was left, so the point has come and the text returns to the usual
    // fraction in white.
    platform->Skip(66.0);
    RunFrames();
    EXPECT_EQ(strength.GetText(), "1/5");
    EXPECT_EQ(strength.GetColor(), kWhite);
}

TEST_F(MenuTest, EveryTextIsTranslatedAndFits) {
    using Language = LocalizationManger::LanguageType;
    OpenMenuAfterPassing(12);
    Preferences::SetInt(LocalizationManger::kHasChosenKey, 1);
    // Each turn checks the page that is open and only then taps on, so the first chapter, the
    // second and the event page are covered, and the last tap just goes home.
    for (const char* next : {"HomePage/Next", "EventTab", "HomeTab"}) {
        for (int language = 1; language <= static_cast<int>(Language::한국어); ++language) {
            LocalizationManger::Init().SetLang(language);
            RunFrames();
            for (const WidgetInfo& widget : Ui::Widgets()) {
                // A text that starts with "Key" is the name of an entry that has no translation.
                EXPECT_FALSE(widget.overflows || widget.text.starts_with("Key")) << language << ": " << widget.text;
            }
        }
        Tap(next);
        RunFor(0.5);
    }
}

TEST_F(MenuTest, ConsentIsAskedForOnce) {
    const auto needConsent = [] { UseAdMode(AdMode::Consent); };
    Launch(needConsent);
    BootToMenu();
    EXPECT_FALSE(CanTap("TapToStart"));
    // Reading the policy opens a page outside the game and must leave the dialog up, so that it
    // can still be accepted.
    Play("tap ConsentDialog/Policy \n tap ConsentDialog/Accept \n wait 0.5");
    EXPECT_EQ(platform->OpenedUrls().size(), 1u);
    EXPECT_TRUE(CanTap("TapToStart"));

    // The same mode asks for consent again, so only the stored answer can keep the dialog away.
    Launch(needConsent);
    BootToMenu();
    EXPECT_FALSE(IsShown("ConsentDialog"));
}

}  // namespace
