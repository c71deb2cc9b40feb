#pragma once

#include "framework/ui/UIPanel.h"

// Asks the player, once, to rate the game in the app store.
class ScorePanel : public Vexa::UI::UIPanel {
public:
    static void Describe(engine::Fields<ScorePanel>& fields);

    void OnStoreBtnClick();
    void OnMailBtnClick() { ClosePanel(); }
    // Whoever was just asked for a favour is spared the next interstitial.
    void ClosePanel();
};
