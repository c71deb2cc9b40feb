#include "enemies/Register.h"

#include "enemies/core/EnemyController.h"
#include "engine/content/Registry.h"

void RegisterEnemies(engine::Registry& registry) {
    registry.Add<EnemyController>();
}
