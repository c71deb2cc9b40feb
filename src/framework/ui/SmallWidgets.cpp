/*
 * Registers the widgets' content fields, and sets the canvas's match once, from the window's shape
 * at creation.
 */
#include "framework/ui/SmallWidgets.h"

#include "engine/content/Fields.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Canvas.h"

using namespace engine;

void UI_Toggle::Describe(Fields<UI_Toggle>& fields) {
    fields.Add("toggleGO", &UI_Toggle::toggleGO).Method("OnToggleClick", &UI_Toggle::OnToggleClick);
}

void CanvasGroupSetting::Describe(Fields<CanvasGroupSetting>& fields) {
    fields.Add("group_", &CanvasGroupSetting::group_);
}

void CanvasGroupSetting::SetMatch(float ro) {
    // The reference shape is 9:16, or 0.5625: a 3:4 screen (0.75) gets 1, and a 9:20 one (0.45)
    // gets 0.
    group_->SetMatch(ro > Canvas::kReferenceSize.x / Canvas::kReferenceSize.y ? 1.0f : 0.0f);
}

void CanvasGroupSetting::OnCreate() {
    const Vec2 screen = Platform::Current().WindowSize();
    SetMatch(screen.x / screen.y);
}
