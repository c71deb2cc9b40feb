#include "devtools/Register.h"

#include "engine/content/Registry.h"

void RegisterDevtools([[maybe_unused]] engine::Registry& registry) {}
