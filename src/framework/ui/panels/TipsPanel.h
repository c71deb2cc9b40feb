#pragma once

#include <string>

#include "framework/ui/UIPanel.h"

class TipsPrefab;

// The clear sheet over the whole game on which short messages float up. It shows what it is asked to, and by itself
// every battery and revive coin that is spent; it hears the gold too, but gold comes and goes without a tip. Tips are
// not queued, and may overlap.
class TipsPanel : public Vexa::UI::UIPanel {
public:
    static void Describe(engine::Fields<TipsPanel>& fields);

    // `str` is a localization key, or else the final text.
    void ShowTips(const std::string& str, bool isKey);

private:
    void OnCreate() override;

    void OnGoldChanged(int /*change*/) {}
    void OnStrengthChanged(int change) { ShowIfSpent("Battery", change); }
    void OnReviveCoinChanged(int change) { ShowIfSpent("Backup", change); }
    void ShowIfSpent(const char* nameKey, int change);

    engine::Ref<TipsPrefab> prefab;
};
