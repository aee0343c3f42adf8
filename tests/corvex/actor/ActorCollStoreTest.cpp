// The simple-collision store of an actor: matching a record against the
// stored ones, replacing and mirroring, marking stale, disposal, and the
// dispatch to the listeners.

#include <gtest/gtest.h>

#include <vector>

#include "com/corvex/models/Actor.h"
#include "com/corvex/models/actor/Collision.h"
#include "com/corvex/models/collision/Hitbox.h"
#include "runtime/Failure.h"
#include "runtime/Function.h"

using com::corvex::models::Actor;
using com::corvex::models::actor::Collision;
using com::corvex::models::actor::CollisionPtr;
using com::corvex::models::collision::Hitbox;
using com::corvex::models::collision::HitboxPtr;

namespace {

// A default-constructed actor is given just the record map and the listener list, which is enough
// for the store and dispatch methods in these tests. No engine, body or sprite is needed.
std::shared_ptr<Actor> storeActor() {
    auto a = std::make_shared<Actor>();
    a->simpleCollisions = std::make_shared<runtime::IntMap>();
    a->collisionListeners = std::make_shared<runtime::List>();
    return a;
}

// Two actors, p and q, each with an own store. The tests drive p; q is there to hold the mirrors
// and to show what reaches the other side of a contact.
class ActorCollStoreTest : public ::testing::Test {
protected:
    void SetUp() override { Collision::resetStatics(); }
    void TearDown() override { Collision::resetStatics(); }

    std::shared_ptr<Actor> p = storeActor();
    std::shared_ptr<Actor> q = storeActor();
    // The three masks have equal sizes and differ in the last argument: 3 for the actors' masks, 1
    // for the tile mask. The tile cases below rest on that number.
    HitboxPtr maskP = Hitbox::create(10, 10, 0, 0, true, 3);
    HitboxPtr maskQ = Hitbox::create(10, 10, 0, 0, true, 3);
    HitboxPtr tiles = Hitbox::create(10, 10, 0, 0, true, 1);

    /// P's record of a hit on the mask, with its mirror stored with Q, as a
    /// move makes them.
    CollisionPtr hit(const HitboxPtr& other, bool horizontal, bool solid = true) {
        // A new record is made for each hit, even a repeated one, so it is up to addCollision to
        // find the stored record it replaces.
        auto r = Collision::get();
        r->thisActor = p;
        r->otherActor = q;
        r->maskA = maskP;
        r->maskB = other;
        r->solidCollision = solid;
        (horizontal ? r->thisFromRight : r->thisFromBottom) = true;
        p->addCollision(r);
        // A repeated hit inherits the link of the record it replaces, and its mirror is refreshed
        // inside addCollision. Only a hit that is new to the store still has no link here and
        // needs a mirror. Making one regardless would replace q's record instead of refreshing it.
        if (r->linkedCollision.expired()) {
            auto m = Collision::get();
            r->switchData(m);
            q->addCollision(m);
        }
        return r;
    }

    // Gives null for a key that is not stored, so a test can assert on the result before using it.
    CollisionPtr stored(const std::shared_ptr<Actor>& a, int32_t key) {
        auto it = a->simpleCollisions->find(key);
        return it == a->simpleCollisions->end() ? nullptr : it->second.objectAs<Collision>();
    }
};

}  // namespace

