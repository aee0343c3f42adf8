// Groups, collision records and their pools, contact points, the
// collision-response table and the pair record.

#include <gtest/gtest.h>

#include "com/corvex/models/Actor.h"
#include "com/corvex/models/actor/ActorType.h"
#include "com/corvex/models/actor/Collision.h"
#include "com/corvex/models/actor/CollisionPoint.h"
#include "com/corvex/models/actor/Group.h"
#include "com/corvex/models/collision/CollisionInfo.h"
#include "com/corvex/models/collision/Hitbox.h"
#include "runtime/Dynamic.h"

using com::corvex::models::Actor;
using namespace com::corvex::models::actor;
using com::corvex::models::collision::CollisionInfo;
using com::corvex::models::collision::Hitbox;

namespace {

// Pools and the response table are static members, so a record left behind by one test could be
// handed out by get() in the next. SetUp resets them for this test, and TearDown runs the same
// resets so that nothing stays for other suites in the same process.
class ActorCollRecordsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Collision::resetStatics();
        CollisionPoint::resetStatics();
        CollisionInfo::resetStatics();
    }
    void TearDown() override { SetUp(); }
};

// The actors and the link are weak pointers, and expired() is also true once the target has died.
// The caller therefore has to keep the actor alive, or the check would pass without any reset.
// groupA and groupB are left out on purpose, because clear() keeps them.
void expectCleared(const Collision& c) {
    EXPECT_FALSE(c.thisFromTop || c.thisFromLeft || c.thisFromBottom || c.thisFromRight);
    EXPECT_FALSE(c.otherFromTop || c.otherFromLeft || c.otherFromBottom || c.otherFromRight);
    EXPECT_FALSE(c.thisCollidedWithActor || c.thisCollidedWithTile || c.thisCollidedWithSensor ||
                 c.thisCollidedWithTerrain);
    EXPECT_FALSE(c.otherCollidedWithActor || c.otherCollidedWithTile || c.otherCollidedWithSensor ||
                 c.otherCollidedWithTerrain);
    EXPECT_FALSE(c.useBounds || c.remove || c.solidCollision);
    EXPECT_TRUE(c.thisActor.expired() && c.otherActor.expired() && c.actorA.expired() && c.actorB.expired());
    EXPECT_FALSE(c.thisShape || c.otherShape || c.maskA || c.maskB);
    EXPECT_TRUE(c.linkedCollision.expired());
    EXPECT_TRUE(c.points->empty());
    EXPECT_EQ(c.bounds->x, 0);
    EXPECT_EQ(c.bounds->width, 0);
}

// Sets something in each family of fields that expectCleared looks at, except the shapes and the
// link. The groups get two different values, so a test can tell whether they were kept or zeroed.
// The contact point comes from the point pool, which lets a test see whether clearing gives it
// back.
void dirty(Collision& c, const std::shared_ptr<Actor>& a) {
    c.thisFromTop = c.otherFromRight = c.thisCollidedWithTile = c.otherCollidedWithSensor = true;
    c.useBounds = c.remove = c.solidCollision = true;
    c.thisActor = c.otherActor = c.actorA = c.actorB = a;
    c.maskA = c.maskB = Hitbox::create();
    c.bounds->x = 5;
    c.bounds->width = 7;
    c.groupA = 4;
    c.groupB = 9;
    c.points->push_back(runtime::Dynamic(CollisionPoint::get(1, 2, 0, 1)));
}

}  // namespace

TEST_F(ActorCollRecordsTest, GroupTextAndMembers) {
    Group g(4, "Enemies");
    EXPECT_EQ(g.sID, "[Group 4,Enemies]");
    EXPECT_EQ(g.toString(), "[Group 4,Enemies]");
    auto a = std::make_shared<Actor>();
    auto b = std::make_shared<Actor>();
    g.addChild(a);
    g.addChild(b);
    // A second add of the same actor is not filtered, so the list is a, b, a. removeChild then
    // takes out the first match and leaves b, a.
    g.addChild(a);
    EXPECT_EQ(g.list->size(), 3u);
    g.removeChild(a);
    ASSERT_EQ(g.list->size(), 2u);
    EXPECT_EQ((*g.list)[0].object(), b);
    EXPECT_EQ((*g.list)[1].object(), a);
    // Removing an actor that is not a member changes nothing.
    g.removeChild(std::make_shared<Actor>());
    EXPECT_EQ(g.list->size(), 2u);
    EXPECT_EQ(g.getField("sID").toText(), "[Group 4,Enemies]");
}

