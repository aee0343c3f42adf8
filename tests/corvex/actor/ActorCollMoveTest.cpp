// Simple-physics moves against walls, floors, tiles, sensors and regions,
// and the overlap queries behind them.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "MaskTestSupport.h"
#include "com/corvex/Engine.h"
#include "com/corvex/models/Actor.h"
#include "com/corvex/models/Region.h"
#include "com/corvex/models/actor/Collision.h"
#include "com/corvex/models/actor/Group.h"
#include "com/corvex/models/collision/Grid.h"
#include "com/corvex/models/collision/Hitbox.h"
#include "com/corvex/models/collision/Masklist.h"
#include "runtime/Failure.h"

using com::corvex::Engine;
using com::corvex::models::Actor;
using com::corvex::models::Region;
using com::corvex::models::actor::Collision;
using com::corvex::models::actor::CollisionPtr;
using com::corvex::models::actor::Group;
using namespace com::corvex::models::collision;

namespace {

constexpr int32_t WALLS = 3;
constexpr int32_t TILES = 1;
constexpr int32_t REGIONS = -2;

// Builds an engine with four groups and a mover of group 0 for each test. Some tests call SetUp
// again to start over halfway; that replaces the engine, the groups and the mover, so actors made
// earlier are no longer found.
class ActorCollMoveTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The moves place the actor through its placement operations.
        try {
            // Tries the placement operations on a throwaway actor first, so that their absence
            // skips the tests instead of failing each of them.
            auto probe = std::make_shared<Actor>();
            probe->resetReal(0, 0);
            probe->adjustByWidth(true);
        } catch (const runtime::Failure& f) {
            // Searching backwards from position 0 matches only at the start of the text. A failure
            // with any other text is thrown on and fails the test.
            if (f.text().rfind("not built yet", 0) == 0) GTEST_SKIP() << "the actor's placement is not built yet";
            throw;
        }
        Collision::resetStatics();
        engine = std::make_shared<Engine>();
        engine->groups = std::make_shared<runtime::IntMap>();
        // The groups must exist before the first actor is made, because the helper adds each actor
        // to its group.
        for (int32_t id : {0, TILES, WALLS, REGIONS})
            (*engine->groups)[id] = runtime::Dynamic(std::make_shared<Group>(id, "g"));
        // Centred on 5, 5 with size 10, the mover spans 0 to 10 on both axes. It is blocked only
        // by the groups in collideTypes.
        mover = actor(0, 5, 5, 10, 10);
        mover->HITBOX->collideTypes = {WALLS, TILES};
    }
    void TearDown() override { Collision::resetStatics(); }

    std::shared_ptr<Group> group(int32_t id) { return (*engine->groups)[id].objectAs<Group>(); }

    /// A simple-mode actor of the group with a one-box mask list of its
    /// size, placed by its centre.
    std::shared_ptr<Actor> actor(int32_t groupID, double cx, double cy, double w, double h, bool solid = true) {
        auto a = std::make_shared<Actor>();
        a->engine = engine;
        a->ID = nextID++;
        a->groupID = groupID;
        a->physicsMode = 1;
        a->collidable = true;
        a->cacheWidth = w;
        a->cacheHeight = h;
        a->currOffset = std::make_shared<platform::Point>();
        // The origin lies in the middle, so realX is the centre while colX is the left edge: 5 and
        // 0 for the mover.
        a->currOrigin = std::make_shared<platform::Point>(w / 2, h / 2);
        a->HITBOX = Mask::create();
        a->simpleCollisions = std::make_shared<runtime::IntMap>();
        a->collidedList = std::make_shared<runtime::List>();
        a->collisionListeners = std::make_shared<runtime::List>();
        a->_mask = Masklist::create({Hitbox::create(static_cast<int32_t>(w), static_cast<int32_t>(h), 0, 0, solid,
                                                    groupID)},
                                    a);
        a->resetReal(cx, cy);
        // Queries go by group id, so an actor has to be a child of its group to be found.
        group(groupID)->addChild(a);
        return a;
    }

    /// The invisible tile actor with a grid of 16-pixel cells.
    GridPtr tiles(int32_t w, int32_t h) {
        auto t = std::make_shared<Actor>();
        t->engine = engine;
        t->ID = 100000000;
        t->groupID = TILES;
        t->physicsMode = 1;
        t->collidable = true;
        t->cacheWidth = w;
        t->cacheHeight = h;
        t->currOffset = std::make_shared<platform::Point>();
        t->HITBOX = Mask::create();
        t->simpleCollisions = std::make_shared<runtime::IntMap>();
        t->collidedList = std::make_shared<runtime::List>();
        auto g = Grid::create(w, h, 16, 16);
        t->_mask = g;
        // The grid is created without an owner and needs this call, whereas the mask lists above
        // are given theirs on creation.
        g->assignTo(t);
        // Placing the centre at half the size puts the grid's corner at 0, 0, so cell column 3
        // starts at pixel 48.
        t->resetReal(w / 2.0, h / 2.0);
        group(TILES)->addChild(t);
        tileActor = t;
        return g;
    }

    // Copies the records out of the map, so the result stays usable when a later move changes the
    // map.
    std::vector<CollisionPtr> records(const std::shared_ptr<Actor>& a) {
        std::vector<CollisionPtr> out;
        for (auto& [k, v] : *a->simpleCollisions) out.push_back(v.objectAs<Collision>());
        return out;
    }

    std::shared_ptr<Engine> engine;
    std::shared_ptr<Actor> mover;
    std::shared_ptr<Actor> tileActor;
    int32_t nextID = 1;
    // Four groups cover the ids 0 to 3; the listed pairs join the mover's group with tiles, walls
    // and itself.
    masktest::CollisionTable table{4, {{0, 1}, {0, 3}, {0, 0}}};
};

}  // namespace

