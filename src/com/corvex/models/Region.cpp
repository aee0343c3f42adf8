/*
 * Implements an area that is not solid, tracks which actors are inside it and tells listeners when
 * they enter or leave. create runs the constructor and then finishRegion, which sets the size and
 * the sensor fixtures. addActor and removeActor change containedActors at once but only queue the
 * news; innerUpdate empties the queues, entries before exits, and then handles the mouse. The map
 * and the two queues exist together from construction until destroy, so a test of containedActors
 * covers all three.
 */
#include "com/corvex/models/Region.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "com/corvex/Engine.h"
#include "com/corvex/input/Input.h"
#include "com/corvex/models/actor/ActorUnits.h"
#include "com/corvex/models/actor/ShapeList.h"
#include "com/corvex/models/collision/Mask.h"
#include "com/corvex/physics/B2AABB.h"
#include "com/corvex/physics/B2Body.h"
#include "com/corvex/physics/B2Fixture.h"
#include "com/corvex/physics/B2Shape.h"
#include "com/corvex/physics/B2Vec2.h"
#include "runtime/ClassTable.h"
#include "runtime/ListenerList.h"

namespace com::corvex::models {

using actor::firstShape;

namespace {

// A missing rectangle counts as 1 wide, and a negative width loses its sign: -40 gives 40.
double boundsWidth(const std::shared_ptr<platform::Rectangle>& r) { return r ? std::fabs(r->width) : 1; }
double boundsHeight(const std::shared_ptr<platform::Rectangle>& r) { return r ? std::fabs(r->height) : 1; }

bool listHoldsActor(const runtime::List& list, const Actor* actor) {
    for (const auto& v : list)
        if (v.object().get() == actor) return true;
    return false;
}

}  // namespace

Region::Region() = default;

// With NO_PHYSICS the base gets the rectangle's size and no shape; otherwise it gets 1 by 1 and
// the first shape, and finishRegion works out the real size. The base is initialised before the
// members, so simpleBounds_ is read there before the last initialiser moves it away.
Region::Region(std::shared_ptr<Engine> engine_, double x, double y, runtime::ListPtr shapes,
               std::shared_ptr<platform::Rectangle> simpleBounds_)
    : Actor(std::move(engine_), -1, -2, x, y, -1, Engine::NO_PHYSICS ? boundsWidth(simpleBounds_) : 1,
            Engine::NO_PHYSICS ? boundsHeight(simpleBounds_) : 1, nullptr, nullptr, nullptr, nullptr, true, false,
            false, false, Engine::NO_PHYSICS ? runtime::Dynamic() : firstShape(shapes), Engine::NO_PHYSICS),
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
    startX_ = x;
    startY_ = y;
    if (shapes) shapes_ = std::make_shared<runtime::List>(*shapes);
}

// The second step cannot be part of the constructor: finishRegion calls shared_from_this, which
// needs an owning shared_ptr.
std::shared_ptr<Region> Region::create(std::shared_ptr<Engine> engine_, double x, double y, runtime::ListPtr shapes,
                                       std::shared_ptr<platform::Rectangle> simpleBounds_) {
    auto region = std::make_shared<Region>(std::move(engine_), x, y, std::move(shapes), std::move(simpleBounds_));
    region->finishCreate();
    region->finishRegion();
    return region;
}

