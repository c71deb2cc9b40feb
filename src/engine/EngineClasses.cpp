#include "engine/audio/AudioSource.h"
#include "engine/content/Registry.h"

namespace engine {

Registry Registry::WithEngineClasses() {
    Registry registry;
    registry.Add<AudioSource>();
    return registry;
}

}  // namespace engine
