/*
 * Leaves marks where the object has been and draws them as a ribbon, ageing them first, then
 * placing the newest on the object and cutting off the expired end last.
 */
#include "engine/render/effects/TrailRenderer.h"

#include <algorithm>

#include "engine/content/Fields.h"

namespace engine {

void TrailRenderer::Describe(Fields<TrailRenderer>& fields) {
    fields.Inherit<Ribbon>().Add("time", &TrailRenderer::time).Add("step", &TrailRenderer::step);
}

std::vector<Vec3> TrailRenderer::Points() const {
    std::vector<Vec3> points(_marks.size());
    // Marks run from oldest to newest, the points the other way, so that share 0 of the ribbon's
    // curves lies at the object.
    std::ranges::transform(_marks, points.rbegin(), &Mark::position);
    return points;
}

void TrailRenderer::Advance(float seconds) {
    for (Mark& mark : _marks) mark.age += seconds;
    FollowOwner();
    DropExpiredTail();
}

// The newest mark rides on the object until it is a step from the one before.
void TrailRenderer::FollowOwner() {
    const Mark here{Owner().Position(), 0.0f};
    const std::size_t count = _marks.size();
    if (count > 0 && _marks.back().position == here.position) {
        // With more marks, the newest is left to age, so that the trail of a resting object runs
        // out.
        if (count == 1) _marks.back() = here;
    } else if (count > 1 && Distance(_marks[count - 2].position, _marks.back().position) < step) {
        _marks.back() = here;
    } else {
        _marks.push_back(here);
    }
}

// The end slides towards the next mark, so that the trail shortens smoothly.
void TrailRenderer::DropExpiredTail() {
    const auto living = std::ranges::find_if(_marks, [this](const Mark& mark) { return mark.age < time; });
    if (living == _marks.begin()) return;
    const auto end = living - 1;
    // With time 1 and ages 1.1 and 0.9, the end moves halfway and takes age 1, so the next step
    // finds it expired and moves it on.
    if (living != _marks.end()) {
        *end = {Lerp(end->position, living->position, InverseLerp(end->age, living->age, time)), time};
    }
    _marks.erase(_marks.begin(), end);
}

void TrailRenderer::AppendQuads(const EffectView& view, std::vector<Vertex>& vertices) const {
    AppendBand(Points(), view, vertices);
}

}  // namespace engine
