/*
 * Exercises tips, message boxes, the load panel and text translation as a player meets them, by
 * showing a panel, tapping its buttons and reading the texts on screen. Callbacks made by Answer
 * append to a shared list, so a test can check which button counted and in what order. Panels need
 * time to enter and leave, so the tests wait for one before they tap and let time run before they
 * expect it gone. Tests about pausing the game use the fixture that starts a level; the others run
 * in an empty scene.
 */
#include <gmock/gmock.h>

#include "battle/BattleManager.h"
#include "data/DataManager.h"
#include "data/language/LocalizationManger.h"
#include "data/language/languageData.h"
#include "drive/Screen.h"
#include "engine/content/Content.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Image.h"
#include "engine/ui/SceneText.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "framework/time/TimeManager.h"
#include "framework/ui/RichText.h"
#include "framework/ui/SpriteDatabase.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UIText.h"
#include "framework/ui/panels/LoadPanel.h"
#include "framework/ui/panels/MessageBox.h"
#include "framework/ui/panels/MessagePanel.h"
#include "support/LevelTest.h"

using namespace engine;
using namespace Vexa;
using testing::Contains;
using testing::ElementsAre;
namespace Events = Data::EventNames;

namespace {

class MessageTest : public LevelTest {
protected:
    // The base SetUp is replaced and not called, so Launch has to come first here. The empty scene
    // keeps other texts out of Texts().
    void SetUp() override {
        Launch();
        OpenScene("Dev/Empty");
    }

    // What can be read, but for the resource bar.
    static std::vector<std::string> Texts() {
        std::vector<std::string> texts;
        for (const WidgetInfo& widget : Ui::Widgets()) {
            if (widget.object->IsInside(*App::UI().GetRoot(UIManager::Common))) continue;
            if (!widget.text.empty() && widget.object->GetComponent<Text>()) texts.push_back(widget.text);
        }
        return texts;
    }

    static void SetLanguage(LocalizationManger::LanguageType language) {
        Preferences::SetInt(LocalizationManger::kHasChosenKey, 1);
        LocalizationManger::Init().SetLang(static_cast<int>(language));
    }

    static std::string Translated(const char* key) { return LocalizationManger::Init().GetText(key); }

    Action<> Answer(std::string name) {
        // name is captured by copy because the button is tapped long after this call has returned;
        // the fixture itself must outlive the panel.
        return Action<>::Unowned([this, name] { answers.push_back(name); });
    }

