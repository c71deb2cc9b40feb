#pragma once

#include <map>

#include "battle/flow/BattleTypes.h"
#include "framework/ui/UIPanel.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class EnterNextLevelPanel_LevelPoint;

// The card between two levels. It shows the step to the next level or the life that was lost, goes black, and lets
// the battle change the level behind it. The battle takes it away again.
class EnterNextLevelPanel : public Vexa::UI::UIPanel,
                            public Vexa::UI::OpensWith<OpenGameVictoryPanelStatus, engine::Action<>, engine::Action<>> {
public:
    static void Describe(engine::Fields<EnterNextLevelPanel>& fields);

    // `hidecallback` runs as the card begins to darken, and `showcallback` once it covers the level.
    void Initialize(OpenGameVictoryPanelStatus status, engine::Action<> showcallback,
                    engine::Action<> hidecallback) override;

private:
    void InitPanel();
    engine::Routine Play();
    engine::Routine StepToNextLevel();
    engine::Routine CountLivesUp();
    engine::Routine ShowLostLife();

    engine::Ref<EnterNextLevelPanel_LevelPoint> _levelPointPrefab;
    engine::Ref<engine::Object> _group;
    engine::Ref<engine::Image> _bg;
    engine::Ref<engine::Text> bigLevelText;
    engine::Ref<engine::Object> _array;  // the arrow under the current level
    engine::Ref<engine::Text> _lifeText;

    std::map<int, engine::Ref<EnterNextLevelPanel_LevelPoint>> levelsPrefab;  // by level id
    OpenGameVictoryPanelStatus _panelStatus = OpenGameVictoryPanelStatus::EnterLevel;
    engine::Action<> _showCallBack;
    engine::Action<> _hideCallBack;
};
