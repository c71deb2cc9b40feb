/*
 * Holds what weapons share: the aim line made at the start, and the flare and sound that a derived
 * weapon's Fire can call for.
 */
#include "enemies/weapons/EnemyWeapon.h"

#include "enemies/aim/EnemyAimLine.h"
#include "enemies/core/EnemyUtils.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Fields.h"
#include "engine/render/effects/ParticleSystem.h"
#include "framework/App.h"
#include "framework/resource/ResourceManager.h"

using namespace engine;
using Vexa::App;

void EnemyWeapon::Describe(Fields<EnemyWeapon>& fields) {
    fields.Add("isLazer", &EnemyWeapon::isLazer)
        .Add("drawAimLine", &EnemyWeapon::drawAimLine)
        .Add("aimLineReflectTime", &EnemyWeapon::aimLineReflectTime)
        .Add("flash", &EnemyWeapon::flash)
        .Add("sound", &EnemyWeapon::sound);
}

void EnemyWeapon::CreateAimLine() {
    // `aimLine` stays null for such a weapon, so derived classes have to test it before use.
    if (!drawAimLine) return;
    aimLine = EnemyUtils::Attach(App::Resource().GetPrefab("Buff", "Buff_EnemyAimLine"), Owner())
                  ->GetComponent<EnemyAimLine>();
    aimLine->SetReflectTime(aimLineReflectTime);
}

void EnemyWeapon::FlashAt(const Object& muzzle) const {
    if (!flash) return;
    // The flare takes the muzzle's place and rotation before it emits, so one flare can serve
    // whichever muzzle is passed in.
    flash->Owner().SetPosition(muzzle.Position());
    flash->Owner().SetRotation(muzzle.Rotation());
    flash->Emit(1);
}

void EnemyWeapon::PlayShot() const {
    if (sound) sound->Play();
}
