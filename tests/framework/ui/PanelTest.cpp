/*
 * Checks how UIManager opens, covers, hides, parks and destroys panels, by the order of their
 * hooks and the state they are left in. Panels and `Done()` callbacks write to one shared list, so
 * a single comparison shows both what ran and when a request completed. The fixture writes the
 * panel templates before it launches the app, then pauses game time, so every transition here has
 * to advance without it. Tests usually reach a settled state through Open, then step into the next
 * transition with RunFor.
 */
#include <gmock/gmock.h>

#include "engine/content/Fields.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/time/TimeManager.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UIPanel.h"
#include "support/GameTest.h"

using namespace engine;
using namespace Vexa;
using testing::ElementsAre;
using UI::UIPanelStatus;

namespace {

// Outlives each test, so SetUp has to empty it or one test's notes would show up in the next.
std::vector<std::string> calls;

// Notes its hooks and arguments in `calls`.
class NotingPanel : public UI::UIPanel, public UI::OpensWith<std::string, int>, public UI::OpensWith<Action<>> {
public:
    void Initialize() override { Note("()"); }
    void Initialize(std::string text, int number) override { Note(fmt::format("({}, {})", text, number)); }
    // Runs its argument instead of noting itself, so a panel opened with `Done()` leaves "done" in
    // the list.
    void Initialize(Action<> action) override { action(); }

    void OnPreEnter() override {
        UIPanel::OnPreEnter();
        Note(" pre-enter");
    }
    void OnLateEnter() override { Note(" entered"); }
    void OnLatePause() override { Note(" paused"); }
    void OnLateResume() override { Note(" resumed"); }
    void OnLateLeave() override {
        UIPanel::OnLateLeave();
        Note(" left");
    }

private:
    void Note(const std::string& what) { calls.push_back(ElementName() + what); }
};

// Panels A, B and C over an empty scene whose time stands still.
class PanelTest : public GameTest {
protected:
    static constexpr double kSettled = 1.0;  // longer than any transition

    PanelTest() {
        registry.Add<NotingPanel>();
        for (const std::string name : {"A", "B", "C"}) {
            // The same template serves every name, since the notes take theirs from ElementName().
            // The button gives the touch tests something to tap.
            WriteContent("templates/UI/" + name + ".yaml", R"(
                CanvasGroup: {}
                NotingPanel: {_canvasGroup: .}
                children: [{name: Button, Rect: {size: 200}, Button: {}}])");
        }
    }

    void SetUp() override {
        Launch();
        OpenScene("Dev/Empty");
        App::Time().SetPause(true);
        calls.clear();
    }

    static UIManager& Panels() { return App::UI(); }
    static Action<> Done() {
        return [] { calls.emplace_back("done"); };
    }
    static std::vector<std::string> TakeCalls() { return std::exchange(calls, {}); }

    Ref<UI::IUIPanel> Open(const std::string& name) {
        Panels().ShowPanel(name);
        RunFor(kSettled);
        // Drops the notes of the opening itself, and any older ones, so a test compares only what
        // it causes afterwards.
        calls.clear();
        return Panels().GetPanel(name);
    }

