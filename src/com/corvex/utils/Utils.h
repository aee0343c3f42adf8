#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "com/corvex/utils/ByteArray.h"
#include "com/corvex/utils/GeomPoint.h"
#include "platform/audio/SoundTransform.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Matrix.h"
#include "platform/display/Rectangle.h"
#include "platform/display/Sprite.h"
#include "platform/display/Tilemap.h"
#include "platform/storage/SharedObject.h"
#include "runtime/Class.h"
#include "runtime/Dynamic.h"

namespace com::corvex::utils {

/// The deep copy behind Utils.clone and the save helpers: shared references
/// and cycles are copied once per call; functions give null.
class Cloner : public runtime::Object {
    RUNTIME_CLASS(Cloner, runtime::Object)
    runtime::Dynamic clone(const runtime::Dynamic& value) const { return value.deepCopy(); }
};

/// The engine's static helpers: arithmetic, geometry, packed colours,
/// display-tree walks, list and map searches, time, sound and save files.
/// Behaviours reach them by name.
class Utils : public runtime::Object {
    RUNTIME_CLASS(Utils, runtime::Object)
    Utils() = delete;

    /// Degrees per radian and radians per degree: the engine's own values,
    /// not the exact ratios of pi.
    static constexpr double DEG = 57.29577951308402;
    static constexpr double RAD = 0.01745329251994278;

    /// Degrees from (x1, y1) to (x2, y2), 0 up to 360; screen y grows down.
    static double angle(double x1, double y1, double x2, double y2);
    /// Moves value by amount towards target, never past it.
    static double approach(double value, double target, double amount);
    /// Value limited to the bounds in either order; a NaN gives the larger bound.
    static double clamp(double value, double min, double max);
    static double distance(double x1, double y1, double x2 = 0, double y2 = 0);
    static double distanceSquared(double x1, double y1, double x2 = 0, double y2 = 0);
    /// Distance from a point to a rectangle, 0 inside.
    static double distanceRectPoint(double px, double py, double rx, double ry, double rw,
                                    double rh);
    /// Distance between two rectangles, 0 when they overlap (touching is apart).
    static double distanceRects(double x1, double y1, double w1, double h1, double x2, double y2,
                                double w2, double h2);
    static double lerp(double a, double b, double t = 1) { return a + (b - a) * t; }
    /// Value mapped linearly from [min, max] to [min2, max2].
    static double scale(double value, double min, double max, double min2, double max2);
    static double scaleClamp(double value, double min, double max, double min2, double max2);
    static int32_t sign(double value);

    /// Per-channel blend of two packed colours (all four bytes).
    static int32_t colorLerp(int32_t from, int32_t to, double t = 1);
    /// The colour plus 0x1000000 when it is negative.
    static int32_t convertColor(int32_t colour);
    static int32_t getRed(int32_t c) { return (c >> 16) & 255; }
    static int32_t getGreen(int32_t c) { return (c >> 8) & 255; }
    static int32_t getBlue(int32_t c) { return c & 255; }
    /// (r << 16) | (g << 8) | b, unmasked.
    static int32_t getColorRGB(int32_t r = 0, int32_t g = 0, int32_t b = 0);

    /// Integers from `from` towards `to` in steps of skip + 1; the first always included.
    static std::vector<int32_t> frames(int32_t from, int32_t to, int32_t skip = 0);
    /// True only for the exact text "true".
    static bool toBoolean(const std::string& text) { return text == "true"; }

    // Positions of any object whose "x" and "y" are read and written by name
    // (writes go through its setters, so an actor moves).
    /// Places the object `length` from (x, y) in direction `angle` degrees.
    static void angleXY(const runtime::ObjectPtr& object, double angle, double length = 1, double x = 0,
                        double y = 0);
    /// Keeps the object within `distance` of the anchor.
    static void anchorTo(const runtime::ObjectPtr& object, const runtime::ObjectPtr& anchor, double distance = 0);
    /// Limits the object's position to the rectangle shrunk by the margin.
    static void clampInRect(const runtime::ObjectPtr& object, double x, double y, double width, double height,
                            double margin = 0);
    /// Puts the object on its circle around the anchor at `angle` degrees
    /// (added to its current angle when `relative`).
    static void rotateAround(const runtime::ObjectPtr& object, const runtime::ObjectPtr& anchor, double angle = 0,
                             bool relative = true);
    /// Moves the object at most `distance` towards (x, y).
    static void stepTowards(const runtime::ObjectPtr& object, double x, double y, double distance = 1);

    // Display tree.
    /// Empties the container and, depth first, every container and tile map in it.
    static void removeAllChildren(const std::shared_ptr<platform::DisplayObjectContainer>& container);
    static void removeAllTiles(const std::shared_ptr<platform::Tilemap>& tiles);
    /// Calls fn on every descendant, a child's children before the child.
    static void applyToAllChildren(const std::shared_ptr<platform::DisplayObjectContainer>& container,
                                   const std::function<void(const std::shared_ptr<platform::DisplayObject>&)>& fn);
    /// Switches mouse interaction off down the tree (containers with children).
    static void demouse(const std::shared_ptr<platform::DisplayObjectContainer>& container);
    /// A new point at minus the top-left of the object's own bounds.
    static PointPtr getAnchorPoint(const std::shared_ptr<platform::DisplayObject>& object);

