#pragma once

#include "framework/IManager.h"

namespace engine {
class AudioSnapshot;
}

namespace Vexa {

// Knows the game's sounds by name and keeps the one piece of music that is playing. A sound is a pooled object of
// the type "Audio" that plays when it is made and parks itself when it is over.
class SoundManager : public IManager {
public:
    static void Describe(engine::Fields<SoundManager>& fields);

    // Blend to the mix of the pause screen, and back.
    void SetPause();
    void SetResume();

    void Mute();
    void UnMute();

    // Music replaces the music before it and goes on across scene loads.
    void PlayMenuBGM() { PlayMusic("MenuBGM"); }
    void PlayGameBGM() { PlayMusic("GameBGM"); }
    void StopBGM();

    void PlayWallHit() { Play("Hit1"); }
    void PlayEnemyDead() { Play("EnemyDead"); }
    void PlayCheckPoint() { Play("CheckPoint"); }
    void PlaySnaperCharge() { Play("SnaperCharge"); }
    void PlaySnaperShootA() { Play("SnaperShootA"); }
    void PlaySnaperShootB() { Play("SnaperShootB"); }
    void PlaySnaperStopShoot() { PlaySnaperShootA(); }
    void PlaySnaperMoveShoot() { PlaySnaperShootB(); }
    void PlayInjured() { Play("Injured"); }
    void PlayDead() { Play("Dead"); }
    void PlayTurnBlue() { Play("TurnBlue"); }
    void PlayTurnOrange() { Play("TurnOrange"); }
    void PlayGetBonus() { Play("GetBonus"); }
    void PlayGunShoot() { Play("GunShoot"); }
    void PlayGunShoot2() { Play("GunShoot2"); }
    void PlayGunReloadA() { Play("GunReloadA"); }

private:
    void Play(const char* name);
    void PlayMusic(const char* name);

    engine::Ref<engine::AudioSnapshot> _pauseSnapshot;
    engine::Ref<engine::AudioSnapshot> _unpauseSnapshot;
    engine::Ref<engine::Object> _currentBgm;
};

}  // namespace Vexa