    static bool IsInUse(Ref<UI::IUIPanel> panel) {
        // The null check has to come first, as a destroyed panel leaves its reference empty. The
        // last term rules out a panel that is fully visible but covered.
        return panel && panel->Owner().IsActive() && panel->IsInteractable() &&
               panel->GetComponent<CanvasGroup>()->Alpha() == 1.0f && panel == Panels().GetTopPanel();
    }
};

TEST_F(PanelTest, APanelCoversTheOneBelowAndUncoversIt) {
    const auto a = Open("A");
    EXPECT_EQ(a->Owner().Path(), "UIRoot/Canvas/Normal/[UI]A");

    Panels().ShowPanel("B", Done());
    const auto b = Panels().GetTopPanel();
    RunFor(0.1);
    // Neither panel may take touches in mid-transition: the lower one loses them at once, the
    // upper one gains them only when it has entered.
    EXPECT_FALSE(a->IsInteractable() || b->IsInteractable());
    RunFor(0.05);
    EXPECT_THAT(TakeCalls(), ElementsAre("B pre-enter", "B()", "A paused", "B entered", "done"));
    EXPECT_TRUE(IsInUse(b));
    RunFor(0.15);
    // The covered panel is switched off later than the new one is entered: by 0.3 seconds, not yet
    // required at 0.15.
    EXPECT_FALSE(a->Owner().IsActive());

    Panels().HideTopPanel(true, Done());
    RunFor(0.25);
    // A hide notes nothing while it fades. All three notes arrive together between 0.25 and 0.3
    // seconds, and the panel below needs up to 0.3 more to be usable.
    EXPECT_THAT(calls, ElementsAre());
    RunFor(0.05);
    EXPECT_THAT(calls, ElementsAre("B left", "A resumed", "done"));
    EXPECT_FALSE(b || Panels().GetPanel("B"));
    RunFor(0.3);
    EXPECT_TRUE(IsInUse(a));
    EXPECT_EQ(a->Status(), UIPanelStatus::Resume);
}

TEST_F(PanelTest, ArgumentsReachOnlyTheOverloadOfTheirExactTypes) {
    // The last two cases open the panel but initialize nothing: (3, "gold") has the right types in
    // the wrong order, and the bool in ("gold", true) is not converted to int.
    const std::pair<PanelArgs, std::vector<std::string>> cases[] = {
        {PanelArgs(), {"A()"}},     {PanelArgs("gold", 3), {"A(gold, 3)"}}, {PanelArgs(Done()), {"done"}},
        {PanelArgs(3, "gold"), {}}, {PanelArgs("gold", true), {}},
    };
    for (auto [args, expected] : cases) {
        // A custom panel gets them before its pre-enter hook.
        EXPECT_TRUE(Panels().ShowTechPanel("A", {}, args));
        expected.emplace_back("A pre-enter");
        EXPECT_EQ(TakeCalls(), expected);
        // Frees the root for the next case. No frame runs in this loop, so the notes are those
        // made inside the show call itself.
        Panels().HideTechPanel();
    }
}

TEST_F(PanelTest, RefusedCallsChangeNothingAndNeverComplete) {
    EXPECT_FALSE(Panels().HideTopPanel(true, Done()));
    EXPECT_FALSE(Panels().HideTechPanel(Done()));
    EXPECT_FALSE(Panels().ForceCompleteTransitionPanel());
    EXPECT_FALSE(Panels().ShowTipsPanel("A", Done()));
    EXPECT_THROW(Panels().ShowCustomPanel("Nowhere", "A"), std::out_of_range);
    EXPECT_THAT(calls, ElementsAre());

    Open("A");
    const auto b = Open("B");
    // Returns true although A already lies under B, yet it neither raises A nor runs the callback;
    // the log line checked at the end is its only trace.
    EXPECT_TRUE(Panels().ShowPanel("A", Done()));
    EXPECT_FALSE(Panels().ShowAndHideTopPanel("A", true, Done()));
    EXPECT_THROW(Panels().ShowPanel("Missing"), std::invalid_argument);
    RunFor(kSettled);
    EXPECT_THAT(calls, ElementsAre());
    EXPECT_TRUE(IsInUse(b));
    EXPECT_TRUE(WasLogged("窗口正在显示:A"));
}

TEST_F(PanelTest, AReplacedPanelIsParkedAndReusedUntilTheCacheIsCleared) {
    const auto a = Open("A");
    // With false the replaced panel is kept for reuse, not destroyed. The two fades run one after
    // the other, which is why B is still at alpha 0 after 0.3 seconds.
    Panels().ShowAndHideTopPanel("B", false, Done());
    RunFor(0.3);
    EXPECT_EQ(Panels().GetTopPanel()->GetComponent<CanvasGroup>()->Alpha(), 0.0f);
    RunFor(0.15);
    EXPECT_THAT(calls, ElementsAre("B pre-enter", "B()", "A left", "B entered", "done"));
    EXPECT_EQ(a->Owner().Parent(), Panels().GetRoot(UIManager::Pool));

    const auto b = Panels().GetTopPanel();
    Panels().HideAllPanel(false);
    // The same object comes back from the pool. B stays parked there, so clearing the cache
    // destroys B and spares A, which is in use again.
    EXPECT_EQ(Open("A"), a);
    Panels().ClearCache();
    RunFrames();
    EXPECT_FALSE(b || Panels().GetPanel("B"));
    EXPECT_TRUE(IsInUse(a));
}

TEST_F(PanelTest, HideAllEmptiesTheStackBeforeItReturns) {
    const auto a = Open("A");
    Open("B");
    Panels().ShowPanel("C");
    calls.clear();
    Panels().HideAllPanel(true, Done());
    // C was still entering, so that transition is finished first (B paused, C entered). Then the
    // stack is emptied from the top down, all before the call returns.
    EXPECT_THAT(calls, ElementsAre("B paused", "C entered", "C left", "B left", "A left", "done"));
    RunFrames();
    EXPECT_FALSE(a || Panels().GetTopPanel());
    EXPECT_EQ(Panels().GetRoot(UIManager::Normal)->ChildCount(), 0);
}

TEST_F(PanelTest, APanelShownWhileItIsBeingDestroyedComesBackAnew) {
    const std::function<void()> hides[] = {[] { Panels().HideTopPanel(true); },
                                           [] { Panels().ShowAndHideTopPanel("B", true); }};
    for (const auto& hide : hides) {
        // A plain hide ends within 0.3 seconds, so 0.1 falls inside its fade and 0.4 after it. In
        // both cases the old reference must die and a new object must take the name.
        for (const double delay : {0.1, 0.4}) {
            const auto old = Open("A");
            hide();
            RunFor(delay);
            EXPECT_TRUE(IsInUse(Open("A"))) << delay;
            EXPECT_FALSE(old);
            Panels().HideAllPanel(true);
        }
    }
}

TEST_F(PanelTest, ThePanelBelowStaysPausedWhenAnotherIsShownDuringOrAfterTheHide) {
    const auto a = Open("A");
    for (const bool isFromCallback : {false, true}) {
        Open("B");
        // Run either straight after the hide has begun or from its completion callback. In both
        // cases A must not stay switched on beneath C.
        const Action<> showC = [] { Panels().ShowPanel("C"); };
        Panels().HideTopPanel(true, isFromCallback ? showC : nullptr);
        if (!isFromCallback) showC();
        RunFor(kSettled);
        EXPECT_TRUE(IsInUse(Panels().GetPanel("C")));
        EXPECT_FALSE(a->Owner().IsActive()) << isFromCallback;

        Panels().HideTopPanel(true);
        RunFor(kSettled);
        EXPECT_TRUE(IsInUse(a));
    }
}

TEST_F(PanelTest, AHideCompletesWhenThePanelBelowHasGoneMeanwhile) {
    Open("A");
    const auto b = Open("B");
    Panels().HideTopPanel(true, Done());
    // Removes A while B is still fading out. B's hide then has nothing to resume, so no "A
    // resumed" appears, but its callback must still run once.
    Panels().HideAllPanel(true);
    RunFor(kSettled);
    EXPECT_THAT(calls, ElementsAre("A left", "B left", "done"));
    EXPECT_FALSE(b);
}

TEST_F(PanelTest, APanelHiddenWhileItEntersNeverTakesTouches) {
    Panels().ShowPanel("A");
    const auto a = Panels().GetTopPanel();
    Panels().HideTopPanel(true);
    // An entry takes at most 0.15 seconds and a hide more than 0.25. At 0.2 an entry left running
    // would have enabled touches, while the panel still exists to be asked.
    RunFor(0.2);
    EXPECT_FALSE(a->IsInteractable());
}

TEST_F(PanelTest, ARootIsFreeWhileItsOldPanelStillFades) {
    Panels().ShowTechPanel("A");
    const auto old = Panels().GetCustomPanel(UIManager::Tech);
    EXPECT_TRUE(Panels().HideTechPanel());
    EXPECT_TRUE(Panels().ShowTechPanel("A", Done()));
    EXPECT_TRUE(Panels().ForceCompleteCustomPanel(UIManager::Tech));
    EXPECT_EQ(calls.back(), "done");
    // The fading old panel and its replacement share the root, so a root counts as free as soon as
    // its hide begins.
    EXPECT_EQ(Panels().GetRoot(UIManager::Tech)->ChildCount(), 2);
    RunFor(0.3);
    EXPECT_FALSE(old);

    Panels().HideAllCustomPanel();
    EXPECT_THROW(Panels().ShowTips("NoMoney", true), std::runtime_error);
    RunFor(0.3);
    EXPECT_EQ(Panels().GetRoot(UIManager::Tech)->ChildCount(), 0);
}

TEST_F(PanelTest, TheCommonPanelStaysUntilEveryShowHasHadItsHide) {
    // The second round shows that the surplus hide left no debt: had the count dropped to -1,
    // three shows would make 2 and the second hide would already return true.
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < 3; ++i) EXPECT_TRUE(Panels().ShowCommonPanel("A"));
        for (int i = 0; i < 2; ++i) EXPECT_FALSE(Panels().HideCommonPanel());
        EXPECT_TRUE(Panels().HasCommonPanel());
        EXPECT_TRUE(Panels().HideCommonPanel());
        EXPECT_FALSE(Panels().HideCommonPanel());  // one too many is not counted
    }
}

