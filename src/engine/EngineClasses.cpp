#include "engine/audio/AudioSource.h"
#include "engine/content/Registry.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Effectors.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

Registry Registry::WithEngineClasses() {
    Registry registry;
    registry.Add<AudioSource>();
    registry.Add<Rigidbody, CircleCollider, BoxCollider, PolygonCollider, EdgeCollider, OneWayEffector, AreaEffector>();
    return registry;
}

}  // namespace engine
