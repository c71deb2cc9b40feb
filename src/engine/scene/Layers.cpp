/*
 * Maps layer names to numbers and back through a table that is filled from layers.yaml when the
 * system is constructed. Find reports an unknown name as -1 and Index turns that into an
 * exception. LayerMask::Named builds on Index, so one unknown name fails the whole mask.
 */
#include "engine/scene/Layers.h"

#include <algorithm>
#include <array>

#include "engine/content/Content.h"
#include "engine/core/System.h"

namespace engine {
namespace {

struct LayerNames : System {
    LayerNames() {
        const Node document = content::Document("layers.yaml");  // held, since the entries live in it
        for (const Node::Entry& entry : document.Entries()) {
            const int layer = entry.key.AsInt();
            if (layer < 0 || layer >= kLayerCount) entry.key.Expected("a layer's number, from 0 to 31");
            names[layer] = entry.value.Text();
        }
    }

    std::array<std::string, kLayerCount> names;
};

}  // namespace

int Layers::Index(std::string_view name) {
    const int layer = Find(name);
    if (layer < 0) throw std::invalid_argument("There is no layer named " + std::string(name));
    return layer;
}

int Layers::Find(std::string_view name) {
    const auto& names = GetSystem<LayerNames>().names;
    const auto found = std::ranges::find(names, name);
    // Layers that the file leaves out have an empty name, so an empty search would otherwise match
    // the first of them.
    return name.empty() || found == names.end() ? -1 : static_cast<int>(found - names.begin());
}

const std::string& Layers::Name(int layer) {
    return GetSystem<LayerNames>().names.at(layer);
}

LayerMask LayerMask::Named(std::initializer_list<std::string_view> names) {
    LayerMask mask;
    for (const std::string_view name : names) mask = mask | Of(Layers::Index(name));
    return mask;
}

}  // namespace engine
