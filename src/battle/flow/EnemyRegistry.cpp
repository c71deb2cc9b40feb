/*
 * Lists the living enemies beside a total that removal never lowers.
 */
#include "battle/flow/EnemyRegistry.h"

#include "enemies/core/EnemyController.h"

void EnemyRegistry::Add(EnemyController& enemy) {
    _enemys.emplace_back(enemy);
    ++_enemyMaxCount;
}

void EnemyRegistry::Remove(EnemyController& enemy) {
    std::erase(_enemys, &enemy);
}

void EnemyRegistry::KillAll() {
    constexpr int kDamage = 999;
    // Loops over a copy, because a dying enemy leaves the list.
    for (const auto& enemy : std::vector(_enemys)) {
        if (enemy) enemy->Damage(kDamage, Vexa::Data::DamageType::Hit);
    }
}
