/*
 * Turns a beam's settings into corner points, and points into pooled parts, one for each stretch
 * between two corners. TraceBeam() gives the corners, Resize() matches the number of parts to
 * them, and the caller then places every part.
 */
#include "enemies/beams/BeamParts.h"

#include "data/settings/LayerResources.h"
#include "engine/render/effects/LineRenderer.h"
#include "engine/render/effects/ParticleSystem.h"
#include "framework/App.h"
#include "framework/combat/Physics2DUtils.h"
#include "framework/resource/ResourceManager.h"

using namespace engine;
using namespace Vexa;

std::vector<Vec3> TraceBeam(const Object& source, const BeamReach& reach) {
    const Vec3 start = source.Position();
    int casts = reach.stretches;
    std::vector<RayHit> hits;
    Vec2 openEnd{};
    const bool isStopped =
        Tool::Physics2DUtils::RaycastLazer(ToVec2(start), ToVec2(source.Up()), reach.distance, LayerResources::mirror(),
                                           reach.stoppedBy, reach.precision, casts, hits, openEnd);

    std::vector<Vec3> points{start};
    for (const RayHit& hit : hits) points.push_back(ToVec3(hit.point, start.z));
    // A beam that nothing stopped ends in the open, which is no hit, so its end is added here. One
    // hit and an open end make three corners and two stretches.
    if (!isStopped) points.push_back(ToVec3(openEnd, start.z));
    return points;
}

float StretchParticles(ParticleSystem& particles, Vec3 from, Vec3 to) {
    const Vec2 way = ToVec2(to - from);
    const float radius = Length(way) / 2.0f;
    particles.Owner().SetPosition(from);
    particles.Owner().SetRotation(Facing(way));
    particles.Shape().radius = radius;
    // The system sits at `from`, so its edge is pushed forward by half its length to reach both
    // ends: for points 4 apart, radius and offset are both 2.
    particles.Shape().offset = kUp * radius;
    return radius;
}

template <class Part>
void BeamParts<Part>::Resize(std::size_t count, const std::string& type, const std::string& element,
                             Ref<Object> parent) {
    // The oldest parts go back first and the rest move down, so an index may mean another part
    // after this. Callers must place all parts again.
    for (; _parts.size() > count; _parts.erase(_parts.begin())) App::Resource().Recycle(_parts.front()->Owner());
    while (_parts.size() < count) {
        const Ref<Object> part = App::Resource().Create(type, element);
        if (parent) part->SetParent(parent);
        _parts.push_back(part->GetComponent<Part>());
    }
}

// The body of Resize() is in this file, so a new kind of part needs its own line here to link.
template class BeamParts<LineRenderer>;
template class BeamParts<ParticleSystem>;

void BeamLines::Lay(const std::vector<Vec3>& points, const std::string& element, Object& parent) {
    // There must be at least one point, as the count is unsigned and 0 - 1 would wrap to a huge
    // number. TraceBeam() always gives the start.
    Resize(points.size() - 1, "LineRenderer", element, parent);
    for (std::size_t i = 0; i + 1 < points.size(); ++i) (*this)[i].SetPoints(points[i], points[i + 1]);
}