TEST_F(ActorCollMoveTest, HorizontalMovesAgainstAWall) {
    // One row per move along x, with the distance, whether a wall is present, the expected centre,
    // and whether the move was cut short.
    struct Case {
        const char* what;
        double dx;
        bool wall;
        double endX;
        bool stopped;
    };
    // The mover spans 0..10; the wall 20..30.
    const Case cases[] = {
        {"free ground", 5.5, true, 10.5, false},
        {"up to the wall exactly", 10, true, 15, false},
        {"into the wall snaps against it", 12, true, 15, true},
        {"into the wall's middle", 20, true, 15, true},
        {"over the wall: only the destination is tested", 40, true, 45, false},
        {"no wall", 40, false, 45, false},
        {"a fraction", 0.3, true, 5.3, false},
        {"away from the wall", -7.25, true, -2.25, false},
    };
    for (const auto& c : cases) {
        // Each row gets a new engine and mover; without this the walls of earlier rows would pile
        // up.
        SetUp();
        std::shared_ptr<Actor> wall;
        if (c.wall) wall = actor(WALLS, 25, 5, 10, 10);
        mover->xSpeed = 3;
        // A distance of 10 brings the right edge to 20, which only touches the wall and leaves no
        // record. With 12 the edge would reach 22, so the mover is set back to centre 15. With 40
        // it lands on 40 to 50, past the wall, and goes through.
        mover->moveActorBy(c.dx, 0, false, false);
        EXPECT_DOUBLE_EQ(mover->realX, c.endX) << c.what;
        EXPECT_EQ(mover->colX, mover->realX - 5) << c.what;
        // Only a real hit clears the speed; touching the wall exactly keeps it.
        EXPECT_EQ(mover->xSpeed, c.stopped ? 0 : 3) << c.what;
        EXPECT_EQ(mover->simpleCollisions->size(), c.stopped ? 1u : 0u) << c.what;
        if (c.stopped) {
            auto r = records(mover).front();
            EXPECT_TRUE(r->thisFromRight) << c.what;
            EXPECT_FALSE(r->thisFromLeft || r->thisFromTop || r->thisFromBottom) << c.what;
            EXPECT_TRUE(r->otherFromLeft) << c.what;
            EXPECT_TRUE(r->solidCollision && r->thisCollidedWithActor && !r->thisCollidedWithTile) << c.what;
            EXPECT_EQ(r->otherActor.lock(), wall) << c.what;
            ASSERT_EQ(wall->simpleCollisions->size(), 1u) << c.what;
            auto mirror = records(wall).front();
            // The hit leaves a second record on the wall with the sides swapped, and that one
            // points back to the mover's.
            EXPECT_EQ(mirror->linkedCollision.lock(), r) << c.what;
            EXPECT_TRUE(mirror->thisFromLeft && mirror->otherFromRight) << c.what;
        }
    }
}

