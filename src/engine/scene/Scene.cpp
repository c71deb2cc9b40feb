/*
 * Creates, copies and finds objects, leaving storage to World and loading to SceneLoader. A new
 * tree takes shape outside the scene; World::Place then links it and runs its callbacks, so layer
 * and pose must be settled before that call. Searches walk down from the roots and gather Refs
 * first, so callers may change the scene while they loop over a result.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/SceneLoader.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

// Null for no parent; a parent that has been destroyed throws.
Object* ParentOrNull(const Ref<Object>& parent) {
    // Testing the Ref itself would take a destroyed parent for no parent, and the new object would
    // quietly become a root.
    return parent.Identity().IsSet() ? &*parent : nullptr;
}

template <class Predicate>
std::vector<Ref<Object>> FindActive(Predicate matches) {
    std::vector<Ref<Object>> found;
    for (const Object* root : GetSystem<World>().Roots()) {
        // VisitTree hands over its starting object unchecked, so an inactive root has to be turned
        // away here.
        root->VisitTree(Search::ActiveOnly, [&](const Object& object) {
            if (object.IsActive() && matches(object)) found.emplace_back(const_cast<Object*>(&object));
        });
    }
    return found;
}

}  // namespace

Ref<Object> CreateObject(std::string name, Ref<Object> parent) {
    Object* const under = ParentOrNull(parent);
    World& world = GetSystem<World>();
    Object& object = world.NewObject(std::move(name), nullptr);
    if (under) object.SetLayer(under->Layer());
    world.Place(object, under);
    return object;
}

Ref<Object> Instantiate(const Object& original, const Placement& placement) {
    Object* const parent = ParentOrNull(placement.parent);
    World& world = GetSystem<World>();
    Object& copy = world.Copy(original);
    // Position is given in world space but stored relative to the parent: under an unturned,
    // unscaled parent at x = 10, a wanted x of 12 is stored as 2.
    if (const auto& position = placement.position)
        copy.SetLocalPosition(parent ? parent->ToLocal(*position) : *position);
    // World rotation is parent times local, so the parent's inverse goes on the left.
    if (const auto& rotation = placement.rotation)
        copy.SetLocalRotation(parent ? Inverse(parent->Rotation()) * *rotation : *rotation);
    world.Place(copy, parent);
    return copy;
}

Ref<Object> Instantiate(const Template& original, const Placement& placement) {
    return Instantiate(original.Prototype(), placement);
}

Signal Scene::Load(const std::string& name) {
    return GetSystem<SceneLoader>().Load(name);
}

void Scene::LoadNow(const std::string& name) {
    GetSystem<SceneLoader>().LoadNow(name);
}

const std::string& Scene::Name() {
    return GetSystem<SceneLoader>().SceneName();
}

std::vector<Ref<Object>> Scene::Roots() {
    const std::span roots = GetSystem<World>().Roots();
    return {roots.begin(), roots.end()};
}

std::size_t Scene::ObjectCount() {
    std::size_t count = 0;
    for (const Object* root : GetSystem<World>().Roots())
        root->VisitTree(Search::IncludeInactive, [&count](const Object&) { ++count; });
    return count;
}

Ref<Object> Scene::Find(std::string_view path) {
    const std::size_t slash = path.find('/');
    const auto hasFirstName = [name = path.substr(0, slash)](const Object& object) { return object.Name() == name; };
    for (const Ref<Object>& first : FindActive(hasFirstName)) {
        // For "A/B/C", each active object named A is tried with "B/C" until one leads to an active
        // object. Object::Find also passes through inactive children, hence the check below.
        const Ref<Object> found = slash == std::string_view::npos ? first : first->Find(path.substr(slash + 1));
        if (found && found->IsActive()) return found;
    }
    return {};
}

Ref<Object> Scene::FindWithTag(std::string_view tag) {
    const std::vector<Ref<Object>> all = FindAllWithTag(tag);
    return all.empty() ? nullptr : all.front();
}

std::vector<Ref<Object>> Scene::FindAllWithTag(std::string_view tag) {
    return FindActive([tag](const Object& object) { return object.HasTag(tag); });
}

void ReleaseLater(std::unique_ptr<Tracked> thing) {
    if (thing) GetSystem<World>().Retire(std::move(thing));
}

}  // namespace engine
