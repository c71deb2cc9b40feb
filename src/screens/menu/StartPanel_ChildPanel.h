#pragma once

#include "engine/scene/Component.h"

namespace engine {
class CanvasGroup;
}

namespace Vexa::UI::Panel {
class StartPanel;
}

// A page of the main menu, shown while its tab is on. Its locks are counted: it takes input when none is left.
class StartPanel_ChildPanel : public engine::Component {
public:
    // Given to UnLockPanel, it lifts every lock.
    static constexpr int kAllLocks = -1;

    static void Describe(engine::Fields<StartPanel_ChildPanel>& fields);

    virtual void ShowPanel();
    virtual void HidePanel();
    virtual void Init() {}
    virtual void LockPanel(int locknum);
    virtual void UnLockPanel(int Unlocknum);

protected:
    // The start panel that the page lies in.
    Vexa::UI::Panel::StartPanel& Menu() const;

private:
    engine::Ref<engine::CanvasGroup> _group;
    int LockNumber = 0;
    bool isOpen = false;
};