TEST_F(ActorCollStoreTest, SameMasksMatchInEitherOrderUnlessATileIsMetOnTheOtherAxis) {
    // tileMask picks the other mask, the horizontal flags pick the side that was hit, and crossed
    // swaps maskA and maskB in the new record. sameCollision is the expected match.
    struct Case {
        const char* what;
        bool tileMask;
        bool storedSolid;
        bool storedHorizontal, newHorizontal;
        bool crossed;
        bool sameCollision;
    };
    // A solid tile mask can be floor and wall at once, so a stored top hit and a new right hit
    // stay apart. With any one of these changed, be it the tile mask, the solid flag or the axis,
    // the records match.
    const Case cases[] = {
        {"actor, other axis", false, true, true, false, false, true},
        {"actor, crossed masks", false, true, true, true, true, true},
        {"tile, same axis", true, true, true, true, false, true},
        {"tile, other axis: floor and wall", true, true, false, true, false, false},
        {"tile, other axis, not solid", true, false, false, true, false, true},
    };
    for (const auto& c : cases) {
        p->simpleCollisions->clear();
        // The count must go back together with the map, because new keys are taken from it. The
        // first record then gets key 0, which the expectation relies on.
        p->collisionsCount = 0;
        auto other = c.tileMask ? tiles : maskQ;
        auto first = Collision::get();
        first->maskA = maskP;
        first->maskB = other;
        first->solidCollision = c.storedSolid;
        (c.storedHorizontal ? first->thisFromLeft : first->thisFromTop) = true;
        p->addCollision(first);
        auto next = Collision::get();
        next->maskA = c.crossed ? other : maskP;
        next->maskB = c.crossed ? maskP : other;
        (c.newHorizontal ? next->thisFromRight : next->thisFromBottom) = true;
        // alreadyCollided answers with the key of the match, not a truth value: 0 is a match and
        // -1 means none.
        EXPECT_EQ(p->alreadyCollided(next), c.sameCollision ? 0 : -1) << c.what;
    }
    auto unrelated = Collision::get();
    unrelated->maskA = Hitbox::create();
    EXPECT_EQ(p->alreadyCollided(unrelated), -1);
}

TEST_F(ActorCollStoreTest, ARepeatedHitTakesTheOldKeyAndRefreshesTheMirror) {
    auto first = hit(maskQ, true);
    ASSERT_EQ(p->collisionsCount, 1);
    ASSERT_EQ(q->collisionsCount, 1);
    auto mirror = stored(q, 0);
    ASSERT_TRUE(mirror);
    EXPECT_EQ(mirror->linkedCollision.lock(), first);

    for (int step = 0; step < 10; ++step) {
        // Called on p alone, yet q's mirror is marked too, through the link. The next hit has to
        // unmark both, or the disposal below would drop a contact that still exists.
        p->clearCollisionInfoList();
        EXPECT_TRUE(stored(p, 0)->remove);
        EXPECT_TRUE(mirror->remove);
        // The new record moves into key 0 and takes over the mirror, so ten repeats leave both
        // counts at 1 instead of growing them to 11.
        auto again = hit(maskQ, true);
        EXPECT_EQ(p->collisionsCount, 1);
        EXPECT_EQ(q->collisionsCount, 1);
        EXPECT_EQ(stored(p, 0), again);
        EXPECT_EQ(stored(q, 0), mirror);  // refreshed in place
        EXPECT_EQ(mirror->linkedCollision.lock(), again);
        EXPECT_EQ(again->linkedCollision.lock(), mirror);
        EXPECT_FALSE(again->remove);
        EXPECT_FALSE(mirror->remove);
        p->disposeRemovedCollisionInfo();
        q->disposeRemovedCollisionInfo();
        EXPECT_EQ(p->simpleCollisions->size(), 1u);
    }
    // The replaced records went back to the pool, cleared.
    ASSERT_FALSE(Collision::recycledCollisions.empty());
    EXPECT_TRUE(Collision::recycledCollisions.back()->thisActor.expired());
}

TEST_F(ActorCollStoreTest, FloorAndWallOfOneTileMaskAreTwoRecords) {
    // The first hit is vertical and the second horizontal on the same solid tile mask, which gives
    // two keys.
    hit(tiles, false);
    hit(tiles, true);
    EXPECT_EQ(p->collisionsCount, 2);
    EXPECT_EQ(p->simpleCollisions->size(), 2u);
    // Two hits of a non-solid pair on different axes stay one record.
    auto sensor = Hitbox::create(10, 10, 0, 0, false, 1);
    hit(sensor, false, false);
    hit(sensor, true, false);
    EXPECT_EQ(p->collisionsCount, 3);
}

