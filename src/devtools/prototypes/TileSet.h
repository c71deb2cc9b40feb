#pragma once

#include "engine/scene/Component.h"

// The patterns that a level of square tiles is made from. Each Spawn makes a copy of one at the scene's root.
class TileSet : public engine::Component {
public:
    // The order of the basic tiles. A hovering tile has no neighbour above or below, a floor one below, a wall both
    // and a ceiling one above. A block has none beside it, a piece both, and a corner is open on the side it names.
    // clang-format off
    enum class TileType {
        HoverBlock, HoverPiece, HoverCorner_L, HoverCorner_R,
        FloorBlock, FloorPiece, FloorCorner_L, FloorCorner_R,
        WallBlock, WallPiece, WallCorner_L, WallCorner_R,
        CeilingBlock, CeilingPiece, CeilingCorner_L, CeilingCorner_R,
    };
    // clang-format on

    static void Describe(engine::Fields<TileSet>& fields);

    // The tile that fits between neighbours on these sides.
    engine::Ref<engine::Object> SpawnTile(bool up, bool left, bool right, bool down) const;
    // 1 is plain, 2 has a light and 3 a window. Any other gives none.
    engine::Ref<engine::Object> SpawnBackground(int type) const;
    // None when the set has no special tiles.
    engine::Ref<engine::Object> SpawnNextSpecial(int next) const;
    int GetNbSpecialTiles() const { return static_cast<int>(specialTiles.size()); }

    bool Valid() const { return BasicTilesValid() && BackgroundTilesValid() && SpecialTilesValid(); }
    bool BasicTilesValid() const;
    bool BackgroundTilesValid() const { return background && lightBackground && windowBackground; }
    bool SpecialTilesValid() const;

private:
    std::vector<engine::Ref<engine::Object>> basicTiles;
    engine::Ref<engine::Object> background;
    engine::Ref<engine::Object> lightBackground;
    engine::Ref<engine::Object> windowBackground;
    std::vector<engine::Ref<engine::Object>> specialTiles;
};

// Lays tiles of the set beside it, one unit each, from rows of text centred on its object: "#" is solid, "1" to "3"
// are backgrounds, and "a" onwards are the special tiles.
class TileMap : public engine::Component {
public:
    static void Describe(engine::Fields<TileMap>& fields);

private:
    void Validate() const override;
    void OnCreate() override;

    bool IsSolid(int column, int row) const;
    engine::Ref<engine::Object> Spawn(int column, int row) const;

    std::vector<std::string> rows;  // from the top
};
