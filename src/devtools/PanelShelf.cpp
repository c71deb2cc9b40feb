/*
 * Opens panels by hand for trying them out. The shelf's methods are named for content, and each
 * builds the arguments and surroundings its panel needs, while the opener waits by itself for a
 * playing level.
 */
#include "devtools/PanelShelf.h"

#include "battle/BattleManager.h"
#include "battle/camera/GameCamera.h"
#include "data/archive/ArchiveManager.h"
#include "data/settings/GlobalData.h"
#include "engine/content/Fields.h"
#include "framework/App.h"
#include "framework/ui/UIManager.h"

using namespace engine;
using namespace Vexa;

void PanelShelf::Describe(Fields<PanelShelf>& fields) {
    fields.Inherit<UIPanel>()
        .Add("chest", &PanelShelf::chest)
        .Method("Show", &PanelShelf::Show)
        .Method("ShowLevelCard", &PanelShelf::ShowLevelCard)
        .Method("ShowLevelChest", &PanelShelf::ShowLevelChest);
}

void PanelShelf::Show(std::string panelName) {
    App::UI().ShowPanel(panelName);
}

// The number is cast unchecked, so it has to be a value of the enumeration. Both actions are
// passed empty.
void PanelShelf::ShowLevelCard(int status) {
    const PanelArgs args(static_cast<OpenGameVictoryPanelStatus>(status), Action<>(), Action<>());
    App::UI().ShowGameTransitionPanel("GameVictoryPanel", {}, args);
}

void PanelShelf::ShowLevelChest() {
    // The gold is added before the panel opens, so that one draw can already be paid for.
    CameraController::Get<GameCamera>()->Disable();
    Instantiate(chest);
    App::Archive().AppendGold(GlobalData::LotteryPrice());
    App::UI().ShowPanel("RewardPanel", PanelArgs(false));
}

void PanelOpener::Describe(Fields<PanelOpener>& fields) {
    fields.Add("panel", &PanelOpener::panel);
}

// Tries again each frame until the level plays and no transition panel is up, then disables
// itself, or the panel would be shown again on the next frame.
void PanelOpener::OnFrame() {
    if (!App::Battle().IsLevelPlaying() || App::UI().HasTransitionPanel()) return;
    App::UI().ShowPanel(panel);
    SetEnabled(false);
}
