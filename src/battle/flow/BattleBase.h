#pragma once

#include <optional>

#include "battle/flow/BattleData.h"
#include "battle/flow/BulletRegistry.h"
#include "battle/flow/EnemyRegistry.h"
#include "battle/flow/IBattleBase.h"
#include "battle/flow/LevelResult.h"
#include "battle/player/PlayerSystem.h"
#include "data/tables/GameData.h"
#include "framework/combat/DamageType.h"

namespace Vexa {
class BattleManager;
}

class GameCamera;

// The rules of a battle, the same in main and in activity chapters.
//
// A big level costs one point of strength and gives three lives. A death offers a revive; declining it costs a life
// and replays the level. Winning the last level, or declining with the last life, leads to the settlement.
//
// BattleBase.cpp starts big levels and levels; BattleBaseOutcome.cpp has how they end. The timed sequences run on the
// battle manager, in real seconds.
class BattleBase : public engine::Tracked, public IBattleBase {
public:
    using BattleStatus = Vexa::Data::BattleStatus;
    using Callback = engine::Action<>;

    void StartGame(BattleCallback callback) override;
    void NextGame(BattleCallback callback) override;
    void RestartGame(BattleCallback callback) override;
    void EndGame() override;
    void PauseGame() override;
    void ResumeGame() override;
    void TestCompleteBigLevel() override;
    BattleStatus Status() const override { return _status; }
    int ChapterId() const override { return _initData.ChapterId; }
    int BigLevelId() const override { return _initData.BigLevelId; }
    BattleOrigin GetStartChapterLevel() const override;
    bool IsInside() const override { return _initData.IsInside; }
    bool IsRebound() const override;
    bool IsAcivity() const override;
    const BattleData& InitData() const { return _initData; }
    // From the latest settlement.
    const std::optional<Vexa::Data::LevelResult>& Result() const { return _result; }
    // Takes away all that the battle keeps across scene loads.
    void Dispose();
    // For an app that closes between the last victory and the settlement.
    void PayWhatIsOwed();

    void CreateLevel(const LevelSettings& settings) override;
    void StartLevel() override;
    void EndLevel() override;
    void DestroyLevel() override;
    void RestartLevel() override;
    void NextLevel();
    void OnUpdate() override;
    int LevelId() const override { return _levelDatas.at(_levelIndex).LevelID; }
    const Vexa::Data::ChapterLevelData* GetCurrentLevel() const override { return LevelAt(_levelIndex); }
    const Vexa::Data::ChapterLevelData* GetNextLevel() const { return LevelAt(_levelIndex + 1); }
    bool HasNextLevel() const override { return GetNextLevel() != nullptr; }
    bool IsLevelPlaying() const override { return _levelPlaying; }
    bool IsSuccess() const override;
    bool FirstPlayLevel() const override { return _firstPlayLevel; }
    LevelPlayerMode playerMode() const override { return _settings.playerMode; }
    LevelPassMode passMode() const override { return _settings.passMode; }
    LevelPassEffect passEffect() const override { return _settings.passEffect; }
    bool hasCliff() const override { return _settings.hasCliff; }

    engine::Ref<PlayerSystem> playerSystem() const override { return _playerSystem.get(); }
    engine::Vec3 revivePoint() const override { return _revivePoint; }
    void SetRevivePosition(engine::Vec3 point) override { _revivePoint = point; }
    int RestoreLife() const override { return 3; }
    int ReviveCnt() const override { return _reviveCnt; }
    void SetReviveCnt(int count) override { _reviveCnt = count; }
    int FreeReviveCnt() const override;
    bool CanRevive() const { return _reviveCnt > 0; }
    // Takes the price of a revive. False when it cannot be paid.
    bool ProcessRevive(ReviveMode mode);

    const Vexa::Data::BigLevelStatistics& BigLevelStatistics() const override { return *_bigLevelStatistics; }
    const Vexa::Data::LevelStatistics& CurrentLevelStatistics() const override {
        return _bigLevelStatistics->Levels.at(_levelIndex);
    }
    int GotMoney() const override { return CurrentLevelStatistics().MoneyCnt; }
    int UnpaidMoney() const override { return _isPaid ? 0 : _bigLevelStatistics->MoneyCnt(); }
    float LevelTimer() const override { return CurrentLevelStatistics().PlayTime; }
    float BulletTime() const override { return CurrentLevelStatistics().BulletTime; }
    int OperationTimes() const override { return CurrentLevelStatistics().OperationCnt; }
    bool FirstEnterLevel() const override { return CurrentLevelStatistics().IsFirstPlay; }
    const std::vector<int>& Skills() const override { return _bigLevelStatistics->Skills; }

