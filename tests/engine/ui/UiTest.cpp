/*
 * Builds small user interfaces from YAML, sends them touches and checks positions, events and
 * pixels. Show spawns a camera and a canvas with the given children and runs frames so that the
 * layout settles; Find, Get and PlaceOf then look things up by their path below the canvas. Touch
 * turns a canvas point into a window pixel, sends one pointer event and runs frames so that
 * handlers can answer, and Tap and Drag are built from it. Animations and scrolling need RunFor,
 * which lets time pass.
 */
#include <gmock/gmock.h>

#include "engine/content/Content.h"
#include "engine/render/Graphics.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Rect.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/Ui.h"
#include "support/EngineTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Compares x and y alone, so it takes sizes and 3D positions as well as points. Anything less than
// 1 unit away counts as equal.
MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "which is " << arg.x << ", " << arg.y;
    return Distance(Vec2(arg), Vec2(x, y)) < 1.0f;
}

// Writes down the pointer events that reach it.
class TouchSpy : public Component, public PressHandler, public DragHandler {
public:
    void OnPointerDown(const Pointer&) override { heard += "down "; }
    void OnPointerUp(const Pointer&) override { heard += "up "; }
    void OnPointerClick(const Pointer&) override { heard += "click "; }
    void OnBeginDrag(const Pointer&) override { heard += "begin "; }
    void OnDrag(const Pointer&) override { heard += "drag "; }
    void OnEndDrag(const Pointer&) override { heard += "end "; }

    std::string heard;
};

// Points are the canvas's: reference pixels from the middle of the window.
class UiTest : public EngineTest {
protected:
    using Kind = PointerEvent::Kind;

    // The type has to be registered before Show, because the YAML names it as a component.
    UiTest() { registry.Add<TouchSpy>(); }

