/*
 * Runs a cycle of charging, waiting and shooting on one timer. UpdateGun traces the beam in all
 * three phases and passes what it touched to Shoot, which calls Strike once when the shot is far
 * enough along. Strike does the damage, finds the enemies to leap to, and lays particles along the
 * leaps and the beam. Clear puts the cycle back to the start of a charge whenever the gun is
 * created or switched.
 */
#include "battle/robot/guns/PlayerLazerGun2.h"

#include <algorithm>

#include "battle/BattleManager.h"
#include "battle/LazerGen.h"
#include "battle/robot/HurtEnemy.h"
#include "data/settings/LayerResources.h"
#include "enemies/beams/BeamParts.h"
#include "enemies/core/EnemyController.h"
#include "engine/content/Fields.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Log.h"
#include "engine/render/effects/ParticleSystem.h"
#include "framework/App.h"
#include "framework/resource/ResourceManager.h"
#include "framework/sound/SoundManager.h"

using namespace engine;
using namespace Vexa;

namespace {

constexpr Vec3 kTowardsCamera{0.0f, 0.0f, -0.5f};
constexpr int kParticlesPerTwoUnits = 6;

bool IsMirror(const Ref<Object>& object) {
    return LayerResources::mirror().Contains(object->Layer());
}

}  // namespace

void PlayerLazerGun2::Describe(Fields<PlayerLazerGun2>& fields) {
    using Self = PlayerLazerGun2;
    fields.Inherit<PlayerBeamGun>()
        .Add("isSplit", &Self::isSplit)
        .Add("splitNumber", &Self::splitNumber)
        .Add("splitRadius", &Self::splitRadius)
        .Add("splitDmg", &Self::splitDmg)
        .Add("WallLayer", &Self::WallLayer)
        .Add("_shootWidth", &Self::_shootWidth)
        .Add("_shootTime", &Self::_shootTime)
        .Add("_coolTime", &Self::_coolTime)
        .Add("_attackValue", &Self::_attackValue)
        .Add("_camereEffect", &Self::_camereEffect);
}

void PlayerLazerGun2::Clear() {
    _timer = 0.0f;
    _width = _shootWidth.Evaluate(0.0f);
    _cooling = true;
    _canAttack = _shooting = false;
    ClearBeam();
    SetValue(0.0f);
}

void PlayerLazerGun2::UpdateGun() {
    // Traced before the phase is looked at, so the sight line shows during the charge too. It uses
    // the width that the last frame left, and a strike in this frame hits what this trace touched.
    const std::vector<Ref<Object>>& touched = Trace(_width, AtEnemy::Stop);
    if (_cooling) {
        // _shooting keeps a shot going once it has begun, even if the target or the mirror is
        // lost. While waiting, nothing moves the timer.
        Charge();
    } else if (_shooting || enableFire() || std::ranges::any_of(touched, IsMirror)) {
        Shoot(touched);
    }
}

void PlayerLazerGun2::Charge() {
    _timer += Time::Delta();
    SetValue(InverseLerp(0.0f, _coolTime, _timer));
    if (_timer <= _coolTime) return;
    // The overshoot carries into the shot: with a _coolTime of 2 and a timer of 2.03, the shot
    // starts with 0.03 seconds behind it.
    _timer -= _coolTime;
    _cooling = false;
    _canAttack = true;
    App::Sound().PlaySnaperCharge();
}

void PlayerLazerGun2::Shoot(const std::vector<Ref<Object>>& touched) {
    _shooting = true;
    _timer += Time::Delta();
    // The comparison caps the share at 1 and also avoids dividing by a _shootTime of zero.
    const float share = _timer < _shootTime ? _timer / _shootTime : 1.0f;
    _width = _shootWidth.Evaluate(share);
    // With a _shootTime of 0.5 and an _attackValue of 0.8, the strike comes on the first frame
    // past 0.4 seconds. A long frame that jumps to the end still strikes, because the share is
    // then 1; so _attackValue must stay below 1. _canAttack, set again only by a full charge,
    // limits it to one strike a shot.
    if (_canAttack && share > _attackValue) {
        _canAttack = false;
        Log::Info("{}", share);
        Strike(touched);
    }

    if (_timer < _shootTime) return;
    // What is left over counts towards the next charge.
    _timer -= _shootTime;
    _cooling = true;
    _shooting = false;
    SetValue(0.0f);
}