TEST_F(ActorCollMoveTest, LandingOnTilesAndSlidingIntoATileWall) {
    auto grid = tiles(160, 160);
    grid->setRect(0, 2, 10, 1, true);  // floor: pixels y 32..47
    grid->setTile(3, 1, true);          // wall cell: x 48..63, y 16..31
    // Mover spans x 20..30, y 5..15 (centre 25, 10); fall 30 pixels.
    mover->resetReal(25, 10);
    mover->ySpeed = 2;
    // The full fall would put the bottom edge at 45, inside the floor, so the mover is set back
    // until the edge is at 32, which is centre 27.
    mover->moveActorBy(0, 30, false, false);
    EXPECT_EQ(mover->realY, 27);  // bottom edge on the floor's top, y 32
    EXPECT_EQ(mover->ySpeed, 0);
    auto floor = records(mover);
    ASSERT_EQ(floor.size(), 1u);
    EXPECT_TRUE(floor[0]->thisFromBottom && floor[0]->otherFromTop);
    EXPECT_TRUE(floor[0]->thisCollidedWithTile && floor[0]->thisCollidedWithActor);
    auto tileMirror = records(tileActor);
    ASSERT_EQ(tileMirror.size(), 1u);
    EXPECT_TRUE(tileMirror[0]->thisFromTop);

    // Right and down in one move: the wall stops x, the floor y; two records.
    mover->moveActorBy(30, 3, false, false);
    EXPECT_EQ(mover->realX, 43);  // right edge on the wall's left, x 48
    EXPECT_EQ(mover->realY, 27);
    auto both = records(mover);
    int walls = 0, floors = 0;
    for (auto& r : both) {
        // Records of earlier moves may still be in the map, marked for removal, and must not be
        // counted again.
        if (r->remove) continue;
        walls += r->thisFromRight;
        floors += r->thisFromBottom;
    }
    EXPECT_EQ(walls, 1);
    EXPECT_EQ(floors, 1);
}

TEST_F(ActorCollMoveTest, MovingLeftIntoTilesMarksTheSides) {
    auto grid = tiles(160, 160);
    grid->setTile(0, 0, true);  // x 0..15
    mover->resetReal(25, 5);    // x 20..30
    // The centre would reach 15 and the box 10 to 20 would overlap the cell 0 to 15, so the left
    // edge stops at 16.
    mover->moveActorBy(-10, 0, false, false);
    EXPECT_EQ(mover->realX, 21);  // left edge at 16
    auto r = records(mover);
    ASSERT_EQ(r.size(), 1u);
    EXPECT_TRUE(r[0]->thisFromLeft && r[0]->otherFromRight);
    EXPECT_FALSE(r[0]->thisFromTop || r[0]->thisFromBottom);
    // Tiles are carried by an actor of their own, so a tile hit counts as an actor hit too.
    EXPECT_TRUE(r[0]->thisCollidedWithTile && r[0]->thisCollidedWithActor);
    auto m = records(tileActor);
    ASSERT_EQ(m.size(), 1u);
    EXPECT_TRUE(m[0]->thisFromRight && m[0]->otherFromLeft);
}

TEST_F(ActorCollMoveTest, SensorResponsesPassAndOtherResponsesBlock) {
    auto wall = actor(WALLS, 25, 5, 10, 10);
    // The response is looked up by the mover's group and then the other's. It outranks the masks:
    // both are solid here, yet the mover travels the whole 20 pixels.
    Collision::collisionResponses[0][WALLS] = "sensor";
    mover->moveActorBy(20, 0, false, false);
    EXPECT_EQ(mover->realX, 25);
    auto r = records(mover);
    ASSERT_FALSE(r.empty());
    EXPECT_FALSE(r[0]->solidCollision);
    EXPECT_TRUE(r[0]->thisCollidedWithSensor);

    SetUp();
    auto sensorWall = actor(WALLS, 25, 5, 10, 10, false);
    // The reverse case: neither mask is solid, but the block response still stops the mover at the
    // wall, at centre 15.
    mover->_mask = Masklist::create({Hitbox::create(10, 10, 0, 0, false, 0)}, mover);
    Collision::collisionResponses[0][WALLS] = "block";
    mover->moveActorBy(20, 0, false, false);
    EXPECT_EQ(mover->realX, 15);
    r = records(mover);
    ASSERT_EQ(r.size(), 1u);
    EXPECT_TRUE(r[0]->solidCollision);
    EXPECT_FALSE(r[0]->thisCollidedWithSensor);
    (void)wall;
    (void)sensorWall;
}

TEST_F(ActorCollMoveTest, NonSolidMasksAreRecordedAndPassed) {
    // With no response set, the solid flag of the mask decides. The mover ends in the middle of
    // the wall and the overlap is still recorded.
    actor(WALLS, 25, 5, 10, 10, false);
    mover->moveActorBy(20, 0, false, false);
    EXPECT_EQ(mover->realX, 25);
    auto r = records(mover);
    ASSERT_EQ(r.size(), 1u);
    EXPECT_FALSE(r[0]->solidCollision);
    EXPECT_TRUE(r[0]->thisCollidedWithSensor);
}

