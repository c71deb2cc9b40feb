/*
 * Walks the active part of the scene and matches what Recognise reports with the things of the
 * look before, so that each Thing keeps its history of motion and switching.
 */
#include "drive/pilot/Survey.h"

#include "drive/pilot/Sightings.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Scene.h"

using namespace engine;

namespace drive {

void Survey::Look() {
    // Things that are seen again move back into _things, node and all; the rest are dropped with
    // this map when Look ends, and start afresh if they return.
    std::map<Key, Thing> known = std::exchange(_things, {});
    _seen.clear();
    const auto note = [&](const Key& key, Sighting sighting) {
        if (auto node = known.extract(key)) {
            node.mapped().Update(std::move(sighting));
            _seen.push_back(&_things.insert(std::move(node)).position->second);
        } else {
            _seen.push_back(&_things.emplace(key, Thing(std::move(sighting))).first->second);
        }
    };

    const int uiLayer = Layers::Index("UI");
    for (const Ref<Object>& root : Scene::Roots()) {
        if (!root->IsActive() || root->Layer() == uiLayer) continue;
        root->VisitTree(Search::IncludeInactive, [&](const Object& object) {
            for (const auto& component : object.ComponentList()) {
                int part = 0;
                for (Sighting& sighting : Recognise(*component)) note({*component, part++}, std::move(sighting));
            }
        });
    }
}

std::vector<const Thing*> Survey::All(Kind kind) const {
    std::vector<const Thing*> things = _seen;
    std::erase_if(things, [kind](const Thing* thing) { return thing->kind != kind; });
    return things;
}

}  // namespace drive
