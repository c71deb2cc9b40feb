#pragma once

#include <map>

#include "battle/camera/CameraController.h"
#include "battle/camera/CameraEffectType.h"
#include "engine/core/Curve.h"
#include "framework/input/ISteeringView.h"

namespace engine {
class CameraShake;
class FollowRig;
class Material;
struct PostProfile;
}  // namespace engine

class GlitchEffect;
class ScanEffect;

// The poses of the level's camera: at rest in the tilted and in the flat view, and three close-ups.
enum class CloseupType { squintMode, notSquintMode, one, two, three };

struct CloseupData {
    static void Describe(engine::Fields<CloseupData>& fields);

    engine::Ref<engine::Object> CloseupLocalTf;
    float CloseupFov = 45.0f;
    engine::Curve CloseupCurve;
    float CloseupTime = 0.0f;  // real seconds to get there
};

struct closeupdataStruct {
    static void Describe(engine::Fields<closeupdataStruct>& fields);

    CloseupType CType = CloseupType::one;
    CloseupData CData;
};

// The camera of a level. A follow rig carries it after the player; on top of that it tilts, zooms, shakes, moves in
// for close-ups and for the victory, and wears the chapter's colours. All its own moves run on real time.
// Fields of view are given for a 9:16 screen, and widened for any other.
class GameCamera : public CameraController, public Vexa::ISteeringView {
public:
    using EffectTypes = CameraEffectType;

    static void Describe(engine::Fields<GameCamera>& fields);

    static engine::Ref<GameCamera> Inst() { return _inst; }

    // Activity chapters keep the template's look.
    void SetChapter(int id);

    void SetTarget(engine::Ref<engine::Object> target, bool forceCenter);
    void AddTarget(engine::Ref<engine::Object> target);
    void RemoveTarget(engine::Ref<engine::Object> target);
    // Follows the player alone again.
    void ReMoveTarget();
    void CenterOnTargets();
    void UseUnscaleTime(bool isUsed);

    // These two ease.
    void ZoomTo(float fov) { targetFov = fov * fovMultiplier; }
    void ZoomBack() { ZoomTo(defultFov); }
    void SetFov(float value);

    // Moves to the pose and holds it until the camera is sent elsewhere.
    void ToTransform(CloseupType ctype);
    void ToCloseUpBack() { ToTransform(RestType()); }
    void AddCloseUpData(CloseupType ctype, CloseupData data);
    void RemoveCloseUpData(CloseupType ctype) { _closeupDatas.erase(ctype); }
    void ToEndPos();

    void ScanEffect(engine::Vec3 pos);

    engine::Vec2 TransformDirection(engine::Vec2 direction) const override;
    // Where a direction in the level points on the screen.
    engine::Vec2 InverseTransformDirection(engine::Vec3 direction) const;

private:
    struct ChapterLook {
        static void Describe(engine::Fields<ChapterLook>& fields);

        engine::Ref<engine::PostProfile> post;
        engine::Ref<engine::Material> scanMat;
    };

    void OnCreate() override;
    void OnFrame() override;

    void OnCameraEffect(CameraEffectType effect);
    void ApplyMode(bool isSquintMode);
    void ReadTestKeys();
    CloseupType RestType() const { return _squintMode ? CloseupType::squintMode : CloseupType::notSquintMode; }
    // As SetFov takes it.
    float Fov() const;

    engine::Routine MoveToCloseup(CloseupData pose);
    engine::Routine MoveToEnd();

    static inline engine::Ref<GameCamera> _inst;

    engine::Ref<engine::FollowRig> _followRig;
    engine::Ref<engine::CameraShake> _followShake;
    engine::Ref<::ScanEffect> _scanEffect;
    engine::Ref<GlitchEffect> _glitchEffect;
    float zoomSpeed = 30.0f;  // degrees a second

    // The tilted view's poses, at rest and after a victory.
    engine::Ref<engine::Object> _tran;
    float _fov = 45.0f;
    engine::Ref<engine::Object> _endTran;
    float _endFov = 38.0f;
    // The flat view's.
    engine::Ref<engine::Object> _tran2;
    float _fov2 = 45.0f;
    engine::Ref<engine::Object> _endTran2;
    float _endFov2 = 38.0f;

    engine::Curve _CloseupCurve;  // of the way back to rest
    float _CloseupTime = 0.5f;
    engine::Curve _endCurve;
    float _endTime = 2.0f;
    engine::Ref<engine::Object> _closeupRoot;  // holds the close-ups' poses, and is put on the player
    std::vector<closeupdataStruct> structList;
    std::vector<ChapterLook> _chapters;  // from chapter 1 on

    std::map<CloseupType, CloseupData> _closeupDatas;
    engine::Ref<engine::Object> _camTran;
    bool _squintMode = true;
    float fovMultiplier = 1.0f;
    float defultFov = 45.0f;
    float targetFov = 45.0f;  // with the multiplier
    engine::JobHandle coro;   // the close-up
};
