#pragma once

#include <map>
#include <string>
#include <vector>

#include "framework/IManager.h"
#include "framework/ui/IUIPanel.h"
#include "framework/ui/MainPanelData.h"

namespace engine {
class Sprite;
}

namespace Vexa {

namespace UI {
class UIRoot;
}

// Makes, shows and destroys every panel. A panel goes by the name of its template in templates/UI.
//
// Screens and popups form a stack under the root "Normal": the top one is active and the others are paused. Seven
// more roots each hold one custom panel, which is made afresh for every show. All of it survives scene loads.
//
// `onComplete` runs when the transition is over. A call that is refused never runs it.
class UIManager : public IManager {
public:
    using Callback = engine::Action<>;
    using PanelRef = engine::Ref<UI::IUIPanel>;

    // The names of the roots.
    static constexpr const char* Common = "Common";
    static constexpr const char* Transition = "Transition";
    static constexpr const char* Input = "Input";
    static constexpr const char* Normal = "Normal";
    static constexpr const char* Pool = "Pool";
    static constexpr const char* Tips = "Tips";
    static constexpr const char* GameTransition = "GameTransition";
    static constexpr const char* MessageBox = "MessageBox";
    static constexpr const char* Tech = "Tech";

    void OnInit() override;

    MainPanelData& MainPanelData_() { return _mainPanelData; }

    UI::UIRoot& Root() const { return *_uiRoot; }
    // Throws for an unknown name.
    engine::Ref<engine::Object> GetRoot(const std::string& rootName) const;
    // The switch for all touches on the UI. Whoever turns it off turns it on again.
    bool IsInteractable() const;
    void SetInteractable(bool interactable);
    // The picture behind the panels, or none.
    void SetView(const engine::Sprite& view);

    // A message that floats up and fades: a localization key, or else the final text.
    void ShowTips(const std::string& msg, bool isKey);

    // The stack. A panel that leaves without being destroyed is parked, and its next show reuses it.

    // Only warns when the panel is on the stack already.
    bool ShowPanel(const std::string& panelName, const PanelArgs& args) { return ShowPanel(panelName, {}, args); }
    bool ShowPanel(const std::string& panelName, Callback onComplete = {}, const PanelArgs& args = {});
    // Replaces the top panel. False when the named one is on the stack.
    bool ShowAndHideTopPanel(const std::string& panelName, bool isDestroyTop, Callback onComplete = {},
                             const PanelArgs& args = {});
    // False when the stack is empty.
    bool HideTopPanel(bool isDestory, Callback onComplete = {});
    // Without transitions: all is done when this returns.
    void HideAllPanel(bool isDestory, Callback onComplete = {});
    PanelRef GetTopPanel() const;
    // Shown or parked.
    PanelRef GetPanel(const std::string& panelName) const;
    // Destroys the parked panels.
    void ClearCache();

    // Custom panels.

    // False when the root shows a panel already.
    bool ShowCustomPanel(const std::string& rootName, const std::string& panelName, Callback onComplete = {},
                         const PanelArgs& args = {});
    // False when the root shows none. The root is free at once, while its old panel still fades.
    bool HideCustomPanel(const std::string& rootName, Callback onComplete = {});
    bool ForceCompleteCustomPanel(const std::string& rootName);
    void HideAllCustomPanel();
    PanelRef GetCustomPanel(const std::string& rootName) const;
    bool HasCustomPanel(const std::string& rootName) const { return _customPanelDict.contains(rootName); }

    // The resource bar is counted: it stays until every show has had its hide.
    bool ShowCommonPanel(const std::string& panelName, Callback onComplete = {}, const PanelArgs& args = {});
    bool HideCommonPanel(Callback onComplete = {});
    bool HasCommonPanel() const { return HasCustomPanel(Common); }
    PanelRef GetCommonPanel() const { return GetCustomPanel(Common); }

    // The cover over a scene load.
    bool ShowTransitionPanel(const std::string& panelName, Callback onComplete = {}, const PanelArgs& args = {});
    bool HideTransitionPanel(Callback onComplete = {});
    bool HasTransitionPanel() const { return HasCustomPanel(Transition); }
    bool ForceCompleteTransitionPanel() { return ForceCompleteCustomPanel(Transition); }

    // The joystick.
    bool ShowInputPanel(const std::string& panelName, Callback onComplete = {}, const PanelArgs& args = {});
    bool HideInputPanel(Callback onComplete = {});
    bool HasInputPanel() const { return HasCustomPanel(Input); }

    bool ShowTipsPanel(const std::string& panelName, Callback onComplete = {}, const PanelArgs& args = {});
    bool HideTipsPanel(Callback onComplete = {});

    // The cards between levels.
    bool ShowGameTransitionPanel(const std::string& panelName, Callback onComplete = {}, const PanelArgs& args = {});
    bool HideGameTransitionPanel(Callback onComplete = {});
    bool HasGameTransitionPanel() const { return HasCustomPanel(GameTransition); }

    bool ShowMessageBoxPanel(const std::string& panelName, Callback onComplete = {}, const PanelArgs& args = {});
    bool HideMessageBoxPanel(Callback onComplete = {});
    bool HasMessageBoxPanel() const { return HasCustomPanel(MessageBox); }

    // The tutorial's hint.
    bool ShowTechPanel(const std::string& panelName, Callback onComplete = {}, const PanelArgs& args = {});
    bool HideTechPanel(Callback onComplete = {});
    bool HasTechPanel() const { return HasCustomPanel(Tech); }

private:
    bool PrepareToShow(const std::string& panelName);
    PanelRef Push(const std::string& panelName);
    void PreEnter(UI::IUIPanel& panel, const PanelArgs& args);
    Callback EnterStep(PanelRef panel, Callback entered);
    void BeginLeaving(UI::IUIPanel& panel, bool isDestroyed);
    void Retire(PanelRef panel);

    MainPanelData _mainPanelData;
    std::map<std::string, PanelRef> _panelPool;  // every stack panel there is: shown, leaving or parked
    std::vector<std::string> _panelStack;        // the top is last
    std::vector<std::string> _panelCaches;       // the parked ones
    std::map<PanelRef, bool> _leavingPanels;     // each with whether it is to be destroyed
    engine::Ref<UI::UIRoot> _uiRoot;
    std::map<std::string, engine::Ref<engine::Object>> _uiRootDict;
    std::map<std::string, PanelRef> _customPanelDict;
    int showNumber = 0;  // shows of the common panel that still wait for their hide
};

}  // namespace Vexa
