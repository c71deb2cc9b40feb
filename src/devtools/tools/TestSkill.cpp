/*
 * Hooks a skill to enemy deaths and wall hits, logging each and counting only the walls.
 */
#include "devtools/tools/TestSkill.h"

#include "engine/content/Fields.h"
#include "engine/physics/Collision.h"
#include "engine/platform/Log.h"
#include "framework/App.h"
#include "framework/events/EventManager.h"

using namespace engine;
using namespace Vexa;

void TestSkill::Describe(Fields<TestSkill>& fields) {
    fields.Inherit<SkillBase>().Add("_triggerCntMax", &TestSkill::_triggerCntMax);
}

void TestSkill::OnRegist() {
    App::Event().Add(EventNames::Game::EnemyDie, this,
                     [](Vec3, Data::DamageType) { Log::Info("TestSkill OnRoleKillEnemy"); });
    Handler().onHitCollisionWall.Add({this, &TestSkill::OnHitCollisionWall});
}

void TestSkill::OnHitCollisionWall(const Collision& collision) {
    ++_currentTriggerCnt;
    Log::Info("TestSkill OnHitWall:{0}=>{1}:{2}", collision.object->Name(), _triggerCntMax, _currentTriggerCnt);
    // With a maximum of 3, the third hit reports the skill lost. The count goes up before this
    // test, so a maximum of 0 or 1 does so on the first.
    if (_currentTriggerCnt >= _triggerCntMax) SendLostMessage();
}
