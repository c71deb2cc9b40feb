#pragma once

#include "framework/resource/ElementBehavior.h"

namespace engine {
class AudioSource;
}

namespace Vexa::Common {

// The mark of a pooled sound. It plays whenever its object becomes active and, unless it loops, parks the object
// again once the clip's length has passed in game time. It stands after its source among the object's components.
class AudioRecycle : public Element::ElementBehavior {
public:
    static void Describe(engine::Fields<AudioRecycle>& fields);

    void Recycle();

private:
    void OnEnable() override;

    engine::Ref<engine::AudioSource> _audioSource;
};

}  // namespace Vexa::Common
