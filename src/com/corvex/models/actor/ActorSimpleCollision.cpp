// Actor: simple collision (overlap queries, moves against masks, records)
// and the store and dispatch of its records.

#include <cmath>
#include <typeinfo>
#include <vector>

#include "com/corvex/Engine.h"
#include "com/corvex/models/Actor.h"
#include "com/corvex/models/Region.h"
#include "com/corvex/models/actor/Collision.h"
#include "com/corvex/models/actor/Group.h"
#include "com/corvex/models/collision/Hitbox.h"
#include "com/corvex/models/collision/Mask.h"
#include "com/corvex/utils/ToInt32.h"
#include "runtime/ListenerList.h"

namespace com::corvex::models {

namespace {

/// The actor ID of the invisible actors that carry tile collision.
constexpr int32_t TILE_ACTOR_ID = 100000000;

/// The member list of a group of the running engine, or null.
runtime::ListPtr groupMembers(Actor& self, int32_t groupID) {
    auto eng = self.engine.lock();
    if (!eng || !eng->groups) return nullptr;
    if (groupID == -1000) groupID = self.groupID;
    auto found = eng->groups->find(groupID);
    if (found == eng->groups->end()) return nullptr;
    auto group = found->second.objectAs<actor::Group>();
    return group ? group->list : nullptr;
}

/// The member as an actor, or null. A group's members are nearly always
/// plain actors: those are recognised by their exact type, which costs far
/// less than the full cast that the others (regions, terrain) still take.
/// The list holds the member, so the pointer lives as long as the entry.
Actor* memberActor(const runtime::Dynamic& member) {
    runtime::Object* o = member.objectIn();
    if (!o) return nullptr;
    if (typeid(*o) == typeid(Actor)) return static_cast<Actor*>(o);
    return dynamic_cast<Actor*>(o);
}

bool listHolds(const runtime::List& list, const Actor* actor) {
    for (std::size_t i = list.size(); i-- > 0;)
        if (list[i].object().get() == actor) return true;
    return false;
}

/// The actor's default mask answers for the actor: a mask passed to
/// another mask's test must be attached.
collision::MaskPtr defaultMask(Actor& actor) {
    if (actor.HITBOX && actor.HITBOX->parent.expired())
        actor.HITBOX->parent = std::static_pointer_cast<Actor>(actor.shared_from_this());
    return actor.HITBOX;
}

/// Puts the actor back at its saved position when a query ends, also when a
/// mask test fails.
struct TrialPosition {
    Actor& actor;
    TrialPosition(Actor& a, double x, double y) : actor(a) {
        actor._x = actor.realX;
        actor._y = actor.realY;
        actor.resetReal(x, y);
    }
    ~TrialPosition() {
        try {
            actor.resetReal(actor._x, actor._y);
        } catch (...) {
            // Placing the actor back cannot fail once placing it succeeded.
        }
    }
    TrialPosition(const TrialPosition&) = delete;
    TrialPosition& operator=(const TrialPosition&) = delete;
};

/// Rounded toward the motion, then truncated.
int32_t trialCoordinate(double from, double step) {
    return utils::toInt32(step > 0 ? std::ceil(from + step) : std::floor(from + step));
}

}  // namespace

// The overlap test of another actor against this one at its current
// (trial) position.
static bool overlaps(Actor& self, Actor& other) {
    if (&other == &self || !other.collidable) return false;
    if (!(other.colX <= self.colX + self.cacheWidth && other.colY <= self.colY + self.cacheHeight &&
          self.colX <= other.colX + other.cacheWidth && self.colY <= other.colY + other.cacheHeight))
        return false;
    if (self._mask) {
        auto theirs = other._mask ? other._mask : defaultMask(other);
        return theirs && self._mask->collide(theirs);
    }
    if (!other._mask) return true;
    auto mine = defaultMask(self);
    return mine && other._mask->collide(mine);
}

// Queries and moves.

ActorPtr Actor::collide(int32_t groupID_, double x, double y) {
    auto members = groupMembers(*this, groupID_);
    if (!members) return nullptr;
    TrialPosition trial(*this, x, y);
    for (std::size_t i = 0; i < members->size(); ++i) {
        Actor* e = memberActor((*members)[i]);
        if (!e || e->recycled) continue;
        if (!overlaps(*this, *e)) continue;
        colMask = e->_mask ? e->_mask : (_mask ? e->HITBOX : nullptr);
        return std::static_pointer_cast<Actor>(e->shared_from_this());
    }
    return nullptr;
}

void Actor::collideInto(int32_t groupID_, double x, double y, const runtime::ListPtr& list) {
    auto members = groupMembers(*this, groupID_);
    if (!members || !list) return;
    TrialPosition trial(*this, x, y);
    for (std::size_t i = 0; i < members->size(); ++i) {
        Actor* e = memberActor((*members)[i]);
        if (!e || e->recycled) continue;
        if (overlaps(*this, *e) && !listHolds(*list, e))
            list->push_back(runtime::Dynamic(std::static_pointer_cast<Actor>(e->shared_from_this())));
    }
}

ActorPtr Actor::collideTypes(const std::vector<int32_t>& types, double x, double y) {
    if (!collidedList) collidedList = std::make_shared<runtime::List>();
    std::size_t before = collidedList->size();
    // A copy: a mask test never changes the types, but the list is the
    // mask's own.
    std::vector<int32_t> groups = types;
    for (int32_t g : groups) {
        if (g == -2) continue;
        collideInto(g, x, y, collidedList);
    }
    if (collidedList->size() > before) return collidedList->back().objectAs<Actor>();
    return nullptr;
}

ActorPtr Actor::collideWith(const ActorPtr& actor, double x, double y) {
    if (!actor || !collidable) return nullptr;
    if (actor.get() == this) {
        // The actor itself: no test with itself, it answers at once.
        return actor;
    }
    TrialPosition trial(*this, x, y);
    return overlaps(*this, *actor) ? actor : nullptr;
}

void Actor::clearCollidedList() {
    if (collidedList) collidedList->clear();
    else collidedList = std::make_shared<runtime::List>();
    listChecked = 0;
}

void Actor::moveActorBy(double x, double y, bool noCollision, bool sweep) {
    if (x == 0 && y == 0) return;
    // A move by a non-number would never end its stepping; a non-finite
    // offset leaves its axis where it is.
    if (!std::isfinite(x)) x = 0;
    if (!std::isfinite(y)) y = 0;
    clearCollisionInfoList();
    if (noCollision || !collidable || !HITBOX) {
        realX += x;
        realY += y;
        resetReal(realX, realY);
        return;
    }
    // The mask's list may change while the move runs (an animation switch
    // from a listener); the move keeps the types it started with.
    const std::vector<int32_t> types = HITBOX->collideTypes;

    auto regionAt = [this](double tx, double ty) {
        if (auto found = collide(-2, tx, ty)) {
            if (auto region = std::dynamic_pointer_cast<Region>(found))
                region->addActor(std::static_pointer_cast<Actor>(shared_from_this()));
        }
    };

    if (x != 0) {
        int32_t target = trialCoordinate(realX, x);
        clearCollidedList();
        if (!sweep && !collideTypes(types, target, realY)) {
            realX += x;
        } else {
            clearCollidedList();
            while (x != 0) {
                double step = (x > -1 && x < 1) ? x : (x > 0 ? 1.0 : -1.0);
                int32_t t = trialCoordinate(realX, step);
                regionAt(t, realY);
                if (collideTypes(types, t, realY)) {
                    if (auto hit = getAllCollisionInfo(step, 0)) {
                        xSpeed = 0;
                        if (hit->useBounds) {
                            if (step > 0)
                                realX = hit->bounds->x - utils::toInt32(std::ceil(adjustByWidth(true)));
                            else
                                realX = hit->bounds->x + hit->bounds->width +
                                        utils::toInt32(std::floor(adjustByWidth(false)));
                        }
                        break;
                    }
                }
                realX += step;
                x -= step;
            }
        }
    }

    if (y != 0) {
        int32_t target = trialCoordinate(realY, y);
        clearCollidedList();
        if (!sweep && !collideTypes(types, realX, target)) {
            realY += y;
        } else {
            clearCollidedList();
            while (y != 0) {
                double step = (y > -1 && y < 1) ? y : (y > 0 ? 1.0 : -1.0);
                int32_t t = trialCoordinate(realY, step);
                regionAt(realX, t);
                if (collideTypes(types, realX, t)) {
                    if (auto hit = getAllCollisionInfo(0, step)) {
                        ySpeed = 0;
                        if (hit->useBounds) {
                            if (step > 0)
                                realY = hit->bounds->y - utils::toInt32(std::ceil(adjustByHeight(true)));
                            else
                                realY = hit->bounds->y + hit->bounds->height +
                                        utils::toInt32(std::floor(adjustByHeight(false)));
                        }
                        break;
                    }
                }
                realY += step;
                y -= step;
            }
        }
    }
    resetReal(realX, realY);
}

void Actor::moveActorTo(double x, double y, bool noCollision, bool sweep) {
    moveActorBy(x - realX, y - realY, noCollision, sweep);
}

void Actor::moveActorTowards(double x, double y, double distance, bool noCollision, bool sweep) {
    double dx = x - realX;
    double dy = y - realY;
    double length = std::sqrt(dx * dx + dy * dy);
    if (length > 0) {
        dx = dx / length * distance;
        dy = dy / length * distance;
    } else {
        dx = 0;
        dy = 0;
    }
    if (_point) {
        _point->x = dx;
        _point->y = dy;
    }
    moveActorBy(dx, dy, noCollision, sweep);
}

Actor::CollisionPtr Actor::getAllCollisionInfo(double x, double y) {
    CollisionPtr result;
    if (!collidedList) return result;
    while (listChecked >= 0 && static_cast<std::size_t>(listChecked) < collidedList->size()) {
        auto info = actor::Collision::get();
        auto e = (*collidedList)[static_cast<std::size_t>(listChecked)].objectAs<Actor>();
        ++listChecked;
        if (!e) continue;
        colMask = e->_mask;
        fillCollisionInfo(info, e, x, y);
        if (info->thisActor.expired()) {
            // A region took the actor in; the record says nothing.
            actor::Collision::recycle(info);
            continue;
        }
        addCollision(info);
        if (info->linkedCollision.expired() && e->simpleCollisions) {
            auto mirror = actor::Collision::get();
            info->switchData(mirror);
            e->addCollision(mirror);
        }
        if (info->solidCollision) result = info;
    }
    return result;
}

void Actor::fillCollisionInfo(const CollisionPtr& info, const ActorPtr& e, double x, double y) {
    if (!info || !e) return;
    auto self = std::static_pointer_cast<Actor>(shared_from_this());
    if (auto region = std::dynamic_pointer_cast<Region>(e)) {
        region->addActor(self);
        return;
    }
    info->actorA = self;
    info->thisActor = self;
    info->actorB = e;
    info->otherActor = e;
    info->maskA = _mask;
    info->maskB = colMask;
    // A side without a mask collides through the actor's default mask.
    auto solidOf = [](const collision::MaskPtr& m, const Actor& owner) {
        if (m) return m->solid;
        return owner.HITBOX ? owner.HITBOX->solid : true;
    };
    bool solidA = solidOf(info->maskA, *this);
    bool solidB = solidOf(info->maskB, *e);
    info->solidCollision = solidA && solidB;
    auto part = _mask ? _mask->lastCheckedMask.lock() : nullptr;
    info->groupA = part ? part->groupID : (_mask ? _mask->groupID : groupID);
    info->groupB = part ? part->lastColID : e->groupID;

    int sensorHit = -1;  // -1 no response, 0 a solid response, 1 "sensor"
    auto row = actor::Collision::collisionResponses.find(getGroupID());
    if (row != actor::Collision::collisionResponses.end()) {
        auto entry = row->second.find(e->getGroupID());
        if (entry != row->second.end()) {
            sensorHit = entry->second == "sensor" ? 1 : 0;
            info->solidCollision = sensorHit == 0;
        }
    }
    if (colMask) {
        info->useBounds = true;
        // A list or a grid records what it met on itself; a lone hitbox or a
        // plain mask records on the mask that asked, so its own box is the
        // edge that was met.
        if (colMask->_class == "com.corvex.models.collision.Hitbox") {
            auto box = std::static_pointer_cast<collision::Hitbox>(colMask);
            *info->bounds = platform::Rectangle(e->colX + box->_x, e->colY + box->_y, box->_width, box->_height);
        } else if (colMask->_class == "com.corvex.models.collision.Mask") {
            *info->bounds = platform::Rectangle(e->colX, e->colY, e->cacheWidth, e->cacheHeight);
        } else {
            *info->bounds = platform::Rectangle(*colMask->lastBounds);
        }
    }
    bool tile = e->ID == TILE_ACTOR_ID;
    if (x != 0) {
        info->thisFromLeft = tile ? x < 0 : e->colX < colX;
        info->thisFromRight = tile ? x > 0 : e->colX > colX;
        info->otherFromLeft = !info->thisFromLeft;
        info->otherFromRight = !info->thisFromRight;
        info->thisFromTop = info->thisFromBottom = info->otherFromTop = info->otherFromBottom = false;
    }
    if (y != 0) {
        info->thisFromTop = tile ? y < 0 : e->colY < colY;
        info->thisFromBottom = tile ? y > 0 : e->colY > colY;
        info->otherFromTop = !info->thisFromTop;
        info->otherFromBottom = !info->thisFromBottom;
        info->thisFromLeft = info->thisFromRight = info->otherFromLeft = info->otherFromRight = false;
    }
    info->thisCollidedWithActor = true;
    info->otherCollidedWithActor = true;
    info->thisCollidedWithTile = tile;
    info->otherCollidedWithTile = tile;
    info->thisCollidedWithTerrain = false;
    info->otherCollidedWithTerrain = false;
    info->thisCollidedWithSensor = sensorHit == 1 ? true : sensorHit == 0 ? false : !solidB;
    info->otherCollidedWithSensor = !solidA;
}

void Actor::moveCollideX(const CollisionPtr&, double) {}
void Actor::moveCollideY(const CollisionPtr&, double) {}

// The store of records and their dispatch.

namespace {

actor::CollisionPtr recordAt(const runtime::IntMap& map, int32_t key) {
    auto found = map.find(key);
    return found == map.end() ? nullptr : found->second.objectAs<actor::Collision>();
}

bool inTileGroup(const collision::MaskPtr& mask) { return mask && mask->groupID == 1; }

}  // namespace

int32_t Actor::alreadyCollided(const CollisionPtr& info) {
    if (!info || !simpleCollisions) return -1;
    for (const auto& [key, value] : *simpleCollisions) {
        auto s = value.objectAs<actor::Collision>();
        if (!s) continue;
        bool sameMasks = (s->maskA == info->maskA && s->maskB == info->maskB) ||
                         (s->maskA == info->maskB && s->maskB == info->maskA);
        if (!sameMasks) continue;
        if (!s->solidCollision || (!inTileGroup(s->maskA) && !inTileGroup(s->maskB)) ||
            ((s->thisFromLeft || s->thisFromRight) && (info->thisFromLeft || info->thisFromRight)) ||
            ((s->thisFromTop || s->thisFromBottom) && (info->thisFromTop || info->thisFromBottom)))
            return key;
    }
    return -1;
}

Actor::CollisionPtr Actor::addCollision(const CollisionPtr& info) {
    if (!info || !simpleCollisions) return info;
    int32_t k = alreadyCollided(info);
    if (k == -1) {
        (*simpleCollisions)[collisionsCount] = runtime::Dynamic(info);
        ++collisionsCount;
        return info;
    }
    auto s = recordAt(*simpleCollisions, k);
    if (s && s != info) {
        if (auto mirror = s->linkedCollision.lock()) info->switchData(mirror);
        if (auto linked = info->linkedCollision.lock()) linked->remove = false;
        info->remove = false;
        actor::Collision::recycle(s);
    } else {
        info->remove = false;
    }
    (*simpleCollisions)[k] = runtime::Dynamic(info);
    return info;
}

void Actor::clearCollisionInfoList() {
    if (collisionsCount <= 0 || !simpleCollisions) return;
    for (const auto& [key, value] : *simpleCollisions) {
        auto s = value.objectAs<actor::Collision>();
        if (!s) continue;
        s->remove = true;
        if (auto linked = s->linkedCollision.lock()) linked->remove = true;
    }
}

void Actor::disposeRemovedCollisionInfo() {
    if (collisionsCount <= 0 || !simpleCollisions) return;
    int32_t highest = -1;
    for (auto it = simpleCollisions->begin(); it != simpleCollisions->end();) {
        auto s = it->second.objectAs<actor::Collision>();
        if (s && s->remove) {
            it = simpleCollisions->erase(it);
        } else {
            if (it->first > highest) highest = it->first;
            ++it;
        }
    }
    collisionsCount = highest + 1;
}

void Actor::handleCollisionsSimple() {
    if (collisionsCount <= 0 || !simpleCollisions) return;
    auto self = std::static_pointer_cast<Actor>(shared_from_this());
    // Listeners may move actors (which stores and replaces records) or
    // destroy this one: walk the keys of a snapshot and look each record up
    // again.
    std::vector<int32_t> keys;
    keys.reserve(simpleCollisions->size());
    for (const auto& entry : *simpleCollisions) keys.push_back(entry.first);
    for (int32_t key : keys) {
        if (!simpleCollisions) return;
        auto record = recordAt(*simpleCollisions, key);
        if (!record || record->remove) continue;
        lastCollided = record->otherActor;
        if (collisionListeners) runtime::invokeListeners(collisionListeners, {runtime::Dynamic(record)});
        auto eng = engine.lock();
        if (eng && eng->collisionListeners) eng->handleCollision(self, record);
    }
}

}  // namespace com::corvex::models
