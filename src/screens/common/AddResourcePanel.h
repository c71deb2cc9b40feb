#pragma once

#include <string>

#include "data/PurchaseManager.h"
#include "engine/core/Curve.h"
#include "framework/ui/UIPanel.h"
#include "screens/common/ScreenTools.h"
#include "services/analytics/AnalyticsTypes.h"

// The popup that sells strength, for a video or for gold. What was bought flies into the resource bar as batteries,
// and then the popup closes by itself.
class AddResourcePanel : public Vexa::UI::UIPanel, public Vexa::UI::OpensWith<std::string> {
public:
    static void Describe(engine::Fields<AddResourcePanel>& fields);

    // `source` tells the analytics who opened it.
    void Initialize(std::string source) override { Source = std::move(source); }
    void OnPreEnter() override;

    void OnAdsBtnClick() { Buy(Vexa::PurchaseManager::kVideoPack); }
    void OnAddBtn1Click() { Buy(Vexa::PurchaseManager::kSmallPack); }
    void OnAddBtn3Click() { Buy(Vexa::PurchaseManager::kLargePack); }
    void ClosePanel();
    void onComplete(Vexa::Data::PurchaseStatus status, int type);

private:
    void OnStart() override;
    void OnDestroy() override;

    void Buy(int pack);
    void Report(Vexa::resultType result, const std::string& currency, int gold) const;
    engine::Routine Deliver(int batteries);
    void FlyBattery(engine::Vec3 target);

    float sizetime = 1.0f;  // real seconds for a battery to grow
    float movetime = 0.5f;  // and to fly
    engine::Curve BigsizeCurve;
    engine::Curve sizeCurve;
    engine::Curve moveCurve;
    engine::Ref<engine::Object> battery;

    std::string Source = "NULL";
    ResourceBarShare _resourceBar;
};
