// The triangle buckets of the bucketed draw stack and the two passes that
// record the faces of images per sector and per shown sector.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "com/corvex/models/Actor.h"
#include "com/corvex/utils/ToInt32.h"
#include "game/facade/BrenicIsometric.h"
#include "game/iso/IsometricActor.h"
#include "game/iso/IsometricUtils.h"
#include "game/render/DrawStack.h"
#include "runtime/Trace.h"

namespace game::render {

using com::corvex::utils::clampToInt32;
using facade::BrenicIsometric;
using iso::IsometricActor;

namespace {

// Files the images of the depth buckets into a grid of triangle lists, stored row after row in
// tBuckets, and then marks the faces that reached a list. Both passes take one path:
// enterBucketImages empties the triangles, walks the buckets from 0 up and files each image its
// predicate accepts, and eachTriangleImage then visits the entries. preOptimizeWalls does this for
// one sector, optimizeWalls for owners in visible sectors. They share the one triangle table, so
// its content lasts only until the next pass. An image without a valid plane ends the filling, and
// the marking is skipped.
std::size_t triangleCount() {
    return std::min(static_cast<std::size_t>(std::max(DrawStack::triangleSize, 0)), DrawStack::tBuckets.size());
}

// A negative stackSize counts as 0 and the result never exceeds the allocated buckets, so a loop
// below it can index them directly.
std::size_t depthCount() {
    return std::min(static_cast<std::size_t>(std::max(DrawStack::stackSize, 0)), DrawStack::buckets.size());
}

/// Appends the image to triangle (row, column); a triangle outside the
/// table's shape takes nothing (a column past the shape would otherwise
/// land in the next row).
void enter(const DrawStack::ActorPtr& image, std::int64_t row, std::int64_t column) {
    if (row < 0 || column < 0 || row >= DrawStack::tBucketRows || column >= DrawStack::tBucketColumns) return;
    const std::int64_t index = row * DrawStack::tBucketColumns + column;
    // The shape may name more cells than there are lists in use, so the flat index is checked as
    // well.
    if (index >= static_cast<std::int64_t>(triangleCount())) return;
    if (DrawStack::Bucket& t = DrawStack::tBuckets[static_cast<std::size_t>(index)]) t->push_back(image);
}

/// Calls f(image, owner) for every image with an owner in the triangles.
template <class F>
void eachTriangleImage(F f) {
    const std::size_t count = triangleCount();
    for (std::size_t t = 0; t < count; ++t) {
        if (!DrawStack::tBuckets[t]) continue;
        const std::vector<DrawStack::ActorPtr>& list = *DrawStack::tBuckets[t];
        // An image filed in several triangles is visited once for each of them, so f must bear
        // being repeated for the same pair.
        for (std::size_t k = 0; k < list.size(); ++k)
            if (const DrawStack::ActorPtr& e = list[k])
                if (DrawStack::ActorPtr o = e->owner.lock()) f(e, o);
    }
}

}  // namespace

// A step in row or column raises the result by 1 and a level lowers it by 4. With nLevels 3, the
// cell at row 2, column 5, level 1 gives 4 * (3 - 1) + 2 + 5 = 15 for face 0; face 1 with n = 2
// gives 13. A face outside 0 to 2 gives 0.
std::int32_t DrawStack::tBucketRow(double row, double column, double level, std::int32_t face, std::int32_t n) {
    const std::int64_t r = iso::cellTrunc(row), c = iso::cellTrunc(column), l = iso::cellTrunc(level);
    const std::int64_t top = 4 * (static_cast<std::int64_t>(BrenicIsometric::nLevels) - l) + r + c;
    switch (face) {
        case 0: return clampToInt32(top);
        case 1:
        case 2: return clampToInt32(top - n);
        default: return 0;
    }
}

// The level plays no part here. With nRows 10, row 2 and column 5 the base is 13: face 0 gives 12
// for n = 0 and 13 for n = 1, face 1 gives 12 and face 2 gives 13.
std::int32_t DrawStack::tBucketCol(double row, double column, double level, std::int32_t face, std::int32_t n) {
    (void)level;
    const std::int64_t r = iso::cellTrunc(row), c = iso::cellTrunc(column);
    const std::int64_t base = static_cast<std::int64_t>(BrenicIsometric::nRows) + c - r;
    switch (face) {
        case 0: return clampToInt32(base + (static_cast<std::int64_t>(n) - 1));
        case 1: return clampToInt32(base - 1);
        case 2: return clampToInt32(base);
        default: return 0;
    }
}

// Lists already there are emptied in place and a slot without one gets a new list, so that enter
// can append to each triangle in use.
void DrawStack::newTriangleLists() {
    const std::size_t count = triangleCount();
    for (std::size_t t = 0; t < count; ++t) {
        if (tBuckets[t]) tBuckets[t]->clear();
        else tBuckets[t].emplace();
    }
}

// Plane 0 fills two neighbouring columns of one row, planes 1 and 2 fill four rows of one column.
// Starting from row 15 and column 12, plane 0 enters (15, 12) and (15, 13), while plane 1 enters
// rows 15 down to 12 of column 12.
bool DrawStack::enterTriangles(const ActorPtr& e, const ActorPtr& o, const char* code, const char* pass) {
    const double r = IsometricActor::cellRow(o), c = IsometricActor::cellColumn(o), l = IsometricActor::cellLevel(o);
    const std::int32_t plane = e->plane;
    if (plane < 0 || plane > 2) {
        BrenicIsometric::brenicError(code, "Depth buffer error: No plane for \"" + o->toString() + "\" in " + pass);
        return false;
    }
    const std::int64_t row = tBucketRow(r, c, l, plane, 0), column = tBucketCol(r, c, l, plane, 0);
    if (plane == 0) {
        enter(e, row, column);
        enter(e, row, column + 1);
    } else {
        for (std::int64_t k = 0; k < 4; ++k) enter(e, row - k, column);
    }
    return true;
}

// take is asked once for each image with a living owner, just before that image is filed, so it
// may also prepare the image. False means that filing stopped early and the triangles are only
// partly filled.
bool DrawStack::enterBucketImages(const std::function<bool(const ActorPtr&, const ActorPtr&)>& take,
                                  const char* code, const char* pass) {
    newTriangleLists();
    const std::size_t depth = depthCount();
    for (std::size_t b = 0; b < depth; ++b) {
        if (!buckets[b]) continue;
        const std::vector<ActorPtr>& list = *buckets[b];
        for (std::size_t k = 0; k < list.size(); ++k) {
            const ActorPtr& e = list[k];
            const ActorPtr o = e ? e->owner.lock() : nullptr;
            if (!o || !take(e, o)) continue;
            if (!enterTriangles(e, o, code, pass)) return false;
        }
    }
    return true;
}

void DrawStack::preOptimizeWalls(std::int32_t n) {
    // Sector numbers are the sector slots; no other number has faces.
    if (n < 0 || static_cast<std::size_t>(n) >= optimizedSectors.size()) return;
    optimizedSectors[static_cast<std::size_t>(n)] = true;
    auto& registry = IsometricActor::isometricRegistry;
    for (std::size_t i = 0; i < registry.size(); ++i)
        if (const ActorPtr& a = registry[i]; a && IsometricActor::hasSector(a, n))
            IsometricActor::setSectorRedrawFlag(a, n, true);
    const bool entered = enterBucketImages(
        [n](const ActorPtr&, const ActorPtr& o) { return IsometricActor::hasSector(o, n); }, "DS18",
        "preOptimizeWalls");
    if (!entered) return;
    // The face is recorded on the image itself, the redraw flag on its owner.
    eachTriangleImage([n](const ActorPtr& e, const ActorPtr& o) {
        IsometricActor::setSectorFace(e, e->plane, n, true);
        IsometricActor::setSectorRedrawFlag(o, n, true);
    });
}

void DrawStack::optimizeWalls() {
    RUNTIME_TRACE("Optimize Walls");
    auto& registry = IsometricActor::isometricRegistry;
    for (std::size_t i = 0; i < registry.size(); ++i)
        if (const ActorPtr& a = registry[i]; a && a->sectorVisible) a->redrawFlag = true;
    const bool entered = enterBucketImages(
        [](const ActorPtr& e, const ActorPtr& o) {
            if (!o->sectorVisible) return false;
            // The face is cleared before filing and set again below only for images found in a
            // triangle, so an image wholly outside the table ends with it cleared. The visibility
            // check comes first, which leaves images of hidden sectors untouched.
            IsometricActor::setFaceLit(e, e->plane, false);
            return true;
        },
        "DS05", "optimizeWalls");
    if (!entered) return;
    eachTriangleImage([](const ActorPtr& e, const ActorPtr& o) {
        IsometricActor::setFaceLit(e, e->plane, true);
        o->redrawFlag = true;
    });
}

}  // namespace game::render
