#include "engine/audio/AudioSource.h"
#include "engine/content/Registry.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Effectors.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PostProcessing.h"

namespace engine {

Registry Registry::WithEngineClasses() {
    Registry registry;
    registry.Add<AudioSource>();
    registry.Add<Rigidbody, CircleCollider, BoxCollider, PolygonCollider, EdgeCollider, OneWayEffector, AreaEffector>();
    registry.Add<Camera, Light, MeshRenderer, Bloom, PostProcessing>();
    registry.Add<Material, PostProfile, RenderTarget>();
    return registry;
}

}  // namespace engine
