#pragma once

#include "engine/content/ClassInfo.h"
#include "engine/core/Math.h"

namespace engine {

class Random;

// Where particles are born, in the emitter's own space, and which way they fly.
struct EmitterShape {
    enum class Kind {
        Circle,  // outwards, in the plane; without a radius, from a point
        Sphere,  // outwards
        Cone,    // upwards, from a base as wide as the radius
        Edge,    // to either side of a line along y that reaches the radius each way
        Box,     // upwards
    };

    struct Birth {
        Vec3 position;
        Vec3 direction;
    };

    static void Describe(Fields<EmitterShape>& fields);

    Birth Pick(Random& random) const;

    Kind kind = Kind::Circle;
    float radius = 0.0f;
    float hollow = 0.0f;  // the share of a circle's or a sphere's radius that stays empty
    float angle = 25.0f;  // the furthest that a particle from a cone, an edge or a box strays from its way
    Vec3 size{1.0f};      // of a box
    Vec3 offset{};
};

}  // namespace engine
