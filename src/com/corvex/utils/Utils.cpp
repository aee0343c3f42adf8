/*
 * Supplies arithmetic, geometry and colour functions, movers that act on an object's x and y by
 * name, list and map searches, display-tree walks, and save, file and image helpers. The movers
 * read through num and write through put; anchorTo and stepTowards overwrite the shared point as
 * scratch space. The list searches, mapContainsValue and swap compare through sameValue, so they
 * agree on what equal means. Volume, pan and the time stamp live in statics that resetStatics sets
 * back. The class table at the end repeats the header's default arguments for calls by name, so a
 * changed default has to be changed in both places.
 */
#include "com/corvex/utils/Utils.h"

#include <chrono>
#include <cmath>

#include "com/corvex/utils/ToInt32.h"
#include "platform/assets/Image.h"
#include "platform/files/AtomicFile.h"
#include "runtime/ClassTable.h"
#include "runtime/Failure.h"
#include "runtime/Statics.h"
#include "runtime/Trace.h"

namespace com::corvex::utils {

using runtime::Dynamic;

// atan2 gives -180 to 180, and the negative half is lifted by a full turn. From (0, 0) to (0, -1)
// it gives -90, returned as 270. Two equal points give 0.
double Utils::angle(double x1, double y1, double x2, double y2) {
    double a = std::atan2(y2 - y1, x2 - x1) * DEG;
    if (a < 0) a += 360;
    return a;
}

// The amount is expected to be zero or more: only the target's side is limited, so a negative
// amount moves the value away from the target. From 5 towards 6 by 4 gives 9, cut back to 6. A
// value already at the target takes the second path and is also cut back to it.
double Utils::approach(double value, double target, double amount) {
    if (value < target) {
        double v = value + amount;
        return v > target ? target : v;
    }
    double v = value - amount;
    return target > v ? target : v;
}

// Finds out first which bound is larger, so callers may pass them in either order. scaleClamp
// relies on this for falling output ranges, and clampInRect for margins that make the bounds
// cross.
double Utils::clamp(double value, double min, double max) {
    if (max > min) {
        // The comparison is negated on purpose: every comparison with NaN is false, so NaN lands
        // on the larger bound here instead of passing through. Rewriting it as value >= max would
        // let NaN out.
        double r = !(value < max) ? max : value;
        return !(r > min) ? min : r;
    }
    double r = !(value < min) ? min : value;
    return !(r > max) ? max : r;
}

double Utils::distance(double x1, double y1, double x2, double y2) {
    return std::sqrt(distanceSquared(x1, y1, x2, y2));
}

double Utils::distanceSquared(double x1, double y1, double x2, double y2) {
    double dx = x2 - x1, dy = y2 - y1;
    return dx * dx + dy * dy;
}

// Sorts the point by the spans of the rectangle, edges included. Inside one span only the gap
// along the other axis counts; outside both, the nearest corner decides. Width and height are
// expected not to be negative.
double Utils::distanceRectPoint(double px, double py, double rx, double ry, double rw, double rh) {
    if (rx <= px && px <= rx + rw) {
        if (ry <= py && py <= ry + rh) return 0;
        // The point is known to be outside the vertical span here, so being greater than ry means
        // it lies past the bottom edge.
        return py > ry ? py - (ry + rh) : ry - py;
    }
    if (ry <= py && py <= ry + rh) return px > rx ? px - (rx + rw) : rx - px;
    // For a rectangle at (0, 0) of 10 by 10 and the point (13, 14), the corner is (10, 10), the
    // offsets are 3 and 4, and the distance is 5.
    double cx = px > rx ? rx + rw : rx;
    double cy = py > ry ? ry + rh : ry;
    return std::sqrt((cx - px) * (cx - px) + (cy - py) * (cy - py));
}

double Utils::distanceRects(double x1, double y1, double w1, double h1, double x2, double y2,
                            double w2, double h2) {
    // The comparisons are strict, so spans that merely touch do not overlap. Rectangles that share
    // an edge then go to a gap formula below, which still gives 0.
    bool horiz = x2 + w2 > x1 && x1 + w1 > x2;
    bool vert = y2 + h2 > y1 && y1 + h1 > y2;
    if (horiz && vert) return 0;
    if (horiz) return y1 > y2 ? y1 - (y2 + h2) : y2 - (y1 + h1);
    if (vert) return x1 > x2 ? x1 - (x2 + w2) : x2 - (x1 + w1);
    // Diagonal neighbours are measured corner to corner. The differences are negative when the
    // first rectangle lies further right or down, which squaring removes. Two squares of side 10
    // at (0, 0) and (13, 14) give 3 and 4, so 5.
    double dx = x1 > x2 ? (x2 + w2) - x1 : x2 - (x1 + w1);
    double dy = y1 > y2 ? (y2 + h2) - y1 : y2 - (y1 + h1);
    return std::sqrt(dx * dx + dy * dy);
}

// Does not limit the result: 15 from [0, 10] to [0, 100] gives 150. An empty input range (min
// equal to max) divides by zero and gives an infinity or NaN.
double Utils::scale(double value, double min, double max, double min2, double max2) {
    return ((value - min) / (max - min)) * (max2 - min2) + min2;
}

// Also limits what an empty input range produces: scaleClamp(5, 5, 5, 0, 1) computes 0 / 0, and
// clamp turns the NaN into the larger bound, 1.
double Utils::scaleClamp(double value, double min, double max, double min2, double max2) {
    return clamp(scale(value, min, max, min2, max2), min2, max2);
}

// Both comparisons fail for NaN, so it gives 0 like zero itself.
int32_t Utils::sign(double value) {
    if (value < 0) return -1;
    if (value > 0) return 1;
    return 0;
}

// The ends are returned untouched, so t outside 0 to 1 never extrapolates. Between them each byte
// is blended on its own, so no channel carries into its neighbour: 0x00 to 0x80 at t = 0.25 gives
// 0x20.
int32_t Utils::colorLerp(int32_t from, int32_t to, double t) {
    if (t <= 0) return from;
    if (t >= 1) return to;
    uint32_t out = 0;
    for (int shift = 24; shift >= 0; shift -= 8) {
        // Shifting a negative colour right fills with ones; the mask removes them, so a top byte
        // of 0xFF reads as 255 and not -1.
        int32_t f = (from >> shift) & 255;
        int32_t g = (to >> shift) & 255;
        int32_t c = f + toInt32((g - f) * t);
        out |= (static_cast<uint32_t>(c) & 255u) << shift;
    }
    return static_cast<int32_t>(out);
}

// Brings a colour whose top byte is 0xFF to its plain 24-bit value: -1 becomes 16777215
// (0xFFFFFF), and 0xFF00FF00 becomes 0x00FF00. With a smaller top byte of 0x80 or more, the result
// stays negative.
int32_t Utils::convertColor(int32_t colour) {
    return colour < 0 ? static_cast<int32_t>(static_cast<int64_t>(colour) + 16777216) : colour;
}

// Components are expected in 0 to 255, since a larger one spills into the next channel: g = 256
// sets the lowest bit of red. The shifts are done unsigned so that a large or negative r does not
// overflow a signed shift.
int32_t Utils::getColorRGB(int32_t r, int32_t g, int32_t b) {
    return static_cast<int32_t>((static_cast<uint32_t>(r) << 16) | (static_cast<uint32_t>(g) << 8) |
                                static_cast<uint32_t>(b));
}

// The end is included only when a step lands on it: frames(0, 10, 3) steps by 4 and gives 0, 4, 8.
// With from above to it counts down, and with both equal it gives that one number.
std::vector<int32_t> Utils::frames(int32_t from, int32_t to, int32_t skip) {
    std::vector<int32_t> out;
    int64_t step = static_cast<int64_t>(skip) + 1;
    // A step of zero or less would never reach the end.
    if (step < 1) step = 1;
    // Counted in 64 bits so that the last step may pass the int32 limits and end the loop; a
    // 32-bit counter would overflow when `to` is near the limit.
    int64_t v = from;
    if (from < to) {
        while (v <= to) { out.push_back(static_cast<int32_t>(v)); v += step; }
    } else {
        while (v >= to) { out.push_back(static_cast<int32_t>(v)); v -= step; }
    }
    return out;
}

int32_t Utils::width = 0, Utils::height = 0;
double Utils::elapsed = 0, Utils::rate = 1.0, Utils::time = 0, Utils::_time = 0, Utils::_updateTime = 0,
       Utils::_renderTime = 0, Utils::_gameTime = 0, Utils::_flashTime = 0;
int32_t Utils::_seed = 0, Utils::_getSeed = 0;
// These must start equal to the values in _soundTransform: the setters copy a value there only
// when it differs from the one held here.
double Utils::_volume = 1.0, Utils::_pan = 0;
platform::SoundTransform Utils::_soundTransform{1.0, 0.0};
PointPtr Utils::camera = std::make_shared<Point>(), Utils::point = std::make_shared<Point>(),
         Utils::point2 = std::make_shared<Point>(), Utils::zero = std::make_shared<Point>();
runtime::TextMapPtr Utils::_bitmap = std::make_shared<runtime::TextMap>();
std::shared_ptr<platform::Rectangle> Utils::bounds;
std::shared_ptr<platform::DisplayObjectContainer> Utils::stage;
std::shared_ptr<platform::Rectangle> Utils::rect = std::make_shared<platform::Rectangle>();
std::shared_ptr<platform::Matrix> Utils::matrix = std::make_shared<platform::Matrix>();
std::shared_ptr<platform::Sprite> Utils::sprite = std::make_shared<platform::Sprite>();
runtime::ObjectPtr Utils::collision;
std::shared_ptr<Cloner> Utils::cloner = std::make_shared<Cloner>();
// The start is taken at the first call, so the first reading is close to 0 and later ones count
// from there. The steady clock keeps readings from jumping when the system time is changed.
std::function<double()> Utils::timer = [] {
    static const auto start = std::chrono::steady_clock::now();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
};

namespace {
// A member that reads as null counts as 0.
double num(const runtime::ObjectPtr& o, const char* name) { return o ? o->getField(name).toFloat() : 0; }
// A null object is skipped silently, as num reads it as 0, so the movers need no null checks of
// their own. A null anchor therefore acts as the point (0, 0).
void put(const runtime::ObjectPtr& o, const char* name, double v) {
    if (o) o->setField(name, Dynamic(v));
}
double length(const Point& p) { return std::sqrt(p.x * p.x + p.y * p.y); }
// Rescales the vector to the length `to`, keeping its direction. A zero vector has no direction
// and is left alone, which also avoids dividing by zero.
void normalize(Point& p, double to) {
    double l = length(p);
    if (l > 0) {
        p.x = p.x / l * to;
        p.y = p.y / l * to;
    }
}
}  // namespace

// Uses the same direction convention as angle: 90 degrees and length 10 from (0, 0) gives about
// (0, 10), which is below on screen.
void Utils::angleXY(const runtime::ObjectPtr& o, double angle, double len, double x, double y) {
    double r = angle * RAD;
    put(o, "x", std::cos(r) * len + x);
    put(o, "y", std::sin(r) * len + y);
}

void Utils::anchorTo(const runtime::ObjectPtr& o, const runtime::ObjectPtr& anchor, double distance) {
    // The scratch point is a static that may be written by name.
    if (!point) point = std::make_shared<Point>();
    // The scratch point holds the offset from the anchor. With the anchor at (0, 0), the object at
    // (6, 8) and a distance of 5, the length 10 is cut to 5 and the object lands on (3, 4). An
    // object already within range gets its own offset back.
    point->x = num(o, "x") - num(anchor, "x");
    point->y = num(o, "y") - num(anchor, "y");
    if (length(*point) > distance) normalize(*point, distance);
    put(o, "x", num(anchor, "x") + point->x);
    put(o, "y", num(anchor, "y") + point->y);
}

// A margin above half the size makes the bounds cross, which clamp accepts: with x = 0, w = 10 and
// margin 8 they are 8 and 2, so x is held between 2 and 8.
void Utils::clampInRect(const runtime::ObjectPtr& o, double x, double y, double w, double h, double margin) {
    put(o, "x", clamp(num(o, "x"), x + margin, x + w - margin));
    put(o, "y", clamp(num(o, "y"), y + margin, y + h - margin));
}

void Utils::rotateAround(const runtime::ObjectPtr& o, const runtime::ObjectPtr& anchor, double a, bool relative) {
    // All four coordinates are read before anything is written, since both results depend on the
    // old position; reading y after moving x would distort the radius.
    double ox = num(o, "x"), oy = num(o, "y"), ax = num(anchor, "x"), ay = num(anchor, "y");
    // With the object at (0, 10) and the anchor at (0, 0), the current angle is 90, so a relative
    // 90 turns it to 180, about (-10, 0). An absolute 90 leaves it where it is.
    if (relative) a += angle(ax, ay, ox, oy);
    double d = std::sqrt((ox - ax) * (ox - ax) + (oy - ay) * (oy - ay));
    double r = a * RAD;
    put(o, "x", std::cos(r) * d + ax);
    put(o, "y", std::sin(r) * d + ay);
}

void Utils::stepTowards(const runtime::ObjectPtr& o, double x, double y, double distance) {
    if (!point) point = std::make_shared<Point>();
    point->x = x - num(o, "x");
    point->y = y - num(o, "y");
    // When the remaining way is no longer than the step, the target itself is written, so the
    // object arrives exactly and without rounding. From (0, 0) to (6, 8), a step of 5 gives (3,
    // 4), and a step of 10 gives (6, 8).
    if (distance < length(*point)) {
        normalize(*point, distance);
        put(o, "x", num(o, "x") + point->x);
        put(o, "y", num(o, "y") + point->y);
    } else {
        put(o, "x", x);
        put(o, "y", y);
    }
}

namespace {
// Bools count as numbers, so comparing true with 1 is left to the runtime's equality.
bool isNumberKind(const Dynamic& v) { return v.isNumber() || v.isBool(); }
// Defined by what is left over. Null and text are excluded, so their comparisons with numbers also
// stay with the runtime's equality.
bool isPlainObjectKind(const Dynamic& v) { return !v.isNull() && !v.isText() && !isNumberKind(v); }

// The runtime's equality lets a number meet an object, a list, a map or a
// function as 0; the engine's list and map searches never do: there such a
// value is found only as itself.
bool sameValue(const Dynamic& a, const Dynamic& b) {
    if ((isNumberKind(a) && isPlainObjectKind(b)) || (isPlainObjectKind(a) && isNumberKind(b))) return false;
    return a == b;
}
}  // namespace

int32_t Utils::indexOf(const runtime::ListPtr& list, const Dynamic& value) {
    if (!list) return -1;
    // The length is read again at every step: a listener may shrink the list.
    for (std::size_t i = 0; i < list->size(); ++i)
        if (sameValue((*list)[i], value)) return static_cast<int32_t>(i);
    return -1;
}

bool Utils::contains(const runtime::ListPtr& list, const Dynamic& value) {
    if (!list) return false;
    // The test comes before the decrement, so the unsigned index visits 0 and an empty list is
    // never entered.
    for (std::size_t i = list->size(); i-- > 0;)
        if (i < list->size() && sameValue((*list)[i], value)) return true;
    return false;
}

// Runs from the end so that erasing shifts only elements already checked. Removing 1 from [1, 1,
// 2] erases index 1, then index 0, and leaves [2]; a forward loop would step over the second 1.
void Utils::removeValueFromArray(const runtime::ListPtr& list, const Dynamic& value) {
    if (!list) return;
    for (std::size_t i = list->size(); i-- > 0;)
        if (i < list->size() && sameValue((*list)[i], value))
            list->erase(list->begin() + static_cast<std::ptrdiff_t>(i));
}

// Empties the list in place, so everyone holding it sees it empty.
void Utils::clear(const runtime::ListPtr& list) {
    if (list) list->clear();
}

// The options should be distinct: indexOf finds the first match, so in [a, a, b] the option after
// a is always the second a.
Dynamic Utils::next(const Dynamic& current, const runtime::ListPtr& options, bool loop) {
    if (!options || options->empty()) return {};
    int64_t n = static_cast<int64_t>(options->size());
    int64_t i = indexOf(options, current);
    // With three options and the last one current, i + 1 is 3, which wraps to 0 or, without loop,
    // stays at 2. A value not found has i = -1 and so gives the first option.
    int64_t k = loop ? (i + 1) % n : std::min(i + 1, n - 1);
    return (*options)[static_cast<std::size_t>(k)];
}

Dynamic Utils::prev(const Dynamic& current, const runtime::ListPtr& options, bool loop) {
    if (!options || options->empty()) return {};
    int64_t n = static_cast<int64_t>(options->size());
    int64_t i = indexOf(options, current);
    // With three options, index 0 wraps to (3 + 0 - 1) % 3 = 2. A value not found has i = -1 and
    // gives index 1 when looping, or the first option when not. The second remainder keeps the
    // index from being negative whatever the first one gives.
    int64_t k = loop ? ((n + i - 1) % n + n) % n : std::max<int64_t>(i - 1, 0);
    return (*options)[static_cast<std::size_t>(k)];
}

Dynamic Utils::swap(const Dynamic& current, const Dynamic& a, const Dynamic& b) {
    return sameValue(current, a) ? b : a;
}

// Never returns null: a null map gives a new empty one that the caller may fill.
runtime::TextMapPtr Utils::copyMap(const runtime::TextMapPtr& map) {
    return std::make_shared<runtime::TextMap>(map ? *map : runtime::TextMap{});
}

int32_t Utils::mapCount(const runtime::TextMapPtr& map) { return map ? static_cast<int32_t>(map->size()) : 0; }

bool Utils::mapContainsValue(const runtime::TextMapPtr& map, const Dynamic& value) {
    if (!map) return false;
    for (auto& [k, v] : *map)
        if (sameValue(v, value)) return true;
    return false;
}

runtime::ListPtr Utils::mapToList(const runtime::TextMapPtr& map, const std::string& kind) {
    auto out = std::make_shared<runtime::List>();
    if (!map) return out;
    for (auto& [k, v] : *map) out->push_back(kind == "keys" ? Dynamic(k) : v);
    return out;
}

// Each call moves the stamp in _time, so callers share one stopwatch and each shortens the
// interval the next one sees. With _time at 2.0 and a reading of 2500 ms it returns 0.5. Without a
// timer the reading counts as 0.
double Utils::timeFlag() {
    double ms = timer ? timer() : 0;
    double t = ms > 0 ? ms / 1000.0 : 0;
    double d = t - _time;
    _time = t;
    return d;
}

double Utils::set_time(double v) {
    _time = v;
    return v;
}

// Returns the limited value and not the argument. Changes have to go through this setter and
// set_pan to reach _soundTransform; writing _volume or _pan directly does not update it.
double Utils::set_volume(double v) {
    if (v < 0) v = 0;
    if (v != _volume) {
        _volume = v;
        _soundTransform.volume = v;
    }
    return v;
}

double Utils::set_pan(double v) {
    // clamp also turns NaN into 1, so the stored pan is always a number in range.
    v = clamp(v, -1, 1);
    if (v != _pan) {
        _pan = v;
        _soundTransform.pan = v;
    }
    return v;
}

// Moves the existing point instead of replacing it, so holders of a reference to the camera see
// the change.
void Utils::setCamera(double x, double y) {
    if (!camera) camera = std::make_shared<Point>();
    camera->x = x;
    camera->y = y;
}

void Utils::resetStatics() {
    width = height = 0;
    elapsed = 0;
    rate = 1.0;
    // The timer itself is not restarted, so the next timeFlag returns its whole reading: 90 when
    // it stands at 90000 ms.
    _time = _updateTime = _renderTime = _gameTime = _flashTime = 0;
    _seed = _getSeed = 0;
    _volume = 1.0;
    _pan = 0;
    _soundTransform = platform::SoundTransform{1.0, 0.0};
    // New objects: what others took before the reset stays theirs.
    camera = std::make_shared<Point>();
    point = std::make_shared<Point>();
    point2 = std::make_shared<Point>();
    zero = std::make_shared<Point>();
    _bitmap = std::make_shared<runtime::TextMap>();
    // Unlike the scratch objects, these two go back to null, so users must expect that after a
    // reset.
    bounds.reset();
    stage.reset();
    rect = std::make_shared<platform::Rectangle>();
    matrix = std::make_shared<platform::Matrix>();
    sprite = std::make_shared<platform::Sprite>();
}

Dynamic Utils::soundTransformValue() {
    auto v = Dynamic::newTextMap();
    (*v.textMap())["volume"] = _soundTransform.volume;
    (*v.textMap())["pan"] = _soundTransform.pan;
    return v;
}

// Subtrees are emptied before they are detached, so a removed container that is still referenced
// elsewhere is left empty too.
void Utils::removeAllChildren(const std::shared_ptr<platform::DisplayObjectContainer>& c) {
    if (!c) return;
    // Always takes index 0 and asks for the count again, because each removal moves the remaining
    // children down.
    while (c->numChildren() > 0) {
        auto child = c->getChildAt(0);
        if (auto inner = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(child)) removeAllChildren(inner);
        else if (auto tiles = std::dynamic_pointer_cast<platform::Tilemap>(child)) removeAllTiles(tiles);
        c->removeChildAt(0);
    }
}

void Utils::removeAllTiles(const std::shared_ptr<platform::Tilemap>& tiles) {
    if (!tiles) return;
    while (tiles->numTiles() > 0) tiles->removeTileAt(0);
}

void Utils::applyToAllChildren(const std::shared_ptr<platform::DisplayObjectContainer>& c,
                               const std::function<void(const std::shared_ptr<platform::DisplayObject>&)>& fn) {
    if (!c) return;
    // The count at the start is the upper limit, so children that fn appends to this container are
    // not visited, and a growing list cannot keep the walk going.
    int n = c->numChildren();
    for (int i = 0; i < n; ++i) {
        // A call may have removed children: the count was read once.
        if (i >= c->numChildren()) break;
        auto child = c->getChildAt(i);
        // Descends before calling fn on the child, so fn may empty the child without hiding its
        // descendants from the walk. The container passed in by the caller does not get a call
        // itself.
        if (auto inner = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(child)) applyToAllChildren(inner, fn);
        if (fn) fn(child);
    }
}

void Utils::demouse(const std::shared_ptr<platform::DisplayObjectContainer>& c) {
    if (!c) return;
    int n = c->numChildren();
    for (int i = 0; i < n && i < c->numChildren(); ++i) {
        if (auto inner = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(c->getChildAt(i))) demouse(inner);
        // Set inside the loop, so a container without children keeps its settings. Children that
        // are not containers are not changed themselves.
        c->setMouseChildren(false);
        c->setMouseEnabled(false);
    }
}

PointPtr Utils::getAnchorPoint(const std::shared_ptr<platform::DisplayObject>& o) {
    if (!o) return std::make_shared<Point>();
    // Measured in the object's own coordinates, so its position in the parent plays no part. A
    // top-left at (-16, -24) gives the point (16, 24).
    auto r = o->getRect(o.get());
    return std::make_shared<Point>(-r.x, -r.y);
}

// The copy separates the record from the caller: later changes to the value do not reach the
// stored field until it is saved again. loadFromSharedObject copies on the way out for the same
// reason.
void Utils::saveToSharedObject(const platform::SharedObjectPtr& so, const std::string& name, const Dynamic& value) {
    if (so) (*so->data())[name] = clone(value);
}

Dynamic Utils::loadFromSharedObject(const platform::SharedObjectPtr& so, const std::string& name) {
    if (!so) return {};
    // Looked up with find because indexing with [] would add an empty field to the record merely
    // by reading it.
    auto it = so->data()->find(name);
    return it == so->data()->end() ? Dynamic() : clone(it->second);
}

// A null record returns without calling onComplete, so a caller waiting for an answer gets none in
// that case.
void Utils::flushSharedObject(const platform::SharedObjectPtr& so, const std::function<void(bool)>& onComplete) {
    if (!so) return;
    platform::FlushStatus status;
    try {
        status = so->flush();
    } catch (const std::exception& e) {
        RUNTIME_TRACE(std::string("Error: Failed to flush save file: ") + e.what());
        if (onComplete) onComplete(false);
        return;
    }
    // Kept outside the try block so that an exception thrown by the callback is not taken for a
    // failed flush, which would call it a second time with false.
    if (status == platform::FlushStatus::Flushed && onComplete) onComplete(true);
}

// Fields already in the record but not in the map stay there, so removing a key from the map does
// not remove it from the save. Values are not cloned as in saveToSharedObject. A null map still
// flushes the record.
void Utils::saveMap(const runtime::TextMapPtr& map, const std::string& name, const std::function<void(bool)>& onComplete) {
    auto so = platform::SharedObjectStore::get().getLocal(name);
    if (map)
        for (auto& [k, v] : *map) (*so->data())[k] = v;
    flushSharedObject(so, onComplete);
}

// Stored fields replace map entries with the same key and leave the others. Values go in without
// the deep copy that loadFromSharedObject makes.
void Utils::loadMap(const runtime::TextMapPtr& map, const std::string& name, const std::function<void(bool)>& onComplete) {
    auto so = platform::SharedObjectStore::get().getLocal(name);
    if (map)
        for (auto& [k, v] : *so->data()) (*map)[k] = v;
    if (onComplete) onComplete(true);
}

// Never returns null, which loadText relies on when it uses the result without a check.
ByteArrayPtr Utils::loadBytes(const std::string& path) {
    auto bytes = platform::readWholeFile(path);
    if (!bytes) return std::make_shared<ByteArray>();
    return std::make_shared<ByteArray>(std::move(*bytes));
}

std::string Utils::loadText(const std::string& path) { return loadBytes(path)->text(); }

// A file that cannot be read and one that cannot be decoded both give null, so the caller cannot
// tell them apart.
std::shared_ptr<platform::BitmapData> Utils::loadBitmapData(const std::string& path) {
    auto bytes = platform::readWholeFile(path);
    if (!bytes) return nullptr;
    auto img = platform::decodeImage(*bytes);
    if (!img) return nullptr;
    return std::make_shared<platform::BitmapData>(std::move(*img));
}

void Utils::getConfigBitmap(const std::string& path,
                            const std::function<void(const std::shared_ptr<platform::Bitmap>&)>& onLoaded) {
    auto data = loadBitmapData(path);
    // On failure onLoaded is not called at all; on success it runs before this method returns.
    if (!data || !onLoaded) return;
    onLoaded(std::make_shared<platform::Bitmap>(data, platform::Bitmap::PixelSnapping::AUTO, false));
}

void Utils::saveImage(const std::shared_ptr<platform::BitmapData>& bitmap, const std::string& fileName) {
    if (!bitmap) throw runtime::Failure("Cannot write " + fileName + ": no bitmap data");
    std::string error;
    // The picture is fully encoded in memory before the file is touched, so an encoding failure
    // leaves an existing file as it was.
    auto png = platform::encodePng(bitmap->toImage(), &error);
    if (png.empty()) throw runtime::Failure("Cannot encode " + fileName + ": " + error);
    // The result is set only on failure and then holds the error text, so a true test here means
    // the write did not succeed.
    auto failed = platform::writeFileAtomic(fileName, std::string_view(reinterpret_cast<const char*>(png.data()), png.size()));
    if (failed) throw runtime::Failure("Cannot write " + fileName + ": " + *failed);
}

// Called by name, an argument left out or null takes the default on its line.
RUNTIME_CLASS_TABLE(Utils, "com.corvex.utils.Utils")
    RUNTIME_STATIC_FIELD(width)
    RUNTIME_STATIC_FIELD(height)
    RUNTIME_STATIC_FIELD(bounds)
    RUNTIME_STATIC_FIELD(stage)
    RUNTIME_STATIC_FIELD(elapsed)
    RUNTIME_STATIC_FIELD(rate)
    RUNTIME_STATIC_FIELD(time)
    RUNTIME_STATIC_PROPERTY_SETTER(time, set_time)
    RUNTIME_STATIC_FIELD(_time)
    RUNTIME_STATIC_FIELD(_updateTime)
    RUNTIME_STATIC_FIELD(_renderTime)
    RUNTIME_STATIC_FIELD(_gameTime)
    RUNTIME_STATIC_FIELD(_flashTime)
    RUNTIME_STATIC_FIELD(_seed)
    RUNTIME_STATIC_FIELD(_getSeed)
    RUNTIME_STATIC_PROPERTY(volume, get_volume, set_volume)
    RUNTIME_STATIC_FIELD(_volume)
    RUNTIME_STATIC_PROPERTY(pan, get_pan, set_pan)
    RUNTIME_STATIC_FIELD(_pan)
    // The platform's sound transform is a plain value: read as a copy.
    RUNTIME_STATIC_ACCESSOR_READONLY(_soundTransform, soundTransformValue)
    RUNTIME_STATIC_FIELD(camera)
    RUNTIME_STATIC_FIELD(point)
    RUNTIME_STATIC_FIELD(point2)
    RUNTIME_STATIC_FIELD(zero)
    RUNTIME_STATIC_FIELD(rect)
    RUNTIME_STATIC_FIELD(matrix)
    RUNTIME_STATIC_FIELD(sprite)
    RUNTIME_STATIC_FIELD(collision)
    // Used by clone and the save helpers, which need one.
    RUNTIME_STATIC_FIELD_READONLY(cloner)
    RUNTIME_STATIC_FIELD(_bitmap)
    RUNTIME_STATIC_METHOD(angle)
    RUNTIME_STATIC_METHOD(angleXY, 1, 0, 0)
    RUNTIME_STATIC_METHOD(anchorTo, 0)
    RUNTIME_STATIC_METHOD(approach)
    RUNTIME_STATIC_METHOD(clamp)
    RUNTIME_STATIC_METHOD(clampInRect, 0)
    RUNTIME_STATIC_METHOD(distance, 0, 0)
    RUNTIME_STATIC_METHOD(distanceSquared, 0, 0)
    RUNTIME_STATIC_METHOD(distanceRectPoint)
    RUNTIME_STATIC_METHOD(distanceRects)
    RUNTIME_STATIC_METHOD(getAnchorPoint)
    RUNTIME_STATIC_METHOD(lerp, 1)
    RUNTIME_STATIC_METHOD(rotateAround, 0, true)
    RUNTIME_STATIC_METHOD(scale)
    RUNTIME_STATIC_METHOD(scaleClamp)
    RUNTIME_STATIC_METHOD(sign)
    RUNTIME_STATIC_METHOD(stepTowards, 1)
    RUNTIME_STATIC_METHOD(colorLerp, 1)
    RUNTIME_STATIC_METHOD(convertColor)
    RUNTIME_STATIC_METHOD(getRed)
    RUNTIME_STATIC_METHOD(getGreen)
    RUNTIME_STATIC_METHOD(getBlue)
    RUNTIME_STATIC_METHOD(getColorRGB, 0, 0, 0)
    RUNTIME_STATIC_METHOD(setCamera, 0, 0)
    RUNTIME_STATIC_METHOD(resetCamera)
    RUNTIME_STATIC_METHOD(removeAllChildren)
    RUNTIME_STATIC_METHOD(removeAllTiles)
    RUNTIME_STATIC_METHOD(applyToAllChildren)
    RUNTIME_STATIC_METHOD(demouse)
    RUNTIME_STATIC_METHOD(indexOf)
    RUNTIME_STATIC_METHOD(contains)
    RUNTIME_STATIC_METHOD(removeValueFromArray)
    RUNTIME_STATIC_METHOD(clear)
    RUNTIME_STATIC_METHOD(next, true)
    RUNTIME_STATIC_METHOD(prev, true)
    RUNTIME_STATIC_METHOD(swap)
    RUNTIME_STATIC_METHOD(frames, 0)
    RUNTIME_STATIC_METHOD(copyMap)
    RUNTIME_STATIC_METHOD(mapCount)
    RUNTIME_STATIC_METHOD(mapContainsValue)
    RUNTIME_STATIC_METHOD(mapToList)
    RUNTIME_STATIC_METHOD(timeFlag)
    RUNTIME_STATIC_METHOD(set_time)
    RUNTIME_STATIC_METHOD(get_volume)
    RUNTIME_STATIC_METHOD(set_volume)
    RUNTIME_STATIC_METHOD(get_pan)
    RUNTIME_STATIC_METHOD(set_pan)
    RUNTIME_STATIC_METHOD(toBoolean)
    RUNTIME_STATIC_METHOD(resetStatics)
    RUNTIME_STATIC_METHOD(saveToSharedObject)
    RUNTIME_STATIC_METHOD(loadFromSharedObject)
    RUNTIME_STATIC_METHOD(flushSharedObject)
    RUNTIME_STATIC_METHOD(saveMap)
    RUNTIME_STATIC_METHOD(loadMap)
    RUNTIME_STATIC_METHOD(convertLegacySharedObject, false)
    RUNTIME_STATIC_METHOD(clone)
    RUNTIME_STATIC_METHOD(getConfigText)
    RUNTIME_STATIC_METHOD(getConfigBytes)
    RUNTIME_STATIC_METHOD(getConfigBitmap)
    RUNTIME_STATIC_METHOD(loadText)
    RUNTIME_STATIC_METHOD(loadBytes)
    RUNTIME_STATIC_METHOD(loadBitmapData)
    RUNTIME_STATIC_METHOD(saveImage)
RUNTIME_CLASS_TABLE_END(Utils)

RUNTIME_CLASS_TABLE(Cloner, "com.corvex.utils.Cloner")
    RUNTIME_METHOD(clone)
    RUNTIME_CONSTRUCTOR()
RUNTIME_CLASS_TABLE_END(Cloner)

RUNTIME_STATICS_RESET(Utils, 100)

}  // namespace com::corvex::utils
