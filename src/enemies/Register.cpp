#include "enemies/Register.h"

#include "enemies/aim/EnemyAim.h"
#include "enemies/aim/EnemyAimLine.h"
#include "enemies/beams/LazerGunReflectQueue.h"
#include "enemies/beams/SnaperGun.h"
#include "enemies/beams/SnaperGunReflect.h"
#include "enemies/beams/SnaperGunReflectQueue.h"
#include "enemies/bullets/EnemyBullet.h"
#include "enemies/bullets/EnemyShotGunBullet.h"
#include "enemies/bullets/baseBullet.h"
#include "enemies/bullets/baseBullet3D.h"
#include "enemies/core/DeathCreation.h"
#include "enemies/core/EnemyController.h"
#include "enemies/core/EnemyDeadRotate.h"
#include "enemies/core/EnemyShowParticle.h"
#include "enemies/movers/EnemyRobot.h"
#include "enemies/weapons/EnemyWeaponAIControl.h"
#include "enemies/weapons/EnemyWeaponControl.h"
#include "enemies/weapons/FastEnemyWeaponControl.h"
#include "enemies/weapons/NormalGun.h"
#include "engine/content/Registry.h"

void RegisterEnemies(engine::Registry& registry) {
    registry.Add<EnemyController>();
    registry.Add<DeathCreation, EnemyShowParticle, EnemyDeadRotate>();
    registry.Add<EnemyAim, AimPlayer, EnemyAimLine>();
    registry.Add<NormalGun, EnemyWeaponControl, EnemyWeaponAIControl, FastEnemyWeaponControl>();
    registry.Add<SnaperGun, SnaperGunReflect, SnaperGunReflectQueue, LazerGunReflectQueue>();
    registry.Add<EnemyBullet, EnemyShotGunBullet, baseBullet, baseBullet3D>();
    registry.Add<EnemyRobot>();
}
