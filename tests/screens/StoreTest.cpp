// The store and the settings as a finger meets them, and the older menus that they replaced.
#include "battle/BattleManager.h"
#include "battle/player/PlayerSystem.h"
#include "data/archive/ArchiveManager.h"
#include "data/language/LocalizationManger.h"
#include "drive/Screen.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Graphics.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/Ui.h"
#include "framework/events/EventNames.h"
#include "framework/scene/SceneManager.h"
#include "framework/settings/SetManager.h"
#include "framework/time/TimeManager.h"
#include "screens/level/equipment/UIGoodsData.h"
#include "screens/menu/StartPanel.h"
#include "screens/menu/stage/MainSceneCamera.h"
#include "screens/menu/stage/MainSceneShowRoleInfo.h"
#include "screens/store/MainUI_Trail.h"
#include "screens/store/StartPanel_StorePanel_Trail.h"
#include "screens/store/TrailingGoodsPrefab.h"
#include "screens/store/carousel/RoleSlide.h"
#include "support/GameTest.h"

using namespace engine;
using namespace Vexa;

namespace {

// Where the chosen entry of the store's row comes to rest on the screen. The row slides the entry
// there, so its position tells which one is chosen.
constexpr float kMiddleX = 270.0f;

// Throws when nothing matches, so a wrong path ends the test at that point. It does not ask
// whether the widget is active.
Ref<Object> Widget(const std::string& path) {
    return drive::FindWidgets(path).at(0);
}

// Shared by the store, the settings and the old menus. A test opens a page, acts on it by widget
// path, and then compares three views: the words on the page, the preview in the scene, and what
// the archive or the settings keep. Both ways of opening a page boot the menu first, so they also
// serve after a relaunch.
class StoreTest : public GameTest {
protected:
    void OpenTab(const std::string& tab) {
        BootToMenu();
        Play("until panel StartPanel \n tap TapToStart \n wait 1 \n tap " + tab + " \n wait 0.5");
    }

    // The older menus are reached through a gallery scene, which is loaded over the booted menu
    // and has one button for each of them.
    void OpenOldMenu(const std::string& button) {
        BootToMenu();
        App::Scene().LoadSceneAsync("Dev/OldMenus");
        Play("until scene Dev/OldMenus \n until panel StartPanel \n wait 1 \n tap Gallery/Buttons/" + button +
             " \n wait 1");
    }

    // The pause lets the row finish sliding and the preview change before anything is read.
    void Choose(const std::string& path) {
        Tap(path);
        RunFor(0.7);
    }

    // Leaves the finger down.
    void Drag(const std::string& path, float by) {
        // Measured once, before the press, because the widget may move along with the finger.
        const Vec2 start = Ui::ScreenArea(*Widget(path)).Center();
        Finger().Press(start);
        // Ten small moves make a drag rather than a jump: by -200 the finger goes 20 to the left
        // each time.
        for (int step = 1; step <= 10; ++step) Finger().Move(start + Vec2(by * static_cast<float>(step) / 10, 0));
        RunFrames(2);
    }

    static void SetGold(int gold) { App::Archive().AppendGold(gold - App::Archive().Gold()); }
    static float ScreenX(const std::string& path) { return Ui::ScreenArea(*Widget(path)).Center().x; }
    static std::string Words(const std::string& path) { return Widget(path)->GetComponent<Text>()->GetText(); }
    // The preview keeps its objects below its owner, balls under Ball and trails directly, hence
    // paths such as Ball/BallSwift and TrailComet.
    static bool IsPreviewed(const std::string& path) {
        return static_cast<bool>(MainUI_Trail::Inst()->Owner().Find(path));
    }
    // The item that the page is showing, which may differ from the one that is worn.
    static int ShownItem() { return Scene::FindComponent<UI::Panel::StartPanel>()->CurrentRoleId(); }

    static bool IsOnScreen(const std::string& words) {
        return std::ranges::any_of(Ui::Widgets(), [&](const WidgetInfo& widget) { return widget.text == words; });
    }

