#pragma once

#include "engine/scene/Component.h"

namespace engine {
class AudioSource;
class ParticleSystem;
}  // namespace engine
class EnemyAimLine;

// Something on an enemy's muzzle that knows how to fire once, along its up axis. A fire controller says when.
class EnemyWeapon : public engine::Component {
public:
    static void Describe(engine::Fields<EnemyWeapon>& fields);

    virtual void Fire() {}

    // Whether it runs by itself and is never told to fire.
    bool IsLazer() const { return isLazer; }
    // Who shoots. Its own bullets pass through it.
    void SetUser(engine::Ref<engine::Object> user) { _user = user; }
    // Does nothing for a weapon that shows none.
    void CreateAimLine();

protected:
    void OnStart() override { CreateAimLine(); }

    // The flare and the noise of a shot.
    void FlashAt(const engine::Object& muzzle) const;
    void PlayShot() const;

    int aimLineReflectTime = 4;
    engine::Ref<EnemyAimLine> aimLine;
    engine::Ref<engine::Object> _user;

private:
    bool isLazer = false;
    bool drawAimLine = false;
    engine::Ref<engine::ParticleSystem> flash;  // optional, like the sound
    engine::Ref<engine::AudioSource> sound;
};
