#pragma once

#include <string>
#include <vector>

#include "battle/flow/BattleTypes.h"
#include "engine/scene/Object.h"

class EnemyController;
class PlayerSystem;

namespace Vexa::Data {
struct BigLevelStatistics;
struct ChapterLevelData;
struct LevelStatistics;
}  // namespace Vexa::Data

namespace Vexa::Element {
class BulletElement;
}

// Where the player entered the chapter.
struct BattleOrigin {
    int chapterId = 0;
    int bigLevelId = 0;
    int levelId = 0;
};

// A battle is one visit to a chapter, from the start button back to the menu: a big level's levels one after the
// other, and perhaps the next big level's.
class IBattleBase {
public:
    virtual ~IBattleBase() = default;

    // The big level.

    virtual void StartGame(BattleCallback callback) = 0;
    // Moves on to the chapter's next big level.
    virtual void NextGame(BattleCallback callback) = 0;
    // Replays the big level from its first level.
    virtual void RestartGame(BattleCallback callback) = 0;
    // Goes back to the menu.
    virtual void EndGame() = 0;
    virtual void PauseGame() = 0;
    virtual void ResumeGame() = 0;
    // For development: records every level as won and kills what is left.
    virtual void TestCompleteBigLevel() = 0;
    virtual Vexa::Data::BattleStatus Status() const = 0;
    virtual int ChapterId() const = 0;
    virtual int BigLevelId() const = 0;
    virtual BattleOrigin GetStartChapterLevel() const = 0;
    virtual bool IsInside() const = 0;
    // The ball must bounce off a wall before it may strike.
    virtual bool IsRebound() const = 0;
    virtual bool IsAcivity() const = 0;

    // The level. Its scene's controller creates, starts and destroys it.

    virtual void CreateLevel(const LevelSettings& settings) = 0;
    virtual void StartLevel() = 0;
    virtual void EndLevel() = 0;
    virtual void DestroyLevel() = 0;
    virtual void RestartLevel() = 0;
    virtual void OnUpdate() = 0;
    virtual int LevelId() const = 0;
    // Null when there is none.
    virtual const Vexa::Data::ChapterLevelData* GetCurrentLevel() const = 0;
    virtual bool HasNextLevel() const = 0;
    virtual bool IsLevelPlaying() const = 0;
    // Whether the level's goal has been met.
    virtual bool IsSuccess() const = 0;
    // The big level's first level, and not a replay of it.
    virtual bool FirstPlayLevel() const = 0;
    virtual LevelPlayerMode playerMode() const = 0;
    virtual LevelPassMode passMode() const = 0;
    virtual LevelPassEffect passEffect() const = 0;
    virtual bool hasCliff() const = 0;

    // The player.

    // Empty outside a big level.
    virtual engine::Ref<PlayerSystem> playerSystem() const = 0;
    virtual engine::Vec3 revivePoint() const = 0;
    virtual void SetRevivePosition(engine::Vec3 point) = 0;
    // The lives that a big level starts with.
    virtual int RestoreLife() const = 0;
    // Revives left in this life.
    virtual int ReviveCnt() const = 0;
    virtual void SetReviveCnt(int count) = 0;
    virtual int FreeReviveCnt() const = 0;

    // Statistics. They stay readable after the battle has ended.

    virtual const Vexa::Data::BigLevelStatistics& BigLevelStatistics() const = 0;
    virtual const Vexa::Data::LevelStatistics& CurrentLevelStatistics() const = 0;
    virtual int GotMoney() const = 0;
    // The gold that the attempt has picked up in all its levels and that its settlement is still to pay.
    virtual int UnpaidMoney() const = 0;
    virtual float LevelTimer() const = 0;
    virtual float BulletTime() const = 0;
    virtual int OperationTimes() const = 0;
    virtual bool FirstEnterLevel() const = 0;
    virtual const std::vector<int>& Skills() const = 0;

    // Enemies. One that dies leaves before it announces its death.

    virtual void AddEnemy(EnemyController& enemy) = 0;
    virtual void RemoveEnemy(EnemyController& enemy) = 0;
    virtual void KillAllEnemy() = 0;
    virtual int EnemyMaxCount() const = 0;
    virtual int EnemyKillCount() const = 0;
    virtual int EnemyCount() const = 0;
    // The living. Copy the list before hurting any of them.
    virtual const std::vector<engine::Ref<EnemyController>>& Enemys() const = 0;

    // Bullets.

    virtual engine::Ref<engine::Object> CreateBullet(const std::string& bulletName) = 0;
    virtual std::vector<engine::Ref<Vexa::Element::BulletElement>> FindBulletInSphere(engine::Vec3 center,
                                                                                      float radius) = 0;
    virtual void RecycleBullet(engine::Object& bullet) = 0;
    virtual void RecycleBullet(Vexa::Element::BulletElement& bullet) = 0;
    virtual void RecycleBullet(engine::Vec3 center, float radius) = 0;
    // In a circle that grows to `radius` over `time` seconds of game time.
    virtual void RecycleBullet(engine::Vec3 center, float radius, float time) = 0;
};