    // Besides overflow, this catches texts that contain KeyError in place of real words.
    static void ExpectTextsFit() {
        for (const WidgetInfo& widget : Ui::Widgets()) {
            EXPECT_FALSE(widget.overflows) << widget.text;
            EXPECT_EQ(widget.text.find("KeyError"), std::string::npos) << widget.object->Path();
        }
    }
};

using SettingsPageTest = StoreTest;
using OldMenusTest = StoreTest;

TEST_F(StoreTest, ABallAndATrailAreBoughtWornAndKept) {
    OpenTab("StoreTab");
    // Exactly enough for both: 450 - 300 for the ball leaves 150, and the trail takes the rest.
    SetGold(450);
    Choose("Row/BallSwift");
    EXPECT_TRUE(IsPreviewed("Ball/BallSwift"));
    EXPECT_EQ(Words("Buy/Price/Number"), "x300");
    Choose("StorePage/Buy");
    EXPECT_EQ(Words("StorePage/Action"), "EQUIPPED");
    // The worn item leaves nothing to press, so the button must be out of the finger's reach.
    EXPECT_FALSE(Ui::FindReach(*Widget("StorePage/Buy")).point);

    Choose("Kinds/Trails");
    Choose("Row/TrailComet");
    EXPECT_TRUE(IsPreviewed("TrailComet"));
    Choose("StorePage/Buy");
    const auto [chapter, bigLevel, level] = App::Archive().GetFarthestChapterLevel();
    const std::vector<EventArguments> reports = Raised(EventNames::SDK::OnStore);
    // Has to stop the test on failure, since the lines below index both reports.
    ASSERT_EQ(reports.size(), 2u);
    // The first report carries the ball's number and the 150 gold left after it; the second
    // carries the trail's number and 0 gold left.
    EXPECT_EQ(reports[0], (EventArguments{2, 0, 150, level, bigLevel, chapter}));
    EXPECT_EQ(reports[1], (EventArguments{0, 102, 0, level, bigLevel, chapter}));

    Relaunch();
    OpenTab("StoreTab");
    // After a restart the row opens at the worn ball, not at the first one.
    EXPECT_NEAR(ScreenX("Row/BallSwift"), kMiddleX, 1.0f);
    Play("tap HomeTab \n wait 0.5 \n tap HomePage/Play \n until event Game.LevelStart \n wait 1");
    EXPECT_EQ(App::Battle().playerSystem()->Info().RoleId(), 2);
    EXPECT_EQ(App::Battle().playerSystem()->Info().TrialId(), 102);
}

TEST_F(StoreTest, LookingChangesNothingUntilTheButtonIsPaidOrPressed) {
    OpenTab("StoreTab");
    // One gold less than the price, so the refusal must leave both the gold and the worn ball
    // alone.
    SetGold(299);
    Choose("Row/BallCue");
    Choose("StorePage/Buy");
    EXPECT_TRUE(IsOnScreen("Not enough gold"));
    EXPECT_EQ(App::Archive().Gold(), 299);
    EXPECT_EQ(App::Archive().LastSelectRole(), 1);

    SetGold(300);
    Choose("StorePage/Buy");
    Choose("Row/BallCore");
    // Ball 3 was bought and is worn; merely choosing another one must not change that.
    EXPECT_EQ(App::Archive().LastSelectRole(), 3);
    EXPECT_EQ(Words("StorePage/Action"), "EQUIP");
    Choose("StorePage/Buy");
    EXPECT_EQ(App::Archive().LastSelectRole(), 1);
    // Putting on a ball that is already owned is not a purchase, so only the first press is
    // reported.
    EXPECT_EQ(Raised(EventNames::SDK::OnStore).size(), 1u);
}

// The answer of a purchase that went through shows the entry whole again, preview and all; any other leaves it.
TEST_F(StoreTest, APurchaseThatGoesThroughShowsItsEntryAnew) {
    OpenTab("StoreTab");
    Choose("Row/BallSwift");
    StartPanel_StorePanel_Trail& row = *Scene::FindComponent<StartPanel_StorePanel_Trail>();
    const int goods = row.CurrentData()->Data().Goods->ID;
    for (const auto& [status, shown] : {std::pair{Data::PurchaseStatus::NotSufficientFunds, "Ball/BallCore"},
                                        {Data::PurchaseStatus::Success, "Ball/BallSwift"}}) {
        // Puts another ball in the preview first. Otherwise BallSwift would be there already, and
        // a success could not be told from an answer that changes nothing.
        MainUI_Trail::Inst()->InitRole(1);
        row.BuyCallBack(status, goods);
        EXPECT_TRUE(IsPreviewed(shown)) << shown;
    }
}

TEST_F(StoreTest, ThePreviewFollowsADragAndTheRowSnapsOnRelease) {
    OpenTab("StoreTab");
    // The finger stays down, so the next two checks see the preview change during the drag, before
    // the row has snapped.
    Drag("Row/BallCore", -200.0f);
    EXPECT_EQ(ShownItem(), 4);
    EXPECT_TRUE(IsPreviewed("Ball/BallDash"));
    Finger().Release();
    RunFor(0.5);
    EXPECT_NEAR(ScreenX("Row/BallDash"), kMiddleX, 1.0f);
    // The entry in the middle is drawn larger than the others, 64 against 41.67, so the widths
    // also show which one is chosen.
    EXPECT_FLOAT_EQ(Widget("Row/BallDash")->GetComponent<Rect>()->Width(), 64.0f);
    EXPECT_FLOAT_EQ(Widget("Row/BallCore")->GetComponent<Rect>()->Width(), 41.67f);
}

TEST_F(StoreTest, TheLastBallIsCentredAtOnce) {
    BootToMenu();
    // Set before the store is opened, so that the row has to start at its far end.
    App::Archive().SetLastSelectRole(16);
    Play("until panel StartPanel \n tap TapToStart \n wait 1 \n tap StoreTab");
    // Checked right after the tap, with no time to slide there. The half second that follows makes
    // sure that the row does not wander off again.
    EXPECT_NEAR(ScreenX("Row/BallRampage"), kMiddleX, 1.0f);
    RunFor(0.5);
    EXPECT_EQ(ShownItem(), 16);
}

TEST_F(StoreTest, ThePreviewBouncesInItsBoxAndTakesItsSlowMotionAlongWhenItGoes) {
    OpenTab("HomeTab");
    const Vec3 home = MainSceneCamera::Inst()->CameraTransform().Position();
    Tap("StoreTab");
    const Ref<Object> ball = MainUI_Trail::Inst()->Owner().Find("Ball");
    // Expected to time out: for twelve seconds the ball must stay within 4 units of the centre.
    // Its speed is then still 15, so the bounces have not slowed it.
    EXPECT_FALSE(RunUntil([&] { return Length(ball->LocalPosition()) > 4.0f; }, 12.0));
    EXPECT_NEAR(Length(ball->GetComponent<Rigidbody>()->Velocity()), 15.0f, 0.01f);

    ASSERT_TRUE(RunUntil([] { return App::Time().IsBulletTime(); }, 5.0));
    Choose("HomeTab");
    // Leaving during slow motion has to give the menu its normal time and its camera back, or the
    // home page would run slowly.
    EXPECT_FLOAT_EQ(Time::Scale(), 1.0f);
    EXPECT_EQ(MainSceneCamera::Inst()->CameraTransform().Position(), home);
    Tap("StoreTab");
    // Too short for a new slow motion to come about by itself, so it must be the earlier one that
    // carries on.
    EXPECT_TRUE(RunUntil([] { return App::Time().IsBulletTime(); }, 0.1));
}

TEST_F(SettingsPageTest, SwitchesActAtOnceAndSurviveARestart) {
    const struct {
        std::string row;
        Data::EventName<bool> event;
        bool (SetManager::*value)() const;
        // The value after one tap, so the opposite of the default: only ReverseAxis starts
        // switched off.
        bool changed;
    } switches[] = {{"Sound", EventNames::Set::Audio, &SetManager::Audio, false},
                    {"Tilt", EventNames::Set::SquintMode, &SetManager::SquintMode, false},
                    {"Reverse", EventNames::Set::ReverseAxis, &SetManager::ReverseAxis, true},
                    {"Stick", EventNames::Set::DisplayAxis, &SetManager::DisplayAxis, false}};
    OpenTab("SettingsTab");
    for (const auto& [row, event, value, changed] : switches) {
        Tap("Switches/" + row + "/Switch");
        // The whole list is compared, so a tap that raised its event twice would fail as well.
        EXPECT_EQ(Raised(event), std::vector<EventArguments>{{changed}}) << row;
    }
    Play("tap Graphics/Up \n tap Fold \n wait 0.5 \n tap Choices/русский");

    Relaunch();
    OpenTab("SettingsTab");
    for (const auto& [row, event, value, changed] : switches) {
        // The stored setting and the switch that displays it are checked apart, since either could
        // be right without the other.
        EXPECT_EQ((App::Set().*value)(), changed) << row;
        EXPECT_EQ(Widget("Switches/" + row + "/Switch")->GetComponent<Toggle>()->IsOn(), changed) << row;
    }
    EXPECT_EQ(Words("Graphics/Level"), "Высокая");
    EXPECT_EQ(Words("Fold/Current"), "русский");
}

TEST_F(SettingsPageTest, GraphicsLevelsGoRoundAndOnlyTheLowestDropsTheEffects) {
    OpenTab("SettingsTab");
    // Starts from Medium: up to High, round to Low, and back to Medium. The width that is rendered
    // follows each step.
    for (const auto& [label, width] : {std::pair{"High", 720}, {"Low", 360}, {"Medium", 540}}) {
        Choose("Graphics/Up");
        EXPECT_EQ(Words("Graphics/Level"), label);
        EXPECT_EQ(Graphics::RenderSize().x, width);
    }
    for (const auto event : {EventNames::Set::HDR, EventNames::Set::Shadow, EventNames::Set::Bloom}) {
        // Low switches the effect off and the return to Medium switches it on. High raises
        // nothing, because the effect was already on.
        EXPECT_EQ(Raised(event), (std::vector<EventArguments>{{false}, {true}})) << event.name;
    }

    // From Medium two steps down lead round to High. The second tap comes while the label is still
    // sliding, and the label must nevertheless end in the middle of its window.
    Play("tap Graphics/Down \n wait 0.1 \n tap Graphics/Down \n wait 1");
    EXPECT_EQ(Words("Graphics/Level"), "High");
    EXPECT_NEAR(ScreenX("Graphics/Level"), ScreenX("Graphics/Window"), 0.5f);
}

TEST_F(SettingsPageTest, EveryLanguageSwitchesLiveAndFitsBothPages) {
    OpenTab("SettingsTab");
    int value = 0;
    // The order matters: each name must stand at the place of its language's number, counted from
    // 1, because the value is raised by one for each name.
    for (const std::string name : {"简体中文", "English", "日本語", "Português", "Français", "Deutsche", "Español",
                                   "русский", "繁體中文", "한국어"}) {
        SCOPED_TRACE(name);
        Play("tap SettingsTab \n tap Fold \n wait 0.4 \n tap Choices/" + name);
        EXPECT_EQ(static_cast<int>(LocalizationManger::Init().CurrentLanguage()), ++value);
        EXPECT_EQ(Words("Fold/Current"), name);
        // Looked up by key, as the label's words differ in every language.
        EXPECT_EQ(Words("Sound/Label"), LocalizationManger::Init().GetText("SettingSound"));
        ExpectTextsFit();

        Play("tap StoreTab \n tap Kinds/Trails \n tap Kinds/Balls \n wait 0.1");
        // The page's texts depend on the chosen entry, so each ball is chosen in turn and given a
        // frame to show its words.
        for (const Ref<Object>& entry : Widget("Shelf/Row")->Children()) {
            entry->GetComponent<Toggle>()->SetOn(true);
            RunFrames();
            ExpectTextsFit();
        }
    }
}

TEST_F(SettingsPageTest, ALanguageThatDoesNotExistCanBeReplaced) {
    Preferences::SetInt(LocalizationManger::kHasChosenKey, 1);
    // A number outside the ten languages that the list offers. The page must still open and let
    // the player pick a real one.
    LocalizationManger::Init().SetLang(77);
    OpenTab("SettingsTab");
    Play("tap Fold \n wait 0.4 \n tap Choices/English");
    EXPECT_EQ(Words("Fold/Current"), "English");
}

TEST_F(SettingsPageTest, ShowsTheVersionAndOpensItsLink) {
    OpenTab("SettingsTab");
    EXPECT_EQ(Words("Version"), "V " + platformInfo.appVersion);
    Tap("SettingsPage/Policy");
    EXPECT_EQ(platform->OpenedUrls(), std::vector<std::string>{"https://vexa.invalid/privacy"});
}

TEST_F(OldMenusTest, TheCarouselGlidesToTheNearestBallAndSellsIt) {
    OpenOldMenu("Balls");
    RoleSlide& carousel = *RoleSlide::Init();
    SetGold(300);
    Choose("BallShop/Previous");
    // Ball 1 is the first, so going back must not lead past it.
    EXPECT_EQ(carousel.CurrentRoleInfo()._RoleData->ID, 1);

    Drag("BallShop/Pad", -260.0f);
    Finger().Release();
    RunFor(0.3);
    EXPECT_EQ(carousel.CurrentRoleInfo()._RoleData->ID, 3);
    EXPECT_NEAR(carousel.CurrentRoleInfo().Owner().LocalPosition().x, 0.0f, 0.001f);
    // Taken before the purchase, because afterwards the carousel may no longer list it. The Ref
    // turns false once the lock object itself has been destroyed.
    const Ref<Object> lock = carousel.NotBuyRole.at(3);
    Choose("BallShop/Buy");
    EXPECT_TRUE(App::Archive().IsPurchased(3));
    EXPECT_FALSE(lock);

    Choose("BallShop/Next");
    // The purchase above has used up the gold, so the next ball is refused.
    Choose("BallShop/Buy");
    EXPECT_TRUE(IsOnScreen("Not enough gold"));
}

TEST_F(OldMenusTest, TheTrailStoreEquipsTheLastOwnedTrailOnLeaving) {
    OpenOldMenu("Trails");
    SetGold(150);
    // The gold pays for TrailComet only. TrailTwin is then looked at without being owned, and
    // leaving like that must fall back to trail 102.
    Play("tap TrailComet \n tap TrailingPanel/Buy \n tap TrailTwin");
    EXPECT_EQ(Words("TrailingPanel/Buy/Label"), "NOT ENOUGH GOLD");
    Play("tap TrailingPanel/Back \n until panel StartPanel \n wait 0.5");
    EXPECT_EQ(App::Archive().LastSelectTrail(), 102);
    // Expected to time out: once the trail store is closed, its preview must not slow the menu
    // down any more.
    EXPECT_FALSE(RunUntil([] { return App::Time().IsBulletTime(); }, 5.0));
}

TEST_F(OldMenusTest, TheLevelListLocksWhatLiesAhead) {
    OpenOldMenu("Levels");
    const int next = App::Archive().LastSelectLevel() + 1;
    const Ref<Object> rows = Widget("LevelPanel/Rows");
    // Levels count from 1 and rows from 0, so the row of a level is its number minus one. If the
    // last level was 3, next is 4: row 3 is open, and row 4, which is level 5, is locked.
    EXPECT_TRUE(Ui::FindReach(*rows->Child(next - 1)).point);
    EXPECT_FALSE(Ui::FindReach(*rows->Child(next)).point);
    Play("tap LevelPanel/Back \n until panel StartPanel");
}

}  // namespace
