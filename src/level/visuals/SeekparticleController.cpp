/*
 * Emits bursts from one particle system in two directions and fades a shader value to match. Seek
 * and Release only set a target; OnFrame moves the shown value towards it.
 */
#include "level/visuals/SeekparticleController.h"

#include "engine/content/Fields.h"
#include "engine/render/effects/ParticleSystem.h"

using namespace engine;

void SeekparticleController::Describe(Fields<SeekparticleController>& fields) {
    fields.Add("spawnParticle", &SeekparticleController::spawnParticle)
        .Add("particleCount", &SeekparticleController::particleCount)
        .Add("shieldRenderer", &SeekparticleController::shieldRenderer)
        .Add("redStateChangeSpeed", &SeekparticleController::redStateChangeSpeed)
        .Add("redState", &SeekparticleController::redState)
        .Add("targetRedState", &SeekparticleController::targetRedState)
        .Method("Seek", &SeekparticleController::Seek)
        .Method("Release", &SeekparticleController::Release);
}

void SeekparticleController::Seek() {
    Emit(seekRadius, -speed);
    targetRedState = 1.0f;
}

void SeekparticleController::Release() {
    Emit(0.0f, speed);
    targetRedState = 0.0f;
}

void SeekparticleController::OnCreate() {
    particle = GetComponent<ParticleSystem>();
    // The sign of the authored speed is dropped, so -3 and 3 both give a Seek at -3 and a Release
    // at 3.
    speed = std::abs(particle->StartSpeed());
    // Read before the first Emit, which overwrites the radius on the system itself.
    seekRadius = particle->Shape().radius;
    ShowRedState();
}

void SeekparticleController::OnFrame() {
    // At a change speed of 10, going from 0 to 1 takes 0.1 real seconds.
    redState = MoveTowards(redState, targetRedState, redStateChangeSpeed * Time::RealDelta());
    ShowRedState();
}

void SeekparticleController::Emit(float radius, float startSpeed) const {
    // Only the burst depends on this switch; the callers change the colour target regardless.
    if (!spawnParticle) return;
    particle->Shape().radius = radius;
    particle->SetStartSpeed(startSpeed);
    particle->Emit(particleCount);
}

void SeekparticleController::ShowRedState() const {
    shieldRenderer->Values().SetFloat("_RedState", redState);
}
