#include "battle/Register.h"

#include "battle/BattleManager.h"
#include "battle/ball/RoleController.h"
#include "battle/ball/TrailController.h"
#include "battle/camera/GameCamera.h"
#include "battle/flow/GameSceneController.h"
#include "battle/input/InputPanel.h"
#include "battle/input/JoyStickHandler.h"
#include "battle/skills/AttackToClearSkill.h"
#include "battle/skills/BulletTimeSkill.h"
#include "battle/skills/MovingDirectionSkill.h"
#include "battle/triggers/PlayerArrivedTrigger.h"
#include "engine/content/Registry.h"

void RegisterBattle(engine::Registry& registry) {
    registry.Add<Vexa::BattleManager, Vexa::Controller::GameSceneController>();
    registry.Add<Vexa::Player::RoleController, TrailController>();
    registry.Add<CameraController, GameCamera>();
    registry.Add<Vexa::UI::Panel::InputPanel, Vexa::UI::Common::JoyStickHandler>();
    registry.Add<BulletTimeSkill, TimeScaleDown, MovingDirectionSkill, AttackToClearSkill>();
    registry.Add<PlayerArrivedTrigger>();
}
