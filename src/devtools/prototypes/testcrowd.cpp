/*
 * Steers one member of a flock by forces. CalcForce runs every checkInterval and sums separation,
 * alignment, cohesion, a push along the velocity and a pull to the target into sumForce; OnFrame
 * keeps applying that sum until the next run. The target has to be found in OnCreate, before
 * OnStart schedules the first run.
 */
#include "devtools/prototypes/testcrowd.h"

#include "devtools/physics3d/Collider3D.h"
#include "engine/content/Fields.h"
#include "engine/scene/Scene.h"

using namespace engine;

namespace {

constexpr float kThrust = 0.1f;  // force for each unit of speed

}  // namespace

void testcrowd::Describe(Fields<testcrowd>& fields) {
    fields.Add("speed", &testcrowd::speed)
        .Add("m", &testcrowd::m)
        .Add("velocity", &testcrowd::velocity)
        .Add("separationWeight", &testcrowd::separationWeight)
        .Add("alignmentWeight", &testcrowd::alignmentWeight)
        .Add("cohesionWeight", &testcrowd::cohesionWeight)
        .Add("checkInterval", &testcrowd::checkInterval)
        .Add("separationDistance", &testcrowd::separationDistance)
        .Add("alignmentDistance", &testcrowd::alignmentDistance);
}

void testcrowd::Validate() const {
    // OnFrame divides by m, and checkInterval is the period of the repeating call.
    if (m <= 0.0f || checkInterval <= 0.0f) throw std::invalid_argument("m and checkInterval must be above 0");
}

void testcrowd::OnCreate() {
    Target = Scene::Find("Target");
}

void testcrowd::OnStart() {
    CallRepeating(0.0f, checkInterval, {this, &testcrowd::CalcForce});
}

void testcrowd::OnFrame() {
    velocity += sumForce / m * Time::Delta();
    Owner().SetRotation(LookRotation(velocity));
    Owner().Translate(velocity * Time::Delta());
}

void testcrowd::CalcForce() {
    // Zero when it already faces the target, and longest, at twice speed, when it faces straight
    // away.
    const Vec3 seeking = (Normalized(Target->Position() - Owner().Position()) - Owner().Forward()) * speed;
    sumForce = Separation() + AlignmentAndCohesion() + velocity * kThrust + seeking;
}

Vec3 testcrowd::Separation() const {
    Vec3 force{};
    for (const Ref<Object>& neighbour : Neighbours(separationDistance)) {
        const Vec3 away = Owner().Position() - neighbour->Position();
        // The push is 1 / distance: 0.5 at 2 units and 2 at half a unit. A neighbour at the very
        // same spot gives no direction to push in.
        if (Length(away) > 0.0f) force += Normalized(away) / Length(away);
    }
    return force * separationWeight;
}

Vec3 testcrowd::AlignmentAndCohesion() const {
    const std::vector<Ref<Object>> neighbours = Neighbours(alignmentDistance);
    // Without this, share would divide by 0.
    if (neighbours.empty()) return {};
    const float share = 1.0f / static_cast<float>(neighbours.size());
    Vec3 heading{};
    Vec3 middle{};
    for (const Ref<Object>& neighbour : neighbours) {
        heading += neighbour->Forward() * share;
        middle += neighbour->Position() * share;
    }
    // Averages keep both terms from growing with the number of neighbours, and cohesion uses just
    // the direction to the middle, however far it is.
    return (heading - Owner().Forward()) * alignmentWeight + Normalized(middle - Owner().Position()) * cohesionWeight;
}

std::vector<Ref<Object>> testcrowd::Neighbours(float distance) const {
    std::vector<Ref<Object>> neighbours;
    for (const Ref<Collider3D>& collider : Collider3D::OverlapSphere(Owner().Position(), distance)) {
        // Its own collider can lie within the sphere too and must not count as a neighbour.
        if (&collider->Owner() != &Owner()) neighbours.emplace_back(collider->Owner());
    }
    return neighbours;
}
