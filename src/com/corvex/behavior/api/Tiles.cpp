// Tiles and tile layers.
//
// A tile placed at run time gets its collision at once: a static collision
// actor (recorded in Engine::dynamicTiles under "ID-x-y-layer") in the
// physics world, or a solid cell of the layer's collision grid when the engine
// runs without one.

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "com/corvex/Data.h"
#include "com/corvex/Engine.h"
#include "com/corvex/behavior/Script.h"
#include "com/corvex/models/Actor.h"
#include "com/corvex/models/GameModel.h"
#include "com/corvex/models/Scene.h"
#include "com/corvex/models/actor/Collision.h"
#include "com/corvex/models/actor/CollisionPoint.h"
#include "com/corvex/models/collision/Grid.h"
#include "com/corvex/models/scene/Layer.h"
#include "com/corvex/models/scene/Tile.h"
#include "com/corvex/models/scene/TileLayer.h"
#include "com/corvex/models/scene/Tileset.h"
#include "com/corvex/models/scene/layers/RegularLayer.h"
#include "com/corvex/physics/B2Shape.h"
#include "com/corvex/physics/B2Vec2.h"
#include "com/corvex/utils/LazyStringMap.h"
#include "com/corvex/utils/ToInt32.h"
#include "runtime/List.h"