    // The children are pasted into the canvas's list, separated by commas. The canvas refers to
    // its camera by name, and the frames at the end let layouts and anchors settle before the test
    // looks.
    void Show(const std::string& children) {
        root = Spawn(R"(children: [
            {name: Camera, at: [0, 0, -10], Camera: {orthographic: true, overlay: true}},
            {name: Canvas, Canvas: {camera: Camera}, children: [)" +
                     children + "]}]");
        canvas = root->GetComponentInChildren<Canvas>();
        RunFrames();
    }

    // The path must exist, since the result is dereferenced unchecked. Inactive objects are found
    // too, which the tests use to switch them on.
    Object& Find(const std::string& path) { return *canvas->Owner().Find(path); }
    template <class T>
    T& Get(const std::string& path) {
        return *Find(path).GetComponent<T>();
    }
    // Measures from the canvas, whatever the parents are, unlike LocalPosition.
    Vec2 PlaceOf(const std::string& path) { return canvas->Owner().ToLocal(Find(path).Position()); }
    Vec2 ToScreen(Vec2 point) { return canvas->WorldToScreen(canvas->Owner().ToWorld(ToVec3(point))); }

    // Runs frames after the event, so two calls are never handled together. Different finger
    // numbers stand for separate touches.
    void Touch(Kind kind, Vec2 point, int finger = 0) {
        platform->Send(PointerEvent{kind, finger, ToScreen(point)});
        RunFrames();
    }
    void Tap(Vec2 point) {
        Touch(Kind::Down, point);
        Touch(Kind::Up, point);
    }
    // Leaves the finger down.
    void Drag(Vec2 from, Vec2 to, int frames = 10) {
        Touch(Kind::Down, from);
        // The last step has a factor of 1, so the finger ends exactly on the target. Fewer frames
        // make larger steps, which a test can count as drag events.
        for (int i = 1; i <= frames; ++i) Touch(Kind::Move, Lerp(from, to, static_cast<float>(i) / frames));
    }
    void CountClicks(const std::string& path) {
        Get<Button>(path).onClick.Add(&Find(path), [this] { ++clicks; });
    }

    Ref<Object> root;
    Ref<Canvas> canvas;
    int clicks = 0;
};

TEST_F(UiTest, TheReferenceAreaFitsEveryWindowAndAnchorsFollow) {
    Show(
        "{name: Corner, at: [-60, -60], Rect: {anchor: TopRight, size: 100}},"
        "{name: Bar, Rect: {anchor: Bottom, pivot: Bottom, size: [fill, 50], margin: [10, 0, 30, 20]}}");
    const std::pair<Vec2i, Vec2> cases[] = {
        {{540, 1170}, {1080, 2340}}, {{768, 1024}, {1440, 1920}}, {{1, 1}, {1920, 1920}}, {{540, 960}, {1080, 1920}}};
    for (const auto& [window, size] : cases) {
        platform->SetWindowSize(window);
        RunFrames();
        EXPECT_THAT(canvas->Size(), IsAt(size.x, size.y));
        EXPECT_THAT(PlaceOf("Corner"), IsAt(size.x / 2 - 60, size.y / 2 - 60));
        // The margins are left 10, top 0, right 30 and bottom 20. They take 40 from the width,
        // move the middle by (10 - 30) / 2 = -10 and lift the bar's bottom edge by 20.
        EXPECT_THAT(PlaceOf("Bar"), IsAt(-10, 20 - size.y / 2));
        EXPECT_THAT(Get<Rect>("Bar").Size(), IsAt(size.x - 40, 50));
    }
}

TEST_F(UiTest, EveryWayOfMovingARectangleAgrees) {
    Show("{name: Dot, at: [0, -100], Rect: {anchor: Top, size: 20}}, {name: Box, at: [200, 0], Rect: {size: 400}}");
    Rect& rect = Get<Rect>("Dot");
    Object& dot = rect.Owner();
    // This pixel is the middle of the window. The anchor is at the top, 960 above the middle, so
    // the offset from it becomes -960.
    dot.SetPosition(canvas->ScreenToWorld({270, 480}));
    EXPECT_THAT(rect.AnchoredPosition(), IsAt(0, -960));

    // Aims at 60 below the top, which is 960 - 60 = 900 from the middle. The copy made below must
    // land there as well.
    tween::AnchoredMove(rect, tween::Axis::Y, -60, 0.1f);
    RunFor(0.2);
    EXPECT_THAT(dot.LocalPosition(), IsAt(0, 900));
    EXPECT_THAT(Instantiate(dot, {.parent = dot.Parent()})->LocalPosition(), IsAt(0, 900));

    // What is kept is the offset from the anchor, not the local position. The box's top is at 200,
    // so the dot moves to 140, and it follows to 240 when the box grows to 600.
    dot.SetParent(Find("Box"), Keep::LocalPose);
    EXPECT_THAT(PlaceOf("Box/Dot"), IsAt(200, 140));
    Get<Rect>("Box").SetHeight(600);
    EXPECT_THAT(PlaceOf("Box/Dot"), IsAt(200, 240));
    // Here the place on the canvas is kept instead, and the frames that follow must not let the
    // anchor pull the dot away.
    dot.SetParent(canvas->Owner(), Keep::WorldPose);
    RunFrames();
    EXPECT_THAT(dot.LocalPosition(), IsAt(200, 240));
}

TEST_F(UiTest, LayoutsFitTheirChildrenAndShareWhatIsLeft) {
    Show(
        R"({name: Column, Rect: {size: [600, fit]}, Layout: {direction: Vertical, spacing: 20, padding: 50}, children: [
        {name: Head, Rect: {size: [100, 80]}},
        {name: Hidden, active: false, Rect: {size: 200}},
        {name: Badge, Rect: {size: 10, anchor: TopRight, floating: true}},
        {name: Row, Rect: {size: [fill, 100]}, Layout: {}, children: [
            {name: A, Rect: {size: 100}}, {name: B, Rect: {}}, {name: C, Rect: {}}]}]})");
    // The height is 50 + 80 + 20 + 100 + 50 = 300. The inactive child takes neither room nor
    // spacing, and the floating badge sits on the corner without taking part.
    EXPECT_THAT(Get<Rect>("Column").Size(), IsAt(600, 300));
    EXPECT_THAT(PlaceOf("Column/Head"), IsAt(0, 60));
    EXPECT_THAT(PlaceOf("Column/Badge"), IsAt(300, 150));
    // The row is 600 - 2 * 50 = 500 wide. A takes 100, and B and C, which have no size, share the
    // remaining 400. C thus spans 50 to 250, with its middle at 150.
    EXPECT_THAT(PlaceOf("Column/Row/C"), IsAt(150, -50));
    EXPECT_THAT(Get<Rect>("Column/Row/C").Size(), IsAt(200, 100));

    Find("Column/Hidden").SetActive(true);
    Get<Layout>("Column").SetSpacing(0);
    // Rebuild works at once, without waiting for a frame. The height becomes 50 + 80 + 200 + 100 +
    // 50 = 480, now that the hidden child counts and the spacing is gone.
    Get<Layout>("Column").Rebuild();
    EXPECT_THAT(Get<Rect>("Column").Size(), IsAt(600, 480));
}

