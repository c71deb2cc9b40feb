/*
 * Grows a radius over time and copies it, with the position of center, into a material.
 */
#include "devtools/tools/ScanGlobalControl.h"

#include "engine/content/Fields.h"
#include "engine/platform/Input.h"
#include "engine/render/Material.h"

using namespace engine;

void ScanGlobalControl::Describe(Fields<ScanGlobalControl>& fields) {
    fields.Add("mat", &ScanGlobalControl::mat)
        .Add("center", &ScanGlobalControl::center)
        .Add("radius", &ScanGlobalControl::radius)
        .Add("speed", &ScanGlobalControl::speed);
}

void ScanGlobalControl::OnFrame() {
    // Written before the keys are read, so a change of radius reaches the material one frame
    // later.
    WriteMaterial();
    const bool isToggled = Input::WasKeyPressed(Key::A);
    // While the ring is running, a press of A falls through to the reset below.
    if (isToggled && !started) {
        started = true;
    } else if (isToggled || Input::WasKeyPressed(Key::D)) {
        started = false;
        radius = 0.0f;
    }
    if (started) radius += speed * Time::Delta();
}

void ScanGlobalControl::WriteMaterial() {
    mat->Values().SetFloat("_Radius", radius);
    mat->Values().SetVector("_CenterPosition", center->Position());
}
