#include "enemies/Register.h"

#include "engine/content/Registry.h"

void RegisterEnemies([[maybe_unused]] engine::Registry& registry) {}
