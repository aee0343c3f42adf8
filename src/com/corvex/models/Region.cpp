#include "com/corvex/models/Region.h"

#include "com/corvex/Unbuilt.h"
#include "com/corvex/physics/B2Shape.h"
#include "runtime/ClassTable.h"

namespace com::corvex::models {

Region::Region() = default;

Region::Region(std::shared_ptr<Engine> engine_, double x, double y, runtime::ListPtr shapes,
               std::shared_ptr<platform::Rectangle> simpleBounds_)
    : Actor(std::move(engine_), -1, -2, x, y),
      copy(shapes && !shapes->empty() ? shapes->front().objectAs<physics::B2Shape>() : nullptr),
      simpleBounds(std::move(simpleBounds_)) {
    alwaysSimulate = true;
    isRegion = true;
    isTerrainRegion = false;
    solid = false;
    setName("Region");
    containedActors = std::make_shared<runtime::IntMap>();
    whenActorEntersListeners = std::make_shared<runtime::List>();
    whenActorExitsListeners = std::make_shared<runtime::List>();
    justAdded = std::make_shared<runtime::List>();
    justRemoved = std::make_shared<runtime::List>();
}

std::shared_ptr<Region> Region::create(std::shared_ptr<Engine>, double, double, runtime::ListPtr,
                                       std::shared_ptr<platform::Rectangle>) {
    CORVEX_UNBUILT();
}

void Region::addActor(const ActorPtr&) { CORVEX_UNBUILT(); }
void Region::removeActor(const ActorPtr&) { CORVEX_UNBUILT(); }
bool Region::containsActor(const ActorPtr&) { CORVEX_UNBUILT(); }
runtime::IntMapPtr Region::getContainedActors() { return containedActors; }
void Region::resetSize() { CORVEX_UNBUILT(); }
void Region::setRegionSize(double, double) { CORVEX_UNBUILT(); }
void Region::setRegionDiameter(double) { CORVEX_UNBUILT(); }
void Region::innerUpdate(double, bool) { CORVEX_UNBUILT(); }
void Region::follow(const ActorPtr&) { CORVEX_UNBUILT(); }
double Region::getWidth() { return regionWidth; }
double Region::getHeight() { return regionHeight; }
bool Region::isMouseOver() { CORVEX_UNBUILT(); }
void Region::setLocation(double, double) { CORVEX_UNBUILT(); }

RUNTIME_CLASS_TABLE(Region, "com.corvex.models.Region")
    RUNTIME_FIELD(isCircle)
    RUNTIME_FIELD(containedActors)
    RUNTIME_FIELD(copy)
    RUNTIME_FIELD(simpleBounds)
    RUNTIME_FIELD(regionWidth)
    RUNTIME_FIELD(regionHeight)
    RUNTIME_FIELD(originalWidth)
    RUNTIME_FIELD(originalHeight)
    RUNTIME_FIELD(whenActorEntersListeners)
    RUNTIME_FIELD(whenActorExitsListeners)
    RUNTIME_FIELD(justAdded)
    RUNTIME_FIELD(justRemoved)
    RUNTIME_METHOD(addActor)
    RUNTIME_METHOD(removeActor)
    RUNTIME_METHOD(containsActor)
    RUNTIME_METHOD(getContainedActors)
    RUNTIME_METHOD(resetSize)
    RUNTIME_METHOD(setRegionSize)
    RUNTIME_METHOD(setRegionDiameter)
    RUNTIME_METHOD(follow)
    RUNTIME_METHOD(getWidth)
    RUNTIME_METHOD(getHeight)
    RUNTIME_METHOD(setLocation)
    RUNTIME_METHOD(isMouseOver)
    RUNTIME_METHOD(innerUpdate)
RUNTIME_CLASS_TABLE_END(Region)

}  // namespace com::corvex::models
