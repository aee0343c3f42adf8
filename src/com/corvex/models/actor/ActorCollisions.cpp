// Actor: the collision handling of Box2D contacts.

#include <vector>

#include "com/corvex/Engine.h"
#include "com/corvex/models/Actor.h"
#include "com/corvex/models/actor/Collision.h"
#include "com/corvex/models/actor/CollisionPoint.h"
#include "com/corvex/physics/B2Body.h"
#include "com/corvex/physics/B2Contact.h"
#include "com/corvex/physics/B2Fixture.h"
#include "com/corvex/physics/B2Vec2.h"
#include "runtime/ListenerList.h"

namespace com::corvex::models {

namespace {

// Turns the Box2D contacts of an actor into collision records and hands them to listeners.
// addContact and removeContact maintain the contacts map; handleCollisions makes or refreshes one
// record per contact key in collisions, then calls the actor's listeners and the engine in a
// second pass. removeContact drops the record along with its contact, so a record does not outlast
// the touch in the map. setSides reads a normal that points from A to B: with y down, (0, 1) means
// A was touched at its bottom and B at its top.
void setSides(actor::Collision& record, bool isA, const physics::B2Vec2& n, bool forThis) {
    bool bottom = isA ? n.y > 0 : n.y < 0;
    bool top = isA ? n.y < 0 : n.y > 0;
    bool left = isA ? n.x < 0 : n.x > 0;
    bool right = isA ? n.x > 0 : n.x < 0;
    // Flags are raised and not cleared here, so a normal of (0.6, 0.8) marks both right and bottom
    // for A, and a second point cannot undo them.
    if (forThis) {
        record.thisFromBottom = record.thisFromBottom || bottom;
        record.thisFromTop = record.thisFromTop || top;
        record.thisFromLeft = record.thisFromLeft || left;
        record.thisFromRight = record.thisFromRight || right;
    } else {
        record.otherFromBottom = record.otherFromBottom || bottom;
        record.otherFromTop = record.otherFromTop || top;
        record.otherFromLeft = record.otherFromLeft || left;
        record.otherFromRight = record.otherFromRight || right;
    }
}

// The flags of one side come from the other: other decides what this collided with, self what
// other collided with. A null actor leaves its flags alone.
void setKinds(actor::Collision& record, Actor* self, Actor* other) {
    auto kinds = [](Actor* a, bool& withActor, bool& withTerrain, bool& withTile) {
        if (!a) return;
        // Group 1 marks a tile and isTerrainRegion marks terrain; one actor can be both. An actor
        // in group -2 that is not a terrain region sets none of the three.
        if (a->groupID != 1 && a->groupID != -2 && !a->isTerrainRegion) withActor = true;
        if (a->isTerrainRegion) withTerrain = true;
        if (a->groupID == 1) withTile = true;
    };
    kinds(other, record.thisCollidedWithActor, record.thisCollidedWithTerrain, record.thisCollidedWithTile);
    kinds(self, record.otherCollidedWithActor, record.otherCollidedWithTerrain, record.otherCollidedWithTile);
    if (record.otherShape && record.otherShape->isSensor()) record.thisCollidedWithSensor = true;
    if (record.thisShape && record.thisShape->isSensor()) record.otherCollidedWithSensor = true;
}

}  // namespace

// The first pass brings the records in line with the current contacts, the second reports them. A
// touch that lasts keeps its record and is reported again on the next call.
void Actor::handleCollisions() {
    auto self = std::static_pointer_cast<Actor>(shared_from_this());
    if (contactCount >= 1 && contacts && collisions) {
        // The contacts of this step; nothing in the pass changes the map, but
        // a snapshot keeps the walk sound if something does.
        std::vector<ContactPtr> current;
        current.reserve(contacts->size());
        for (const auto& [key, value] : *contacts)
            if (auto c = value.objectAs<physics::B2Contact>()) current.push_back(c);
        for (const auto& contact : current) {
            if (!collisions) break;
            auto known = collisions->find(contact->key);
            auto record = known != collisions->end() ? known->second.objectAs<actor::Collision>() : nullptr;
            if (!record) {
                auto fixtureA = contact->getFixtureA();
                auto fixtureB = contact->getFixtureB();
                auto a = fixtureA ? std::dynamic_pointer_cast<Actor>(fixtureA->getUserData()) : nullptr;
                auto b = fixtureB ? std::dynamic_pointer_cast<Actor>(fixtureB->getUserData()) : nullptr;
                record = std::make_shared<actor::Collision>();
                ActorPtr other;
                // This actor may own either fixture, so the sides are sorted out here; from now on
                // thisShape and thisActor belong to it.
                if (a.get() == this) {
                    other = b;
                    record->otherShape = fixtureB;
                    record->thisShape = fixtureA;
                } else {
                    other = a;
                    record->otherShape = fixtureA;
                    record->thisShape = fixtureB;
                }
                record->otherActor = other;
                record->thisActor = self;
                record->actorA = a;
                record->actorB = b;
                // The manifold is shared by all actors, so it is filled right before it is read.
                if (manifold) contact->getWorldManifold(manifold);
                (*collisions)[contact->key] = runtime::Dynamic(record);
                ++collisionsCount;
                auto thisBody = body;
                auto otherBody = other ? other->body : nullptr;
                auto bodyA = fixtureA ? fixtureA->getBody() : nullptr;
                // Which sides were touched depends on the body Box2D took as A, so both actors are
                // checked against it.
                bool thisIsA = thisBody && thisBody == bodyA;
                bool otherIsA = otherBody && otherBody == bodyA;
                bool sensor = record->thisShape && record->thisShape->isSensor();
                if (manifold && manifold->m_normal) {
                    const auto& n = *manifold->m_normal;
                    for (const auto& p : manifold->m_points) {
                        if (!p) continue;
                        // A point with a coordinate of exactly 0 is passed over as unused. If this
                        // actor's own fixture is a sensor, no point or side is stored, just the
                        // kinds.
                        if (p->x != 0 && p->y != 0 && !sensor) {
                            record->points->push_back(
                                runtime::Dynamic(actor::CollisionPoint::get(p->x, p->y, n.x, n.y)));
                            if (thisBody) setSides(*record, thisIsA, n, true);
                            if (otherBody) setSides(*record, otherIsA, n, false);
                            setKinds(*record, this, other.get());
                        } else if (sensor) {
                            setKinds(*record, this, other.get());
                        }
                    }
                }
            } else {
                // For a known contact just the points are refreshed; sides and kinds stay as they
                // were set when the record was made.
                if (manifold) contact->getWorldManifold(manifold);
                auto& points = *record->points;
                std::size_t k = 0;
                if (manifold && manifold->m_normal) {
                    const auto& n = *manifold->m_normal;
                    for (const auto& p : manifold->m_points) {
                        if (!p || p->x == 0 || p->y == 0) continue;
                        // Point objects already in the list are overwritten in place, with k
                        // counting the live ones, so a holder of such a point sees the new values.
                        auto existing = k < points.size() ? points[k].objectAs<actor::CollisionPoint>() : nullptr;
                        if (existing) {
                            existing->x = p->x;
                            existing->y = p->y;
                            existing->normalX = n.x;
                            existing->normalY = n.y;
                        } else {
                            auto fresh = runtime::Dynamic(actor::CollisionPoint::get(p->x, p->y, n.x, n.y));
                            if (k < points.size()) points[k] = fresh;
                            else points.push_back(fresh);
                        }
                        ++k;
                    }
                }
                // Surplus points go back through free: with 2 stored and 1 live now, k is 1 and
                // the last one is removed.
                while (points.size() > k) {
                    actor::CollisionPoint::free(points.back().objectAs<actor::CollisionPoint>());
                    points.pop_back();
                }
            }
        }
    }

    if (collisionsCount >= 1 && collisions) {
        // Listeners may end contacts or destroy actors: walk the keys of a
        // snapshot and look each record up again.
        std::vector<int32_t> keys;
        keys.reserve(collisions->size());
        for (const auto& entry : *collisions) keys.push_back(entry.first);
        for (int32_t key : keys) {
            // A listener may lead to the map itself being dropped, after which there is nothing
            // left to look up.
            if (!collisions) return;
            auto found = collisions->find(key);
            if (found == collisions->end()) continue;
            auto record = found->second.objectAs<actor::Collision>();
            if (!record) continue;
            // The record holds its actors weakly. A pair with a vanished actor is passed over, as
            // is one where either side has handlesCollisions off.
            auto thisActor = record->thisActor.lock();
            auto otherActor = record->otherActor.lock();
            if (!thisActor || !otherActor || !thisActor->handlesCollisions || !otherActor->handlesCollisions) continue;
            // Set before the listeners run, so getLastCollidedActor called inside one returns the
            // actor just met.
            lastCollided = otherActor;
            if (collisionListeners) runtime::invokeListeners(collisionListeners, {runtime::Dynamic(record)});
            auto eng = engine.lock();
            if (eng && eng->collisionListeners) eng->handleCollision(self, record);
        }
    }
}

void Actor::addContact(const ContactPtr& contact) {
    if (!contacts || !contact) return;
    (*contacts)[contact->key] = runtime::Dynamic(contact);
    ++contactCount;
}

// The record leaves the map before its points are freed. Code that kept the record finds its point
// list empty afterwards.
void Actor::removeContact(const ContactPtr& contact) {
    if (!contact) return;
    if (collisions) {
        auto found = collisions->find(contact->key);
        if (found != collisions->end()) {
            auto record = found->second.objectAs<actor::Collision>();
            collisions->erase(found);
            --collisionsCount;
            if (record && record->points) {
                auto& points = *record->points;
                while (!points.empty()) {
                    actor::CollisionPoint::free(points.back().objectAs<actor::CollisionPoint>());
                    points.pop_back();
                }
            }
        }
    }
    // The count drops just when something was erased, so removing an unknown contact leaves it
    // alone.
    if (contacts && contacts->erase(contact->key) > 0) --contactCount;
}

// Region contacts sit in a map of their own and do not touch contactCount, so adding one here does
// not make handleCollisions build a record.
void Actor::addRegionContact(const ContactPtr& contact) {
    if (regionContacts && contact) (*regionContacts)[contact->key] = runtime::Dynamic(contact);
}

void Actor::removeRegionContact(const ContactPtr& contact) {
    if (regionContacts && contact) regionContacts->erase(contact->key);
}

// Null once that actor is gone, as the reference is weak.
ActorPtr Actor::getLastCollidedActor() { return lastCollided.lock(); }

}  // namespace com::corvex::models
