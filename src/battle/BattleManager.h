/*
 * Forwards the battle interface to whichever battle is current, so callers can keep the manager
 * and need not notice a swap. Each call looks the battle up anew, which means that two calls in a
 * row may reach different battles if one was started in between. The starts that take ids replace
 * the battle first, while the methods that take only a callback act on the one in place.
 * References that the forwarders return come from the battle, so they should not be kept across a
 * replacement.
 */
#pragma once

#include "battle/flow/IBattleBase.h"
#include "framework/IManager.h"

// A declaration is enough for the unique_ptr below as long as the constructor and destructor stay
// in the .cpp, where the full type is known.
class BattleBase;

namespace Vexa {

// Holds the current battle, and is the only road to it: every member of IBattleBase is passed on.
//
// A battle stays current after it has ended, for the screens and the analytics to read. Before the first one, an
// empty battle that never starts stands in, so that enemies and bullets work on any stage.
class BattleManager : public IManager, public IBattleBase {
public:
    BattleManager();
    ~BattleManager() override;

    // Each replaces the current battle and asks the new one to start.
    void StartGame(BattleCallback callback, int chapterId, int bigLevelId, int roleId, int trailId, bool isInside);
    // Takes the same ids in the same order as StartGame, but builds an ActivityBattle. All four
    // are plain ints, so a swapped pair compiles and quietly starts the wrong level or role.
    void StartGameActivity(BattleCallback callback, int chapterId, int bigLevelId, int roleId, int trailId,
                           bool isInside);
    // For development: a free battle whose only level is the scene that is open.
    void StartInOpenScene();

    // Counts every status but End as started, whatever else the battle is doing.
    bool IsGameStart() const { return Status() != Data::BattleStatus::End; }
    // Answers the current battle whatever its kind, an ActivityBattle too, and never null. Ask
    // again after a replacement, since the pointer does not follow it.
    IBattleBase* Normal() const { return &Current(); }

    // Each spends one, or answers false when there is none.
    bool ReduceStrength();
    bool ReduceRevive();

    // Starts the battle that is already in place and replaces nothing. The overloads with ids end
    // in this one, after Replace.
    void StartGame(BattleCallback callback) override { Current().StartGame(std::move(callback)); }
    void NextGame(BattleCallback callback) override { Current().NextGame(std::move(callback)); }
    void RestartGame(BattleCallback callback) override { Current().RestartGame(std::move(callback)); }
    void EndGame() override { Current().EndGame(); }
    void PauseGame() override { Current().PauseGame(); }
    void ResumeGame() override { Current().ResumeGame(); }
    void TestCompleteBigLevel() override { Current().TestCompleteBigLevel(); }
    Data::BattleStatus Status() const override { return Current().Status(); }
    int ChapterId() const override { return Current().ChapterId(); }
    int BigLevelId() const override { return Current().BigLevelId(); }
    BattleOrigin GetStartChapterLevel() const override { return Current().GetStartChapterLevel(); }
    bool IsInside() const override { return Current().IsInside(); }
    bool IsRebound() const override { return Current().IsRebound(); }
    bool IsAcivity() const override { return Current().IsAcivity(); }

    void CreateLevel(const LevelSettings& settings) override { Current().CreateLevel(settings); }
    void StartLevel() override { Current().StartLevel(); }
    void EndLevel() override { Current().EndLevel(); }
    void DestroyLevel() override { Current().DestroyLevel(); }
    void RestartLevel() override { Current().RestartLevel(); }
    // OnFrame calls this already, so a second call in the same frame would update the battle
    // twice.
    void OnUpdate() override { Current().OnUpdate(); }
    int LevelId() const override { return Current().LevelId(); }
    // The pointer is passed on as the battle gives it, with no test for null here.
    const Data::ChapterLevelData* GetCurrentLevel() const override { return Current().GetCurrentLevel(); }
    bool HasNextLevel() const override { return Current().HasNextLevel(); }
    bool IsLevelPlaying() const override { return Current().IsLevelPlaying(); }
    bool IsSuccess() const override { return Current().IsSuccess(); }
    bool FirstPlayLevel() const override { return Current().FirstPlayLevel(); }
    LevelPlayerMode playerMode() const override { return Current().playerMode(); }
    LevelPassMode passMode() const override { return Current().passMode(); }
    LevelPassEffect passEffect() const override { return Current().passEffect(); }
    bool hasCliff() const override { return Current().hasCliff(); }

