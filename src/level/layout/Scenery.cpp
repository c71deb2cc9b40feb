/*
 * Scatters mesh copies without storing any of them. Draw turns the camera's position into a range
 * of grid cells, and DrawCell derives a copy's whole look from its cell and the seed. Cells drop
 * out by density first, then by view, then by the floors that OnCreate gathered.
 */
#include "level/layout/Scenery.h"

#include <algorithm>

#include <glm/ext/matrix_transform.hpp>

#include "engine/content/Fields.h"
#include "engine/core/Random.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Scene.h"
#include "level/layout/Floor.h"

using namespace engine;

namespace {

constexpr Vec2 kReach{30.0f, 45.0f};  // from the camera: further than it sees into the fog
constexpr float kJitter = 0.22f;      // in cells
constexpr int kMostTurnSteps = 360;
// The fog hides most of a tall copy: it counts as seen if a ball of this radius just below its top is.
constexpr float kVisibleRadius = 3.0f;

}  // namespace

void Scenery::Describe(Fields<Scenery>& fields) {
    fields.Inherit<Renderer>()
        .Add("mesh", &Scenery::mesh)
        .Add("spacing", &Scenery::spacing)
        .Add("density", &Scenery::density)
        .Add("depth", &Scenery::depth)
        .Add("width", &Scenery::width)
        .Add("spin", &Scenery::spin)
        .Add("turnStep", &Scenery::turnStep)
        .Add("seed", &Scenery::seed);
}

void Scenery::OnCreate() {
    _floors = Scene::FindComponents<Floor>();
}

void Scenery::Draw(DrawList& list) {
    // With the eye at x = 12 and a spacing of 5, the columns run from floor(-18 / 5) = -4 to
    // ceil(42 / 5) = 9.
    const Vec2i first(glm::floor((ToVec2(list.Eye()) - kReach) / spacing));
    const Vec2i last(glm::ceil((ToVec2(list.Eye()) + kReach) / spacing));
    for (int y = first.y; y <= last.y; ++y) {
        for (int x = first.x; x <= last.x; ++x) DrawCell(list, {x, y});
    }
}

void Scenery::DrawCell(DrawList& list, Vec2i cell) const {
    // The cast to 16 bits turns -1 into 65535. Widened directly, a negative number would fill the
    // upper bits and overwrite the other parts of the seed.
    const auto bits = [](int value) { return std::uint64_t{static_cast<std::uint16_t>(value)}; };
    // The order of the draws from `random` is part of the look: adding or moving one changes the
    // values of those after it.
    Random random(bits(seed) << 32 | bits(cell.x) << 16 | bits(cell.y));
    if (random.Value() > density) return;

    const Vec2 place = (Vec2(cell) + random.InsideUnitCircle() * kJitter) * spacing;
    const float z = random.Range(depth.x, depth.y);
    const Vec3 visiblePart = Owner().ToWorld(ToVec3(place, z + kVisibleRadius));
    const auto hidesIt = [&](const Ref<Floor>& floor) { return floor && floor->Surrounds(ToVec2(visiblePart)); };
    if (!list.Sees(visiblePart, kVisibleRadius) || std::ranges::any_of(_floors, hidesIt)) return;

    const float scale = random.Range(width.x, width.y);
    float degrees = turnStep * static_cast<float>(random.Range(0, kMostTurnSteps));
    // The angle comes from the clock, not from a running sum, so a copy that was out of view
    // returns at the right angle.
    degrees += random.Range(spin.x, spin.y) * static_cast<float>(Time::Now());

    Mat4 pose = glm::translate(Owner().WorldMatrix(), ToVec3(place, z));
    pose = glm::rotate(pose, degrees * kDegreesToRadians, kForward);
    list.AddMesh(State(), mesh, {glm::scale(pose, {scale, scale, 1.0f}), GetColor()});
}
