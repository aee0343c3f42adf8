/*
 * Holds one tile's animation clock and its graphics. The constructor loads the graphics at once if
 * the tileset's atlas is active; otherwise `loadGraphics` has to be called later. A plain animated
 * tile uses its image as it is, while an autotile cuts it into one strip per corner layout and
 * gives each strip to a variant tile. `update` advances `currFrame`, from which `getSource`
 * derives the rectangle to show.
 */
#include "com/corvex/models/scene/Tile.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "com/corvex/Engine.h"
#include "com/corvex/models/GameModel.h"
#include "com/corvex/models/scene/Corners.h"
#include "com/corvex/utils/Assets.h"
#include "com/corvex/models/scene/AutotileFormat.h"
#include "com/corvex/models/scene/Tileset.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Point.h"
#include "platform/display/Rectangle.h"
#include "platform/display/Tileset.h"
#include "runtime/ClassTable.h"

namespace com::corvex::models::scene {

namespace {

// The frames of a tile's own image: one per duration, and a still tile
// (a data file may list no duration for it) shows its one frame.
std::int32_t framesOf(const runtime::ListPtr& durations) {
    return durations && durations->size() > 1 ? static_cast<std::int32_t>(durations->size()) : 1;
}

}  // namespace

// One scratch rectangle for all tiles. Its contents last only until the next tile method writes to
// it, so copy it to keep it.
std::shared_ptr<platform::Rectangle> Tile::dummyRect = std::make_shared<platform::Rectangle>();

Tile::Tile(std::int32_t tileID, std::int32_t collisionID, const std::string& metadata, std::int32_t frameIndex,
           const runtime::ListPtr& durations, const std::shared_ptr<AutotileFormat>& autotileFormat,
           const runtime::IntMapPtr& autotileMergeSet, const std::shared_ptr<Tileset>& parent)
    : tileID(tileID), collisionID(collisionID), metadata(metadata), frameIndex(frameIndex), parent(parent),
      durations(durations ? durations : std::make_shared<runtime::List>()) {
    std::shared_ptr<Atlas> atlas = parent ? GameModel::findAtlas(parent->atlasID) : nullptr;
    if (autotileFormat) {
        this->autotileFormat = autotileFormat;
        this->autotileMergeSet = autotileMergeSet;
        autotiles = std::make_shared<runtime::List>();
        // Variants get no format of their own, which ends the recursion at one level. They share
        // this tile's duration list, so a change to it reaches them all.
        for (std::int32_t i = 0; i < autotileFormat->autotileArrayLength; ++i)
            autotiles->push_back(std::make_shared<Tile>(tileID, collisionID, metadata, frameIndex, this->durations,
                                                        nullptr, nullptr, parent));
    }
    // Has to follow the variant loop, since the strips are handed to tiles already in `autotiles`.
    if (atlas && atlas->active) loadGraphics();
    // Needed after loading, which uses `currFrame` as its counter and leaves it on the last frame.
    currFrame = 0;
    currTime = 0;
    updateSource = false;
}

void Tile::update(double elapsedMs) {
    if (!durations || durations->size() == 1 || Engine::paused) return;
    // Drops fractions of a millisecond: 16.7 counts as 16.
    currTime += runtime::truncateToInt(std::floor(elapsedMs));
    std::int32_t d = 0;
    if (currFrame >= 0 && static_cast<std::size_t>(currFrame) < durations->size())
        d = (*durations)[static_cast<std::size_t>(currFrame)].toInt();
    // Moves on only when the time exceeds the duration, and by at most one frame per call. With a
    // duration of 100, 96 + 16 = 112 advances the frame and carries 12 over, so the rhythm does
    // not drift.
    if (currTime > d) {
        currTime -= d;
        ++currFrame;
        if (static_cast<std::size_t>(currFrame) >= durations->size()) currFrame = 0;
        // `update` never lowers this flag, so the code that reads it has to.
        updateSource = true;
    }
}

// Frames lie side by side in one row. Frame 2 of a 32-pixel-wide tile at scale 2 starts at x 128
// and is 64 wide.
std::shared_ptr<platform::Rectangle> Tile::getSource(std::int32_t tileWidth, std::int32_t tileHeight) {
    return std::make_shared<platform::Rectangle>(Engine::SCALE * (currFrame * static_cast<double>(tileWidth)), 0,
                                                 Engine::SCALE * tileWidth, Engine::SCALE * tileHeight);
}

// Takes the cell size from whatever was last stored in `dummyRect`. With a 16 by 16 cell, point
// (3, 1) and offset 64 give x 112 and y 16. A null point returns the rectangle unchanged.
std::shared_ptr<platform::Rectangle> Tile::sourceRect(const std::shared_ptr<platform::Point>& point,
                                                      std::int32_t xOffset) {
    if (point) {
        dummyRect->x = dummyRect->width * point->x + xOffset;
        dummyRect->y = dummyRect->height * point->y;
    }
    return dummyRect;
}

void Tile::loadGraphics() {
    auto tileset = parent.lock();
    std::shared_ptr<platform::BitmapData> image;
    // Only animated tiles and autotiles have an image of their own. For others `image` stays null,
    // and `loadAnimationPixels` then returns without touching anything.
    if (tileset && ((durations && durations->size() >= 2) || autotileFormat))
        image = utils::Assets::getBitmapData("assets/graphics/" + Engine::IMG_BASE + "/tileset-" +
                                                 std::to_string(tileset->ID) + "-" + std::to_string(tileID) + ".png",
                                             false);
    if (autotileFormat) {
        if (!image) return;
        auto strips = createAutotileAnimations(image, autotileFormat);
        // Strips and variants are paired by index, and the shorter list ends the loop.
        for (std::size_t i = 0; i < strips->size() && autotiles && i < autotiles->size(); ++i)
            if (auto variant = (*autotiles)[i].objectAs<Tile>())
                variant->loadAnimationPixels((*strips)[i].objectAs<platform::BitmapData>());
    } else {
        loadAnimationPixels(image);
    }
}

// The variants themselves stay in the list, so a later `loadGraphics` can fill them again.
void Tile::unloadGraphics() {
    pixels = nullptr;
    data = nullptr;
    if (autotiles)
        for (const auto& v : *autotiles)
            if (auto variant = v.objectAs<Tile>()) {
                variant->pixels = nullptr;
                variant->data = nullptr;
            }
}

void Tile::loadAnimationPixels(const std::shared_ptr<platform::BitmapData>& image) {
    if (!image) return;
    auto tileset = parent.lock();
    // The tileset is held weakly and supplies the frame size. Once it is gone, the old graphics
    // are left as they are.
    if (!tileset) return;
    pixels = image;
    data = std::make_shared<platform::Tileset>(image);
    const std::int32_t n = framesOf(durations);
    for (std::int32_t i = 0; i < n; ++i) {
        // `getSource` reads `currFrame`, so the field serves as the loop counter. Rectangles are
        // added in frame order, which makes rectangle i frame i.
        currFrame = i;
        data->addRect(*getSource(tileset->tileWidth, tileset->tileHeight));
    }
}

// Builds one strip per corner layout, with the frames side by side and each frame put together
// from four quarter tiles. A 256 by 96 image with 2 frames and a template of 4 by 3 tiles gives 32
// by 32 frames, 16 by 16 quarters and 64 by 32 strips.
runtime::ListPtr Tile::createAutotileAnimations(const std::shared_ptr<platform::BitmapData>& image,
                                                const std::shared_ptr<AutotileFormat>& format) {
    auto strips = std::make_shared<runtime::List>();
    if (!image || !format) return strips;
    const std::int32_t n = framesOf(durations);
    // Without a template size there is nothing to cut.
    if (format->tilesAcross <= 0 || format->tilesDown <= 0) return strips;
    const std::int32_t fw = runtime::truncateToInt(static_cast<double>(image->width()) / n / format->tilesAcross);
    const std::int32_t fh = runtime::truncateToInt(static_cast<double>(image->height()) / format->tilesDown);
    const std::int32_t hw = runtime::truncateToInt(fw * 0.5), hh = runtime::truncateToInt(fh * 0.5);
    // The size is set once for all quarters; the loops below change only x and y.
    dummyRect->width = hw;
    dummyRect->height = hh;
    if (!format->animCorners) return strips;
    for (const auto& entry : *format->animCorners) {
        auto strip = std::make_shared<platform::BitmapData>(std::max(fw * n, 0), std::max(fh, 0));
        if (auto c = entry.objectAs<Corners>()) {
            for (std::int32_t i = 0; i < n; ++i) {
                const double ox = static_cast<double>(fw) * i;
                // Each frame has a whole template block in the image. In the example above, frame
                // 1 reads from x 128 and writes from x 32.
                const double sx = ox * format->tilesAcross;
                const std::pair<std::shared_ptr<platform::Point>, platform::Point> quarters[] = {
                    {c->tl, platform::Point(ox, 0)},
                    {c->tr, platform::Point(ox + hw, 0)},
                    {c->br, platform::Point(ox + hw, hh)},
                    {c->bl, platform::Point(ox, hh)},
                };
                for (const auto& [point, destination] : quarters) {
                    if (!point) continue;
                    // Corner points count in quarter tiles: in frame 1, a top-right point (3, 1)
                    // is copied from (176, 16) to (48, 0).
                    dummyRect->x = point->x * hw + sx;
                    dummyRect->y = point->y * hh;
                    strip->copyPixels(*image, *dummyRect, destination);
                }
            }
        }
        // Added even when the entry held no corners, so later strips keep the index of their
        // variant.
        strips->push_back(strip);
    }
    return strips;
}

RUNTIME_CLASS_TABLE(Tile, "com.corvex.models.scene.Tile")
    RUNTIME_FIELD(tileID)
    RUNTIME_FIELD(collisionID)
    RUNTIME_FIELD(metadata)
    RUNTIME_FIELD(frameIndex)
    RUNTIME_FIELD(parent)
    RUNTIME_FIELD(autotileFormat)
    RUNTIME_FIELD(autotiles)
    RUNTIME_FIELD(autotileMergeSet)
    RUNTIME_FIELD(pixels)
    RUNTIME_FIELD(durations)
    RUNTIME_FIELD(frames)
    RUNTIME_FIELD(currFrame)
    RUNTIME_FIELD(currTime)
    RUNTIME_FIELD(updateSource)
    RUNTIME_FIELD(data)
    RUNTIME_METHOD(update)
    RUNTIME_METHOD(getSource)
    RUNTIME_METHOD(sourceRect)
    RUNTIME_METHOD(loadGraphics)
    RUNTIME_METHOD(unloadGraphics)
    RUNTIME_METHOD(loadAnimationPixels)
    RUNTIME_METHOD(createAutotileAnimations)
    RUNTIME_STATIC_FIELD(dummyRect)
    RUNTIME_CONSTRUCTOR(std::int32_t, std::int32_t, std::string, std::int32_t, runtime::ListPtr,
                        std::shared_ptr<AutotileFormat>, runtime::IntMapPtr, std::shared_ptr<Tileset>)
RUNTIME_CLASS_TABLE_END(Tile)

}  // namespace com::corvex::models::scene
