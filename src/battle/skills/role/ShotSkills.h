// The skills that scatter shots at random. They rest while the ball is out of play, as when a robot does the killing.
#pragma once

#include "battle/skills/SkillBase.h"

// Three pellets fly from every enemy that dies.
class KillEnemyShotBullet : public SkillBase {
private:
    void OnRegist() override;
    void OnKillEnemy(engine::Vec3 position, Vexa::Data::DamageType damageType);
};

// Four bouncing shards fly from the ball whenever an enemy dies.
class KillEnemySplit : public SkillBase {
private:
    void OnRegist() override;
    void OnKillEnemy(engine::Vec3 position, Vexa::Data::DamageType damageType);
};

// A bouncing shard flies from the ball at every wall.
class HitWallSplit : public SkillBase {
private:
    void OnRegist() override;
    void OnHitWall(const engine::Collision& collision);
};

// The ball fires pellets at a steady beat, and holds its fire in bullet time.
class MoveShote : public SkillBase {
public:
    static void Describe(engine::Fields<MoveShote>& fields);

private:
    void OnRegist() override { skillIsStart = true; }
    void OnRemove() override { skillIsStart = false; }
    void OnFrame() override;

    float Timer = 0.3f;  // seconds between shots

    bool skillIsStart = false;
    float currentTime = 0.0f;
};
