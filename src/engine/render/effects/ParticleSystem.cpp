/*
 * Moves, ages and emits particles, and turns the living ones into quads. Rewind only arms the
 * emission; the next Advance moves the old particles first and then spawns, so that what it spawns
 * is not moved in the same step. Playing, stopping and clearing reach the enabled systems on this
 * object and on the active ones below, each of which keeps its own time and particles. Particles
 * of a local system stay in the object's space until AppendQuads, while the others are put into
 * the world at birth.
 */
#include "engine/render/effects/ParticleSystem.h"

#include <algorithm>

#include "engine/content/Fields.h"
#include "engine/core/Random.h"
#include "engine/render/DrawList.h"

namespace engine {

namespace {

float ScaleOf(const Object& object) {
    return std::abs(object.WorldScale().x);
}

// A way that curls slowly, and differently for each seed.
Vec3 Drift(float age, float seed) {
    // The seed sets both the pace and the starting point: seed 0.5 starts at phase 50 and gains
    // 1.1 a second.
    const float phase = age * (0.6f + seed) + seed * 100.0f;
    return {std::sin(phase), std::cos(phase * 0.7f), 0.0f};
}

}  // namespace

void Spread::Read(const Node& node) {
    const Vec2 range = ReadAs<Vec2>(node);
    *this = {range.x, range.y};
}

float Spread::Pick() const {
    return Lerp(low, high, Random::Visual().Value());
}

void ParticleSystem::Describe(Fields<ParticleSystem>& fields) {
    fields.Inherit<Effect>()
        .Add("playOnEnable", &ParticleSystem::playOnEnable)
        .Add("loop", &ParticleSystem::loop)
        .Add("destroyWhenDone", &ParticleSystem::destroyWhenDone)
        .Add("delay", &ParticleSystem::delay)
        .Add("duration", &ParticleSystem::duration)
        .Add("burst", &ParticleSystem::burst)
        .Add("rate", &ParticleSystem::rate)
        .Add("perUnit", &ParticleSystem::perUnit)
        .Add("limit", &ParticleSystem::limit)
        .Add("shape", &ParticleSystem::shape)
        .Add("local", &ParticleSystem::local)
        .Add("simulationSpeed", &ParticleSystem::simulationSpeed)
        .Add("life", &ParticleSystem::life)
        .Add("speed", &ParticleSystem::speed)
        .Add("lift", &ParticleSystem::lift)
        .Add("spin", &ParticleSystem::spin)
        .Add("drag", &ParticleSystem::drag)
        .Add("gravity", &ParticleSystem::gravity)
        .Add("wander", &ParticleSystem::wander)
        .Add("look", &ParticleSystem::look)
        .Add("size", &ParticleSystem::size)
        .Add("turn", &ParticleSystem::turn)
        .Add("grow", &ParticleSystem::grow)
        .Add("heat", &ParticleSystem::heat)
        .Add("stretch", &ParticleSystem::stretch)
        .Add("thickness", &ParticleSystem::thickness)
        .Add("flat", &ParticleSystem::flat)
        .Method("Play", &ParticleSystem::Play)
        .Method("Stop", &ParticleSystem::Stop)
        .Method("Emit", &ParticleSystem::Emit);
}

void ParticleSystem::Validate() const {
    if (life.low <= 0.0f || life.high < life.low) throw std::invalid_argument("life must be above 0, shortest first");
    if (duration <= 0.0f) throw std::invalid_argument("duration must be above 0");
}

template <class Visitor>
void ParticleSystem::ForEachSystem(const Visitor& visit) const {
    Owner().VisitTree(Search::ActiveOnly, [&visit](const Object& object) {
        for (const auto& component : object.ComponentList()) {
            auto* system = dynamic_cast<ParticleSystem*>(component.get());
            // A system that is switched off is passed over, even the one that was called.
            if (system && system->IsEnabled()) visit(*system);
        }
    });
}

void ParticleSystem::Play() {
    ForEachSystem([](ParticleSystem& system) { system.Rewind(); });
}

void ParticleSystem::Stop() {
    ForEachSystem([](ParticleSystem& system) { system._isEmitting = false; });
}

void ParticleSystem::Clear() {
    ForEachSystem([](ParticleSystem& system) { system.Erase(); });
}

void ParticleSystem::Emit(int count) {
    if (!Owner().IsActive() || count <= 0) return;
    ForEachSystem([this, count](ParticleSystem& system) { system.Spawn(&system == this ? count : system.burst); });
}

void ParticleSystem::SetSimulationSpeed(float value) {
    // Set here first, since the visit leaves this system out while it is disabled.
    simulationSpeed = value;
    ForEachSystem([value](ParticleSystem& system) { system.simulationSpeed = value; });
}

bool ParticleSystem::IsPlaying() const {
    bool isPlaying = false;
    // _longestLifeLeft counts down from life.high, so with lives of 0.2 to 1 the answer stays true
    // for a full second of simulated time after the last spawn, even if the particles died sooner.
    ForEachSystem(
        [&](const ParticleSystem& system) { isPlaying |= system._isEmitting || system._longestLifeLeft > 0; });
    return isPlaying;
}

void ParticleSystem::SetStartSpeed(float value) {
    // A range of 2 to 4 set to 6 becomes 3 to 6. A top of 0 gives no ratio, so both ends take the
    // value.
    speed = {speed.high != 0.0f ? value * speed.low / speed.high : value, value};
}

void ParticleSystem::OnEnable() {
    Effect::OnEnable();
    if (playOnEnable) Rewind();
}

void ParticleSystem::OnDisable() {
    _isEmitting = false;
    _hasPlayed = false;
    Erase();
}

// The burst waits for the end of the frame, by when whoever made the effect has put it in its place.
void ParticleSystem::Rewind() {
    _isEmitting = true;
    _hasPlayed = true;
    _isBurstDue = true;
    _time = -delay;
    _owed = 0.0f;
    // Forgets the old place, so that a move made while not emitting does not count for perUnit.
    _lastPosition.reset();
}

void ParticleSystem::Erase() {
    _particles.clear();
    _longestLifeLeft = 0.0f;
    _lastPosition.reset();
}

void ParticleSystem::Advance(float seconds) {
    seconds *= std::max(simulationSpeed, 0.0f);
    Move(seconds);
    if (_isEmitting) RunEmission(seconds);
    // _hasPlayed keeps a system that waits for its first Play from destroying its object at once.
    if (destroyWhenDone && _hasPlayed && !IsPlaying()) Owner().Destroy();
}

void ParticleSystem::Move(float seconds) {
    _longestLifeLeft -= seconds;
    if (_particles.empty()) return;
    const float speedKept = std::exp(-drag * seconds);
    // How long a particle would take to fly as far without drag, so that its reach is the same at any frame rate.
    const float flight = drag > 0.0f ? (1.0f - speedKept) / drag : seconds;
    for (Particle& particle : _particles) {
        particle.position += particle.velocity * flight;
        if (wander > 0.0f)
            particle.position += Drift(particle.age, particle.seed) * (wander * particle.scale * seconds);
        // Drag acts on the pull of gravity too, so a long fall settles at gravity / drag, times
        // the scale. With drag 2 and a step of 0.5 s, 0.37 of the speed is kept and flight is 0.32
        // s.
        particle.velocity = particle.velocity * speedKept + gravity * (particle.scale * flight);
        particle.turn += particle.spin * seconds;
        particle.age += seconds;
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.life; });
}

