#pragma once

#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/mesh/Shapes.h"

namespace engine {
class Renderer;
}

namespace engine::gl {

// A driver finishes a shader only when something is drawn with it, which can take many frames' time. So that this
// happens behind the cover of a load and not in play, each new scene's materials are drawn ahead on a shape without
// area, one a frame: also those of things that are out of view or switched off.
class Rehearsal {
public:
    // Adds the next one to the main camera's list.
    void Continue(DrawList& list);

private:
    struct Role {
        Ref<Material> material;
        bool isMesh = false;
    };

    void Cast(const Renderer& renderer);

    std::string _scene;
    std::vector<Role> _waiting;
    std::set<std::tuple<std::string, bool, Blend, bool>> _known;  // what drivers make separate code for
    Mesh _standIn = shapes::Quad(Vec2(1.0f));
};

}  // namespace engine::gl
