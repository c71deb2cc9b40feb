#include "level/Register.h"

#include "engine/content/Registry.h"
#include "level/effects/GlitchEffect.h"
#include "level/effects/ScanEffect.h"
#include "level/layout/Floor.h"
#include "level/layout/LevelFrame.h"
#include "level/layout/Scenery.h"
#include "level/layout/WallLine.h"
#include "level/lighting/LevelTemplate.h"

void RegisterLevel(engine::Registry& registry) {
    registry.Add<ScanEffect, GlitchEffect>();
    registry.Add<Floor, Pit, WallLine, LevelFrame, Scenery, LevelTemplate>();
}
