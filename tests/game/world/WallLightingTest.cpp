// Wall lighting: which lights reach a wall, the shadows the sector's other
// walls cast onto it from each, the actor passes and the average light.

#include "WorldTestSupport.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <random>
#include <vector>

#include "game/actors/YActor.h"
#include "game/render/Shadow.h"
#include "game/world/WallFace.h"

namespace {

using game::render::Shadow;
using game::world::Wall;
using world_test::Corners;
using world_test::Light;
using world_test::tilePlane;
using WallLightingTest = world_test::WorldTest;

/// A tile plane with a diffuse and an ambient picture and no dark one.
std::shared_ptr<game::world::TilePlaneInstance> plainTile() {
    const auto p = world_test::picture(2, 2, 0xFF808080);
    return tilePlane(17, {p, p, nullptr});
}

/// A floor of 64 x 32 at level 0 (the receiver) and, above part of it, a
/// square at z = 20 facing up (the caster), both walls of the sector.
struct Room {
    world_test::World world;
    std::shared_ptr<Wall> floor, roof;

    std::shared_ptr<Wall> add(const Corners& c, double nx, double ny, double nz) {
        auto w = world.wall({world_test::plane(world.cell(0, 0, 0, 2), c, plainTile())}, nx, ny, nz);
        w->id = static_cast<std::int32_t>(world.sector->walls.size());
        world.sector->walls.push_back(w);
        return w;
    }
    Room() {
        floor = add({{{0, 0, 0}, {64, 0, 0}, {64, 32, 0}, {0, 32, 0}}}, 0, 0, 1);
        roof = add({{{16, 8, 20}, {40, 8, 20}, {40, 24, 20}, {16, 24, 20}}}, 0, 0, 1);
    }
    std::shared_ptr<Light> sectorLight(double x, double y, double z) {
        auto l = world_test::lightAt(x, y, z);
        world.sector->myLights.push_back(l);
        return l;
    }
    std::shared_ptr<Light> copyOn(const Wall& w, std::size_t i) const { return (*w.illuminatedBy)[i].objectAs<Light>(); }
};

/// The copy is a distinct light at the same point.
bool copyOf(const std::shared_ptr<Light>& copy, const std::shared_ptr<Light>& light) {
    return copy && copy != light && copy->x == light->x && copy->y == light->y && copy->z == light->z;
}

TEST_F(WallLightingTest, CastingCopiesTheLightsThatFaceTheWallWithTheirShadows) {
    Room room;
    auto above = room.sectorLight(32, 16, 60);
    room.sectorLight(10, 10, 0);    // in the floor's plane
    room.sectorLight(10, 10, -30);  // below it
    room.floor->isCurrent = true;
    room.floor->castShadows();
    ASSERT_EQ(room.floor->illuminatedBy->size(), 1u);
    const auto copy = room.copyOn(*room.floor, 0);
    EXPECT_TRUE(copyOf(copy, above));
    EXPECT_TRUE(above->shadows.empty());  // the copy holds the shadows
    EXPECT_TRUE(room.floor->isCurrent);
    // the roof's corners seen from the light fall on the floor at 1.5 times
    // their distance: (8, 4) to (44, 28), in the floor's square
    ASSERT_EQ(copy->shadows.size(), 1u);
    const auto s = copy->shadows[0];
    EXPECT_EQ(s->owner.lock(), room.floor);
    EXPECT_EQ(s->caster.lock(), room.roof);
    EXPECT_EQ(s->castingLight.lock(), copy);
    EXPECT_TRUE(s->solid);
    EXPECT_FALSE(s->solidBlur);
    const double want[8] = {0.125, 0.125, 0.6875, 0.125, 0.6875, 0.875, 0.125, 0.875};
    const double got[8] = {s->p0_x, s->p0_y, s->p1_x, s->p1_y, s->p2_x, s->p2_y, s->p3_x, s->p3_y};
    for (int i = 0; i < 8; ++i) EXPECT_NEAR(got[i], want[i], 1e-9) << i;
    EXPECT_TRUE(s->e0 && s->e1 && s->e2 && s->e3);
    // the roof casts nothing on itself, and the floor lies beyond it
    room.roof->castShadows();
    ASSERT_EQ(room.roof->illuminatedBy->size(), 1u);
    EXPECT_TRUE(room.copyOn(*room.roof, 0)->shadows.empty());

    // a recast starts afresh
    room.floor->castShadows();
    EXPECT_EQ(room.floor->illuminatedBy->size(), 1u);
    EXPECT_NE(room.copyOn(*room.floor, 0), copy);
}

TEST_F(WallLightingTest, WhichCastersCastAndHow) {
    struct Case {
        const char* name;
        Corners caster;
        bool solidWall = true, noCast = false;
        int shadows;
        bool solid = true;
    } cases[] = {
        {"a see-through caster", {{{16, 8, 20}, {40, 8, 20}, {40, 24, 20}, {16, 24, 20}}}, false, false, 1, false},
        {"a caster that casts nothing", {{{16, 8, 20}, {40, 8, 20}, {40, 24, 20}, {16, 24, 20}}}, true, true, 0},
        {"a caster partly beyond the floor", {{{16, 8, 10}, {40, 8, 10}, {40, 24, -4}, {16, 24, -4}}}, true, false, 0},
        {"a caster facing away from the light", {{{16, 8, 20}, {16, 24, 20}, {40, 24, 20}, {40, 8, 20}}}, true, false, 0},
        {"a floor beside it, in its plane", {{{64, 0, 0}, {96, 0, 0}, {96, 32, 0}, {64, 32, 0}}}, true, false, 0},
        {"a caster whose shadow misses the floor", {{{100, 8, 20}, {120, 8, 20}, {120, 24, 20}, {100, 24, 20}}}, true,
         false, 0},
        {"a caster whose shadow covers the whole floor", {{{-40, -40, 50}, {100, -40, 50}, {100, 80, 50}, {-40, 80, 50}}},
         true, false, 1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        world_test::World w;
        auto cell = w.cell(0, 0, 0, 2);
        auto floor = w.wall({world_test::plane(cell, {{{0, 0, 0}, {64, 0, 0}, {64, 32, 0}, {0, 32, 0}}}, plainTile())},
                            0, 0, 1);
        auto p = world_test::plane(cell, k.caster, plainTile());
        auto caster = w.wall({p}, p->nx, p->ny, p->nz);
        caster->solid_wall = k.solidWall;
        caster->no_cast = k.noCast;
        w.sector->walls = {floor, caster};
        w.sector->myLights = {world_test::lightAt(32, 16, 60)};
        floor->castShadows();
        ASSERT_EQ(floor->illuminatedBy->size(), 1u);
        const auto copy = (*floor->illuminatedBy)[0].objectAs<Light>();
        ASSERT_EQ(static_cast<int>(copy->shadows.size()), k.shadows);
        if (k.shadows) {
            EXPECT_EQ(copy->shadows[0]->solid, k.solid);
        }
    }
    EXPECT_TRUE(world_test::codes().empty());
}

TEST_F(WallLightingTest, OneCasterAgainstTheWall) {
    Room room;
    auto light = world_test::lightAt(32, 16, 30);
    // three corners behind the light
    EXPECT_FALSE(room.floor->castLightAgainstWall(light, room.roof, true, 0, 0, 40, 10, 0, 40, 10, 10, 40, 0, 10, 10,
                                                  false));
    EXPECT_TRUE(light->shadows.empty());

    // one corner above the light: replaced toward its neighbour c2 until
    // its ray meets the floor, then pushed out by (8 + 8 + 4) times its
    // distance from c2's projection
    const double c[4][3] = {{16, 8, 20}, {40, 8, 20}, {40, 24, 20}, {16, 24, 40}};
    ASSERT_TRUE(room.floor->castLightAgainstWall(light, room.roof, false, c[0][0], c[0][1], c[0][2], c[1][0], c[1][1],
                                                 c[1][2], c[2][0], c[2][1], c[2][2], c[3][0], c[3][1], c[3][2], true,
                                                 5, 6, 7));
    EXPECT_TRUE(light->shadows.empty());
    ASSERT_EQ(light->temp_shadows.size(), 1u);
    const auto s = light->temp_shadows[0];
    const auto onFloor = [&](const double q[3], double u) {
        return std::array<double, 2>{32 + u * (q[0] - 32), 16 + u * (q[1] - 16)};
    };
    // c2: u = 30 / 10 = 3; c3 tried at 1, 1/2 (a ray parallel to the floor)
    // and 1/4 of the way from c2: z = 25, u = 6
    const auto p2 = onFloor(c[2], 3);
    const double q[3] = {40 - 24 * 0.25, 24, 25};
    auto p3 = onFloor(q, 6);
    for (int a = 0; a < 2; ++a) p3[a] += (p3[a] - p2[a]) * 20;
    EXPECT_NEAR(s->p2_x, p2[0] / 64, 1e-9);
    EXPECT_NEAR(s->p2_y, p2[1] / 32, 1e-9);
    EXPECT_NEAR(s->p3_x, p3[0] / 64, 1e-9);
    EXPECT_NEAR(s->p3_y, p3[1] / 32, 1e-9);
    EXPECT_TRUE(s->solidBlur);
    EXPECT_EQ(s->blur_gx, 5);
    EXPECT_EQ(s->blur_gz, 7);
    EXPECT_NEAR(s->blur_len, std::sqrt(24.0 * 24 + 16 * 16), 1e-12);
    EXPECT_EQ(s->caster.lock(), room.roof);
}

TEST_F(WallLightingTest, GuardsActorPassesAndTheLightList) {
    Room room;
    room.sectorLight(32, 16, 60);
    // a wall drawn once, or not drawn, keeps its list
    auto marker = std::make_shared<runtime::List>();
    room.floor->illuminatedBy = marker;
    room.floor->no_redraw = true;
    room.floor->castShadows();
    room.floor->reCastShadows();
    EXPECT_EQ(room.floor->illuminatedBy, marker);
    room.floor->no_redraw = false;
    room.floor->visible = false;
    room.floor->castShadows();
    EXPECT_EQ(room.floor->illuminatedBy, marker);
    room.floor->visible = true;

    // a recast also takes the lights the actors carry, moved to them first
    // (a light at the actor's feet: it has no bounding cylinder)
    auto carried = world_test::lightAt(0, 0, 0), under = world_test::lightAt(0, 0, 0);
    auto a = std::make_shared<game::actors::YActor>(), b = std::make_shared<game::actors::YActor>(),
         c = std::make_shared<game::actors::YActor>();
    a->gx = 20, a->gy = 20, a->gz = 10;
    b->gx = 20, b->gy = 20, b->gz = -10;
    a->light = carried;
    b->light = under;
    room.world.sector->population = {a, b, c};
    room.floor->isCurrent = true;
    room.floor->reCastShadows();
    EXPECT_FALSE(room.floor->isCurrent);
    EXPECT_EQ(carried->z, 10);
    EXPECT_EQ(under->z, -10);
    EXPECT_EQ(under->x, 20);
    ASSERT_EQ(room.floor->illuminatedBy->size(), 2u);
    EXPECT_TRUE(copyOf(room.copyOn(*room.floor, 1), carried));
    EXPECT_EQ(room.copyOn(*room.floor, 1)->shadows.size(), 0u);  // the roof is above it

    // actor passes empty the temporary shadows; floors get the spots
    room.copyOn(*room.floor, 0)->temp_shadows.push_back(nullptr);
    room.floor->isCurrent = true;
    room.floor->castActorShadows();
    EXPECT_TRUE(room.copyOn(*room.floor, 0)->temp_shadows.empty());
    EXPECT_TRUE(room.floor->actor_shadows);
    EXPECT_FALSE(room.floor->isCurrent);
    room.roof->nodeType = 1;
    room.roof->actor_shadows = true;
    room.roof->isCurrent = true;
    room.roof->castActorShadows();
    EXPECT_FALSE(room.roof->actor_shadows);
    EXPECT_FALSE(room.roof->isCurrent);
    room.roof->isCurrent = true;
    room.roof->castActorShadows();
    EXPECT_TRUE(room.roof->isCurrent);

    // removeLight takes out the first entry only
    auto l = world_test::lightAt(0, 0, 0);
    auto list = std::make_shared<runtime::List>();
    for (const auto& e : {l, world_test::lightAt(1, 1, 1), l}) list->push_back(runtime::Dynamic(e));
    room.floor->removeLight(l, list);
    ASSERT_EQ(list->size(), 2u);
    EXPECT_EQ((*list)[1].object(), l);
    room.floor->updateLights(runtime::Dynamic(list));
    EXPECT_EQ(list->size(), 2u);
}

TEST_F(WallLightingTest, AverageLightOfTheFaces) {
    Room room;
    EXPECT_EQ(room.floor->computeAverageLight(), 0);  // no faces
    room.floor->reset();
    auto second = room.floor->addWallFace();
    auto& first = *room.floor->wallFaces->front();
    EXPECT_EQ(room.floor->computeAverageLight(), 0);  // nothing drawn counts as dark
    first.light_count = 2, first.draw_count = 1;
    second->light_count = 4, second->draw_count = 3;
    EXPECT_EQ(room.floor->computeAverageLight(), 1.5);
    EXPECT_EQ(room.floor->average_light, 1.5);
}

/// Everything the lights a wall keeps say of its shadows, in order.
std::vector<std::vector<double>> castOnto(const Wall& w) {
    std::vector<std::vector<double>> out;
    for (const auto& e : *w.illuminatedBy) {
        const auto l = e.objectAs<Light>();
        out.push_back({l->x, l->y, l->z, double(l->shadows.size())});
        for (const auto& s : l->shadows)
            out.push_back({s->p0_x, s->p0_y, s->p1_x, s->p1_y, s->p2_x, s->p2_y, s->p3_x, s->p3_y, double(s->e0),
                           double(s->e1), double(s->e2), double(s->e3), double(s->solid), double(s->solidBlur),
                           double(s->caster.lock()->id), double(s->owner.lock() == w.shared_from_this()),
                           double(s->castingLight.lock() == l)});
    }
    return out;
}

TEST_F(WallLightingTest, ARecastAfterChangesCastsAsAFreshCastDoes) {
    // A floor under a roof and a dozen blocks; three lights. Each recast
    // takes from the last what did not change; the same recast from nothing
    // must find the same shadows.
    Room room;
    std::mt19937 random(8);
    const auto uni = [&](double a, double b) { return std::uniform_real_distribution<double>(a, b)(random); };
    for (int i = 0; i < 12; ++i) {
        const double x = uni(-20, 80), y = uni(-20, 50), z = uni(2, 40), d = uni(2, 12);
        room.add({{{x, y, z}, {x + d, y, z}, {x + d, y + d, z}, {x, y + d, z}}}, 0, 0, 1);
        room.add({{{x, y + d, z}, {x + d, y + d, z}, {x + d, y + d, z - d}, {x, y + d, z - d}}}, 0, 1, 0);
    }
    auto a = room.sectorLight(32, 16, 60), b = room.sectorLight(-10, 20, 45), c = room.sectorLight(70, -5, 50);
    const std::vector<std::shared_ptr<Wall>> walls = room.world.sector->walls;
    const auto check = [&](const char* step) {
        SCOPED_TRACE(step);
        int shadows = 0;
        for (const auto& w : walls) {
            w->reCastShadows();
            const auto kept = castOnto(*w);
            w->castMemo.reset();
            w->reCastShadows();
            EXPECT_EQ(kept, castOnto(*w));
            for (const auto& l : kept) shadows += l.size() > 4;
        }
        return shadows;
    };
    for (const auto& w : walls) w->castShadows();
    EXPECT_GT(check("unchanged"), 10);
    a->x += 3;
    check("a light moved");
    room.roof->v1_x += 4, room.roof->v2_x += 4;
    walls[3]->v1_x += 2;
    check("casters' corners moved");
    room.roof->v2_z += 6;
    check("a caster's corner moved up");
    walls[5]->no_cast = true;
    walls[7]->solid_wall = false;
    check("a caster stops casting, another becomes see-through");
    room.floor->v2_y += 1;
    check("the floor moved");
    b->z = 30, c->y = 10;
    walls[9]->v0_z = -0.0;
    check("two lights moved, a corner at minus zero");
    room.world.sector->walls.erase(room.world.sector->walls.begin() + 4);
    check("a wall left the sector");
}


TEST_F(WallLightingTest, ASectorPassCastsAsFreshCastsWallByWall) {
    // Two rooms built alike from one seed: the first is cast again as one
    // pass of its sector's walls after each change (the copies of lights
    // that did not move kept, the casts of the others on the worker pool),
    // the second wall by wall from nothing. Their walls must hold the same
    // lights and shadows, the kept copies as new copies are.
    for (const unsigned seed : {3u, 17u, 41u}) {
        SCOPED_TRACE(seed);
        std::mt19937 random(seed);
        const auto uni = [&](double a, double b) { return std::uniform_real_distribution<double>(a, b)(random); };
        Room pass, fresh;
        std::vector<std::shared_ptr<Light>> passLights, freshLights;
        for (int i = 0; i < 14; ++i) {
            const double x = uni(-20, 80), y = uni(-20, 50), z = uni(2, 40), d = uni(2, 12);
            for (Room* r : {&pass, &fresh}) {
                r->add({{{x, y, z}, {x + d, y, z}, {x + d, y + d, z}, {x, y + d, z}}}, 0, 0, 1);
                r->add({{{x, y + d, z}, {x + d, y + d, z}, {x + d, y + d, z - d}, {x, y + d, z - d}}}, 0, 1, 0);
            }
        }
        for (int i = 0; i < 4; ++i) {
            const double x = uni(-20, 80), y = uni(-20, 50), z = uni(30, 70);
            passLights.push_back(pass.sectorLight(x, y, z));
            freshLights.push_back(fresh.sectorLight(x, y, z));
        }
        const auto& walls = pass.world.sector->walls;
        const auto& freshWalls = fresh.world.sector->walls;
        const auto compare = [&](const char* step) -> int {
            SCOPED_TRACE(step);
            Wall::reCastShadowsOf(walls);
            const auto lastMade = game::actors::YLight::lastLightCreated;
            for (const auto& w : freshWalls) {
                w->castMemo.reset();
                w->reCastShadows();
            }
            int shadows = 0;
            std::shared_ptr<Light> last;
            for (std::size_t i = 0; i < walls.size(); ++i) {
                EXPECT_EQ(castOnto(*walls[i]), castOnto(*freshWalls[i])) << "wall " << i;
                for (const auto& e : *walls[i]->illuminatedBy) {
                    const auto copy = e.objectAs<Light>();
                    last = copy;
                    shadows += !copy->shadows.empty();
                    EXPECT_TRUE(copy->temp_shadows.empty());
                    const auto source = std::find_if(passLights.begin(), passLights.end(), [&](const auto& l) {
                        return copyOf(copy, l);
                    });
                    EXPECT_NE(source, passLights.end());
                    if (source == passLights.end()) continue;
                    EXPECT_EQ(copy->redMultiplier, (*source)->redMultiplier);
                    EXPECT_EQ(copy->power, (*source)->power);
                }
            }
            // The light made last is the last wall's last copy, as when
            // every copy is made anew.
            EXPECT_EQ(lastMade, last);
            return shadows;
        };
        EXPECT_GT(compare("first cast"), 5);
        // A shadow of an actor's left on a copy goes with the next pass.
        if (const auto& l = walls[0]->illuminatedBy; l && !l->empty())
            (*l)[0].objectAs<Light>()->temp_shadows.push_back(std::make_shared<Shadow>());
        compare("nothing changed");
        // A wall cast by itself starts afresh: new copies.
        {
            const auto before = (*walls[0]->illuminatedBy)[0].object();
            walls[0]->reCastShadows();
            EXPECT_NE((*walls[0]->illuminatedBy)[0].object(), before);
        }
        // A kept copy's shadows changed after the pass (a corner, the caster,
        // the wall it falls on, one taken off the list, one added) are cast
        // again: the next pass must find what a fresh cast finds.
        {
            std::vector<std::shared_ptr<Light>> withShadows;
            for (const auto& w : walls)
                for (const auto& e : *w->illuminatedBy)
                    if (const auto copy = e.objectAs<Light>(); copy && copy->shadows.size() > 1)
                        withShadows.push_back(copy);
            ASSERT_GE(withShadows.size(), 5u);
            withShadows[0]->shadows[1]->p2_y += 0.125;
            Shadow& recast = *withShadows[1]->shadows[0];
            recast.caster = recast.caster.lock() == walls[0] ? walls[1] : walls[0];
            Shadow& moved = *withShadows[2]->shadows[0];
            moved.owner = moved.owner.lock() == walls[0] ? walls[1] : walls[0];
            withShadows[3]->shadows.pop_back();
            withShadows[4]->shadows.push_back(withShadows[4]->shadows.front());
        }
        compare("kept shadows changed");
        for (int step = 0; step < 6; ++step) {
            const std::size_t which = random() % passLights.size();
            const double dx = uni(-4, 4), dy = uni(-4, 4);
            for (auto* lights : {&passLights, &freshLights}) (*lights)[which]->x += dx, (*lights)[which]->y += dy;
            compare("a light moved");
            const double red = uni(0, 1);
            for (auto* lights : {&passLights, &freshLights}) (*lights)[which]->redMultiplier = red;
            compare("a light's colour changed, its place not");
        }
        const std::size_t moved = 2 + random() % (walls.size() - 2);
        for (const auto* ws : {&walls, &freshWalls}) (*ws)[moved]->v1_x += 3, (*ws)[moved]->v2_x += 3;
        compare("a caster moved");
    }
}

TEST_F(WallLightingTest, ASectorPassCastsLightsAmongTheBlocksAsFreshCastsWallByWall) {
    // Blocks standing on the floor, each with its top and four sides, and
    // lights among them: low, level with a block's top or in the plane of a
    // block's side (corners on the plane through the light along a wall),
    // so that casters stand on both sides of the light and most lie far
    // from the wall they are cast onto. A pass leaves those before making
    // their shadows; walls cast by themselves make every one.
    for (const unsigned seed : {5u, 23u}) {
        SCOPED_TRACE(seed);
        std::mt19937 random(seed);
        const auto uni = [&](double a, double b) { return std::uniform_real_distribution<double>(a, b)(random); };
        Room pass, fresh;
        std::vector<std::shared_ptr<Light>> passLights, freshLights;
        std::vector<std::array<double, 4>> blocks;
        for (int i = 0; i < 10; ++i) {
            const double x = std::round(uni(-8, 60)), y = std::round(uni(-8, 28)), d = std::round(uni(2, 8)),
                         z = std::round(uni(4, 24));
            blocks.push_back({x, y, d, z});
            for (Room* r : {&pass, &fresh}) {
                r->add({{{x, y, z}, {x + d, y, z}, {x + d, y + d, z}, {x, y + d, z}}}, 0, 0, 1);
                r->add({{{x, y + d, z}, {x + d, y + d, z}, {x + d, y + d, 0}, {x, y + d, 0}}}, 0, 1, 0);
                r->add({{{x + d, y, z}, {x, y, z}, {x, y, 0}, {x + d, y, 0}}}, 0, -1, 0);
                r->add({{{x + d, y + d, z}, {x + d, y, z}, {x + d, y, 0}, {x + d, y + d, 0}}}, 1, 0, 0);
                r->add({{{x, y, z}, {x, y + d, z}, {x, y + d, 0}, {x, y, 0}}}, -1, 0, 0);
            }
        }
        const auto light = [&](double x, double y, double z) {
            passLights.push_back(pass.sectorLight(x, y, z));
            freshLights.push_back(fresh.sectorLight(x, y, z));
        };
        light(uni(0, 64), uni(0, 32), uni(2, 10));
        light(blocks[0][0] + blocks[0][2] / 2, uni(0, 32), blocks[0][3]);  // level with a top
        light(blocks[1][0], blocks[2][1] + blocks[2][2], uni(2, 30));      // in two sides' planes
        light(uni(0, 64), uni(0, 32), 30);                                 // above them all
        const auto& walls = pass.world.sector->walls;
        const auto& freshWalls = fresh.world.sector->walls;
        const auto compare = [&](const char* step) {
            SCOPED_TRACE(step);
            Wall::reCastShadowsOf(walls);
            for (const auto& w : freshWalls) {
                w->castMemo.reset();
                w->reCastShadows();
            }
            int shadows = 0;
            for (std::size_t i = 0; i < walls.size(); ++i) {
                const auto cast = castOnto(*walls[i]);
                EXPECT_EQ(cast, castOnto(*freshWalls[i])) << "wall " << i;
                for (const auto& l : cast) shadows += l.size() > 4;
            }
            return shadows;
        };
        EXPECT_GT(compare("first cast"), 50);
        for (int step = 0; step < 4; ++step) {
            const std::size_t which = random() % passLights.size();
            const double dx = std::round(uni(-6, 6)), dz = std::round(uni(-3, 3));
            for (auto* lights : {&passLights, &freshLights}) (*lights)[which]->x += dx, (*lights)[which]->z += dz;
            compare("a light moved");
        }
    }
}

TEST_F(WallLightingTest, ASectorPassMakesTheShadowsAtTheWallsSidesAsAFreshCastDoes) {
    // The pass leaves a shadow that surely falls beyond a side of its wall
    // before solving its corners; a cast by itself solves every one. A
    // narrow block's shadow (a sliver of it is not too thin to make) put
    // just inside, on and just beyond the floor's east or north side (its
    // share of the floor's side past the side in `beyond`): both must find
    // the same shadows.
    for (const double beyond :
         {-0.05, -0.01, -0.005, -0.003, -0.002, -1e-4, 0.0, 5e-4, 0.001, 0.0015, 0.002, 0.0025, 0.004, 0.05}) {
        for (const bool north : {false, true}) {
            SCOPED_TRACE(testing::Message() << beyond << (north ? " north" : " east"));
            Room pass, fresh;
            for (Room* r : {&pass, &fresh}) {
                // The light at (32, 11, 60), the block at z = 20: its shadow
                // on the floor is 1.5 times as far from the light.
                const double x = north ? 40 : 32 + (64 * (1 + beyond) - 32) / 1.5;
                const double y = north ? 11 + (32 * (1 + beyond) - 11) / 1.5 : 12;
                const double dx = north ? 1 : 6, dy = north ? 6 : 1;
                r->add({{{x, y, 20}, {x + dx, y, 20}, {x + dx, y + dy, 20}, {x, y + dy, 20}}}, 0, 0, 1);
                r->sectorLight(32, 11, 60);
            }
            Wall::reCastShadowsOf(pass.world.sector->walls);
            for (const auto& w : fresh.world.sector->walls) w->reCastShadows();
            int made = 0;
            for (std::size_t i = 0; i < pass.world.sector->walls.size(); ++i) {
                const auto cast = castOnto(*pass.world.sector->walls[i]);
                EXPECT_EQ(cast, castOnto(*fresh.world.sector->walls[i])) << "wall " << i;
                if (i == 0 && !cast.empty()) made = int(cast.front().back());
            }
            // The roof's shadow always; the block's where it reaches the floor.
            if (beyond <= -0.003 || beyond >= 0) {
                EXPECT_EQ(made, beyond < 0 ? 2 : 1);
            }
        }
    }
}

TEST_F(WallLightingTest, ASectorPassRenewsTheCopiesItKeepsAndLeavesHeldListsAlone) {
    Room room;
    for (int i = 0; i < 4; ++i) {
        const double x = 4 + 12 * i;
        room.add({{{x, 4, 8}, {x + 6, 4, 8}, {x + 6, 10, 8}, {x, 10, 8}}}, 0, 0, 1);
    }
    const auto a = room.sectorLight(32, 16, 60);
    room.sectorLight(10, 30, 45);
    const std::vector<std::shared_ptr<Wall>> walls = room.world.sector->walls;
    Wall::reCastShadowsOf(walls);
    // The light did not move: the floor keeps its copy, made again what a
    // new copy of the light is whatever was done to it.
    const auto kept = room.copyOn(*room.floor, 0);
    ASSERT_TRUE(copyOf(kept, a));
    const auto shadows = kept->shadows;
    EXPECT_FALSE(shadows.empty());
    kept->fRadius = 1, kept->power = 7, kept->rel_x = 5, kept->autoSun = true, kept->castShadows = false;
    kept->temp_shadows.push_back(std::make_shared<Shadow>());
    // A list someone else holds is theirs: the pass leaves it as it was.
    const auto held = room.roof->illuminatedBy;
    ASSERT_TRUE(held && !held->empty());
    std::vector<runtime::ObjectPtr> inHeld;
    for (const auto& e : *held) inHeld.push_back(e.object());
    Wall::reCastShadowsOf(walls);
    EXPECT_EQ(room.copyOn(*room.floor, 0), kept);
    EXPECT_EQ(kept->shadows, shadows);
    const auto fresh = a->copy();
    EXPECT_EQ(kept->fRadius, fresh->fRadius);
    EXPECT_EQ(kept->power, fresh->power);
    EXPECT_EQ(kept->rel_x, 0);
    EXPECT_FALSE(kept->autoSun);
    EXPECT_TRUE(kept->castShadows);
    EXPECT_TRUE(kept->temp_shadows.empty());
    ASSERT_EQ(held->size(), inHeld.size());
    for (std::size_t i = 0; i < inHeld.size(); ++i) EXPECT_EQ((*held)[i].object(), inHeld[i]);
    // A light an actor carries comes after the sector's on each wall it
    // faces (not the shelf above it, the last wall), and it is the light
    // made last: the carried lights' copies come after all the others.
    const auto shelf = room.add({{{50, 20, 30}, {60, 20, 30}, {60, 30, 30}, {50, 30, 30}}}, 0, 0, 1);
    auto carried = world_test::lightAt(0, 0, 0);
    auto actor = std::make_shared<game::actors::YActor>();
    actor->gx = 30, actor->gy = 14, actor->gz = 15;
    actor->light = carried;
    room.world.sector->population = {actor};
    Wall::reCastShadowsOf(room.world.sector->walls);
    std::shared_ptr<Light> lastCarried;
    for (const auto& w : room.world.sector->walls) {
        ASSERT_FALSE(w->illuminatedBy->empty());
        const auto back = w->illuminatedBy->back().objectAs<Light>();
        EXPECT_EQ(copyOf(back, carried), w != room.roof && w != shelf);
        if (copyOf(back, carried)) lastCarried = back;
    }
    EXPECT_EQ(game::actors::YLight::lastLightCreated, lastCarried);
}

}  // namespace
