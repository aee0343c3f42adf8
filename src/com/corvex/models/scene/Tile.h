#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "runtime/Class.h"
#include "runtime/Dynamic.h"

namespace platform {
class BitmapData;
class Point;
class Rectangle;
class Tileset;
}  // namespace platform

namespace com::corvex::models::scene {

class AutotileFormat;
class Tileset;

/// A tile definition of a tileset. Every cell that shows the tile shares
/// this one object, so the animation state is per definition, not per cell.
/// An animated tile (two or more frames) or an autotile loads an image of
/// its own.
class Tile : public runtime::Object {
    RUNTIME_CLASS(Tile, runtime::Object)

    /// The tile's index in its tileset's `tiles`.
    std::int32_t tileID = 0;
    /// The collision shape in the game model's `shapes`; negative: does not collide.
    std::int32_t collisionID = 0;
    /// The designer's free text.
    std::string metadata;
    /// The tile's frame in the sheet, counted row by row.
    std::int32_t frameIndex = 0;
    /// The owning tileset, which holds the tile in its `tiles`.
    std::weak_ptr<Tileset> parent;
    /// Set only for an autotile.
    std::shared_ptr<AutotileFormat> autotileFormat;
    /// For an autotile, one plain Tile per variant of its format; null otherwise.
    runtime::ListPtr autotiles;
    /// Tile IDs listed for merging, each mapped to itself; not consulted by the autotile update.
    runtime::IntMapPtr autotileMergeSet;
    /// The tile's own image (animation or variant strip) once loaded.
    std::shared_ptr<platform::BitmapData> pixels;
    /// Milliseconds per frame (Ints); its length is the number of frames.
    runtime::ListPtr durations;
    /// Reachable by name only; nothing fills or reads it.
    runtime::ListPtr frames;
    /// The frame shown now.
    std::int32_t currFrame = 0;
    /// Milliseconds spent in the current frame.
    std::int32_t currTime = 0;
    /// The shown frame changed since the tile layers last drew this tile.
    bool updateSource = false;
    /// On `pixels`, one rectangle per frame, rectangle ID = frame index.
    std::shared_ptr<platform::Tileset> data;

    Tile(std::int32_t tileID, std::int32_t collisionID, const std::string& metadata, std::int32_t frameIndex,
         const runtime::ListPtr& durations, const std::shared_ptr<AutotileFormat>& autotileFormat,
         const runtime::IntMapPtr& autotileMergeSet, const std::shared_ptr<Tileset>& parent);

    /// Advances the animation by at most one frame; the rest carries over.
    void update(double elapsedMs);
    /// A new rectangle: the current frame in the tile's own image.
    std::shared_ptr<platform::Rectangle> getSource(std::int32_t tileWidth, std::int32_t tileHeight);
    /// `dummyRect` set to the quarter-tile source of a corner point.
    std::shared_ptr<platform::Rectangle> sourceRect(const std::shared_ptr<platform::Point>& point,
                                                    std::int32_t xOffset);
    /// Loads again on every call.
    void loadGraphics();
    void unloadGraphics();
    void loadAnimationPixels(const std::shared_ptr<platform::BitmapData>& image);
    /// One strip image (BitmapData) per variant of the format, in variant order.
    runtime::ListPtr createAutotileAnimations(const std::shared_ptr<platform::BitmapData>& image,
                                              const std::shared_ptr<AutotileFormat>& format);

private:
    /// The working rectangle of the autotile image composition.
    static std::shared_ptr<platform::Rectangle> dummyRect;
};

}  // namespace com::corvex::models::scene
