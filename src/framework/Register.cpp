#include "framework/Register.h"

#include "engine/content/Registry.h"

void RegisterFramework([[maybe_unused]] engine::Registry& registry) {}