TEST_F(UiTest, ALongLabelGivesWayToItsIconAndABlankIconLeavesNoGap) {
    Show(R"({name: Row, Rect: {size: [400, 100]}, Layout: {spacing: 20}, children: [
        {name: Icon, Rect: {size: [fit, 80]}, Image: {}},
        {name: Label, Rect: {size: [fit, fill]}, Text: {text: Go}}]})");
    // An icon without a sprite is 0 wide. If its spacing of 20 still counted, the label would sit
    // 10 to the right of the middle.
    EXPECT_THAT(PlaceOf("Row/Label"), IsAt(0, 0));

    Get<Image>("Row/Icon").SetSprite(Sprite("Icon/Play"));
    Get<Text>("Row/Label").SetText("Weiterspielen, bitte");
    RunFrames();
    // The square icon becomes 80 wide to match its height, so its middle is at -200 + 40 = -160.
    // The label gets the other 400 - 80 - 20 = 300 and shrinks its text to fit.
    EXPECT_THAT(PlaceOf("Row/Icon"), IsAt(-160, 0));
    EXPECT_THAT(Get<Rect>("Row/Label").Size(), IsAt(300, 100));
    EXPECT_FALSE(Get<Text>("Row/Label").Overflows());
}

TEST_F(UiTest, TextWrapsInEveryScriptAndShrinksBeforeItOverflows) {
    Show(
        "{name: Body, Rect: {size: [300, fit]}, Text: {size: 40, wrap: true}},"
        "{name: Label, Rect: {size: [200, 50]}, Text: {size: 40}}");
    Text& body = Get<Text>("Body");
    // A line at size 40 is 50 high. Seven full-width characters take 280 of the 300 units. The
    // longer text has 14 and would fill two lines, but the stop may not begin the second, so the
    // character before it moves down too and a third is needed. Tags take no room, and broken
    // bytes or a cut tag must not add lines.
    const std::pair<const char*, int> cases[] = {{"", 0},
                                                 {"one\ntwo", 2},
                                                 {"Уровень пройден успешно", 3},
                                                 {"一二三四五六七", 1},
                                                 {"一二三四五六七。一二三四五六", 3},  // no line starts with the stop
                                                 {"<color=#ff0000>red</color> <color=gold>gold</color>", 1},
                                                 {"\xff\xe4 <color=", 1}};
    for (const auto& [words, lines] : cases) {
        body.SetText(words);
        RunFrames();
        EXPECT_FLOAT_EQ(Get<Rect>("Body").Height(), lines * 50.0f) << words;
        EXPECT_FALSE(body.Overflows()) << words;
    }

    Text& label = Get<Text>("Label");
    label.SetText("Continue playing");
    // The preferred width is that of the full size, over 250 in a label 200 wide. The text fits
    // all the same because it is shrunk. The longer one below needs more shrinking than is
    // allowed.
    EXPECT_GT(label.PreferredSize().x, 250);
    EXPECT_FALSE(label.Overflows());
    label.SetText("Continue playing for ever and ever");
    EXPECT_TRUE(label.Overflows());
}

