#include "screens/Register.h"

#include "engine/content/Registry.h"
#include "screens/common/AddResourcePanel.h"
#include "screens/common/CommonResourcePrefab.h"
#include "screens/common/CommonResource_AddPrefab.h"
#include "screens/common/ResourcePanel.h"
#include "screens/level/DeadPanel.h"
#include "screens/level/EnterNextLevelPanel.h"
#include "screens/level/EnterNextLevelPanel_LevelPoint.h"
#include "screens/level/GameLevelPanel.h"
#include "screens/level/GameLevelPanel_EnemyHp.h"
#include "screens/level/UI_Gold.h"

void RegisterScreens(engine::Registry& registry) {
    registry.Add<AddResourcePanel>();
    registry.Add<CommonResourcePrefab>();
    registry.Add<CommonResource_AddPrefab>();
    registry.Add<ResourcePanel>();
    registry.Add<DeadPanel>();
    registry.Add<EnterNextLevelPanel>();
    registry.Add<EnterNextLevelPanel_LevelPoint>();
    registry.Add<GameLevelPanel>();
    registry.Add<GameLevelPanel_EnemyHp>();
    registry.Add<UI_Gold>();
}
