#pragma once

#include <string>
#include <string_view>

#include "engine/content/ClassInfo.h"

namespace engine {

class Node;

// Shared data that content describes once and many objects point at, such as a material or an AI state.
// The engine owns it for the whole run, and assets may point at each other in circles.
//
// A Ref<SomeAsset> field takes a name, or the asset's fields written in place. The name A/B means the file A/B.yaml
// in the class's kFolder, or else the entry B of A.yaml; ./B is an entry of the file being read. Beside its fields
// an asset may have `class:` (a registered subclass) and `like:` (another asset to start from).
class Asset : public Tracked {
public:
    static constexpr std::string_view kFolder = "assets";

    static void Describe(Fields<Asset>&) {}

    // Empty for an asset that was written in place.
    const std::string& Name() const { return _name; }

private:
    friend class Library;

    // After the fields have been read: throws std::invalid_argument for values that cannot work.
    virtual void OnLoaded() {}

    std::string _name;
};

// What a reference expects of its asset.
struct AssetKind {
    std::string_view folder;
    const std::type_info& type;
    const ClassInfo* defaultClass;  // null for an abstract class
    bool (*accepts)(const Tracked&);

    template <class T>
    static AssetKind Of() {
        const ClassInfo* defaultClass = nullptr;
        if constexpr (!std::is_abstract_v<T>) defaultClass = &ClassInfo::Of<T>();
        return {T::kFolder, typeid(T), defaultClass,
                [](const Tracked& asset) { return dynamic_cast<const T*>(&asset) != nullptr; }};
    }
};

Asset& LoadAsset(const AssetKind& kind, const std::string& name);
Asset& LoadAsset(const AssetKind& kind, const Node& nameOrFields);

// Throws a ContentError when the asset is missing or broken.
template <std::derived_from<Asset> T>
Ref<T> LoadAsset(const std::string& name) {
    return static_cast<T*>(&LoadAsset(AssetKind::Of<T>(), name));
}

}  // namespace engine
