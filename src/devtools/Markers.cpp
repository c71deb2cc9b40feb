/*
 * Gives content the settings of two scene markers, and holds their behaviour: one removes its own
 * object on creation, the other draws a circle for the designer.
 */
#include "devtools/Markers.h"

#include "engine/content/Fields.h"
#include "engine/scene/Gizmos.h"

using namespace engine;

void HideCamera::Describe(Fields<HideCamera>& fields) {
    fields.Add("destroy", &HideCamera::destroy);
}

// With the flag off, the camera stays in the scene.
void HideCamera::OnCreate() {
    if (destroy) Owner().Destroy();
}

void particleSize::Describe(Fields<particleSize>& fields) {
    fields.Add("hitRange", &particleSize::hitRange).Add("drawGizmos", &particleSize::drawGizmos);
}

void particleSize::OnDrawGizmos(Gizmos& gizmos) {
    if (drawGizmos) gizmos.Circle(Owner().Position(), hitRange);
}