    std::vector<std::string> answers;
};

class MessageInLevelTest : public MessageTest {
protected:
    void SetUp() override {
        Launch();
        StartLevel(Room());
    }
};

TEST_F(MessageTest, TipsComeAndGoOnRealTimeAndFollowTheLanguage) {
    App::Time().SetPause(true);
    // The flag decides whether the text is a key to translate or is shown as it stands. The same
    // word is used for both to tell them apart.
    App::UI().ShowTips("NoMoney", true);
    App::UI().ShowTips("NoMoney", false);
    RunFor(0.5);
    EXPECT_THAT(Texts(), ElementsAre(Translated("NoMoney"), "NoMoney"));
    SetLanguage(LocalizationManger::LanguageType::Deutsche);
    // Translated now answers in the new language, so a tip already on screen must have changed
    // with it, while the raw one stays.
    EXPECT_THAT(Texts(), ElementsAre(Translated("NoMoney"), "NoMoney"));

    const Ref<Object> tip = App::UI().GetCustomPanel(UIManager::Tips)->Owner().Children().back();
    RunFor(0.8);
    // The tip is 1.3 seconds old here and still rising; at 1.4 it is destroyed, although the game
    // has been paused throughout.
    EXPECT_NEAR(tip->LocalPosition().y, 143.1f, 0.1f);
    RunFor(0.1);
    EXPECT_FALSE(tip);
}

TEST_F(MessageTest, OnlySpentBatteriesAndReviveCoinsGetATip) {
    // A gain, no change and a loss are sent for each resource. Of these nine events only the two
    // losses of Strength and ReviveCoin may show a tip.
    for (const int change : {3, 0, -2}) {
        App::Event().Call(Events::Archive::Gold, change);
        App::Event().Call(Events::Archive::Strength, change);
        App::Event().Call(Events::Archive::ReviveCoin, change);
    }
    RunFor(0.5);
    EXPECT_THAT(Texts(), ElementsAre(Translated("Battery") + " -2", Translated("Backup") + " -2"));

    // The panel hears the gold as well, and answers it with silence.
    const auto listeners = [] {
        // Each listener gives one answer, so the number of answers is the number of listeners. A
        // change of 0 shows no tip, and an event without answers counts as none.
        return App::Event().Call(Events::Archive::Gold, 0).value_or(EventManager::Answers{}).size();
    };
    const std::size_t withTheTips = listeners();
    App::Event().Remove(App::UI().GetCustomPanel(UIManager::Tips).Get());
    EXPECT_EQ(listeners(), withTheTips - 1);
}

TEST_F(MessageTest, AQuestionShowsItsCostAndTakesOneAnswer) {
    App::Time().SetPause(true);
    App::UI().ShowMessageBoxPanel(
        "MessagePanel", {},
        PanelArgs("NoBattery", "Yes", "No", Answer("yes"), Answer("no"), MessageResourceType::Strength, 3));
    Play("until panel MessagePanel");
    EXPECT_THAT(Texts(), Contains("x3"));
    EXPECT_EQ(drive::FindWidgets("Cost/Icon").at(0)->GetComponent<Image>()->GetSprite().Name(), "ic_resource_battery");
    EXPECT_TRUE(App::UI().HasCommonPanel());

    Tap("Yes");
    // The first answer closes the question to further taps while the panel is still leaving, so a
    // quick second tap cannot answer twice.
    EXPECT_ANY_THROW(Tap("No"));
    RunFor(0.3);
    EXPECT_THAT(answers, ElementsAre("yes"));
    EXPECT_FALSE(App::UI().HasMessageBoxPanel() || App::UI().HasCommonPanel());
}

TEST_F(MessageTest, ANoticeHasOneButtonAndNoCost) {
    // With a single callback the panel becomes a notice: the Yes label is passed but not shown,
    // and the callback belongs to the No button.
    App::UI().ShowMessageBoxPanel("MessagePanel", {}, PanelArgs("NoAD", "Yes", "No", Answer("no")));
    Play("until panel MessagePanel");
    EXPECT_THAT(Texts(), ElementsAre("NOTICE", Translated("NoAD"), "NO"));
    Tap("No");
    EXPECT_THAT(answers, ElementsAre("no"));

    // A resource value with no entry throws straight from the call, before there is a panel to
    // wait for.
    const PanelArgs badCost("NoAD", "Yes", "No", Answer("yes"), Answer("no"), static_cast<MessageResourceType>(4), 1);
    EXPECT_THROW(App::UI().ShowMessageBoxPanel("MessagePanel", {}, badCost), std::out_of_range);
}

TEST_F(MessageInLevelTest, ASkillOfferHoldsTheGameUntilItHasLeft) {
    const std::string skill = App::Data().LoadSkill().begin()->first;
    for (const std::string choice : {"Gold", "Advert", "Cancel"}) {
        App::UI().ShowPanel("MessageBox", PanelArgs(skill, Answer("Gold"), Answer("Advert")));
        Play("until panel MessageBox\n tap " + choice);
        // Gold and Advert are followed by a second step that has to be closed; Cancel leaves at
        // once.
        if (choice != "Cancel") Play("wait 0.4\n tap Close");
        RunFor(0.2);
        // At 0.2 seconds the box is still on its way out and the game must stay held; by 0.4 both
        // the box and the pause are gone.
        EXPECT_TRUE(App::Time().IsPause()) << choice;
        RunFor(0.2);
        EXPECT_FALSE(App::Time().IsPause() || App::UI().GetPanel("MessageBox")) << choice;
    }
    // Cancel adds nothing, as it has no callback.
    EXPECT_THAT(answers, ElementsAre("Gold", "Advert"));
}

TEST_F(MessageInLevelTest, AnInformationBoxPausesOnlyWhenAsked) {
    for (const bool isPause : {true, false}) {
        App::UI().ShowPanel("MessageBox", PanelArgs(MessageBoxInfo{"Shield", "Takes one hit."}, isPause));
        Play("until panel MessageBox");
        EXPECT_EQ(App::Time().IsPause(), isPause);
        EXPECT_THAT(Texts(), Contains("Takes one hit."));
        Play("tap Close\n wait 0.4");
        EXPECT_FALSE(App::Time().IsPause() || App::UI().GetPanel("MessageBox"));
    }
}

TEST_F(MessageInLevelTest, ABoxLeavesAPauseThatItDidNotMake) {
    // The game is paused before the box asks for the same. Closing the box may undo only a pause
    // that the box made itself.
    App::Battle().PauseGame();
    App::UI().ShowPanel("MessageBox", PanelArgs(MessageBoxInfo{}, true));
    Play("until panel MessageBox\n tap Close\n wait 0.4");
    EXPECT_TRUE(App::Time().IsPause());
}

TEST_F(MessageTest, TheLoadPanelTypesItsLinesInTurn) {
    App::UI().ShowTransitionPanel("LoadPanel");
    App::UI().GetCustomPanel(UIManager::Transition).As<UI::Panel::LoadPanel>()->ShowEnterLevelText();
    const Ref<Object> lines = drive::FindWidgets("LoadPanel/Lines").at(0);
    RunFor(0.5);
    const Ref<Text> first = lines->GetComponentInChildren<Text>();
    // A copy of the half-typed line. Later it must still be the beginning of the text, which shows
    // that typing adds to the line and does not restart it.
    const std::string begun = first->GetText();
    EXPECT_EQ(lines->GetComponentsInChildren<Text>().size(), 1u);
    RunFor(2.0);
    EXPECT_THAT(first->GetText(), testing::AllOf(testing::StartsWith(begun), testing::Ne(begun)));
    EXPECT_GT(lines->GetComponentsInChildren<Text>().size(), 1u);
}

TEST_F(MessageTest, ATextIsTranslatedThenBrokenThenCapitalised) {
    // After JSON has read the escape, the English text holds a backslash and an n, not a line
    // break. Making the break is left to UIText.
    WriteContent(languageData::kTablePath,
                 R"([{"Key": "TwoLines", "English": "one\\ntwo", "Français": "été", "русскийязык": "ёж"}])");
    SetLanguage(LocalizationManger::LanguageType::English);
    const auto text = Spawn("UIText: {str: TwoLines, IsUseUppercase: true}")->GetComponent<UIText>();
    // Breaking has to come before capitalising: the other way round, the mark would become \N and
    // no longer be recognised.
    EXPECT_EQ(text->Te().GetText(), "ONE\nTWO");
    SetLanguage(LocalizationManger::LanguageType::Français);
    EXPECT_EQ(text->Te().GetText(), "ÉTÉ");
    SetLanguage(LocalizationManger::LanguageType::русскийязык);
    EXPECT_EQ(text->Te().GetText(), "ЁЖ");

    text->SetTranslate(false);
    text->SetText(R"(<color=gold>a</color>\n)");
    // With translation off the mark is not turned into a break, so it is capitalised like any
    // letter. The tag must keep its case.
    EXPECT_EQ(text->Te().GetText(), R"(<color=gold>A</color>\N)");

    const auto inWorld = Spawn("UIMeshText: {str: TwoLines}")->GetComponent<UIMeshText>();
    SetLanguage(LocalizationManger::LanguageType::English);
    // UIMeshText translates as well but leaves the mark in the text.
    EXPECT_EQ(inWorld->Te().GetText(), R"(one\ntwo)");
}

TEST_F(MessageTest, OfTwoSpritesWithOneNameTheLaterIsFound) {
    WriteContent("sprites/Other/Star.svg", content::ReadFile("sprites/Icon/Star.svg"));
    WriteContent("assets/Icons.yaml", "sprites: [Icon/Star, Icon/Lock, Other/Star]");
    const auto icons = LoadAsset<SpriteDatabase>("Icons");
    // Sprites are found by the last part of their path, so both are called Star, and the one
    // listed later wins.
    EXPECT_EQ(icons->find("Star").Path(), "Other/Star");
    EXPECT_FALSE(icons->find("Play"));
}

TEST(RichTextTest, TypingNeverCutsACharacterOrATag) {
    // Tags do not count as characters: four are visible, half of them is two, and the open tag is
    // closed behind the cut.
    EXPECT_EQ(TypedPart("金<color=gold>币é</color>!", 0.5f), "金<color=gold>币</color>");
    // A lone < starts no tag and is typed like any other character.
    EXPECT_EQ(TypedPart("a < b", 1.0f), "a < b");
}

}  // namespace
