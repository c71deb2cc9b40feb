#include "level/Register.h"

#include "engine/content/Registry.h"

void RegisterLevel([[maybe_unused]] engine::Registry& registry) {}
