/*
 * Wraps one library world and keeps the engine's bodies, joints and contacts in step with it.
 * Control comes in through step, which applies the active region, holds paused bodies, runs the
 * library, then drops dead contact wrappers and finally runs queued changes; that order matters.
 * While it runs, the library calls back into Bridge, which turns its raw pointers into wrappers
 * and passes them to the listener. Structural changes asked for during such callbacks go into a
 * shared queue, since the library's world is locked then. Wrappers can outlive what they stand
 * for, so each path that destroys a library object also empties its wrapper.
 */
#include "com/corvex/physics/B2World.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>
#include <typeinfo>

#include "com/corvex/models/actor/Collision.h"
#include "com/corvex/physics/B2Values.h"
#include "platform/display/Graphics.h"
#include "platform/display/Sprite.h"
#include "runtime/Trace.h"
#include "runtime/ClassTable.h"

namespace com::corvex::physics {

// Read at the start of each step, so a change reaches a world with its next step.
bool B2World::m_continuousPhysics = false;
bool B2World::m_warmStarting = true;

namespace {

using values::f32;
using values::finite;
using values::lib;


// The engine's wrapper that a fixture or joint of the library carries.
B2Fixture* rawWrapperOf(b2Fixture* f) { return f ? reinterpret_cast<B2Fixture*>(f->GetUserData().pointer) : nullptr; }
B2Joint* rawWrapperOf(b2Joint* j) { return j ? reinterpret_cast<B2Joint*>(j->GetUserData().pointer) : nullptr; }

/// A failure raised by the engine's handling inside the library's step
/// must not unwind through the library (it would leave the world locked):
/// it is traced and the step goes on.
template <class F>
void guarded(F&& f) {
    // runPending uses this as well, so one failing operation does not stop those queued behind it.
    try {
        f();
    } catch (const std::exception& e) {
        RUNTIME_TRACE(std::string("Physics contact handling failed: ") + e.what());
    } catch (...) {
        RUNTIME_TRACE("Physics contact handling failed");
    }
}

}  // namespace

/// The library's callbacks (contact listener, contact filter, destruction
/// notices, debug drawing) passed on to the adapter's objects.
struct B2World::Bridge : b2ContactListener, b2ContactFilter, b2DestructionListener, b2Draw {
    explicit Bridge(B2World& w) : world(w) {}
    B2World& world;

    // A fixture without a wrapper collides with nothing.
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        B2Fixture* fa = rawWrapperOf(a);
        B2Fixture* fb = rawWrapperOf(b);
        return fa && fb && B2ContactFilter::shouldCollide(*fa, *fb);
    }

    // A touching contact is ended before the library destroys it. The promise recorded here lets
    // the sweep stop looking for this wrapper until EndContact lists it again.
    void BeginContact(b2Contact* c) override {
        if (!world.listener_) return;
        auto contact = world.wrap(c);
        contact->endPromised_ = true;
        auto listener = world.listener_;
        guarded([&] { listener->beginContact(contact); });
    }
    void EndContact(b2Contact* c) override {
        // The contact may be destroyed now without another word.
        if (auto it = world.contacts_.find(c); it != world.contacts_.end() && it->second->endPromised_) {
            // This comes before the listener check, so a wrapper goes back on the sweep's list
            // even if the listener was removed since the contact began.
            it->second->endPromised_ = false;
            world.markUnsure(*it->second, c);
        }
        if (!world.listener_) return;
        auto contact = world.wrap(c);
        // The local copy keeps the listener alive if its own callback replaces the world's
        // listener.
        auto listener = world.listener_;
        guarded([&] { listener->endContact(contact); });
    }
    void PreSolve(b2Contact* c, const b2Manifold* oldManifold) override {
        if (!world.listener_) return;
        // The engine's own listener only looks for collision responses here:
        // while none is set it has nothing to do, and the contact (wrapped
        // when it began) is not looked up for it.
        if (world.enginesListener_ && models::actor::Collision::collisionResponses.empty()) return;
        auto contact = world.wrap(c);
        // Only the point count is carried over, into one manifold object reused by every call; a
        // listener that keeps the pointer sees the count change with the next contact.
        oldManifold_->m_pointCount = oldManifold ? oldManifold->pointCount : 0;
        auto listener = world.listener_;
        guarded([&] { listener->preSolve(contact, oldManifold_); });
    }
    void PostSolve(b2Contact* c, const b2ContactImpulse* impulse) override {
        // The engine's listener does nothing here: the impulses are only
        // read out for one that is not the engine's.
        if (!world.listener_ || world.enginesListener_) return;
        auto contact = world.wrap(c);
        // A fresh object for each call, unlike the manifold of PreSolve, so a listener may keep
        // it. With no impulse from the library it is passed on as constructed.
        auto out = std::make_shared<B2ContactImpulse>();
        if (impulse) {
            out->count = impulse->count;
            for (int32 i = 0; i < impulse->count && i < b2_maxManifoldPoints; ++i) {
                out->normalImpulses.push_back(impulse->normalImpulses[i]);
                out->tangentImpulses.push_back(impulse->tangentImpulses[i]);
            }
        }
        auto listener = world.listener_;
        guarded([&] { listener->postSolve(contact, out); });
    }