    void AddEnemy(EnemyController& enemy) override { _enemies.Add(enemy); }
    void RemoveEnemy(EnemyController& enemy) override { _enemies.Remove(enemy); }
    void KillAllEnemy() override { _enemies.KillAll(); }
    int EnemyMaxCount() const override { return _enemies.MaxCount(); }
    int EnemyKillCount() const override { return _enemies.KillCount(); }
    int EnemyCount() const override { return _enemies.Count(); }
    const std::vector<engine::Ref<EnemyController>>& Enemys() const override { return _enemies.Living(); }

    engine::Ref<engine::Object> CreateBullet(const std::string& bulletName) override {
        return _bullets.Create(bulletName);
    }
    std::vector<engine::Ref<BulletRegistry::Bullet>> FindBulletInSphere(engine::Vec3 center, float radius) override {
        return _bullets.FindInSphere(center, radius);
    }
    void RecycleBullet(engine::Object& bullet) override;
    void RecycleBullet(BulletRegistry::Bullet& bullet) override { _bullets.Recycle(bullet); }
    void RecycleBullet(engine::Vec3 center, float radius) override { _bullets.RecycleInSphere(center, radius); }
    void RecycleBullet(engine::Vec3 center, float radius, float time) override;

    // For development: plays the scene that is open as the only level of the big level, for free.
    void AdoptScene(const std::string& sceneName);

protected:
    BattleBase(Vexa::BattleManager& battle, const BattleData& data, bool isActivity);

private:
    using Levels = std::vector<Vexa::Data::ChapterLevelData>;

    void AnswerIfStrong(const BattleCallback& callback, Callback begin) const;
    void BeginFirstBigLevel();
    void BeginNextBigLevel();
    void BeginBigLevelAgain();
    void SetLevels(Levels levels);
    void BeginAttempt();
    // Puts the attempt under way, for one point of strength.
    void SpendStrength();
    void Listen();

    void LoadLevel(Callback onLoadEnd, const std::string& transitionName);
    void CreateRole();
    void DestroyRole();
    void PlacePlayer();
    const Vexa::Data::ChapterLevelData* LevelAt(int index) const;
    const Vexa::Data::ChapterData* Chapter() const;
    Vexa::Data::LevelStatistics& LevelStatistics() { return _bigLevelStatistics->Levels.at(_levelIndex); }

    void OnGotMoney(int money);
    void OnInputDirectionChange(engine::Vec2, engine::Vec2);
    void OnEnemyDie(engine::Vec3, Vexa::Data::DamageType);
    void OnPlayerArrived();
    void OnRoleDie(Vexa::Data::DamageType);

    void NewLevelComplete();
    void StopSequences();
    engine::Routine Victory();
    engine::Routine SlowDown();
    engine::Routine ShowFinalTarget();
    engine::Routine Death();
    void OnReviveChosen(ReviveMode mode);
    engine::Routine Uprear();
    void GiveUp();
    void ShowLevelCard(OpenGameVictoryPanelStatus status, Callback whenCovered);
    void Pay();
    void LevelSettlement();

    Vexa::BattleManager& Battle;
    const bool _isActivity;
    BattleData _initData;
    const int _firstEnterBigLevelId;
    BattleStatus _status = BattleStatus::End;
    std::unique_ptr<PlayerSystem> _playerSystem;
    int _reviveCnt = 0;

    // The attempt at the big level.
    Levels _levelDatas;
    int _levelIndex = 0;
    int _lastLevelIndex = -1;
    std::shared_ptr<Vexa::Data::BigLevelStatistics> _bigLevelStatistics;
    std::optional<Vexa::Data::LevelResult> _result;
    bool _isGoldOwed = false;     // the last level has been won and not yet settled
    bool _isPaid = false;         // the settlement has paid the attempt's gold
    bool _isReviveLevel = false;  // the next level to be set up is a replay after a lost life

    // The level.
    LevelSettings _settings;
    engine::Vec3 _revivePoint{};
    engine::Ref<GameCamera> _gameCamera;
    EnemyRegistry _enemies;
    BulletRegistry _bullets;
    bool _levelPlaying = false;
    bool _firstPlayLevel = false;
    bool _isArrived = false;
    bool _enableBulletTimer = false;
    bool _uprearOptFirst = false;  // the revived player has steered
    std::int64_t _lastFrameForGold = -1;

    engine::JobHandle _sequence;  // the victory, the death or the revive
    bool _hasLockedUI = false;
};

// A battle in a main chapter.
class NormalBattle : public BattleBase {
public:
    NormalBattle(Vexa::BattleManager& battle, const NormalBattleData& data) : BattleBase(battle, data, false) {}
};

// A battle in an activity chapter, whose records and progress are looked up among the activities.
class ActivityBattle : public BattleBase {
public:
    ActivityBattle(Vexa::BattleManager& battle, const ActivityBattleData& data) : BattleBase(battle, data, true) {}
};
