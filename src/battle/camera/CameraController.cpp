/*
 * Applies the graphics settings to a camera: render size, HDR, ambient occlusion and bloom. On
 * creation it reads each setting and passes it to a setter, then subscribes the same setters to
 * the change events, so the start and later changes take one path. It keeps no copy of the
 * settings; they live in the camera, its effects and the global render size. Other calls switch
 * the camera on and off, hang anchors on it and slide its owner between two heights.
 */
#include "battle/camera/CameraController.h"

#include "engine/animation/Tween.h"
#include "engine/content/Fields.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/PostProcessing.h"
#include "framework/App.h"
#include "framework/events/EventManager.h"
#include "framework/settings/SetManager.h"
#include "framework/tools/Checker.h"

using namespace engine;
using namespace Vexa;

namespace {

constexpr float kTrailHeight = 100.0f;
constexpr float kRoleHeight = 1.57f;
constexpr float kLookSeconds = 0.5f;

int RenderWidth(int graphicLevel) {
    switch (graphicLevel) {
        case SetManager::kHighGraphics: return 720;
        case SetManager::kMiddleGraphics: return 540;
        // A level that is neither high nor middle, even an unknown one, gets the smallest width.
        default: return 360;
    }
}

}  // namespace

void CameraController::Describe(Fields<CameraController>& fields) {
    fields.Inherit<ElementBehavior>()
        .Add("_cam", &CameraController::_cam)
        .Add("_bloomEffect", &CameraController::_bloomEffect)
        .Add("_postEffects", &CameraController::_postEffects);
}

Ref<CameraController> CameraController::Get() {
    const std::vector<Ref<CameraController>> all = Scene::FindComponents<CameraController>();
    Tool::Checker::IsTrue(all.size() <= 1, kSeveralCameras);
    // Having no camera passes the check above, so callers must be ready for null.
    return all.empty() ? nullptr : all.front();
}

Camera& CameraController::Cam() const {
    return *_cam;
}

PostProcessing& CameraController::PostEffects() const {
    return *_postEffects;
}

void CameraController::OnCreate() {
    const SetManager& settings = App::Set();
    SetResolutionFromLevel(settings.GraphicLevel());
    SetHDR(settings.HDR());
    SetSSAO(settings.SSAO());
    SetBloom(settings.Bloom());

    App::Event().Add(EventNames::Set::Bloom, this, &CameraController::SetBloom);
    App::Event().Add(EventNames::Set::SSAO, this, &CameraController::SetSSAO);
    App::Event().Add(EventNames::Set::HDR, this, &CameraController::SetHDR);
    App::Event().Add(EventNames::Set::GraphicLevel, this, &CameraController::SetResolutionFromLevel);
}

// The level's width is a portrait phone's. In a landscape window it goes to the height.
void CameraController::SetResolutionFromLevel(int level) {
    const Vec2i size = Graphics::RenderSizeAcross(RenderWidth(level));
    SetResolution(size.x, size.y);
}

void CameraController::SetResolution(int width, int height) {
    Graphics::SetRenderSize({width, height});
}

void CameraController::SetHDR(bool isOn) {
    _cam->SetHdr(isOn);
}

void CameraController::SetSSAO(bool isOn) {
    // Without a profile the change is dropped and not remembered for later.
    if (const Ref<PostProfile> profile = _postEffects->Profile()) profile->ambientOcclusion = isOn;
}

void CameraController::SetBloom(bool isOn) {
    _bloomEffect->SetEnabled(isOn);
}

void CameraController::Enable() {
    _cam->SetEnabled(true);
}

void CameraController::Disable() {
    _cam->SetEnabled(false);
}

Ref<Object> CameraController::GetScreenWorldsAnchor(Vec3 screenPos) const {
    const Ref<Object> anchor = CreateObject("MMP", _cam->Owner());
    // The anchor is already a child of the camera's object when it is placed, so it keeps its
    // offset as the camera moves.
    anchor->SetPosition(_cam->ScreenToWorld(screenPos));
    return anchor;
}

void CameraController::LookTrail() {
    // Only the local height changes, so the owner's other two coordinates are left alone during
    // the move.
    tween::LocalMove(Owner(), tween::Axis::Y, kTrailHeight, kLookSeconds);
}

void CameraController::LookRole() {
    tween::LocalMove(Owner(), tween::Axis::Y, kRoleHeight, kLookSeconds);
}
