// Actor: the body and its fixtures.

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "com/corvex/Engine.h"
#include "com/corvex/models/Actor.h"
#include "com/corvex/models/actor/ActorUnits.h"
#include "com/corvex/models/collision/Mask.h"
#include "com/corvex/physics/B2Body.h"
#include "com/corvex/physics/B2Fixture.h"
#include "com/corvex/physics/B2Shape.h"
#include "com/corvex/physics/B2World.h"

namespace com::corvex::models {

using actor::units::floorInt;
using actor::units::toPhys;

namespace {

// Builds and reshapes the physics body of an actor. initFromBody or initBody stores a definition
// in bodyDef and creates body in the engine's world; the shape methods then add fixtures through
// createFixture, and scaleBody rewrites their geometry in place. bodyScale remembers the scale
// already applied, so a new scale is worked out relative to the last one. The methods that change
// the body do nothing while it is missing. User data on body and fixtures points back to the
// actor, which contact handling depends on.
bool sameVec(const physics::B2Vec2Ptr& a, const physics::B2Vec2Ptr& b) {
    if (!a || !b) return a == b;
    return a->x == b->x && a->y == b->y;  // NaN counts as different
}

}  // namespace

/// The two shapes differ in class or, for polygons and circles, geometry.
bool actorShapesDiffer(const physics::B2ShapePtr& a, const physics::B2ShapePtr& b) {
    if (!a || !b) return a != b;
    // Compares the class descriptors by address. The static casts further down rely on this check
    // having passed.
    if (&a->classInfo() != &b->classInfo()) return true;
    if (auto pa = std::dynamic_pointer_cast<physics::B2PolygonShape>(a)) {
        auto pb = std::static_pointer_cast<physics::B2PolygonShape>(b);
        // Counts are compared first so the loop can index both arrays. Order matters too: the same
        // square listed from another corner counts as different.
        if (pa->getVertexCount() != pb->getVertexCount()) return true;
        for (int32_t i = 0; i < pa->getVertexCount(); ++i)
            if (!sameVec(pa->getVertices()[i], pb->getVertices()[i])) return true;
        return false;
    }
    if (auto ca = std::dynamic_pointer_cast<physics::B2CircleShape>(a)) {
        auto cb = std::static_pointer_cast<physics::B2CircleShape>(b);
        return !(ca->getRadius() == cb->getRadius()) || !sameVec(ca->getLocalPosition(), cb->getLocalPosition());
    }
    // Shapes of one class that is neither polygon nor circle pass as equal, with no look at their
    // geometry.
    return false;
}

// Takes over a ready definition. It is edited and kept in bodyDef, not copied, so a definition
// shared by two actors would end up with the second one's user data.
void Actor::initFromBody(const std::shared_ptr<physics::B2BodyDef>& def) {
    if (!def) return;
    ActorPtr me = self();
    def->allowSleep = false;
    def->userData = me;
    bodyDef = def;
    auto eng = engine.lock();
    if (!eng || !eng->world) return;
    body = eng->world->createBody(def);
    if (body && me) body->setUserData(me);
}

// Builds the definition from flags, then the body and its fixtures. groupID_ goes on the body; the
// fixtures get fixed groups, 1 for the pieces of a list and -1000 for a single shape.
void Actor::initBody(int32_t groupID_, bool isSensor, bool isStationary, bool isKinematic, bool canRotate,
                     const runtime::Dynamic& shape) {
    ActorPtr me = self();
    auto def = std::make_shared<physics::B2BodyDef>();
    def->groupID = groupID_;
    def->position = std::make_shared<physics::B2Vec2>(toPhys(platform::DisplayObject::x()),
                                                      toPhys(platform::DisplayObject::y()));
    def->angle = 0;
    def->fixedRotation = !canRotate;
    def->allowSleep = false;
    // Stationary wins if both flags are set.
    def->type = isStationary  ? physics::B2BodyType::STATIC
                : isKinematic ? physics::B2BodyType::KINEMATIC
                              : physics::B2BodyType::DYNAMIC;
    def->userData = me;
    bodyDef = def;
    auto eng = engine.lock();
    if (!eng || !eng->world) return;

    auto makeFixture = [&](const physics::B2ShapePtr& s, bool sensor, int32_t group) {
        // A list entry that is not a shape arrives here as null and is skipped.
        if (!s || !body) return;
        auto fd = std::make_shared<physics::B2FixtureDef>();
        fd->shape = s;
        fd->friction = 1.0;
        fd->density = 0.1;
        fd->restitution = 0;
        fd->isSensor = sensor;
        fd->groupID = group;
        // handleCollisions finds the two actors of a contact through the user data of its
        // fixtures.
        fd->userData = me;
        auto fixture = body->createFixture(fd);
        if (fixture && me) fixture->setUserData(me);
    };

    if (auto list = shape.list()) {
        // Terrain pieces: every shape solid, in the Terrain group.
        body = eng->world->createBody(def);
        for (std::size_t i = 0; i < list->size(); ++i) makeFixture((*list)[i].objectAs<physics::B2Shape>(), false, 1);
    } else {
        body = eng->world->createBody(def);
        makeFixture(shape.objectAs<physics::B2Shape>(), isSensor, -1000);
    }
    if (body && me) body->setUserData(me);
}

// Tells whether the body still has the shape listed for the default animation. Just the head of
// the fixture list is compared; once a fixture exists, a list that does not hold exactly one entry
// reports a change.
bool Actor::defaultShapeChanged() {
    if (physicsMode != 0) return true;
    runtime::ListPtr shapes;
    if (defaultAnim && shapeMap) {
        auto it = shapeMap->find(*defaultAnim);
        if (it != shapeMap->end()) shapes = it->second.list();
    }
    auto fixture = body ? body->getFixtureList() : nullptr;
    if (!fixture || !fixture->getShape()) return shapes && !shapes->empty();
    if (!shapes || shapes->size() != 1 || (*shapes)[0].isNull()) return true;
    auto entry = (*shapes)[0].objectAs<physics::B2FixtureDef>();
    if (!entry) return true;
    if (fixture->groupID != entry->groupID || fixture->isSensor() != entry->isSensor) return true;
    return actorShapesDiffer(fixture->getShape(), entry->shape);
}

void Actor::updateBodyScale() {
    if (!autoScale || physicsMode != 0 || !body || !bodyDef || bodyDef->type == physics::B2BodyType::STATIC) return;
    if (realScaleX == 0 || realScaleY == 0) return;
    scaleBody(realScaleX, realScaleY);
}

// The arguments are absolute scales, while the shapes already carry bodyScale, so distances from
// the centre of mass are multiplied by new over old. Going from scale 2 to 3 with the centre at 1,
// a vertex at 5 lies 4 away, moves to 6 away and lands at 7.
void Actor::scaleBody(double scaleX, double scaleY) {
    if (!body) return;
    if (!bodyScale) bodyScale = std::make_shared<platform::Point>(1, 1);
    const double bx = bodyScale->x, by = bodyScale->y;
    // A zero scale would collapse the shapes for good (and divide by zero
    // on the next call): it is refused.
    if (scaleX == 0 || scaleY == 0 || bx == 0 || by == 0 || std::isnan(scaleX) || std::isnan(scaleY)) return;

    std::vector<physics::B2FixturePtr> fixtures;
    for (auto f = body->getFixtureList(); f; f = f->getNext()) fixtures.push_back(f);
    const physics::B2Vec2 c = *body->getLocalCenter();
    // A flip is a change of sign from the stored scale: 1 to -1 flips, -1 to -2 does not.
    const bool flipX = (bx > 0 && scaleX < 0) || (bx < 0 && scaleX > 0);
    const bool flipY = (by > 0 && scaleY < 0) || (by < 0 && scaleY > 0);
    for (const auto& fixture : fixtures) {
        const auto& shape = fixture->getShape();
        if (auto circle = std::dynamic_pointer_cast<physics::B2CircleShape>(shape)) {
            const auto& p = circle->getLocalPosition();
            circle->setLocalPosition(std::make_shared<physics::B2Vec2>(c.x + (p->x - c.x) * (scaleX / bx),
                                                                       c.y + (p->y - c.y) * (scaleY / by)));
            // A circle stays round, so its radius follows the x ratio alone: with ratios 2 and 3
            // the radius doubles.
            circle->setRadius(circle->getRadius() * std::abs(scaleX / bx));
        } else if (auto polygon = std::dynamic_pointer_cast<physics::B2PolygonShape>(shape)) {
            std::vector<physics::B2Vec2Ptr> vertices;
            for (const auto& v : polygon->getVertices()) {
                double dx = std::abs(scaleX) * (v->x - c.x) / std::abs(bx);
                double dy = std::abs(scaleY) * (v->y - c.y) / std::abs(by);
                if (flipX) dx = -dx;
                if (flipY) dy = -dy;
                vertices.push_back(std::make_shared<physics::B2Vec2>(c.x + dx, c.y + dy));
            }
            // Mirroring on one axis reverses the winding, which Box2D polygons need to keep, so
            // the list is turned round. Mirroring on both is a half turn and leaves the winding
            // alone.
            if (flipX != flipY) std::reverse(vertices.begin(), vertices.end());
            polygon->setAsArray(vertices, static_cast<int32_t>(vertices.size()));
        }
    }
    bodyScale->x = scaleX;
    bodyScale->y = scaleY;
}

// Width and height are full sizes, but setAsBox takes half extents: a 64 by 32 box passes 32 and
// 16 through toPhys.
std::shared_ptr<physics::B2PolygonShape> Actor::createBox(double width, double height) {
    auto box = std::make_shared<physics::B2PolygonShape>();
    box->setAsBox(toPhys(width * 0.5), toPhys(height * 0.5));
    return box;
}

// Changes the shape in place. A polygon grows about center, or about (0, 0) if that is null:
// centre 1, vertex 3 and factor 2 give 5. A circle keeps its position.
void Actor::scaleShape(const std::shared_ptr<physics::B2Shape>& shape, const std::shared_ptr<physics::B2Vec2>& center,
                       double factor) {
    if (!shape) return;
    if (auto circle = std::dynamic_pointer_cast<physics::B2CircleShape>(shape)) {
        circle->setRadius(circle->getRadius() * factor);
    } else if (auto polygon = std::dynamic_pointer_cast<physics::B2PolygonShape>(shape)) {
        const double cx = center ? center->x : 0, cy = center ? center->y : 0;
        std::vector<physics::B2Vec2Ptr> vertices;
        for (const auto& v : polygon->getVertices())
            vertices.push_back(std::make_shared<physics::B2Vec2>(cx + (v->x - cx) * factor, cy + (v->y - cy) * factor));
        polygon->setAsArray(vertices, static_cast<int32_t>(vertices.size()));
    }
}

// Takes the material from bodyDef if there is one. User data is left unset, so callers that want
// contacts traced back to the actor must set it on the result.
std::shared_ptr<physics::B2Fixture> Actor::createFixture(const std::shared_ptr<physics::B2Shape>& shape) {
    if (!body || !shape) return nullptr;
    auto fd = std::make_shared<physics::B2FixtureDef>();
    fd->shape = shape;
    if (bodyDef) {
        fd->density = bodyDef->mass * 0.1;
        // A definition that names no material keeps the fixture's defaults.
        if (bodyDef->friction < physics::B2BodyDef::NOT_SET) fd->friction = bodyDef->friction;
        if (bodyDef->bounciness < physics::B2BodyDef::NOT_SET) fd->restitution = bodyDef->bounciness;
    }
    return body->createFixture(fd);
}

// Box2D puts a new fixture at the head of the list, so the head is the latest one.
std::shared_ptr<physics::B2Fixture> Actor::getLastCreatedFixture() {
    if (physicsMode != 0 || !body) return nullptr;
    return body->getFixtureList();
}

// Taking off half the cached size and the current offset turns x and y from corner-based into
// body-relative coordinates. With a cacheWidth of 33 and no offset, x = 0 becomes -16 before
// conversion, as 16.5 is floored.
void Actor::addRectangularShape(double x, double y, double width, double height) {
    if (physicsMode != 0 || !body) return;
    const double x0 = toPhys(x - floorInt(cacheWidth * 0.5) - currOffset->x);
    const double y0 = toPhys(y - floorInt(cacheHeight * 0.5) - currOffset->y);
    const double w = toPhys(width), h = toPhys(height);
    std::vector<physics::B2Vec2Ptr> vertices{
        std::make_shared<physics::B2Vec2>(x0, y0), std::make_shared<physics::B2Vec2>(x0 + w, y0),
        std::make_shared<physics::B2Vec2>(x0 + w, y0 + h), std::make_shared<physics::B2Vec2>(x0, y0 + h)};
    auto polygon = std::make_shared<physics::B2PolygonShape>();
    polygon->setAsArray(vertices, 4);
    if (auto fixture = createFixture(polygon)) fixture->setUserData(self());
}

void Actor::addCircularShape(double x, double y, double radius) {
    if (physicsMode != 0 || !body) return;
    auto circle = std::make_shared<physics::B2CircleShape>(toPhys(radius));
    circle->setLocalPosition(std::make_shared<physics::B2Vec2>(toPhys(x), toPhys(y)));
    if (auto fixture = createFixture(circle)) fixture->setUserData(self());
}

// Appends a point in the form addPolygonalShape expects, already shifted and converted. Size and
// offset are read at the time of the call.
void Actor::addVertex(const runtime::ListPtr& vertices, double x, double y) {
    if (!vertices) return;
    vertices->push_back(runtime::Dynamic(
        std::make_shared<physics::B2Vec2>(toPhys(x - floorInt(cacheWidth * 0.5) - currOffset->x),
                                          toPhys(y - floorInt(cacheHeight * 0.5) - currOffset->y))));
}

void Actor::addPolygonalShape(const runtime::ListPtr& vertices) {
    if (physicsMode != 0 || !body || !vertices) return;
    // Entries that are not vectors are dropped, and the count passed on is that of the points
    // kept.
    std::vector<physics::B2Vec2Ptr> points;
    for (std::size_t i = 0; i < vertices->size(); ++i)
        if (auto v = (*vertices)[i].objectAs<physics::B2Vec2>()) points.push_back(v);
    auto polygon = std::make_shared<physics::B2PolygonShape>();
    polygon->setAsArray(points, static_cast<int32_t>(points.size()));
    if (auto fixture = createFixture(polygon)) fixture->setUserData(self());
}

// The flag guards the whole method: after a call with alterBody false, a second call with true
// returns at once and leaves the body untouched.
void Actor::makeAlwaysSimulate(bool alterBody) {
    if (alwaysSimulate) return;
    if (physicsMode == 0 && alterBody && body) {
        body->setAlwaysActive(true);
        body->setActive(true);
    }
    alwaysSimulate = true;
}

void Actor::makeSometimesSimulate(bool alterBody) {
    if (!alwaysSimulate) return;
    if (physicsMode == 0 && alterBody && body) {
        body->setAlwaysActive(false);
        body->setActive(false);
    }
    alwaysSimulate = false;
}

bool Actor::alwaysSimulates() { return alwaysSimulate; }
std::shared_ptr<physics::B2Body> Actor::getBody() { return body; }
double Actor::getPhysicsWidth() { return cacheWidth / Engine::physicsScale; }
double Actor::getPhysicsHeight() { return cacheHeight / Engine::physicsScale; }
Actor::MaskPtr Actor::get_shape() { return _mask; }

// The old mask lets go first, then the new one receives self(). That needs a shared_ptr owner, so
// finishCreate calls this and the constructor does not. Setting the same mask again changes
// nothing.
Actor::MaskPtr Actor::set_shape(const MaskPtr& mask) {
    if (mask == _mask) return _mask;
    if (_mask) _mask->assignTo(nullptr);
    _mask = mask;
    if (_mask) _mask->assignTo(self());
    return _mask;
}

}  // namespace com::corvex::models
