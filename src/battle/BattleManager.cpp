#include "battle/BattleManager.h"

#include <stdexcept>

class BattleBase {};

namespace Vexa {

BattleManager::BattleManager() = default;

BattleManager::~BattleManager() = default;

void BattleManager::StartGame(BattleCallback callback, int, int, int, int, bool) {
    callback(BattleResult::Failed, {});
}

void BattleManager::StartGameActivity(BattleCallback callback, int, int, int, int, bool) {
    callback(BattleResult::Failed, {});
}

Data::BattleStatus BattleManager::Status() const {
    return Data::BattleStatus::End;
}

void BattleManager::OnFrame() {}

IBattleBase& BattleManager::Current() const {
    throw std::logic_error("There is no battle");
}

}  // namespace Vexa
