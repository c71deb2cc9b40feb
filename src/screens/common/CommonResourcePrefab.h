#pragma once

#include "engine/scene/Component.h"

namespace engine {
class AudioSource;
class Button;
class Image;
class ParticleSystem;
class Text;
}  // namespace engine

class CommonResource_AddPrefab;
class SpriteDatabase;

enum class ResourceType { Gold, Strength, ReviveCoin };

// The name of a resource's icon in a sprite database.
const char* ResourceIconName(ResourceType type);

// One counter of the resource bar. It follows the archive: gold that comes in floats up first and is then counted
// on, a loss shows at once, and empty strength gives way to the time until the next point.
class CommonResourcePrefab : public engine::Component {
public:
    static void Describe(engine::Fields<CommonResourcePrefab>& fields);

    void Init(ResourceType type);
    ResourceType CurrentResourceType() const { return currentResourceType; }
    // Where coins and batteries fly to.
    engine::Ref<engine::Image> ResourceIcon_() const { return ResourceIcon; }

    void OnAddBtnClick();
    // The sparkle and the chime of something that has flown in.
    void PlayAddFX();
    // Counts from the figure shown to the archive's gold.
    void AddGoldAnim(int gain);
    void OnBuyGold() {}
    void OnReviveCoin() {}

private:
    void OnFrame() override;

    void OnGoldChange(int change);
    void OnStrengthChange(int change);
    void OnReviveCoinChange(int change);

    engine::Ref<engine::Text> NumberText;
    engine::Ref<engine::Image> ResourceIcon;
    engine::Ref<engine::Button> AddBtn;
    engine::Ref<SpriteDatabase> resourceSpriteData;
    engine::Ref<CommonResource_AddPrefab> _addPrefab;
    engine::Ref<engine::ParticleSystem> AddFX;
    engine::Ref<engine::AudioSource> AddSoud;
    engine::Ref<engine::Object> iconGroup;

    ResourceType currentResourceType = ResourceType::Gold;
    engine::Ref<CommonResource_AddPrefab> goldGo;
    engine::JobHandle _countUp;
};
