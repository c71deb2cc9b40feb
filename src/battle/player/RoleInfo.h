#pragma once

#include <optional>
#include <string>
#include <vector>

#include "battle/player/RoleStatus.h"
#include "engine/core/Math.h"

namespace Vexa::Data {

struct RoleData;

// The player's state during one big level: what it wears, its lives and hit points, its speed, its skills and the
// power that steering spends. Whatever screens watch is announced on the bus; counts by how much they changed.
class RoleInfo {
public:
    static constexpr int MaxPower = 9999;

    RoleInfo(int roleId, int trailId, int life, bool isRebound);

    const RoleData& Data() const;
    int RoleId() const { return _roleId; }
    int TrialId() const { return _trialId; }
    int ShieldId() const { return _shieldId; }
    RoleStatus Status() const { return _status; }
    // The ball must bounce off a wall before it may strike.
    bool IsRebound() const { return _isRebound; }
    void SetRoleId(int roleId);
    void SetTrailId(int trialId);
    void SetShieldId(int shieldId);
    void SetStatus(RoleStatus roleStatus);

    // Neither goes below 0.
    int Life() const { return _life; }
    int HP() const { return _hp; }
    int MaxHP() const;
    void AddLife(int life);
    void AddHp(int hp);
    void ResetLife(int life);
    void ResetHp();
    void ResetLifeHp(int maxLife);

    // The cruising speed, and the ceiling to which a faster ball eases down.
    float MoveSpeed() const;
    float MaxMoveSpeed() const;
    // Takes back every change of speed.
    void ResetAdditional();

    // In the order they were added.
    const std::vector<std::string>& Skills() const { return _skills; }
    bool ExistSkill(const std::string& skillName) const;
    void AddSkill(const std::string& skillName);
    void RemoveSkill(const std::string& skillName);
    void RemoveAllSkill();

    int CurrentSurplusPower() const { return MaxPower - currentUsePower; }
    // A negative value refills.
    void UsePower(int value);
    // Leaves none, and freezes the stick.
    void ClearPower();

    // Skills and mechanisms change these freely, and take back what they added.
    float MoveSpeedAppend = 0.0f;
    float MoveSpeedScale = 1.0f;
    float MaxMoveSpeedAppend = 0.0f;
    // The ball uses these two up in its next frame; the bonus then lasts until the next physics step.
    float MoveSpeedAppendFrame = 0.0f;
    std::optional<engine::Vec2> Direction;

private:
    const RoleData* _roleData;
    int _roleId;
    int _trialId;
    int _shieldId = 0;
    bool _isRebound;
    int _life;
    int _hp;
    std::vector<std::string> _skills;
    RoleStatus _status = RoleStatus::Alive;
    int currentUsePower = 0;
};

}  // namespace Vexa::Data
