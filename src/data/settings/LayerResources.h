/*
 * Offers named layer masks to callers that hold no reference to the asset. Each static getter
 * fetches the shared asset through Instance() and returns a copy of one private mask. Describe
 * links those masks to the names in the asset, so a new mask needs a field, a getter and an entry
 * there.
 */
#pragma once

#include "engine/content/Asset.h"
#include "engine/scene/Layers.h"

// The sets of layers that rays, blasts and contacts test against. content/assets/AssetBundle/LayerResources.yaml says
// what is in each.
class LayerResources : public engine::Asset {
public:
    static void Describe(engine::Fields<LayerResources>& fields);
    static const LayerResources& Instance();

    // Whichever getter runs first may have to load the asset, so it can cost more than a plain
    // read.
    static engine::LayerMask wall() { return Instance()._wall; }
    static engine::LayerMask brickWall() { return Instance()._brickWall; }
    static engine::LayerMask enemy() { return Instance()._enemy; }
    static engine::LayerMask player() { return Instance()._player; }
    static engine::LayerMask props() { return Instance()._props; }
    static engine::LayerMask damage() { return Instance()._damage; }
    static engine::LayerMask boom() { return Instance()._boom; }
    static engine::LayerMask stickWall() { return Instance()._stickWall; }
    static engine::LayerMask ground() { return Instance()._ground; }
    static engine::LayerMask mirror() { return Instance()._mirror; }
    static engine::LayerMask trail() { return Instance()._trail; }

private:
    engine::LayerMask _wall;
    engine::LayerMask _brickWall;
    engine::LayerMask _enemy;
    engine::LayerMask _player;
    engine::LayerMask _props;
    engine::LayerMask _damage;
    engine::LayerMask _boom;
    engine::LayerMask _stickWall;
    engine::LayerMask _ground;
    engine::LayerMask _mirror;
    engine::LayerMask _trail;
};