// The Chinese, Japanese and Korean face is closed while no text needs it, and opens again for the next new glyph.
TEST_F(UiTest, AFallbackGlyphIsDrawnAgainAfterItsFontHasRested) {
    Show("{name: Word, Rect: {size: 300}, Text: {text: 一, size: 200}}");
    Text& word = Get<Text>("Word");
    // Both glyphs have a stroke across the middle.
    const auto isDrawn = [this] {
        const Picture picture = Graphics::Capture();
        for (float y = -100.0f; y <= 100.0f; y += 2.0f) {
            if (picture.At(ToScreen({0, y})).r > 0.9f) return true;
        }
        return false;
    };
    for (const float size : {200.0f, 250.0f}) {
        word.SetFontSize(size);
        // A long wait with the text unchanged gives the font time to close. The glyph must still
        // be drawn afterwards, also at the new size.
        RunFor(15.0);
        EXPECT_TRUE(isDrawn()) << size;
    }
    // A character not used so far, so its font has to be opened again.
    word.SetText("中");
    RunFrames();
    EXPECT_TRUE(isDrawn());
}

TEST_F(UiTest, AButtonTakesOnlyTheTapsThatReachIt) {
    Show(R"({name: Group, CanvasGroup: {}, children: [{name: Ok, Rect: {size: 200}, Button: {}}]},
            {name: Decoration, Image: {}},
            {name: Scrim, active: false, CanvasGroup: {}, Image: {blocksTouches: true}})");
    CountClicks("Group/Ok");
    // An empty obstacle means that the tap must arrive. Otherwise no click may be counted, and
    // FindReach must give no point and name the reason. The tap is near the corner of the button,
    // which reaches 100 units each way, and the decoration drawn above it must not stop it.
    const auto expect = [this](const std::string& obstacle) {
        clicks = 0;
        Tap({90, 90});
        EXPECT_EQ(clicks, obstacle.empty() ? 1 : 0) << obstacle;
        const Ui::Reach reach = Ui::FindReach(Find("Group/Ok"));
        EXPECT_EQ(reach.point.has_value(), obstacle.empty());
        EXPECT_THAT(reach.obstacle, HasSubstr(obstacle));
    };
    expect("");
    Find("Scrim").SetActive(true);
    expect("Canvas/Scrim");
    // The scrim stays visible and its image still asks to block touches, but the group's setting
    // overrules it.
    Get<CanvasGroup>("Scrim").SetBlocksTouches(false);
    expect("");
    Get<CanvasGroup>("Group").SetInteractable(false);
    expect("disabled");
    // The steps undo the previous obstacle before adding the next, so that the reason found
    // belongs to the new one alone.
    Get<CanvasGroup>("Group").SetInteractable(true);
    Ui::SetInputEnabled(false);
    expect("disabled");
    Ui::SetInputEnabled(true);
    Get<Button>("Group/Ok").SetInteractable(false);
    expect("disabled");
    // The button is still disabled from the step before, so being hidden must take precedence as
    // the reason.
    Find("Group").SetActive(false);
    expect("hidden");
}

