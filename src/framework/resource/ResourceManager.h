#pragma once

#include <optional>

#include "data/settings/SkillResources.h"
#include "framework/IManager.h"
#include "framework/resource/ElementResources.h"

namespace Vexa {

namespace Element {
class ElementBehavior;
}

// Hands out everything that the game makes while it runs (sounds, bullets, particles, panels, skins) by a pair of
// names such as ("Bullet", "EnemyBullet"), and takes it back into the pools. It also reads and writes the game's
// two data files.
class ResourceManager : public IManager {
public:
    using Group = Data::ElementResources::Group;
    using ObjectRef = engine::Ref<engine::Object>;

    // The type names that the framework itself uses.
    struct Types {
        static constexpr const char* Default = "Default";
        static constexpr const char* UI = "UI";
        static constexpr const char* Game = "Game";
        static constexpr const char* Bullet = "Bullet";
        static constexpr const char* Audio = "Audio";
        static constexpr const char* Skill = "Skill";
        static constexpr const char* SkillProp = "SkillProp";
    };

    static void Describe(engine::Fields<ResourceManager>& fields);

    void OnRegist() override;

    // An empty template for a pair that is not listed.
    engine::Template GetPrefab(std::string_view typeName, std::string_view elementName) const;
    engine::Template GetPrefabWithUI(std::string_view name) const { return GetPrefab(Types::UI, name); }
    engine::Template GetPrefabWithUIRoot() const { return GetPrefab(Types::Default, "UIRoot"); }
    engine::Template GetPrefabWithSkill(std::string_view name) const { return GetPrefab(Types::Skill, name); }
    engine::Template GetPrefabWithSkillProp(std::string_view name) const { return GetPrefab(Types::SkillProp, name); }

    // Null for a type that is not listed.
    const Group* GetPrefabs(std::string_view typeName) const;
    const Group* GetPrefabsWithUI() const { return GetPrefabs(Types::UI); }
    const Group* GetPrefabsWithSkill() const { return GetPrefabs(Types::Skill); }
    const Group* GetPrefabsWithSkillProp() const { return GetPrefabs(Types::SkillProp); }

    // A parked object if there is one, else a fresh copy; either is a root of the scene. Throws for an unlisted pair.
    // With a position, it is there before its first callback.
    ObjectRef Create(const std::string& typeName, const std::string& elementName,
                     std::optional<engine::Vec3> position = {});
    ObjectRef CreateWithGame(const std::string& elemetName) { return Create(Types::Game, elemetName); }
    ObjectRef CreateBullet(const std::string& bulletName) { return Create(Types::Bullet, bulletName); }
    ObjectRef CreateWithAudio(const std::string& elementName) { return Create(Types::Audio, elementName); }
    ObjectRef CreateWithSkill(const std::string& skillName) { return Create(Types::Skill, skillName); }
    ObjectRef CreateWithSkillProp(const std::string& skillName) { return Create(Types::SkillProp, skillName); }

    // Fills the pair's pool up to `count`, so that nothing has to be copied in the middle of play.
    void PreCreate(const std::string& typeName, const std::string& elementName, int count);

    // Parks the object under the pair that its mark names. One without a mark is destroyed, with a warning.
    void Recycle(engine::Object& element);
    void Recycle(Element::ElementBehavior& elementBehavior);

    // The bytes of the game data and of the player's archive. All three throw when the file cannot be had.
    std::string GetGameDataStream() const;
    std::string GetPlayerArchiveStream() const;
    // Replaces the file in one step: an interrupted save leaves the old archive whole.
    void SavePlayerArchiveStream(std::string_view data) const;

    // Brings the archive up to this version of the app and loads it, all before it returns.
    engine::JobHandle UpdateAsset(engine::Action<> onComplete);

    // Hands the asset over in a later frame.
    template <std::derived_from<engine::Asset> T>
    engine::JobHandle LoadAsync(std::string path, engine::Action<engine::Ref<T>> onComplete) {
        const auto deliver = [onComplete](engine::Asset& asset) { onComplete(static_cast<T&>(asset)); };
        return StartRoutine(Load(engine::AssetKind::Of<T>(), std::move(path), deliver));
    }

    // The skills that can lie about as pick-ups. Null for another name.
    const Data::SkillResources::Skill* GetSkill(const std::string& skillName) const;
    std::vector<std::string> GetSkillNames() const;

private:
    ObjectRef Copy(const std::string& typeName, const std::string& elementName,
                   std::optional<engine::Vec3> position = {}) const;
    engine::Routine CheckAssets(engine::Action<> onComplete);
    engine::Routine Load(engine::AssetKind kind, std::string path, std::function<void(engine::Asset&)> deliver);

    engine::Ref<Data::ElementResources> _elementRes;
    Data::ElementResources::Table _elementDict;
    engine::Ref<Data::SkillResources> _skillRes;
    Data::Dictionary<std::string, Data::SkillResources::Skill> _skillDict;
};

}  // namespace Vexa