void Region::finishRegion() {
    auto me = std::static_pointer_cast<Region>(shared_from_this());
    auto shapes = shapes_ ? shapes_ : std::make_shared<runtime::List>();
    shapes_ = nullptr;
    if (physicsMode == 0) {
        if (body) {
            body->setSleepingAllowed(true);
            body->setAwake(false);
            body->setIgnoreGravity(true);
        }
        // The first shape alone decides the kind: a polygon makes a box region sized by all
        // shapes, a circle a round one sized by its own radius. With neither, the size fields are
        // left as they are.
        auto first = firstShape(shapes);
        if (auto polygon = first.objectAs<physics::B2PolygonShape>()) {
            isCircle = false;
            auto identity = std::make_shared<physics::B2Transform>();
            auto box = std::make_shared<physics::B2AABB>();
            polygon->computeAABB(box, identity);
            auto part = std::make_shared<physics::B2AABB>();
            for (std::size_t i = 0; i < shapes->size(); ++i) {
                auto shape = (*shapes)[i].objectAs<physics::B2Shape>();
                if (!shape) continue;
                if (body) {
                    auto def = std::make_shared<physics::B2FixtureDef>();
                    def->shape = shape;
                    // A sensor reports overlaps without pushing anything away. userData leads from
                    // the fixture back to this region, and -1000 is the value GameModel calls
                    // INHERIT_ID.
                    def->isSensor = true;
                    def->friction = 1.0;
                    def->density = 0.1;
                    def->restitution = 0;
                    def->userData = me;
                    def->groupID = -1000;
                    body->createFixture(def);
                }
                // The box grows to cover each shape: one from -1 to 2 and one from 3 to 5 give -1
                // to 5, a width of 6 before toPix.
                shape->computeAABB(part, identity);
                box->lowerBound->x = std::min(box->lowerBound->x, part->lowerBound->x);
                box->lowerBound->y = std::min(box->lowerBound->y, part->lowerBound->y);
                box->upperBound->x = std::max(box->upperBound->x, part->upperBound->x);
                box->upperBound->y = std::max(box->upperBound->y, part->upperBound->y);
            }
            regionWidth = originalWidth = cacheWidth =
                std::floor(actor::units::toPix(box->upperBound->x - box->lowerBound->x) + 0.5);
            regionHeight = originalHeight = cacheHeight =
                std::floor(actor::units::toPix(box->upperBound->y - box->lowerBound->y) + 0.5);
        } else if (auto circle = first.objectAs<physics::B2CircleShape>()) {
            isCircle = true;
            regionWidth = originalWidth = cacheWidth = actor::units::toPix(2 * circle->getRadius());
            regionHeight = originalHeight = cacheHeight = regionWidth;
        }
        return;
    }
    // Outside mode 0 the size comes from the rectangle, rounded half up, so 40.5 becomes 41. The
    // offset is minus half the size, -20 for a width of 40.
    regionWidth = originalWidth = cacheWidth = std::floor(boundsWidth(simpleBounds) + 0.5);
    regionHeight = originalHeight = cacheHeight = std::floor(boundsHeight(simpleBounds) + 0.5);
    if (!currOffset) currOffset = std::make_shared<platform::Point>();
    currOffset->x = -cacheWidth * 0.5;
    currOffset->y = -cacheHeight * 0.5;
    resetReal(startX_, startY_);
}

void Region::addActor(const ActorPtr& actor) {
    if (!actor || actor->ID == -1 || !containedActors) return;
    if (containedActors->count(actor->ID) != 0) return;
    (*containedActors)[actor->ID] = runtime::Dynamic(actor->ID);
    for (std::size_t i = 0; i < justRemoved->size(); ++i) {
        if ((*justRemoved)[i].object() == actor) {
            // It left and came back before the region heard of it.
            justRemoved->erase(justRemoved->begin() + static_cast<std::ptrdiff_t>(i));
            return;
        }
    }
    justAdded->push_back(runtime::Dynamic(actor));
}

void Region::destroy() {
    if (destroyed) return;
    Actor::destroy();
    whenActorEntersListeners = nullptr;
    whenActorExitsListeners = nullptr;
    justAdded = nullptr;
    justRemoved = nullptr;
    containedActors = nullptr;
}

void Region::removeActor(const ActorPtr& actor) {
    if (!actor || actor->ID == -1 || !containedActors) return;
    // Idempotent: an actor that is not inside, or whose leaving is already
    // queued, is not left again (a contact may be ended twice: by the world
    // and by the engine's own clean-up).
    if (containedActors->count(actor->ID) == 0 || listHoldsActor(*justRemoved, actor.get())) return;
    // The entry goes at once, so containsActor answers false before the exit listeners have run.
    // An actor that enters and leaves between two updates stays in both queues, and listeners hear
    // of the entry and then of the exit.
    containedActors->erase(actor->ID);
    justRemoved->push_back(runtime::Dynamic(actor));
}

bool Region::containsActor(const ActorPtr& actor) {
    return actor && containedActors && containedActors->count(actor->ID) != 0;
}

// Hands out the live map, not a copy, and null after destroy; a caller that changes it changes
// what the region takes to be inside.
runtime::IntMapPtr Region::getContainedActors() { return containedActors; }

void Region::resetSize() { setRegionSize(originalWidth, originalHeight); }

// Replaces all fixtures by a single sensor, so a region made of several shapes becomes one box, or
// one circle whose diameter is the width. Without a body that has fixtures the size fields stay as
// they are. The original size is not touched, which lets resetSize return to it.
void Region::setRegionSize(double width, double height) {
    double oldWidth = regionWidth;
    double oldHeight = regionHeight;
    double pw = actor::units::toPhys(width);
    double ph = actor::units::toPhys(height);
    if (body && body->getFixtureCount() > 0) {
        physics::B2ShapePtr shape;
        if (isCircle) {
            shape = std::make_shared<physics::B2CircleShape>(pw * 0.5);
        } else {
            auto box = std::make_shared<physics::B2PolygonShape>();
            box->setAsBox(pw * 0.5, ph * 0.5);
            shape = box;
        }
        auto def = std::make_shared<physics::B2FixtureDef>();
        def->shape = shape;
        def->isSensor = true;
        def->userData = std::static_pointer_cast<Region>(shared_from_this());
        def->groupID = -1000;
        // Collect first: destroying a fixture changes the body's list.
        std::vector<std::shared_ptr<physics::B2Fixture>> old;
        for (auto f = body->getFixtureList(); f; f = f->getNext()) old.push_back(f);
        for (auto& f : old) body->destroyFixture(f);
        body->createFixture(def);
        regionWidth = cacheWidth = actor::units::toPix(pw);
        regionHeight = cacheHeight = actor::units::toPix(ph);
    }
    setLocation(getX() + (regionWidth - oldWidth) * 0.5, getY() + (regionHeight - oldHeight) * 0.5);
}

