/*
 * Draws one frame from the scene's cameras. Survey gathers the running cameras, lights and
 * drawables; DrawFrame then draws the cameras that have a texture, the main one, and the overlays
 * on top. For each camera, Collect refills the one shared list before ViewOf reads the eye from it
 * and the device draws it. The gathered pointers are raw and serve only the frame that Survey
 * began.
 */
#include "engine/render/gl/Pipeline.h"

#include <algorithm>

#include <glm/matrix.hpp>

#include "engine/platform/Log.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/render/GizmoOverlay.h"
#include "engine/render/Light.h"
#include "engine/render/gl/Finisher.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"

namespace engine::gl {

namespace {

// How many times brighter than white an HDR picture gets. Its ten bits a channel then keep the steps of an ordinary
// picture, at the same size in memory.
constexpr float kHdrRange = 4.0f;
// Shaders' clocks wrap before a float gets too coarse to animate with.
constexpr double kClockSeconds = 3600.0;
constexpr int kLargestSide = 4096;
// A light flatter than this would throw shadows without end.
constexpr float kLowestSun = 0.2f;

// The render size's number of pixels, in the window's shape.
Vec2i SceneSize() {
    const Vec2 window = Graphics::WindowSize();
    const Vec2 wanted = Graphics::RenderSize();
    // Scales both sides by one factor. A window of 1000 by 1000 with a render size of 1600 by 900
    // gives the root of 1.44, so 1200 by 1200: the same 1,440,000 pixels.
    const Vec2 size = window * std::sqrt(wanted.x * wanted.y / (window.x * window.y));
    return glm::clamp(Vec2i(glm::round(size)), 1, kLargestSide);
}

}  // namespace

Pipeline& Pipeline::Get() {
    // The device creates OpenGL objects as it is constructed, so a context has to exist before the
    // system does.
    if (!FindSystem<Pipeline>()) Window::EnsureContext();
    return GetSystem<Pipeline>();
}

FrameStats Pipeline::DrawOffScreen() {
    const FrameStats stats = DrawFrame(OffScreen());
    _device.WaitUntilDrawn();
    return stats;
}

Picture Pipeline::Capture() {
    const Surface screen = OffScreen();
    DrawFrame(screen);
    return _device.Read(screen);
}

Surface Pipeline::OffScreen() {
    const Vec2i size = Graphics::WindowSize();
    return {_device.Temporary(size), _device.Temporary(size, Texture::Format::Depth)};
}

FrameStats Pipeline::DrawFrame(const Surface& screen) {
    Survey();
    // A scene camera covers the whole window, so only the last one shows.
    const Camera* main = nullptr;
    for (const Camera* camera : _cameras) {
        // Cameras with a texture draw first, so that the main scene can show their pictures from
        // this same frame. The target is checked before the overlay flag, so an overlay camera
        // with a target is drawn as a scene.
        if (const TexturePtr target = camera->Target()) {
            DrawScene(*camera, {target}, target->Size());
        } else if (!camera->IsOverlay()) {
            main = camera;
        }
    }

    if (main) {
        DrawScene(*main, screen, SceneSize());
    } else {
        // The overlays don't clear the colour, so without a main camera something has to wipe the
        // old picture.
        _device.Bind(screen);
        _device.Clear(kBlack);
    }
    for (const Camera* camera : _cameras) {
        if (camera->IsOverlay() && !camera->Target()) DrawOverlay(*camera, screen);
    }
    return _device.EndFrame();
}

void Pipeline::Survey() {
    _cameras.clear();
    _lights.clear();
    _shown.clear();
    for (const Ref<Object>& root : Scene::Roots()) {
        if (!root->IsActive()) continue;
        root->VisitTree(Search::ActiveOnly, [this](const Object& object) {
            for (const auto& component : object.ComponentList()) {
                if (component->IsRunning()) Note(*component);
            }
        });
    }
    // Stable, so cameras of equal order keep the order in which the tree was visited, and the last
    // of them becomes the main one.
    std::ranges::stable_sort(_cameras, {}, &Camera::Order);
}

void Pipeline::Note(Component& component) {
    if (auto* drawable = dynamic_cast<Drawable*>(&component)) {
        _shown.push_back({drawable, component.Owner().Layer()});
    } else if (const auto* camera = dynamic_cast<const Camera*>(&component)) {
        _cameras.push_back(camera);
    } else if (const auto* light = dynamic_cast<const Light*>(&component)) {
        _lights.push_back(light);
    }
}

void Pipeline::DrawScene(const Camera& camera, const Surface& destination, Vec2i size) {
    // An HDR picture has no room for the alpha of a background that shows through.
    const Color background = camera.Target() ? camera.Background() : camera.Background().WithAlpha(1.0f);
    // Only an opaque background allows HDR; a see-through one falls back to the ordinary format
    // and a range of 1.
    const bool isHdr = camera.IsHdr() && background.a >= 1.0f;
    const float range = isHdr ? kHdrRange : 1.0f;
    const Surface scene{_device.Temporary(size, isHdr ? Texture::Format::HdrTarget : Texture::Format::Target),
                        _device.Temporary(size, Texture::Format::Depth)};

    // Drawing off screen passes a colour texture even for the main camera, so effects are
    // rehearsed only when the frame goes to the window.
    const bool isForWindow = !destination.color;
    Collect(camera, isForWindow);
    View view = ViewOf(camera, size, range);
    _device.Bind(scene);
    // The target holds colours multiplied by alpha and divided by the range: 0.8 at alpha 0.5 is
    // cleared to 0.4, and an opaque 0.8 in HDR to 0.2. The alpha itself is put back afterwards.
    _device.Clear((background * (background.a / range)).WithAlpha(background.a));
    _device.Draw(_list, view);
    Finisher finisher(_device, view);
    finisher.Finish(camera, scene, destination);
    if (ImageEffect* effect = isForWindow ? _rehearsal.NextEffect() : nullptr) finisher.Rehearse(*effect);
}

void Pipeline::DrawOverlay(const Camera& camera, const Surface& screen) {
    Collect(camera);
    if (_list.Items().empty()) return;
    _device.Bind(screen);
    const auto testsDepth = [](const DrawList::Item& item) { return item.state.material->TestsDepth(); };
    // Clears the depth only when something tests it, and never the colour, which holds the scene
    // beneath.
    if (std::ranges::any_of(_list.Items(), testsDepth)) _device.Clear(std::nullopt);
    _device.Draw(_list, ViewOf(camera, screen.Size(), 1.0f));
}

void Pipeline::Collect(const Camera& camera, bool rehearses) {
    _list.Begin(camera);
    for (const Shown& shown : _shown) {
        if (camera.Mask().Contains(shown.layer)) Guarded("drawing", [&] { shown.drawable->Draw(_list); });
    }
    if (!camera.IsOverlay() && !camera.Target()) GetSystem<GizmoOverlay>().Draw(_list);
    if (rehearses) _rehearsal.Continue(_list);
    // The device needs the opaque items first, and merges only neighbours into one call.
    _list.Sort();
}

// shaders/include/View.glsl declares these.
View Pipeline::ViewOf(const Camera& camera, Vec2i size, float range) const {
    View view{.viewProjection = camera.ProjectionMatrix() * camera.ViewMatrix(),
              .isMirrored = glm::determinant(camera.ViewMatrix()) < 0.0f};
    ShaderValues& values = view.values;
    values.SetMatrix("_ViewProjection", view.viewProjection);
    values.SetMatrix("_InverseViewProjection", glm::inverse(view.viewProjection));
    values.SetVector("_CameraPosition", _list.Eye());
    // Here the size comes first and the reciprocals last, the other way round from _MainTexel.
    values.SetVector("_ScreenSize", Vec4(size, 1.0f / Vec2(size)));
    values.SetFloat("_ColorRange", range);
    // Shaders multiply by this to fit the target: with a range of 4, a brightness of 2 is stored
    // as 0.5.
    values.SetFloat("_OutputScale", 1.0f / range);
    values.SetFloat("_GameTime", std::fmod(Time::Now(), kClockSeconds));
    values.SetFloat("_RealTime", std::fmod(Time::RealNow(), kClockSeconds));
    AddLights(camera, view);
    return view;
}

void Pipeline::AddLights(const Camera& camera, View& view) const {
    for (const Light* light : _lights) {
        const Object& object = light->Owner();
        if (!camera.Mask().Contains(object.Layer())) continue;
        const Color color = light->GetColor() * light->Intensity();
        if (light->GetKind() == Light::Kind::Point) {
            if (!camera.UsesPointLight()) continue;
            view.values.SetColor("_PointLightColor", color);
            // The last component is one over the range, and the lower limit keeps a range of zero
            // from dividing by zero.
            view.values.SetVector("_PointLight", Vec4(object.Position(), 1.0f / std::max(light->Range(), 0.01f)));
            continue;
        }
        const Vec3 direction = object.Forward();
        // How far a shadow shifts sideways for each unit of height. A direction of (0.6, 0, 0.8)
        // gives 0.75, so a point 2 above the floor throws its shadow 1.5 away.
        const Vec2 slant = ToVec2(direction) / std::max(direction.z, kLowestSun);
        view.values.SetColor("_SunColor", color);
        view.values.SetVector("_SunDirection", direction);
        view.values.SetVector("_Shadow", Vec4(slant, light->FloorZ(), light->ShadowStrength()));
        // Set anew by each light that isn't a point light, so the last one that the camera's mask
        // lets through decides. A light whose z is zero or less throws no shadows.
        view.hasShadows = Graphics::HasShadows() && light->ShadowStrength() > 0.0f && direction.z > 0.0f;
    }
}

}  // namespace engine::gl
