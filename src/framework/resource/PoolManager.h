#pragma once

#include <map>
#include <optional>
#include <set>

#include "framework/IManager.h"

namespace Vexa {

namespace Element {
class ElementBehavior;
}

// Keeps objects that are not in use, so that bullets, sounds and particles need not be copied anew each time. They
// are parked, inactive, under "PoolRoot", which survives scene loads. Game code goes through the resource manager.
class PoolManager : public IManager {
public:
    void OnRegist() override;
    void OnRemove() override;

    // The object of the pair that was parked last, now an active root of the scene; or none.
    engine::Ref<engine::Object> Pop(const std::string& typeName, const std::string& elementName,
                                    std::optional<engine::Vec3> position = {});

    // An object that is parked already stays as it is.
    void Push(const std::string& typeName, const std::string& elementName, engine::Object& obj);
    void Push(Element::ElementBehavior& element);
    // Throws for an object without a mark.
    void Push(engine::Object& obj);

    // Includes objects that were destroyed while parked, until Pop comes to them.
    int Count(const std::string& typeName, const std::string& elementName) const;

    // These destroy what is parked.
    void Clear(const std::string& typeName);
    void Clear(const std::string& typeName, const std::string& elementName);
    void Clear();

private:
    using Pair = std::pair<std::string, std::string>;  // type name, element name

    void ClearIf(const std::function<bool(const Pair&)>& matches);

    engine::Ref<engine::Object> _root;
    std::map<Pair, std::vector<engine::Ref<engine::Object>>> _pools;
    std::set<engine::Ref<engine::Object>> _parked;  // everything in _pools
};

}  // namespace Vexa
