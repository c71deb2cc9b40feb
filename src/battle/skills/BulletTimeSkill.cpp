/*
 * Turns the stick's press and release into the start and end of bullet time, and announces both
 * through BulletTimeStatus. With UseHappiness it leaves the clock alone and changes the ball's
 * MoveSpeedScale instead. TimeScaleDown only shifts the weight that bullet time is given.
 */
#include "battle/skills/BulletTimeSkill.h"

#include "battle/player/RoleInfo.h"
#include "data/tables/GameData.h"
#include "framework/App.h"
#include "framework/events/EventManager.h"
#include "framework/time/TimeManager.h"

using namespace Vexa;

namespace {

constexpr float kDeeperBy = 0.3f;

}  // namespace

void BulletTimeSkill::OnRegist() {
    Handler().onAxisDown.Add(this, &BulletTimeSkill::OnAxisDown);
    Handler().onAxisUp.Add(this, &BulletTimeSkill::OnAxisUp);
    App::Event().Add(EventNames::Game::RePowerEnterBulletTime, this, &BulletTimeSkill::ReEnterBulletTime);
}

void BulletTimeSkill::Restore() {
    // A release is played out only for a press still open, so repeated calls announce nothing
    // twice.
    if (_isDown) OnAxisUp();
}

void BulletTimeSkill::OnDisable() {
    if (App::IsInit()) Restore();
}

void BulletTimeSkill::OnAxisDown() {
    _isDown = true;
    Data::RoleInfo& role = Handler().Info();
    if (Handler().UseHappiness()) {
        role.MoveSpeedScale = 1.0f;
    } else if (role.CurrentSurplusPower() > 0) {
        App::Time().StartBulletTime(role.Data().BulletTime);
    } else {
        // Without power nothing starts and no status goes out, but _isDown stays set, so the
        // release still runs in full.
        return;
    }
    App::Event().Call(EventNames::Game::BulletTimeStatus, true);
}

void BulletTimeSkill::OnAxisUp() {
    _isDown = false;
    if (Handler().UseHappiness()) {
        // The inverse cancels the slow world: a BulletTime of 0.25 gives a scale of 4.
        Handler().Info().MoveSpeedScale = 1.0f / Handler().Info().Data().BulletTime;
    } else {
        App::Time().OverBulletTime();
    }
    App::Event().Call(EventNames::Game::BulletTimeStatus, false);
}

void BulletTimeSkill::ReEnterBulletTime() {
    const Data::RoleInfo& role = Handler().Info();
    if (role.CurrentSurplusPower() > 0 && Owner().IsActive()) App::Time().StartBulletTime(role.Data().BulletTime);
}

void TimeScaleDown::OnRegist() {
    App::Time().SetBulletTimeWeight(kDeeperBy);
}

void TimeScaleDown::OnRemove() {
    // The same amount with the sign turned, so that adding and removing the skill cancel out.
    App::Time().SetBulletTimeWeight(-kDeeperBy);
}
