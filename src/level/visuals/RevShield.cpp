/*
 * Blends a material colour from start to end on each loop, then jumps back to the start.
 */
#include "level/visuals/RevShield.h"

#include "engine/content/Fields.h"
#include "engine/render/MeshRenderer.h"

using namespace engine;

void RevShield::Describe(Fields<RevShield>& fields) {
    fields.Add("_startColor", &RevShield::_startColor)
        .Add("_endColor", &RevShield::_endColor)
        .Add("_loopTime", &RevShield::_loopTime);
}

void RevShield::Validate() const {
    // OnFrame divides by this value and wraps at it, so zero must not get through.
    if (_loopTime <= 0.0f) throw std::invalid_argument("_loopTime must be above 0");
}

void RevShield::OnCreate() {
    _render = GetComponent<MeshRenderer>();
}

void RevShield::OnFrame() {
    // With a loop of 2 s, 1.9 + 0.2 wraps to 0.1, a blend of 0.05.
    _timer = Repeat(_timer + Time::RealDelta(), _loopTime);
    _render->Values().SetColor("_Color", LerpUnclamped(_startColor, _endColor, _timer / _loopTime));
}
