/*
 * Rebuilds an edge collider from the trail's current points every frame, adding the collider at
 * creation if the object has none. Collisions are only logged.
 */
#include "level/visuals/TrailBuildColldier.h"

#include "engine/content/Fields.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/platform/Log.h"
#include "engine/render/effects/TrailRenderer.h"

using namespace engine;

void TrailBuildColldier::Describe(Fields<TrailBuildColldier>& fields) {
    fields.Add("_radius", &TrailBuildColldier::_radius);
}

void TrailBuildColldier::OnCreate() {
    _collider = GetComponent<EdgeCollider>();
    if (!_collider) _collider = Owner().AddComponent<EdgeCollider>();
    _collider->SetRadius(_radius);
    _trail = GetComponent<TrailRenderer>();
}

void TrailBuildColldier::OnFrame() {
    std::vector<Vec2> points;
    // Trail points are turned into the owner's local space, so they are converted afresh as the
    // object moves.
    for (const Vec3 point : _trail->Points()) points.push_back(ToVec2(Owner().ToLocal(point)));
    // An edge needs two points. The size is read before the move below empties the vector.
    const bool isLine = points.size() >= 2;
    if (isLine) _collider->SetPoints(std::move(points));
    _collider->SetEnabled(isLine);
}

void TrailBuildColldier::OnCollisionEnter(const Collision& collision) {
    Log::Info("{} > {} : {}", collision.object->Name(), Owner().Name(), static_cast<float>(Time::Now()));
}
