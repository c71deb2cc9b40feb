#include "services/Register.h"

#include "engine/content/Registry.h"

void RegisterServices([[maybe_unused]] engine::Registry& registry) {}
