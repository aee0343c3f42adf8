// Regions, terrain regions, joints and sleeping.

#include <algorithm>
#include <vector>

#include "com/corvex/Engine.h"
#include "com/corvex/models/Actor.h"
#include "com/corvex/models/Region.h"
#include "com/corvex/models/Scene.h"
#include "com/corvex/models/Terrain.h"
#include "com/corvex/models/actor/Group.h"
#include "com/corvex/models/scene/Layer.h"
#include "com/corvex/models/scene/RegionDef.h"
#include "com/corvex/models/scene/TerrainDef.h"
#include "com/corvex/models/scene/Wireframe.h"
#include "com/corvex/physics/B2Body.h"
#include "com/corvex/physics/B2Joint.h"
#include "com/corvex/physics/B2Shape.h"
#include "com/corvex/physics/B2Vec2.h"
#include "com/corvex/physics/B2World.h"
#include "com/corvex/utils/ToInt32.h"
#include "platform/display/Rectangle.h"
#include "runtime/Trace.h"

namespace com::corvex {

using models::Region;
using models::Terrain;

namespace {

// Builds and looks after the scene's regions, terrain regions and joints, from scene definitions
// at load time or from calls during play. Each kind has a table keyed by ID, and the add methods
// give the next free ID to an object that has none. Game code works in pixels and the physics
// world in its own units, so the create methods convert at the border between them. The loaders
// need the scene to be set, and joints need the actors' bodies to exist first.
template <class T>
std::int32_t nextIdIn(const runtime::IntMapPtr& table) {
    // Starting at -1 makes the first ID 0. IDs are read from the objects, not the keys: with 0 and
    // 4 in the table the result is 5, so gaps are not filled, but the highest ID can be given out
    // again once its object is removed.
    std::int32_t highest = -1;
    if (table) {
        for (auto& [key, v] : *table) {
            (void)key;
            if (auto o = v.template objectAs<T>()) highest = std::max(highest, o->ID);
        }
    }
    return highest + 1;
}

// Gives null alike for a missing table, an unknown ID and an entry of another type, so callers
// need a single check.
template <class T>
std::shared_ptr<T> entry(const runtime::IntMapPtr& table, std::int32_t id) {
    if (!table) return nullptr;
    auto it = table->find(id);
    return it == table->end() ? nullptr : it->second.template objectAs<T>();
}

std::shared_ptr<models::actor::Group> groupOf(const runtime::IntMapPtr& groups, std::int32_t id) {
    return entry<models::actor::Group>(groups, id);
}

runtime::ListPtr one(const std::shared_ptr<physics::B2Shape>& shape) {
    auto l = std::make_shared<runtime::List>();
    l->push_back(runtime::Dynamic(shape));
    return l;
}

/// The point of a body at which a stick or sliding joint takes hold: its
/// local centre, or for a static body the middle of its actor's box.
physics::B2Vec2Ptr holdPoint(const physics::B2BodyPtr& body) {
    if (body->getType() == physics::B2BodyType::STATIC) {
        if (auto actor = std::dynamic_pointer_cast<models::Actor>(body->getUserData()))
            return std::make_shared<physics::B2Vec2>(actor->getPhysicsWidth() / 2, actor->getPhysicsHeight() / 2);
    }
    // A copy, so that changing the returned point cannot move the body's own centre.
    return std::make_shared<physics::B2Vec2>(*body->getLocalCenter());
}

}  // namespace

void Engine::loadRegions() {
    // Made before the early return, so the table exists and is empty even for a scene without
    // regions.
    regions = std::make_shared<runtime::IntMap>();
    if (!scene || !scene->regions) return;
    auto self = std::static_pointer_cast<Engine>(shared_from_this());
    // The definitions are gathered first, so that creating regions does not run inside a walk over
    // the scene's own table.
    std::vector<std::shared_ptr<models::scene::RegionDef>> defs;
    for (auto& [id, v] : *scene->regions)
        if (auto d = v.objectAs<models::scene::RegionDef>()) defs.push_back(std::move(d));
    for (const auto& d : defs) {
        auto r = Region::create(self, d->x, d->y, d->shapes, d->simpleBounds);
        r->setName(d->name);
        // A definition gives the corner, while the region is placed by its centre. With x 100 and
        // a regionWidth of 50 the centre goes to 125.
        if (!NO_PHYSICS) r->setXY(r->regionWidth * 0.5 + d->x, r->regionHeight * 0.5 + d->y);
        // The defined ID must be in place before addRegion, which keys the table by it and
        // replaces only -1.
        r->ID = d->ID;
        addRegion(r);
    }
}

void Engine::loadTerrainRegions() {
    terrainRegions = std::make_shared<runtime::IntMap>();
    // Without physics the terrain table stays empty, but it is still there for lookups.
    if (NO_PHYSICS || !scene || !scene->terrainRegions) return;
    auto self = std::static_pointer_cast<Engine>(shared_from_this());
    std::vector<std::shared_ptr<models::scene::TerrainDef>> defs;
    for (auto& [id, v] : *scene->terrainRegions)
        if (auto d = v.objectAs<models::scene::TerrainDef>()) defs.push_back(std::move(d));
    for (const auto& d : defs) {
        auto t = Terrain::create(self, d->x, d->y, d->shapes, d->groupID, d->fillColor);
        t->setName(d->name);
        // The corner is turned into pixels before half the width, already in pixels, is added. The
        // sum is the centre.
        t->setX(toPixelUnits(d->x) + t->regionWidth * 0.5);
        t->setY(toPixelUnits(d->y) + t->regionHeight * 0.5);
        t->ID = d->ID;
        addTerrainRegion(t);
    }
}

// Runs after the actors are loaded, because a joint definition names its bodies through actor IDs.
// A joint whose actor or body is missing is traced and skipped, and the rest still load.
void Engine::loadJoints() {
    if (NO_PHYSICS || !world || !scene || !scene->joints) return;
    std::vector<std::shared_ptr<physics::B2JointDef>> defs;
    for (auto& [id, v] : *scene->joints)
        if (auto d = v.objectAs<physics::B2JointDef>()) defs.push_back(std::move(d));
    auto bodyOf = [this](std::int32_t actorID) -> physics::B2BodyPtr {
        auto a = getActor(actorID);
        return a ? a->body : nullptr;
    };
    for (const auto& d : defs) {
        auto b1 = bodyOf(d->actor1);
        if (!b1) {
            RUNTIME_TRACE("Joint " + std::to_string(d->ID) + " names no actor with a body: " + std::to_string(d->actor1));
            continue;
        }
        // A stick joint needs two real actors, so it is handled before the rule that lets -1 stand
        // for the ground.
        if (d->type == physics::B2JointType::DISTANCE) {
            auto b2 = bodyOf(d->actor2);
            if (!b2) {
                RUNTIME_TRACE("Joint " + std::to_string(d->ID) + " names no actor with a body: " +
                              std::to_string(d->actor2));
                continue;
            }
            createStickJoint(b1, b2, d->ID, d->collideConnected);
            continue;
        }
        // -1 as the second actor ties the joint to the world's ground body, which fixes the first
        // actor to a place in the scene.
        physics::B2BodyPtr b2 = d->actor2 == -1 ? world->getGroundBody() : bodyOf(d->actor2);
        if (!b2) {
            RUNTIME_TRACE("Joint " + std::to_string(d->ID) + " names no actor with a body: " +
                          std::to_string(d->actor2));
            continue;
        }
        if (d->type == physics::B2JointType::REVOLUTE) {
            auto r = std::dynamic_pointer_cast<physics::B2RevoluteJointDef>(d);
            if (!r) continue;
            // createHingeJoint expects pixels and converts them back, so the centre is scaled up
            // here. Building a new vector matters as well, since that method writes to the point
            // it is given.
            auto anchor = std::make_shared<physics::B2Vec2>(toPixelUnits(b1->getLocalCenter()->x),
                                                            toPixelUnits(b1->getLocalCenter()->y));
            createHingeJoint(b1, b2, anchor, d->ID, d->collideConnected, r->enableLimit, r->enableMotor, r->lowerAngle,
                             r->upperAngle, r->maxMotorTorque, -r->motorSpeed);
        } else if (d->type == physics::B2JointType::PRISMATIC || d->type == physics::B2JointType::LINE) {
            // Both types end up as a line joint. A definition marked prismatic that is not a line
            // joint definition fails the cast and is left out.
            auto l = std::dynamic_pointer_cast<physics::B2LineJointDef>(d);
            if (!l) continue;
            // The axis is copied because createSlidingJoint normalizes it in place, which would
            // otherwise change the scene's definition. Limits and speed are passed unconverted, as
            // that method does the conversion.
            createSlidingJoint(b1, b2, std::make_shared<physics::B2Vec2>(*l->localAxisA), d->ID, d->collideConnected,
                               l->enableLimit, l->enableMotor, l->lowerTranslation, l->upperTranslation,
                               l->maxMotorForce, l->motorSpeed);
        }
    }
}

void Engine::loadTerrain() {
    // Layers come first and are made even without physics: getTopLayer below, and the actors and
    // camera loaded later, depend on them.
    initLayers();
    if (NO_PHYSICS || !scene || !scene->wireframes) return;
    auto self = std::static_pointer_cast<Engine>(shared_from_this());
    const auto wireframes = *scene->wireframes;
    for (auto& v : wireframes) {
        auto w = v.objectAs<models::scene::Wireframe>();
        if (!w) continue;
        auto a = models::Actor::create(self, 100000000, 1, w->x, w->y, getTopLayer(), utils::toInt32(w->width),
                                       utils::toInt32(w->height), nullptr, std::make_shared<runtime::TextMap>(),
                                       nullptr, nullptr, false, true, false, false, w->shape);
        a->setName("Terrain");
        a->typeID = -1;
        // The actor is there for its collision shape alone, so it is hidden.
        a->setVisible(false);
        // Group 1 is looked up in the table that loadScene fills from the game model. If the model
        // has no such group, the actor is left without this parent.
        if (auto g = groupOf(groups, 1)) g->addChild(a);
    }
}

void Engine::enableGlobalSleeping() {
    if (world) world->setAllowSleep(true);
}

void Engine::disableGlobalSleeping() {
    if (world) world->setAllowSleep(false);
}

std::int32_t Engine::nextJointID() { return nextIdIn<physics::B2Joint>(joints); }

// Always gives the joint a new ID, whatever it held before. A joint that must keep a chosen ID
// goes through finishJoint instead.
void Engine::addJoint(B2JointPtr j) {
    if (!j) return;
    j->ID = nextJointID();
    if (!joints) joints = std::make_shared<runtime::IntMap>();
    (*joints)[j->ID] = runtime::Dynamic(j);
}

Engine::B2JointPtr Engine::getJoint(std::int32_t ID) { return entry<physics::B2Joint>(joints, ID); }

void Engine::destroyJoint(B2JointPtr j) {
    if (!j) return;
    if (joints) {
        auto it = joints->find(j->ID);
        // The entry goes only if it is this very joint. Another joint may have taken over the same
        // ID through finishJoint, and it must stay in the table.
        if (it != joints->end() && it->second.object().get() == j.get()) joints->erase(it);
    }
    if (world) world->destroyJoint(j);
}

namespace {

// Last step of the create methods: it enters the joint in the engine's table and returns it as its
// own type. With jointID -1 the next free ID is used; any other value is kept and replaces an
// entry already stored under it. A null joint is not recorded.
template <class J>
std::shared_ptr<J> finishJoint(Engine& e, const physics::B2JointPtr& joint, std::int32_t jointID) {
    if (!joint) return nullptr;
    if (jointID != -1) {
        if (!e.joints) e.joints = std::make_shared<runtime::IntMap>();
        (*e.joints)[jointID] = runtime::Dynamic(joint);
        joint->ID = jointID;
    } else {
        e.addJoint(joint);
    }
    return std::dynamic_pointer_cast<J>(joint);
}

}  // namespace

// The joint holds the bodies at the distance they have now, because both hold points are taken in
// world coordinates at the moment of the call. Inside this method the parameter called one hides
// the helper function of the same name.
Engine::B2DistanceJointPtr Engine::createStickJoint(B2BodyPtr one, B2BodyPtr two, std::int32_t jointID, bool collide,
                                                    double damping, double frequency) {
    if (!world || !one || !two) return nullptr;
    auto p1 = one->getWorldPoint(holdPoint(one));
    auto p2 = two->getWorldPoint(holdPoint(two));
    auto def = std::make_shared<physics::B2DistanceJointDef>();
    def->initialize(one, two, p1, p2);
    def->collideConnected = collide;
    def->dampingRatio = damping;
    def->frequencyHz = frequency;
    return finishJoint<physics::B2DistanceJoint>(*this, world->createJoint(def), jointID);
}

// The points are pixels in each body's own coordinates, so they turn with the body. The damping
// and frequency of the definition are left at their defaults, and the joint takes the next free
// ID.
Engine::B2DistanceJointPtr Engine::createCustomStickJoint(B2BodyPtr one, double x1, double y1, B2BodyPtr two,
                                                          double x2, double y2) {
    if (!world || !one || !two) return nullptr;
    auto p1 = one->getWorldPoint(std::make_shared<physics::B2Vec2>(toPhysicalUnits(x1), toPhysicalUnits(y1)));
    auto p2 = two->getWorldPoint(std::make_shared<physics::B2Vec2>(toPhysicalUnits(x2), toPhysicalUnits(y2)));
    auto def = std::make_shared<physics::B2DistanceJointDef>();
    def->initialize(one, two, p1, p2);
    return finishJoint<physics::B2DistanceJoint>(*this, world->createJoint(def), -1);
}

Engine::B2RevoluteJointPtr Engine::createHingeJoint(B2BodyPtr one, B2BodyPtr two, B2Vec2Ptr pt, std::int32_t jointID,
                                                    bool collide, bool limit, bool motor, double lower, double upper,
                                                    double torque, double speed) {
    if (!world || !one) return nullptr;
    // No second body means a hinge to the ground, so the first body swings about a fixed point.
    if (!two) two = world->getGroundBody();
    B2Vec2Ptr anchor;
    if (pt) {
        // The point arrives in pixels and is converted in place, so the caller's vector holds
        // physical units after the call.
        pt->x = toPhysicalUnits(pt->x);
        pt->y = toPhysicalUnits(pt->y);
        anchor = pt;
    } else {
        // A body's centre is in physical units already, so this default needs no conversion.
        anchor = std::make_shared<physics::B2Vec2>(*one->getLocalCenter());
    }
    auto def = std::make_shared<physics::B2RevoluteJointDef>();
    def->bodyA = one;
    def->bodyB = two;
    def->localAnchorA = std::make_shared<physics::B2Vec2>(*anchor);
    // The anchor is carried from the first body to world coordinates and then into the second
    // body's own. Both anchors thus name the same spot at the start, and the joint does not pull
    // the bodies together when it is made.
    def->localAnchorB = two->getLocalPoint(one->getWorldPoint(anchor));
    def->collideConnected = collide;
    def->enableLimit = limit;
    def->enableMotor = motor;
    def->lowerAngle = lower;
    def->upperAngle = upper;
    def->maxMotorTorque = torque;
    def->motorSpeed = speed;
    return finishJoint<physics::B2RevoluteJoint>(*this, world->createJoint(def), jointID);
}

Engine::B2LineJointPtr Engine::createSlidingJoint(B2BodyPtr one, B2BodyPtr two, B2Vec2Ptr dir, std::int32_t jointID,
                                                  bool collide, bool limit, bool motor, double lower, double upper,
                                                  double force, double speed) {
    if (!world || !one) return nullptr;
    if (!two) two = world->getGroundBody();
    if (!dir) dir = std::make_shared<physics::B2Vec2>(1, 0);
    // Changes the caller's vector to length 1, for example (3, 4) to (0.6, 0.8). With a longer
    // axis, distances along it would no longer match the limits below.
    dir->normalize();
    B2Vec2Ptr anchor = std::make_shared<physics::B2Vec2>(*one->getWorldCenter());
    // A static body is held at the middle of its actor's box instead of its centre of mass, the
    // same choice as in holdPoint, but turned into a world point here.
    if (one->getType() == physics::B2BodyType::STATIC) {
        if (auto actor = std::dynamic_pointer_cast<models::Actor>(one->getUserData()))
            anchor = one->getWorldPoint(
                std::make_shared<physics::B2Vec2>(actor->getPhysicsWidth() / 2, actor->getPhysicsHeight() / 2));
    }
    auto def = std::make_shared<physics::B2LineJointDef>();
    def->initialize(one, two, anchor, dir);
    def->collideConnected = collide;
    def->enableLimit = limit;
    def->enableMotor = motor;
    // Limits and speed are lengths in pixels, so they are converted; the force is passed on as it
    // is.
    def->lowerTranslation = toPhysicalUnits(lower);
    def->upperTranslation = toPhysicalUnits(upper);
    def->maxMotorForce = force;
    def->motorSpeed = toPhysicalUnits(speed);
    return finishJoint<physics::B2LineJoint>(*this, world->createJoint(def), jointID);
}

std::int32_t Engine::nextRegionID() { return nextIdIn<Region>(regions); }

// An ID other than -1 is kept and replaces any region stored under it. Without physics the region
// also joins group -2, the "Regions" group that loadScene creates, and removeRegion takes it out
// again.
void Engine::addRegion(RegionPtr r) {
    if (!r) return;
    if (r->ID == -1) r->ID = nextRegionID();
    if (!regions) regions = std::make_shared<runtime::IntMap>();
    (*regions)[r->ID] = runtime::Dynamic(r);
    if (NO_PHYSICS)
        if (auto g = groupOf(groups, -2)) g->addChild(r);
}

void Engine::removeRegion(std::int32_t ID) {
    // An ID that names no region is a no-op.
    auto r = getRegion(ID);
    if (!r) return;
    // The entry goes before the region is destroyed, so a lookup made during destruction no longer
    // finds it. The local pointer keeps the object alive until the end.
    regions->erase(ID);
    r->destroy();
    if (NO_PHYSICS)
        if (auto g = groupOf(groups, -2)) g->removeChild(r);
}

Engine::RegionPtr Engine::getRegion(std::int32_t ID) { return entry<Region>(regions, ID); }

runtime::IntMapPtr Engine::getRegions() { return regions; }

Engine::RegionPtr Engine::createBoxRegion(double x, double y, double w, double h) {
    auto self = std::static_pointer_cast<Engine>(shared_from_this());
    if (NO_PHYSICS) {
        // Without physics the region is described by a plain rectangle in pixels, and no shape is
        // built.
        auto r = Region::create(self, x, y, nullptr, std::make_shared<platform::Rectangle>(0, 0, w, h));
        r->ID = -1;
        addRegion(r);
        return r;
    }
    auto box = std::make_shared<physics::B2PolygonShape>();
    // setAsBox takes half the width and half the height: a box 100 by 60 pixels is passed as the
    // physical lengths of 50 and 30.
    box->setAsBox(toPhysicalUnits(w) * 0.5, toPhysicalUnits(h) * 0.5);
    return createRegion(x, y, box, true);
}

Engine::RegionPtr Engine::createCircularRegion(double x, double y, double r) {
    auto self = std::static_pointer_cast<Engine>(shared_from_this());
    if (NO_PHYSICS) {
        // A circle becomes its bounding square here, so the corners count as inside: radius 20
        // gives a box of 40 by 40.
        auto region = Region::create(self, x, y, nullptr, std::make_shared<platform::Rectangle>(0, 0, 2 * r, 2 * r));
        region->ID = -1;
        addRegion(region);
        return region;
    }
    return createRegion(x, y, std::make_shared<physics::B2CircleShape>(toPhysicalUnits(r)), true);
}

Engine::RegionPtr Engine::createRegion(double x, double y, B2ShapePtr shape, bool offset) {
    auto self = std::static_pointer_cast<Engine>(shared_from_this());
    auto r = Region::create(self, x, y, one(shape), nullptr);
    // With offset, x and y mean the top left corner. A region 40 wide placed at x 100 gets its
    // centre at 120. Without offset the region stays where create put it.
    if (offset) r->setXY(x + r->regionWidth * 0.5, y + r->regionHeight * 0.5);
    // Marks the region as having no ID, so that addRegion picks the next free one.
    r->ID = -1;
    addRegion(r);
    return r;
}

bool Engine::isInRegion(ActorPtr a, RegionPtr r) {
    // The test is by ID, so a region that has been removed gives false and a trace message, even
    // if the caller still holds it.
    if (r && regions && regions->count(r->ID)) return r->containsActor(a);
    RUNTIME_TRACE("Region does not exist.");
    return false;
}

// Follows the rule of addRegion: only -1 is replaced by a new ID. Terrain IDs are counted in their
// own table, so a region and a terrain region can share a number.
void Engine::addTerrainRegion(TerrainPtr r) {
    if (!r) return;
    if (r->ID == -1) r->ID = nextTerrainRegionID();
    if (!terrainRegions) terrainRegions = std::make_shared<runtime::IntMap>();
    (*terrainRegions)[r->ID] = runtime::Dynamic(r);
}

void Engine::removeTerrainRegion(std::int32_t ID) {
    // An ID that names no terrain region is a no-op.
    auto t = getTerrainRegion(ID);
    if (!t) return;
    // Taken out of the table first, as in removeRegion, so that nothing can look it up while it is
    // being destroyed.
    terrainRegions->erase(ID);
    t->destroy();
}

Engine::TerrainPtr Engine::getTerrainRegion(std::int32_t ID) { return entry<Terrain>(terrainRegions, ID); }

runtime::IntMapPtr Engine::getTerrainRegions() { return terrainRegions; }

Engine::TerrainPtr Engine::createBoxTerrainRegion(double x, double y, double w, double h, std::int32_t groupID) {
    auto box = std::make_shared<physics::B2PolygonShape>();
    box->setAsBox(toPhysicalUnits(w) * 0.5, toPhysicalUnits(h) * 0.5);
    return createTerrainRegion(x, y, box, true, groupID);
}

Engine::TerrainPtr Engine::createCircularTerrainRegion(double x, double y, double r, std::int32_t groupID) {
    return createTerrainRegion(x, y, std::make_shared<physics::B2CircleShape>(toPhysicalUnits(r)), true, groupID);
}

// All terrain made during play ends here, box and circle included. The group is fixed at creation,
// and offset moves x and y from corner to centre as in createRegion.
Engine::TerrainPtr Engine::createTerrainRegion(double x, double y, B2ShapePtr shape, bool offset,
                                               std::int32_t groupID) {
    auto self = std::static_pointer_cast<Engine>(shared_from_this());
    auto t = Terrain::create(self, x, y, one(shape), groupID);
    if (offset) t->setXY(x + t->regionWidth * 0.5, y + t->regionHeight * 0.5);
    t->ID = -1;
    addTerrainRegion(t);
    return t;
}

std::int32_t Engine::nextTerrainRegionID() { return nextIdIn<Terrain>(terrainRegions); }

}  // namespace com::corvex
