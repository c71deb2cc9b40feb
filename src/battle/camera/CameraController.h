#pragma once

#include "engine/platform/Log.h"
#include "engine/scene/Scene.h"
#include "framework/resource/ElementBehavior.h"

namespace engine {
class Bloom;
class Camera;
class PostProcessing;
}  // namespace engine

// Base of the level's camera and the menu's: keeps its picture in line with the player's graphics settings.
class CameraController : public Vexa::Element::ElementBehavior {
public:
    static void Describe(engine::Fields<CameraController>& fields);

    // The scene's one camera, or none. Throws when there are several.
    static engine::Ref<CameraController> Get();

    // Of several it takes the first, after logging an error.
    template <class T>
    static engine::Ref<T> Get() {
        const std::vector<engine::Ref<T>> all = engine::Scene::FindComponents<T>();
        if (all.size() > 1) engine::Log::Error(kSeveralCameras);
        return all.empty() ? nullptr : all.front();
    }

    engine::Camera& Cam() const;

    void SetResolutionFromLevel(int level);
    void SetResolution(int width, int height);
    void SetHDR(bool isOn);
    void SetSSAO(bool isOn);
    void SetBloom(bool isOn);
    void Enable();
    void Disable();

    // A new object that moves with the camera and sits at a screen point; z is its distance from the camera.
    engine::Ref<engine::Object> GetScreenWorldsAnchor(engine::Vec3 screenPos) const;

    void LookTrail();
    void LookRole();

protected:
    void OnCreate() override;

    engine::PostProcessing& PostEffects() const;

private:
    static constexpr const char* kSeveralCameras = "场景中存在多个主相机.";

    engine::Ref<engine::Camera> _cam;
    engine::Ref<engine::Bloom> _bloomEffect;
    engine::Ref<engine::PostProcessing> _postEffects;
};
