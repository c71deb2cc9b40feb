/*
 * Runs two kinds of panel. Stack panels are pooled by name: _panelStack holds their order, and
 * _panelCaches names those parked for reuse. Custom panels take one slot per root and are created
 * and destroyed with each showing. A change on the stack runs the pre-hooks at once, chains the
 * old panel's transition into the new one's through callbacks, and ends with Retire destroying or
 * parking whatever has left. OnInit has to come first, since it builds the roots that panels are
 * attached to.
 */
#include "framework/ui/UIManager.h"

#include <algorithm>
#include <stdexcept>

#include "engine/platform/Log.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "framework/App.h"
#include "framework/resource/ResourceManager.h"
#include "framework/ui/UIRoot.h"
#include "framework/ui/panels/TipsPanel.h"

using namespace engine;

namespace Vexa {

using UI::IUIPanel;
using UI::UIPanelStatus;

namespace {

constexpr const char* kAlreadyShown = "窗口正在显示:{0}";
constexpr const char* kLostStackPanel = "发现该面板堆栈上一级面板未找到对应实例：{0}";

// Throws before anything is instantiated if the template is missing. The panel comes back without
// its OnReset, which both callers run next.
Ref<IUIPanel> CreatePanel(const std::string& panelName) {
    const Template original = App::Resource().GetPrefabWithUI(panelName);
    if (!original) throw std::invalid_argument("there is no panel template named " + panelName);
    return Instantiate(original)->GetComponent<IUIPanel>();
}

// Takes a custom panel, which its root has already forgotten, off the screen.
void Dismiss(IUIPanel& panel, const Action<>& onComplete) {
    // This may run after Dismiss has returned, so it holds its own copy of `onComplete`. The late
    // hook comes before the panel is destroyed.
    const auto left = [&panel, onComplete] {
        panel.OnLateLeave();
        panel.Destory();
        onComplete();
    };
    panel.OnPreLeave();
    panel.OnLeave({&panel, left});
}

}  // namespace

void UIManager::OnInit() {
    _uiRoot = Instantiate(App::Resource().GetPrefabWithUIRoot())->GetComponent<UI::UIRoot>();
    _uiRoot->Owner().SetPersistent(true);
    _uiRootDict = {{Common, _uiRoot->Common()},
                   {Transition, _uiRoot->Transition()},
                   {Input, _uiRoot->Input()},
                   {Normal, _uiRoot->Normal()},
                   {Pool, _uiRoot->Pool()},
                   {Tips, _uiRoot->Tips()},
                   {GameTransition, _uiRoot->GameTransition()},
                   {MessageBox, _uiRoot->MessageBox()},
                   {Tech, _uiRoot->Tech()}};
    // Put up right away because ShowTips throws while the Tips root has no panel.
    ShowTipsPanel("TipsPanel");
}

// Fails in two ways: at() throws for a name that is not in the table, and the check below throws
// for an entry whose object is null.
Ref<Object> UIManager::GetRoot(const std::string& rootName) const {
    const Ref<Object> root = _uiRootDict.at(rootName);
    if (!root) throw std::runtime_error("没有这个根节点：" + rootName);
    return root;
}

bool UIManager::IsInteractable() const {
    return _uiRoot->IsInteractable();
}

void UIManager::SetInteractable(bool interactable) {
    _uiRoot->SetInteractable(interactable);
}

void UIManager::SetView(const Sprite& view) {
    _uiRoot->View()->SetSprite(view);
    _uiRoot->View()->SetColor(view ? kWhite : kClear);
}

void UIManager::ShowTips(const std::string& msg, bool isKey) {
    const Ref<TipsPanel> tips = GetCustomPanel(Tips).As<TipsPanel>();
    if (!tips) throw std::runtime_error("Tips 面板未显示.");
    tips->ShowTips(msg, isKey);
}

// A transition outlasts the call that starts it, and anything may be shown or hidden meanwhile. So its later steps
// first look whether each panel is still there, and still wants that step.

bool UIManager::ShowPanel(const std::string& panelName, Callback onComplete, const PanelArgs& args) {
    // A panel already on the stack counts as shown, so the answer is true, but `onComplete` is not
    // run and `args` are not delivered.
    if (!PrepareToShow(panelName)) return true;
    // Has to be read before Push, which makes the new panel the top.
    const PanelRef top = GetTopPanel();
    const PanelRef next = Push(panelName);
    if (top) top->OnPrePause();
    PreEnter(*next, args);

    const Callback entered(this, [top, next, onComplete] {
        if (top) top->OnLatePause();
        if (next) next->OnLateEnter();
        onComplete();
    });
    if (top) {
        // The entrance starts when the pause is over. With no panel beneath there is nothing to
        // wait for, and it starts now.
        top->OnPause(EnterStep(next, entered));
    } else {
        EnterStep(next, entered)();
    }
    return true;
}

bool UIManager::ShowAndHideTopPanel(const std::string& panelName, bool isDestroyTop, Callback onComplete,
                                    const PanelArgs& args) {
    if (!PrepareToShow(panelName)) return false;
    const PanelRef top = GetTopPanel();
    const PanelRef next = Push(panelName);
    // The old top is no longer last by now, which is fine because BeginLeaving erases by name:
    // with A and B on the stack, showing C gives A, B, C and then A, C. A stays paused.
    if (top) BeginLeaving(*top, isDestroyTop);
    PreEnter(*next, args);

    const Callback entered(this, [this, top, next, onComplete] {
        // The old panel is kept until the new one's entrance is over, or has been skipped.
        Retire(top);
        if (next) next->OnLateEnter();
        onComplete();
    });
    if (top) {
        top->OnLeave(EnterStep(next, entered));
    } else {
        EnterStep(next, entered)();
    }
    return true;
}

bool UIManager::HideTopPanel(bool isDestory, Callback onComplete) {
    const PanelRef top = GetTopPanel();
    if (!top) {
        Log::Warning("没有顶层面板");
        return false;
    }
    BeginLeaving(*top, isDestory);
    // BeginLeaving has taken the old top off the stack, so this finds the panel beneath it.
    const PanelRef next = GetTopPanel();
    if (next) next->OnPreResume();

    const auto left = [this, top, next, onComplete] {
        // Asked only once the leave is over: if the panel beneath was paused or hidden in the
        // meantime, its resume is skipped, but the old top is still retired and the caller told.
        const bool resumes = next && next->Status() == UIPanelStatus::Resume;
        const Callback resumed(this, [this, top, next, resumes, onComplete] {
            Retire(top);
            if (resumes && next) next->OnLateResume();
            onComplete();
        });
        if (resumes) {
            next->OnResume(resumed);
        } else {
            resumed();
        }
    };
    top->OnLeave({this, left});
    return true;
}

// Takes panels off from the top and forces each leave to its end before the next, so `onComplete`
// runs before this returns. The panels beneath are not resumed in between.
void UIManager::HideAllPanel(bool isDestory, Callback onComplete) {
    while (!_panelStack.empty()) {
        const PanelRef top = GetPanel(_panelStack.back());
        if (!top) {
            // The message needs the name, so it is made before the pop. Dropping the lost name
            // before throwing lets a later call go on with the rest.
            const std::string message = fmt::format(kLostStackPanel, _panelStack.back());
            _panelStack.pop_back();
            throw std::runtime_error(message);
        }
        BeginLeaving(*top, isDestory);
        top->OnLeave({this, [this, top] { Retire(top); }});
        top->ForceCompleteOperation();
    }
    onComplete();
}

// Empty for an empty stack, and also, with an error logged, when the top name has no live panel.
UIManager::PanelRef UIManager::GetTopPanel() const {
    if (_panelStack.empty()) return {};
    const PanelRef top = GetPanel(_panelStack.back());
    if (!top) Log::Error(kLostStackPanel, _panelStack.back());
    return top;
}

UIManager::PanelRef UIManager::GetPanel(const std::string& panelName) const {
    const auto found = _panelPool.find(panelName);
    return found != _panelPool.end() ? found->second : PanelRef();
}

// Destroys parked panels only; those on the stack or still leaving are not listed in _panelCaches.
void UIManager::ClearCache() {
    for (const std::string& panelName : _panelCaches) {
        const PanelRef panel = GetPanel(panelName);
        if (!panel) throw std::runtime_error("清除Cache时未找到对应Panel实例：" + panelName);
        _panelPool.erase(panelName);
        panel->Destory();
    }
    _panelCaches.clear();
}

// A panel that is still leaving is seen off first, so that the show finds it parked or gone. False, with a warning,
// when the panel is on the stack.
bool UIManager::PrepareToShow(const std::string& panelName) {
    if (const PanelRef panel = GetPanel(panelName); panel && !panel->IsDisplay()) {
        panel->ForceCompleteOperation();
        // Ending the transition is not always enough: ShowAndHideTopPanel retires the old panel
        // only after the new one's entrance. For a panel already parked, Retire finds no entry and
        // does nothing.
        Retire(panel);
    }
    // Looked up afresh, because Retire may just have removed the panel from the pool.
    const bool isOnStack = GetPanel(panelName) && std::ranges::count(_panelStack, panelName) > 0;
    if (isOnStack) Log::Warning(kAlreadyShown, panelName);
    return !isOnStack;
}

UIManager::PanelRef UIManager::Push(const std::string& panelName) {
    PanelRef panel = GetPanel(panelName);
    if (!panel) {
        panel = CreatePanel(panelName);
        panel->OnReset();
        _panelPool[panelName] = panel;
    }
    // A parked panel that is shown again must leave this list, or ClearCache would destroy it on
    // screen.
    std::erase(_panelCaches, panelName);
    _panelStack.push_back(panelName);
    return panel;
}

void UIManager::PreEnter(IUIPanel& panel, const PanelArgs& args) {
    panel.OnPreEnter();
    panel.SetParent(GetRoot(Normal));
    panel.Initialize(args);
}

// Makes the step that plays the entrance, and checks the panel when the step runs, not now. If the
// panel was hidden or paused during the wait, its status is no longer Enter: the entrance is
// skipped, but `entered` still runs, so the old panel is finished with and the caller is told.
UIManager::Callback UIManager::EnterStep(PanelRef panel, Callback entered) {
    return {this, [panel, entered] {
                if (panel && panel->Status() == UIPanelStatus::Enter) {
                    panel->OnEnter(entered);
                } else {
                    entered();
                }
            }};
}

void UIManager::BeginLeaving(IUIPanel& panel, bool isDestroyed) {
    std::erase(_panelStack, panel.ElementName());
    // Remembers for Retire whether to destroy or park. Until then the panel is off the stack but
    // still in the pool.
    _leavingPanels[panel] = isDestroyed;
    panel.OnPreLeave();
}

// Destroys or parks a panel that has left, unless that has been done.
void UIManager::Retire(PanelRef panel) {
    // extract removes the entry as it reads it, so of several calls for one leave only the first
    // acts. That matters when PrepareToShow has cut a leave short and the transition's own
    // callback arrives afterwards.
    const auto leaving = _leavingPanels.extract(panel);
    if (!leaving || !panel) return;
    panel->OnLateLeave();
    if (leaving.mapped()) {
        _panelPool.erase(panel->ElementName());
        panel->Destory();
    } else {
        _panelCaches.push_back(panel->ElementName());
        panel->SetParent(GetRoot(Pool));
    }
}

bool UIManager::ShowCustomPanel(const std::string& rootName, const std::string& panelName, Callback onComplete,
                                const PanelArgs& args) {
    // Comes first so that a bad root name throws before a panel is created.
    const Ref<Object> root = GetRoot(rootName);
    if (HasCustomPanel(rootName)) {
        Log::Warning("自定义面板正在显示：{0}-{1}", rootName, panelName);
        return false;
    }
    IUIPanel& panel = *CreatePanel(panelName);
    // The slot is taken before the hooks run, so a hook that tries to show another panel on this
    // root is refused.
    _customPanelDict[rootName] = panel;
    panel.OnReset();
    panel.SetParent(root);
    // Unlike in PreEnter, the arguments arrive before OnPreEnter.
    panel.Initialize(args);
    panel.OnPreEnter();
    const auto entered = [&panel, onComplete] {
        panel.OnLateEnter();
        onComplete();
    };
    panel.OnEnter({&panel, entered});
    return true;
}

bool UIManager::HideCustomPanel(const std::string& rootName, Callback onComplete) {
    GetRoot(rootName);  // throws for a name that is no root's
    // Freeing the slot first lets a new panel be shown on this root while the old one is still
    // playing its leave.
    const auto shown = _customPanelDict.extract(rootName);
    if (shown) Dismiss(*shown.mapped(), onComplete);
    return !shown.empty();
}

bool UIManager::ForceCompleteCustomPanel(const std::string& rootName) {
    GetRoot(rootName);  // throws for a name that is no root's
    if (!HasCustomPanel(rootName)) {
        Log::Warning("自定义面板未显示：{0}", rootName);
        return false;
    }
    GetCustomPanel(rootName)->ForceCompleteOperation();
    return true;
}

void UIManager::HideAllCustomPanel() {
    // The dictionary is emptied before the loop, so hooks can show or hide custom panels without
    // disturbing the iteration.
    for (const auto& [rootName, panel] : std::exchange(_customPanelDict, {})) Dismiss(*panel, {});
}

UIManager::PanelRef UIManager::GetCustomPanel(const std::string& rootName) const {
    const auto found = _customPanelDict.find(rootName);
    return found != _customPanelDict.end() ? found->second : PanelRef();
}

// Shows are counted so that overlapping users share one panel. From the second on, the call just
// returns true and ignores its name, callback and arguments.
bool UIManager::ShowCommonPanel(const std::string& panelName, Callback onComplete, const PanelArgs& args) {
    return ++showNumber > 1 || ShowCustomPanel(Common, panelName, onComplete, args);
}

// Three shows need three hides: the count goes 2, 1, 0, and only the last one dismisses the panel
// and passes on `onComplete`. The earlier ones return false. A surplus hide stays at 0 and finds
// no panel.
bool UIManager::HideCommonPanel(Callback onComplete) {
    showNumber = std::max(showNumber - 1, 0);
    return showNumber == 0 && HideCustomPanel(Common, onComplete);
}

// This pair and those below are not counted: a second show on an occupied root is refused with a
// warning, and one hide is enough.
bool UIManager::ShowTransitionPanel(const std::string& panelName, Callback onComplete, const PanelArgs& args) {
    return ShowCustomPanel(Transition, panelName, onComplete, args);
}

bool UIManager::HideTransitionPanel(Callback onComplete) {
    return HideCustomPanel(Transition, onComplete);
}

bool UIManager::ShowInputPanel(const std::string& panelName, Callback onComplete, const PanelArgs& args) {
    return ShowCustomPanel(Input, panelName, onComplete, args);
}

bool UIManager::HideInputPanel(Callback onComplete) {
    return HideCustomPanel(Input, onComplete);
}

bool UIManager::ShowTipsPanel(const std::string& panelName, Callback onComplete, const PanelArgs& args) {
    return ShowCustomPanel(Tips, panelName, onComplete, args);
}

bool UIManager::HideTipsPanel(Callback onComplete) {
    return HideCustomPanel(Tips, onComplete);
}

bool UIManager::ShowGameTransitionPanel(const std::string& panelName, Callback onComplete, const PanelArgs& args) {
    return ShowCustomPanel(GameTransition, panelName, onComplete, args);
}

bool UIManager::HideGameTransitionPanel(Callback onComplete) {
    return HideCustomPanel(GameTransition, onComplete);
}

bool UIManager::ShowMessageBoxPanel(const std::string& panelName, Callback onComplete, const PanelArgs& args) {
    return ShowCustomPanel(MessageBox, panelName, onComplete, args);
}

bool UIManager::HideMessageBoxPanel(Callback onComplete) {
    return HideCustomPanel(MessageBox, onComplete);
}

bool UIManager::ShowTechPanel(const std::string& panelName, Callback onComplete, const PanelArgs& args) {
    return ShowCustomPanel(Tech, panelName, onComplete, args);
}

bool UIManager::HideTechPanel(Callback onComplete) {
    return HideCustomPanel(Tech, onComplete);
}

}  // namespace Vexa
