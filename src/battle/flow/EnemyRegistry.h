#pragma once

#include <vector>

#include "engine/core/Ref.h"

class EnemyController;

// The enemies of the running level: those that live, and how many there have been.
class EnemyRegistry {
public:
    void Add(EnemyController& enemy);
    void Remove(EnemyController& enemy);
    void KillAll();
    void Clear() { *this = {}; }

    const std::vector<engine::Ref<EnemyController>>& Living() const { return _enemys; }
    int Count() const { return static_cast<int>(_enemys.size()); }
    int MaxCount() const { return _enemyMaxCount; }
    int KillCount() const { return _enemyMaxCount - Count(); }

private:
    std::vector<engine::Ref<EnemyController>> _enemys;
    int _enemyMaxCount = 0;
};
