/*
 * Switches a blade on or off only when its state changes, and clears its trail whenever it
 * appears, so no streak joins the old place to the new.
 */
#include "battle/robot/bullets/CyclePoint.h"

#include <utility>

#include "engine/content/Fields.h"
#include "engine/render/effects/TrailRenderer.h"

using namespace engine;

void CyclePoint::Describe(Fields<CyclePoint>& fields) {
    fields.Add("_trail", &CyclePoint::_trail).Add("_isShow", &CyclePoint::_isShow);
}

void CyclePoint::OnEnable() {
    _trail->Clear();
}

void CyclePoint::SetShown(bool isShown) {
    if (std::exchange(_isShow, isShown) != isShown) Owner().SetActive(isShown);
}
