#pragma once

#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/ImageEffect.h"
#include "engine/render/mesh/Shapes.h"

namespace engine {
class Renderer;
}

namespace engine::gl {

// A driver finishes a shader only when something is drawn with it, which can take many frames' time. So that this
// happens behind the cover of a load and not in play, each new scene's materials are drawn ahead on a shape without
// area, one a frame: also those of things that are out of view or switched off. Its image effects that are not yet
// running follow, one a frame, each applied to a picture that nobody sees.
//
// What a driver makes of a shader depends on how the scene is drawn (its shadows, the format of its picture), so each
// scene rehearses all of its own, also those that an earlier one had: a shader that the driver already has costs
// nothing to draw again.
class Rehearsal {
public:
    // Adds the next material to the main camera's list, if one is waiting.
    void Continue(DrawList& list);
    // The image effect to apply unseen this frame, once no material is waiting. Null when there is none.
    ImageEffect* NextEffect();

private:
    struct Role {
        Ref<Material> material;
        bool isMesh = false;
    };

    void Begin();
    void Cast(const Renderer& renderer);

    std::string _scene;
    std::vector<Role> _waiting;
    std::vector<Ref<ImageEffect>> _effects;
    std::set<std::tuple<std::string, bool, Blend, bool>> _known;  // what drivers make separate code for
    Mesh _standIn = shapes::Quad(Vec2(1.0f));
};

}  // namespace engine::gl
