// Game actors on the small keep: a walker runs into the pillar's faces and
// stops, and walks freely where nothing stands; it rests on the floor under
// gravity; projectiles fly straight and end at a wall, at the map's edge or
// when their life runs out, leaving their map's list.

#include "ActorsTestSupport.h"

#include <algorithm>
#include <vector>

#include "game/actors/YCircle.h"
#include "game/actors/YCylinder.h"
#include "game/ai/YGraph.h"
#include "game/player/Projectile.h"
#include "game/world/Tile.h"

namespace {

using game::player::Projectile;
using KeepMovementTest = actors_test::KeepStage;

TEST_F(KeepMovementTest, AWalkerStopsAtTheWallPlaneItRunsInto) {
    // Footprint radius 8 (a quarter tile); 4 pixels per step (40 per ms of
    // the 10 ms step). The pillar stands on cell (0, 0): its south face at
    // y = 32, its east face at x = 32.
    struct Row {
        const char* name;
        double x, y, vx, vy;
        double endX, endY;
        bool stops;
    } rows[] = {
        {"north into the pillar's south face", 16, 52, 0, -40, 16, 40, true},
        {"west into the pillar's east face", 52, 16, -40, 0, 40, 16, true},
        {"east along the hall, nothing in the way", 16, 80, 40, 0, 56, 80, false},
    };
    const auto walker = actorType("walker");
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        auto ya = place(walker, r.x, r.y, 0);
        ASSERT_NE(ya, nullptr);
        EXPECT_EQ(ya->bounding_cyl->base->radius, 8);
        ya->vx = r.vx, ya->vy = r.vy;
        std::vector<double> xs, ys;
        for (int step = 0; step < 10; ++step) {
            ya->update();
            xs.push_back(ya->gx);
            ys.push_back(ya->gy);
        }
        EXPECT_NEAR(ya->gx, r.endX, 0.05);
        EXPECT_NEAR(ya->gy, r.endY, 0.05);
        if (r.stops) {
            // Stopped well before the last step, the velocity still set.
            EXPECT_EQ(xs[9], xs[5]);
            EXPECT_EQ(ys[9], ys[5]);
            EXPECT_NE(ya->vx + ya->vy, 0);
        }
        // Gravity keeps it on the floor; the footprint follows it.
        EXPECT_EQ(ya->gz, 0);
        EXPECT_EQ(ya->bounding_cyl->base->x, ya->gx);
        EXPECT_EQ(ya->bounding_cyl->base->y, ya->gy);
        ya->killMe();
    }
    EXPECT_TRUE(codes().empty()) << (messages().empty() ? "" : messages().front());
}

// A walker stops at another walker in its way however that one came there:
// its circle written by name between two moves (the moves keep a copy of
// their sector's circles), then moved off by its own code.
TEST_F(KeepMovementTest, AWalkerStopsAtAnotherWhereverThatOneWasPut) {
    const auto walker = actorType("walker");
    auto a = place(walker, 16, 80, 0);
    auto b = place(walker, 16, 48, 0);  // a row off the walk, in the hall
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    a->vx = 40;
    a->update();  // b far off
    const double x0 = a->gx;
    b->bounding_cyl->base->setFieldByName("x", runtime::Dynamic(x0 + 20));
    b->bounding_cyl->base->setFieldByName("y", runtime::Dynamic(80));
    for (int step = 0; step < 5; ++step) a->update();
    // Held off: its centre more than a radius short of b's.
    EXPECT_LT(a->gx, b->bounding_cyl->base->x - 8);
    b->set_gy(48);
    const double stopped = a->gx;
    for (int step = 0; step < 5; ++step) a->update();
    EXPECT_GT(a->gx, stopped + 15);
    a->killMe();
    b->killMe();
    EXPECT_TRUE(codes().empty()) << (messages().empty() ? "" : messages().front());
}

