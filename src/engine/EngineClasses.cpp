/*
 * Builds a registry that holds the engine's own classes, from animation and physics to rendering
 * and interface. Each call returns a fresh one by value. An Engine takes its registry at
 * construction and afterwards shows it as const, so further classes have to be added before that.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/FollowRig.h"
#include "engine/animation/Timeline.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Registry.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Effectors.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PostProcessing.h"
#include "engine/render/effects/LineRenderer.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/render/effects/TrailRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Rect.h"
#include "engine/ui/SceneSprite.h"
#include "engine/ui/SceneText.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace engine {

Registry Registry::WithEngineClasses() {
    Registry registry;
    // Some of the classes named in these calls, such as FollowLimits, have no header of their own
    // among the includes. Their declarations come in through the others, so an include that looks
    // spare may still be needed.
    registry.Add<FollowRig, FollowLimits, CameraShake>();
    registry.Add<Animator, Timeline>();
    registry.Add<AudioSource>();
    registry.Add<Rigidbody, CircleCollider, BoxCollider, PolygonCollider, EdgeCollider, OneWayEffector, AreaEffector>();
    registry.Add<Camera, Light, MeshRenderer, Bloom, PostProcessing>();
    registry.Add<Material, PostProfile, RenderTarget>();
    registry.Add<Canvas, CanvasGroup, Rect, Layout, Mask, Image, Text, SceneSprite, SceneText>();
    registry.Add<Button, Toggle, ToggleGroup, ScrollView>();
    registry.Add<LineRenderer, ParticleSystem, TrailRenderer>();
    return registry;
}

}  // namespace engine
