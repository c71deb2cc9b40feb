/*
 * Plays sounds through the resource manager's pool and controls the mixer. One-shot sounds are not
 * tracked after they start; music is held in _currentBgm so that it can be replaced or stopped.
 */
#include "framework/sound/SoundManager.h"

#include "engine/audio/Mixer.h"
#include "engine/content/Fields.h"
#include "framework/App.h"
#include "framework/resource/ResourceManager.h"

using namespace engine;

namespace Vexa {
namespace {

constexpr float kSnapshotBlendSeconds = 0.2f;

}  // namespace

void SoundManager::Describe(Fields<SoundManager>& fields) {
    fields.Add("_pauseSnapshot", &SoundManager::_pauseSnapshot)
        .Add("_unpauseSnapshot", &SoundManager::_unpauseSnapshot);
}

void SoundManager::SetPause() {
    Mixer::TransitionTo(*_pauseSnapshot, kSnapshotBlendSeconds);
}

void SoundManager::SetResume() {
    Mixer::TransitionTo(*_unpauseSnapshot, kSnapshotBlendSeconds);
}

void SoundManager::Mute() {
    Mixer::SetMasterVolume(0.0f);
}

// Goes to full volume, not to whatever was set before Mute.
void SoundManager::UnMute() {
    Mixer::SetMasterVolume(1.0f);
}

void SoundManager::StopBGM() {
    // The exchange clears the reference before recycling, so a second StopBGM finds nothing and
    // cannot park the object twice.
    if (const Ref<Object> music = std::exchange(_currentBgm, nullptr)) App::Resource().Recycle(*music);
}

void SoundManager::Play(const char* name) {
    App::Resource().CreateWithAudio(name);
}

void SoundManager::PlayMusic(const char* name) {
    StopBGM();
    _currentBgm = App::Resource().CreateWithAudio(name);
    _currentBgm->SetPersistent(true);
}

}  // namespace Vexa