TEST_F(KeepMovementTest, ProjectilesFlyStraightAndEnd) {
    const auto type = boltType();
    struct Row {
        const char* name;
        double x, y, vx, vy;
        int life;
        int endsOnStep;
        double lastX, lastY;
    } rows[] = {
        // Footprint radius 4: the pillar's south face (y = 32) is crossed
        // by the 11th move, from y = 38.
        {"north into the pillar", 16, 78, 0, -40, 100, 11, 16, 38},
        // Its centre would leave the grid on the 20th move, from x = 2.
        {"west out of the map", 78, 80, -40, 0, 100, 20, 2, 80},
        {"slowly, until its life runs out", 48, 80, 1, 0, 3, 3, 48.2, 80},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        type->max_life_ticks = r.life;
        const auto ya = Projectile::makeProjectile(type, r.x, r.y, 16);
        ASSERT_NE(ya, nullptr);
        const auto p = ya->projectile.lock();
        ASSERT_NE(p, nullptr);
        EXPECT_FALSE(ya->gravity);
        ASSERT_EQ(map->projectiles.size(), 1u);
        EXPECT_EQ(map->projectiles[0], p);
        const double gz = ya->gz;
        ya->vx = r.vx, ya->vy = r.vy;
        int step = 0;
        double lastX = ya->gx, lastY = ya->gy;
        while (p->yactor && step < 50) {
            lastX = ya->gx, lastY = ya->gy;
            p->update();
            ++step;
        }
        EXPECT_EQ(step, r.endsOnStep);
        EXPECT_NEAR(lastX, r.lastX, 1e-9);
        EXPECT_NEAR(lastY, r.lastY, 1e-9);
        EXPECT_EQ(ya->gz, gz);  // no gravity
        // Gone from its map's list and the sectors; its engine actor let go.
        EXPECT_TRUE(map->projectiles.empty());
        EXPECT_EQ(p->actor, nullptr);
        for (const auto& s : map->sectors)
            for (const auto& a : s->population) EXPECT_NE(a, ya);
    }
    // A point in the pillar makes none.
    EXPECT_EQ(Projectile::makeProjectile(type, 16, 16, 16), nullptr);
    EXPECT_TRUE(map->projectiles.empty());
    EXPECT_TRUE(codes().empty()) << (messages().empty() ? "" : messages().front());
}

// A game actor of a projectile type that no engine projectile holds (a
// behaviour's shot) ends at the wall and at the map's edge as well, on the
// same step as an engine projectile would: it never rests against the wall.
TEST_F(KeepMovementTest, AShotWithoutAnEngineProjectileEndsAtTheWall) {
    const auto type = boltType();
    const auto shot = game::resources::ResourceHandler::getYActorTypeByName(*type->yatname);
    ASSERT_TRUE(shot && shot->projectile);
    struct Row {
        const char* name;
        double x, y, vx, vy;
        int endsOnStep;
    } rows[] = {
        {"north into the pillar", 16, 78, 0, -40, 11},
        {"west out of the map", 78, 80, -40, 0, 20},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        const auto ya = place(shot, r.x, r.y, 16);
        ASSERT_NE(ya, nullptr);
        ASSERT_TRUE(ya->isProjectile);
        ASSERT_TRUE(ya->projectile.expired());
        const auto owner = ya->ownerActor();
        ya->gravity = false;
        ya->vx = r.vx, ya->vy = r.vy;
        int step = 0;
        while (!owner->recycled && step < 50) {
            ya->update();
            ++step;
        }
        EXPECT_EQ(step, r.endsOnStep);
        EXPECT_TRUE(owner->recycled);
        for (const auto& s : map->sectors)
            for (const auto& a : s->population) EXPECT_NE(a, ya);
    }
    EXPECT_TRUE(codes().empty()) << (messages().empty() ? "" : messages().front());
}

// A walker at the hall's south edge walks north into another standing
// over it: the push back from the other, added to its step, is a move off
// the map (the hall ends at y = 96), which is not made; it stays on the
// map, and so does a walker pushed toward the pillar's cell. The player,
// pushed so by a guard at the guard room's south wall, once stood off the
// grid and the next step ended the game (YA13: Null node (10,0,0)).
TEST_F(KeepMovementTest, APushFromAnotherNeverCarriesAWalkerOffItsCells) {
    const auto walker = actorType("walker");
    const struct {
        const char* name;
        double x, y, vx, vy, otherX, otherY;
    } rows[] = {
        {"south, off the map", 48, 95, 0, -4, 48, 85},
        {"west, into the pillar", 33, 16, 4, 0, 43, 16},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        const auto mover = place(walker, r.x, r.y, 0), other = place(walker, r.otherX, r.otherY, 0);
        ASSERT_NE(mover, nullptr);
        ASSERT_NE(other, nullptr);
        mover->vx = r.vx, mover->vy = r.vy;
        for (int step = 0; step < 5; ++step) {
            mover->update();
            const auto n = map->nodeAtGridXYZ(mover->gx, mover->gy, mover->gz);
            ASSERT_TRUE(n && n->nodeIsWalkable()) << "at " << mover->gx << "," << mover->gy << " after step " << step;
        }
        mover->killMe();
        other->killMe();
    }
    EXPECT_TRUE(codes().empty()) << (messages().empty() ? "" : messages().front());
}

