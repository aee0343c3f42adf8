// Sectors: set-up, screen offset, lists, screen buckets, node order, the
// shadow-blocker code, the shadow forwards, the renderer and the depth
// canvas.

#include "game/actors/YObject.h"
#include "game/map/Sector.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "game/actors/YActor.h"
#include "game/actors/YLight.h"
#include "game/facade/BrenicIsometric.h"
#include "game/map/CellMath.h"
#include "game/map/CompareSort.h"
#include "game/map/Links.h"
#include "game/map/MapNode.h"
#include "game/map/MapSpecial.h"
#include "game/render/SectorCanvas.h"
#include "game/render/SectorRenderer.h"
#include "game/world/Wall.h"
#include "game/world/WallFace.h"
#include "runtime/Trace.h"

namespace game::map {

using facade::BrenicIsometric;

// Places a sector on screen, keeps its lists of nodes, objects and specials, and sorts nodes into
// buckets by their place in the view. Sizes and origins come from the owning map through a weak
// link that is locked on use, so a sector without a map gets zeros or no work done. Bucket work
// has an order: newBucketArray sets the size and offset, addToBucket files nodes by bucketKey,
// sortBuckets orders each bucket by level, and connectBuckets links nodes in that order.
// setDepthCanvas needs makeRenderer first, because it walks the renderer's visible walls to store
// a world position per pixel.
Sector::Sector(double id_) : id(runtime::truncateToInt(id_)) {}

std::shared_ptr<Sector> Sector::create(double id) { return std::make_shared<Sector>(id); }

std::string Sector::mapName() const {
    auto map = owner.lock();
    return map ? map->nameText() : std::string("null");
}

std::string Sector::where() const { return mapName() + "." + std::to_string(id); }

// Scales the camera corner to world units, then projects it: x grows with the first axis and
// shrinks with the second, y takes half of each and loses the height. With tile size 32, tile
// depth 16, camera (2,1,1), a view box 4 high and 3 deep and the origin at zero, v0 is (64,32,16),
// x is 32 - 128 = -96 and y is 48 - 16 - 48 = -16.
void Sector::setScreenOffset() {
    auto map = owner.lock();
    if (!map) return;
    const double ts = map->tileSize, td = map->tileDepth;
    v0_x = ts * cameraX;
    v0_y = ts * cameraY;
    v0_z = td * cameraZ;
    // The sector's bitmap holds the view box with the origin corner drawn
    // view-box height and depth in from its edges (the walls' own frame), so
    // the bitmap goes that far left and up of the corner's screen point.
    x = detail::wrapSub(runtime::truncateToInt(v0_x - v0_y + map->origin_x()),
                        detail::wrapMul(map->tileSize, map->viewboxHeight));
    y = detail::wrapSub(runtime::truncateToInt(0.5 * v0_x + 0.5 * v0_y + map->origin_y() - v0_z),
                        detail::wrapMul(map->tileDepth, map->viewboxDepth));
}

std::int32_t Sector::origin_x() const {
    auto map = owner.lock();
    return map ? map->origin_x() : 0;
}

std::int32_t Sector::origin_y() const {
    auto map = owner.lock();
    return map ? map->origin_y() : 0;
}

// The back link comes from shared_from_this, so the sector must already be held by a shared
// pointer, as create gives. A null node is ignored, but a node added twice is listed twice. The
// node's light goes to the map's light list, not to the sector's own.
void Sector::addNode(const NodePtr& node) {
    if (!node) return;
    myNodes.push_back(node);
    node->sector = std::static_pointer_cast<Sector>(shared_from_this());
    if (node->light)
        if (auto map = owner.lock()) map->myLights.push_back(node->light);
}

void Sector::addObject(const std::shared_ptr<actors::YObject>& object) { objects.push_back(object); }

// Takes out the first match only, so an object added twice stays in the list once. An object that
// is not listed changes nothing.
void Sector::removeObject(const std::shared_ptr<actors::YObject>& object) {
    auto it = std::find(objects.begin(), objects.end(), object);
    if (it != objects.end()) objects.erase(it);
}

// The special is held by two lists, the sector's and the map's, so code that drops one must clear
// both.
void Sector::addSpecial(const std::shared_ptr<MapSpecial>& special) {
    mapSpecials.push_back(special);
    if (auto map = owner.lock()) map->mapSpecials.push_back(special);
}

// Each level above the first shifts a cell by aspectRatio rows and columns in bucketKey, and
// widthOffset is the shift of the top level, added so that its cells stay at or above zero. For a
// view box 4 wide, 4 high and 3 deep with ratio 2, the offset is (3 - 1) * 2 = 4, each side is 4 +
// 4 = 8, and 64 buckets are needed.
Sector::BucketArraySize Sector::bucketArraySize(std::int32_t aspectRatio, std::int32_t viewboxWidth,
                                                std::int32_t viewboxHeight, std::int32_t viewboxDepth) {
    BucketArraySize size;
    // Every factor is below 2^32: the products fit in 64 bits.
    size.widthOffset = (std::int64_t(viewboxDepth) - 1) * aspectRatio;
    size.across = std::int64_t(viewboxWidth) + size.widthOffset;
    size.down = std::int64_t(viewboxHeight) + size.widthOffset;
    // A view box from a map file may ask for any number of buckets: each
    // side is bounded before the product is taken.
    size.fits = size.widthOffset >= -MAX_BUCKETS && size.widthOffset <= MAX_BUCKETS && size.across >= 0 &&
                size.across <= MAX_BUCKETS && size.down >= 0 && size.down <= MAX_BUCKETS &&
                size.across * size.down <= MAX_BUCKETS;
    return size;
}

void Sector::newBucketArray() {
    auto map = owner.lock();
    if (!map) return;
    const BucketArraySize size =
        bucketArraySize(map->aspectRatio, map->viewboxWidth, map->viewboxHeight, map->viewboxDepth);
    const std::int64_t wo = size.widthOffset, across = size.across, down = size.down;
    if (!size.fits) {
        BrenicIsometric::brenicError("SE14", "Bad bucket array " + where() + ": " + std::to_string(across) + " x " +
                                                 std::to_string(down) + " buckets for the view box.");
        // With maxBucket at zero, bucketKey refuses each key and the loops of sortBuckets and
        // connectBuckets run no turns, so a refused size leaves the sector in a state the other
        // bucket methods can handle.
        widthOffset = minBucket = maxBucket = 0;
        return;
    }
    const std::int64_t count = across * down;
    widthOffset = std::int32_t(wo);
    minBucket = std::int32_t(wo * wo);
    maxBucket = std::int32_t(count);
    buckets.resize(buckets.size() + std::size_t(count));
}

namespace {

// The decimal text of a wide integer.
std::string wideText(__int128 v) {
    // This path also takes zero, for which the digit loop below would give an empty text.
    if (v >= INT64_MIN && v <= INT64_MAX) return std::to_string(std::int64_t(v));
    const bool negative = v < 0;
    // The sign is dropped in unsigned arithmetic, because negating the lowest signed value would
    // overflow.
    unsigned __int128 u = negative ? 0 - static_cast<unsigned __int128>(v) : static_cast<unsigned __int128>(v);
    std::string digits;
    for (; u > 0; u /= 10) digits.insert(digits.begin(), char('0' + int(u % 10)));
    return (negative ? "-" : "") + digits;
}

}  // namespace

// Cells that lie behind one another in the view share a key: going up one level and aspectRatio
// cells along both rows and columns leaves it unchanged. With offset 4, ratio 2 and view width 4,
// cell (1,0,0) gives 5 * 4 + 4 = 24, and cell (3,2,1) has a lift of 2 and gives 24 as well.
// Without a map the ratio and width count as zero.
std::int32_t Sector::bucketKey(std::int32_t r, std::int32_t c, std::int32_t l) const {
    auto map = owner.lock();
    const std::int64_t ar = map ? map->aspectRatio : 0, vw = map ? map->viewboxWidth : 0;
    // Exact for every Int argument, so that no wild key wraps into range.
    const __int128 lift = __int128(ar) * l;
    const __int128 key = (__int128(widthOffset) + r - lift) * vw + (__int128(widthOffset) + c - lift);
    if (key < 0 || key >= maxBucket) {
        BrenicIsometric::brenicError("SE00", "Bad bucket key. (" + std::to_string(r) + "," + std::to_string(c) + "," +
                                                 std::to_string(l) + "," + wideText(key) + "/" +
                                                 std::to_string(std::int64_t(maxBucket) - 1) + ")");
        return 0;
    }
    return std::int32_t(key);
}

void Sector::addToBucket(const NodePtr& node, std::int32_t r, std::int32_t c, std::int32_t l) {
    auto map = owner.lock();
    if (!map) return;
    if (r < 0 || r >= map->viewboxHeight || c < 0 || c >= map->viewboxWidth || l < 0 || l >= map->viewboxDepth) {
        // Error texts show the highest allowed index. The bound is widened before one is taken
        // off, so the lowest 32-bit value cannot overflow.
        auto bound = [](std::int32_t v) { return std::to_string(std::int64_t(v) - 1); };
        BrenicIsometric::brenicError("SE01", "Bad argument to bucket key. " + where() + ".(" + std::to_string(r) + "/" +
                                                 bound(map->viewboxHeight) + "," + std::to_string(c) + "/" +
                                                 bound(map->viewboxWidth) + "," + std::to_string(l) + "/" +
                                                 bound(map->viewboxDepth) + ")");
        return;
    }
    const std::int32_t key = bucketKey(r, c, l);
    // Bucket 0 stands for a bad key; a sector without buckets keeps none.
    if (std::size_t(key) < buckets.size()) buckets[std::size_t(key)].push_back(node);
}

namespace {

std::int32_t mapWidthOf(const Sector& s) {
    auto map = s.owner.lock();
    return map ? map->width : 0;
}

/// The level of a cell from its packed column.
std::int64_t levelOf(const ai::YGraphNode& n, std::int32_t w) { return w > 0 ? n.c / w : 0; }

}  // namespace

// Sorts each bucket by rising level and then turns it round, so the highest level comes first.
// connectBuckets depends on this order.
void Sector::sortBuckets() {
    const std::int32_t w = mapWidthOf(*this);
    const auto byLevel = [w](const NodePtr& a, const NodePtr& b) {
        return detail::compareKeys(levelOf(*a, w), levelOf(*b, w));
    };
    // A negative maxBucket is raised to zero before the cast, since it would otherwise become a
    // huge unsigned bound.
    for (std::size_t i = 0; i < std::size_t(std::max(maxBucket, 0)) && i < buckets.size(); ++i) {
        auto& bucket = buckets[i];
        detail::compareSort(bucket, byLevel);
        std::reverse(bucket.begin(), bucket.end());
    }
}

// Chains each node to the next one in its bucket, so the links run from higher to lower levels
// once sortBuckets has run. A bucket of one node or none gets no links, and writing the test as k
// + 1 keeps an empty bucket from wrapping below zero.
void Sector::connectBuckets() {
    for (std::size_t i = 0; i < std::size_t(std::max(maxBucket, 0)) && i < buckets.size(); ++i) {
        const auto& bucket = buckets[i];
        for (std::size_t k = 0; k + 1 < bucket.size(); ++k)
            ai::YGraphNode::metaConnectTo(bucket[k]->dconnections, bucket[k + 1], 1.0, id);
    }
}

// Orders nodes by row + column + level, with column and level unpacked from c. On a map 50 wide, a
// node with r = 4 and c = 103 has column 3 and level 2, so its key is 9. Without a map width the
// whole of c counts as the column and the level is 0.
void Sector::sortNodes() {
    const std::int32_t w = mapWidthOf(*this);
    const auto key = [w](const NodePtr& n) {
        return std::int64_t(n->r) + (w > 0 ? n->c % w : n->c) + levelOf(*n, w);
    };
    detail::compareSort(myNodes, [&](const NodePtr& a, const NodePtr& b) { return detail::compareKeys(key(a), key(b)); });
}

// Gives 2 when the next cell along the columns blocks shadows, 4 when the next cell along the rows
// does, 6 for both and 0 for neither. A neighbour counts only if it is in the node's own sector.
// connectAllWallPlanes compares these codes before it joins pillar sides.
std::int32_t Sector::sb_code(const NodePtr& node) const {
    auto map = owner.lock();
    if (!node || !map) return 0;
    auto blocks = [&](const NodePtr& n) {
        return n && n->sector.lock() == node->sector.lock() && n->shadow_blocker;
    };
    std::int32_t code = 0;
    if (blocks(map->nodeAtGrid(node->gridr, node->gridc + 1, node->gridl))) code += 2;
    if (blocks(map->nodeAtGrid(node->gridr + 1, node->gridc, node->gridl))) code += 4;
    return code;
}

void Sector::castShadows() { world::Wall::castShadowsOf(walls); }

void Sector::reCastShadows() { world::Wall::reCastShadowsOf(walls); }

void Sector::castActorShadows() {
    // The loop runs over a copy, so a change to the sector's wall list during casting cannot upset
    // it.
    const std::vector<WallPtr> list = walls;
    for (const auto& w : list)
        if (w) w->castActorShadows();
    // The flags are cleared in a pass of their own, after the last wall has cast, so the walls all
    // run before any actor is reset here.
    for (const auto& a : population)
        if (a) a->recastMe = false;
}

void Sector::makeRenderer(std::int32_t rows, std::int32_t columns, std::int32_t levels) {
    renderer = render::SectorRenderer::create(rows, columns, levels, std::static_pointer_cast<Sector>(shared_from_this()));
}

void Sector::setDepthCanvas() {
    auto map = owner.lock();
    if (!map) return;
    const std::int64_t ts = map->tileSize, td = map->tileDepth;
    // A view box 4 by 4 and 3 deep with tile size 32 and tile depth 16 gives a canvas (4 + 4) * 32
    // = 256 wide and 4 * 32 + 3 * 16 = 176 high.
    const std::int64_t W = (std::int64_t(map->viewboxHeight) + map->viewboxWidth) * ts;
    const std::int64_t H = std::int64_t(std::max(map->viewboxHeight, map->viewboxWidth)) * ts + map->viewboxDepth * td;
    if (W <= 0 || H <= 0 || W > INT32_MAX || H > INT32_MAX) return;
    canvas = render::SectorCanvas::make(shared_from_this(), std::int32_t(W), std::int32_t(H));
    if (!canvas || canvas->pixels.empty()) return;
    if (!renderer) return;
    const std::vector<WallPtr> wallsSeen = renderer->visible();
    for (const auto& wall : wallsSeen) {
        if (!wall || !wall->wallFaces) continue;
        for (const auto& f : *wall->wallFaces) {
            if (!f) continue;
            for (std::int32_t i = 0; i < f->width; ++i) {
                for (std::int32_t j = 0; j < f->height; ++j) {
                    const std::int64_t px = std::int64_t(f->x) + i, py = std::int64_t(f->y) + j;
                    // One pixel outside the canvas ends the whole pass, not just this face;
                    // positions written before it stay.
                    if (px < 0 || py < 0 || px >= W || py >= H) {
                        RUNTIME_TRACE("!!! " + std::to_string(px) + "," + std::to_string(py) + "," +
                                      std::to_string(W) + "," + std::to_string(H));
                        return;
                    }
                    // s and t are the pixel's coordinates along the face's two screen edges, b0
                    // and b1, solved as a pair of linear equations with d as the divisor, so d
                    // must not be zero. The same s and t then run along the world edges gb1 and
                    // gb2 from the corner v0, which turns the screen pixel back into a point on
                    // the wall.
                    const double s = (f->q1 - px * f->b1_y + py * f->b1_x) / f->d;
                    const double t = (f->q2 + px * f->b0_y - py * f->b0_x) / f->d;
                    canvas->scPixelSetCoord(std::int32_t(px), std::int32_t(py), f->v0_x + s * f->gb1_x + t * f->gb2_x,
                                            f->v0_y + s * f->gb1_y + t * f->gb2_y,
                                            f->v0_z + s * f->gb1_z + t * f->gb2_z);
                }
            }
        }
    }
}

}  // namespace game::map
