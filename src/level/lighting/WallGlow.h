#pragma once

#include <optional>

#include "engine/core/Curve.h"
#include "engine/scene/Component.h"

// Base of a scene's lighting: the ripple of light that spreads from a hit over walls and floor, and fades.
class WallGlow : public engine::Component {
public:
    static void Describe(engine::Fields<WallGlow>& fields);

    // There is one ripple: a new hit starts it over.
    void Hit(engine::Vec3 pos);

protected:
    void OnFrame() override;
    void OnDisable() override;

private:
    // From 0, small and bright, to 1, wide and gone.
    void Show(float hit) const;

    float wallHitMinRadius = 0.5f;
    float wallHitMaxRadius = 3.0f;
    float hitTime = 0.0f;
    engine::Curve hitCurve;

    std::optional<float> hitTimer;  // none before the first hit
};
