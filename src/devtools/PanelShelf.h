#pragma once

#include <string>

#include "engine/scene/Template.h"
#include "framework/ui/UIPanel.h"

// A list from which to open the panels that nothing in the game opens.
class PanelShelf : public Vexa::UI::UIPanel {
public:
    static void Describe(engine::Fields<PanelShelf>& fields);

    void Show(std::string panelName);
    // The victory panel as a card between two levels, for a value of OpenGameVictoryPanelStatus.
    void ShowLevelCard(int status);
    // The lottery as it would come after a level, with the price of a draw.
    void ShowLevelChest();

private:
    engine::Template chest;
};

// Opens a panel once the level is being played.
class PanelOpener : public engine::Component {
public:
    static void Describe(engine::Fields<PanelOpener>& fields);

private:
    void OnFrame() override;

    std::string panel;
};
