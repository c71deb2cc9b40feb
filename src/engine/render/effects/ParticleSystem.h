#pragma once

#include "engine/render/effects/Effect.h"
#include "engine/render/effects/EmitterShape.h"

namespace engine {

class Node;

// The values are those that content/shaders/Effect.glsl knows them by.
enum class ParticleLook { Dot, Spark, Ring, Disc, Square, Shard, Star, Smoke };

// What each particle draws its own value from: a number, or [low, high].
struct Spread {
    void Read(const Node& node);
    float Pick() const;

    float low = 0.0f;
    float high = low;
};

// Sparks, smoke, rings and the like. An effect of several kinds of particle has a system for each on its children,
// and they play, stop and clear together. The object's scale scales sizes, distances and speeds alike. SetColor
// tints the particles yet to be born. Switching the system off erases them.
class ParticleSystem : public Effect {
public:
    static void Describe(Fields<ParticleSystem>& fields);

    // Starts emitting from the beginning; living particles stay.
    void Play();
    // Ends the emission and lets the particles live out their lives.
    void Stop();
    void Clear();
    // Makes that many particles at once, whether playing or not, and each system below makes its burst.
    void Emit(int count);
    void SetSimulationSpeed(float value);

    bool IsEmitting() const { return _isEmitting; }
    // Whether this system or one below is emitting or may have particles left. No random number has a say in it.
    bool IsPlaying() const;
    int ParticleCount() const { return static_cast<int>(_particles.size()); }

    EmitterShape& Shape() { return shape; }
    // The top of the range of start speeds, which is scaled as a whole. Below zero, particles fly inwards.
    float StartSpeed() const { return speed.high; }
    void SetStartSpeed(float value);

private:
    struct Particle {
        Vec3 position;  // in the world, or the object's own space for a local system
        Vec3 velocity;
        Color color;
        float scale;  // of the emitter when it left, for a system that is not local
        float size;
        float turn;
        float spin;
        float life;
        float seed;  // from 0 to 1
        float age = 0.0f;
    };

    void Validate() const override;
    void OnEnable() override;
    void OnDisable() override;
    void Advance(float seconds) override;
    void AppendQuads(const EffectView& view, std::vector<Vertex>& vertices) const override;

    // Calls `visit` for this system and those on the active objects below.
    template <class Visitor>
    void ForEachSystem(const Visitor& visit) const;
    void Rewind();
    void Erase();
    void Move(float seconds);
    void RunEmission(float seconds);
    // They are spread over the way that the emitter has just come.
    void Spawn(int count, Vec3 travelled = {});
    // The two half axes of a particle's quad.
    std::pair<Vec3, Vec3> QuadAxes(const Particle& particle, Vec3 velocity, float radius, const EffectView& view) const;

    // Emission.
    bool playOnEnable = true;
    bool loop = false;
    bool destroyWhenDone = false;
    float delay = 0.0f;
    float duration = 1.0f;
    int burst = 0;         // at the start of each round
    float rate = 0.0f;     // a second
    float perUnit = 0.0f;  // of the distance that the object moves in the world
    int limit = 500;
    EmitterShape shape;
    bool local = false;  // whether the particles move with the object
    float simulationSpeed = 1.0f;

    // Motion.
    Spread life{0.5f};
    Spread speed;
    Spread lift;        // start speed towards the camera, along -z
    Spread spin;        // degrees a second
    float drag = 0.0f;  // the speed falls to a third in 1 / drag seconds
    Vec3 gravity{};
    float wander = 0.0f;  // the speed of an aimless drift

    // Looks.
    ParticleLook look = ParticleLook::Dot;
    Spread size{0.3f};
    Spread turn{0.0f, 360.0f};
    Curve grow;               // multiplies the size over the life
    float heat = 0.0f;        // the share of its life in which a particle cools from white to its colour
    float stretch = 0.04f;    // a spark is as long as the way it flies in this many seconds
    float thickness = 0.15f;  // a ring's, as a share of its radius
    bool flat = false;        // whether they lie in the object's plane instead of facing the camera

    std::vector<Particle> _particles;
    bool _isEmitting = false;
    bool _hasPlayed = false;
    float _time = 0.0f;  // since the round began; below zero during the delay
    bool _isBurstDue = false;
    float _owed = 0.0f;  // the fraction of a particle left over from the last frame
    float _longestLifeLeft = 0.0f;
    std::optional<Vec3> _lastPosition;
};

}  // namespace engine
