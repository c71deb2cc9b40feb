#pragma once

#include <optional>

#include "battle/skills/SkillBase.h"
#include "engine/scene/Layers.h"

namespace engine {
class LineRenderer;
struct RayHit;
}  // namespace engine

// The aim preview. While the stick is held it shows where the ball will go, how it will bounce, and where a bomb
// that it strikes will be pushed. Every ball has it.
class MovingDirectionSkill : public SkillBase {
public:
    static void Describe(engine::Fields<MovingDirectionSkill>& fields);

    // What stops the preview. Each update of the stick chooses it anew.
    engine::LayerMask HitLayer() const { return _layerMask; }
    void SetHitLayer(engine::LayerMask mask) { _layerMask = mask; }

    void Restore() override;

private:
    void OnRegist() override;
    void OnDisable() override { Restore(); }

    void OnAxisDown();
    void OnAxisUp();
    void OnAxisValueUpdate(engine::Vec2 axisValue);

    std::optional<engine::RayHit> FindObstacle(engine::Vec2 direction, float length) const;
    void DrawBounce(engine::Vec2 direction, float length, const engine::RayHit& hit);
    void Draw(engine::LineRenderer& line, engine::Vec2 from, engine::Vec2 to) const;
    void ClearLines();

    engine::Ref<engine::Object> _moveDirRoot;
    engine::Ref<engine::LineRenderer> _line1;  // the aim
    engine::Ref<engine::LineRenderer> _line2;  // the bounce
    engine::Ref<engine::LineRenderer> _line3;  // the struck bomb's way
    float _distance = 4.0f;
    float _strikeDistance = 2.0f;
    float _overRange = 0.1f;  // the stick's travel beyond the dead zone in which the preview grows to full length

    engine::LayerMask _layerMask;
    engine::LayerMask _playerLayer;
    engine::LayerMask _playerAcrossLayer;
    bool _isDown = false;
};
