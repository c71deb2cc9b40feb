#pragma once

#include "engine/render/effects/Effect.h"

namespace engine {

// Where particles are born, in the emitter's own space, and which way they fly.
struct EmitterShape {
    float radius = 0.0f;  // of a sphere, circle or cone; half the length of an edge, which lies along y
    Vec3 offset{};
};

// Sparks, smoke, rings and the like. Every operation also reaches the systems on the children.
class ParticleSystem : public Effect {
public:
    static void Describe(Fields<ParticleSystem>& fields);

    // Starts emitting from the beginning; living particles stay.
    void Play();
    // Ends the emission and lets the particles live out their lives.
    void Stop();
    void Clear();
    // Makes particles at once, whether playing or not.
    void Emit(int count);

    bool IsEmitting() const;
    // Emitting, or with particles left.
    bool IsPlaying() const;
    int ParticleCount() const;

    EmitterShape& Shape() { return shape; }
    // Of particles yet to be born.
    void SetStartColor(Color value);
    // The top of the range of start speeds. Below zero, particles fly inwards.
    float StartSpeed() const;
    void SetStartSpeed(float value);
    void SetSimulationSpeed(float value);

private:
    EmitterShape shape;
};

}  // namespace engine