    engine::Ref<PlayerSystem> playerSystem() const override { return Current().playerSystem(); }
    engine::Vec3 revivePoint() const override { return Current().revivePoint(); }
    void SetRevivePosition(engine::Vec3 point) override { Current().SetRevivePosition(point); }
    int RestoreLife() const override { return Current().RestoreLife(); }
    int ReviveCnt() const override { return Current().ReviveCnt(); }
    void SetReviveCnt(int count) override { Current().SetReviveCnt(count); }
    int FreeReviveCnt() const override { return Current().FreeReviveCnt(); }

    // The method has the same name as its type, so inside this class the type needs its Data::
    // prefix. Copy the numbers if they must outlast the battle.
    const Data::BigLevelStatistics& BigLevelStatistics() const override { return Current().BigLevelStatistics(); }
    const Data::LevelStatistics& CurrentLevelStatistics() const override { return Current().CurrentLevelStatistics(); }
    int GotMoney() const override { return Current().GotMoney(); }
    int UnpaidMoney() const override { return Current().UnpaidMoney(); }
    float LevelTimer() const override { return Current().LevelTimer(); }
    float BulletTime() const override { return Current().BulletTime(); }
    int OperationTimes() const override { return Current().OperationTimes(); }
    bool FirstEnterLevel() const override { return Current().FirstEnterLevel(); }
    const std::vector<int>& Skills() const override { return Current().Skills(); }

    // Takes a reference, so a caller that holds a Ref must test it first, as StartInOpenScene
    // does.
    void AddEnemy(EnemyController& enemy) override { Current().AddEnemy(enemy); }
    void RemoveEnemy(EnemyController& enemy) override { Current().RemoveEnemy(enemy); }
    void KillAllEnemy() override { Current().KillAllEnemy(); }
    int EnemyMaxCount() const override { return Current().EnemyMaxCount(); }
    int EnemyKillCount() const override { return Current().EnemyKillCount(); }
    int EnemyCount() const override { return Current().EnemyCount(); }
    // This is a reference to the battle's list and not a snapshot. Copy it before a loop whose
    // body may add or remove enemies, or replace the battle.
    const std::vector<engine::Ref<EnemyController>>& Enemys() const override { return Current().Enemys(); }

    engine::Ref<engine::Object> CreateBullet(const std::string& bulletName) override {
        return Current().CreateBullet(bulletName);
    }
    std::vector<engine::Ref<Element::BulletElement>> FindBulletInSphere(engine::Vec3 center, float radius) override {
        return Current().FindBulletInSphere(center, radius);
    }
    // Two overloads take a single bullet and two take a sphere, the last with a time as well. A
    // name declared here hides the overloads of that name in the base class, so each has to be
    // repeated for callers who hold a BattleManager.
    void RecycleBullet(engine::Object& bullet) override { Current().RecycleBullet(bullet); }
    void RecycleBullet(Element::BulletElement& bullet) override { Current().RecycleBullet(bullet); }
    void RecycleBullet(engine::Vec3 center, float radius) override { Current().RecycleBullet(center, radius); }
    void RecycleBullet(engine::Vec3 center, float radius, float time) override {
        Current().RecycleBullet(center, radius, time);
    }

private:
    void OnAppQuit() override;
    void OnFrame() override { OnUpdate(); }

    // Const, yet it hands out a battle that can be changed: the manager's constness covers the
    // pointer and not what it points at. Normal() and the const getters depend on this.
    IBattleBase& Current() const;
    // Takes ownership. The new battle must not be null, since Current dereferences it without a
    // test, and anything still needed from the old one must be copied before the call.
    void Replace(std::unique_ptr<BattleBase> battle);

    // Filled by the constructor and exchanged only in Replace, which keeps it from ever being
    // empty between calls.
    std::unique_ptr<BattleBase> _current;
};

}  // namespace Vexa
