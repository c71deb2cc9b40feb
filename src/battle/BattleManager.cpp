/*
 * Owns the current battle and swaps it. Each start that takes ids builds a new battle, puts it in
 * through Replace and only then passes the start request on. The constructor puts in a
 * NormalBattle with default data, so Current has something to return from the beginning. Quitting
 * makes the current battle pay what it still owes.
 */
#include "battle/BattleManager.h"

#include "battle/flow/BattleBase.h"
#include "data/archive/ArchiveManager.h"
#include "enemies/core/EnemyController.h"
#include "engine/platform/Log.h"
#include "engine/scene/Scene.h"
#include "framework/App.h"

using namespace engine;

namespace Vexa {

BattleManager::BattleManager() : _current(std::make_unique<NormalBattle>(*this, NormalBattleData())) {}

BattleManager::~BattleManager() = default;

IBattleBase& BattleManager::Current() const {
    return *_current;
}

void BattleManager::OnAppQuit() {
    _current->PayWhatIsOwed();
}

void BattleManager::Replace(std::unique_ptr<BattleBase> battle) {
    _current->Dispose();
    // The old battle is disposed at once but destroyed later, so a call that began inside it can
    // still return through it.
    ReleaseLater(std::exchange(_current, std::move(battle)));
}

void BattleManager::StartGame(BattleCallback callback, int chapterId, int bigLevelId, int roleId, int trailId,
                              bool isInside) {
    Replace(
        std::make_unique<NormalBattle>(*this, NormalBattleData{{chapterId, bigLevelId, roleId, trailId, isInside}}));
    // Current is the new battle by now, so this overload, which only forwards, hands the callback
    // to it.
    StartGame(std::move(callback));
}

void BattleManager::StartGameActivity(BattleCallback callback, int chapterId, int bigLevelId, int roleId, int trailId,
                                      bool isInside) {
    Replace(std::make_unique<ActivityBattle>(*this,
                                             ActivityBattleData{{chapterId, bigLevelId, roleId, trailId, isInside}}));
    StartGame(std::move(callback));
}

void BattleManager::StartInOpenScene() {
    // The scene's enemies have reported to the battle before this one. Those that lie in ambush are hidden by now.
    const std::vector<Ref<EnemyController>> enemies = Enemys();
    // The list above is a copy, because Enemys answers with a reference into the battle that
    // Replace is about to dispose of.
    const ArchiveManager& archive = App::Archive();
    Replace(std::make_unique<NormalBattle>(
        *this, NormalBattleData{{1, 1, archive.LastSelectRole(), archive.LastSelectTrail()}}));
    _current->AdoptScene(Scene::Name());
    for (const Ref<EnemyController>& enemy : enemies) {
        if (enemy) AddEnemy(*enemy);
    }
}

bool BattleManager::ReduceStrength() {
    if (!App::Archive().AppendStrength(-1)) return false;
    Log::Info("扣除一点体力");
    return true;
}

bool BattleManager::ReduceRevive() {
    if (!App::Archive().AppendReviveCoin(-1)) return false;
    Log::Info("扣除一个复活币");
    return true;
}

}  // namespace Vexa
