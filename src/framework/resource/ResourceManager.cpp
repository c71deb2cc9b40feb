/*
 * Finds templates by type and element name, makes objects from them and sends used ones back to
 * the pool. OnRegist fills the dictionaries that the lookups read, so it has to run before them.
 * Create asks the pool first and copies a template only if nothing is parked; Recycle closes the
 * circle through the names in the object's mark. Apart from that, it reads and writes the data
 * files and runs asset loading as routines.
 */
#include "framework/resource/ResourceManager.h"

#include "data/DataManager.h"
#include "data/archive/PlayerArchiveData.h"
#include "data/archive/VersionChecker.h"
#include "data/settings/GlobalData.h"
#include "engine/content/Content.h"
#include "engine/content/Fields.h"
#include "engine/platform/Files.h"
#include "engine/platform/Log.h"
#include "engine/scene/Scene.h"
#include "framework/App.h"
#include "framework/resource/ElementBehavior.h"
#include "framework/resource/PoolManager.h"
#include "framework/tools/Checker.h"

using namespace engine;

namespace Vexa {

void ResourceManager::Describe(Fields<ResourceManager>& fields) {
    fields.Add("_elementRes", &ResourceManager::_elementRes).Add("_skillRes", &ResourceManager::_skillRes);
}

void ResourceManager::OnRegist() {
    _elementDict = _elementRes->To();
    // The skill listing may be left out; the skill dictionary then stays as it was.
    if (_skillRes) _skillDict = _skillRes->To();
}

// Both maps compare with std::less<>, so a string_view can be looked up without building a string.
Template ResourceManager::GetPrefab(std::string_view typeName, std::string_view elementName) const {
    const Group* group = GetPrefabs(typeName);
    if (!group) return {};
    const auto element = group->find(elementName);
    return element == group->end() ? Template() : element->second;
}

// The pointer leads into _elementDict and must not be kept across another OnRegist, which replaces
// the table.
const ResourceManager::Group* ResourceManager::GetPrefabs(std::string_view typeName) const {
    const auto type = _elementDict.find(typeName);
    return type == _elementDict.end() ? nullptr : &type->second;
}

Ref<Object> ResourceManager::Create(const std::string& typeName, const std::string& elementName,
                                    std::optional<Vec3> position) {
    const Ref<Object> parked = App::Pool().Pop(typeName, elementName, position);
    return parked ? parked : Copy(typeName, elementName, position);
}

// With 3 parked and a count of 5 it makes two copies; with 5 or more parked it makes none. The
// loop counts by itself and asks the pool just once, so it ends even if a copy has no mark and
// Recycle destroys it.
void ResourceManager::PreCreate(const std::string& typeName, const std::string& elementName, int count) {
    for (int parked = App::Pool().Count(typeName, elementName); parked < count; ++parked) {
        Recycle(*Copy(typeName, elementName));
    }
}

Ref<Object> ResourceManager::Copy(const std::string& typeName, const std::string& elementName,
                                  std::optional<Vec3> position) const {
    const Template prefab = GetPrefab(typeName, elementName);
    Tool::Checker::NotNull(prefab, "not found element, type:{0} element:{1}", typeName, elementName);
    return Instantiate(prefab, {.position = position});
}

// Looks for the mark here because the pool's own Push throws for an object without one.
void ResourceManager::Recycle(Object& element) {
    if (const auto mark = element.GetComponent<Element::ElementBehavior>()) {
        Recycle(*mark);
    } else {
        Log::Warning("Recycle Element not exsit ElemenBehavior Component:{0},So Destory.", element.Name());
        element.DestroyNow();
    }
}

void ResourceManager::Recycle(Element::ElementBehavior& elementBehavior) {
    App::Pool().Push(elementBehavior);
}

std::string ResourceManager::GetGameDataStream() const {
    const std::string path = GlobalData::ResGDPath();
    Tool::Checker::NotNull(content::Locate(path), "资源加载失败:{0}", path);
    return content::ReadFile(path);
}

std::string ResourceManager::GetPlayerArchiveStream() const {
    const std::string path = GlobalData::DataPAPath();
    std::optional<std::string> bytes = files::Read(path);
    Tool::Checker::NotNull(bytes, "cannot read {0}", path);
    // The string is part of the optional, so without the move the return would copy it.
    return std::move(*bytes);
}

void ResourceManager::SavePlayerArchiveStream(std::string_view data) const {
    const std::string path = GlobalData::DataPAPath();
    Tool::Checker::IsTrue(files::WriteAtomically(path, data), "cannot write {0}", path);
}

JobHandle ResourceManager::UpdateAsset(Action<> onComplete) {
    return StartRoutine(CheckAssets(std::move(onComplete)));
}

// The version check has to come before the archive is loaded, and onComplete after both. Nothing
// is awaited in between, so the body runs through in one go.
Routine ResourceManager::CheckAssets(Action<> onComplete) {
    VersionChecker::Check();
    const auto& dynamic = App::Data().LoadPlayerArchive().Dynamic;
    Log::Info("Dynamic config: {0}", dynamic ? dynamic->ToString() : "");
    onComplete();
    co_return;
}

// Waits a frame first, so the callback does not run inside the call to LoadAsync. Path and
// callback are taken by value because the routine has to keep them over that wait.
Routine ResourceManager::Load(AssetKind kind, std::string path, std::function<void(Asset&)> deliver) {
    co_await NextFrame();
    Asset* asset = nullptr;
    try {
        asset = &LoadAsset(kind, path);
    } catch (const ContentError& error) {
        // Adds the path to the message and keeps the cause on the second line.
        throw std::runtime_error(fmt::format("未找到该资源：{0}\n{1}", path, error.what()));
    }
    // Stands outside the try block, so a ContentError thrown by the receiver is not reported as a
    // missing asset.
    deliver(*asset);
}

const Data::SkillResources::Skill* ResourceManager::GetSkill(const std::string& skillName) const {
    return _skillDict.Find(skillName);
}

std::vector<std::string> ResourceManager::GetSkillNames() const {
    std::vector<std::string> names;
    for (const auto& [name, skill] : _skillDict) names.push_back(name);
    return names;
}

}  // namespace Vexa
