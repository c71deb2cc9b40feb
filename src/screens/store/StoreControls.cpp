/*
 * Turns touches on the store's row into stops and snaps, and slides the marks of the tabs. A press
 * completes the running snap; the release then centres the nearest entry, or the tapped one if it
 * was a click. The touch parts must lie below a StartPanel_StorePanel_Trail, because ListOf
 * dereferences what it finds among the parents.
 */
#include "screens/store/StoreControls.h"

#include "engine/content/Fields.h"
#include "engine/platform/Input.h"
#include "screens/store/StartPanel_StorePanel_Trail.h"
#include "screens/store/TrailingGoodsPrefab.h"

using namespace engine;

namespace {

constexpr Vec3 kMarkAway{20.0f, 0.0f, 0.0f};
constexpr float kMarkSeconds = 0.3f;

StartPanel_StorePanel_Trail& ListOf(const Component& part) {
    return *part.Owner().GetComponentInParents<StartPanel_StorePanel_Trail>();
}

}  // namespace

void StartPanel_StoreTouchPad::OnPointerDown(const Pointer&) {
    ListOf(*this).StopDoTween();
}

void StartPanel_StoreTouchPad::OnPointerUp(const Pointer&) {
    ListOf(*this).OnScrollUp();
}

void StartPanel_StoreBtn::OnPointerDown(const Pointer&) {
    ListOf(*this).StopDoTween();
    isDown = true;
}

void StartPanel_StoreBtn::OnPointerClick(const Pointer&) {
    // Keeps OnFrame from also snapping to the nearest entry, which may be a different one.
    isDown = false;
    GetComponent<TrailingGoodsPrefab>()->OnBtnClick();
}

// The release comes before the click, so only afterwards is it known that there was none.
void StartPanel_StoreBtn::OnFrame() {
    // The flag is cleared only once the pointer is released, so one press gives at most one snap.
    if (Input::WasPointerReleased() && std::exchange(isDown, false)) ListOf(*this).OnScrollUp();
}

void StartPanel_StoreToggle::Describe(Fields<StartPanel_StoreToggle>& fields) {
    fields.Add("toggleGO", &StartPanel_StoreToggle::toggleGO).Method("OnToggle", &StartPanel_StoreToggle::OnToggle);
}

void StartPanel_StoreToggle::OnToggle(bool isOk) {
    _tweener.Complete();
    _tweener = tween::LocalMove(*toggleGO, isOk ? Vec3(0.0f) : kMarkAway, kMarkSeconds);
}
