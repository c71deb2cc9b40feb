// What aim lines and beams have in common: a path that bends at mirrors, drawn a stretch at a time.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Layers.h"
#include "engine/scene/Object.h"

namespace engine {
class LineRenderer;
class ParticleSystem;
}  // namespace engine

// How far a beam goes.
struct BeamReach {
    float distance;  // of each stretch
    int stretches;
    float precision;  // how far off its mirror a stretch starts
    engine::LayerMask stoppedBy;
};

// The corners of the beam that leaves along the up axis of `source`, from its start to its end, all at its height.
std::vector<engine::Vec3> TraceBeam(const engine::Object& source, const BeamReach& reach);

// Turns a system with an edge shape to lie between two points, and answers half their distance.
float StretchParticles(engine::ParticleSystem& particles, engine::Vec3 from, engine::Vec3 to);

// A pooled line or particle system for each stretch of a beam.
template <class Part>
class BeamParts {
public:
    // Takes what is missing from the pool of that type and element, and gives back what is left over. New parts go
    // below `parent`, if there is one.
    void Resize(std::size_t count, const std::string& type, const std::string& element,
                engine::Ref<engine::Object> parent);

    Part& operator[](std::size_t index) const { return *_parts[index]; }
    auto begin() const { return _parts.begin(); }
    auto end() const { return _parts.end(); }

private:
    std::vector<engine::Ref<Part>> _parts;
};

class BeamLines : public BeamParts<engine::LineRenderer> {
public:
    // Shows a line of the look `element` from each of the points to the next.
    void Lay(const std::vector<engine::Vec3>& points, const std::string& element, engine::Object& parent);
};