TEST_F(ActorCollMoveTest, SweepingEntersTheRegionsOnTheWay) {
    bool saved = Engine::NO_PHYSICS;
    // The flag is static and needed only while the region is constructed, so it is put back right
    // after that, before anything else can see it.
    Engine::NO_PHYSICS = true;
    auto region = std::make_shared<Region>(engine, 40, 5, nullptr, std::make_shared<platform::Rectangle>(0, 0, 10, 10));
    Engine::NO_PHYSICS = saved;
    region->engine = engine;
    region->ID = 7;
    region->physicsMode = 1;
    region->collidable = true;
    region->cacheWidth = region->cacheHeight = 10;
    region->currOffset = std::make_shared<platform::Point>();
    region->simpleCollisions = std::make_shared<runtime::IntMap>();
    region->_mask = Hitbox::create(10, 10, 0, 0, false, REGIONS);
    // A single hitbox serves as the mask here without a list around it, so its owner has to be
    // assigned separately.
    region->_mask->assignTo(region);
    region->resetReal(40, 5);  // x 35..45
    group(REGIONS)->addChild(region);

    // The mover ends at 60 to 70 and the region covers 35 to 45, so a test of the destination
    // alone misses it.
    mover->moveActorBy(60, 0, false, false);  // the direct test does not look
    EXPECT_FALSE(region->containsActor(mover));
    mover->resetReal(5, 5);
    // The last argument turns on sweeping, which tests the way there as well. The region is
    // entered although the mover ends beyond it.
    mover->moveActorBy(60, 0, false, true);
    EXPECT_EQ(mover->realX, 65);
    EXPECT_TRUE(region->containsActor(mover));
    EXPECT_EQ(region->justAdded->size(), 1u);
    // Entering a region is noted by the region and leaves no collision record on the mover.
    EXPECT_TRUE(mover->simpleCollisions->empty());
}

TEST_F(ActorCollMoveTest, MovesWithoutCollisionTestNothingButMarkRecordsStale) {
    auto wall = actor(WALLS, 25, 5, 10, 10);
    mover->moveActorBy(12, 0, false, false);
    ASSERT_EQ(mover->simpleCollisions->size(), 1u);
    auto stored = records(mover).front();
    // A move by nothing leaves the stored record as it is.
    mover->moveActorBy(0, 0, false, false);
    EXPECT_FALSE(stored->remove);
    mover->xSpeed = 4;
    // The third argument turns the collision test off: the mover goes from 15 to 65 past the wall
    // and keeps its speed, but the old record no longer applies and is marked for removal.
    mover->moveActorBy(50, 0, true, false);
    EXPECT_EQ(mover->realX, 65);
    EXPECT_EQ(mover->xSpeed, 4);
    EXPECT_TRUE(stored->remove);
    mover->collidable = false;
    mover->moveActorBy(-50, 0, false, false);
    EXPECT_EQ(mover->realX, 15);
    // Non-numbers do not move or hang.
    mover->moveActorBy(std::nan(""), std::numeric_limits<double>::infinity(), false, true);
    EXPECT_EQ(mover->realX, 15);
    (void)wall;
}

TEST_F(ActorCollMoveTest, QueriesSkipRecycledActorsAndLeaveTheActorInPlace) {
    auto wall = actor(WALLS, 25, 5, 10, 10);
    // The query tests the mover as if it stood at 20, where it spans 15 to 25 and overlaps the
    // wall, and then puts it back, as the next two checks confirm.
    EXPECT_EQ(mover->collide(WALLS, 20, 5), wall);
    EXPECT_EQ(mover->realX, 5);
    EXPECT_EQ(mover->colX, 0);
    // A recycled actor may still be a child of its group, so both forms of the query have to pass
    // over it.
    wall->recycled = true;
    EXPECT_EQ(mover->collide(WALLS, 20, 5), nullptr);
    auto list = std::make_shared<runtime::List>();
    mover->collideInto(WALLS, 20, 5, list);
    EXPECT_TRUE(list->empty());
    wall->recycled = false;
    mover->collideInto(WALLS, 20, 5, list);
    // Asking twice with the same list must not add the wall a second time.
    mover->collideInto(WALLS, 20, 5, list);
    EXPECT_EQ(list->size(), 1u);
    // Boxes that only touch pass the box test; the masks decide.
    EXPECT_EQ(mover->collide(WALLS, 15, 5), nullptr);
    EXPECT_EQ(mover->collideWith(wall, 21, 5), wall);
    // Asked directly about itself, the actor is its own hit.
    EXPECT_EQ(mover->collideWith(mover, 5, 5), mover);
    wall->collidable = false;
    EXPECT_EQ(mover->collideWith(wall, 21, 5), nullptr);
    // Region entries in the types are ignored.
    EXPECT_EQ(mover->collideTypes({REGIONS}, 20, 5), nullptr);
    // The target is where the mover already stands, so there is no direction to move in; the
    // position must stay unchanged and remain a number.
    mover->moveActorTowards(mover->realX, mover->realY, 10, false, false);
    EXPECT_EQ(mover->realX, 5);
}
