/*
 * Sets the render size once, on creation, from a described width; changing the field later does
 * not resize anything.
 */
#include "framework/settings/SetResolution.h"

#include "engine/content/Fields.h"
#include "engine/render/Graphics.h"

using namespace engine;

void SetResolution::Describe(Fields<SetResolution>& fields) {
    fields.Add("resolutionX", &SetResolution::resolutionX);
}

void SetResolution::OnCreate() {
    Graphics::SetRenderSize(Graphics::RenderSizeAcross(resolutionX));
}
