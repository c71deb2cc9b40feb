#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class Renderer;
}

// A ring of health segments in the world. It swells into view when hit, flashes the segment that was lost, and
// shrinks away again. Its segments need the material "HealthBar".
class HealthBarController : public engine::Component {
public:
    static void Describe(engine::Fields<HealthBarController>& fields);

    // Without a parent it stays where it is.
    void Init(int maxHealth_, engine::Ref<engine::Object> parent);
    void Hit(int currentHealth);
    // Keeps it in view.
    void SetShowing(bool isShowing) { showing = isShowing; }
    void TestHit() { Hit(health - 1); }
    void UpdateShow();
    void OnHit(engine::Ref<engine::Object>) {}

    static void SetHit(engine::Renderer& segment, float value);
    static void SetEmpty(engine::Renderer& segment);
    // Also ends its flash.
    static void SetEmptyImmediately(engine::Renderer& segment);

private:
    void OnCreate() override;
    void OnFrame() override;

    engine::Ref<engine::Renderer> healthBarPfb;
    float hurtShowTime = 1.0f;  // runs down at half the speed of real time
    bool autoInit = false;
    int autoInitHealth = 3;
    bool testWithKeys = false;  // D hits, and Space shows

    std::vector<engine::Ref<engine::Renderer>> healthBars;
    int maxHealth = 0;
    int health = 0;
    int currentBar = 0;  // the segment that took the last hit
    float hurtShowTimer = 0.0f;
    float hitValue = 0.0f;
    float showValue = 1.0f;
    bool showing = false;
    engine::Vec3 startScale{1.0f};
};
