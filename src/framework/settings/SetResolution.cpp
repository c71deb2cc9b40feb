#include "framework/settings/SetResolution.h"

#include "engine/content/Fields.h"
#include "engine/render/Graphics.h"

using namespace engine;

void SetResolution::Describe(Fields<SetResolution>& fields) {
    fields.Add("resolutionX", &SetResolution::resolutionX);
}

void SetResolution::OnCreate() {
    const Vec2i window = Graphics::WindowSize();
    Graphics::SetRenderSize({resolutionX, window.y * resolutionX / window.x});
}
