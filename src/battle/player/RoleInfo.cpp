/*
 * Stores the player's state and announces changes after they are made, so a listener that reads
 * back gets the new value. Ids and status are sent as old and new, lives and hit points as a
 * difference. Changes to hit points go through AddHp and changes to lives through ResetLife; the
 * speed fields are plain values that nobody is told about.
 */
#include "battle/player/RoleInfo.h"

#include <algorithm>

#include "battle/input/JoyStickHandler.h"
#include "data/DataManager.h"
#include "framework/App.h"
#include "framework/events/EventManager.h"
#include "framework/tools/Checker.h"

namespace Vexa::Data {

// _hp comes from MaxHP, which reads _roleData, so _roleData must stay declared before _hp. Nothing
// is announced here.
RoleInfo::RoleInfo(int roleId, int trailId, int life, bool isRebound)
    : _roleData(App::Data().LoadRole(roleId)),
      _roleId(roleId),
      _trialId(trailId),
      _isRebound(isRebound),
      _life(life),
      _hp(MaxHP()) {}

const RoleData& RoleInfo::Data() const {
    Tool::Checker::NotNull(_roleData, "There is no role {}", _roleId);
    return *_roleData;
}

// Hit points stay as they are, even if the new role has another maximum; ResetHp fills them to it.
void RoleInfo::SetRoleId(int roleId) {
    _roleData = App::Data().LoadRole(roleId);
    App::Event().Call(EventNames::Player::Role, std::exchange(_roleId, roleId), roleId);
}

void RoleInfo::SetTrailId(int trialId) {
    App::Event().Call(EventNames::Player::Trail, std::exchange(_trialId, trialId), trialId);
}

void RoleInfo::SetShieldId(int shieldId) {
    App::Event().Call(EventNames::Player::Shield, std::exchange(_shieldId, shieldId), shieldId);
}

void RoleInfo::SetStatus(RoleStatus roleStatus) {
    App::Event().Call(EventNames::Player::Status, std::exchange(_status, roleStatus), roleStatus);
}

int RoleInfo::MaxHP() const {
    return Data().HP;
}

void RoleInfo::AddLife(int life) {
    ResetLife(std::max(0, _life + life));
}

void RoleInfo::AddHp(int hp) {
    // Only the lower end is held: -5 at 3 hit points becomes -3, and -3 is what listeners hear.
    const int change = std::max(hp, -_hp);
    _hp += change;
    App::Event().Call(EventNames::Player::Hp, change);
}

void RoleInfo::ResetLife(int life) {
    // Going from 3 lives to 5 sends 2, and setting the same number sends 0.
    App::Event().Call(EventNames::Player::Life, life - std::exchange(_life, life));
}

void RoleInfo::ResetHp() {
    AddHp(MaxHP() - _hp);
}

void RoleInfo::ResetLifeHp(int maxLife) {
    ResetLife(maxLife);
    ResetHp();
}

float RoleInfo::MoveSpeed() const {
    // The bonus is added before scaling: a MaxSpeed of 10 with 2 added and a scale of 0.5 gives 6.
    // The ceiling below is not scaled.
    return (Data().MaxSpeed + MoveSpeedAppend) * MoveSpeedScale;
}

float RoleInfo::MaxMoveSpeed() const {
    return Data().MaxSpeed + MaxMoveSpeedAppend;
}

void RoleInfo::ResetAdditional() {
    MoveSpeedAppend = MaxMoveSpeedAppend = MoveSpeedAppendFrame = 0.0f;
    MoveSpeedScale = 1.0f;
}

bool RoleInfo::ExistSkill(const std::string& skillName) const {
    return std::ranges::count(_skills, skillName) > 0;
}

void RoleInfo::AddSkill(const std::string& skillName) {
    _skills.push_back(skillName);
    App::Event().Call(EventNames::Player::Skill, true, skillName);
}

void RoleInfo::RemoveSkill(const std::string& skillName) {
    // A skill added twice is held twice, and this removes the first. The event goes out even if
    // none was held.
    if (const auto held = std::ranges::find(_skills, skillName); held != _skills.end()) _skills.erase(held);
    App::Event().Call(EventNames::Player::Skill, false, skillName);
}

void RoleInfo::RemoveAllSkill() {
    // Walks a copy, because RemoveSkill erases from _skills and would invalidate the loop's
    // iterators.
    for (const std::string& name : std::vector(_skills)) RemoveSkill(name);
}

void RoleInfo::UsePower(int value) {
    // currentUsePower counts what is spent, so MaxPower means none is left and further spending is
    // ignored without an event. Any negative value refills completely, -1 as much as -500.
    if (value >= 0 && currentUsePower == MaxPower) return;
    currentUsePower = value < 0 ? 0 : currentUsePower + value;
    App::Event().Call(EventNames::Game::RolePowerChange);
}

void RoleInfo::ClearPower() {
    currentUsePower = MaxPower;
    // There may be no stick yet; the power is cleared all the same.
    if (const auto stick = UI::Common::JoyStickHandler::Inst()) stick->SetEnable(false);
    App::Event().Call(EventNames::Game::RolePowerChange);
}

}  // namespace Vexa::Data