void Region::setRegionDiameter(double diameter) { setRegionSize(diameter, diameter); }

// The order matters: outside mode 0, actors that no longer overlap are dropped first, so their
// exit is told in this same update.
void Region::innerUpdate(double, bool) {
    clearCollisionInfoList();
    auto eng = engine.lock();
    if (physicsMode != 0 && containedActors && eng && eng->allActors) {
        // A snapshot of the IDs: removeActor changes the map.
        std::vector<int32_t> ids;
        for (const auto& entry : *containedActors) ids.push_back(entry.first);
        for (int32_t id : ids) {
            auto found = eng->allActors->find(id);
            if (found == eng->allActors->end()) continue;
            auto actor = found->second.objectAs<Actor>();
            // The region's mask: its shape, else the hitbox of its size that
            // it was made with.
            auto mine = _mask ? _mask : HITBOX;
            if (!mine || !actor) continue;
            if (mine->parent.expired()) mine->parent = std::static_pointer_cast<Actor>(shared_from_this());
            auto theirs = actor->_mask ? actor->_mask : actor->HITBOX;
            if (!theirs) continue;
            if (theirs->parent.expired()) theirs->parent = actor;
            if (!mine->collide(theirs)) removeActor(actor);
        }
    }
    // A listener may destroy the region, which nulls both queues, so each round tests them again.
    // The actor is popped before its listeners run, so one added by a listener is told in this
    // same loop. The last one queued is told first.
    while (justAdded && !justAdded->empty()) {
        auto actor = justAdded->back();
        justAdded->pop_back();
        if (whenActorEntersListeners) runtime::invokeListeners(whenActorEntersListeners, {actor});
    }
    while (justRemoved && !justRemoved->empty()) {
        auto actor = justRemoved->back();
        justRemoved->pop_back();
        if (whenActorExitsListeners) runtime::invokeListeners(whenActorExitsListeners, {actor});
    }
    // Listeners are told 1 on arrival, 3 when the button goes down, 4 while it is held, 5 on
    // release and -1 on leaving; 2 for staying and 0 for outside are only stored. One update can
    // tell several, such as 1 and then 3 when the pointer arrives with a press.
    if (mouseOverListeners && !mouseOverListeners->empty()) {
        auto tell = [this](int32_t state) {
            mouseState = state;
            if (mouseOverListeners) runtime::invokeListeners(mouseOverListeners, {runtime::Dynamic(state)});
        };
        if (isMouseOver()) {
            if (mouseState <= 0) tell(1);
            else mouseState = 2;
            if (Input::mousePressed) tell(3);
            else if (Input::mouseDown) tell(4);
            if (Input::mouseReleased) tell(5);
        } else if (mouseState > 0) {
            tell(-1);
        } else if (mouseState == -1) {
            mouseState = 0;
        }
    }
}

// Puts the region's centre on the leader's: a realX of 100 with a cached width of 40 gives 120.
// The position is read once, so keeping up with a moving leader takes repeated calls.
void Region::follow(const ActorPtr& leader) {
    if (!leader) return;
    setX(leader->realX + leader->cacheWidth * 0.5);
    setY(leader->realY + leader->cacheHeight * 0.5);
}

double Region::getWidth() { return regionWidth; }
double Region::getHeight() { return regionHeight; }

// Compares in game units: camera 50 plus mouse 150 at scale 2 gives 100. The left and top edges
// count as inside, the right and bottom ones do not, so regions side by side do not both claim a
// shared edge.
bool Region::isMouseOver() {
    double mx = (Engine::cameraX + Input::mouseX) / Engine::SCALE;
    double my = (Engine::cameraY + Input::mouseY) / Engine::SCALE;
    double x = getX();
    double y = getY();
    return mx >= x && my >= y && mx < x + regionWidth && my < y + regionHeight;
}

// x and y are the top left corner, while setX gets the centre: 100 with a width of 40 becomes 120.
void Region::setLocation(double x, double y) {
    setX(x + regionWidth * 0.5);
    setY(y + regionHeight * 0.5);
}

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
