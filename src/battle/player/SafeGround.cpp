/*
 * Judges the floor with circle queries scaled by the body's radius, so bodies of different sizes
 * share the same rules. Being over ground takes one touch, while being safe needs no threat
 * nearby, no falling floor nearby and ground under a whole ring of probes.
 */
#include "battle/player/SafeGround.h"

#include "data/settings/LayerResources.h"
#include "devtools/GizmosUtility.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "level/traps/PassThrough.h"

using namespace engine;

namespace {

// Both in radii of the body.
constexpr float kClearance = 2.0f;
constexpr float kProbeSize = 0.2f;
constexpr int kProbeCount = 6;

// The probes stand 60 degrees apart. For a radius of 0.5 they lie 1 unit from the centre and are
// 0.1 in radius.
Vec2 ProbeOffset(int index, float radius) {
    return Rotated({0.0f, kClearance * radius}, 360.0f * static_cast<float>(index) / kProbeCount);
}

// Floor with a GroundFall still counts as ground in IsOverGround, so it has to be ruled out
// separately; one such piece within the distance is enough.
bool IsNearFallingFloor(Vec2 position, float distance) {
    for (const Ref<Collider>& floor : Physics::OverlapCircleAll(position, distance, LayerResources::ground())) {
        if (floor->GetComponent<GroundFall>()) return true;
    }
    return false;
}

}  // namespace

bool IsOverGround(Vec2 position, float radius) {
    return static_cast<bool>(Physics::OverlapCircle(position, radius, LayerResources::ground()));
}

bool IsSafeGround(Vec2 position, float radius) {
    const LayerMask threats = LayerResources::enemy() | LayerResources::damage() | LayerMask::Named({"default"});
    if (Physics::OverlapCircle(position, kClearance * radius, threats)) return false;
    if (IsNearFallingFloor(position, kClearance * radius)) return false;
    for (int probe = 0; probe < kProbeCount; ++probe) {
        // One probe without ground rejects the spot. The centre is not probed here; PitFall checks
        // it first with IsOverGround.
        if (!IsOverGround(position + ProbeOffset(probe, radius), kProbeSize * radius)) return false;
    }
    return true;
}

void DrawSafeGroundProbes(Gizmos& gizmos, Vec3 position, float radius) {
    constexpr Color kRed{1.0f, 0.0f, 0.0f};
    constexpr float kSides = 30.0f;
    GizmosUtility::DrawCircle2D(gizmos, position, kClearance * radius, kRed, kSides);
    for (int probe = 0; probe < kProbeCount; ++probe)
        GizmosUtility::DrawCircle2D(gizmos, position + ToVec3(ProbeOffset(probe, radius)), kProbeSize * radius, kRed,
                                    kSides);
}
