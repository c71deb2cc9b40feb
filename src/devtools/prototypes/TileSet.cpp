/*
 * Turns rows of text into tiles under the map's object. TileMap first validates that the TileSet
 * beside it is complete, then OnCreate walks the rows and calls Spawn for each character. For a
 * solid cell Spawn checks the four neighbours, from which the set picks a shape; other characters
 * become numbers that select a special tile or a background.
 */
#include "devtools/prototypes/TileSet.h"

#include <algorithm>

#include "engine/content/Fields.h"
#include "engine/scene/Scene.h"

using namespace engine;

namespace {

constexpr std::size_t kBasicTileCount = static_cast<std::size_t>(TileSet::TileType::CeilingCorner_R) + 1;

// True for an empty list too, so a set without special tiles is still valid.
bool NoneMissing(const std::vector<Ref<Object>>& tiles) {
    return std::ranges::all_of(tiles, [](const Ref<Object>& tile) { return static_cast<bool>(tile); });
}

}  // namespace

void TileSet::Describe(Fields<TileSet>& fields) {
    fields.Add("basicTiles", &TileSet::basicTiles)
        .Add("background", &TileSet::background)
        .Add("lightBackground", &TileSet::lightBackground)
        .Add("windowBackground", &TileSet::windowBackground)
        .Add("specialTiles", &TileSet::specialTiles);
}

Ref<Object> TileSet::SpawnTile(bool up, bool left, bool right, bool down) const {
    // The upper two bits choose the row of TileType and the lower two the column. Neighbours below
    // and to the right give 0 | 4 | 2 | 0 = 6, FloorCorner_L; all four give 8 | 0 | 0 | 1 = 9,
    // WallPiece.
    return Instantiate(*basicTiles.at(up << 3 | (up != down) << 2 | (left != right) << 1 | left << 0));
}

Ref<Object> TileSet::SpawnBackground(int type) const {
    switch (type) {
        case 1: return Instantiate(*background);
        case 2: return Instantiate(*lightBackground);
        case 3: return Instantiate(*windowBackground);
        default: return {};
    }
}

Ref<Object> TileSet::SpawnNextSpecial(int next) const {
    return specialTiles.empty() ? Ref<Object>() : Instantiate(*specialTiles.at(next));
}

bool TileSet::BasicTilesValid() const {
    return basicTiles.size() == kBasicTileCount && NoneMissing(basicTiles);
}

bool TileSet::SpecialTilesValid() const {
    return NoneMissing(specialTiles);
}

void TileMap::Describe(Fields<TileMap>& fields) {
    fields.Add("rows", &TileMap::rows);
}

void TileMap::Validate() const {
    const Ref<TileSet> set = GetComponent<TileSet>();
    if (!set || !set->Valid()) throw std::invalid_argument("a tile map needs a complete TileSet beside it");
}

void TileMap::OnCreate() {
    for (int row = 0; row < std::ssize(rows); ++row) {
        // Each row is centred by its own length, and y is flipped below because rows count
        // downwards. In three rows of four, the first tile lands at (-1.5, 1).
        const Vec2 middle = Vec2(rows[row].size() - 1, rows.size() - 1) / 2.0f;
        for (int column = 0; column < std::ssize(rows[row]); ++column) {
            const Ref<Object> tile = Spawn(column, row);
            if (!tile) continue;
            tile->SetParent(Owner(), Keep::LocalPose);
            tile->SetLocalPosition(ToVec3((Vec2(column, row) - middle) * Vec2(1.0f, -1.0f)));
        }
    }
}

bool TileMap::IsSolid(int column, int row) const {
    // Cells outside the text count as open, so solid tiles at its border get an edge shape.
    return row >= 0 && row < std::ssize(rows) && column >= 0 && column < std::ssize(rows[row]) &&
           rows[row][column] == '#';
}

Ref<Object> TileMap::Spawn(int column, int row) const {
    const TileSet& set = *GetComponent<TileSet>();
    if (IsSolid(column, row)) {
        return set.SpawnTile(IsSolid(column, row - 1), IsSolid(column - 1, row), IsSolid(column + 1, row),
                             IsSolid(column, row + 1));
    }
    const char symbol = rows[row][column];
    // 'c' asks for special tile 2, which throws if the set has just two, and '3' for background 3.
    // A space comes out as -16, which gives no tile.
    return symbol >= 'a' ? set.SpawnNextSpecial(symbol - 'a') : set.SpawnBackground(symbol - '0');
}