void PlayerLazerGun2::Strike(const std::vector<Ref<Object>>& touched) {
    ShakeCamera(_camereEffect);
    if (IsWalking()) {
        App::Sound().PlaySnaperMoveShoot();
    } else {
        App::Sound().PlaySnaperStopShoot();
    }
    Recoil(0);
    Flash(*_muzzle);

    std::vector<LazerGen::LazerData> leaps;
    for (const Ref<Object>& victim : touched) {
        // HurtEnemy comes first in the test, so the damage is dealt whether or not the gun splits.
        // Where it answers false, nothing leaps.
        if (!HurtEnemy(victim, _damageValue, _damageType) || !isSplit) continue;
        for (const Ref<EnemyController>& enemy : FindSplitTargets(*victim)) {
            // The end of the leap is noted before the damage, so it does not depend on what the
            // hit does to the enemy.
            leaps.push_back({victim->Position(), enemy->Owner().Position()});
            enemy->Damage(splitDmg, _damageType);
        }
    }
    _lazerGen->AttackLine(leaps);

    // Has to come before ShowParticles, which takes the index modulo the number of systems and
    // would divide by zero on an empty list.
    MakeParticles();
    for (std::size_t i = 0; i < leaps.size(); ++i)
        ShowParticles(i, leaps[i].StartPoint + kTowardsCamera, leaps[i].OverPoint + kTowardsCamera);
    const std::vector<Vec3>& beam = BeamPoints();
    // Written as i + 1 because the size is unsigned: size minus 1 would wrap round on an empty
    // beam.
    for (std::size_t i = 0; i + 1 < beam.size(); ++i) ShowParticles(i, beam[i], beam[i + 1]);
}

// Once there are enough, a newcomer displaces the first that is farther off, which need not be the farthest.
std::vector<Ref<EnemyController>> PlayerLazerGun2::FindSplitTargets(const Object& struck) const {
    const auto distanceTo = [&struck](const Ref<EnemyController>& enemy) {
        return Distance(struck.Position(), enemy->Owner().Position());
    };

    std::vector<Ref<EnemyController>> kept;
    for (const Ref<EnemyController>& enemy : App::Battle().Enemys()) {
        if (!enemy || &enemy->Owner() == &struck) continue;
        const float distance = distanceTo(enemy);
        const Vec2 way = enemy->Owner().Position2D() - struck.Position2D();
        // The cheap distance test goes first, so a ray is cast only for enemies in range. The ray
        // is as long as the gap, so walls behind the enemy do not count.
        if (distance > splitRadius || Physics::Raycast(struck.Position2D(), way, distance, WallLayer)) continue;

        if (std::ssize(kept) < splitNumber) {
            kept.push_back(enemy);
            continue;
        }
        // With a splitNumber of 2 and enemies kept at 3 and 5, a newcomer at 2 replaces the one at
        // 3 and leaves 2 and 5. With a splitNumber of 0 the list stays empty and nothing is found
        // here.
        const auto farther =
            std::ranges::find_if(kept, [&](const auto& rival) { return distanceTo(rival) > distance; });
        if (farther != kept.end()) *farther = enemy;
    }
    return kept;
}

void PlayerLazerGun2::MakeParticles() {
    // Three bounces make four stretches, hence the <=. Systems are kept between shots, so later
    // calls add none unless the bounce count has grown.
    while (std::ssize(_linePs) <= _maxReflactCnt) {
        const Ref<Object> particles = App::Resource().Create("Particle", "SnaperShapeParticle_Player");
        particles->SetParent(Owner());
        _linePs.push_back(particles->GetComponent<ParticleSystem>());
    }
}

// Particles stay where they were born, so one system can serve any number of stretches.
void PlayerLazerGun2::ShowParticles(std::size_t index, Vec3 from, Vec3 to) {
    ParticleSystem& particles = *_linePs[index % _linePs.size()];
    const float halfLength = StretchParticles(particles, from, to);
    // The half length is rounded down first: 5 units give 2, so 12 particles, and a stretch
    // shorter than 2 units gives none.
    particles.Emit(kParticlesPerTwoUnits * FloorToInt(halfLength));
}
