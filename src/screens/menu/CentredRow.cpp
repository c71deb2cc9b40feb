/*
 * Works out the padding and scroll positions that let a row's items rest in the middle of its
 * view. PadRowEnds has to run first, because CentringPosition takes the first item to be centred
 * at scroll position 0 and the last at 1.
 */
#include "screens/menu/CentredRow.h"

#include <cmath>

#include "engine/ui/Layout.h"
#include "engine/ui/Rect.h"
#include "engine/ui/ScrollView.h"

using namespace engine;

namespace {

std::vector<Ref<Object>> ItemsOf(const ScrollView& view) {
    std::vector<Ref<Object>> items = view.Content()->Owner().Children();
    std::erase_if(items, [](const Ref<Object>& item) { return !item->IsActiveSelf(); });
    return items;
}

float WidthOf(const Object& object) {
    return LocalAreaOf(object).Size().x;
}

}  // namespace

void PadRowEnds(ScrollView& view) {
    const std::vector<Ref<Object>> items = ItemsOf(view);
    if (items.empty()) return;
    // For a view 1081 wide and an item 300 wide this gives 390: half of 781 is 390.5, and the
    // fraction is dropped.
    const auto roomBeside = [&](const Object& item) { return std::trunc((WidthOf(view.Owner()) - WidthOf(item)) / 2); };
    Layout& layout = *view.Content()->GetComponent<Layout>();
    layout.SetPadding({.left = roomBeside(*items.front()), .right = roomBeside(*items.back())});
    view.Content()->Rebuild();
}

float CentringPosition(const ScrollView& view, const Object& item) {
    // The row must have at least one active item here, since front and back are read unchecked.
    const std::vector<Ref<Object>> items = ItemsOf(view);
    const float first = items.front()->LocalPosition().x;
    const float length = items.back()->LocalPosition().x - first;
    // With the first item at x 100 and the last at 900, an item at 500 gives 400 / 800 = 0.5. The
    // test also keeps a single item from dividing by zero.
    return length > 0.0f ? (item.LocalPosition().x - first) / length : 0.0f;
}

Tween ScrollTo(ScrollView& view, float position, float seconds) {
    return tween::To(view, &ScrollView::HorizontalPosition, &ScrollView::SetHorizontalPosition, position, seconds);
}
