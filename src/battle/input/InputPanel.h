#pragma once

#include "framework/ui/UIPanel.h"

namespace Vexa::UI::Common {
class JoyStickHandler;
}

namespace Vexa::UI::Panel {

// Holds the stick while a level is on screen. It answers from its first frame and leaves without a fade.
class InputPanel : public UIPanel {
public:
    static void Describe(engine::Fields<InputPanel>& fields);

    // An invisible stick steers all the same.
    void OnDisplayAxis(bool isShown);

    void OnPreEnter() override;
    void OnEnter(engine::Action<> complete) override;
    void OnLeave(engine::Action<> complete) override { complete(); }
    void OnLateLeave() override;
    void OnLatePause() override;

private:
    engine::Ref<Common::JoyStickHandler> _joyStickHandler;
    engine::Ref<engine::CanvasGroup> _joyStickGroup;
};

}  // namespace Vexa::UI::Panel
