#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "com/corvex/models/Resource.h"
#include "runtime/Dynamic.h"

namespace platform {
class BitmapData;
class Rectangle;
class Tileset;
}  // namespace platform

namespace com::corvex::models::scene {

/// A tile sheet: an image cut into equal frames and the tiles made from it.
/// Loaded, it holds a copy of the sheet with every frame framed by a
/// one-pixel border of its own edge pixels, in a platform tile set with one
/// rectangle per tile.
class Tileset : public Resource {
    RUNTIME_CLASS(Tileset, Resource)

    std::int32_t framesAcross = 0;  ///< frames per row of the sheet
    std::int32_t framesDown = 0;
    std::int32_t tileWidth = 0;     ///< unscaled pixels
    std::int32_t tileHeight = 0;
    /// Each Tile at the index of its `tileID`; indices without a tile hold null.
    runtime::ListPtr tiles;
    /// Keep the loaded sheet readable (not disposed after set-up).
    bool readableImages = false;
    bool graphicsLoaded = false;
    /// The sheet as read from its file.
    std::shared_ptr<platform::BitmapData> pixels;
    /// The padded sheet with one rectangle per tile.
    std::shared_ptr<platform::Tileset> flTileset;
    /// Tile ID to its rectangle ID (Int) in `flTileset`.
    runtime::IntMapPtr sheetMap;

    Tileset(std::int32_t ID, std::int32_t atlasID, const std::string& name, std::int32_t framesAcross,
            std::int32_t framesDown, std::int32_t tileWidth, std::int32_t tileHeight, bool readableImages,
            const runtime::ListPtr& tiles);

    void loadGraphics() override;
    void unloadGraphics() override;
    /// -1: the whole sheet and every tile; else that tile's own image only.
    void reloadGraphics(std::int32_t subID) override;
    /// Builds `sheetMap` and `flTileset` from `pixels`.
    void setupFLTileset();
    /// A new padded copy of a sheet image.
    std::shared_ptr<platform::BitmapData> convertPixels(const std::shared_ptr<platform::BitmapData>& image);
    /// A new rectangle: the source of a tile in the padded sheet.
    std::shared_ptr<platform::Rectangle> getImageSourceForTile(std::int32_t tileID, std::int32_t tileWidth,
                                                               std::int32_t tileHeight);

private:
    /// The working rectangle of `getImageSourceForTile`, which returns copies.
    static std::shared_ptr<platform::Rectangle> temp;
};

}  // namespace com::corvex::models::scene