TEST_F(ActorCollRecordsTest, PoolHandsOutClearedRecordsOnly) {
    auto fresh = Collision::get();
    expectCleared(*fresh);
    auto a = std::make_shared<Actor>();
    dirty(*fresh, a);
    Collision::recycle(fresh);
    ASSERT_EQ(Collision::recycledCollisions.size(), 1u);
    // recycle() already clears the record on its way into the pool, before anybody asks for it
    // again.
    expectCleared(*fresh);
    EXPECT_EQ(fresh->groupA, 4);  // clear keeps the groups
    // Written to after it went back (a holder that kept it): still clean.
    dirty(*fresh, a);
    // get() has to clear once more, since a late holder may have written to the pooled record. It
    // also zeroes the groups: clear() alone would leave 4 and 9 here.
    auto again = Collision::get();
    EXPECT_EQ(again, fresh);
    expectCleared(*again);
    EXPECT_EQ(again->groupA, 0);
    EXPECT_EQ(again->groupB, 0);
    EXPECT_TRUE(Collision::recycledCollisions.empty());
    // The removed points were not pooled.
    EXPECT_TRUE(CollisionPoint::freedCollisionPoints.empty());
}

TEST_F(ActorCollRecordsTest, SwitchDataMirrorsAndLinks) {
    auto p = std::make_shared<Actor>();
    auto q = std::make_shared<Actor>();
    auto r = Collision::get();
    r->thisActor = p;
    r->otherActor = q;
    r->actorA = p;
    r->actorB = q;
    r->thisFromLeft = true;
    r->otherFromBottom = true;
    r->thisCollidedWithTile = true;
    r->otherCollidedWithSensor = true;
    r->solidCollision = true;
    r->useBounds = true;
    r->groupA = 3;
    r->groupB = 1;
    r->maskA = Hitbox::create();
    r->points->push_back(runtime::Dynamic(CollisionPoint::get(1, 1, 0, 1)));
    auto s = Collision::get();
    s->remove = true;
    s->bounds->x = 42;
    // switchData fills s as the same contact seen from the other actor. What belongs to "this" and
    // "other" changes sides, while actorA, actorB, the groups and the masks keep their order. Both
    // records then hold a weak link to each other.
    EXPECT_EQ(r->switchData(s), s);
    EXPECT_EQ(r->linkedCollision.lock(), s);
    EXPECT_EQ(s->linkedCollision.lock(), r);
    EXPECT_EQ(s->thisActor.lock(), q);
    EXPECT_EQ(s->otherActor.lock(), p);
    EXPECT_EQ(s->actorA.lock(), p);
    EXPECT_EQ(s->actorB.lock(), q);
    // r had thisFromLeft and otherFromBottom, so the mirror has otherFromLeft and thisFromBottom.
    EXPECT_TRUE(s->otherFromLeft);
    EXPECT_TRUE(s->thisFromBottom);
    EXPECT_FALSE(s->thisFromLeft);
    EXPECT_TRUE(s->otherCollidedWithTile);
    EXPECT_TRUE(s->thisCollidedWithSensor);
    EXPECT_TRUE(s->solidCollision && s->useBounds);
    EXPECT_EQ(s->groupA, 3);
    EXPECT_EQ(s->maskA, r->maskA);
    EXPECT_TRUE(s->remove);            // left as it was
    EXPECT_EQ(s->bounds->x, 42);       // likewise
    EXPECT_EQ(s->points, r->points);   // the same list
    // clear() empties the list in place, and because the list is shared, r loses its points too.
    s->clear();
    EXPECT_TRUE(r->points->empty());

    auto lonely = Collision::get();
    lonely->linkedCollision = r;
    // Without a target there is nothing to mirror, and the existing link must survive the call.
    EXPECT_EQ(lonely->switchData(nullptr), nullptr);
    EXPECT_EQ(lonely->linkedCollision.lock(), r);
}