TEST_F(UiTest, APressIsNoClickWhenItEndsElsewhereOrTheButtonHasGone) {
    Show("{name: Panel, CanvasGroup: {}, children: [{name: Ok, Rect: {size: 200}, Button: {}}]}");
    CountClicks("Panel/Ok");
    Drag({0, 0}, {300, 0});
    // The finger is 200 units outside the button but has not been lifted, so the button still
    // looks pressed. It comes up within 0.3 seconds after the release.
    EXPECT_EQ(Get<Button>("Panel/Ok").PressDepth(), 1.0f);
    Touch(Kind::Up, {300, 0});
    RunFor(0.3);
    EXPECT_EQ(Get<Button>("Panel/Ok").PressDepth(), 0.0f);

    Touch(Kind::Down, {0, 0});
    // Disabled between press and release, the button must not click. It is enabled again before
    // the next press, so that the press is taken and the panel is then destroyed under the finger.
    Get<CanvasGroup>("Panel").SetInteractable(false);
    Touch(Kind::Up, {0, 0});
    Get<CanvasGroup>("Panel").SetInteractable(true);
    Touch(Kind::Down, {0, 0});
    Find("Panel").DestroyNow();
    Touch(Kind::Up, {0, 0});
    EXPECT_EQ(clicks, 0);
}

TEST_F(UiTest, AHandlerFollowsOneFingerWhileAnotherTapsElsewhere) {
    Show("{name: Pad, TouchSpy: {}}, {name: Pause, at: [400, 800], Rect: {size: 100}, Button: {}}");
    CountClicks("Pause");
    Touch(Kind::Down, {0, 0});
    Touch(Kind::Up, {5, 5});
    // The finger went up 5 units away on each axis, too little for a drag, so this is a click.
    // Exchange empties the record for the next part.
    EXPECT_EQ(std::exchange(Get<TouchSpy>("Pad").heard, ""), "down up click ");

    Drag({0, 0}, {100, 0}, 2);
    // The second finger presses once on empty canvas and once on the button, while the first still
    // drags. The pad must hear neither.
    for (const Vec2 point : {Vec2(0, 300), Vec2(400, 800)}) {
        Touch(Kind::Down, point, 1);
        Touch(Kind::Up, point, 1);
    }
    Ui::SetInputEnabled(false);
    Touch(Kind::Up, {100, 0});
    // Two moves give one begin and two drags. Input was switched off before the finger rose, yet
    // the pad still hears the end of the gesture, and no click after a drag.
    EXPECT_EQ(Get<TouchSpy>("Pad").heard, "down begin drag drag up end ");
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiTest, AToggleGroupKeepsOneOnAndTellsTheLoserFirst) {
    Show(R"({name: Tabs, ToggleGroup: {}, children: [
                {name: A, at: [-200, 0], Rect: {size: 200}, Toggle: {isOn: true}},
                {name: B, at: [200, 0], Rect: {size: 200}, Toggle: {whenOn: [Mark]}, children: [{name: Mark}]}]},
            {name: Alone, at: [0, 400], Rect: {size: 200}, Toggle: {isOn: true}})");
    std::vector<std::string> heard;
    for (const std::string path : {"Tabs/A", "Tabs/B", "Alone"}) {
        // The path is copied into the lambda because the loop's variable ends with each pass.
        Get<Toggle>(path).onChange.Add(root.Get(),
                                       [&heard, path](bool on) { heard.push_back(path + (on ? "+" : "-")); });
    }
    EXPECT_FALSE(Find("Tabs/B/Mark").IsActive());
    Tap({200, 0});
    // The second tap on B changes nothing and sends no event, since the group will not let its
    // last active toggle go off. Alone has no group and can be switched off below.
    Tap({200, 0});
    EXPECT_TRUE(Find("Tabs/B/Mark").IsActive());
    Get<Toggle>("Tabs/A").SetOn(true);
    // Setting B silently still switches A off, but neither of them reports it, so the list shows
    // no trace of it.
    Get<Toggle>("Tabs/B").SetOnSilently(true);
    EXPECT_FALSE(Get<Toggle>("Tabs/A").IsOn());
    Tap({0, 400});
    EXPECT_THAT(heard, ElementsAre("Tabs/A-", "Tabs/B+", "Tabs/B-", "Tabs/A+", "Alone-"));
}