    // Called for joints that the library destroys along with a body, as happens inside
    // destroyBody.
    void SayGoodbye(b2Joint* j) override {
        // A joint goes with a body it joins.
        if (B2Joint* joint = rawWrapperOf(j)) {
            // The wrapper is emptied before the erase, because the list may hold its last
            // reference and the pointer would then dangle.
            joint->joint_ = nullptr;
            auto& list = world.joints_;
            list.erase(std::remove_if(list.begin(), list.end(), [joint](const B2JointPtr& p) { return p.get() == joint; }),
                       list.end());
        }
    }
    // Nothing to do: destroyBody clears the fixture wrappers of the body itself.
    void SayGoodbye(b2Fixture*) override {}

    // Debug drawing into the drawer's sprite, in pixels.
    platform::Graphics* g = nullptr;
    double scale = 1, thickness = 1, alpha = 1;
    // Packs a colour as 0xRRGGBB, each channel clamped to 0..1 and rounded. For (1, 0.5, 0) the
    // channels give 255, 128 and 0, so the result is 0xFF8000.
    static uint32_t rgb(const b2Color& c) {
        auto ch = [](float v) { return static_cast<uint32_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
        return (ch(c.r) << 16) | (ch(c.g) << 8) | ch(c.b);
    }
    // Draws a closed line by returning to the first vertex. Fewer than two points, or no surface
    // to draw on, draws nothing.
    void outline(const b2Vec2* v, int32 n, const b2Color& c) {
        if (!g || n < 2) return;
        g->lineStyle(thickness, rgb(c), 1);
        g->moveTo(v[0].x * scale, v[0].y * scale);
        for (int32 i = 1; i < n; ++i) g->lineTo(v[i].x * scale, v[i].y * scale);
        g->lineTo(v[0].x * scale, v[0].y * scale);
    }
    void DrawPolygon(const b2Vec2* v, int32 n, const b2Color& c) override { outline(v, n, c); }
    void DrawSolidPolygon(const b2Vec2* v, int32 n, const b2Color& c) override {
        if (!g || n < 2) return;
        // The outline drawn between beginFill and endFill serves as both the border and the edge
        // of the fill.
        g->beginFill(rgb(c), alpha);
        outline(v, n, c);
        g->endFill();
    }
    void DrawCircle(const b2Vec2& p, float r, const b2Color& c) override {
        if (!g) return;
        g->lineStyle(thickness, rgb(c), 1);
        g->drawCircle(p.x * scale, p.y * scale, r * scale);
    }
    void DrawSolidCircle(const b2Vec2& p, float r, const b2Vec2& axis, const b2Color& c) override {
        if (!g) return;
        g->lineStyle(thickness, rgb(c), 1);
        g->beginFill(rgb(c), alpha);
        g->drawCircle(p.x * scale, p.y * scale, r * scale);
        g->endFill();
        // A line from the centre to the rim makes the rotation visible. With scale 30, centre (2,
        // 1), radius 0.5 and axis (1, 0) it runs from (60, 30) to (75, 30).
        g->moveTo(p.x * scale, p.y * scale);
        g->lineTo((p.x + axis.x * r) * scale, (p.y + axis.y * r) * scale);
    }
    void DrawSegment(const b2Vec2& a, const b2Vec2& b, const b2Color& c) override {
        if (!g) return;
        g->lineStyle(thickness, rgb(c), 1);
        g->moveTo(a.x * scale, a.y * scale);
        g->lineTo(b.x * scale, b.y * scale);
    }
    void DrawTransform(const b2Transform&) override {}
    void DrawPoint(const b2Vec2& p, float size, const b2Color& c) override {
        if (!g) return;
        g->beginFill(rgb(c), 1);
        // The size is a diameter already in pixels, so it is not scaled: a size of 5 gives a
        // radius of 2.5 at any draw scale.
        g->drawCircle(p.x * scale, p.y * scale, size * 0.5);
        g->endFill();
    }

private:
    std::shared_ptr<B2Manifold> oldManifold_ = std::make_shared<B2Manifold>();
};

B2World::B2World(const B2Vec2Ptr& gravity, bool doSleep)
    : world_(std::make_unique<b2World>(lib(gravity))), bridge_(std::make_unique<Bridge>(*this)) {
    // The world keeps its own vector, holding the values as the library received them; later
    // changes to the caller's vector have no effect here.
    gravity_->set(lib(gravity).x, lib(gravity).y);
    world_->SetAllowSleeping(doSleep);
    world_->SetContactListener(bridge_.get());
    world_->SetContactFilter(bridge_.get());
    world_->SetDestructionListener(bridge_.get());
    world_->SetDebugDraw(bridge_.get());
}

B2World::~B2World() {
    // The library frees everything with its world, telling no one: every
    // wrapper still held elsewhere becomes empty first.
    for (auto& [c, w] : contacts_) orphan(*w);
    contacts_.clear();
    for (auto& j : joints_) j->joint_ = nullptr;
    // Shapes and fixtures may be held elsewhere, so the links between them are cut in both
    // directions. The raw list links go too, as the neighbours may be freed before this body.
    auto clearBody = [](B2Body& b) {
        for (auto& f : b.fixtures_) {
            f->parts_.clear();
            f->body_.reset();
            if (f->shape_) f->shape_->fixture_ = nullptr;
        }
        b.fixtures_.clear();
        b.body_ = nullptr;
        b.world_ = nullptr;
        b.prev_ = b.next_ = nullptr;
    };
    for (auto& b : bodies_) clearBody(*b);
    // Detached bodies are in no list, but the library's world still owns their bodies, so they
    // need the same clearing.
    for (auto& b : detached_) clearBody(*b);
    if (world_) {
        world_->SetContactListener(nullptr);
        world_->SetDestructionListener(nullptr);
    }
    // Reset by hand because members are destroyed in reverse order of declaration: the bridge
    // would otherwise go before the library's world that points to it.
    world_.reset();
}

// True in two cases: inside the library's step, and while a Busy is held around a library call
// outside it.
bool B2World::isLocked() const { return busy_ > 0 || (world_ && world_->IsLocked()); }

void B2World::defer(std::function<void()> op) {
    if (!op) return;
    // An operation run at once is not guarded, so its exception reaches the caller; a queued one
    // is traced instead.
    if (isLocked()) pending_.push_back(std::move(op));
    else op();
}

void B2World::runPending() {
    // An operation may ask for more (through a callback of its own): those
    // run in a later round.
    while (!pending_.empty()) {
        // The round is moved out first, so operations that queue more do not disturb the loop. If
        // one of them ends a Busy and so calls this method again, the nested call finds only what
        // was queued since.
        auto ops = std::move(pending_);
        pending_.clear();
        for (auto& op : ops) guarded(op);
    }
}

std::shared_ptr<B2Contact> B2World::wrap(b2Contact* c) {
    if (!c) return nullptr;
    auto it = contacts_.find(c);
    if (it != contacts_.end()) {
        B2Contact& w = *it->second;
        // The library reuses the memory of destroyed contacts, so an equal address alone does not
        // prove it is the same contact; the fixtures must match too.
        if (w.fixtureA_ == c->GetFixtureA() && w.fixtureB_ == c->GetFixtureB()) return it->second;
        // The library made another contact where a destroyed one was.
        orphan(w);
        contacts_.erase(it);
    }
    auto w = std::make_shared<B2Contact>();
    w->contact_ = c;
    w->fixtureA_ = c->GetFixtureA();
    w->fixtureB_ = c->GetFixtureB();
    // Kept so that the sweep can search this body's contact list without reading a contact that
    // may be gone.
    w->bodyA_ = c->GetFixtureA()->GetBody();
    contacts_.emplace(c, w);
    // Every new wrapper starts on the sweep's list, since a contact that has not begun touching
    // can vanish silently. BeginContact makes its promise just afterwards, and the next sweep
    // takes the wrapper off again.
    markUnsure(*w, c);
    return w;
}

void B2World::markUnsure(B2Contact& w, b2Contact* c) {
    // The flag stops one wrapper from being listed twice. An address can still appear twice when
    // wrap has replaced the wrapper for it.
    if (w.unsure_) return;
    w.unsure_ = true;
    unsure_.push_back(c);
}

std::vector<b2Contact*> B2World::contactsOf(b2Body* body) {
    std::vector<b2Contact*> out;
    if (!body) return out;
    // Copies the pointers out, because the library frees the list's edges together with the
    // contacts.
    for (b2ContactEdge* ce = body->GetContactList(); ce; ce = ce->next) out.push_back(ce->contact);
    return out;
}

namespace {

/// Whether the library still has the contact between the two fixtures:
/// read only through a living body's contact list, never through the
/// contact itself, and the fixtures only compared.
bool stillThere(b2Body* owner, b2Contact* c, b2Fixture* a, b2Fixture* b) {
    if (!owner) return false;
    for (b2ContactEdge* ce = owner->GetContactList(); ce; ce = ce->next) {
        // The contact is read only once it is found in the list, which proves it is alive.
        // Differing fixtures mean that a new contact has taken the old address.
        if (ce->contact == c) return c->GetFixtureA() == a && c->GetFixtureB() == b;
    }
    return false;
}

}  // namespace

// Leaves the map entry alone: callers erase it themselves, while holders of the wrapper keep an
// empty object.
void B2World::orphan(B2Contact& w) {
    w.endPromised_ = false;
    w.contact_ = nullptr;
    w.fixtureA_ = w.fixtureB_ = nullptr;
    w.bodyA_ = nullptr;
}

// The candidates may already be freed, so they serve only as keys. A null owner means its body is
// gone and nothing needs to be looked up.
void B2World::forgetContacts(const std::vector<b2Contact*>& candidates, b2Body* owner) {
    for (b2Contact* c : candidates) {
        auto it = contacts_.find(c);
        if (it == contacts_.end()) continue;
        B2Contact& w = *it->second;
        if (owner && stillThere(owner, c, w.fixtureA_, w.fixtureB_)) continue;
        orphan(w);
        contacts_.erase(it);
    }
}

void B2World::sweepContacts() {
    // Only the unsure wrappers are looked for: a contact the library
    // touches now is ended before it goes (EndContact lists it then).
    ++sweepPass_;
    std::size_t kept = 0;
    for (b2Contact* c : unsure_) {
        auto it = contacts_.find(c);
        if (it == contacts_.end()) continue;
        B2Contact& w = *it->second;
        if (w.sweptIn_ == sweepPass_) continue;
        w.sweptIn_ = sweepPass_;
        if (w.endPromised_) {
            // Clearing the flag matters: EndContact could not list the wrapper again otherwise.
            w.unsure_ = false;
            continue;
        }
        if (stillThere(w.bodyA_, c, w.fixtureA_, w.fixtureB_)) {
            // Entries still alive are packed to the front in place; kept never passes the read
            // position, so nothing unread is overwritten.
            unsure_[kept++] = c;
            continue;
        }
        orphan(w);
        contacts_.erase(it);
    }
    unsure_.resize(kept);
}

// A null world is accepted and makes both ends do nothing.
B2World::Busy::Busy(B2World* w) : world(w) {
    if (world) ++world->busy_;
}

B2World::Busy::~Busy() {
    if (!world) return;
    // Only the outermost Busy runs the queue. If the library is still in its step, the queue is
    // left for the end of step.
    if (--world->busy_ == 0 && !(world->world_ && world->world_->IsLocked())) world->runPending();
}

// Works on listed bodies only, so detached ones are never woken by the camera.
void B2World::applyActiveRegion() {
    const auto& r = screenBounds_;
    if (!r || !r->lowerBound || !r->upperBound) return;
    const double rlx = r->lowerBound->x, rly = r->lowerBound->y, rux = r->upperBound->x, ruy = r->upperBound->y;
    enum class Change { NONE, ENABLE, AWAY };
    auto changeOf = [&](const B2Body& b) {
        const b2Body* lb = b.body_;
        if (!lb || b.alwaysActive_) return Change::NONE;
        const b2Vec2& p = lb->GetPosition();
        // The box is the position plus origin and size; the body's angle plays no part. At x 10
        // with origin -1 and width 2 it spans 9 to 11. Against a region ending at 9 it touches: a
        // disabled body is enabled, and an enabled one stays, so a body on the edge does not flip
        // between the two states.
        const double lx = p.x + b.origin->x, ly = p.y + b.origin->y;
        const double ux = lx + b.size->x, uy = ly + b.size->y;
        // Touching the region counts as inside.
        if (!lb->IsEnabled()) return lx <= rux && ux >= rlx && ly <= ruy && uy >= rly ? Change::ENABLE : Change::NONE;
        // Pausing protects a body from being put away, but not from being enabled above.
        if (b.paused_ || !lb->IsAwake() || lb->GetType() == b2_staticBody) return Change::NONE;
        // Wholly outside; touching does not count.
        return lx > rux || ux < rlx || ly > ruy || uy < rly ? Change::AWAY : Change::NONE;
    };
    // Most steps change no body. Whether one changes is asked first over
    // the owning vector, whose order does not matter for a question and
    // whose bodies can be read ahead (the list's cannot); the changes are
    // then made in the list's order. A body's answer does not depend on the
    // others', nor on the changes made to them.
    {
        // Prefetching changes speed only, not the result. The wrapper is fetched eight entries
        // ahead, so that four entries ahead its pointers can be read cheaply to fetch what they
        // point to.
        constexpr std::size_t AHEAD_WRAPPER = 8, AHEAD_PARTS = 4;
        const std::size_t n = bodies_.size();
        bool any = false;
        for (std::size_t i = 0; i < n && !any; ++i) {
            if (i + AHEAD_WRAPPER < n) {
                const B2Body* b = bodies_[i + AHEAD_WRAPPER].get();
                __builtin_prefetch(&b->body_);
                __builtin_prefetch(&b->origin);
                __builtin_prefetch(&b->paused_);
            }
            if (i + AHEAD_PARTS < n) {
                const B2Body* b = bodies_[i + AHEAD_PARTS].get();
                if (b->body_) __builtin_prefetch(b->body_);
                __builtin_prefetch(b->origin.get());
                __builtin_prefetch(b->size.get());
            }
            any = changeOf(*bodies_[i]) != Change::NONE;
        }
        if (!any) return;
    }
    std::vector<B2Body*> away;
    for (B2Body* b = head_; b; b = b->next_) {
        switch (changeOf(*b)) {
            case Change::ENABLE:
                // Enabling is done during the walk, while bodies to be put away are only
                // collected.
                b->body_->SetEnabled(true);
                b->body_->SetAwake(true);
                break;
            case Change::AWAY:
                away.push_back(b);
                break;
            case Change::NONE:
                break;
        }
    }
    // Deactivating ends contacts, and the listener hears of it: after the
    // walk, each body still checked.
    if (away.empty()) return;
    // Owning references keep these bodies alive while the listener runs, whatever it lets go of.
    std::vector<std::shared_ptr<B2Body>> held;
    held.reserve(away.size());
    for (B2Body* b : away) held.push_back(std::static_pointer_cast<B2Body>(b->shared_from_this()));
    for (const auto& b : held) {
        // Skips a body that was destroyed while an earlier one was being deactivated.
        if (b->world_ != this || !b->body_) continue;
        b->body_->SetAwake(false);
        b->setActive(false);
    }
}

void B2World::step(double dt, int32_t velocityIterations, int32_t positionIterations) {
    // A step asked for from inside a callback is dropped, not queued. A dt of 0 is accepted.
    if (!world_ || world_->IsLocked() || !std::isfinite(dt) || dt < 0) return;
    world_->SetContinuousPhysics(m_continuousPhysics);
    world_->SetWarmStarting(m_warmStarting);
    // Callers may change the vector from getGravity in place, so it is read again before every
    // step. If it is not finite, the library keeps the last gravity it was given.
    if (finite(gravity_)) world_->SetGravity(lib(gravity_));
    if (regionSet_) applyActiveRegion();

    // Paused bodies take part in the step (others still meet them) but are
    // put back where they were, with the speeds they had.
    struct Held {
        b2Body* body;
        b2Vec2 p;
        float a;
        b2Vec2 v;
        float w;
        bool ignoresGravity;
    };
    std::vector<Held> held;
    // The count spares the walk when nothing is paused, so it must match the paused bodies of this
    // world.
    if (pausedCount_ > 0) {
        for (B2Body* b = head_; b; b = b->next_) {
            if (!b->paused_ || !b->body_ || b->body_->GetType() == b2_staticBody) continue;
            b2Body* lb = b->body_;
            held.push_back({lb, lb->GetPosition(), lb->GetAngle(), lb->GetLinearVelocity(), lb->GetAngularVelocity(),
                            b->ignoreGravity_});
            // Without speed or gravity the body moves only if a contact or joint pushes it. One at
            // (5, 5) with velocity (3, 0) that is pushed to (5.1, 5) returns to (5, 5) and gets
            // (3, 0) back.
            lb->SetLinearVelocity(b2Vec2(0, 0));
            lb->SetAngularVelocity(0);
            lb->SetGravityScale(0);
        }
    }

    // Negative iteration counts become 0.
    world_->Step(static_cast<float>(dt), std::max(velocityIterations, 0), std::max(positionIterations, 0));

    // The raw pointers are still valid here because destroyBody waits in the queue during the
    // step; restoring after runPending could touch freed bodies.
    for (const Held& h : held) {
        // SetTransform also updates the broad phase, so it is skipped for a body that did not
        // move. The exact comparison works because both sides are the library's own floats.
        if (h.body->GetPosition() != h.p || h.body->GetAngle() != h.a) h.body->SetTransform(h.p, h.a);
        h.body->SetLinearVelocity(h.v);
        h.body->SetAngularVelocity(h.w);
        h.body->SetGravityScale(h.ignoresGravity ? 0.0f : 1.0f);
    }
    // Must come before the queue runs. A contact that vanished silently is no longer in its body's
    // list, so destroyBody would not find its wrapper, and a later sweep would search through a
    // freed body.
    sweepContacts();
    runPending();
}

void B2World::clearForces() {
    if (world_) world_->ClearForces();
}

// Puts the body at the head, so the list runs from newest to oldest. The slot is its index in the
// owning vector and lets unlinkBody find it without a search. The body must already be owned by a
// shared pointer.
void B2World::linkBody(B2Body* body) {
    body->prev_ = nullptr;
    body->next_ = head_;
    if (head_) head_->prev_ = body;
    head_ = body;
    body->slot_ = bodies_.size();
    bodies_.push_back(std::static_pointer_cast<B2Body>(body->shared_from_this()));
}

void B2World::unlinkBody(B2Body* body) {
    if (body->prev_) body->prev_->next_ = body->next_;
    else if (head_ == body) head_ = body->next_;
    if (body->next_) body->next_->prev_ = body->prev_;
    body->prev_ = body->next_ = nullptr;
    const std::size_t i = body->slot_;
    if (i < bodies_.size() && bodies_[i].get() == body) {
        // Kept alive by the caller while it is taken out.
        auto keep = bodies_[i];
        // The last body fills the gap: removing B from [A, B, C, D] gives [A, D, C] with D's slot
        // set to 1. The vector therefore loses its order, and only the linked list has it.
        bodies_[i] = std::move(bodies_.back());
        bodies_[i]->slot_ = i;
        bodies_.pop_back();
    }
}

void B2World::buildBody(B2Body& body, const B2BodyDef& def) {
    b2BodyDef bd;
    const int32_t t = static_cast<int32_t>(def.type);
    // 1 is kinematic and 2 is dynamic; any other value becomes static.
    bd.type = t == 1 ? b2_kinematicBody : t == 2 ? b2_dynamicBody : b2_staticBody;
    bd.position = lib(def.position);
    bd.angle = f32(def.angle);
    bd.linearVelocity = lib(def.linearVelocity);
    bd.angularVelocity = f32(def.angularVelocity);
    bd.linearDamping = f32(def.linearDamping);
    bd.angularDamping = f32(def.angularDamping);
    bd.allowSleep = def.allowSleep;
    bd.awake = def.awake;
    bd.fixedRotation = def.fixedRotation;
    bd.bullet = def.bullet;
    // A detached body is built disabled, whatever its definition says.
    bd.enabled = def.active && !body.detached_;
    bd.gravityScale = body.ignoreGravity_ ? 0.0f : 1.0f;
    bd.userData.pointer = reinterpret_cast<uintptr_t>(&body);
    body.body_ = world_->CreateBody(&bd);
    // Fixtures the wrapper already carries get their library parts now that there is a body to put
    // them on.
    for (auto it = body.fixtures_.rbegin(); it != body.fixtures_.rend(); ++it) (*it)->buildParts();
}

std::shared_ptr<B2Body> B2World::createBody(const B2BodyDefPtr& def) {
    if (!world_) return nullptr;
    auto body = std::make_shared<B2Body>();
    const B2BodyDef& d = def ? *def : B2BodyDef();
    body->world_ = this;
    body->groupID = d.groupID;
    body->userData_ = d.userData;
    body->ignoreGravity_ = d.ignoreGravity;
    // Linked even while the world is locked, so the body is counted and listed before its library
    // body exists.
    linkBody(body.get());
    if (isLocked()) {
        // Made after the step; until then the body answers as empty.
        auto copy = std::make_shared<B2BodyDef>(d);
        // The copy gets vectors of its own, so the caller may reuse or change the definition
        // before the step ends.
        copy->position = d.position ? d.position->copy() : std::make_shared<B2Vec2>();
        copy->linearVelocity = d.linearVelocity ? d.linearVelocity->copy() : std::make_shared<B2Vec2>();
        std::weak_ptr<B2Body> weak = body;
        pending_.push_back([this, weak, copy] {
            // Skips a body that was freed or taken from this world while it waited, or that has
            // already been built.
            if (auto b = weak.lock(); b && b->world_ == this && !b->body_) buildBody(*b, *copy);
        });
    } else {
        buildBody(*body, d);
    }
    return body;
}

void B2World::destroyBody(const std::shared_ptr<B2Body>& body) {
    if (!body || body->world_ != this) return;
    if (isLocked()) {
        // The queued call keeps the body alive and repeats the checks above when it runs, so a
        // second request for the same body does nothing.
        pending_.push_back([this, body] { destroyBody(body); });
        return;
    }
    // Changes asked for by the listener meanwhile wait for the body to be
    // gone entirely.
    Busy busy(this);
    if (body->body_) {
        // Its contacts end (the listener hears of the touching ones) and go
        // with it; so do the joints on it (SayGoodbye).
        auto contacts = contactsOf(body->body_);
        world_->DestroyBody(body->body_);
        // The pointers were gathered before the call, since the body's list no longer exists; with
        // the body gone, all of their wrappers are let go.
        forgetContacts(contacts, nullptr);
    }
    for (auto& f : body->fixtures_) {
        f->parts_.clear();
        f->body_.reset();
        if (f->shape_) f->shape_->fixture_ = nullptr;
    }
    body->fixtures_.clear();
    body->body_ = nullptr;
    if (body->paused_) --pausedCount_;
    if (body->detached_) {
        detached_.erase(std::remove(detached_.begin(), detached_.end(), body), detached_.end());
        body->detached_ = false;
    } else {
        unlinkBody(body.get());
    }
    // From here on, the other methods of this world refuse the body.
    body->world_ = nullptr;
    // Lets the next getGroundBody make a new one.
    if (ground_ == body) ground_.reset();
}

void B2World::detachBody(const std::shared_ptr<B2Body>& body) {
    if (!body || body->world_ != this || body->detached_) return;
    if (isLocked()) {
        pending_.push_back([this, body] { detachBody(body); });
        return;
    }
    // Deactivated while still linked. The library's body is kept, and so is the link to this
    // world, which lets attachBody and destroyBody accept the body later.
    body->setActive(false);
    body->setAwake(false);
    unlinkBody(body.get());
    body->detached_ = true;
    detached_.push_back(body);
}

void B2World::attachBody(const std::shared_ptr<B2Body>& body) {
    if (!body || body->world_ != this || !body->detached_) return;
    if (isLocked()) {
        pending_.push_back([this, body] { attachBody(body); });
        return;
    }
    // The body returns still inactive: the region check of a later step, or a call to setActive,
    // brings it back into play.
    detached_.erase(std::remove(detached_.begin(), detached_.end(), body), detached_.end());
    body->detached_ = false;
    linkBody(body.get());
}

std::shared_ptr<B2Body> B2World::getBodyList() const {
    return head_ ? std::static_pointer_cast<B2Body>(head_->shared_from_this()) : nullptr;
}

std::shared_ptr<B2Joint> B2World::getJointList() const { return joints_.empty() ? nullptr : joints_.front(); }

std::shared_ptr<B2Body> B2World::getGroundBody() {
    // Made on first use and listed like any other body. When first asked for during a step, its
    // library body follows once the step is over.
    if (!ground_ && world_) ground_ = createBody(std::make_shared<B2BodyDef>());
    return ground_;
}

void B2World::setGravity(const B2Vec2Ptr& gravity) {
    if (!finite(gravity)) return;
    // Copies into the existing vector, so pointers handed out by getGravity stay current.
    gravity_->set(gravity->x, gravity->y);
    if (world_) world_->SetGravity(lib(gravity_));
}

bool B2World::getAllowSleep() const { return world_ && world_->GetAllowSleeping(); }

void B2World::setAllowSleep(bool allow) {
    if (world_) world_->SetAllowSleeping(allow);
}

void B2World::setScreenBounds(const B2AABBPtr& bounds) {
    if (!bounds || !bounds->lowerBound || !bounds->upperBound) return;
    // Keeps the caller's object and not a copy, so changing those bounds in place moves the
    // region. Until the first call, no step changes which bodies are active.
    screenBounds_ = bounds;
    regionSet_ = true;
}

void B2World::setContactListener(const std::shared_ptr<B2ContactListener>& listener) {
    listener_ = listener;
    // Compares the exact class: a listener of a derived class is not the engine's and so gets
    // every PreSolve and PostSolve.
    enginesListener_ = listener && typeid(*listener) == typeid(B2ContactListener);
}

void B2World::setDebugDraw(const std::shared_ptr<B2DebugDraw>& draw) { debugDraw_ = draw; }

void B2World::drawDebugData() {
    if (!world_ || !debugDraw_ || !debugDraw_->getSprite()) return;
    // The surface is only borrowed for this call. It is set to null again at the end, which makes
    // the drawing callbacks do nothing outside it.
    bridge_->g = debugDraw_->getSprite()->graphics().get();
    bridge_->scale = debugDraw_->getDrawScale();
    bridge_->thickness = debugDraw_->getLineThickness();
    bridge_->alpha = debugDraw_->getFillAlpha();
    uint32 flags = 0;
    // Each bit is translated by name, so the two sets of flags need not share values.
    if (debugDraw_->getFlags() & B2DebugDraw::e_shapeBit) flags |= b2Draw::e_shapeBit;
    if (debugDraw_->getFlags() & B2DebugDraw::e_jointBit) flags |= b2Draw::e_jointBit;
    bridge_->SetFlags(flags);
    world_->DebugDraw();
    bridge_->g = nullptr;
}

RUNTIME_CLASS_TABLE(B2DebugDraw, "com.corvex.physics.B2DebugDraw")
    RUNTIME_METHOD(getSprite)
    RUNTIME_METHOD(setSprite)
    RUNTIME_METHOD(getDrawScale)
    RUNTIME_METHOD(setDrawScale)
    RUNTIME_METHOD(getLineThickness)
    RUNTIME_METHOD(setLineThickness)
    RUNTIME_METHOD(getFillAlpha)
    RUNTIME_METHOD(setFillAlpha)
    RUNTIME_METHOD(getFlags)
    RUNTIME_METHOD(setFlags)
    RUNTIME_CONSTRUCTOR()
RUNTIME_CLASS_TABLE_END(B2DebugDraw)

RUNTIME_CLASS_TABLE(B2World, "com.corvex.physics.B2World")
    RUNTIME_METHOD(step)
    RUNTIME_METHOD(clearForces)
    RUNTIME_METHOD(createBody)
    RUNTIME_METHOD(destroyBody)
    RUNTIME_METHOD(createJoint)
    RUNTIME_METHOD(destroyJoint)
    RUNTIME_METHOD(getBodyList)
    RUNTIME_METHOD(getBodyCount)
    RUNTIME_METHOD(getJointList)
    RUNTIME_METHOD(detachBody)
    RUNTIME_METHOD(attachBody)
    RUNTIME_METHOD(getGroundBody)
    RUNTIME_METHOD(getGravity)
    RUNTIME_METHOD(setGravity)
    RUNTIME_METHOD(getAllowSleep)
    RUNTIME_METHOD(setAllowSleep)
    RUNTIME_METHOD(setScreenBounds)
    RUNTIME_METHOD(getScreenBounds)
    RUNTIME_METHOD(getContactListener)
    RUNTIME_METHOD(setContactListener)
    RUNTIME_METHOD(setDebugDraw)
    RUNTIME_METHOD(drawDebugData)
    RUNTIME_STATIC_FIELD(m_continuousPhysics)
    RUNTIME_STATIC_FIELD(m_warmStarting)
RUNTIME_CLASS_TABLE_END(B2World)

}  // namespace com::corvex::physics
