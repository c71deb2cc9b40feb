#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace engine {
class AudioSource;
class Image;
class ParticleSystem;
class Text;
}  // namespace engine

class SpriteDatabase;

enum class ResourceType { Gold, Strength, ReviveCoin };

// An icon and a figure in a resource bar. Strength and revive coins follow the archive at once, and empty strength
// gives way to the time until the next point. How gold comes in is up to the kind of bar.
class ResourceCounter : public engine::Component {
public:
    static void Describe(engine::Fields<ResourceCounter>& fields);

    ResourceType CurrentResourceType() const { return currentResourceType; }
    // Where coins and batteries fly to.
    engine::Ref<engine::Image> ResourceIcon_() const { return ResourceIcon; }

    // The sparkle and the chime of something that has flown in.
    void PlayAddFX();
    void OnBuyGold() {}
    void OnReviveCoin() {}

    // Minutes and seconds, both whole and without leading zeros: "4:7" for 247.9 s.
    static std::string GetTimeStr(float seconds);

protected:
    ResourceCounter() = default;

    // Takes the resource's icon and, unless it is gold, follows its count from now on.
    void Follow(ResourceType type);
    engine::Text& Figure() const { return *NumberText; }

private:
    // Shows that some was spent.
    virtual void Consume() = 0;

    void OnFrame() override;

    // "3/5", or in grey the time until the next point while there is no strength.
    void ShowStrength();
    void OnStrengthChange(int change);
    void OnReviveCoinChange(int change);

    engine::Ref<engine::Text> NumberText;
    engine::Ref<engine::Image> ResourceIcon;
    engine::Ref<SpriteDatabase> resourceSpriteData;
    engine::Ref<engine::ParticleSystem> AddFX;
    engine::Ref<engine::AudioSource> AddSoud;

    ResourceType currentResourceType = ResourceType::Gold;
};
