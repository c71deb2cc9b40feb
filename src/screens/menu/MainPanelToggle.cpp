/*
 * Switches a menu tab between its lit and unlit looks: icon, text colour and the objects in goList
 * follow the flag, and a tab that is lit also pulls the shared selection bar to itself.
 */
#include "screens/menu/MainPanelToggle.h"

#include "engine/animation/Tween.h"
#include "engine/content/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

constexpr float kBarLift = 22.0f;  // from the middle of the tab to that of its icon
constexpr float kBarSeconds = 0.18f;

}  // namespace

void MainPanelToggle::Describe(Fields<MainPanelToggle>& fields) {
    fields.Add("ToggleIcon", &MainPanelToggle::ToggleIcon)
        .Add("ToggleText", &MainPanelToggle::ToggleText)
        .Add("ToggleTextDisableColor", &MainPanelToggle::ToggleTextDisableColor)
        .Add("normal", &MainPanelToggle::normal)
        .Add("disable", &MainPanelToggle::disable)
        .Add("seleBar", &MainPanelToggle::seleBar)
        .Add("goList", &MainPanelToggle::goList)
        .Method("OnToggleClick", &MainPanelToggle::OnToggleClick);
}

void MainPanelToggle::OnToggleClick(bool isOk) {
    ToggleIcon->SetSprite(isOk ? normal : disable);
    ToggleText->SetColor(isOk ? kWhite : ToggleTextDisableColor);
    // The tab that goes off leaves the bar alone; otherwise it would compete with the tab that has
    // just been lit.
    if (isOk) {
        const Vec3 tab = Owner().LocalPosition();
        // A slide still under way is finished first, so that two never move the bar at once. For a
        // tab at y 10 the bar then goes to y 32, and it keeps its own z.
        tween::Complete(*seleBar);
        tween::LocalMove(*seleBar, {tab.x, tab.y + kBarLift, seleBar->LocalPosition().z}, kBarSeconds);
    }
    SetActive(isOk);
}

void MainPanelToggle::SetActive(bool isOk) {
    for (const Ref<Object>& object : goList) object->SetActive(isOk);
}
