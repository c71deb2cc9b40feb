#include "screens/Register.h"

#include "engine/content/Registry.h"

void RegisterScreens([[maybe_unused]] engine::Registry& registry) {}