// The keep's two steps (cells (1, 3) and (2, 3), rising south a quarter of
// a level each, 16 pixels) climbed by a walker heading south from the foot
// of the low one: with air above them it climbs both; under a pillar it
// climbs no higher than it stands, and walks back down from there.
TEST_F(KeepMovementTest, AWalkerClimbsAStairOnlyWhereNoWallStandsAboveIt) {
    const auto walker = actorType("walker");
    const auto tiles = actors_test::ResourceHandler::getTileset("keep");
    ASSERT_NE(tiles, nullptr);
    const auto pillar = tiles->getTileID(2);
    ASSERT_TRUE(pillar && pillar->structureType == 2);
    const struct {
        const char* name;
        bool lowCovered, highCovered;
        double least, most;  // how high it rises, in pixels
    } rows[] = {
        {"air above both", false, false, 24, 32},  // up the high step until the map's south wall
        {"a pillar above the high step", false, true, 12, 16},  // up the low step, short of the high one
        {"a pillar above both", true, true, 0.5, 0.5},
    };
    // The cell above a step made a pillar or air again.
    auto above = [&](std::int32_t row, const std::shared_ptr<game::world::Tile>& tile) {
        map->deleteYGraphNode(row, 3, 1);
        map->addYGraphNode(tile, row, 3, 1);
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        if (r.lowCovered) above(1, pillar);
        if (r.highCovered) above(2, pillar);
        const auto w = place(walker, 112, 33, 0.5);
        ASSERT_NE(w, nullptr);
        w->vy = 40;
        double top = 0;
        for (int step = 0; step < 20; ++step) {
            w->update();
            top = std::max(top, w->gz);
            // Never in the level above where a pillar stands.
            const auto n = map->nodeAtGridXYZ(w->gx, w->gy, w->gz + 1);
            ASSERT_TRUE(n && n->nodeIsOccupiable()) << "at " << w->gy << ", " << w->gz << " after step " << step;
        }
        EXPECT_GE(top, r.least);
        EXPECT_LE(top, r.most);
        // Back north to the low step's foot.
        w->vy = -40;
        for (int step = 0; step < 40; ++step) w->update();
        EXPECT_LT(w->gy, 48);
        EXPECT_LT(w->gz, 8);
        w->killMe();
        above(1, tiles->getTileID(0));
        above(2, tiles->getTileID(0));
    }
    EXPECT_TRUE(codes().empty()) << (messages().empty() ? "" : messages().front());
}

// Up a flight beside the keep's, then east onto the keep's high step: where
// a pillar stands above that step, the walker does not come onto it higher
// than its foot, and stays on its own flight.
TEST_F(KeepMovementTest, AWalkerComesOntoAStairUnderAWallFromTheStairBesideItNoHigherThanItsFoot) {
    const auto walker = actorType("walker");
    const auto tiles = actors_test::ResourceHandler::getTileset("keep");
    ASSERT_NE(tiles, nullptr);
    const auto put = [&](std::int32_t row, std::int32_t column, std::int32_t level, int id) {
        map->deleteYGraphNode(row, column, level);
        map->addYGraphNode(tiles->getTileID(id), row, column, level);
    };
    // The second flight, in column 2: the floor cells there made steps, in
    // their sector.
    for (const auto& [row, id] : {std::pair{1, 3}, std::pair{2, 4}}) {
        const auto n = map->nodeRefAtGrid(row, 2, 0);
        ASSERT_NE(n, nullptr);
        n->tile = tiles->getTileID(id);
        n->nodeType = game::ai::YGraphNode::STAIRS;
    }
    const struct {
        const char* name;
        bool covered;
        bool onTheKeepsStep;
    } rows[] = {{"air above the keep's high step", false, true}, {"a pillar above it", true, false}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        put(2, 3, 1, r.covered ? 2 : 0);
        const auto w = place(walker, 80, 33, 0.5);
        ASSERT_NE(w, nullptr) << (messages().empty() ? "" : messages().back());
        w->vy = 40;
        for (int step = 0; step < 20; ++step) w->update();
        ASSERT_GT(w->gz, 24) << "up the flight in column 2: " << w->gx << ", " << w->gy;
        w->vy = 0, w->vx = 40;
        for (int step = 0; step < 20; ++step) w->update();
        EXPECT_EQ(w->gx >= 96, r.onTheKeepsStep) << w->gx;
        EXPECT_GT(w->gz, 24) << "on the high step of one flight or the other";
        w->killMe();
    }
    EXPECT_TRUE(codes().empty()) << (messages().empty() ? "" : messages().front());
}

}  // namespace
