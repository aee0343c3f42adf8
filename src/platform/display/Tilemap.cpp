/*
 * Keeps an ordered list of tiles and draws it within the map's bounds. List order is drawing
 * order, so a later tile covers an earlier one. Adding a tile already present moves it, which
 * keeps each tile in the list once; removals with no match leave the list alone.
 */
#include "platform/display/Tilemap.h"

#include <algorithm>

#include "platform/display/BitmapData.h"
#include "platform/display/Errors.h"
#include "platform/display/detail/Renderer.h"

namespace platform {

Tilemap::Tilemap(int width, int height, std::shared_ptr<Tileset> tileset, bool smoothing)
    : w_(std::max(0, width)), h_(std::max(0, height)), tileset_(std::move(tileset)), smoothing_(smoothing) {}

void Tilemap::setMapSize(int w, int h) {
    w_ = std::max(0, w);
    h_ = std::max(0, h);
}

std::shared_ptr<Tile> Tilemap::addTile(std::shared_ptr<Tile> tile) {
    if (!tile) return nullptr;
    auto it = std::find(tiles_.begin(), tiles_.end(), tile);
    if (it != tiles_.end()) tiles_.erase(it);
    tiles_.push_back(tile);
    return tile;
}

std::shared_ptr<Tile> Tilemap::addTileAt(std::shared_ptr<Tile> tile, int index) {
    if (!tile) return nullptr;
    auto it = std::find(tiles_.begin(), tiles_.end(), tile);
    // The index counts places after the tile has been taken out: of three tiles, one already
    // present may go to 0..2, a new one to 0..3.
    int limit = numTiles() - (it != tiles_.end() ? 1 : 0);
    // Checked before the erase, so a bad index leaves the list as it was.
    if (index < 0 || index > limit) throw RangeError("The supplied index is out of bounds.");
    if (it != tiles_.end()) tiles_.erase(it);
    tiles_.insert(tiles_.begin() + index, tile);
    return tile;
}

std::shared_ptr<Tile> Tilemap::getTileAt(int index) const {
    if (index < 0 || index >= numTiles()) return nullptr;
    return tiles_[size_t(index)];
}

int Tilemap::getTileIndex(const Tile* tile) const {
    for (size_t i = 0; i < tiles_.size(); ++i)
        if (tiles_[i].get() == tile) return int(i);
    return -1;
}

std::shared_ptr<Tile> Tilemap::removeTile(const std::shared_ptr<Tile>& tile) {
    int i = getTileIndex(tile.get());
    if (i < 0) return nullptr;
    return removeTileAt(i);
}

std::shared_ptr<Tile> Tilemap::removeTileAt(int index) {
    if (index < 0 || index >= numTiles()) return nullptr;
    auto t = tiles_[size_t(index)];
    tiles_.erase(tiles_.begin() + index);
    return t;
}

void Tilemap::removeTiles(int begin, int end) {
    if (tiles_.empty()) return;
    begin = std::max(0, begin);
    // The end is inclusive and cut to the last tile: 1, 9 on four tiles removes three.
    end = std::min(end, numTiles() - 1);
    if (end < begin) return;
    tiles_.erase(tiles_.begin() + begin, tiles_.begin() + end + 1);
}

bool Tilemap::ownDrawingReads(const BitmapData& b) const {
    if (tileset_ && tileset_->bitmapData().get() == &b) return true;
    for (auto& t : tiles_)
        if (t && t->tileset && t->tileset->bitmapData().get() == &b) return true;
    return false;
}

void Tilemap::renderOwn(detail::Renderer& r, const Matrix& m, double alpha) const {
    if (tiles_.empty() || w_ == 0 || h_ == 0) return;
    r.save();
    r.clip(m, ownBounds());
    for (auto& t : tiles_) {
        if (!t || !t->visible) continue;
        // A tile's own tileset wins over the map's; with no bitmap or no rectangle for the id, the
        // tile is skipped.
        const Tileset* set = t->tileset ? t->tileset.get() : tileset_.get();
        if (!set || !set->bitmapData()) continue;
        const Rectangle* rect = set->getRect(t->id);
        if (!rect) continue;
        double a = tileAlphaEnabled_ ? alpha * t->alpha : alpha;
        // Tile space to map space first, then the map's matrix.
        r.drawImage(*set->bitmapData(), t->matrix() * m, a, smoothing_, rect);
    }
    r.restore();
}

}  // namespace platform
