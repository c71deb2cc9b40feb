#pragma once

#include "engine/animation/Tween.h"
#include "framework/ui/IUIPanel.h"

namespace engine {
class CanvasGroup;
}

namespace Vexa::UI {

// The base of every screen: a panel that fades in and out. The fades run on real time, so that panels come and go
// while the game is paused. An override of a pre-hook or a late hook calls the one here.
class UIPanel : public IUIPanel, public OpensWith<> {
public:
    static void Describe(engine::Fields<UIPanel>& fields);

    // For a panel opened without arguments. PanelArgs.h shows how to add overloads.
    void Initialize() override {}

    bool IsInteractable() const override;
    void SetInteractable(bool interactable) override;

    void ForceCompleteOperation() override;
    void OnReset() override;
    void OnPreEnter() override;
    void OnEnter(engine::Action<> complete) override;
    void OnPreLeave() override;
    void OnLeave(engine::Action<> complete) override;
    void OnLateLeave() override;
    void OnPause(engine::Action<> complete) override;
    void OnResume(engine::Action<> complete) override;

protected:
    UIPanel() = default;

    // Its alpha is the panel's visibility, and its interactable flag the panel's input switch.
    engine::CanvasGroup& Group() const { return *_canvasGroup; }

private:
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    engine::Tween hideTweener;  // the fade of the latest pause
};

}  // namespace Vexa::UI
