/*
 * Keeps unused objects in one stack for each pair of type and element name. Push hides an object
 * under the root that OnRegist makes, so registration comes first; Pop hands out the newest one
 * that still exists. The set _parked mirrors the stacks and has to change along with them, because
 * Push relies on it to recognise an object that is already parked.
 */
#include "framework/resource/PoolManager.h"

#include "framework/resource/ElementBehavior.h"
#include "framework/tools/Checker.h"
#include "framework/tools/SceneUtils.h"

using namespace engine;

namespace Vexa {

void PoolManager::OnRegist() {
    _root = CreateObject("PoolRoot");
    _root->SetPersistent(true);
}

void PoolManager::OnRemove() {
    if (_root) _root->DestroyNow();
    _pools.clear();
    _parked.clear();
}

Ref<Object> PoolManager::Pop(const std::string& typeName, const std::string& elementName,
                             std::optional<Vec3> position) {
    const auto pool = _pools.find({typeName, elementName});
    while (pool != _pools.end() && !pool->second.empty()) {
        const Ref<Object> obj = pool->second.back();
        pool->second.pop_back();
        _parked.erase(obj);
        // The object was destroyed while it was parked, so its reference is empty; the loop goes
        // on to the next one down.
        if (!obj) continue;
        Tool::SceneUtils::MoveToCurrent(*obj);
        // The position is set before the object wakes, so it does not become active at its old
        // place.
        if (position) obj->SetPosition(*position);
        obj->SetActive(true);
        return obj;
    }
    return {};
}

void PoolManager::Push(const std::string& typeName, const std::string& elementName, Object& obj) {
    // Without this check a second Push would put the object on the stack twice, and Pop would give
    // it to two callers.
    if (!_parked.insert(obj).second) return;
    obj.SetParent(_root);
    obj.SetActive(false);
    _pools[{typeName, elementName}].emplace_back(obj);
}

void PoolManager::Push(Element::ElementBehavior& element) {
    Push(element.TypeName(), element.ElementName(), element.Owner());
}

void PoolManager::Push(Object& obj) {
    const auto element = obj.GetComponent<Element::ElementBehavior>();
    Tool::Checker::NotNull(element, "Element[{0}] not exist ElementBehavior.", obj.Name());
    Push(*element);
}

int PoolManager::Count(const std::string& typeName, const std::string& elementName) const {
    const auto pool = _pools.find({typeName, elementName});
    return pool == _pools.end() ? 0 : static_cast<int>(pool->second.size());
}

void PoolManager::Clear(const std::string& typeName) {
    ClearIf([&](const Pair& pair) { return pair.first == typeName; });
}

void PoolManager::Clear(const std::string& typeName, const std::string& elementName) {
    ClearIf([&](const Pair& pair) { return pair.first == typeName && pair.second == elementName; });
}

void PoolManager::Clear() {
    ClearIf([](const Pair&) { return true; });
}

void PoolManager::ClearIf(const std::function<bool(const Pair&)>& matches) {
    // The pools go first: a destroy callback may park or ask for other objects.
    std::vector<Ref<Object>> dropped;
    for (const auto& [pair, stack] : _pools) {
        // Copied from the top of the stack down, so the object parked last is destroyed first.
        if (matches(pair)) dropped.insert(dropped.end(), stack.rbegin(), stack.rend());
    }
    std::erase_if(_pools, [&](const auto& pool) { return matches(pool.first); });
    for (const Ref<Object>& obj : dropped) {
        if (obj) obj->DestroyNow();
        // The entry goes after the destruction, so a callback that pushes this same object again
        // is turned away by Push.
        _parked.erase(obj);
    }
}

}  // namespace Vexa