    // Lists and maps, compared by the system's value equality, in which a
    // number never equals an object, a list, a map or a function.
    /// First index of an equal element, searched from 0; -1 when none (or no list).
    static int32_t indexOf(const runtime::ListPtr& list, const runtime::Dynamic& value);
    /// Whether an element equals the value, searched from the end; false for no list.
    static bool contains(const runtime::ListPtr& list, const runtime::Dynamic& value);
    /// Removes every element equal to the value.
    static void removeValueFromArray(const runtime::ListPtr& list, const runtime::Dynamic& value);
    static void clear(const runtime::ListPtr& list);
    /// The option after (before) the current one; a current value not in the
    /// list counts as index -1; null for no options.
    static runtime::Dynamic next(const runtime::Dynamic& current, const runtime::ListPtr& options, bool loop = true);
    static runtime::Dynamic prev(const runtime::Dynamic& current, const runtime::ListPtr& options, bool loop = true);
    /// `b` when current equals `a`, else `a`.
    static runtime::Dynamic swap(const runtime::Dynamic& current, const runtime::Dynamic& a, const runtime::Dynamic& b);
    /// A new map with the same keys and the same (not copied) values.
    static runtime::TextMapPtr copyMap(const runtime::TextMapPtr& map);
    static int32_t mapCount(const runtime::TextMapPtr& map);
    static bool mapContainsValue(const runtime::TextMapPtr& map, const runtime::Dynamic& value);
    /// The keys when kind is exactly "keys", else the values.
    static runtime::ListPtr mapToList(const runtime::TextMapPtr& map, const std::string& kind);

    // Time and sound.
    /// Seconds since the previous timeFlag (or since `_time` was set).
    static double timeFlag();
    static double set_time(double v);
    static double get_volume() { return _volume; }
    /// Negative values become 0; no upper limit.
    static double set_volume(double v);
    static double get_pan() { return _pan; }
    /// Limited to -1..1.
    static double set_pan(double v);
    static void setCamera(double x = 0, double y = 0);
    static void resetCamera() { setCamera(0, 0); }
    /// Returns the statics to their start values (a game reset).
    static void resetStatics();

    // Save files over the shared-object store, and files read by path.
    /// Stores a deep copy of the value as field `name`; does not flush.
    static void saveToSharedObject(const platform::SharedObjectPtr& so, const std::string& name,
                                   const runtime::Dynamic& value);
    /// A deep copy of field `name`; null when absent.
    static runtime::Dynamic loadFromSharedObject(const platform::SharedObjectPtr& so, const std::string& name);
    /// Writes the record; the callback hears true once written, false when
    /// writing failed (traced), nothing while the store reports it pending.
    static void flushSharedObject(const platform::SharedObjectPtr& so, const std::function<void(bool)>& onComplete);
    /// One field per map entry (the values themselves), then a flush.
    static void saveMap(const runtime::TextMapPtr& map, const std::string& name,
                        const std::function<void(bool)>& onComplete);
    /// One map entry per stored field (the map is not cleared), then true.
    static void loadMap(const runtime::TextMapPtr& map, const std::string& name,
                        const std::function<void(bool)>& onComplete);
    /// Nothing to convert on this platform.
    static void convertLegacySharedObject(const std::string&, bool = false) {}
    /// Deep copy through `cloner`.
    static runtime::Dynamic clone(const runtime::Dynamic& value) { return cloner->clone(value); }
    /// The whole file as UTF-8; the empty text when it is missing or empty.
    static std::string loadText(const std::string& path);
    /// The whole file; an empty buffer when it is missing or empty.
    static ByteArrayPtr loadBytes(const std::string& path);
    static std::string getConfigText(const std::string& path) { return loadText(path); }
    static ByteArrayPtr getConfigBytes(const std::string& path) { return loadBytes(path); }
    /// The image file decoded; null when it cannot be read or decoded.
    static std::shared_ptr<platform::BitmapData> loadBitmapData(const std::string& path);
    /// Loads the image file and hands `onLoaded` a new display bitmap showing
    /// it (default snapping, no smoothing); nothing when it cannot be read.
    /// The platform loads files at once, so there is no future to wait on.
    static void getConfigBitmap(const std::string& path,
                                const std::function<void(const std::shared_ptr<platform::Bitmap>&)>& onLoaded);
    /// Writes the whole bitmap as a PNG file, replacing it whole (the previous
    /// file stays when writing fails); fails (runtime::Failure) when it cannot.
    static void saveImage(const std::shared_ptr<platform::BitmapData>& image, const std::string& fileName);

    static int32_t width, height;
    static double elapsed, rate, time, _time, _updateTime, _renderTime, _gameTime, _flashTime;
    static int32_t _seed, _getSeed;
    static double _volume, _pan;
    /// Follows `volume` and `pan`.
    static platform::SoundTransform _soundTransform;
    /// Shared scratch points; other parts keep references to them.
    static PointPtr camera, point, point2, zero;
    static runtime::TextMapPtr _bitmap;
    /// The shared scratch collision record: nothing in the engine makes it,
    /// so it stays null unless a behaviour sets it.
    static runtime::ObjectPtr collision;
    /// Kept by resetStatics.
    static std::shared_ptr<Cloner> cloner;
    /// Nothing in the engine sets these; behaviours may.
    static std::shared_ptr<platform::Rectangle> bounds;
    static std::shared_ptr<platform::DisplayObjectContainer> stage;
    /// Shared scratch rectangle, matrix and sprite.
    static std::shared_ptr<platform::Rectangle> rect;
    static std::shared_ptr<platform::Matrix> matrix;
    static std::shared_ptr<platform::Sprite> sprite;
    /// The platform's millisecond timer behind timeFlag.
    static std::function<double()> timer;

private:
    /// `_soundTransform` as the by-name interface reads it: volume and pan.
    static runtime::Dynamic soundTransformValue();
};

}  // namespace com::corvex::utils
