/*
 * Shows and hides a menu page and decides whether it takes input. Hiding a page adds a lock and
 * showing it removes one, on the same count that other callers use, so a page locked for another
 * reason while hidden stays locked when shown.
 */
#include "screens/menu/StartPanel_ChildPanel.h"

#include <algorithm>

#include "engine/animation/Tween.h"
#include "engine/content/Fields.h"
#include "engine/ui/CanvasGroup.h"
#include "screens/menu/StartPanel.h"

using namespace engine;
using Vexa::UI::Panel::StartPanel;

void StartPanel_ChildPanel::Describe(Fields<StartPanel_ChildPanel>& fields) {
    fields.Add("_group", &StartPanel_ChildPanel::_group);
}

void StartPanel_ChildPanel::ShowPanel() {
    // Without this test a repeated call would remove a lock that belongs to someone else.
    if (isOpen) return;
    isOpen = true;
    UnLockPanel(1);
    Owner().SetActive(true);
    tween::Kill(*_group);  // A hiding that is still under way would switch the page off again.
    _group->SetAlpha(1.0f);
}

void StartPanel_ChildPanel::HidePanel() {
    if (!isOpen) return;
    isOpen = false;
    LockPanel(1);
    tween::Fade(*_group, 0.0f, 0.0f).OnComplete({this, [this] { Owner().SetActive(false); }});
}

void StartPanel_ChildPanel::LockPanel(int locknum) {
    LockNumber = std::max(LockNumber, 0) + locknum;
    _group->SetInteractable(false);
}

void StartPanel_ChildPanel::UnLockPanel(int Unlocknum) {
    // With three locks, removing two leaves one and the page stays locked; removing five stops at
    // 0, so surplus calls cannot build up credit against later locks.
    LockNumber = Unlocknum == kAllLocks ? 0 : std::max(LockNumber - Unlocknum, 0);
    if (LockNumber == 0) _group->SetInteractable(true);
}

StartPanel& StartPanel_ChildPanel::Menu() const {
    // The result is dereferenced unchecked, so the page must sit somewhere below a StartPanel.
    return *Owner().GetComponentInParents<StartPanel>();
}
