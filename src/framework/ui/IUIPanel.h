#pragma once

#include "framework/resource/ElementBehavior.h"
#include "framework/ui/PanelArgs.h"

namespace Vexa::UI {

enum class UIPanelStatus { Enter = 1, Leave = 2, Pause = 4, Resume = 8 };

// A screen or popup as the UI manager sees it. The manager animates nothing itself: it takes a panel through each
// change in three calls.
//   - The pre-hook changes state at once.
//   - The main hook plays the transition and calls `complete` exactly once, when it is over.
//   - The late hook runs after that.
class IUIPanel : public Element::ElementBehavior {
public:
    virtual bool IsInteractable() const { return _isInteractable; }
    virtual void SetInteractable(bool interactable) { _isInteractable = interactable; }

    // A panel that was paused and resumed stays in Resume until it leaves.
    UIPanelStatus Status() const { return _status; }
    bool IsDisplay() const { return _status != UIPanelStatus::Leave; }

    void Initialize(const PanelArgs& args) { args.DeliverTo(*this); }
    void SetParent(engine::Ref<engine::Object> trans);

    virtual void Destory();
    // Ends the running transition, so that its `complete` has run when this returns.
    virtual void ForceCompleteOperation() {}
    // Once, on a new panel.
    virtual void OnReset();

    virtual void OnPreEnter() { _status = UIPanelStatus::Enter; }
    virtual void OnEnter(engine::Action<> complete) { complete(); }
    virtual void OnLateEnter() {}

    virtual void OnPreLeave() { _status = UIPanelStatus::Leave; }
    virtual void OnLeave(engine::Action<> complete) { complete(); }
    virtual void OnLateLeave() {}

    virtual void OnPrePause() { _status = UIPanelStatus::Pause; }
    virtual void OnPause(engine::Action<> complete) { complete(); }
    virtual void OnLatePause() {}

    virtual void OnPreResume() { _status = UIPanelStatus::Resume; }
    virtual void OnResume(engine::Action<> complete) { complete(); }
    virtual void OnLateResume() {}

protected:
    IUIPanel() = default;

private:
    bool _isInteractable = false;
    UIPanelStatus _status = UIPanelStatus::Leave;
};

}  // namespace Vexa::UI
