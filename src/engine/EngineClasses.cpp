#include "engine/content/Registry.h"

namespace engine {

Registry Registry::WithEngineClasses() {
    Registry registry;
    return registry;
}

}  // namespace engine