TEST_F(UiTest, ASwitchShowsItsStateAtOnceAndSlidesOnlyWhenUsed) {
    Show(R"({name: Switch, Rect: {size: [200, 100]}, Toggle: {isOn: true, knob: Knob, knobTravel: 32}, children: [
                {name: Knob, Rect: {size: 60}}]},
            {name: Hidden, active: false, Toggle: {knob: Knob, knobTravel: 32}, children: [{name: Knob}]})");
    const auto knobAt = [this](const std::string& path) { return Find(path + "/Knob").LocalPosition().x; };
    // Knob travel is measured from the middle: 32 when on and -32 when off. The first state is
    // shown without a slide.
    EXPECT_EQ(knobAt("Switch"), 32.0f);

    Tap({0, 0});
    RunFor(0.05);
    // After 0.05 seconds the knob is still on its way; 0.2 seconds later it has arrived.
    EXPECT_GT(knobAt("Switch"), -32.0f);
    RunFor(0.2);
    EXPECT_EQ(knobAt("Switch"), -32.0f);

    Get<Toggle>("Switch").SetOnSilently(true);
    EXPECT_EQ(knobAt("Switch"), 32.0f);
    // Switched on while inactive, it must show the new state as soon as it appears, with no slide
    // from the old one.
    Get<Toggle>("Hidden").SetOn(true);
    Find("Hidden").SetActive(true);
    EXPECT_EQ(knobAt("Hidden"), 32.0f);
}

// The row is 2000 + 600 = 2600 wide in a view of 600, which leaves 2000 units to scroll. A
// horizontal position of 0.2 therefore means 400 units.
constexpr const char* kList =
    R"({name: View, Rect: {size: [600, 200]}, Mask: {}, ScrollView: {content: Row}, children: [
    {name: Row, Rect: {size: [fit, fill], anchor: Left, pivot: Left}, Layout: {}, children: [
        {name: First, Rect: {size: [2000, fill]}, Button: {}}, {name: Last, Rect: {size: [600, fill]}}]}]})";

TEST_F(UiTest, DraggingAListCancelsTheClickAndItsMaskCutsTouches) {
    Show(kList);
    CountClicks("View/Row/First");
    ScrollView& view = Get<ScrollView>("View");
    // The first item reaches far beyond x 400, but the view and its mask end at 300, so the tap
    // must not get through.
    Tap({400, 0});
    EXPECT_EQ(clicks, 0);
    Tap({200, 0});
    EXPECT_EQ(clicks, 1);

    Drag({200, 0}, {-200, 50});
    // Holding the finger still lets the speed die away, so the list stays where it was dragged.
    // The press has already been dropped, although the finger is still down.
    RunFor(0.5);
    EXPECT_EQ(Get<Button>("View/Row/First").PressDepth(), 0.0f);
    Touch(Kind::Up, {-200, 50});
    RunFor(1.0);
    EXPECT_EQ(clicks, 1);
    EXPECT_THAT(view.Content()->AnchoredPosition(), IsAt(-400, 0));
    // The drag moved the row 400 units to the left, and 400 / 2000 is 0.2. The 50 units upwards
    // are ignored.
    EXPECT_NEAR(view.HorizontalPosition(), 0.2f, 0.001f);
}

