#include "level/Register.h"

#include "engine/content/Registry.h"
#include "level/effects/GlitchEffect.h"
#include "level/effects/ScanEffect.h"

void RegisterLevel(engine::Registry& registry) {
    registry.Add<ScanEffect, GlitchEffect>();
}
