#include "enemies/Register.h"

#include "engine/content/Registry.h"
#include "enemies/core/EnemyController.h"

void RegisterEnemies(engine::Registry& registry) {
    registry.Add<EnemyController>();
}