TEST_F(UiTest, AListGlidesAndSpringsBackEvenWhileTheGameIsPaused) {
    Show(kList);
    Time::SetScale(0.0f);
    ScrollView& view = Get<ScrollView>("View");
    Drag({-200, 0}, {200, 0});
    // The list was already at its start, so it is pulled past the edge. Once let go it must return
    // to 0, though game time stands still.
    EXPECT_LT(view.HorizontalPosition(), -0.02f);
    Touch(Kind::Up, {200, 0});
    RunFor(1.0);
    EXPECT_NEAR(view.HorizontalPosition(), 0.0f, 0.001f);

    Drag({200, 0}, {-200, 0});
    Touch(Kind::Up, {-200, 0});
    RunFor(0.3);
    // The drag alone accounts for 0.2. The rest, more than 300 units, is the glide after a quick
    // release.
    EXPECT_GT(view.HorizontalPosition(), 0.35f);

    int scrolls = 0;
    view.onScroll.Add(root.Get(), [&scrolls] { ++scrolls; });
    // Setting the position must end the glide: half a second later the last item still fills the
    // view, and the listener has been called once, not in each frame.
    view.SetHorizontalPosition(1.0f);
    RunFor(0.5);
    EXPECT_THAT(PlaceOf("View/Row/Last"), IsAt(0, 0));
    EXPECT_EQ(scrolls, 1);
}

TEST_F(UiTest, TheWidgetListHoldsWhatThePlayerSees) {
    Show(R"({name: Ok, Rect: {size: [200, 100]}, Button: {}, children: [{name: Label, Text: {text: OK}}]},
            {name: Faded, CanvasGroup: {alpha: 0}, Text: {text: Boo}},
            {name: Away, at: [2000, 0], Rect: {size: 100}, Button: {}})");
    const std::vector<WidgetInfo> widgets = Ui::Widgets();
    ASSERT_EQ(widgets.size(), 2u);
    EXPECT_TRUE(widgets[0].takesTouches);
    // The button's corner is at (-100, -50) on the canvas. Two units make a pixel, so on the
    // screen it lies 50 and 25 from the middle at (270, 480). The faded text and the button
    // outside the window are not listed.
    EXPECT_THAT(widgets[0].screenArea.min, IsAt(220, 455));
    EXPECT_EQ(widgets[1].text, "OK");
}

