// The bucketed draw stack's buckets, view box and screen projection.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_set>

#include "com/corvex/Engine.h"
#include "com/corvex/models/Actor.h"
#include "com/corvex/utils/ToInt32.h"
#include "game/facade/BrenicIsometric.h"
#include "game/iso/IsometricActor.h"
#include "game/render/DrawStack.h"
#include "platform/display/Matrix.h"
#include "platform/display/Point.h"
#include "runtime/Trace.h"

namespace game::render {

using com::corvex::utils::clampToInt32;
using facade::BrenicIsometric;

namespace {

/// The bucket contribution of one coordinate: the quotient in doubles,
/// truncated toward zero (a division by a zero divisor converts safely).
std::int64_t part(double value) { return com::corvex::utils::toInt32(value / BrenicIsometric::bucketDivisor); }

// The size is read anew on each call because resetStatics and initDrawStack can change it; it is
// signed so that it compares directly with bucket numbers, which may be negative.
std::int32_t tableLength() { return static_cast<std::int32_t>(DrawStack::buckets.size()); }

// Erases one entry only and keeps the order of the rest, so an image filed twice in a bucket needs
// two pulls. An image that is not there changes nothing.
void removeFirst(std::vector<DrawStack::ActorPtr>& bucket, const DrawStack::ActorPtr& image) {
    auto it = std::find(bucket.begin(), bucket.end(), image);
    if (it != bucket.end()) bucket.erase(it);
}

}  // namespace

// Each coordinate is truncated on its own before the sum: with a divisor of 10, x = 19 and y = 19
// give 1 + 1 = 2, not the 3 of 38 / 10. The sum runs in 64 bits and is clamped at the end, so
// large coordinates cannot wrap into a wrong bucket. The result may still be negative or past the
// table.
std::int32_t DrawStack::bucketIndex(std::int32_t x, std::int32_t y, std::int32_t z, std::int32_t offset) {
    return clampToInt32(part(x) + part(y) + part(BrenicIsometric::drawRatio * z) + offset);
}

// Pulls an index outside the table to its nearest end: with 14000 buckets, -3 becomes 0 and 14005
// becomes 13999. The table must not be empty, or the result names no bucket.
std::int32_t DrawStack::safeBucketIndex(std::int32_t x, std::int32_t y, std::int32_t z, std::int32_t offset) {
    const std::int32_t b = bucketIndex(x, y, z, offset);
    if (b < 0) return 0;
    if (b >= tableLength()) return tableLength() - 1;
    return b;
}

void DrawStack::checkOverflow() {
    if (maxBucket >= tableLength())
        BrenicIsometric::brenicError("DS00", "Draw Stack Overflow. " + std::to_string(maxBucket) + "/" +
                                                 std::to_string(tableLength()) + " [" + std::to_string(minBucket) +
                                                 "," + std::to_string(maxBucket) + "]");
}

void DrawStack::updateMargins() {
    // The bucket number of the view box's far corner, measured from the origin, serves as the
    // number of buckets the view spans.
    viewBuckets = bucketIndex(viewWidth, viewHeight, viewDepth, 0);
    // Needs minBucket to be current, so the camera setters store it before they call here. With
    // minBucket 13990, viewBuckets 40 and 14000 buckets, the last bucket is 13999 and not 14030.
    maxBucket = clampToInt32(std::min<std::int64_t>(static_cast<std::int64_t>(minBucket) + viewBuckets,
                                                static_cast<std::int64_t>(tableLength()) - 1));
    checkOverflow();
}

void DrawStack::setViewWidth(std::int32_t w) {
    // The lower limit is applied last, so the width is at least 1 even when the grid has no width
    // yet.
    viewWidth = std::max(1, std::min(w, BrenicIsometric::gridWidth));
    updateMargins();
}

void DrawStack::setViewHeight(std::int32_t h) {
    viewHeight = std::max(1, std::min(h, BrenicIsometric::gridHeight));
    updateMargins();
}

void DrawStack::setViewDepth(std::int32_t d) {
    viewDepth = std::max(1, std::min(d, BrenicIsometric::gridDepth));
    updateMargins();
    // drawActorY adds startY, so a deeper view box also moves the drawn scene down the screen by
    // the same amount.
    BrenicIsometric::startY = viewDepth;
}

double DrawStack::drawActorX(double x, double y, double z) {
    (void)z;
    // Steps along x and y cancel out sideways: an actor 100 along x and 40 along y from the camera
    // lands 60 right of startX + marginX. Height has no part in it.
    return (x - cameraX) - (y - cameraY) + BrenicIsometric::startX + marginX;
}

double DrawStack::drawActorY(double x, double y, double z) {
    // Both ground axes lead down the screen at half scale and height leads up: 100 along x, 40
    // along y and 10 up give 50 + 20 - 10 = 60 below startY + marginY.
    return (x - cameraX) * 0.5 + (y - cameraY) * 0.5 + BrenicIsometric::startY - (z - cameraZ) + marginY;
}

double DrawStack::xShift(std::int32_t) { return 0.0; }

void DrawStack::initDrawStack(std::int32_t size, std::int32_t rows, std::int32_t columns) {
    // Both size checks come before any state is changed, so a refused call leaves the present
    // stack as it was. A size equal to TDXL is refused too, because the loop below makes buckets 0
    // to size inclusive.
    if (size >= TDXL) {
        BrenicIsometric::brenicError("DS02", "Could not initialize a sufficiently large draw stack. " +
                                                 std::to_string(size) + "/" + std::to_string(TDXL));
        return;
    }
    RUNTIME_TRACE("Draw stack size is " + std::to_string(size) + " buckets.");
    // Multiplied in 64 bits, so a product too large for 32 bits is still caught by the check and
    // the later narrowing is exact.
    const std::int64_t triangles = static_cast<std::int64_t>(rows) * columns;
    if (triangles >= TDXL) {
        BrenicIsometric::brenicError("DS03", "Could not initialize a sufficiently large draw stack B. " +
                                                 std::to_string(triangles) + "/" + std::to_string(TDXL));
        return;
    }
    RUNTIME_TRACE("Draw stack B size is " + std::to_string(triangles) + " triangles. Dim:" + std::to_string(rows) +
                  "," + std::to_string(columns));

    // The tables keep their full capacity; a table shortened by name grows
    // back to it here.
    const std::size_t capacity = static_cast<std::size_t>(std::max(TDXL, 0));
    if (buckets.size() < capacity) buckets.resize(capacity);
    if (tBuckets.size() < capacity) tBuckets.resize(capacity);
    const std::size_t sectors = static_cast<std::size_t>(std::max(MAX_SECTOR, 0));
    visibleSectors.assign(sectors, true);
    optimizedSectors.assign(sectors, false);

    p = std::make_shared<platform::Point>();
    m = std::make_shared<platform::Matrix>();
    // Gives each of these slots a fresh empty list, dropping what it held. This must come before
    // refileRegistry, since pushImage ignores a slot without a list.
    for (std::int32_t i = 0; i <= size && i < tableLength(); ++i) buckets[static_cast<std::size_t>(i)].emplace();
    // The actors made isometric before the lists were made go into them.
    refileRegistry();

    updateLights = false;
    stackSize = size;
    triangleSize = static_cast<std::int32_t>(triangles);
    tBucketRows = rows;
    tBucketColumns = columns;

    cameraX = cameraY = cameraZ = 0;
    viewWidth = viewHeight = com::corvex::utils::toInt32(com::corvex::Engine::screenWidth * 0.5);
    viewDepth = BrenicIsometric::gridDepth;
    RUNTIME_TRACE("View box: " + std::to_string(viewWidth) + " x " + std::to_string(viewHeight) + " x " +
                  std::to_string(viewDepth));

    marginX = marginY = 0;
    // Depends on the view box set just above. The camera is back at the origin, so the view starts
    // at bucket 0 and viewBuckets is also its last bucket, short of the table's end.
    viewBuckets = bucketIndex(viewWidth, viewHeight, viewDepth, 0);
    RUNTIME_TRACE("View buckets: " + std::to_string(viewBuckets));

    minBucket = 0;
    maxBucket = std::min(viewBuckets, tableLength() - 1);
    checkOverflow();
    movingCamera = false;
}

void DrawStack::refileRegistry() {
    // Only the registry is emptied here; the bucket lists must already be empty, or their images
    // would be filed twice.
    drawRegistry.clear();
    std::unordered_set<const com::corvex::models::Actor*> seen;
    for (std::size_t i = 0; i < iso::IsometricActor::isometricRegistry.size(); ++i) {
        const ActorPtr a = iso::IsometricActor::isometricRegistry[i];
        // An actor listed twice in isometricRegistry is filed once.
        if (!a || !seen.insert(a.get()).second) continue;
        // The number is stored on the actor because a later pull has to name the same bucket.
        a->bucket = iso::IsometricActor::bucketOf(a);
        pushActor(a, a->bucket);
        if (iso::IsometricActor::isIsometricActor(a)) drawRegistry.push_back(a);
    }
}

void DrawStack::pushImage(const ActorPtr& image, std::int32_t n) {
    // A missing image (an actor that never got one) stands in no bucket.
    if (!image || n < 0 || n >= tableLength()) return;
    // A slot that initDrawStack has not given a list drops the image without a report.
    if (Bucket& bucket = buckets[static_cast<std::size_t>(n)]) bucket->push_back(image);
}

void DrawStack::pullImage(const ActorPtr& image, std::int32_t n) {
    if (!image || n < 0 || n >= tableLength()) return;
    if (Bucket& bucket = buckets[static_cast<std::size_t>(n)]) removeFirst(*bucket, image);
}

void DrawStack::pushActor(const ActorPtr& actor, std::int32_t n) {
    if (!actor) return;
    pushImage(actor->imageActor.lock(), n);
    if (actor->secondaryImageEnabled) pushImage(actor->imageActor2.lock(), n);
}

// Must get the bucket the actor was pushed to, with secondaryImageEnabled unchanged since then;
// otherwise an image stays behind in its old bucket.
void DrawStack::pullActor(const ActorPtr& actor, std::int32_t n) {
    if (!actor) return;
    pullImage(actor->imageActor.lock(), n);
    if (actor->secondaryImageEnabled) pullImage(actor->imageActor2.lock(), n);
}

// The lists are emptied but stay in place, so images can be pushed again without another
// initDrawStack. Each actor keeps its stored bucket number.
void DrawStack::emptyBuckets() {
    for (Bucket& b : buckets)
        if (b) b->clear();
    for (Bucket& b : tBuckets)
        if (b) b->clear();
    drawRegistry.clear();
}

}  // namespace game::render
