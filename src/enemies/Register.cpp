/*
 * Tells a registry which enemy types exist. RegisterEnemies is a run of Add calls whose template
 * arguments name the types, and it keeps nothing itself: the result lies in the registry that the
 * caller passes in. Each argument has to be a declared type, so a new one needs its header above
 * as well as a place in one of the calls.
 */
#include "enemies/Register.h"

#include "enemies/ai/AIActions.h"
#include "enemies/ai/Decisions.h"
#include "enemies/ai/EnemyMoveAI.h"
#include "enemies/ai/EnemyStatsPara.h"
#include "enemies/ai/StateControllerShieldSkill.h"
#include "enemies/aim/EnemyAim.h"
#include "enemies/aim/EnemyAimLine.h"
#include "enemies/artillery/MissileBullet.h"
#include "enemies/artillery/missileLanucher.h"
#include "enemies/artillery/mortarFakeProjectile_V3.h"
#include "enemies/artillery/mortar_V3.h"
#include "enemies/beams/LazerGunReflectQueue.h"
#include "enemies/beams/SnaperGun.h"
#include "enemies/beams/SnaperGunReflect.h"
#include "enemies/beams/SnaperGunReflectQueue.h"
#include "enemies/bullets/EnemyBullet.h"
#include "enemies/bullets/EnemyShotGunBullet.h"
#include "enemies/bullets/baseBullet.h"
#include "enemies/bullets/baseBullet3D.h"
#include "enemies/carriers/D_Ci.h"
#include "enemies/carriers/D_Ci_Attack.h"
#include "enemies/carriers/RobotCarrier.h"
#include "enemies/carriers/RobotCarrier2.h"
#include "enemies/carriers/RobotCarrier2weapon.h"
#include "enemies/core/DeathCreation.h"
#include "enemies/core/EnemyController.h"
#include "enemies/core/EnemyDeadRotate.h"
#include "enemies/core/EnemyShowParticle.h"
#include "enemies/core/SandwichCookies.h"
#include "enemies/hunters/borisTheFist.h"
#include "enemies/hunters/zeaBot.h"
#include "enemies/movers/EnemyMove.h"
#include "enemies/movers/EnemyRobot.h"
#include "enemies/snake/SnakeHead.h"
#include "enemies/snake/SnakePart.h"
#include "enemies/snake/SnakeTargetTest.h"
#include "enemies/weapons/AttackPoint.h"
#include "enemies/weapons/EnemyWeaponAIControl.h"
#include "enemies/weapons/EnemyWeaponControl.h"
#include "enemies/weapons/FastEnemyWeaponControl.h"
#include "enemies/weapons/NormalGun.h"
#include "engine/content/Registry.h"

void RegisterEnemies(engine::Registry& registry) {
    registry.Add<EnemyController>();
    registry.Add<DeathCreation, EnemyShowParticle, EnemyDeadRotate>();
    // AimPlayer has no header of its own name above; it comes in through one of the others.
    registry.Add<EnemyAim, AimPlayer, EnemyAimLine>();
    registry.Add<NormalGun, EnemyWeaponControl, EnemyWeaponAIControl, FastEnemyWeaponControl>();
    registry.Add<SnaperGun, SnaperGunReflect, SnaperGunReflectQueue, LazerGunReflectQueue>();
    registry.Add<EnemyBullet, EnemyShotGunBullet, baseBullet, baseBullet3D>();
    registry.Add<EnemyRobot, EnemyMove>();
    registry.Add<RobotCarrier, RobotCarrier2, RobotCarrier2weapon, D_Ci, D_Ci_Attack>();
    registry.Add<SnakeHead, SnakePart, SnakeTargetTest>();
    // baseEnemy also arrives through a header with another name, so check for such types before
    // dropping an include that looks unused.
    registry.Add<baseEnemy, borisTheFist, zeaBot>();
    // The spelling missileLanucher is the class's own and has to be kept here.
    registry.Add<missileLanucher, MissileBullet, mortar_V3, mortarFakeProjectile_V3>();
    registry.Add<AttackPoint, SandwichCookies>();
    // A type stands only for itself: naming StateController does not name
    // StateControllerShieldSkill, nor does EnemyStatsPara cover EnemyStatsPara_Shield.
    registry
        .Add<StateController, StateControllerShieldSkill, EnemyMoveAI, State, EnemyStatsPara, EnemyStatsPara_Shield>();
    // Five of these share a stem with a decision below, such as ChargeEndAction and
    // ChargeEndDecision. They are separate types, and each needs its own entry.
    registry.Add<NoneAction, AttackAction, UpAction, DnAction, Move2PlayerAction, Dodge2PlayerAction,
                 Return2BirthAction, SentinelAction, Sentinel2AlertAction, Alert2SentinelAction, SentinelShieldAction,
                 ChargeAction, ChargeEndAction, ChargeCDAction, WaitTimeAction>();
    // DistanceDecision comes as three types, ending in Birth, Chase and Dodge, and listing one
    // does not cover the others.
    registry.Add<PlayerAliveDecision, LookCircleDecision, DistanceDecisionBirth, DistanceDecisionChase,
                 DistanceDecisionDodge, Sentinel2AlertDecision, Alert2SentinelDecision, ChargeEndDecision,
                 ChargeCDDecision, WaitTimeDecision>();
}