TEST_F(UiTest, ShapesFillsMasksAndFadesReachTheScreenInFewDrawCalls) {
    // A frame 20 units thick round a clear middle.
    WriteContent("sprites/Frame.svg",
                 R"(<svg xmlns="http://www.w3.org/2000/svg" width="60" height="60" viewBox="0 0 60 60">)"
                 R"(<rect x="10" y="10" width="40" height="40" fill="none" stroke="#fff" stroke-width="20"/></svg>)");
    WriteContent("sprites/Strip.svg",
                 R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="40" viewBox="0 0 100 40">)"
                 R"(<rect width="100" height="40" fill="#fff"/></svg>)");
    Show(R"({name: Back, Image: {color: [0, 0, 1]}},
        {name: Dial, at: [0, 600], Rect: {size: 400}, Image: {radius: 200, ring: 80, fill: Radial, fillAmount: 0.7}},
        {name: Bar, at: [0, 300], Rect: {size: [400, 80]}, Image: {radius: 40, fillAmount: 0.5}},
        {name: Star, Rect: {size: [800, 200]}, Image: {sprite: Icon/Star}},
        {name: Word, at: [400, 0], Rect: {size: 200}, Text: {text: 一, size: 200, bold: true}},
        {name: Gauge, at: [-400, -300], Rect: {size: [80, 200]}, Image: {fill: Vertical, fillAmount: 0.5}},
        {name: Frame, at: [0, -800], Rect: {size: [600, 100]}, Image: {sprite: Frame, slice: 20}},
        {name: Strip, at: [400, -300], Rect: {size: [200, 80]}, Image: {sprite: Strip, fillAmount: 0.25}},
        {name: Half, at: [0, -300], Rect: {size: 100}, CanvasGroup: {alpha: 0.5}, children: [{Image: {}}]},
        {name: Hole, at: [0, -600], Rect: {size: 100}, Mask: {}, children: [{Rect: {size: 300}, Image: {}}]})");
    // Everything is white on blue, so red measures the cover and blue stays 1 throughout. The dial
    // is filled to 0.7 of a turn, 252 degrees clockwise: its point at 225 is lit and the one at
    // 315 is not. The bar's fill ends at x 0 in a round cap, which leaves (-4, 336) clear.
    const std::pair<Vec2, float> whiteness[] = {
        {{-539, -959}, 0}, {{539, 959}, 0},                                       // the backdrop's corners
        {{160, 600}, 1},   {{-110, 490}, 1},  {{-110, 710}, 0}, {{0, 600}, 0},    // the dial, its gap and its middle
        {{-100, 300}, 1},  {{100, 300}, 0},   {{-4, 336}, 0},                     // the bar keeps a round end
        {{0, 0}, 1},       {{150, 10}, 0},    {{400, 12}, 1},   {{400, -60}, 0},  // the star and the glyph
        {{0, -300}, 0.5f}, {{0, -600}, 1},    {{100, -600}, 0},                   // the fade and the mask
        {{-400, -350}, 1}, {{-400, -250}, 0},                                     // the gauge fills from the bottom
        {{320, -300}, 1},  {{400, -300}, 0},                                      // and the strip from the left
        {{-292, -800}, 1}, {{292, -800}, 1},  {{0, -758}, 1},                     // the frame keeps its width
        {{-200, -800}, 0}, {{0, -800}, 0}};                                       // while its middle stretches
    const Picture picture = Graphics::Capture();
    for (const auto& [point, expected] : whiteness) {
        const Color color = picture.At(ToScreen(point));
        EXPECT_NEAR(color.r, expected, 0.02f) << point.x << ", " << point.y;
        EXPECT_NEAR(color.b, 1.0f, 0.02f) << point.x << ", " << point.y;
    }
    // Shapes, sprites, text, the fade and the mask must share draw calls, or this small scene
    // would already need about one for each element.
    EXPECT_LE(Graphics::Draw().drawCalls, 2);
}

TEST_F(UiTest, AnImageShowsWhatACameraDrawsIntoATarget) {
    WriteContent("targets/Peek.yaml", "size: 32");
    // No layers are drawn, so the target holds nothing but the green background.
    Spawn("{Camera: {target: Peek, background: [0, 1, 0], layers: []}}");
    Show("{Rect: {size: 200}, Image: {target: Peek}}");
    EXPECT_GT(Graphics::Capture().At(ToScreen({0, 0})).g, 0.9f);
}

TEST_F(UiTest, EverySpriteReadsAndAFullAtlasLosesNothing) {
    Show("{name: Art, Rect: {size: 200}, Image: {}}, {name: Dot, at: [0, 900], Rect: {size: 40}, Image: {radius: 20}}");
    Image& art = Get<Image>("Art");
    for (const std::string& name : content::List("sprites", ".svg")) {
        art.SetSprite(Sprite(name));
        EXPECT_GT(art.PreferredSize().x, 0.0f) << name;
        // Drawing after each change of size makes the atlas take in the sprite again at that size,
        // until one page is not enough.
        for (const float size : {150.0f, 190.0f, 240.0f}) {  // page after page
            Get<Rect>("Art").SetSize(Vec2(size));
            Graphics::Draw();
        }
    }
    Get<Rect>("Art").SetSize(Vec2(2100));  // too large for a page
    for (const char* name : {"Icon/Left", "Icon/Right", "Icon/Close", "Icon/Down", "Icon/Check", "Icon/Plus"}) {
        art.SetSprite(Sprite(name));
        Graphics::Draw();
    }
    const Picture picture = Graphics::Capture();
    // The sprite that is too large for a page must still be drawn. The small dot, which was there
    // from the beginning, must have survived all the pages filled since.
    EXPECT_EQ(picture.At(ToScreen({0, 0})), kWhite);
    EXPECT_EQ(picture.At(ToScreen({0, 900})), kWhite);
}

}  // namespace
