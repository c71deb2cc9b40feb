/*
 * Adds up frame time from each enabling and, once the total passes the set life, recycles or
 * destroys the object. Resetting the timer on enable and clearing the particles on disable let a
 * recycled object start its next run afresh.
 */
#include "level/visuals/ParticleLife.h"

#include "engine/content/Fields.h"
#include "engine/render/effects/ParticleSystem.h"
#include "framework/App.h"
#include "framework/resource/ResourceManager.h"

using namespace engine;

void ParticleLife::Describe(Fields<ParticleLife>& fields) {
    fields.Add("life", &ParticleLife::life)
        .Add("unscaledTime", &ParticleLife::unscaledTime)
        .Add("_recycle", &ParticleLife::_recycle)
        .Add("enableWithPlay", &ParticleLife::enableWithPlay);
}

void ParticleLife::OnCreate() {
    _particle = GetComponent<ParticleSystem>();
}

void ParticleLife::OnEnable() {
    timer = 0.0f;
    if (enableWithPlay) _particle->Play();
}

void ParticleLife::OnFrame() {
    timer += unscaledTime ? Time::RealDelta() : Time::Delta();
    // The end must be strictly past life: with life 1 and frames of 0.4 s, the third frame, at
    // 1.2, ends it.
    if (timer <= life) return;
    if (_recycle) {
        Vexa::App::Resource().Recycle(Owner());
    } else {
        Owner().Destroy();
    }
}

void ParticleLife::OnDisable() {
    if (!_particle) return;
    _particle->Stop();
    _particle->Clear();
}
