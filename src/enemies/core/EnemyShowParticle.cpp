/*
 * Runs the entrance on a single timer that starts below zero by a random amount. Passing 0 plays
 * the effect, activeTime shows the target and destroyTime ends the component's object. Nothing is
 * counted until the battle reports that it has started.
 */
#include "enemies/core/EnemyShowParticle.h"

#include "battle/BattleManager.h"
#include "engine/content/Fields.h"
#include "engine/core/Random.h"
#include "engine/render/effects/ParticleSystem.h"
#include "framework/App.h"

using namespace engine;
using Vexa::App;

void EnemyShowParticle::Describe(Fields<EnemyShowParticle>& fields) {
    fields.Add("timeRandom", &EnemyShowParticle::timeRandom)
        .Add("activeTime", &EnemyShowParticle::activeTime)
        .Add("destroyTime", &EnemyShowParticle::destroyTime)
        .Add("particleSystem", &EnemyShowParticle::particleSystem)
        .Add("targetObject", &EnemyShowParticle::targetObject);
}

void EnemyShowParticle::SetObject(Object& object) {
    targetObject = object;
    object.SetActive(false);
}

void EnemyShowParticle::OnCreate() {
    // A draw of 1.5 puts the timer at -1.5, so the effect comes 1.5 seconds after the count
    // begins.
    timer -= Random::Game().Range(0.0f, timeRandom);
}

// An enemy is hidden only after it has been created, so that the battle counts it while it is still to come.
void EnemyShowParticle::OnStart() {
    if (targetObject) SetObject(*targetObject);
}

void EnemyShowParticle::OnFrame() {
    if (!startCount) {
        startCount = App::Battle().IsGameStart();
        return;
    }
    const bool wasWaiting = timer < 0.0f;
    timer += Time::Delta();
    if (wasWaiting && timer >= 0.0f) particleSystem->Play();
    // The flag is set last, and only if there is a target. It makes this happen once, so an object
    // hidden again later stays hidden.
    if (timer >= activeTime && targetObject && !std::exchange(actived, true)) targetObject->SetActive(true);
    if (timer >= destroyTime) Owner().Destroy();
}