void ParticleSystem::RunEmission(float seconds) {
    const Vec3 position = Owner().Position();
    // Without a last position the way is zero. It is tracked during the delay as well, so that
    // travel before the first particle is not owed.
    const Vec3 travelled = position - _lastPosition.value_or(position);
    _lastPosition = position;

    // Only the time past the delay counts: with 0.1 s of delay left and a step of 0.15 s, rate is
    // owed for 0.05 s.
    const float before = std::max(_time, 0.0f);
    _time += seconds;
    if (_time < 0.0f) return;
    if (std::exchange(_isBurstDue, false)) Spawn(burst);
    _owed += rate * ((loop ? _time : std::min(_time, duration)) - before) + perUnit * Length(travelled);
    // The cap keeps a huge debt from becoming a huge count. Of 2.7 owed, two are spawned and 0.7
    // waits; whole ones beyond the limit are dropped, not made up for later.
    Spawn(FloorToInt(std::min(_owed, static_cast<float>(limit))), travelled);
    _owed = glm::fract(_owed);

    if (loop) {
        // The burst of the next round falls in the next call. A step across several rounds still
        // earns one burst.
        _isBurstDue = _time >= duration;
        _time = Repeat(_time, duration);
    } else {
        _isEmitting = _time < duration && (rate > 0.0f || perUnit > 0.0f);
    }
}

