/*
 * Tries out play scripts, the event trace and the monkey on a sheet of widgets in an empty scene.
 * SetUp builds the sheet so that its widgets cover the cases of a tap: two of one name, one
 * hidden, one disabled and one covered. The tests feed lines to Play, then look at the toggles,
 * the failure's text or the trace file.
 */
#include <gmock/gmock.h>

#include "data/DataManager.h"
#include "data/archive/PlayerArchiveData.h"
#include "drive/EventTrace.h"
#include "drive/Failure.h"
#include "engine/platform/Files.h"
#include "engine/ui/Toggle.h"
#include "framework/ui/UIManager.h"
#include "support/GameTest.h"

using namespace engine;
using namespace Vexa;
using testing::HasSubstr;

namespace {

class DriveTest : public GameTest {
protected:
    void SetUp() override {
        Launch();
        OpenScene("Dev/Empty");
        // Lid is larger than Covered, comes after it and shares its default position, so it lies
        // on top and takes its touches.
        const std::string yaml = R"(
            name: Sheet
            children:
              - {name: Switch, at: [-400, 800], Rect: {size: 200}, Toggle: {}}
              - {name: Switch, at: [400, 800], Rect: {size: 200}, Toggle: {}}
              - {name: Hidden, active: false, Rect: {size: 200}, Button: {}}
              - {name: Disabled, at: [0, 400], Rect: {size: 200}, Button: {interactable: false}}
              - {name: Covered, Rect: {size: 200}, Button: {}}
              - {name: Lid, Rect: {size: 300}, Image: {blocksTouches: true}})";
        sheet = Spawn(yaml, {.parent = App::UI().GetRoot(UIManager::Normal)});
        RunFrames();
    }

    // Counts from zero, unlike a script's path: IsOn(1) reads Switch[2].
    bool IsOn(int child) const { return sheet->Child(child)->GetComponent<Toggle>()->IsOn(); }

    Ref<Object> sheet;
};

TEST_F(DriveTest, TapsByPathAndByPixelsFromTheTopLeft) {
    Play("tap Sheet/Switch[2]  # the right one");
    EXPECT_TRUE(!IsOn(0) && IsOn(1));
    // The switches lie 800 units apart and these points 400 pixels, so a pixel is two units. A
    // one-pixel move still counts as a click.
    Play("tap 70 80\n press 470 80\n move 471 80\n release");
    EXPECT_TRUE(IsOn(0) && !IsOn(1));
}

TEST_F(DriveTest, AStepThatDoesNotHoldNamesItsLineTheReasonAndTheScreen) {
    // A number after a panel is its time limit, but after a scene it belongs to the name, so that
    // step waits the default 30 s.
    const std::pair<std::string, std::string> cases[] = {
        {"tap Hidden", "hidden"},
        {"tap Disabled", "disabled"},
        {"tap Covered", "covered by"},
        {"tap Lid/Switch", "no widget"},
        {"until panel DeadPanel 0.5", "waited 0.5 s for the panel DeadPanel"},
        {"until scene MainUI_Design 1", "waited 30 s for the scene MainUI_Design 1"},
        {"wait soon", "not a number"},
        {"wait 1 2", "does not take 2"},
        {"release", "not down"},
        {"key Any", "no key"},
        {"dance", "no step"},
    };
    for (const auto& [line, reason] : cases) {
        const auto names = testing::AllOf(HasSubstr("script:3: " + line), HasSubstr(reason), HasSubstr("Sheet/Switch"));
        EXPECT_THAT([&] { Play("# A comment.\n\n" + line); }, testing::ThrowsMessage<drive::Failure>(names));
    }
}

TEST_F(DriveTest, AnEventCountsFromTheStartOfTheStepBeforeAndIsTraced) {
    drive::EventTrace trace(scratchFolder + "/trace.jsonl");
    trace.Listen();
    const auto raise = [](bool) { App::Event().Call(Data::EventNames::Archive::Gold, 5); };
    sheet->Child(0)->GetComponent<Toggle>()->onChange.Add(raise);

    // A limit of 0 leaves no time to wait, so this passes only by the event raised within the tap.
    Play("tap Switch\n until event Archive.Gold 0");
    // Here the wait is the step before, so the tap's event is too old to count.
    EXPECT_THROW(Play("tap Switch\n wait 0.1\n until event Archive.Gold 1"), drive::Failure);
    EXPECT_THAT(files::Read(scratchFolder + "/trace.jsonl").value(),
                testing::ContainsRegex(R"(^\{"frame":[0-9]+,"time":[0-9.]+,"name":"Archive.Gold","args":\[5\]\})"));
}

TEST_F(DriveTest, TheMonkeyFailsOnAnExceptionOnDebtAndOnADeadEnd) {
    const auto failsWith = [this](const char* reason) {
        EXPECT_THAT([this] { Play("monkey 200"); }, testing::ThrowsMessage<drive::Failure>(HasSubstr(reason)));
    };
    int& gold = App::Data().LoadPlayerArchive().Consumable->Gold;
    gold = -1;
    failsWith("the gold is -1");
    gold = 0;

    sheet->Child(0)->GetComponent<Toggle>()->onChange.Add([](bool) { throw std::runtime_error("a fault"); });
    failsWith("an exception was logged");
    EXPECT_TRUE(TakeError("a fault"));

    // Hides the switch that throws, or the monkey could fail on it again before it finds the dead
    // end.
    sheet->Child(0)->SetActive(false);
    failsWith("nothing has led");
    sheet->SetActive(false);
    failsWith("no widget has taken touches");
}

}  // namespace
