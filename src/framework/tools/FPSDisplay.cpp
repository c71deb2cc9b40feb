/*
 * Puts a strip of text under the UI root's canvas and refreshes it each frame from a running
 * average of real frame time. The strip hangs on the canvas and not on this component's object, so
 * OnDestroy has to remove it.
 */
#include "framework/tools/FPSDisplay.h"

#include <fmt/core.h>

#include "engine/render/Graphics.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "framework/App.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UIRoot.h"

using namespace engine;

namespace Vexa::Tool {
namespace {

constexpr float kSmoothing = 0.1f;  // the share of each new frame in the average
constexpr int kHeightPercent = 2;   // of the window's

}  // namespace

void FPSDisplay::OnStart() {
    _strip = Instantiate(Template("Default/FPSDisplay"), {.parent = App::UI().Root().Canvas()->Owner()});
    _label = _strip->GetComponentInChildren<Text>();
}

void FPSDisplay::OnFrame() {
    deltaTime += (Time::RealDelta() - deltaTime) * kSmoothing;
    // Keeps the rate below from dividing by zero.
    if (deltaTime <= 0.0f) return;
    const int pixels = Graphics::WindowSize().y * kHeightPercent / 100;
    // Dividing by the scale cancels the canvas's own: a window 1000 pixels high asks for 20
    // pixels, which at scale 2 is size 10.
    _label->SetFontSize(static_cast<float>(pixels) / App::UI().Root().Canvas()->Scale());
    _label->SetText(fmt::format("{:.1f} ms ({:.0f} fps)", deltaTime * 1000.0f, 1.0f / deltaTime));
    _strip->GetComponent<Rect>()->SetHeight(_label->PreferredSize().y);
}

void FPSDisplay::OnDestroy() {
    if (_strip) _strip->Destroy();
}

}  // namespace Vexa::Tool
