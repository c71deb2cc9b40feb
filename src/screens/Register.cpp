/*
 * Enters the component types of the screens into the registry that the caller passes in. Each line
 * names one type as a template argument and adds it without any condition. The includes supply the
 * declarations, so a new component needs its header above as well as a line in the function.
 * Nothing is kept here between calls; the result lives in the registry.
 */
#include "screens/Register.h"

#include "engine/content/Registry.h"
#include "screens/common/AddResourcePanel.h"
#include "screens/common/CommonResourcePrefab.h"
#include "screens/common/CommonResource_AddPrefab.h"
#include "screens/common/ResourcePanel.h"
#include "screens/legacy/LanguagePanel.h"
#include "screens/legacy/LevelPanel.h"
#include "screens/legacy/OldMenusGallery.h"
#include "screens/legacy/TrailingPanel.h"
#include "screens/level/DeadPanel.h"
#include "screens/level/EnterNextLevelPanel.h"
#include "screens/level/EnterNextLevelPanel_LevelPoint.h"
#include "screens/level/GameLevelPanel.h"
#include "screens/level/GameLevelPanel_EnemyHp.h"
#include "screens/level/GamePausePanel.h"
#include "screens/level/HealthBarController.h"
#include "screens/level/UI_Gold.h"
#include "screens/level/equipment/EquipmentPanel.h"
#include "screens/level/equipment/EquipmentPanel_Store.h"
#include "screens/level/equipment/EquipmentPanel_Store_GoodsPrefab.h"
#include "screens/lottery/ChestController.h"
#include "screens/lottery/OpenReward.h"
#include "screens/lottery/RewardPanel.h"
#include "screens/menu/MainPanelToggle.h"
#include "screens/menu/StartPanel.h"
#include "screens/menu/StartPanel_ChildPanel.h"
#include "screens/menu/event/StartPanel_EventPanel.h"
#include "screens/menu/event/StartPanel_EventPanel_Cpicon.h"
#include "screens/menu/home/StartPanel_MainPanel.h"
#include "screens/menu/stage/MainSceneCamera.h"
#include "screens/menu/stage/MainSceneShowRoleInfo.h"
#include "screens/menu/stage/MainUIRole.h"
#include "screens/menu/stage/MainUI_Scene.h"
#include "screens/menu/stage/MainUI_ShopLight.h"
#include "screens/menu/stage/SceneSlide.h"
#include "screens/menu/stage/UI_SceneTouchPad.h"
#include "screens/menu/strip/CommonLevelPanel.h"
#include "screens/menu/strip/CommonLevelPanel_Point.h"
#include "screens/menu/strip/Common_LevelScrollPad.h"
#include "screens/settings/SettingPanel.h"
#include "screens/settings/StartPanel_SettingsPanel.h"
#include "screens/settlement/GameOverPanel.h"
#include "screens/settlement/GameVictoryPanel.h"
#include "screens/settlement/LevelReward.h"
#include "screens/settlement/ScorePanel.h"
#include "screens/settlement/SettlementPanel.h"
#include "screens/settlement/SettlementPanel_ResourcePanel.h"
#include "screens/settlement/SettlementPanel_ResourcePanel_Prefab.h"
#include "screens/store/MainUI_Trail.h"
#include "screens/store/StartPanel_StorePanel.h"
#include "screens/store/StartPanel_StorePanel_Trail.h"
#include "screens/store/StoreControls.h"
#include "screens/store/TrailingGoodsPrefab.h"
#include "screens/store/carousel/RoleSlide.h"
#include "screens/store/carousel/StartPanel_StorePanel_Ball.h"
#include "screens/store/carousel/UI_RoleTouchPad.h"

// Each type appears once. No line checks for an earlier entry, so search the list by name before
// adding to it.
void RegisterScreens(engine::Registry& registry) {
    registry.Add<LanguagePanel>();
    registry.Add<LevelPanel>();
    // This type has no header of its own name and comes in through one of the includes above. The
    // same goes for TrailingPanel_Store, RewardPanelBtn, LotteryPanel and logoSizeSet, so look for
    // the class and not for a file.
    registry.Add<LevelPanel_Btn>();
    registry.Add<MainUI_Trail>();
    registry.Add<OldMenusGallery>();
    registry.Add<RoleSlide>();
    registry.Add<SettingPanel>();
    registry.Add<StartPanel_SettingsPanel>();
    // The store's button, toggle and touch pad are also classes without a header of the same name.
    registry.Add<StartPanel_StoreBtn>();
    registry.Add<StartPanel_StorePanel>();
    registry.Add<StartPanel_StorePanel_Ball>();
    registry.Add<StartPanel_StorePanel_Trail>();
    registry.Add<StartPanel_StoreToggle>();
    registry.Add<StartPanel_StoreTouchPad>();
    registry.Add<TrailingGoodsPrefab>();
    registry.Add<TrailingPanel>();
    registry.Add<TrailingPanel_Store>();
    registry.Add<UI_RoleTouchPad>();
    // The alphabetical run that began with LanguagePanel ends here. The list as a whole follows
    // neither the alphabet nor the order of the includes.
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
    registry.Add<SettlementPanel>();
    registry.Add<SettlementPanel_ResourcePanel>();
    registry.Add<SettlementPanel_ResourcePanel_Prefab>();
    // Every level of this family has its own line, from the panel down to this innermost piece,
    // because a template argument names just one type.
    registry.Add<SettlementPanel_ResourcePanel_Prefab_AddPrefab>();
    registry.Add<LevelReward>();
    registry.Add<GameVictoryPanel>();
    registry.Add<GameOverPanel>();
    registry.Add<ScorePanel>();
    registry.Add<RewardPanel>();
    registry.Add<RewardPanelBtn>();
    registry.Add<LotteryPanel>();
    registry.Add<OpenReward>();
    registry.Add<ChestController>();
    registry.Add<CommonLevelPanel>();
    // The check point and the level point are two types, though the includes list just one header
    // with Point at the end of its name.
    registry.Add<CommonLevelPanel_CheckPoint>();
    registry.Add<CommonLevelPanel_LevelPoint>();
    registry.Add<CommonLevelPanel_Prefab_Btn>();
    registry.Add<Common_LevelScrollPad>();
    registry.Add<MainPanelToggle>();
    registry.Add<MainSceneCamera>();
    registry.Add<MainSceneShowRoleInfo>();
    registry.Add<StartPanel_ChildPanel>();
    registry.Add<GamePausePanel>();
    registry.Add<HealthBarController>();
    registry.Add<EquipmentPanel>();
    registry.Add<EquipmentPanel_Store>();
    registry.Add<EquipmentPanel_Store_GoodsPrefab>();
    registry.Add<MainUIRole>();
    registry.Add<MainUI_Scene>();
    registry.Add<MainUI_ShopLight>();
    registry.Add<SceneSlide>();
    registry.Add<StartPanel_EventPanel>();
    registry.Add<StartPanel_EventPanel_Cpicon>();
    registry.Add<StartPanel_EventPanel_TouchPad>();
    registry.Add<StartPanel_MainPanel>();
    registry.Add<UI_SceneTouchPad>();
    // Spelled out with its namespace, as there is no using directive for it above. The other types
    // in the list, even those that begin with StartPanel, are named without one.
    registry.Add<Vexa::UI::Panel::StartPanel>();
    registry.Add<logoSizeSet>();
}
