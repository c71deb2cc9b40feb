/*
 * Picks a random place of birth and a direction of flight for one particle, both in the emitter's
 * space.
 */
#include "engine/render/effects/EmitterShape.h"

#include "engine/content/Fields.h"
#include "engine/core/Random.h"

namespace engine {

void EmitterShape::Describe(Fields<EmitterShape>& fields) {
    fields.Add("kind", &EmitterShape::kind)
        .Add("radius", &EmitterShape::radius)
        .Add("hollow", &EmitterShape::hollow)
        .Add("angle", &EmitterShape::angle)
        .Add("size", &EmitterShape::size)
        .Add("offset", &EmitterShape::offset);
}

EmitterShape::Birth EmitterShape::Pick(Random& random) const {
    const auto either = [&] { return random.Range(-1.0f, 1.0f); };
    const auto stray = [&](Vec3 way, float degrees) { return TurnZ(degrees * either()) * way; };
    const auto outwards = [&](Vec3 way) {
        // The root offsets the crowding towards the centre that an even pick of distance gives a
        // disc. With hollow 0.5, a random 0.25 becomes 0.5 and lands at 0.75 of the radius.
        return Birth{offset + way * radius * Lerp(hollow, 1.0f, std::sqrt(random.Value())), way};
    };
    switch (kind) {
        case Kind::Circle: return outwards(stray(kUp, 180.0f));
        case Kind::Sphere: return outwards(Normalized(random.InsideUnitSphere()));
        case Kind::Cone: return {offset + kRight * radius * either(), stray(kUp, angle)};
        case Kind::Edge: return {offset + kUp * radius * either(), stray(kRight * Sign(either()), angle)};
        // either() reaches 1 both ways, so half the size spans the box.
        case Kind::Box: return {offset + 0.5f * size * Vec3{either(), either(), either()}, stray(kUp, angle)};
    }
    return {offset, kUp};
}

}  // namespace engine
