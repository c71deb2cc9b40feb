#include "framework/settings/SetResolution.h"

#include "engine/content/Fields.h"
#include "engine/render/Graphics.h"

using namespace engine;

void SetResolution::Describe(Fields<SetResolution>& fields) {
    fields.Add("resolutionX", &SetResolution::resolutionX);
}

void SetResolution::Apply(int width) {
    const Vec2i window = Graphics::WindowSize();
    Graphics::SetRenderSize({width, window.y * width / window.x});
}
