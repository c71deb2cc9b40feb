/*
 * Restarts a pooled sound on each activation and, for a clip that does not loop, schedules its own
 * return to the pool.
 */
#include "framework/sound/AudioRecycle.h"

#include "engine/audio/AudioSource.h"
#include "engine/content/Fields.h"
#include "framework/App.h"
#include "framework/resource/ResourceManager.h"

using namespace engine;

namespace Vexa::Common {

void AudioRecycle::Describe(Fields<AudioRecycle>& fields) {
    fields.Inherit<ElementBehavior>().Add("_audioSource", &AudioRecycle::_audioSource);
}

void AudioRecycle::Recycle() {
    App::Resource().Recycle(*this);
}

void AudioRecycle::OnEnable() {
    _audioSource->Stop();
    // Drops a return still pending from an earlier activation, which would cut the new playback
    // short.
    CancelCalls();
    _audioSource->Play();
    if (!_audioSource->IsLooping()) CallAfter(_audioSource->Clip().Length(), {this, &AudioRecycle::Recycle});
}

}  // namespace Vexa::Common
