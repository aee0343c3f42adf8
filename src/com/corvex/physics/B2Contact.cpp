/*
 * Wraps the library's contacts for the engine: it answers questions about a contact, files it with
 * the actors on both sides when it begins, and takes it out again when it ends. Both listener
 * calls go from contact to fixture wrapper to actor, and regionPair then decides between entering
 * or leaving a region and an ordinary contact. begun_ ties the two calls together, so that an end
 * without a begin does nothing. Whether two fixtures may touch is decided separately, from group
 * numbers and the game model's collision map.
 */
#include "com/corvex/physics/B2Contact.h"

#include <box2d/box2d.h>

#include <utility>

#include "com/corvex/models/Actor.h"
#include "com/corvex/models/GameModel.h"
#include "com/corvex/models/Region.h"
#include "com/corvex/models/Terrain.h"
#include "com/corvex/models/actor/Collision.h"
#include "com/corvex/physics/B2Body.h"
#include "runtime/ClassTable.h"

namespace com::corvex::physics {

int32_t B2ContactListener::KEY_LOCK = 0;

namespace {

std::shared_ptr<B2Fixture> wrapperOf(b2Fixture* f) {
    if (!f) return nullptr;
    // The pointer is the B2Fixture that buildParts stored in the library fixture, so the cast has
    // to name exactly that type. Several library fixtures can lead to one wrapper, since an
    // outline may be cut into pieces.
    auto* w = reinterpret_cast<B2Fixture*>(f->GetUserData().pointer);
    return w ? std::static_pointer_cast<B2Fixture>(w->shared_from_this()) : nullptr;
}

using models::Actor;
using models::Region;
using models::Terrain;

std::shared_ptr<Actor> actorOf(const std::shared_ptr<B2Fixture>& f) {
    return f ? std::dynamic_pointer_cast<Actor>(f->getUserData()) : nullptr;
}

bool isRegion(const std::shared_ptr<Actor>& a) { return std::dynamic_pointer_cast<Region>(a) != nullptr; }
bool isTerrain(const std::shared_ptr<Actor>& a) { return std::dynamic_pointer_cast<Terrain>(a) != nullptr; }

/// The region and the actor of a contact between a region and an actor
/// that is neither a region nor a terrain; both null for other pairs.
std::pair<std::shared_ptr<Region>, std::shared_ptr<Actor>> regionPair(const std::shared_ptr<Actor>& a,
                                                                      const std::shared_ptr<Actor>& b) {
    if (a && b) {
        // Two regions, or a region and a terrain, give the null pair and are then filed as
        // ordinary contacts.
        if (isRegion(a) && !isRegion(b) && !isTerrain(b)) return {std::static_pointer_cast<Region>(a), b};
        if (isRegion(b) && !isRegion(a) && !isTerrain(a)) return {std::static_pointer_cast<Region>(b), a};
    }
    return {nullptr, nullptr};
}

}  // namespace

std::shared_ptr<B2Fixture> B2Contact::getFixtureA() const { return contact_ ? wrapperOf(contact_->GetFixtureA()) : nullptr; }
std::shared_ptr<B2Fixture> B2Contact::getFixtureB() const { return contact_ ? wrapperOf(contact_->GetFixtureB()) : nullptr; }
bool B2Contact::isTouching() const { return contact_ && contact_->IsTouching(); }

void B2Contact::setEnabled(bool enabled) {
    // The library enables a contact again at its next update, so a disabling has to be repeated
    // for each step it should cover.
    if (contact_) contact_->SetEnabled(enabled);
}

bool B2Contact::isEnabled() const { return contact_ && contact_->IsEnabled(); }

void B2Contact::getWorldManifold(const std::shared_ptr<B2WorldManifold>& out) const {
    if (!out || !contact_) return;
    const b2Manifold* m = contact_->GetManifold();
    // The count is refreshed even when it is 0, while the early return then leaves the normal and
    // points in `out` untouched. Sensor contacts have no points and end here.
    manifold_->m_pointCount = m->pointCount;
    if (m->pointCount == 0) return;
    b2WorldManifold wm;
    contact_->GetWorldManifold(&wm);
    if (!out->m_normal) out->m_normal = std::make_shared<B2Vec2>();
    out->m_normal->set(wm.normal.x, wm.normal.y);
    if (out->m_points.size() < static_cast<std::size_t>(B2WorldManifold::MAX_POINTS))
        out->m_points.resize(B2WorldManifold::MAX_POINTS);
    // With one point only m_points[0] is written and m_points[1] keeps an earlier contact's value,
    // so readers need m_pointCount to know how many are current.
    for (int32 i = 0; i < m->pointCount && i < B2WorldManifold::MAX_POINTS; ++i) {
        if (!out->m_points[i]) out->m_points[i] = std::make_shared<B2Vec2>();
        out->m_points[i]->set(wm.points[i].x, wm.points[i].y);
    }
}

void B2ContactListener::beginContact(const B2ContactPtr& contact) {
    if (!contact) return;
    // Set before the contact is handed to an actor, whose maps know it by this key. The first
    // contact gets 0 and leaves KEY_LOCK at 1; a wrapper that begins again gets a new key.
    contact->key = KEY_LOCK++;
    contact->begun_ = true;
    auto a = actorOf(contact->getFixtureA());
    auto b = actorOf(contact->getFixtureB());
    if (auto [region, actor] = regionPair(a, b); region) {
        region->addActor(actor);
        actor->addRegionContact(contact);
        return;
    }
    // Either side may be null, when its user data is no Actor; the other side still gets the
    // contact.
    if (a) a->addContact(contact);
    if (b) b->addContact(contact);
}

void B2ContactListener::endContact(const B2ContactPtr& contact) {
    // Ended once: the library's end after the engine's own (or the other
    // way round) changes nothing, so that no region is left twice.
    if (!contact || !contact->begun_) return;
    contact->begun_ = false;
    // The actors are found through the library contact, so the end must come while contact_ is
    // still set. With it null both are null and nothing is removed from them.
    auto a = actorOf(contact->getFixtureA());
    auto b = actorOf(contact->getFixtureB());
    if (auto [region, actor] = regionPair(a, b); region) {
        // Comes before the search below: if this contact were still found there, it would count as
        // another link to the region and the actor would never leave.
        actor->removeRegionContact(contact);
        if (auto left = actor->regionContacts) {
            // Over a copy: nothing here changes the map, but the region's
            // handling is not ours to trust.
            const runtime::IntMap others = *left;
            for (const auto& [key, value] : others) {
                auto other = value.objectAs<B2Contact>();
                if (!other) continue;
                // A contact whose library contact is gone yields null actors here and cannot
                // match, as region is not null.
                auto oa = actorOf(other->getFixtureA());
                auto ob = actorOf(other->getFixtureB());
                if (oa == region || ob == region) {
                    // Still inside through another fixture.
                    if (actor->recycled) break;
                    return;
                }
            }
        }
        region->removeActor(actor);
        return;
    }
    if (a) a->removeContact(contact);
    if (b) b->removeContact(contact);
}

void B2ContactListener::preSolve(const B2ContactPtr& contact, const std::shared_ptr<B2Manifold>& oldManifold) {
    models::actor::Collision::preSolve(contact, oldManifold);
}

void B2ContactListener::postSolve(const B2ContactPtr&, const std::shared_ptr<B2ContactImpulse>&) {}

int32_t B2ContactFilter::groupOf(const B2Fixture& fixture) {
    // The result can still be -1000, when the body is gone or has that group itself.
    if (fixture.groupID != -1000) return fixture.groupID;
    auto body = fixture.body_.lock();
    return body ? body->groupID : -1000;
}

bool B2ContactFilter::shouldCollide(const B2Fixture& a, const B2Fixture& b) {
    const int32_t ga = groupOf(a), gb = groupOf(b);
    if (ga == -1 || gb == -1) return false;
    // The test for -1 came first, so -1 against -2 is already refused. Here -2 with 1 gives false,
    // while -2 with 0 or with another -2 gives true without a look at the map.
    if (ga == -2 || gb == -2) return ga != 1 && gb != 1;
    const auto& map = models::GameModel::collisionMap;
    if (!map || ga < 0 || gb < 0 || static_cast<std::size_t>(ga) >= map->size()) return false;
    // Only row ga, column gb is read: groups 2 and 5 look up map[2][5], not map[5][2], so the
    // argument order matters unless the map is symmetric. An entry outside the map means no
    // contact.
    const auto row = (*map)[static_cast<std::size_t>(ga)].list();
    if (!row || static_cast<std::size_t>(gb) >= row->size()) return false;
    return (*row)[static_cast<std::size_t>(gb)].toBool();
}

RUNTIME_CLASS_TABLE(B2Manifold, "com.corvex.physics.B2Manifold")
    RUNTIME_FIELD(m_pointCount)
    RUNTIME_CONSTRUCTOR()
RUNTIME_CLASS_TABLE_END(B2Manifold)

RUNTIME_CLASS_TABLE(B2WorldManifold, "com.corvex.physics.B2WorldManifold")
    RUNTIME_FIELD(m_normal)
    RUNTIME_FIELD(m_points)
    RUNTIME_CONSTRUCTOR()
RUNTIME_CLASS_TABLE_END(B2WorldManifold)

RUNTIME_CLASS_TABLE(B2ContactImpulse, "com.corvex.physics.B2ContactImpulse")
    RUNTIME_FIELD(normalImpulses)
    RUNTIME_FIELD(tangentImpulses)
    RUNTIME_FIELD(count)
RUNTIME_CLASS_TABLE_END(B2ContactImpulse)

RUNTIME_CLASS_TABLE(B2Contact, "com.corvex.physics.B2Contact")
    RUNTIME_FIELD(key)
    RUNTIME_METHOD(getFixtureA)
    RUNTIME_METHOD(getFixtureB)
    RUNTIME_METHOD(isTouching)
    RUNTIME_METHOD(setEnabled)
    RUNTIME_METHOD(isEnabled)
    RUNTIME_METHOD(getWorldManifold)
    RUNTIME_METHOD(getManifold)
RUNTIME_CLASS_TABLE_END(B2Contact)

RUNTIME_CLASS_TABLE(B2ContactListener, "com.corvex.physics.B2ContactListener")
    RUNTIME_METHOD(beginContact)
    RUNTIME_METHOD(endContact)
    RUNTIME_METHOD(preSolve)
    RUNTIME_METHOD(postSolve)
    RUNTIME_STATIC_FIELD(KEY_LOCK)
    RUNTIME_CONSTRUCTOR()
RUNTIME_CLASS_TABLE_END(B2ContactListener)

}  // namespace com::corvex::physics
