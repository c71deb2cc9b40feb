#pragma once

#include "screens/common/ResourceCounter.h"

namespace engine {
class Button;
}

class CommonResource_AddPrefab;

// One counter of the shared resource bar. Gold that comes in floats up first and is then counted on; a loss shows at
// once.
class CommonResourcePrefab : public ResourceCounter {
public:
    static void Describe(engine::Fields<CommonResourcePrefab>& fields);

    void Init(ResourceType type);

    void OnAddBtnClick();
    // Counts from the figure shown to the archive's gold.
    void AddGoldAnim(int gain);

private:
    void Consume() override;

    void OnGoldChange(int change);

    engine::Ref<engine::Button> AddBtn;
    engine::Ref<CommonResource_AddPrefab> _addPrefab;
    engine::Ref<engine::Object> iconGroup;

    engine::Ref<CommonResource_AddPrefab> goldGo;
    engine::JobHandle _countUp;
};
