#pragma once

#include "enemies/beams/BeamParts.h"
#include "engine/core/Color.h"
#include "engine/scene/Component.h"

// The thin line that shows where a beam weapon points, round mirrors too. It flares when the weapon is about to fire.
class EnemyAimLine : public engine::Component {
public:
    enum class aimLineStates { aim, ready };

    static void Describe(engine::Fields<EnemyAimLine>& fields);

    // The warning: another colour and width, and a tint that fades by itself.
    void Ready();
    void backToAim() { aimLineState = aimLineStates::aim; }
    bool IsReady() const { return aimLineState == aimLineStates::ready; }

    // The most stretches that the line may have.
    void SetReflectTime(int stretches) { reflectTime = stretches; }

private:
    void OnFrame() override;

    engine::Color normalColor;
    engine::Color readyColor;
    float normalWidth = 0.1f;
    float ReadyWidth = 0.1f;
    float distance = 0.0f;       // of each stretch
    float coolDownSpeed = 1.0f;  // how much of the tint fades in a second
    float precision = 0.01f;
    int reflectTime = 4;

    aimLineStates aimLineState = aimLineStates::aim;
    float readyValue = 0.0f;
    BeamLines LineRenenderList;
};
