/*
 * Ties each layer mask to its name in the asset and hands out the one shared instance that the
 * getters read.
 */
#include "data/settings/LayerResources.h"

#include "data/settings/SettingsAsset.h"
#include "engine/content/Fields.h"

// A mask that is added to the class needs its own line here to be filled from the asset.
void LayerResources::Describe(engine::Fields<LayerResources>& fields) {
    fields.Add("_wall", &LayerResources::_wall)
        .Add("_brickWall", &LayerResources::_brickWall)
        .Add("_enemy", &LayerResources::_enemy)
        .Add("_player", &LayerResources::_player)
        .Add("_props", &LayerResources::_props)
        .Add("_damage", &LayerResources::_damage)
        .Add("_boom", &LayerResources::_boom)
        .Add("_stickWall", &LayerResources::_stickWall)
        .Add("_ground", &LayerResources::_ground)
        .Add("_mirror", &LayerResources::_mirror)
        .Add("_trail", &LayerResources::_trail);
}

const LayerResources& LayerResources::Instance() {
    return SettingsAsset<LayerResources>("AssetBundle/LayerResources");
}
