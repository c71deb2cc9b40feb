#pragma once

#include <optional>

#include "battle/player/IPlayerController.h"
#include "battle/player/RoleInfo.h"

class RobotController;

namespace Vexa::Player {
class RoleController;
}

// The player during one big level, as the rest of the game reaches it: its state, its ball, whichever controller
// it steers now, and the point that the camera and the enemies follow. It turns damage into death.
//
// The ball and the target survive scene loads. A robot belongs to its level.
class PlayerSystem : public engine::Tracked {
public:
    void Init(int roleId, int trailId, int life, bool isRebound);
    // Every frame: keeps the target on the player.
    void Update();
    void Destroy();

    Vexa::Data::RoleInfo& Info() { return _info.value(); }
    void UpdateRole(int roleId) { Info().SetRoleId(roleId); }
    void UpdateTrail(int trailId) { Info().SetTrailId(trailId); }

    engine::Ref<IPlayerController> current() const { return _currentController; }
    // The ball, also while a robot is being steered.
    engine::Ref<Vexa::Player::RoleController> role() const { return _ballController; }
    bool CurrentIsRole() const { return _currentController && _currentController == _ballController; }
    // The current controller, if that is a robot.
    engine::Ref<RobotController> robot() const;
    bool isRobot() const { return _currentController && !CurrentIsRole(); }

    // There may be none.
    void ChangeController(engine::Ref<IPlayerController> controller);
    void RevertToBall();
    // Also shows the ball there.
    void RevertToBall(engine::Vec3 position);

    engine::Ref<engine::Object> target() const { return _target; }
    // The target follows this instead, until it is cleared or the controller changes.
    void SetForceTarget(engine::Ref<engine::Object> target) { _forceTarget = target; }

    // Whether controllers may read the stick.
    bool enableInput() const { return _enableInput; }
    void SetInputStatus(bool isEnable) { _enableInput = isEnable; }
    // Whether damage counts.
    void SetInjured(bool useInjured) { _enableInjured = useInjured; }

    // Damage that has got past the controller's own shields. At 0 hit points the role dies, once.
    void Injured(int blood, Vexa::Data::DamageType damageType);

private:
    void InitTarget();
    void InitPlayer();

    std::optional<Vexa::Data::RoleInfo> _info;
    engine::Ref<IPlayerController> _currentController;
    engine::Ref<Vexa::Player::RoleController> _ballController;
    engine::Ref<engine::Object> _target;
    engine::Ref<engine::Object> _forceTarget;
    bool _enableInput = false;
    bool _enableInjured = false;
};
