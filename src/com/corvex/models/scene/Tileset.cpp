/*
 * Loads a sheet image, copies it with a border around each frame, and registers one rectangle per
 * tile so that TileLayer can draw by rectangle ID. loadGraphics runs the steps in order: read the
 * image, let each tile load its own, build the padded copy, then possibly dispose the original.
 * convertPixels and getImageSourceForTile must agree on the border layout, because one places the
 * frames and the other computes where they are. graphicsLoaded makes repeated loads and unloads
 * harmless no-ops.
 */
#include "com/corvex/models/scene/Tileset.h"

#include <cmath>
#include <vector>

#include "com/corvex/config/Config.h"
#include "com/corvex/Engine.h"
#include "com/corvex/models/scene/Tile.h"
#include "com/corvex/utils/Assets.h"
#include "platform/display/Point.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Rectangle.h"
#include "platform/display/Tileset.h"
#include "runtime/ClassTable.h"

namespace com::corvex::models::scene {

std::shared_ptr<platform::Rectangle> Tileset::temp = std::make_shared<platform::Rectangle>();

// Only stores the description; no image is read until loadGraphics. Resource takes the name before
// the atlas ID, unlike this parameter list.
Tileset::Tileset(std::int32_t ID, std::int32_t atlasID, const std::string& name, std::int32_t framesAcross,
                 std::int32_t framesDown, std::int32_t tileWidth, std::int32_t tileHeight, bool readableImages,
                 const runtime::ListPtr& tiles)
    : Resource(ID, name, atlasID), framesAcross(framesAcross), framesDown(framesDown), tileWidth(tileWidth),
      tileHeight(tileHeight), tiles(tiles), readableImages(readableImages) {}

namespace {

// The tiles as they are now, without the empty slots.
std::vector<std::shared_ptr<Tile>> tilesOf(const runtime::ListPtr& tiles) {
    // The copy holds its own references, so a tile's load or unload can't disturb the loop by
    // changing the list.
    std::vector<std::shared_ptr<Tile>> out;
    if (tiles)
        for (const auto& t : *tiles)
            if (auto tile = t.objectAs<Tile>()) out.push_back(tile);
    return out;
}

}  // namespace

void Tileset::loadGraphics() {
    if (graphicsLoaded) return;
    pixels = utils::Assets::getBitmapData("assets/graphics/" + Engine::IMG_BASE + "/tileset-" + std::to_string(ID) +
                                              ".png",
                                          false);
    for (const auto& tile : tilesOf(tiles)) tile->loadGraphics();
    // Must come before the disposal below, as the padded copy is made from the pixels of the
    // sheet.
    setupFLTileset();
    if (Config::disposeImages && !readableImages && pixels) pixels->dispose();
    // Set even when no sheet was found, so another attempt needs unloadGraphics first.
    graphicsLoaded = true;
}

void Tileset::unloadGraphics() {
    if (!graphicsLoaded) return;
    // loadGraphics may have disposed the image already, hence the readable test. sheetMap keeps
    // its entries, but TileLayer::draw checks flTileset before using them.
    if (pixels && pixels->readable()) pixels->dispose();
    pixels = nullptr;
    flTileset = nullptr;
    for (const auto& tile : tilesOf(tiles)) tile->unloadGraphics();
    graphicsLoaded = false;
}

void Tileset::reloadGraphics(std::int32_t subID) {
    if (subID == -1) {
        unloadGraphics();
        loadGraphics();
        // Rectangles computed earlier are still in TileLayer::cacheSource; the flag makes draw
        // compute them again.
        for (const auto& tile : tilesOf(tiles)) tile->updateSource = true;
    } else if (tiles && subID >= 0 && static_cast<std::size_t>(subID) < tiles->size()) {
        if (auto tile = (*tiles)[static_cast<std::size_t>(subID)].objectAs<Tile>()) {
            tile->unloadGraphics();
            tile->loadGraphics();
        }
    }
    // Raised for any subID, even one that matches no tile.
    if (Engine::engine) Engine::engine->tileUpdated = true;
}

void Tileset::setupFLTileset() {
    // Replaced before the early return, so without a sheet the map is empty rather than holding
    // rectangle IDs of an earlier one.
    sheetMap = std::make_shared<runtime::IntMap>();
    if (!pixels) return;
    flTileset = std::make_shared<platform::Tileset>(convertPixels(pixels));
    for (const auto& tile : tilesOf(tiles)) {
        auto rect = getImageSourceForTile(tile->tileID, tileWidth, tileHeight);
        (*sheetMap)[tile->tileID] = flTileset->addRect(*rect);
    }
}

// The border repeats each frame's edge pixels, so smoothed drawing that samples just past the edge
// picks up the frame's own colour and not its neighbour's.
std::shared_ptr<platform::BitmapData> Tileset::convertPixels(const std::shared_ptr<platform::BitmapData>& image) {
    if (!image) return nullptr;
    const std::int32_t w = runtime::truncateToInt(Engine::SCALE * tileWidth);
    const std::int32_t h = runtime::truncateToInt(Engine::SCALE * tileHeight);
    // Frames without size can't be cut: the copy is the plain image.
    if (w <= 0 || h <= 0) return image->clone();
    // Counts whole frames only; a partial one at the right or bottom is not copied. Each frame
    // adds 2 pixels per direction: a 64 × 32 image of 32 × 32 frames gives 2 across and 1 down, so
    // the copy is 68 × 34.
    const std::int32_t across = runtime::truncateToInt(static_cast<double>(image->width()) / w);
    const std::int32_t down = runtime::truncateToInt(static_cast<double>(image->height()) / h);
    auto padded =
        std::make_shared<platform::BitmapData>(image->width() + 2 * across, image->height() + 2 * down, true, 0);
    // Frames sit 2 pixels further apart than before, after a first border pixel: with w = 32,
    // frame column 1 moves from x = 32 to x = 35.
    for (std::int32_t r = 0; r < down; ++r)
        for (std::int32_t c = 0; c < across; ++c)
            padded->copyPixels(*image, platform::Rectangle(c * w, r * h, w, h),
                               platform::Point(1 + c * (w + 2), 1 + r * (h + 2)));
    for (std::int32_t r = 0; r < down; ++r)
        for (std::int32_t c = 0; c < across; ++c) {
            const std::int32_t x0 = 1 + c * (w + 2), y0 = 1 + r * (h + 2);
            // Top and bottom edges go outwards here, left and right ones in the next loop. The
            // four corner pixels of each border are not written and stay at the transparent fill.
            for (std::int32_t x = x0; x < x0 + w; ++x) {
                padded->setPixel32(x, y0 - 1, padded->getPixel32(x, y0));
                padded->setPixel32(x, y0 + h, padded->getPixel32(x, y0 + h - 1));
            }
            for (std::int32_t y = y0; y < y0 + h; ++y) {
                padded->setPixel32(x0 - 1, y, padded->getPixel32(x0, y));
                padded->setPixel32(x0 + w, y, padded->getPixel32(x0 + w - 1, y));
            }
        }
    return padded;
}

std::shared_ptr<platform::Rectangle> Tileset::getImageSourceForTile(std::int32_t tileID, std::int32_t tileWidth,
                                                                    std::int32_t tileHeight) {
    std::shared_ptr<Tile> tile;
    if (tiles && tileID >= 0 && static_cast<std::size_t>(tileID) < tiles->size())
        tile = (*tiles)[static_cast<std::size_t>(tileID)].objectAs<Tile>();
    const double scale = Engine::SCALE;
    // The framesAcross test also guards the modulo and division below against zero. Without a tile
    // or a row length, the result is a tile-sized rectangle at the origin.
    if (tile && framesAcross > 0) {
        const std::int32_t f = tile->frameIndex;
        const std::int32_t col = f % framesAcross;
        const double row = std::floor(static_cast<double>(f) / framesAcross);
        // Frame 5 of a sheet with 4 across is column 1, row 1; at 32 pixels and scale 1 that gives
        // x = 32 + 2 + 1 = 35 and the same y, exactly where convertPixels put it.
        temp->setTo(scale * (static_cast<double>(tileWidth) * col) + 2 * col + 1,
                    scale * (row * tileHeight) + 2 * row + 1, tileWidth * scale, scale * tileHeight);
    } else {
        temp->setTo(0, 0, tileWidth * scale, scale * tileHeight);
    }
    // Callers keep the result, while `temp` is overwritten by the next call.
    return std::make_shared<platform::Rectangle>(*temp);
}

RUNTIME_CLASS_TABLE(Tileset, "com.corvex.models.scene.Tileset")
    RUNTIME_FIELD(framesAcross)
    RUNTIME_FIELD(framesDown)
    RUNTIME_FIELD(tileWidth)
    RUNTIME_FIELD(tileHeight)
    RUNTIME_FIELD(tiles)
    RUNTIME_FIELD(readableImages)
    RUNTIME_FIELD(graphicsLoaded)
    RUNTIME_FIELD(pixels)
    RUNTIME_FIELD(flTileset)
    RUNTIME_FIELD(sheetMap)
    RUNTIME_METHOD(loadGraphics)
    RUNTIME_METHOD(unloadGraphics)
    RUNTIME_METHOD(reloadGraphics)
    RUNTIME_METHOD(setupFLTileset)
    RUNTIME_METHOD(convertPixels)
    RUNTIME_METHOD(getImageSourceForTile)
    RUNTIME_STATIC_FIELD(temp)
    RUNTIME_CONSTRUCTOR(std::int32_t, std::int32_t, std::string, std::int32_t, std::int32_t, std::int32_t,
                        std::int32_t, bool, runtime::ListPtr)
RUNTIME_CLASS_TABLE_END(Tileset)

}  // namespace com::corvex::models::scene