TEST_F(PanelTest, NoTouchGetsThroughWhileTheUiIsSwitchedOff) {
    Open("A");
    Panels().SetInteractable(false);
    // Tap throws when the touch cannot reach its target, so a throw here means that the button was
    // blocked.
    EXPECT_ANY_THROW(Tap("A/Button"));
    Panels().SetInteractable(true);
    EXPECT_NO_THROW(Tap("A/Button"));
}

TEST_F(PanelTest, TheLoadPanelBlocksTouchesOnlyUntilItBeginsToLeave) {
    Open("A");
    Panels().ShowTransitionPanel("LoadPanel", Done());
    const auto cover = Panels().GetCustomPanel(UIManager::Transition);
    RunFor(0.75);
    EXPECT_THAT(calls, ElementsAre());
    EXPECT_ANY_THROW(Tap("A/Button"));

    Panels().HideTransitionPanel();
    // Hiding the cover in mid-entry completes its show at once. Touches pass from that moment,
    // although the panel itself lives on for another 0.7 to 0.8 seconds.
    EXPECT_THAT(calls, ElementsAre("done"));
    EXPECT_NO_THROW(Tap("A/Button"));
    RunFor(0.7);
    EXPECT_TRUE(cover);
    RunFor(0.1);
    EXPECT_FALSE(cover);
}

}  // namespace
