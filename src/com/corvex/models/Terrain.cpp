/*
 * Builds the body, fixtures and measured size of a terrain area and lets that area be resized,
 * placed or made to follow an actor. Construction runs in two stages: the constructor stores the
 * shapes, then `create` lets the actor part finish before `finishTerrain` takes them over for
 * fixtures and measuring. From then on `regionWidth` and `regionHeight` hold the current size in
 * pixels, and `setLocation` relies on them to turn a corner into a centre. `resetSize` and
 * `setRegionDiameter` both go through `setRegionSize`, which swaps the fixtures.
 */
#include "com/corvex/models/Terrain.h"

#include <algorithm>

#include "com/corvex/Engine.h"
#include "com/corvex/models/actor/ActorUnits.h"
#include "com/corvex/models/actor/ShapeList.h"
#include "com/corvex/physics/B2Body.h"
#include "com/corvex/physics/B2Fixture.h"
#include "com/corvex/physics/B2Shape.h"
#include "runtime/ClassTable.h"

namespace com::corvex::models {

using actor::firstShape;
using actor::units::roundHalfUp;
using actor::units::toPhys;
using actor::units::toPix;

Terrain::Terrain() = default;

// The actor part and `copy` both read `shapes` before it is moved into `shapes_`. That order holds
// because the base class comes first and `shapes_` is declared after `copy`; declaring it earlier
// would leave `copy` reading an emptied pointer.
Terrain::Terrain(std::shared_ptr<Engine> engine_, double x, double y, runtime::ListPtr shapes, int32_t groupID_,
                 int32_t fillColor_)
    : Actor(std::move(engine_), -1, groupID_, x, y, -1, 1, 1, nullptr, nullptr, nullptr, nullptr, false, true, false,
            false, firstShape(shapes)),
      fillColor(fillColor_),
      copy(firstShape(shapes).objectAs<physics::B2Shape>()),
      shapes_(std::move(shapes)) {
    alwaysSimulate = true;
    isRegion = false;
    isTerrainRegion = true;
}

std::shared_ptr<Terrain> Terrain::create(std::shared_ptr<Engine> engine, double x, double y, runtime::ListPtr shapes,
                                         int32_t groupID, int32_t fillColor) {
    // Both finishing steps run on an object that a shared pointer already owns, since
    // `finishTerrain` gives `self()` to the fixtures as their user data.
    auto terrain = std::make_shared<Terrain>(std::move(engine), x, y, std::move(shapes), groupID, fillColor);
    terrain->finishCreate();
    terrain->finishTerrain();
    return terrain;
}

void Terrain::finishTerrain() {
    // Moving the list out leaves `shapes_` null, so the shapes are released after this call and a
    // second call would add no fixtures.
    runtime::ListPtr shapes = std::move(shapes_);
    if (body) {
        body->setSleepingAllowed(true);
        body->setAwake(false);
        body->setIgnoreGravity(true);
    }
    if (auto polygon = std::dynamic_pointer_cast<physics::B2PolygonShape>(copy)) {
        isCircle = false;
        auto identity = std::make_shared<physics::B2Transform>();
        auto extent = std::make_shared<physics::B2AABB>();
        // The extent starts from the first shape's own box, not from whatever a new box holds, so
        // the minimum and maximum below cover real shapes only. The identity transform keeps the
        // measure independent of where the body stands.
        polygon->computeAABB(extent, identity);
        auto bounds = std::make_shared<physics::B2AABB>();
        for (std::size_t i = 0; shapes && i < shapes->size(); ++i) {
            auto shape = (*shapes)[i].objectAs<physics::B2Shape>();
            if (!shape) continue;
            // The body is tested for each shape, so the size is still measured when there is no
            // body.
            if (body) {
                auto fd = std::make_shared<physics::B2FixtureDef>();
                fd->shape = shape;
                fd->friction = 1.0;
                fd->density = 0.1;
                fd->restitution = 0;
                fd->isSensor = false;
                fd->groupID = groupID;
                fd->userData = self();
                if (auto fixture = body->createFixture(fd)) fixture->setUserData(self());
            }
            shape->computeAABB(bounds, identity);
            extent->lowerBound->x = std::min(extent->lowerBound->x, bounds->lowerBound->x);
            extent->lowerBound->y = std::min(extent->lowerBound->y, bounds->lowerBound->y);
            extent->upperBound->x = std::max(extent->upperBound->x, bounds->upperBound->x);
            extent->upperBound->y = std::max(extent->upperBound->y, bounds->upperBound->y);
        }
        // The whole set of polygons gives the size: boxes reaching from -1 to 1 and from 1 to 3 on
        // x make a width of 4 physics units, which is turned into pixels and then rounded. The
        // diameter of a circle is not rounded.
        regionWidth = originalWidth = roundHalfUp(toPix(extent->upperBound->x - extent->lowerBound->x));
        regionHeight = originalHeight = roundHalfUp(toPix(extent->upperBound->y - extent->lowerBound->y));
    } else if (auto circle = std::dynamic_pointer_cast<physics::B2CircleShape>(copy)) {
        isCircle = true;
        regionWidth = regionHeight = originalWidth = originalHeight = toPix(2 * circle->getRadius());
    }
}

int32_t Terrain::getFillColor() { return fillColor; }

// Brings back the measured size, not the first fixtures: the body ends up with a single sensor, as
// after any other resize.
void Terrain::resetSize() { setRegionSize(originalWidth, originalHeight); }

void Terrain::setRegionSize(double width, double height) {
    const double oldWidth = regionWidth, oldHeight = regionHeight;
    const double w = toPhys(width), h = toPhys(height);
    physics::B2ShapePtr shape;
    if (isCircle) {
        // A circle takes its radius from the width alone; the height has no effect on the shape.
        shape = std::make_shared<physics::B2CircleShape>(w * 0.5);
    } else {
        auto box = std::make_shared<physics::B2PolygonShape>();
        box->setAsBox(w * 0.5, h * 0.5);
        shape = box;
    }
    // A resized region is a sensor of the default group.
    auto fd = std::make_shared<physics::B2FixtureDef>();
    fd->shape = shape;
    fd->userData = self();
    fd->isSensor = true;
    // The stored size changes only when there is a fixture to replace. Otherwise `regionWidth` and
    // `regionHeight` keep their values and the differences below are 0.
    if (body && body->getFixtureCount() >= 1) {
        while (body->getFixtureCount() >= 1) body->destroyFixture(body->getFixtureList());
        if (auto fixture = body->createFixture(fd)) fixture->setUserData(self());
        regionWidth = toPix(w);
        regionHeight = toPix(h);
    }
    const double dw = regionWidth - oldWidth, dh = regionHeight - oldHeight;
    setLocation(getX(true) + dw * 0.5, getY(true) + dh * 0.5);
}

void Terrain::setRegionDiameter(double diameter) { setRegionSize(diameter, diameter); }

// Sets the centre directly, without `setLocation`, which would add half of the region's own size.
// With `realX` 100 and `cacheWidth` 40 the leader gives x = 120.
void Terrain::follow(const ActorPtr& leader) {
    if (!leader) return;
    setX(leader->realX + leader->cacheWidth * 0.5);
    setY(leader->realY + leader->cacheHeight * 0.5);
}

double Terrain::getWidth() { return regionWidth; }
double Terrain::getHeight() { return regionHeight; }

// Uses the current size, so a resize has to come first: x = 100 with a `regionWidth` of 60 puts
// the centre at 130.
void Terrain::setLocation(double x, double y) {
    setX(x + regionWidth * 0.5);
    setY(y + regionHeight * 0.5);
}

RUNTIME_CLASS_TABLE(Terrain, "com.corvex.models.Terrain")
    RUNTIME_FIELD(isCircle)
    RUNTIME_FIELD(fillColor)
    RUNTIME_FIELD(copy)
    RUNTIME_FIELD(originalWidth)
    RUNTIME_FIELD(originalHeight)
    RUNTIME_FIELD(regionWidth)
    RUNTIME_FIELD(regionHeight)
    RUNTIME_METHOD(follow)
    RUNTIME_METHOD(getWidth)
    RUNTIME_METHOD(getHeight)
    RUNTIME_METHOD(setLocation)
    RUNTIME_METHOD(getFillColor)
    RUNTIME_METHOD(resetSize)
    RUNTIME_METHOD(setRegionSize)
    RUNTIME_METHOD(setRegionDiameter)
RUNTIME_CLASS_TABLE_END(Terrain)

}  // namespace com::corvex::models