namespace com::corvex::behavior {

namespace {

using models::scene::Tile;
using models::scene::TileLayer;

// The size is 0 when there is no scene, so code that divides by it or takes a remainder must test
// for 0 first.
std::int32_t tileWidth() { return Script::engine && Script::engine->scene ? Script::engine->scene->tileWidth : 0; }
std::int32_t tileHeight() { return Script::engine && Script::engine->scene ? Script::engine->scene->tileHeight : 0; }

/// The tile of a cell; null for an empty cell and a cell outside the grid.
std::shared_ptr<Tile> cellOf(const std::shared_ptr<TileLayer>& tiles, std::int32_t row, std::int32_t col) {
    // Rows and columns are checked against the declared size here and against the real lists
    // below, because a row may be missing or shorter than numCols.
    if (!tiles || !tiles->rows || row < 0 || col < 0 || row >= tiles->numRows || col >= tiles->numCols) return nullptr;
    if (static_cast<std::size_t>(row) >= tiles->rows->size()) return nullptr;
    const auto& cells = (*tiles->rows)[static_cast<std::size_t>(row)];
    if (!cells.isList() || static_cast<std::size_t>(col) >= cells.list()->size()) return nullptr;
    return (*cells.list())[static_cast<std::size_t>(col)].objectAs<Tile>();
}

/// The key of a placed tile's collision actor: "ID-x-y-layer" in whole pixels.
std::string dynamicTileKey(std::int32_t row, std::int32_t col, std::int32_t layerID) {
    // The products are made in 64 bits so that large cell numbers cannot overflow. Columns give x
    // and rows give y: row 2, column 3 on layer 1 with 32-pixel tiles gives "ID-96-64-1".
    long long x = static_cast<long long>(col) * tileWidth();
    long long y = static_cast<long long>(row) * tileHeight();
    return "ID-" + std::to_string(x) + "-" + std::to_string(y) + "-" + std::to_string(layerID);
}

/// floor(v + 0.5) of a contact value converted to pixels.
std::int32_t roundedPixels(double physical) { return utils::toInt32(std::floor(Script::toPixelUnits(physical) + 0.5)); }

}  // namespace

Script::TileLayerPtr Script::getTileLayerAt(RegularLayerPtr layer) {
    // A null layer, or one that is not a Layer, gives null here, and the tile queries below then
    // answer as for an empty cell.
    auto interactive = std::dynamic_pointer_cast<models::scene::Layer>(layer);
    return interactive ? interactive->tiles : nullptr;
}

Script::TilePtr Script::getTileAt(std::int32_t row, std::int32_t col, RegularLayerPtr layer) {
    return cellOf(getTileLayerAt(layer), row, col);
}

bool Script::tileExistsAt(std::int32_t row, std::int32_t col, RegularLayerPtr layer) {
    return getTileAt(row, col, layer) != nullptr;
}

std::int32_t Script::getTileIDAt(std::int32_t row, std::int32_t col, RegularLayerPtr layer) {
    auto tile = getTileAt(row, col, layer);
    // -1 stands for "no tile", since 0 is a valid index into a tileset's tiles.
    return tile ? tile->tileID : -1;
}

std::int32_t Script::getTileColIDAt(std::int32_t row, std::int32_t col, RegularLayerPtr layer) {
    auto tile = getTileAt(row, col, layer);
    // -1 has two meanings here: there is no tile, or the tile has no collision. Use tileExistsAt
    // to tell them apart.
    return tile ? tile->collisionID : -1;
}

std::string Script::getTileDataAt(std::int32_t row, std::int32_t col, RegularLayerPtr layer) {
    auto tile = getTileAt(row, col, layer);
    return tile ? tile->metadata : std::string();
}

std::int32_t Script::getTilesetIDAt(std::int32_t row, std::int32_t col, RegularLayerPtr layer) {
    auto tile = getTileAt(row, col, layer);
    if (!tile) return -1;
    // The tile holds its tileset weakly, so a tileset that has been released also gives -1.
    auto tileset = tile->parent.lock();
    return tileset ? tileset->ID : -1;
}

std::int32_t Script::getTilesetIDByName(const std::string& tilesetName) {
    auto data = Data::get();
    if (!data || !data->resourceMap) return -1;
    auto tileset = data->resourceMap->get(tilesetName).objectAs<models::scene::Tileset>();
    return tileset ? tileset->ID : -1;
}

bool Script::tileCollisionAt(std::int32_t row, std::int32_t col, RegularLayerPtr layer) {
    auto solid = [&](const std::shared_ptr<Tile>& tile) { return tile && tile->collisionID != -1; };
    // A given layer is the only one searched; a null layer means that any interactive layer may
    // supply the solid tile.
    if (layer) return solid(getTileAt(row, col, layer));
    if (!engine || !engine->interactiveLayers) return false;
    runtime::List layers(*engine->interactiveLayers);
    for (const auto& value : layers)
        if (solid(getTileAt(row, col, value.objectAs<models::scene::layers::RegularLayer>()))) return true;
    return false;
}

std::int32_t Script::getTileWidth() { return tileWidth(); }

std::int32_t Script::getTileHeight() { return tileHeight(); }

std::int32_t Script::getTilePosition(const runtime::Dynamic& axis, double val) {
    // Only the number 0 selects the horizontal axis. Any other value, even one that is not a
    // number, selects the vertical one.
    bool horizontal = axis.isNumber() && axis.numberValue() == 0;
    std::int32_t size = horizontal ? tileWidth() : tileHeight();
    if (size == 0) return 0;
    // The floor keeps negative positions in the right cell: with 32-pixel tiles, -1 lies in cell
    // -1, where plain truncation would give 0.
    return utils::toInt32(std::floor(val / size));
}

Script::TilePtr Script::getTileForCollision(CollisionPtr event, CollisionPointPtr point) {
    // The event must involve a tile on at least one side; otherwise there is nothing to look up.
    if (!event || !point || (!event->thisCollidedWithTile && !event->otherCollidedWithTile)) return nullptr;
    std::int32_t normalX = roundedPixels(point->normalX);
    std::int32_t normalY = roundedPixels(point->normalY);
    std::int32_t x = roundedPixels(point->x);
    std::int32_t y = roundedPixels(point->y);
    // The normal is turned round when the tile is on the "this" side, so that the border test
    // below can treat both cases alike.
    if (event->thisCollidedWithTile) {
        normalX = -normalX;
        normalY = -normalY;
    }
    // A point on a border belongs to the tile on the far side of the normal.
    std::int32_t width = tileWidth(), height = tileHeight();
    // With 32-pixel tiles, x = 64 divides into column 2. If normalX is negative, x becomes 63 and
    // the tile in column 1 is chosen. The test for 0 must precede the remainder, which would
    // otherwise divide by zero.
    if (normalX < 0 && width != 0 && x % width == 0) x -= 1;
    if (normalY < 0 && height != 0 && y % height == 0) y -= 1;
    std::int32_t col = getTilePosition(runtime::Dynamic(0), x);
    std::int32_t row = getTilePosition(runtime::Dynamic(1), y);
    if (!engine || !engine->interactiveLayers) return nullptr;
    runtime::List layers(*engine->interactiveLayers);
    for (const auto& value : layers) {
        auto tile = getTileAt(row, col, value.objectAs<models::scene::layers::RegularLayer>());
        // The first solid tile in list order wins. Tiles without collision are passed over, as
        // they cannot have caused the contact.
        if (tile && tile->collisionID != -1) return tile;
    }
    return nullptr;
}

std::string Script::getTileDataForCollision(CollisionPtr event, CollisionPointPtr point) {
    auto tile = getTileForCollision(event, point);
    return tile ? tile->metadata : std::string();
}

void Script::setTileAt(std::int32_t row, std::int32_t col, RegularLayerPtr layer, std::int32_t tilesetID,
                       std::int32_t tileID) {
    auto tiles = getTileLayerAt(layer);
    if (!tiles || !engine) return;
    // The old tile must go first: removeTileAt reads its collision ID from the cell to find the
    // actor or solid cell to take away, and that is lost once the cell is overwritten.
    removeTileAt(row, col, layer);

    // The tile stays null when the tileset or the index is unknown. The cell is then simply left
    // empty.
    std::shared_ptr<Tile> tile;
    auto data = Data::get();
    if (data && data->resources) {
        if (auto tileset = data->resources->get(tilesetID).objectAs<models::scene::Tileset>()) {
            runtime::Dynamic list = tileset->getFieldByName("tiles");
            // The index is the tile's place in the tileset's list, so it must lie from 0 to the
            // list size minus 1.
            if (list.isList() && tileID >= 0 && static_cast<std::size_t>(tileID) < list.list()->size())
                tile = (*list.list())[static_cast<std::size_t>(tileID)].objectAs<Tile>();
        }
    }
    tiles->setTileAt(row, col, tile);

    if (tile) {
        // A tile counts as animated only with pixels and at least two frame durations.
        if (tile->pixels && tile->durations && tile->durations->size() >= 2) {
            if (!engine->animatedTiles) engine->animatedTiles = std::make_shared<runtime::List>();
            runtime::Dynamic value(tile);
            bool listed = false;
            // Cells can share one tile object, so it is compared by identity and listed once
            // however often it is placed.
            for (const auto& other : *engine->animatedTiles) listed = listed || other.identical(value);
            if (!listed) engine->animatedTiles->push_back(value);
        }
        if (tile->collisionID != -1) {
            if (Engine::NO_PHYSICS) {
                // The grid takes the column first, while the layer's own setTileAt takes the row
                // first.
                if (tiles->grid) tiles->grid->setTile(col, row, true);
            } else {
                auto model = models::GameModel::get();
                std::shared_ptr<physics::B2PolygonShape> shape;
                if (model && model->shapes) {
                    auto found = model->shapes->find(tile->collisionID);
                    if (found != model->shapes->end()) shape = found->second.objectAs<physics::B2PolygonShape>();
                }
                // A collision ID without a shape leaves the tile without collision.
                if (shape) {
                    // The factor is 1 for a 32-pixel side and 2 for a 64-pixel side, so a vertex
                    // at x = 16 lands at 32 on a tile 64 pixels wide. Each axis is scaled by
                    // itself, which allows tiles that are not square.
                    double sx = tileWidth() * 0.03125, sy = tileHeight() * 0.03125;
                    std::vector<physics::B2Vec2Ptr> vertices;
                    // New vertices are made because the shape belongs to the model and serves
                    // other tiles as well; scaling it in place would change them all.
                    for (const auto& v : shape->getVertices())
                        if (v) vertices.push_back(std::make_shared<physics::B2Vec2>(v->x * sx, v->y * sy));
                    auto polygon = physics::B2PolygonShape::asArray(vertices, static_cast<std::int32_t>(vertices.size()));
                    // The actor is placed at the cell's corner in pixels, the same column and row
                    // products that dynamicTileKey uses when removeTileAt looks the actor up.
                    createDynamicTile(polygon, static_cast<double>(col) * tileWidth(),
                                      static_cast<double>(row) * tileHeight(), layer->ID, tileWidth(), tileHeight());
                }
            }
        }
    }
    engine->tileUpdated = true;
}

void Script::removeTileAt(std::int32_t row, std::int32_t col, RegularLayerPtr layer) {
    auto tiles = getTileLayerAt(layer);
    if (!tiles) return;
    auto tile = cellOf(tiles, row, col);
    if (!tile) return;
    if (tile->collisionID != -1) {
        // Collision is undone by the same branch that made it: a grid cell without physics, a
        // recorded actor with it.
        if (Engine::NO_PHYSICS) {
            if (tiles->grid) tiles->grid->setTile(col, row, false);
        } else if (engine && engine->dynamicTiles) {
            auto key = dynamicTileKey(row, col, layer->ID);
            auto found = engine->dynamicTiles->find(key);
            // A tile can be solid without an entry in this map; then only its cell is cleared.
            if (found != engine->dynamicTiles->end()) {
                auto actor = found->second.objectAs<models::Actor>();
                if (actor) engine->removeActor(actor);
                // The entry is erased by key and not through the iterator, because removeActor
                // runs in between and an iterator would not survive a change it made to that
                // entry.
                engine->dynamicTiles->erase(key);
            }
        }
    }
    // The cell is emptied after the collision has been undone. An already empty cell has returned
    // earlier, so it does not set tileUpdated.
    tiles->setTileAt(row, col, nullptr);
    if (engine) engine->tileUpdated = true;
}

// The opacity is a percentage: an alpha of 0.5 gives 50. A null layer gives 0, the same as a
// hidden one.
double Script::getTileLayerOpacity(RegularLayerPtr layer) { return layer ? layer->alpha() * 100 : 0; }

void Script::showTileLayer(RegularLayerPtr layer) {
    // The layer becomes fully opaque; a partial opacity it had before hiding is not restored.
    if (layer) layer->setAlpha(1);
}

void Script::hideTileLayer(RegularLayerPtr layer) {
    // Only the alpha changes. The tiles and their collision stay, so a hidden layer can still be
    // solid.
    if (layer) layer->setAlpha(0);
}

}  // namespace com::corvex::behavior
