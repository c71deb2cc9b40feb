/*
 * Gives panels their default ways of being attached, destroyed and reset, each acting on the
 * owning object.
 */
#include "framework/ui/IUIPanel.h"

using namespace engine;

namespace Vexa::UI {

void IUIPanel::SetParent(Ref<Object> trans) {
    Owner().SetParent(trans, Keep::LocalPose);
}

void IUIPanel::Destory() {
    Owner().Destroy();
}

void IUIPanel::OnReset() {
    Owner().SetName(FullName());
    _status = UIPanelStatus::Leave;
}

}  // namespace Vexa::UI
