// Actor: its animations, the switch between them and the origin point.

#include <cfloat>
#include <cmath>

#include "com/corvex/Engine.h"
#include "com/corvex/graphics/BitmapAnimation.h"
#include "com/corvex/models/Actor.h"
#include "com/corvex/models/Region.h"
#include "com/corvex/models/actor/ActorUnits.h"
#include "com/corvex/models/actor/Animation.h"
#include "com/corvex/models/actor/Collision.h"
#include "com/corvex/models/actor/CollisionPoint.h"
#include "com/corvex/models/actor/Sprite.h"
#include "com/corvex/models/collision/Hitbox.h"
#include "com/corvex/models/collision/Masklist.h"
#include "com/corvex/physics/B2Body.h"
#include "com/corvex/physics/B2Contact.h"
#include "com/corvex/physics/B2Fixture.h"
#include "com/corvex/physics/B2Shape.h"
#include "com/corvex/physics/B2World.h"
#include "com/corvex/utils/ToInt32.h"

namespace com::corvex::models {

using actor::units::RAD_TO_DEG;
using actor::units::roundHalfUp;
using actor::units::toPhys;

namespace {

// Looks up with `find`, so asking for an absent name adds no entry. A null map and an absent name
// both give a null value, which callers detect after the cast.
runtime::Dynamic entryOf(const runtime::TextMapPtr& map, const std::string& name) {
    if (!map) return {};
    auto it = map->find(name);
    return it == map->end() ? runtime::Dynamic() : it->second;
}

// Tests the key only: an entry holding null counts as present here, though `entryOf` returns null
// for it.
bool hasEntry(const runtime::TextMapPtr& map, const std::string& name) { return map && map->count(name) > 0; }

// No filters are passed on as a null list, not as an empty one.
runtime::ListPtr filterList(const std::vector<std::shared_ptr<platform::BitmapFilter>>& filters, bool none) {
    if (none) return nullptr;
    auto list = std::make_shared<runtime::List>();
    for (const auto& f : filters) list->push_back(runtime::Dynamic(f));
    return list;
}

// The old and the new animation's shape lists call for a new set of fixtures.
bool shapesCallForRebuild(const runtime::TextMapPtr& shapeMap, const std::string& oldName,
                          const std::string& newName) {
    // True is the cautious answer: whenever the two lists can't be compared, the fixtures are
    // built anew. False keeps the fixtures now on the body.
    if (!hasEntry(shapeMap, oldName) || !hasEntry(shapeMap, newName)) return true;
    auto oldList = entryOf(shapeMap, oldName).list();
    auto newList = entryOf(shapeMap, newName).list();
    if (!oldList || !newList) return true;
    // Only animations with exactly one shape each can share a fixture. Two lists of two shapes
    // call for a rebuild even if they match, and so do two empty lists, by the next test.
    if (oldList->size() != newList->size() || oldList->size() > 1) return true;
    if (oldList->empty() || (*oldList)[0].isNull() || (*newList)[0].isNull()) return true;
    auto a = (*oldList)[0].objectAs<physics::B2FixtureDef>();
    auto b = (*newList)[0].objectAs<physics::B2FixtureDef>();
    if (!a || !b) return true;
    if (a->isSensor != b->isSensor || a->groupID != b->groupID) return true;
    return actorShapesDiffer(a->shape, b->shape);
}

}  // namespace

// Files one animation under its name in up to three maps: shapes, drawable and origin.
// `switchAnimation` later reads all three by the same name, so adding a name again replaces its
// drawable and origin, while its shapes are replaced only if the new animation has a table.
void Actor::addAnim(const std::shared_ptr<actor::Animation>& anim) {
    if (!anim) return;
    ActorPtr me = self();
    const std::string& name = anim->animName;
    const runtime::IntMapPtr& table = physicsMode != 0 ? anim->simpleShapes : anim->physicsShapes;
    if (table) {
        if (physicsMode != 0) {
            std::vector<MaskPtr> masks;
            // Mode 1 is the only one that collects hitboxes; other nonzero modes store a mask list
            // without masks.
            if (physicsMode == 1) {
                for (auto& [shapeID, value] : *table) {
                    auto hitbox = value.objectAs<collision::Hitbox>();
                    if (!hitbox) continue;
                    // `assignTo` ties a hitbox to one actor, so each actor gets its own clone and
                    // the animation's hitbox is left for others to clone.
                    auto clone = hitbox->clone();
                    clone->assignTo(me);
                    masks.push_back(clone);
                }
            }
            (*shapeMap)[name] = runtime::Dynamic(std::make_shared<collision::Masklist>(masks, me));
        } else {
            auto list = std::make_shared<runtime::List>();
            for (auto& [shapeID, value] : *table) list->push_back(value);
            (*shapeMap)[name] = runtime::Dynamic(list);
        }
    }
    (*animationMap)[name] = runtime::Dynamic(std::make_shared<graphics::BitmapAnimation>(anim));
    (*originMap)[name] = runtime::Dynamic(std::make_shared<physics::B2Vec2>(anim->originX, anim->originY));
}

// Stores the drawable only. Shapes and origin already filed under the name stay in use; without
// them the origin counts as 0, 0, and switching to it in mode 0 rebuilds the body with no
// fixtures.
void Actor::addAnimation(const std::string& name, const std::shared_ptr<graphics::BitmapAnimation>& animation) {
    (*animationMap)[name] = runtime::Dynamic(animation);
}

void Actor::reloadAnimationGraphics(int32_t animID) {
    if (!sprite || !sprite->animations) return;
    auto reload = [this](const runtime::Dynamic& value) -> std::shared_ptr<graphics::BitmapAnimation> {
        auto anim = value.objectAs<actor::Animation>();
        if (!anim) return nullptr;
        // The sprite keys its animations by ID, the actor by name, so the name links the two. An
        // animation the actor has not filed is passed over.
        auto shown = entryOf(animationMap, anim->animName).objectAs<graphics::BitmapAnimation>();
        if (shown) shown->framesUpdated();
        return shown;
    };
    // An ID of -1 reloads every animation. For a single one, the children are repositioned only if
    // it is the one on display.
    if (animID != -1) {
        auto it = sprite->animations->find(animID);
        if (it == sprite->animations->end()) return;
        auto shown = reload(it->second);
        if (shown && shown == currAnimation) updateChildrenPositions();
    } else {
        for (auto& [id, value] : *sprite->animations) reload(value);
        updateChildrenPositions();
    }
}

std::string Actor::getAnimation() { return currAnimationName; }

void Actor::setAnimation(const std::string& name) { switchAnimation(name, false); }

// Replaces the displayed animation and, in mode 0, the fixtures if `force` is set or the shapes
// differ. An unknown name returns before anything has changed, so the actor keeps its present
// animation. `force` also lets the current name through, which serves to rebuild its fixtures.
void Actor::switchAnimation(const std::string& name, bool force) {
    if (name == currAnimationName && !force) return;
    auto newAnim = entryOf(animationMap, name).objectAs<graphics::BitmapAnimation>();
    if (!newAnim) return;
    ActorPtr me = self();

    if (currAnimation) removeChild(currAnimation);

    // Has to run before `currAnimationName` is overwritten, because it compares the old name's
    // shapes with the new one's.
    if (body && physicsMode == 0 && !force) force = shapesCallForRebuild(shapeMap, currAnimationName, name);

    currAnimationName = name;
    currAnimation = newAnim;
    // Filters and visibility belong to the actor, so they are applied again to each animation that
    // comes on display.
    newAnim->set_filter(filterList(bitmapFilters, bitmapFilters.empty()));
    newAnim->setVisible(drawActor);
    addChild(newAnim);

    // An animation stored without an origin is placed by its top-left corner.
    auto origin = entryOf(originMap, name).objectAs<physics::B2Vec2>();
    const double originX = origin ? origin->x : 0, originY = origin ? origin->y : 0;
    // The vector from the origin to the centre of the image, in unscaled pixels: an unscaled width
    // of 64 with an origin at x = 20 gives 32 - 20 = 12. The fixtures below are shifted by it.
    const double centerX = newAnim->width() / Engine::SCALE * 0.5 - originX;
    const double centerY = newAnim->height() / Engine::SCALE * 0.5 - originY;

    if (body && force && physicsMode == 0) {
        // Touching regions are left, and re-entered below when still overlapped.
        std::vector<std::shared_ptr<Region>> regions;
        // Kept in a local so that the search for regions and the ending of contacts go through the
        // same contacts.
        auto contactList = body->getContactList();
        for (const auto& contact : contactList) {
            if (!contact || !contact->isTouching()) continue;
            for (const auto& fixture : {contact->getFixtureA(), contact->getFixtureB()}) {
                auto otherBody = fixture ? fixture->getBody() : nullptr;
                // One side of each contact is this actor's own body; only the other side can be a
                // region.
                if (!otherBody || otherBody == body) continue;
                if (auto region = std::dynamic_pointer_cast<Region>(otherBody->getUserData()))
                    regions.push_back(region);
            }
        }
        // The contacts are ended by hand while their fixtures still exist, and before the actor's
        // collision records are thrown away.
        auto* world = body->getWorld();
        auto listener = world ? world->getContactListener() : nullptr;
        if (listener)
            for (const auto& contact : contactList)
                if (contact) listener->endContact(contact);

        if (collisions) {
            for (auto& [key, value] : *collisions) {
                auto record = value.objectAs<actor::Collision>();
                if (!record || !record->points) continue;
                // Each point is taken off its record and handed to `CollisionPoint::free` before
                // the maps holding the records are replaced.
                while (!record->points->empty()) {
                    auto point = record->points->back().objectAs<actor::CollisionPoint>();
                    record->points->pop_back();
                    if (point) actor::CollisionPoint::free(point);
                }
            }
        }
        collisions = std::make_shared<runtime::IntMap>();
        simpleCollisions = std::make_shared<runtime::IntMap>();
        contacts = std::make_shared<runtime::IntMap>();
        regionContacts = std::make_shared<runtime::IntMap>();
        // The counters go back to 0 together with the maps they belong to; leaving them would
        // count contacts of fixtures that no longer exist.
        contactCount = 0;
        collisionsCount = 0;

        while (body->getFixtureCount() >= 1) body->destroyFixture(body->getFixtureList());

        // An animation without shapes leaves the body without fixtures.
        auto defs = entryOf(shapeMap, name).list();
        const double shiftX = toPhys(centerX), shiftY = toPhys(centerY);
        for (std::size_t i = 0; defs && i < defs->size(); ++i) {
            auto def = (*defs)[i].objectAs<physics::B2FixtureDef>();
            if (!def) continue;
            // A fresh definition for each fixture, because those in `shapeMap` are used again at
            // the next switch to this animation and must keep their unshifted shapes.
            auto fd = std::make_shared<physics::B2FixtureDef>();
            // A friction of `DBL_MAX` marks a body definition without a material of its own:
            // friction and restitution then both stay at the new definition's defaults.
            if (bodyDef && bodyDef->friction < DBL_MAX) {
                fd->friction = bodyDef->friction;
                fd->restitution = bodyDef->bounciness;
            }
            fd->density = def->density;
            fd->isSensor = def->isSensor;
            fd->groupID = def->groupID;
            fd->shape = def->shape;
            body->origin->set(toPhys(-originX), toPhys(-originY));
            if (auto polygon = std::dynamic_pointer_cast<physics::B2PolygonShape>(def->shape)) {
                std::vector<physics::B2Vec2Ptr> vertices;
                // The shift goes into new vertices. Moving the stored ones would add the same
                // shift again at every switch.
                for (const auto& v : polygon->getVertices())
                    vertices.push_back(std::make_shared<physics::B2Vec2>(v->x + shiftX, v->y + shiftY));
                auto moved = std::make_shared<physics::B2PolygonShape>();
                moved->setAsArray(vertices, static_cast<int32_t>(vertices.size()));
                fd->shape = moved;
            } else if (auto circle = std::dynamic_pointer_cast<physics::B2CircleShape>(def->shape)) {
                auto moved = std::make_shared<physics::B2CircleShape>(circle->getRadius());
                moved->setLocalPosition(std::make_shared<physics::B2Vec2>(circle->getLocalPosition()->x + shiftX,
                                                                          circle->getLocalPosition()->y + shiftY));
                fd->shape = moved;
            }
            // A definition without a shape is passed over. Shapes that are neither polygon nor
            // circle are used as stored, without the shift.
            if (!fd->shape) continue;
            if (auto fixture = body->createFixture(fd)) fixture->setUserData(me);
        }

        if (body->getFixtureCount() >= 1) {
            // The new fixtures come from the stored shapes at their plain size, so the recorded
            // scale goes back to 1.
            bodyScale = std::make_shared<platform::Point>(1, 1);
            auto mine = body->getFixtureList();
            for (const auto& region : regions) {
                // Re-entry compares bounding boxes, and only of the first fixture in each body's
                // list.
                auto theirs = region->body ? region->body->getFixtureList() : nullptr;
                if (theirs && mine && theirs->getAABB()->testOverlap(mine->getAABB())) region->addActor(me);
            }
        }
        // Comes after the last fixture, since adding a fixture with density makes Box2D compute
        // the mass again and would override `md`.
        if (md) body->setMassData(md);
    } else if (hasEntry(shapeMap, name) && physicsMode == 1) {
        // Mode 1 swaps in the mask list built by `addAnim`. An animation without an entry leaves
        // the previous mask in place.
        set_shape(entryOf(shapeMap, name).objectAs<collision::Mask>());
        HITBOX = _mask;
    }

    // The new size must be stored before `setOriginPoint`, which measures the origin from the
    // centre of the cached size.
    cacheWidth = newAnim->width() / Engine::SCALE;
    cacheHeight = newAnim->height() / Engine::SCALE;
    if (body) body->size->set(toPhys(cacheWidth), toPhys(cacheHeight));
    if (physicsMode == 0) {
        realX = getX(false);
        realY = getY(false);
        updateBodyScale();
    }

    setOriginPoint(utils::toInt32(originX), utils::toInt32(originY));
    updateChildrenPositions();
    updateMatrix = true;
    newAnim->reset();
}

// The frame is set to 0 even when the default animation is already on display and the switch does
// nothing.
void Actor::switchToDefaultAnimation() {
    if (!defaultAnim) return;
    switchAnimation(*defaultAnim, defaultShapeChanged());
    setCurrentFrame(0);
}

bool Actor::isAnimationPlaying() { return currAnimation && !currAnimation->isFinished(); }
int32_t Actor::getCurrentFrame() { return currAnimation ? currAnimation->getCurrentFrame() : 0; }

void Actor::setCurrentFrame(int32_t frame) {
    if (currAnimation) currAnimation->setFrame(frame);
}

int32_t Actor::getNumFrames() { return currAnimation ? currAnimation->getNumFrames() : 0; }

void Actor::setOriginPoint(int32_t x, int32_t y) {
    // Mode 0 moves the body itself; the others (and a body-less actor) the
    // reference point. The shift is summed in pixels.
    const bool onBody = physicsMode == 0 && body;
    if (!currOffset) currOffset = std::make_shared<platform::Point>();
    if (!currOrigin) currOrigin = std::make_shared<platform::Point>();
    // A copy by value: `currOffset` is overwritten below, and the final shift needs the difference
    // between new and old.
    const platform::Point old = *currOffset;
    const double angle = getAngle();
    const int32_t degrees = utils::toInt32(angle * RAD_TO_DEG);
    // The offset is the origin measured from the image centre: origin (20, 10) on a 64 by 40 actor
    // gives (-12, -10).
    const int32_t offX = utils::toInt32(x - cacheWidth * 0.5);
    const int32_t offY = utils::toInt32(y - cacheHeight * 0.5);
    double shiftX = 0, shiftY = 0;

    // The angle is tested in whole degrees, and an unchanged offset needs no correction. Without
    // rotation the shift is just the change of offset.
    if (degrees != 0 && (utils::toInt32(currOffset->x) != offX || utils::toInt32(currOffset->y) != offY)) {
        // The negated offset points from the origin to the centre. Turning it by the angle, for
        // the old origin and for the new, shows how far the centre would move. Example: a 64 by 40
        // image turned by a quarter, origin moved from (32, 20) to (42, 20). The old centre is
        // (32, 20), the new one (42, 10), so the shift is (-10, 10); adding the offset change (10,
        // 0) below makes it (0, 10).
        const double oldAngle = std::atan2(-currOffset->y, -currOffset->x) + angle;
        const double newAngle = angle + std::atan2(-static_cast<double>(offY), -static_cast<double>(offX));
        const double oldDist = std::sqrt(currOffset->x * currOffset->x + currOffset->y * currOffset->y);
        const double newDist = std::sqrt(static_cast<double>(offX) * offX + static_cast<double>(offY) * offY);
        const int32_t ox = roundHalfUp(oldDist * std::cos(oldAngle) + currOrigin->x);
        const int32_t oy = roundHalfUp(oldDist * std::sin(oldAngle) + currOrigin->y);
        const int32_t nx = roundHalfUp(x + newDist * std::cos(newAngle));
        const int32_t ny = roundHalfUp(y + newDist * std::sin(newAngle));
        shiftX += static_cast<double>(ox) - nx;
        shiftY += static_cast<double>(oy) - ny;
    }

    currOrigin->x = x;
    currOrigin->y = y;
    currOffset->x = offX;
    currOffset->y = offY;
    shiftX += currOffset->x - old.x;
    shiftY += currOffset->y - old.y;

    if (onBody) {
        const auto& pos = body->getPosition();
        pos->x += toPhys(shiftX);
        pos->y += toPhys(shiftY);
        body->setPosition(pos);
    } else {
        realX += shiftX;
        realY += shiftY;
    }
    resetOrigin = true;
}

// The distance from the image centre to the right (`positive`) or left edge of the hitbox last
// checked. With a width of 64 and a hitbox from 10 to 50 that is 32 - (64 - 50) = 18 to the right
// and 32 - 10 = 22 to the left. If that mask is gone or is no hitbox, half the width is used.
double Actor::adjustByWidth(bool positive) {
    auto hitbox = _mask ? std::dynamic_pointer_cast<collision::Hitbox>(_mask->lastCheckedMask.lock()) : nullptr;
    if (!hitbox) return cacheWidth * 0.5;
    return positive ? cacheWidth * 0.5 - (cacheWidth - (hitbox->_x + hitbox->_width)) : cacheWidth * 0.5 - hitbox->_x;
}

// The vertical counterpart: with a height of 40 and a hitbox from 4 to 34, the distance is 14 down
// and 16 up.
double Actor::adjustByHeight(bool positive) {
    auto hitbox = _mask ? std::dynamic_pointer_cast<collision::Hitbox>(_mask->lastCheckedMask.lock()) : nullptr;
    if (!hitbox) return cacheHeight * 0.5;
    return positive ? cacheHeight * 0.5 - (cacheHeight - (hitbox->_y + hitbox->_height))
                    : cacheHeight * 0.5 - hitbox->_y;
}

}  // namespace com::corvex::models