void ParticleSystem::Spawn(int count, Vec3 travelled) {
    if (count <= 0) return;
    // Set before the limit is applied, since how many particles still live depends on random
    // lives, which must not sway IsPlaying.
    _longestLifeLeft = life.high;
    _hasPlayed = true;
    count = std::min(count, limit - ParticleCount());
    const float scale = local ? 1.0f : ScaleOf(Owner());
    const Quat rotation = local ? kNoRotation : Owner().Rotation();
    for (int i = 0; i < count; ++i) {
        const auto [place, direction] = shape.Pick(Random::Visual());
        // Four particles over a way of 2 units lie 0, 0.5, 1 and 1.5 behind the emitter; without
        // this a fast one would leave clumps.
        const Vec3 behind = travelled * (static_cast<float>(i) / static_cast<float>(count));
        const Vec3 thrown = rotation * direction * speed.Pick();
        _particles.push_back({.position = local ? place : Owner().ToWorld(place) - behind,
                              .velocity = (thrown - kForward * lift.Pick()) * scale,
                              .color = GetColor(),
                              .scale = scale,
                              .size = size.Pick(),
                              .turn = turn.Pick(),
                              .spin = spin.Pick(),
                              .life = life.Pick(),
                              .seed = Random::Visual().Value()});
    }
}

void ParticleSystem::AppendQuads(const EffectView& view, std::vector<Vertex>& vertices) const {
    if (_particles.empty()) return;
    const Mat4 toWorld = local ? Owner().WorldMatrix() : Mat4(1.0f);
    const float scale = local ? ScaleOf(Owner()) : 1.0f;
    const EffectView plane = flat ? EffectView{Owner().Right(), Owner().Up()} : view;
    for (const Particle& particle : _particles) {
        const float share = particle.age / particle.life;
        const float growth = grow.Keys().empty() ? 1.0f : grow.Evaluate(share);
        // One of the two scales is 1: the particle's own for a local system, the object's for the
        // others.
        const float radius = 0.5f * particle.size * growth * particle.scale * scale;
        const auto [along, across] = QuadAxes(particle, toWorld * Vec4(particle.velocity, 0.0f), radius, plane);

        Vec3 center = toWorld * Vec4(particle.position, 1.0f);
        // A little nearer to the eye, so that the floor does not slice through a big flash.
        if (plane.eye) center += plane.TowardsEye(center) * radius;

        Color tint = particle.color * ColorAt(share);
        const float peak = std::max({tint.r, tint.g, tint.b});
        // Starts from a grey as bright as the tint's strongest channel, to keep the glow. At heat
        // 0 the test fails, so nothing is divided by 0.
        if (share < heat) tint = Lerp(Color{peak, peak, peak, tint.a}, tint, share / heat);

        const Vec4 code = ShapeCode(static_cast<int>(look), thickness, particle.seed);
        for (const Vec2 corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)}) {
            vertices.push_back({center + across * corner.x + along * corner.y, corner, tint, code});
        }
    }
}

std::pair<Vec3, Vec3> ParticleSystem::QuadAxes(const Particle& particle, Vec3 velocity, float radius,
                                               const EffectView& view) const {
    const Vec2 onScreen(glm::dot(velocity, view.right), glm::dot(velocity, view.up));
    // A spark flying straight at the camera has no direction on screen to normalize and takes its
    // turn instead.
    const bool isStreak = look == ParticleLook::Spark && onScreen != Vec2(0.0f);
    const Vec2 way = isStreak ? Normalized(onScreen) : Rotated({0.0f, 1.0f}, particle.turn);
    // At 2 units a second, radius 0.1 and stretch 0.04, the half length is 0.14.
    const float halfLength = isStreak ? radius + 0.5f * stretch * Length(onScreen) : radius;
    return {(view.right * way.x + view.up * way.y) * halfLength, (view.right * way.y - view.up * way.x) * radius};
}

}  // namespace engine
