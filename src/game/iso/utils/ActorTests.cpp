// Distances between actors and points in grid space, tests whether actors,
// points, cells or walls coincide, and listener registration on actors.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>

#include "com/corvex/models/Actor.h"
#include "game/facade/BrenicIsometric.h"
#include "game/iso/IsometricActor.h"
#include "game/iso/IsometricUtils.h"
#include "game/render/DrawStack.h"
#include "game/world/Wall.h"
#include "runtime/List.h"

namespace game::iso {

using ActorPtr = std::shared_ptr<com::corvex::models::Actor>;
using facade::BrenicIsometric;

namespace {

// Answers how far apart actors and points are and whether they share a cell, a sector or a wall
// plane. Position tests reduce both sides to a Cell and compare those, so they ignore where inside
// the cell something stands. A missing actor gives this not-a-number value from the distance
// methods and false from the tests. The sector and listener methods work on lists held by
// DrawStack and by the actors instead.
constexpr double NO_NUMBER = std::numeric_limits<double>::quiet_NaN();

struct Cell {
    std::int32_t row, column, level;
    // Compares row, column and level together; sameTileonLevel compares fields by hand because it
    // must leave the level out.
    bool operator==(const Cell&) const = default;
};

// y gives the row and x the column, the reverse of the argument order. Height is divided by
// tileDepth, not tileSize.
Cell cellOfPoint(double x, double y, double z) {
    return {cellFloor(y / BrenicIsometric::tileSize), cellFloor(x / BrenicIsometric::tileSize),
            cellFloor(z / BrenicIsometric::tileDepth)};
}

Cell cellOfActor(const ActorPtr& a) {
    return cellOfPoint(IsometricActor::gridActorX(a), IsometricActor::gridActorY(a), a->gridZ);
}

// A missing list or an index past its end reads as not set, which sameSector relies on for its
// last step.
bool flagSet(const runtime::ListPtr& flags, std::size_t s) {
    return flags && s < flags->size() && (*flags)[s].toBool();
}

}  // namespace

// Comparisons such as less-than are false for the result of a missing actor, so a range check
// treats it as out of range. Testing the result for equality with itself tells the case apart.
double IsometricUtils::XYDistanceBetweenActors(const ActorPtr& a, const ActorPtr& b) {
    if (!a || !b) return NO_NUMBER;
    const double dy = IsometricActor::gridActorY(a) - IsometricActor::gridActorY(b);
    const double dx = IsometricActor::gridActorX(a) - IsometricActor::gridActorX(b);
    return std::sqrt(dy * dy + dx * dx);
}

// Height comes straight from gridZ, while x and y go through the gridActor getters.
double IsometricUtils::XYZDistanceBetweenActors(const ActorPtr& a, const ActorPtr& b) {
    if (!a || !b) return NO_NUMBER;
    const double dy = IsometricActor::gridActorY(a) - IsometricActor::gridActorY(b);
    const double dx = IsometricActor::gridActorX(a) - IsometricActor::gridActorX(b);
    const double dz = a->gridZ - b->gridZ;
    return std::sqrt(dy * dy + dx * dx + dz * dz);
}

double IsometricUtils::XYZDistanceBetweenPoints(double x1, double y1, double z1, double x2, double y2, double z2) {
    return std::sqrt((y2 - y1) * (y2 - y1) + (x2 - x1) * (x2 - x1) + (z2 - z1) * (z2 - z1));
}

bool IsometricUtils::samePosition(const ActorPtr& a, const ActorPtr& b) {
    return a && b && cellOfActor(a) == cellOfActor(b);
}

bool IsometricUtils::sameTile(const ActorPtr& a, double px, double py, double pz) {
    return a && cellOfActor(a) == cellOfPoint(px, py, pz);
}

bool IsometricUtils::sameTileonLevel(const ActorPtr& a, double px, double py) {
    if (!a) return false;
    // The height 0 is a filler, since the level of neither cell is looked at.
    const Cell c = cellOfActor(a), p = cellOfPoint(px, py, 0);
    return c.row == p.row && c.column == p.column;
}

// True when at least one sector has its flag set in the arrays of both cells.
bool IsometricUtils::sameSector(std::int32_t x1, std::int32_t y1, std::int32_t level1, std::int32_t x2,
                                std::int32_t y2, std::int32_t level2) {
    const runtime::ListPtr f1 = render::DrawStack::sectorArray(x1, y1, level1);
    const runtime::ListPtr f2 = render::DrawStack::sectorArray(x2, y2, level2);
    // A negative maximum has to be caught before the cast below, where -1 would turn into a huge
    // unsigned number.
    if (!f1 || !f2 || render::DrawStack::MAX_SECTOR_LOADED < 0) return false;
    // Entries past either list are not set: the loop ends at the shorter.
    const std::size_t last = std::min<std::size_t>(static_cast<std::size_t>(render::DrawStack::MAX_SECTOR_LOADED),
                                                   std::min(f1->size(), f2->size()));
    // The end is inclusive because MAX_SECTOR_LOADED is itself an index. When a list of 3 entries
    // sets the limit, the loop still tries index 3, which flagSet answers with false.
    for (std::size_t s = 0; s <= last; ++s)
        if (flagSet(f1, s) && flagSet(f2, s)) return true;
    return false;
}

// Unlike sameSector, this compares the sector numbers stored on the actors. An actor with no
// sector data matches nothing, not even itself.
bool IsometricUtils::sameSectorAs(const ActorPtr& a, const ActorPtr& b) {
    if (!a || !b) return false;
    for (std::int32_t s : a->sectorData)
        if (std::find(b->sectorData.begin(), b->sectorData.end(), s) != b->sectorData.end()) return true;
    return false;
}

// Tells whether two walls lie in one plane and face the same way. Extent is not compared, so two
// separate stretches along one line count as the same, while opposite normals do not.
bool IsometricUtils::sameWall(const std::shared_ptr<world::Wall>& w1, const std::shared_ptr<world::Wall>& w2) {
    if (!w1 || !w2) return false;
    constexpr double tolerance = 0.001;
    const world::Wall &a = *w1, &b = *w2;
    if (!(std::abs(a.nx - b.nx) < tolerance && std::abs(a.ny - b.ny) < tolerance && std::abs(a.nz - b.nz) < tolerance))
        return false;
    // With the normals equal, one corner of the first wall on the plane of the second is enough to
    // show that the planes coincide.
    return pointOnPlane(b.v0_x, b.v0_y, b.v0_z, b.nx, b.ny, b.nz, a.v0_x, a.v0_y, a.v0_z);
}

// The list is made on first use. Adding the same listener twice stores it twice, and the counter
// rises with each entry.
void IsometricUtils::addCollisionListener(const ActorPtr& a, const runtime::Dynamic& listener) {
    if (!a) return;
    if (!a->collisionListeners) a->collisionListeners = std::make_shared<runtime::List>();
    a->collisionListeners->push_back(listener);
    a->collisionListenerCount += 1;
}

// Works like addCollisionListener but keeps no separate counter.
void IsometricUtils::addWhenKilledListener(const ActorPtr& a, const runtime::Dynamic& listener) {
    if (!a) return;
    if (!a->whenKilledListeners) a->whenKilledListeners = std::make_shared<runtime::List>();
    a->whenKilledListeners->push_back(listener);
}

}  // namespace game::iso
