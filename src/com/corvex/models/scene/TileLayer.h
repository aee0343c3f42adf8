#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "com/corvex/graphics/EngineScaleUpdateListener.h"
#include "platform/display/Sprite.h"
#include "runtime/Class.h"
#include "runtime/Dynamic.h"

namespace platform {
class Tilemap;
class Tileset;
}  // namespace platform
namespace com::corvex::models {
class Scene;
}
namespace com::corvex::models::collision {
class Grid;
}

namespace com::corvex::models::scene {

class Tile;

/// The tile grid of one interactive layer and its display: which tile sits
/// in each cell, which autotile variant each cell shows, the cells the view
/// can see drawn as instances in platform tile maps (one per tile set in
/// use, its children), and the collision grid handed to simple collision as
/// an invisible terrain actor.
class TileLayer : public platform::Sprite, public graphics::EngineScaleUpdateListener {
    RUNTIME_CLASS(TileLayer, platform::Sprite)

    std::int32_t layerID = 0;
    /// `numRows` Lists of `numCols` Tiles (null: an empty cell), row then column.
    runtime::ListPtr rows;
    /// `numRows` Lists of `numCols` Ints: the variant of each cell, an index
    /// into the `autotiles` of the cell's tile.
    runtime::ListPtr autotileData;
    /// The solid cells for simple collision; set by the scene loading.
    std::shared_ptr<collision::Grid> grid;
    /// The scene, which outlives its layers; its tile size is the cell size.
    std::weak_ptr<Scene> scene;
    std::int32_t numRows = 0;
    std::int32_t numCols = 0;
    /// No tile was placed since the last `clear`: the layer draws nothing.
    bool noTiles = true;

    /// Tileset ID × 1000000 + tile ID to the Rectangle last computed for that
    /// tile; a tile is drawn only when its entry exists.
    static inline runtime::IntMapPtr cacheSource = std::make_shared<runtime::IntMap>();
    /// Each autotile flag to a Point: x the column offset, y the row offset of its neighbour.
    static inline runtime::IntMapPtr autotileFlagPointMap;

    /// Columns before rows.
    TileLayer(std::int32_t layerID, const std::shared_ptr<Scene>& scene, std::int32_t numCols, std::int32_t numRows);

    /// Empties every cell.
    void clear();
    /// Null outside the grid or for an empty cell.
    std::shared_ptr<Tile> getTileAt(std::int32_t row, std::int32_t col);
    /// `updateAutotiles`: update the autotile variants around the cell when
    /// its old or new tile is an autotile.
    void setTileAt(std::int32_t row, std::int32_t col, const std::shared_ptr<Tile>& tile, bool updateAutotiles = true);
    /// The tile map of a tile set, made on first use.
    std::shared_ptr<platform::Tilemap> getTilemap(const std::shared_ptr<platform::Tileset>& tileset);
    /// Rebuilds the tile maps for a view position in scaled pixels.
    void draw(std::int32_t viewX, std::int32_t viewY);
    /// Resizes every tile map to the scene's current scaled size.
    void updateScale() override;
    /// Receives the layer's scroll position and ignores it.
    void setPosition(std::int32_t x, std::int32_t y);
    /// Turns `grid` into a terrain actor.
    void mountGrid();
    /// Chooses the autotile variant of one cell from its neighbour mask.
    void updateAutotile(std::int32_t row, std::int32_t col);
    /// `updateAutotile` on the cell and its eight neighbours.
    void updateAutotilesNear(std::int32_t row, std::int32_t col);

    static void resetStatics();

private:
    /// Keyed by the tile set object itself.
    std::map<std::shared_ptr<platform::Tileset>, std::shared_ptr<platform::Tilemap>> tilemaps;
};

}  // namespace com::corvex::models::scene