TEST_F(ActorCollStoreTest, DisposalDropsStaleRecordsAndRecountsKeys) {
    struct Case {
        std::vector<int32_t> stale;
        int32_t count;
    };
    // The count ends as the highest surviving key plus one, not as the number of survivors. With
    // key 0 stale, keys 1 and 2 remain and the count stays 3; with 1 and 2 stale, key 0 remains
    // and the count is 1.
    const Case cases[] = {{{2}, 2}, {{0}, 3}, {{0, 1, 2}, 0}, {{1}, 3}, {{}, 3}, {{1, 2}, 1}};
    for (const auto& c : cases) {
        p->simpleCollisions->clear();
        p->collisionsCount = 0;
        for (int i = 0; i < 3; ++i) {
            auto r = Collision::get();
            // An own mask for each record keeps them from matching one another, so the keys are 0,
            // 1 and 2.
            r->maskA = Hitbox::create();
            p->addCollision(r);
        }
        for (int32_t key : c.stale) stored(p, key)->remove = true;
        p->disposeRemovedCollisionInfo();
        EXPECT_EQ(p->collisionsCount, c.count);
        EXPECT_EQ(p->simpleCollisions->size(), 3 - c.stale.size());
    }
    // With nothing stored the operations leave the map alone.
    p->simpleCollisions->clear();
    p->collisionsCount = 0;
    (*p->simpleCollisions)[7] = runtime::Dynamic(Collision::get());
    // Key 7 lies outside a count of 0, so the stale record is not looked at and stays.
    stored(p, 7)->remove = true;
    p->disposeRemovedCollisionInfo();
    EXPECT_EQ(p->simpleCollisions->size(), 1u);
}

TEST_F(ActorCollStoreTest, DispatchCallsEveryListenerOncePerFreshRecord) {
    auto record = hit(maskQ, true);
    std::vector<std::string> calls;
    runtime::Dynamic selfRemoving;
    selfRemoving = runtime::makeFunction([&](const runtime::List& args) {
        calls.push_back("first");
        EXPECT_EQ(args[0].object(), record);
        // The second argument is the actor's own listener list, not a copy, so a listener can take
        // itself off. lastCollided is already set to the other actor when the listener runs.
        auto list = args[1].list();
        ASSERT_TRUE(list);
        EXPECT_EQ(list, p->collisionListeners);
        EXPECT_EQ(Actor::lastCollided.lock(), q);
        // The erase shifts the remaining listeners down by one while the dispatch is running.
        // "second" must still be called, which a plain index into the live list would skip.
        list->erase(list->begin());
    });
    p->collisionListeners->push_back(selfRemoving);
    p->collisionListeners->push_back(runtime::makeFunction([&](const runtime::List&) { calls.push_back("second"); }));
    // A failure thrown by one listener must not keep the following ones from being called.
    p->collisionListeners->push_back(
        runtime::makeFunction([&](const runtime::List&) { throw runtime::Failure("listener trouble"); }));
    p->collisionListeners->push_back(runtime::makeFunction([&](const runtime::List&) { calls.push_back("last"); }));
    p->handleCollisionsSimple();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second", "last"}));

    // Stale records are not reported.
    calls.clear();
    p->clearCollisionInfoList();
    p->handleCollisionsSimple();
    EXPECT_TRUE(calls.empty());
    p->disposeRemovedCollisionInfo();
    EXPECT_EQ(p->collisionsCount, 0);
    EXPECT_TRUE(p->simpleCollisions->empty());
}

TEST_F(ActorCollStoreTest, ListenersMayChangeTheStoreWhileItIsReported) {
    hit(maskQ, true);
    hit(tiles, false);
    hit(tiles, true);
    int calls = 0;
    p->collisionListeners->push_back(runtime::makeFunction([&](const runtime::List&) {
        // hit() stores another record in the middle of the pass and the erase takes one out,
        // possibly one that is still to be reported.
        ++calls;
        // A move from a listener: stored records replaced and added.
        hit(Hitbox::create(), true);
        p->simpleCollisions->erase(p->simpleCollisions->begin());
    }));
    p->handleCollisionsSimple();
    // Three records were stored at the start, and those added on the way are not reported in this
    // pass. How many of the three are reached depends on what the listener erased, hence a range.
    EXPECT_GE(calls, 1);
    EXPECT_LE(calls, 3);
    // A listener that tears the actor down ends the pass.
    calls = 0;
    p->collisionListeners->clear();
    p->collisionListeners->push_back(runtime::makeFunction([&](const runtime::List&) {
        ++calls;
        // Each earlier call added one record and erased one, so several are still stored here.
        // Dropping the map is what limits the pass to a single call.
        p->simpleCollisions = nullptr;
    }));
    p->handleCollisionsSimple();
    EXPECT_EQ(calls, 1);
}
