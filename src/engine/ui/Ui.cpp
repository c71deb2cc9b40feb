/*
 * Answers questions about the interface as the player meets it: where an object lies on screen,
 * whether a tap can reach it, and which words and handlers can be seen. Widgets walks the canvases
 * and asks FindReach about each visible handler; FindReach joins the visible area, the permission
 * to answer and trial hit tests. No state is kept here, as input switching and hit tests are
 * passed on to UiSystem.
 */
#include "engine/ui/Ui.h"

#include "engine/platform/Platform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Control.h"
#include "engine/ui/Enabled.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace engine {

namespace {

// Where to try a tap, as shares of a width or a height: the middle first.
constexpr std::array kTapShares{0.5f, 0.3f, 0.7f, 0.1f, 0.9f};

// What the window and the masks leave of the object; empty when it is inactive or faded out.
Area VisibleArea(const Object& object) {
    if (!object.IsActive()) return {};
    Area area = Ui::ScreenArea(object).Overlap({Vec2(0.0f), Platform::Current().WindowSize()});
    // The walk starts at the object itself, so its own group and mask count too. A group hides it
    // only at an alpha of 0 or less; a half-faded object still has an area.
    for (const Object* above = &object; above; above = above->Parent().Get()) {
        const CanvasGroup* group = Enabled<CanvasGroup>(*above);
        if (group && group->Alpha() <= 0.0f) return {};
        if (Enabled<Mask>(*above)) area = area.Overlap(Ui::ScreenArea(*above));
    }
    return area;
}

}  // namespace

bool Ui::IsInputEnabled() {
    return GetSystem<UiSystem>().IsInputEnabled();
}

void Ui::SetInputEnabled(bool enabled) {
    GetSystem<UiSystem>().SetInputEnabled(enabled);
}

Ref<Object> Ui::HitTest(Vec2 screenPoint) {
    return GetSystem<UiSystem>().HitTest(screenPoint);
}

Area Ui::ScreenArea(const Object& object) {
    const Ref<Canvas> canvas = object.GetComponentInParents<Canvas>();
    if (!canvas) return {};
    const Area world = LocalAreaOf(object).Transformed(object.WorldMatrix());
    return {canvas->WorldToScreen(ToVec3(world.min)), canvas->WorldToScreen(ToVec3(world.max))};
}

Ui::Reach Ui::FindReach(const Object& object) {
    const Area area = VisibleArea(object);
    if (area.IsEmpty()) return {{}, "hidden"};

    // A tap on a button's label is a tap on the button.
    const Ref<Object> self = const_cast<Object*>(&object);
    const Ref<Object> pressed = UiSystem::PressReceiver(self);
    const Control* control = pressed ? Enabled<Control>(*pressed) : nullptr;
    if (!GetSystem<UiSystem>().MayAnswer(object) || (control && !control->IsInteractable())) return {{}, "disabled"};

    // Up to 25 points are tried, the centre first and then the one at 0.3 of the width and half
    // the height, so a partly covered object can still be reached.
    for (const float y : kTapShares) {
        for (const float x : kTapShares) {
            const Vec2 point = area.At({x, y});
            const Ref<Object> hit = HitTest(point);
            const bool reachesPressed = pressed && UiSystem::PressReceiver(hit) == pressed;
            // The last case lets a scroll view count as reached through anything inside it that
            // has no nearer drag handler.
            if (hit == self || reachesPressed || UiSystem::DragReceiver(hit) == self) return {point, ""};
        }
    }
    const Ref<Object> cover = HitTest(area.Center());
    // When the hit is an object that this one lies inside, the touch has fallen through to it, so
    // it is not named as a cover.
    return {{}, cover && !object.IsInside(*cover) ? "covered by " + cover->Path() : "takes no touches"};
}

std::vector<WidgetInfo> Ui::Widgets() {
    std::vector<WidgetInfo> widgets;
    const auto list = [&widgets](const Object& object) {
        const Text* text = Enabled<Text>(object);
        const bool hasWords = text && !text->GetText().empty() && text->Alpha() > 0.0f;
        const bool isHandler = Enabled<PressHandler>(object) || Enabled<DragHandler>(object);
        if (!(hasWords || isHandler) || VisibleArea(object).IsEmpty()) return;
        // The costly questions come last: FindReach may take 26 hit tests, so only visible
        // handlers get there.
        widgets.push_back({const_cast<Object*>(&object), ScreenArea(object), hasWords ? text->GetText() : "",
                           hasWords && text->Overflows(), isHandler && FindReach(object).point});
    };
    for (const Ref<Canvas>& canvas : GetSystem<UiSystem>().Canvases()) {
        canvas->Owner().VisitTree(Search::ActiveOnly, list);
    }
    return widgets;
}

}  // namespace engine
