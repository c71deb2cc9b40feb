#include "data/Register.h"

#include "engine/content/Registry.h"

void RegisterData([[maybe_unused]] engine::Registry& registry) {}
