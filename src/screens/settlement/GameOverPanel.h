#pragma once

#include "framework/ui/UIPanel.h"

namespace engine {
class Text;
}

// A plain end to an attempt, with a way out and a way back in. The game uses the settlement instead.
class GameOverPanel : public Vexa::UI::UIPanel {
public:
    static void Describe(engine::Fields<GameOverPanel>& fields);

    void Initialize() override;
    void OnPreEnter() override;

    void OnExitClick();
    void OnRestartClick();

private:
    engine::Ref<engine::Text> levelText;
};
