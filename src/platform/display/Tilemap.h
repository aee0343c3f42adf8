#pragma once

#include <climits>
#include <memory>
#include <vector>

#include "platform/display/InteractiveObject.h"
#include "platform/display/Tile.h"
#include "platform/display/Tileset.h"

namespace platform {

/// Draws tiles, sub-rectangles of one tileset image, bottom first, cropped to
/// its own width x height. A tile whose ID the tileset lacks is not drawn.
class Tilemap : public InteractiveObject {
public:
    Tilemap(int width, int height, std::shared_ptr<Tileset> tileset = nullptr, bool smoothing = true);

    const std::shared_ptr<Tileset>& tileset() const { return tileset_; }
    void setTileset(std::shared_ptr<Tileset> t) { tileset_ = std::move(t); }
    bool smoothing() const { return smoothing_; }
    void setSmoothing(bool v) { smoothing_ = v; }
    bool tileAlphaEnabled() const { return tileAlphaEnabled_; }
    void setTileAlphaEnabled(bool v) { tileAlphaEnabled_ = v; }
    /// The viewport size (not a scale).
    int mapWidth() const { return w_; }
    int mapHeight() const { return h_; }
    void setMapSize(int w, int h);

    int numTiles() const { return static_cast<int>(tiles_.size()); }
    std::shared_ptr<Tile> addTile(std::shared_ptr<Tile> tile);
    /// Index 0 .. numTiles; anything else throws RangeError.
    std::shared_ptr<Tile> addTileAt(std::shared_ptr<Tile> tile, int index);
    std::shared_ptr<Tile> getTileAt(int index) const;
    int getTileIndex(const Tile* tile) const;
    std::shared_ptr<Tile> removeTile(const std::shared_ptr<Tile>& tile);
    std::shared_ptr<Tile> removeTileAt(int index);
    /// Removes tiles beginIndex .. endIndex inclusive (default: all).
    void removeTiles(int beginIndex = 0, int endIndex = INT_MAX);
    const std::vector<std::shared_ptr<Tile>>& tiles() const { return tiles_; }

    Rectangle ownBounds() const override { return {0, 0, double(w_), double(h_)}; }
    void renderOwn(detail::Renderer& r, const Matrix& m, double alpha) const override;
    bool hitOwn(double lx, double ly) const override { return ownBounds().contains(lx, ly); }
    bool ownDrawingReads(const BitmapData& b) const override;

private:
    int w_, h_;
    std::shared_ptr<Tileset> tileset_;
    bool smoothing_;
    bool tileAlphaEnabled_ = true;
    std::vector<std::shared_ptr<Tile>> tiles_;
};

}  // namespace platform
