/*
 * Draws the aim preview from the stick's hooks. Each stick update picks the layers that stop the
 * ball, turns the tilt into a length, and casts a circle of the ball's radius that far. A clear
 * way gives one fading line; an obstacle splits the length into an approach and a bounce, with a
 * third line for a struck bomb. _isDown ties the updates to the press, and the lines are emptied
 * before each redraw.
 */
#include "battle/skills/MovingDirectionSkill.h"

#include "data/settings/LayerResources.h"
#include "engine/content/Fields.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/effects/LineRenderer.h"

using namespace engine;

namespace {

void FadeAlong(LineRenderer& line, float startAlpha, float endAlpha) {
    line.SetColors(kWhite.WithAlpha(startAlpha), kWhite.WithAlpha(endAlpha));
}

// A one-way wall stops only what comes at its face.
bool Blocks(const RayHit& hit) {
    // With an effector, the hit counts only if its normal leans towards the object's up side; a
    // ball coming from below meets a normal pointing down and is let through.
    return !hit.collider->HasEffector() || glm::dot(ToVec2(hit.object->Up()), hit.normal) > 0.0f;
}

}  // namespace

void MovingDirectionSkill::Describe(Fields<MovingDirectionSkill>& fields) {
    fields.Inherit<SkillBase>()
        .Add("_moveDirRoot", &MovingDirectionSkill::_moveDirRoot)
        .Add("_line1", &MovingDirectionSkill::_line1)
        .Add("_line2", &MovingDirectionSkill::_line2)
        .Add("_line3", &MovingDirectionSkill::_line3)
        .Add("_distance", &MovingDirectionSkill::_distance)
        .Add("_strikeDistance", &MovingDirectionSkill::_strikeDistance)
        .Add("_overRange", &MovingDirectionSkill::_overRange);
}

void MovingDirectionSkill::OnRegist() {
    _playerLayer = LayerResources::wall() | LayerResources::boom() | LayerResources::enemy() | LayerResources::mirror();
    // While the ball passes through enemies and bricks, those two layers must not stop the preview
    // either.
    _playerAcrossLayer = _playerLayer & ~LayerMask::Named({"Enemy", "BrickWall"});
    _layerMask = _playerLayer;

    Handler().onAxisDown.Add(this, &MovingDirectionSkill::OnAxisDown);
    Handler().onAxisUp.Add(this, &MovingDirectionSkill::OnAxisUp);
    Handler().onAxisValueUpdate.Add(this, &MovingDirectionSkill::OnAxisValueUpdate);
}

void MovingDirectionSkill::Restore() {
    if (_isDown) OnAxisUp();
}

void MovingDirectionSkill::OnAxisDown() {
    _isDown = true;
    _moveDirRoot->SetActive(true);
}

void MovingDirectionSkill::OnAxisUp() {
    _isDown = false;
    ClearLines();
    _moveDirRoot->SetActive(false);
}

void MovingDirectionSkill::OnAxisValueUpdate(Vec2 axisValue) {
    // The value hook runs before onAxisDown within a frame, so the update on the frame of the
    // press is dropped and drawing begins with the next one.
    if (!_isDown) return;
    _layerMask = Handler().isAcross() ? _playerAcrossLayer : _playerLayer;
    // Cleared before the dead zone is checked, so a stick that sinks back into it leaves no old
    // line behind.
    ClearLines();

    const float beyondDeadZone = Length(axisValue) - Handler().InputDieZoom();
    if (beyondDeadZone <= 0.0f) return;
    // With _overRange 0.1 and _distance 4, a stick 0.05 past the dead zone gets half the length,
    // 2; from 0.1 on it gets the full 4.
    const float length = Clamp01(beyondDeadZone / _overRange) * _distance;
    const Vec2 direction = Normalized(axisValue);

    if (const std::optional<RayHit> hit = FindObstacle(direction, length)) {
        DrawBounce(direction, length, *hit);
    } else {
        Draw(*_line1, _moveDirRoot->Position2D(), _moveDirRoot->Position2D() + direction * length);
        FadeAlong(*_line1, 1.0f, 0.0f);
    }
}

std::optional<RayHit> MovingDirectionSkill::FindObstacle(Vec2 direction, float length) const {
    const Vec2 origin = _moveDirRoot->Position2D();
    // Takes all hits instead of one, because a one-way wall met from behind must be skipped
    // without hiding what lies after it.
    for (const RayHit& hit :
         Physics::CircleCastAll(origin, Handler().Radius(), direction, length, _layerMask, Triggers::Ignore)) {
        if (Blocks(hit)) return hit;
    }
    return std::nullopt;
}

void MovingDirectionSkill::DrawBounce(Vec2 direction, float length, const RayHit& hit) {
    const Vec2 bounced = glm::reflect(direction, hit.normal);
    // The line follows the ball's center, which at contact is one radius off the surface.
    const Vec2 centerAtContact = hit.point + hit.normal * Handler().Radius();
    // The fade runs on across the bend: with length 4 and a hit at 1, the first line ends at alpha
    // 0.75 and the second takes it from there to 0 over the remaining 3.
    const float alphaAtContact = 1.0f - hit.distance / length;

    Draw(*_line1, _moveDirRoot->Position2D(), centerAtContact);
    FadeAlong(*_line1, 1.0f, alphaAtContact);
    Draw(*_line2, centerAtContact, centerAtContact + bounced * (length - hit.distance));
    FadeAlong(*_line2, alphaAtContact, 0.0f);

    if (LayerResources::boom().Contains(hit.object->Layer())) {
        const Vec2 bomb = hit.object->Position2D();
        // The difference between the way in and the way out points along the reversed normal, into
        // the bomb. Coming in along (1, 0) and bouncing to (-1, 0) gives (2, 0), normalized to (1,
        // 0).
        Draw(*_line3, bomb, bomb + Normalized(direction - bounced) * _strikeDistance);
    }
}

void MovingDirectionSkill::Draw(LineRenderer& line, Vec2 from, Vec2 to) const {
    const float z = _moveDirRoot->Position().z;
    line.SetPoints(ToVec3(from, z), ToVec3(to, z));
}

void MovingDirectionSkill::ClearLines() {
    for (const Ref<LineRenderer>& line : {_line1, _line2, _line3}) line->SetPoints({});
}