TEST_F(ActorCollRecordsTest, RecyclingARecordLeavesItsMirrorsPointsAlone) {
    auto body = std::make_shared<Collision>();
    body->points->push_back(runtime::Dynamic(CollisionPoint::get(3, 4, 0, -1)));
    body->points->push_back(runtime::Dynamic(CollisionPoint::get(5, 6, 0, -1)));
    auto reverse = Collision::get();
    body->switchData(reverse);
    // The mirror shares its point list with body. Recycling must detach that list before clearing,
    // otherwise the two points of a record still in use would vanish.
    Collision::recycle(reverse);
    EXPECT_EQ(body->points->size(), 2u);
    auto reused = Collision::get();
    EXPECT_TRUE(reused->points->empty());
    EXPECT_NE(reused->points, body->points);
    // If the reused record still held body's list, this push would raise its size to 3.
    reused->points->push_back(runtime::Dynamic(CollisionPoint::get(0, 0, 0, 0)));
    EXPECT_EQ(body->points->size(), 2u);
}

TEST_F(ActorCollRecordsTest, ResponsesAreStoredBothWaysByGroup) {
    auto type = std::make_shared<ActorType>(1, -1, "Walker", 3, 0, nullptr, nullptr, 1, false, false, false);
    auto group = std::make_shared<Group>(5, "Walls");
    // The type counts through its group number 3 and the group through its own number 5. The text
    // is stored under [3][5] and [5][3], so a lookup works from either side.
    Collision::addResponse(type, group, "sensor");
    EXPECT_EQ(Collision::collisionResponses[3][5], "sensor");
    EXPECT_EQ(Collision::collisionResponses[5][3], "sensor");
    // Swapped arguments address the same pair, so the later response replaces the earlier one in
    // both directions.
    Collision::addResponse(group, type, "solid");
    EXPECT_EQ(Collision::collisionResponses[3][5], "solid");
    // A plain actor and a null argument both fall back to group -1.
    Collision::addResponse(std::make_shared<Actor>(), nullptr, "sensor");
    EXPECT_EQ(Collision::collisionResponses[-1][-1], "sensor");
    Collision::resetStatics();
    EXPECT_TRUE(Collision::collisionResponses.empty());
}

TEST_F(ActorCollRecordsTest, PointPoolIsAStack) {
    auto a = CollisionPoint::get(1, 2, 3, 4);
    EXPECT_EQ(a->x, 1);
    EXPECT_EQ(a->normalY, 4);
    auto b = CollisionPoint::get(0, 0, 0, 0);
    CollisionPoint::free(a);
    CollisionPoint::free(b);
    // Each free pushes, without looking for the point in the pool. The stack is now a, b, b, so b
    // comes out twice before a.
    CollisionPoint::free(b);
    EXPECT_EQ(CollisionPoint::freedCollisionPoints.size(), 3u);
    auto c = CollisionPoint::get(9, 8, 7, 6);
    EXPECT_EQ(c, b);
    EXPECT_EQ(c->x, 9);
    EXPECT_EQ(c->normalY, 6);
    EXPECT_EQ(CollisionPoint::get(0, 0, 0, 0), b);
    EXPECT_EQ(CollisionPoint::get(0, 0, 0, 0), a);
    // The pool is empty by now, so a new point is made. The test still holds a, so the new point
    // cannot share its address.
    EXPECT_NE(CollisionPoint::get(0, 0, 0, 0), a);
}

TEST_F(ActorCollRecordsTest, CollisionInfoPoolKeepsValues) {
    auto info = CollisionInfo::getCollisionInfo();
    EXPECT_TRUE(info->solidCollision);
    info->min = -3;
    info->solidCollision = false;
    info->reset();
    EXPECT_EQ(info->min, 0);
    EXPECT_TRUE(info->solidCollision);
    // Unlike Collision, this pool hands a record out with its old values: max is still 8 after the
    // round trip. A user who needs defaults has to call reset(), which also turns solidCollision
    // back to true.
    info->max = 8;
    CollisionInfo::recycle(info);
    auto back = CollisionInfo::getCollisionInfo();
    EXPECT_EQ(back, info);
    EXPECT_EQ(back->max, 8);
}
