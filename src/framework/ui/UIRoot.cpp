/*
 * Decides whether the UI takes touches from two stored facts: the last wish given to
 * SetInteractable and the number of locks. A change of either goes through RefreshInteractable,
 * which sets the mask and the canvas group together.
 */
#include "framework/ui/UIRoot.h"

#include "engine/content/Fields.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

using namespace engine;

namespace Vexa::UI {

void UIRoot::Describe(Fields<UIRoot>& fields) {
    fields.Inherit<ElementBehavior>()
        .Add("_canvas", &UIRoot::_canvas)
        .Add("_canvasGroup", &UIRoot::_canvasGroup)
        .Add("_view", &UIRoot::_view)
        .Add("_input", &UIRoot::_input)
        .Add("_common", &UIRoot::_common)
        .Add("_normal", &UIRoot::_normal)
        .Add("_tips", &UIRoot::_tips)
        .Add("_transition", &UIRoot::_transition)
        .Add("_messageBox", &UIRoot::_messageBox)
        .Add("_gameTransition", &UIRoot::_gameTransition)
        .Add("_tech", &UIRoot::_tech)
        .Add("_pool", &UIRoot::_pool)
        .Add("_cam", &UIRoot::_cam)
        .Add("BtnMask", &UIRoot::BtnMask);
}

bool UIRoot::IsInteractable() const {
    return _canvasGroup->IsInteractable();
}

void UIRoot::SetInteractable(bool interactable) {
    _wantsTouches = interactable;
    RefreshInteractable();
}

void UIRoot::AddLock() {
    ++_lockCount;
    RefreshInteractable();
}

void UIRoot::RemoveLock() {
    // Must pair with an earlier AddLock, as only a count of exactly 0 lets touches through.
    --_lockCount;
    RefreshInteractable();
}

void UIRoot::RefreshInteractable() {
    // After SetInteractable(false), AddLock and SetInteractable(true) the count is 1 and touches
    // stay off; RemoveLock brings it to 0, and the stored wish turns them on.
    const bool interactable = _wantsTouches && _lockCount == 0;
    BtnMask->Owner().SetActive(!interactable);
    _canvasGroup->SetInteractable(interactable);
}

void UIRoot::OnCreate() {
    Owner().SetName("UIRoot");
}

}  // namespace Vexa::UI
