/*
 * Adds the battle module's component classes to the registry, grouped by feature, so that scenes
 * and templates can name them. MakeGameRegistry calls the one function here after the engine,
 * framework, data and services classes are in. The types go in as template arguments, which is why
 * their headers are included above.
 */
#include "battle/Register.h"

#include "battle/BattleManager.h"
#include "battle/LazerGen.h"
#include "battle/ball/BallCues.h"
#include "battle/ball/RoleController.h"
#include "battle/ball/TrailController.h"
#include "battle/camera/CameraHandles.h"
#include "battle/camera/GameCamera.h"
#include "battle/flow/GameSceneController.h"
#include "battle/gold/DropGold.h"
#include "battle/gold/PropFollow.h"
#include "battle/input/InputPanel.h"
#include "battle/input/JoyStickHandler.h"
#include "battle/robot/PickUpController.h"
#include "battle/robot/RobotController.h"
#include "battle/robot/bullets/CyclePoint.h"
#include "battle/robot/bullets/PlayerBullet2.h"
#include "battle/robot/bullets/PlayerReboundBullet.h"
#include "battle/robot/bullets/TarminBullet.h"
#include "battle/robot/bullets/TarminStabBullet.h"
#include "battle/robot/guns/PlayerLazerGun.h"
#include "battle/robot/guns/PlayerLazerGun2.h"
#include "battle/robot/guns/PlayerMirrorGun.h"
#include "battle/robot/guns/PlayerRycleGun.h"
#include "battle/robot/guns/PlayerShootGun.h"
#include "battle/robot/guns/PlayerStabGun.h"
#include "battle/skills/AttackToClearSkill.h"
#include "battle/skills/BulletTimeSkill.h"
#include "battle/skills/MovingDirectionSkill.h"
#include "battle/skills/props/BulletTimeObj.h"
#include "battle/skills/props/BulletTimeTrigger.h"
#include "battle/skills/props/PickUps.h"
#include "battle/skills/props/RemoveSkills.h"
#include "battle/skills/props/SkillGenericController.h"
#include "battle/skills/role/DefenceSkills.h"
#include "battle/skills/role/FlashSkill.h"
#include "battle/skills/role/HitDirectionSkill.h"
#include "battle/skills/role/LaserSkills.h"
#include "battle/skills/role/MotionSkills.h"
#include "battle/skills/role/ShotSkills.h"
#include "battle/triggers/CloseInput.h"
#include "battle/triggers/OpenNextLevel.h"
#include "battle/triggers/PlayerArrivedTrigger.h"
#include "battle/triggers/ScriptedTriggers.h"
#include "battle/tutorial/TeachBall.h"
#include "battle/tutorial/TeachPoint.h"
#include "battle/tutorial/TechController.h"
#include "battle/tutorial/TechPanel.h"
#include "engine/content/Registry.h"

// The compiler does not notice a class that is left out, so a new component needs both its include
// and a place in one of these lists.
void RegisterBattle(engine::Registry& registry) {
    // BattleManager can be made without arguments, as its constructor supplies a battle to stand
    // in until a real one starts.
    registry.Add<Vexa::BattleManager, Vexa::Controller::GameSceneController>();
    // RoleController finds TrailController on the trail object that it wears and not on its own,
    // so the two belong to different templates.
    registry.Add<Vexa::Player::RoleController, TrailController>();
    // A class with settings has a static Describe, as LazerGen does, which gives the field names
    // that content may fill in.
    registry.Add<LazerGen>();
    registry.Add<CameraController, GameCamera, cameraInfo, GameMainCamera>();
    registry.Add<Vexa::UI::Panel::InputPanel, Vexa::UI::Common::JoyStickHandler>();
    // The skills take several calls, but each extends the same registry; the split only keeps
    // related ones together.
    registry.Add<BulletTimeSkill, TimeScaleDown, MovingDirectionSkill, AttackToClearSkill>();
    registry.Add<FlashSkill, HitDirectionSkill, KillEnemyShotSnaper, KillEnemyShot4Snaper>();
    registry.Add<KillEnemyShotBullet, KillEnemySplit, HitWallSplit, MoveShote>();
    registry.Add<SpeedUp, OnMoveSprint, HitWallSprint, RampageSkill>();
    registry.Add<ImmunityExplosion, ImpulseShieldSkill, EnterBulletTimeShieldSkill>();
    // Some of these, such as SkillPickUpTrigger and PowerBuff, have no header of their own name
    // above and come from one that declares several classes.
    registry
        .Add<SkillGenericController, SkillPickUpTrigger, PowerBuff, RemoveSkills, BulletTimeTrigger, BulletTimeObj>();
    registry.Add<PlayerArrivedTrigger>();
    registry.Add<TechController, TechPanel, TeachPoint, TeachBall>();
    registry.Add<RobotController, PickUpController>();
    registry.Add<PlayerBullet2, PlayerReboundBullet, TarminBullet, TarminStabBullet, CyclePoint>();
    // A mixed group. SB01TimeCtrl and WinTrigger also come from a shared header.
    registry.Add<DropGold, PropFollow, CloseInput, SB01TimeCtrl, WinTrigger>();
    registry.Add<OpenNextLevel>();
    registry.Add<PlayerLazerGun, PlayerLazerGun2, PlayerMirrorGun, PlayerRycleGun, PlayerShootGun, PlayerStabGun>();
    // BallCues looks for a RoleController on its own object when it is created, so a template must
    // put both on the same object.
    registry.Add<BallCues>();
}
