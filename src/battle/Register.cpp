#include "battle/Register.h"

#include "engine/content/Registry.h"

void RegisterBattle([[maybe_unused]] engine::Registry& registry) {}
