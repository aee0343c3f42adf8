// Wall faces: their assembly from the wall's planes, the unlit pictures and
// the lit ones, pixel by pixel, against the formulas worked out here for
// light models 0, 11 and 17.

#include "WorldTestSupport.h"

#include <cmath>
#include <cstdint>
#include <functional>
#include <algorithm>
#include <random>

#include "game/actors/YActor.h"
#include "game/render/Shadow.h"
#include "game/render/SpritePlane.h"
#include "game/world/WallFace.h"
#include "platform/display/PixelBuffer.h"
#include "platform/display/Rectangle.h"

namespace {

using game::render::Shadow;
using game::world::Wall;
using game::world::WallFace;
using game::world::WallPlane;
using world_test::Corners;
using world_test::Light;
using world_test::tilePlane;
using Images = std::vector<std::shared_ptr<platform::BitmapData>>;
using V3 = std::array<double, 3>;
using WallFaceTest = world_test::WorldTest;

Corners floorCorners(double x0, double y0, double x1, double y1, double z) {
    return {{{x0, y0, z}, {x1, y0, z}, {x1, y1, z}, {x0, y1, z}}};
}

// ---------------------------------------------------------------------------
// Assembly

TEST_F(WallFaceTest, ResetMakesOneFaceOfAllPlanesInTheWallsFrame) {
    world_test::World w;
    std::vector<std::shared_ptr<WallPlane>> planes;
    // an L of three squares; the cells are named apart from where the squares lie
    const struct {
        std::int32_t row, column, level;
        double x, y;
    } cells[] = {{2, 3, 1, 32, 64}, {1, 1, 0, 32, 32}, {1, 2, 0, 64, 32}};
    for (const auto& c : cells)
        planes.push_back(world_test::plane(w.cell(c.row, c.column, c.level, 2),
                                           floorCorners(c.x, c.y, c.x + 32, c.y + 32, 16),
                                           tilePlane(17, {world_test::picture(4, 4, 0xFF00FF00), nullptr, nullptr})));
    const auto wall = w.wall(planes, 0, 0, 1);
    wall->reset();
    wall->reset();
    ASSERT_TRUE(wall->wallFaces.has_value());
    ASSERT_EQ(wall->wallFaces->size(), 1u);
    const WallFace& f = *wall->wallFaces->front();
    EXPECT_EQ(f.id, 0);
    EXPECT_EQ(f.memberWallPlanes, planes);
    EXPECT_EQ(f.wall.lock(), wall);
    EXPECT_EQ(f.renderer.lock(), w.renderer);
    EXPECT_EQ(f.nodeRCLSum, 64);  // 32 * (1 + 1) + 16 * 0
    EXPECT_TRUE(f.solid_dark);
    const double fc[4][3] = {{f.v0_x, f.v0_y, f.v0_z}, {f.v1_x, f.v1_y, f.v1_z}, {f.v2_x, f.v2_y, f.v2_z},
                             {f.v3_x, f.v3_y, f.v3_z}};
    const double wc[4][3] = {{wall->v0_x, wall->v0_y, wall->v0_z}, {wall->v1_x, wall->v1_y, wall->v1_z},
                             {wall->v2_x, wall->v2_y, wall->v2_z}, {wall->v3_x, wall->v3_y, wall->v3_z}};
    for (int i = 0; i < 4; ++i)
        for (int a = 0; a < 3; ++a) EXPECT_NEAR(fc[i][a], wc[i][a], 1e-9);
    // the whole wall: its square, its bitmap and its frame
    EXPECT_NEAR(f.px0, 0, 1e-9);
    EXPECT_NEAR(f.py0, 0, 1e-9);
    EXPECT_NEAR(f.px1, 1, 1e-9);
    EXPECT_NEAR(f.py3, 1, 1e-9);
    EXPECT_EQ(f.x, 0);
    EXPECT_EQ(f.y, 0);
    EXPECT_EQ(f.width, wall->width);
    EXPECT_EQ(f.height, wall->height);
    EXPECT_EQ(f.origin_x, wall->origin_x);
    EXPECT_EQ(f.d, wall->d);
    EXPECT_EQ(f.q1, wall->q1);
    EXPECT_EQ(f.q2, wall->q2);
    EXPECT_EQ(f.gb1_x, wall->gb1_x);
    EXPECT_EQ(f.gb2_y, wall->gb2_y);
    // member bounds in the face's bitmap: the first square touches its left edge
    for (const auto& p : planes) {
        EXPECT_EQ(p->xmax - p->xmin, 64);
        EXPECT_EQ(p->ymax - p->ymin, 32);
    }
    EXPECT_EQ(planes[0]->xmin, 0);
    EXPECT_EQ(planes[1]->xmin, 32);
    EXPECT_EQ(planes[1]->ymin, 0);
    EXPECT_TRUE(world_test::codes().empty());
}

TEST_F(WallFaceTest, FacesOfPartOfTheWall) {
    world_test::World w;
    auto cell = w.cell(0, 0, 0, 2);
    auto img = Images{world_test::picture(4, 4, 0xFF00FF00), nullptr, world_test::picture(4, 4, 0xFF000000)};
    auto left = world_test::plane(cell, floorCorners(0, 0, 32, 32, 0), tilePlane(17, img));
    auto right = world_test::plane(w.cell(0, 1, 0, 2), floorCorners(32, 0, 64, 32, 0), tilePlane(17, img));
    auto bare = world_test::plane(w.cell(3, 3, 3, 2), floorCorners(0, 0, 32, 32, 0), nullptr);
    const auto wall = w.wall({left, right}, 0, 0, 1);

    auto half = wall->addWallFace();
    auto empty = wall->addWallFace();
    EXPECT_EQ(half->id, 0);
    EXPECT_EQ(empty->id, 1);
    wall->addWallPlanetoWallFace(half, bare);  // reported, kept, nothing else
    EXPECT_EQ(world_test::codes(), std::vector<std::string>{"WA02"});
    EXPECT_EQ(world_test::messages()[0], "WA02: tilePlane expected but not found.");
    EXPECT_TRUE(half->solid_dark);
    EXPECT_TRUE(std::isinf(half->nodeRCLSum));
    half->memberWallPlanes.clear();
    wall->addWallPlanetoWallFace(half, right);
    EXPECT_FALSE(half->solid_dark);  // a dark image
    EXPECT_EQ(half->nodeRCLSum, 32);
    wall->finalizeWallFace(half);
    EXPECT_NEAR(half->px0, 0.5, 1e-9);
    EXPECT_NEAR(half->py0, 0, 1e-9);
    EXPECT_NEAR(half->pb1_x, 0.5, 1e-9);
    EXPECT_NEAR(half->pb2_y, 1, 1e-9);
    EXPECT_EQ(half->v0_x, 32);
    EXPECT_EQ(half->ds, 0);
    EXPECT_EQ(right->xmin, 0);
    // the second finalisation: the first plane projected onto the wall and
    // the margins of one screen pixel
    wall->finalizeWallFace2(half);
    EXPECT_DOUBLE_EQ(half->ds, std::max(std::abs(half->b1_x), std::abs(half->b1_y)) / std::abs(half->d));
    EXPECT_DOUBLE_EQ(half->dt, std::max(std::abs(half->b0_x), std::abs(half->b0_y)) / std::abs(half->d));
    EXPECT_EQ(half->v2_x, 64);
    // an empty face stays as made
    wall->finalizeWallFace(empty);
    EXPECT_EQ(empty->width, 0);
    EXPECT_EQ(empty->origin_x, wall->origin_x);
}

TEST_F(WallFaceTest, UnlitPicturesLayThePlanesImagesAtTheirFirstCorners) {
    world_test::World w;
    auto red = world_test::picture(8, 4, 0xFFFF0000), blue = world_test::picture(8, 4, 0xFF0000FF);
    auto a = world_test::plane(w.cell(0, 0, 0, 2), floorCorners(0, 0, 32, 32, 0), tilePlane(0, {red, red}));
    auto b = world_test::plane(w.cell(0, 1, 0, 2), floorCorners(32, 0, 64, 32, 0), tilePlane(0, {blue}));
    const auto wall = w.wall({a, b}, 0, 0, 1);
    wall->reset();
    WallFace& f = *wall->wallFaces->front();
    // a's first corner (0, 0, 0) lies at column 32, row 0 of the face; b's
    // (32, 0, 0) at 64, 16; b's image is drawn last
    a->tilePlane->normalXOffset = -28;
    a->tilePlane->normalYOffset = 2;
    b->tilePlane->normalXOffset = -36;
    b->tilePlane->normalYOffset = -13;
    const auto pic = f.drawTPImage(0);
    ASSERT_EQ(pic->width(), f.width);
    const struct {
        int c, r;
        std::uint32_t argb;
    } probes[] = {{3, 1, 0}, {4, 2, 0xFFFF0000}, {11, 5, 0xFFFF0000}, {12, 5, 0}, {4, 6, 0},
                  {28, 3, 0xFF0000FF}, {35, 6, 0xFF0000FF}, {36, 3, 0}};
    for (const auto& p : probes) EXPECT_EQ(pic->getPixel32(p.c, p.r), p.argb) << p.c << "," << p.r;
    // only planes with a second image draw it
    EXPECT_EQ(f.drawTPImage(1)->getPixel32(28, 3), 0u);
    EXPECT_EQ(f.drawTPImage(1)->getPixel32(4, 2), 0xFFFF0000);
    // one buffer per image of the first plane, appended at every call
    f.drawGeneralTP();
    EXPECT_EQ(f.image_source_pixels.size(), 2u);
    f.drawGeneralTP();
    EXPECT_EQ(f.image_source_pixels.size(), 4u);
    // light model 0 shows image_0; another model draws nothing; both are current
    f.image_0 = red;
    f.drawWall();
    EXPECT_EQ(f.image_light, red);
    EXPECT_TRUE(f.isCurrent);
    auto other = world_test::plane(w.cell(0, 0, 0, 2), floorCorners(0, 0, 32, 32, 0), tilePlane(32, {red}));
    const auto wall32 = w.wall({other}, 0, 0, 1);
    wall32->reset();
    wall32->drawGeneralTP();
    wall32->drawWall();
    EXPECT_EQ(wall32->wallFaces->front()->image_light, nullptr);
    EXPECT_TRUE(wall32->isCurrent);
    EXPECT_TRUE(wall32->wallFaces->front()->isCurrent);
}

// ---------------------------------------------------------------------------
// The formulas of the lit pictures, written out for the test

struct Geo {
    V3 p;
    double sx, sy;
};

Geo geometry(const WallFace& f, int c, int r) {
    const double X = c + f.x, Y = r + f.y;
    double u = (f.q1 - X * f.b1_y + Y * f.b1_x) / f.d;
    double v = (f.q2 + X * f.b0_y - Y * f.b0_x) / f.d;
    Geo g;
    g.p = {f.v0_x + u * f.gb1_x + v * f.gb2_x, f.v0_y + u * f.gb1_y + v * f.gb2_y, f.v0_z + u * f.gb1_z + v * f.gb2_z};
    u = std::min(std::max(u, f.ds), 1 - f.ds);
    v = std::min(std::max(v, f.dt), 1 - f.dt);
    g.sx = f.px0 + u * f.pb1_x + v * f.pb2_x;
    g.sy = f.py0 + u * f.pb1_y + v * f.pb2_y;
    return g;
}

bool contains(const Shadow& s, double x, double y) {
    const double px[4] = {s.p0_x, s.p1_x, s.p2_x, s.p3_x}, py[4] = {s.p0_y, s.p1_y, s.p2_y, s.p3_y};
    const bool e[4] = {s.e0, s.e1, s.e2, s.e3};
    for (int k = 0; k < 4; ++k) {
        if (!e[k]) continue;
        const int n = (k + 1) % 4;
        if (!((px[n] - px[k]) * (y - py[k]) - (py[n] - py[k]) * (x - px[k]) > 0)) return false;
    }
    return true;
}

double length(const V3& a) { return std::sqrt(a[0] * a[0] + a[1] * a[1] + a[2] * a[2]); }
V3 minus(const V3& a, const V3& b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }
double dot(const V3& a, const V3& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

const std::vector<std::shared_ptr<Shadow>>& shadowsOf(const std::vector<std::shared_ptr<Shadow>>& l) { return l; }

std::uint32_t source(const WallFace& f, std::size_t i, int c, int r) {
    return f.image_source_pixels[i]->bitmap()->getPixel32(c, r);
}

/// The five-level picture as the formulas give it.
std::vector<std::uint32_t> expected11(const WallFace& f, const Wall& wall, double ambient, bool window,
                                      const std::vector<std::shared_ptr<game::actors::YActor>>& actors) {
    std::vector<std::uint32_t> out(std::size_t(f.width) * f.height, 0);
    const V3 n{wall.nx, wall.ny, wall.nz};
    for (int c = 0; c < f.width; ++c)
        for (int r = 0; r < f.height; ++r) {
            if (source(f, 0, c, r) == 0) continue;
            double t = ambient;
            const Geo g = geometry(f, c, r);
            if (window) {
                t = 0.75;
            } else {
                for (const auto& e : *wall.illuminatedBy) {
                    const Light& L = *e.objectAs<Light>();
                    bool blocked = false;
                    if (!f.shadow_blocker)
                        for (const auto* list : {&L.shadows, &L.temp_shadows}) {
                            for (const auto& s : shadowsOf(*list)) {
                                if (blocked || !contains(*s, g.sx, g.sy)) continue;
                                if (!s->solidBlur) {
                                    blocked = true;
                                    continue;
                                }
                                const int gq = int(length(minus(g.p, {s->blur_gx, s->blur_gy, s->blur_gz})) * 5 /
                                                   s->blur_len);
                                if (gq < 5 && (gq < 2 || (c + r) % gq == 0)) blocked = true;
                            }
                            if (blocked) break;
                        }
                    if (blocked) continue;
                    const V3 D = minus({L.x, L.y, L.z}, g.p);
                    const double dist = length(D);
                    double k = std::max(0.0, dot(D, n) / dist * L.power);
                    if (dist > L.fRadius) k = L.fRadius * k / dist;
                    if (L.spot > 0) {
                        const double m = std::min(1.0, std::max(0.0, -dot({L.dirx, L.diry, L.dirz}, n)));
                        k = (1 - L.spot) * k + L.spot * k * m;
                    }
                    t = (1 - t) * k + t;
                    if (t > 1) {
                        t = 1;
                        break;
                    }
                    if (t > 0.9375) break;
                }
                if (wall.visible && (wall.nodeType == 2 || wall.nodeType == 4))
                    for (const auto& a : actors)
                        if ((a->isPlayer || a->isNPC || a->isProjectile) &&
                            (g.p[0] - a->gx) * (g.p[0] - a->gx) + (g.p[1] - a->gy) * (g.p[1] - a->gy) < 5) {
                            t = std::max(0.0, (t - ambient) / 3);
                            break;
                        }
            }
            const int level = int(std::floor(t * 8 + 0.5));
            int image = level / 2;
            if (level % 2 == 1 && (c % 4 < 2) != (r % 4 < 2)) image += 1;
            out[std::size_t(r) * f.width + c] = source(f, std::size_t(image), c, r);
        }
    return out;
}

std::vector<std::uint32_t> litPixels(const WallFace& f) {
    std::vector<std::uint32_t> out;
    for (int r = 0; r < f.height; ++r)
        for (int c = 0; c < f.width; ++c) out.push_back(f.image_light->getPixel32(c, r));
    return out;
}

/// A picture whose pixels name their image and place; pixels of column 5
/// are transparent.
std::shared_ptr<platform::BitmapData> pattern(int width, int height, std::uint32_t tag, std::uint32_t alpha = 0xFF) {
    auto p = world_test::picture(width, height, 0);
    for (int r = 0; r < height; ++r)
        for (int c = 0; c < width; ++c)
            if (c != 5) p->setPixel32(c, r, alpha << 24 | tag << 16 | std::uint32_t(c * 7 % 256) << 8 | std::uint32_t(r * 11 % 256));
    return p;
}

/// A floor of two cells (64 x 32 at level 0) whose one plane draws its
/// pictures over the whole face.
struct LitFloor {
    world_test::World world;
    std::shared_ptr<Wall> wall;
    WallFace* face = nullptr;

    LitFloor(std::int32_t model, const Images& images, std::int32_t nodeType = 2) {
        auto tp = tilePlane(model, images);
        tp->normalXOffset = -32;  // the first corner (0, 0, 0) lies at column 32
        auto p = world_test::plane(world.cell(0, 0, 0, nodeType), floorCorners(0, 0, 64, 32, 0), tp);
        wall = world.wall({p}, 0, 0, 1);
        wall->reset();
        face = wall->wallFaces->front().get();
        wall->drawGeneralTP();
    }
    std::shared_ptr<Light> light(double x, double y, double z) {
        auto l = world_test::lightAt(x, y, z);
        wall->illuminatedBy->push_back(runtime::Dynamic(l));
        return l;
    }
    static void addShadow(const std::shared_ptr<Light>& l, std::vector<std::shared_ptr<Shadow>>& list,
                          std::array<double, 8> q) {
        auto s = std::make_shared<Shadow>(nullptr, l, q[0], q[1], q[2], q[3], q[4], q[5], q[6], q[7]);
        s->optimize();
        list.push_back(s);
    }
};

TEST_F(WallFaceTest, FiveLightLevelsPixelByPixel) {
    Images levels;
    for (std::uint32_t i = 0; i < 5; ++i) levels.push_back(pattern(96, 48, 0x10 * (i + 1)));
    struct Case {
        const char* name;
        double ambient;
        std::int32_t nodeType;
        bool lights, actor, shadowBlocker;
    } cases[] = {
        {"ambient only", 0.3125, 2, false, false, false},
        {"lights and shadows", 0.1, 2, true, false, false},
        {"lights, shadows ignored", 0.1, 2, true, false, true},
        {"lights and an actor's spot", 0.2, 2, true, true, false},
        {"a window", 0.1, 5, true, false, false},
        {"bright", 0.9, 1, true, false, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        LitFloor fl(11, levels, k.nodeType);
        fl.world.renderer->ambient = k.ambient;
        fl.face->shadow_blocker = k.shadowBlocker;
        std::vector<std::shared_ptr<game::actors::YActor>> actors;
        if (k.lights) {
            auto a = fl.light(20, 12, 30);
            a->fRadius = 25, a->power = 0.9;
            LitFloor::addShadow(a, a->shadows, {0.2, 0.2, 0.6, 0.2, 0.6, 0.7, 0.2, 0.7});
            auto b = fl.light(50, 20, 16);
            b->fRadius = 40, b->power = 0.7, b->spot = 0.5, b->dirx = 0.6, b->dirz = -0.8;
            LitFloor::addShadow(b, b->shadows, {0.5, -1, 2, -1, 2, 2, 0.5, 2});
            auto blurred = b->shadows.back();
            blurred->solidBlur = true;
            blurred->solid = false;  // the five-level picture ignores it
            blurred->blur_gx = 40, blurred->blur_gy = 16, blurred->blur_len = 30;
            LitFloor::addShadow(b, b->temp_shadows, {0.0, 0.8, 0.3, 0.8, 0.3, 1.2, 0.0, 1.2});
        }
        if (k.actor) {
            auto a = std::make_shared<game::actors::YActor>();
            a->isNPC = true, a->gx = 10, a->gy = 20;
            auto idle = std::make_shared<game::actors::YActor>();
            idle->gx = 40, idle->gy = 10;  // neither player, NPC nor projectile
            actors = {idle, a};
            fl.world.sector->population = {idle, a};
        }
        fl.wall->drawWall();
        ASSERT_NE(fl.face->image_light, nullptr);
        const auto want = expected11(*fl.face, *fl.wall, k.ambient, k.nodeType == 5, actors);
        std::vector<std::uint32_t> wantRows;
        for (int r = 0; r < fl.face->height; ++r)
            for (int c = 0; c < fl.face->width; ++c) wantRows.push_back(want[std::size_t(r) * fl.face->width + c]);
        EXPECT_EQ(litPixels(*fl.face), wantRows);
        EXPECT_TRUE(fl.wall->isCurrent);
    }
}

TEST_F(WallFaceTest, FiveLightLevelsMatchTheFormulaOnRandomLightsAndShadows) {
    Images levels;
    for (std::uint32_t i = 0; i < 5; ++i) levels.push_back(pattern(96, 48, 0x10 * (i + 1)));
    std::mt19937 random(2027);
    const auto uni = [&](double a, double b) { return std::uniform_real_distribution<double>(a, b)(random); };
    for (int round = 0; round < 16; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        LitFloor fl(11, levels);
        fl.world.renderer->ambient = uni(0, 0.4);
        fl.face->shadow_blocker = round % 5 == 4;
        if (round % 3 == 1) fl.face->ds = uni(0, 0.05), fl.face->dt = uni(0, 0.05);
        for (int i = int(random() % 4) + 1; i > 0; --i) {
            auto l = fl.light(uni(-20, 90), uni(-10, 50), uni(5, 60));
            l->fRadius = uni(10, 100), l->power = uni(0.2, 0.9);
            if (random() % 3 == 0) l->spot = uni(0, 1), l->dirx = uni(-1, 1), l->dirz = uni(-1, 0);
            for (auto* list : {&l->shadows, &l->temp_shadows})
                for (int k = int(random() % 8); k > 0; --k) {
                    const double cx = uni(-0.3, 1.3), cy = uni(-0.3, 1.3), hw = uni(0.02, 0.6), hh = uni(0.02, 0.6);
                    LitFloor::addShadow(l, *list, {cx - hw, cy - hh, cx + hw, cy - hh, cx + hw, cy + hh, cx - hw, cy + hh});
                    if (random() % 3 == 0) {
                        auto s = list->back();
                        s->solidBlur = true;
                        s->blur_gx = uni(0, 64), s->blur_gy = uni(0, 32), s->blur_len = uni(10, 60);
                    }
                }
        }
        std::vector<std::shared_ptr<game::actors::YActor>> actors;
        if (round % 2 == 0) {
            auto a = std::make_shared<game::actors::YActor>();
            a->isPlayer = true, a->gx = uni(0, 64), a->gy = uni(0, 32);
            actors = {a};
            fl.world.sector->population = {a};
        }
        const auto check = [&](const char* when) {
            SCOPED_TRACE(when);
            const auto want = expected11(*fl.face, *fl.wall, fl.world.renderer->ambient, false, actors);
            std::vector<std::uint32_t> wantRows;
            for (int r = 0; r < fl.face->height; ++r)
                for (int c = 0; c < fl.face->width; ++c) wantRows.push_back(want[std::size_t(r) * fl.face->width + c]);
            EXPECT_EQ(litPixels(*fl.face), wantRows);
        };
        fl.wall->drawWall();
        ASSERT_NE(fl.face->image_light, nullptr);
        check("first");
        // The last light carried about, the others still: the levels before
        // it are kept; then a light before it moves.
        for (int step = 0; step < 3 && !fl.wall->illuminatedBy->empty(); ++step) {
            auto last = (*fl.wall->illuminatedBy)[fl.wall->illuminatedBy->size() - 1].objectAs<Light>();
            if (step == 2) last = (*fl.wall->illuminatedBy)[0].objectAs<Light>();
            last->x += uni(-4, 4), last->y += uni(-3, 3);
            fl.wall->drawWall();
            check(("the light moved, step " + std::to_string(step)).c_str());
        }
        // The actors walk, come and go: a face draws again only the blocks
        // whose spots changed, and shows the formula's picture still.
        for (int step = 0; step < 5; ++step) {
            if (step == 3) {
                actors.clear();
            } else if (step == 4 || actors.empty()) {
                auto a = std::make_shared<game::actors::YActor>();
                a->isNPC = true, a->gx = uni(0, 64), a->gy = uni(0, 32);
                actors.push_back(a);
            } else {
                actors[0]->gx += uni(-6, 6), actors[0]->gy += uni(-4, 4);
            }
            fl.world.sector->population = actors;
            fl.wall->drawWall();
            check(("step " + std::to_string(step)).c_str());
        }
    }
}

// Walls drawn together have their faces' pixels worked out on the worker
// pool: the pictures are those that drawing each wall in turn on one thread
// makes, for both lit models, on random lights, shadows and spots.
TEST_F(WallFaceTest, WallsDrawnOnTheWorkersMatchOneThreadsPictures) {
    Images levels, diffuse;
    for (std::uint32_t i = 0; i < 5; ++i) levels.push_back(pattern(96, 48, 0x10 * (i + 1)));
    diffuse = {pattern(96, 48, 0x30), pattern(96, 48, 0x90)};
    struct Set {
        std::vector<std::unique_ptr<LitFloor>> floors;
    };
    const auto build = [&](Set& set, unsigned seed) {
        std::mt19937 random(seed);
        const auto uni = [&](double a, double b) { return std::uniform_real_distribution<double>(a, b)(random); };
        // Enough faces that the pool's helpers begin renders too.
        for (int i = 0; i < 40; ++i) {
            auto fl = std::make_unique<LitFloor>(i % 2 ? 11 : 17, i % 2 ? levels : diffuse);
            fl->world.renderer->ambient = uni(0, 0.4);
            for (int n = int(random() % 4) + 1; n > 0; --n) {
                auto l = fl->light(uni(-20, 90), uni(-10, 50), uni(5, 60));
                l->fRadius = uni(10, 100), l->power = uni(0.2, 0.9);
                for (int k = int(random() % 6); k > 0; --k) {
                    const double cx = uni(-0.3, 1.3), cy = uni(-0.3, 1.3), hw = uni(0.02, 0.6), hh = uni(0.02, 0.6);
                    LitFloor::addShadow(l, l->shadows, {cx - hw, cy - hh, cx + hw, cy - hh, cx + hw, cy + hh, cx - hw, cy + hh});
                }
            }
            auto a = std::make_shared<game::actors::YActor>();
            a->isPlayer = true, a->gx = uni(0, 64), a->gy = uni(0, 32);
            fl->world.sector->population = {a};
            set.floors.push_back(std::move(fl));
        }
    };
    for (unsigned seed : {11u, 12u, 13u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Set pooled, alone;
        build(pooled, seed);
        build(alone, seed);
        std::vector<Wall*> walls;
        for (const auto& fl : pooled.floors) walls.push_back(fl->wall.get());
        // Drawn, then drawn again after a light of every third floor moved.
        for (int round = 0; round < 2; ++round) {
            if (round == 1)
                for (std::size_t i = 0; i < walls.size(); i += 3)
                    for (Set* set : {&pooled, &alone}) {
                        auto& fl = *set->floors[i];
                        fl.wall->isCurrent = false;
                        (*fl.wall->illuminatedBy)[0].objectAs<Light>()->x += 2.5;
                    }
            Wall::drawWalls(walls);
            for (const auto& fl : alone.floors) fl->wall->drawWall();
            for (std::size_t i = 0; i < walls.size(); ++i) {
                EXPECT_TRUE(pooled.floors[i]->wall->isCurrent);
                ASSERT_NE(pooled.floors[i]->face->image_light, nullptr);
                EXPECT_EQ(litPixels(*pooled.floors[i]->face), litPixels(*alone.floors[i]->face))
                    << "wall " << i << ", round " << round;
            }
        }
    }
}

TEST_F(WallFaceTest, FiveLightLevelsAtTheirWorkedPoints) {
    Images levels;
    for (std::uint32_t i = 0; i < 5; ++i) levels.push_back(world_test::picture(96, 48, 0xFF000000 | i));
    const auto imageAt = [](const WallFace& f, int c, int r) { return f.image_light->getPixel32(c, r) & 0xFF; };
    {
        // ambient 0.3125: level 3, images 1 and 2 in 2 x 2 blocks
        levels[0]->setPixel32(40, 30, 0);  // transparent in the first picture: never written
        LitFloor fl(11, levels);
        levels[0]->setPixel32(40, 30, 0xFF000000);
        fl.world.renderer->ambient = 0.3125;
        fl.wall->drawWall();
        fl.wall->drawWall();
        EXPECT_EQ(imageAt(*fl.face, 0, 0), 1u);
        EXPECT_EQ(imageAt(*fl.face, 2, 0), 2u);
        EXPECT_EQ(imageAt(*fl.face, 0, 2), 2u);
        EXPECT_EQ(imageAt(*fl.face, 2, 2), 1u);
        EXPECT_EQ(imageAt(*fl.face, 1, 1), 1u);
        EXPECT_EQ(fl.face->image_light->getPixel32(40, 30), 0u);
        EXPECT_EQ(fl.face->image_light->getPixel32(42, 30), 0xFF000001u);
        EXPECT_EQ(fl.face->image_light->getPixel32(41, 30), 0xFF000002u);
    }
    {
        // a window: level 6 (image 3) whatever the lights
        LitFloor fl(11, levels, 6);
        fl.light(30, 16, 10)->power = 1;
        fl.wall->drawWall();
        for (int c : {0, 17, 50})
            for (int r : {0, 13, 31}) EXPECT_EQ(imageAt(*fl.face, c, r), 3u);
    }
    {
        // one light right above a point, reaching it at full power: 1
        LitFloor fl(11, levels);
        auto l = fl.light(32, 16, 20);
        l->fRadius = 100;
        fl.wall->drawWall();
        const Geo g = geometry(*fl.face, 48, 24);
        EXPECT_NEAR(g.p[0], 32, 1e-9);
        EXPECT_NEAR(g.p[1], 16, 1e-9);
        EXPECT_EQ(imageAt(*fl.face, 48, 24), 4u);
    }
}

TEST_F(WallFaceTest, FiveLevelBlurThinsWithDistance) {
    Images levels;
    for (std::uint32_t i = 0; i < 5; ++i) levels.push_back(world_test::picture(96, 48, 0xFF000000 | i));
    LitFloor fl(11, levels);
    fl.world.renderer->ambient = 0;
    auto l = fl.light(32, 16, 8);
    l->fRadius = 1000, l->power = 1;
    LitFloor::addShadow(l, l->shadows, {-1, -1, 2, -1, 2, 2, -1, 2});
    auto s = l->shadows.back();
    s->solidBlur = true;
    s->blur_gx = 0, s->blur_gy = 0, s->blur_gz = 0, s->blur_len = 50;
    fl.wall->drawWall();
    // a lit pixel is brighter than ambient 0 (image 0)
    int checked = 0;
    for (int c = 0; c < fl.face->width; ++c)
        for (int r = 0; r < fl.face->height; ++r) {
            const Geo g = geometry(*fl.face, c, r);
            // on the floor itself every lit pixel is above level 1
            if (g.p[0] < 0 || g.p[0] > 64 || g.p[1] < 0 || g.p[1] > 32) continue;
            const double dist = length(g.p);
            const int band = int(dist * 5 / 50);
            const bool shadowed = band < 2 || (band < 5 && (c + r) % band == 0);
            EXPECT_EQ((fl.face->image_light->getPixel32(c, r) & 0xFF) == 0, shadowed) << c << "," << r;
            ++checked;
        }
    EXPECT_GT(checked, 1000);
}

/// The diffuse picture as the formulas give it.
std::vector<std::uint32_t> expected17(const WallFace& f, const Wall& wall, double ambient) {
    std::vector<std::uint32_t> out;
    const V3 own{wall.nx, wall.ny, wall.nz};
    for (int r = 0; r < f.height; ++r)
        for (int c = 0; c < f.width; ++c) {
            const std::uint32_t a0 = source(f, 0, c, r), a1 = source(f, 1, c, r);
            if (a0 == 0 || a1 == 0) {
                out.push_back(a0);
                continue;
            }
            const Geo g = geometry(f, c, r);
            double l[3] = {ambient, ambient, ambient};
            for (const auto& e : *wall.illuminatedBy) {
                const Light& L = *e.objectAs<Light>();
                bool blocked = false;
                for (const auto& s : shadowsOf(L.shadows)) {
                    if (!contains(*s, g.sx, g.sy)) continue;
                    if (s->solid) {
                        blocked = true;
                        break;
                    }
                    const auto caster = s->caster.lock();
                    if (!caster) break;
                    const auto sp = caster->isSPWall ? caster->spritePlane.lock() : nullptr;
                    if (!sp) {
                        blocked = true;
                        break;
                    }
                    if (!sp->dark) break;
                    // where the ray to the light meets the caster's picture
                    const V3 n{caster->nx, caster->ny, caster->nz}, w0{caster->v0_x, caster->v0_y, caster->v0_z};
                    const V3 to = minus({L.x, L.y, L.z}, g.p);
                    const double q = (dot(n, w0) - dot(n, g.p)) / dot(n, to);
                    if (!(q >= 0 && q <= 1)) continue;
                    const V3 x{g.p[0] + q * to[0], g.p[1] + q * to[1], g.p[2] + q * to[2]};
                    // the caster is a square in z = const: s and t are plain ratios
                    const double ss = (x[0] - caster->v0_x) / (caster->v1_x - caster->v0_x);
                    const double tt = (x[1] - caster->v0_y) / (caster->v3_y - caster->v0_y);
                    const double px = ss * sp->dark->width(), py = tt * sp->dark->height();
                    if (px >= 0 && px < sp->dark->width() && py >= 0 && py < sp->dark->height() &&
                        (sp->dark->getPixel32(int(px), int(py)) >> 24) >= 32) {
                        blocked = true;
                        break;
                    }
                }
                if (blocked) continue;
                const V3 D = minus({L.x, L.y, L.z}, g.p);
                const double dist = length(D);
                double k = (dot(D, own) / dist + 1) * L.power * 0.5;
                if (dist > L.fRadius) k = L.fRadius * k / dist;
                if (dist > 64) k = k * 64 / dist;
                double j = k * k;
                if (L.spot > 0) {
                    const double m = std::min(1.0, std::max(0.0, -dot({L.dirx, L.diry, L.dirz}, own)));
                    j = (1 - L.spot) * j + L.spot * j * m;
                }
                const double mult[3] = {L.redMultiplier, L.greenMultiplier, L.blueMultiplier};
                for (int i = 0; i < 3; ++i) l[i] = std::min(1.0, (1 - l[i]) * j * mult[i] + l[i]);
            }
            const auto ch = [](std::uint32_t p, int shift) { return double((p >> shift) & 0xFF); };
            const std::uint32_t R = std::uint32_t(l[0] * (l[0] * ch(a1, 16) + (1 - l[0]) * ch(a0, 16)));
            const std::uint32_t G = std::uint32_t(l[1] * (l[1] * ch(a1, 8) + (1 - l[1]) * ch(a0, 8)));
            const std::uint32_t B = std::uint32_t(l[2] * (l[2] * ch(a1, 0) + (1 - l[2]) * ch(a0, 0)));
            const double M = (l[0] + l[1] + l[2]) / 3;
            const std::uint32_t A = std::uint32_t((1 - M) * ch(a0, 24) + M * ch(a1, 24));
            out.push_back(A << 24 | R << 16 | G << 8 | B);
        }
    return out;
}

/// A sprite plane's instance whose dark picture has alpha 31 on its left
/// half and 32 on its right, standing on a wall made a square of 32 at
/// z = 20 facing up.
std::shared_ptr<game::render::SpritePlaneInstance> spriteCaster(Wall& caster) {
    auto dark = world_test::picture(32, 32, 0x1F000000);
    for (int r = 0; r < 32; ++r)
        for (int c = 16; c < 32; ++c) dark->setPixel32(c, r, 0x20000000);
    auto sp = std::make_shared<game::render::SpritePlaneInstance>(std::make_shared<game::render::SpritePlane>("s"));
    sp->dark = dark;
    sp->dark_pixels = std::make_shared<platform::PixelBuffer>(dark);
    caster.isSPWall = true;
    caster.spritePlane = sp;
    caster.v0_x = 0, caster.v0_y = 0, caster.v0_z = 20;
    caster.v1_x = 32, caster.v1_y = 0, caster.v1_z = 20;
    caster.v2_x = 32, caster.v2_y = 32, caster.v2_z = 20;
    caster.v3_x = 0, caster.v3_y = 32, caster.v3_z = 20;
    caster.nz = 1;
    return sp;
}

TEST_F(WallFaceTest, DiffuseAndAmbientPixelByPixel) {
    auto ambientImage = pattern(96, 48, 0xC0, 0xFF);
    for (int c = 60; c < 70; ++c) ambientImage->setPixel32(c, 20, 0);  // the diffuse pixel as it is
    const Images images{pattern(96, 48, 0x30, 0xFF), ambientImage, nullptr};

    struct Case {
        const char* name;
        double ambient;
        int lights;  // 0 none, 1 plain, 2 with shadows, 3 sprite caster
    } cases[] = {
        {"ambient only", 0.35, 0},
        {"coloured lights", 0.1, 1},
        {"solid, passing and blocking shadows", 0.15, 2},
        {"a sprite caster", 0.05, 3},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        LitFloor fl(17, images);
        fl.world.renderer->ambient = k.ambient;
        auto caster = Wall::create(fl.world.sector);
        std::shared_ptr<game::render::SpritePlaneInstance> sp;  // keeps the caster's instance
        if (k.lights >= 1) {
            auto a = fl.light(20, 12, 30);
            a->fRadius = 25, a->power = 0.9, a->redMultiplier = 1, a->greenMultiplier = 0.5, a->blueMultiplier = 0.2;
            auto b = fl.light(60, 20, 10);
            b->fRadius = 30, b->power = 1.3, b->spot = 0.4, b->dirx = 0.6, b->dirz = -0.8, b->blueMultiplier = 2;
            if (k.lights == 2) {
                // a passing shadow over the left half ends the scan there;
                // the solid one after it darkens the rest
                LitFloor::addShadow(a, a->shadows, {-1, -1, 0.5, -1, 0.5, 2, -1, 2});
                a->shadows.back()->solid = false;
                LitFloor::addShadow(a, a->shadows, {0.1, 0.1, 0.9, 0.1, 0.9, 0.6, 0.1, 0.6});
                // a plain wall's see-through shadow blocks; the temporary list is not read
                LitFloor::addShadow(b, b->shadows, {0.6, 0.3, 0.95, 0.3, 0.95, 0.9, 0.6, 0.9});
                auto s = b->shadows.back();
                s->solid = false;
                s->caster = caster;
                LitFloor::addShadow(b, b->temp_shadows, {-1, -1, 2, -1, 2, 2, -1, 2});
            }
            if (k.lights == 3) {
                sp = spriteCaster(*caster);
                for (const auto& l : {a, b}) {
                    LitFloor::addShadow(l, l->shadows, {-1, -1, 2, -1, 2, 2, -1, 2});
                    auto s = l->shadows.back();
                    s->solid = false;
                    s->caster = caster;
                }
            }
        }
        fl.wall->drawWall();
        ASSERT_NE(fl.face->image_light, nullptr);
        EXPECT_EQ(litPixels(*fl.face), expected17(*fl.face, *fl.wall, k.ambient));
    }
}

TEST_F(WallFaceTest, DiffuseWorkedPoints) {
    const Images images{world_test::picture(96, 48, 0xFF204060), world_test::picture(96, 48, 0x80A0C0E0), nullptr};
    {
        // no light: a * (a * C1 + (1 - a) * C0), alpha (1 - a) a0 + a a1
        LitFloor fl(17, images);
        fl.world.renderer->ambient = 0.5;
        fl.wall->drawWall();
        const auto a1 = [&](int shift) { return double((source(*fl.face, 1, 30, 20) >> shift) & 0xFF); };
        const std::uint32_t want = std::uint32_t(0.5 * 0xFF + 0.5 * a1(24)) << 24 |
                                   std::uint32_t(0.5 * (0.5 * a1(16) + 0.5 * 0x20)) << 16 |
                                   std::uint32_t(0.5 * (0.5 * a1(8) + 0.5 * 0x40)) << 8 |
                                   std::uint32_t(0.5 * (0.5 * a1(0) + 0.5 * 0x60));
        EXPECT_EQ(fl.face->image_light->getPixel32(30, 20), want);
    }
    {
        // 128 units straight above with fRadius 64: weakened by 64 / 128 twice
        LitFloor fl(17, images);
        fl.world.renderer->ambient = 0;
        const Geo g = geometry(*fl.face, 48, 24);
        auto l = fl.light(g.p[0], g.p[1], g.p[2] + 128);
        l->fRadius = 64;
        fl.wall->drawWall();
        const double k = (1 + 1) * 1 * 0.5 * 0.5 * 0.5, j = k * k;  // 0.0625
        const auto a1 = [&](int shift) { return double((source(*fl.face, 1, 48, 24) >> shift) & 0xFF); };
        const std::uint32_t want = std::uint32_t((1 - j) * 0xFF + j * a1(24)) << 24 |
                                   std::uint32_t(j * (j * a1(16) + (1 - j) * 0x20)) << 16 |
                                   std::uint32_t(j * (j * a1(8) + (1 - j) * 0x40)) << 8 |
                                   std::uint32_t(j * (j * a1(0) + (1 - j) * 0x60));
        EXPECT_EQ(fl.face->image_light->getPixel32(48, 24), want);
    }
}

/// A random shadow quad (positively wound) somewhere over and around the
/// unit square, its edge flags as optimize leaves them or drawn at random.
void randomShadow(std::mt19937& random, const std::shared_ptr<Light>& l, const std::shared_ptr<Wall>& plain,
                  const std::shared_ptr<Wall>& sprite) {
    const auto uni = [&](double a, double b) { return std::uniform_real_distribution<double>(a, b)(random); };
    const double cx = uni(-0.3, 1.3), cy = uni(-0.3, 1.3), a = uni(0, 6.3);
    const double hw = uni(0.01, 0.7), hh = uni(0.01, 0.7);
    std::array<double, 8> q{};
    const double sx[4] = {-1, 1, 1, -1}, sy[4] = {-1, -1, 1, 1};
    for (int k = 0; k < 4; ++k) {
        q[2 * k] = cx + std::cos(a) * sx[k] * hw - std::sin(a) * sy[k] * hh;
        q[2 * k + 1] = cy + std::sin(a) * sx[k] * hw + std::cos(a) * sy[k] * hh;
    }
    LitFloor::addShadow(l, l->shadows, q);
    const auto s = l->shadows.back();
    if (random() % 4 == 0) s->e0 = random() % 2, s->e1 = random() % 2, s->e2 = random() % 2, s->e3 = random() % 2;
    switch (random() % 6) {
        case 0: s->solid = false; break;  // no caster: the light passes
        case 1: s->solid = false, s->caster = plain; break;
        case 2: s->solid = false, s->caster = sprite; break;
        default: break;  // solid
    }
}

/// Draws the face as the worker pool does, in parts of about `pixels`
/// drawn pixels, the parts in reverse order; the parts it was drawn in.
std::size_t drawInParts(Wall& wall, WallFace& face, std::int64_t pixels) {
    const std::size_t parts = face.beginDraw() ? face.divide(pixels) : 0;
    for (std::size_t i = parts; i > 0; --i) face.drawPart(i - 1);
    face.endDraw();
    wall.isCurrent = true;
    return parts;
}

TEST_F(WallFaceTest, DiffuseRenderMatchesTheFormulaOnRandomLightsAndShadows) {
    auto ambientImage = pattern(96, 48, 0xC0, 0xFF);
    for (int c = 60; c < 70; ++c) ambientImage->setPixel32(c, 20, 0);
    const Images images{pattern(96, 48, 0x30, 0xFF), ambientImage, nullptr};
    std::mt19937 random(2026);
    const auto uni = [&](double a, double b) { return std::uniform_real_distribution<double>(a, b)(random); };
    int shadowed = 0, split = 0;
    for (int round = 0; round < 24; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        LitFloor fl(17, images);
        fl.world.renderer->ambient = uni(0, 0.5);
        if (round % 3 == 1) fl.face->ds = uni(0, 0.05), fl.face->dt = uni(0, 0.05);
        auto plain = Wall::create(fl.world.sector), sprite = Wall::create(fl.world.sector);
        const auto sp = spriteCaster(*sprite);
        const auto dark = sp->dark;
        std::vector<std::shared_ptr<Light>> lights;
        for (int i = int(random() % 5); i > 0; --i) {
            auto l = fl.light(uni(-20, 90), uni(-10, 50), uni(21, 60));
            l->fRadius = uni(10, 100), l->power = uni(0.3, 1.5);
            l->redMultiplier = uni(0, 2), l->greenMultiplier = uni(0, 2), l->blueMultiplier = uni(0, 2);
            // Some rounds' lights grey: the three channels blended as one;
            // others with two channels alike: blended as two.
            if (round % 3 == 2)
                l->greenMultiplier = l->blueMultiplier = l->redMultiplier = random() % 2 ? 1.0 : l->redMultiplier;
            if (round % 3 == 1) {
                const int alike = (round / 3) % 3;
                if (alike == 0) l->greenMultiplier = l->redMultiplier;
                if (alike == 1) l->blueMultiplier = l->greenMultiplier;
                if (alike == 2) l->blueMultiplier = l->redMultiplier;
            }
            if (random() % 3 == 0) l->spot = uni(0, 1), l->dirx = uni(-1, 1), l->dirz = uni(-1, 0);
            for (int k = int(random() % 12); k > 0; --k) randomShadow(random, l, plain, sprite);
            shadowed += int(l->shadows.size());
            lights.push_back(l);
        }
        fl.wall->drawWall();
        ASSERT_NE(fl.face->image_light, nullptr);
        EXPECT_EQ(litPixels(*fl.face), expected17(*fl.face, *fl.wall, fl.world.renderer->ambient));

        // Drawn again unchanged, or after its own picture was drawn on, the
        // picture is the formula's; so after each change of what it reads.
        fl.wall->drawWall();
        EXPECT_EQ(litPixels(*fl.face), expected17(*fl.face, *fl.wall, fl.world.renderer->ambient));
        fl.face->image_light->setPixel32(7, 9, 0x12345678);
        fl.wall->drawWall();
        EXPECT_EQ(litPixels(*fl.face), expected17(*fl.face, *fl.wall, fl.world.renderer->ambient));
        if (round >= 6) continue;
        const std::function<void()> changes[] = {
            [&] { fl.world.renderer->ambient += 0.01; },
            [&] {
                if (!lights.empty()) lights.front()->x += 3;
            },
            [&] {
                if (!lights.empty()) randomShadow(random, lights.back(), plain, sprite);
            },
            [&] {
                if (!lights.empty() && !lights.back()->shadows.empty()) lights.back()->shadows.back()->p1_x += 0.2;
            },
            [&] { dark->fillRect(platform::Rectangle(0, 0, 16, 32), 0xFF000000); },
            [&] { sprite->v1_x = 40, sprite->v2_x = 40; },
            [&] { fl.light(30, 20, 40)->power = 0.5; },
            // Each light's terms are kept between renders: a light that
            // changes colour, lights in another order, a light gone.
            [&] {
                if (!lights.empty()) lights.back()->greenMultiplier += 0.25;
            },
            [&] { std::reverse(fl.wall->illuminatedBy->begin(), fl.wall->illuminatedBy->end()); },
            [&] {
                if (fl.wall->illuminatedBy->size() > 1) fl.wall->illuminatedBy->erase(fl.wall->illuminatedBy->begin());
            },
            // The last light carried about: the blend of the lights before
            // it is kept too.
            [&] {
                if (!lights.empty()) lights.back()->z += 0.5;
            },
            [&] {
                if (!lights.empty()) lights.back()->x -= 1.5;
            },
            [&] {
                if (!lights.empty()) lights.back()->y += 2;
            },
            // A light moving render after render keeps no terms; once it
            // stands still while another moves, its terms are kept again.
            [&] {
                if (!lights.empty()) lights.back()->x += 1;
            },
            [&] {
                if (lights.size() > 1) lights.front()->y += 1;
            },
            [&] {
                if (lights.size() > 1) lights.front()->y += 1;
            },
            [&] { fl.world.renderer->ambient += 0.02; },
            [&] {
                if (!lights.empty()) lights.back()->x -= 1;
            },
        };
        // Every other round draws in parts, each band of 16 rows a part of
        // its own once the face knows where its bands begin.
        for (const auto& change : changes) {
            change();
            if (round % 2 == 0) {
                split += drawInParts(*fl.wall, *fl.face, 1) > 1;
            } else {
                fl.wall->drawWall();
            }
            EXPECT_EQ(litPixels(*fl.face), expected17(*fl.face, *fl.wall, fl.world.renderer->ambient));
        }
    }
    EXPECT_GT(shadowed, 200);
    EXPECT_GT(split, 10);
}

// The last of five lights carried about, as the player's lamp is: the
// levels after the four before it are kept from the render that moved it
// first and read in place of those lights' terms the renders after, whole
// or in parts; a light before it moving, or the lamp stopping, ends that.
TEST_F(WallFaceTest, DiffuseRenderKeepsTheLevelsBeforeACarriedLamp) {
    const Images images{pattern(96, 48, 0x30, 0xFF), pattern(96, 48, 0xC0, 0xFF), nullptr};
    LitFloor fl(17, images);
    fl.world.renderer->ambient = 0.15;
    std::vector<std::shared_ptr<Light>> lights;
    for (int i = 0; i < 5; ++i) {
        auto l = fl.light(8 + 18 * i, 10 + 7 * i, 24 + 3 * i);
        l->fRadius = 30 + 10 * i, l->power = 0.5 + 0.1 * i;
        l->redMultiplier = 1, l->greenMultiplier = 0.7 + 0.05 * i, l->blueMultiplier = 0.4;
        lights.push_back(l);
    }
    const auto matches = [&](const char* when) {
        SCOPED_TRACE(when);
        EXPECT_EQ(litPixels(*fl.face), expected17(*fl.face, *fl.wall, fl.world.renderer->ambient));
    };
    fl.wall->drawWall();
    matches("first");
    const std::function<void()> steps[] = {
        [&] { lights.back()->x += 1.5; },  [&] { lights.back()->y -= 1; },   [&] { lights.back()->x += 2; },
        [&] { lights[1]->y += 1; },        [&] { lights.back()->z += 0.5; }, [&] { lights.back()->x -= 3; },
        [&] {},                            [&] { lights.back()->y += 2; },   [&] { lights.back()->x += 1; },
    };
    int step = 0;
    for (const auto& change : steps) {
        change();
        if (step++ % 2) {
            drawInParts(*fl.wall, *fl.face, 1);
        } else {
            fl.wall->drawWall();
        }
        matches(("step " + std::to_string(step)).c_str());
    }
}

// Lights moved render after render, their shadows moving into, out of and
// across the face, one of them changing colour, the ambient level changed,
// a light gone and the picture drawn on: the runs no changed light reaches,
// before or after, keep their pixels, and every picture is the formula's,
// drawn whole or in parts.
TEST_F(WallFaceTest, DiffuseRenderAfterLightsMoveInAndOutOfTheirShadows) {
    const Images images{pattern(96, 48, 0x30, 0xFF), pattern(96, 48, 0xC0, 0xFF), nullptr};
    LitFloor fl(17, images);
    fl.world.renderer->ambient = 0.12;
    auto a = fl.light(20, 10, 30), b = fl.light(60, 25, 26), c = fl.light(40, 5, 40);
    a->fRadius = 40, a->power = 1.1, a->greenMultiplier = 0.8, a->blueMultiplier = 0.6;
    b->fRadius = 25, b->power = 0.9, b->redMultiplier = 0.7, b->blueMultiplier = 0.9;
    c->fRadius = 60, c->power = 0.6;
    // a's shadow over the left of the face, b's over its lower half.
    LitFloor::addShadow(a, a->shadows, {-0.2, -0.2, 0.45, -0.2, 0.45, 1.2, -0.2, 1.2});
    LitFloor::addShadow(b, b->shadows, {-0.2, 0.5, 1.2, 0.5, 1.2, 1.2, -0.2, 1.2});
    const auto setX = [](const std::shared_ptr<Light>& l, double left, double right) {
        const auto& s = l->shadows.front();
        s->p0_x = left, s->p1_x = right, s->p2_x = right, s->p3_x = left;
        s->optimize();
    };
    fl.wall->drawWall();
    const std::function<void()> steps[] = {
        [&] { a->x += 1.5; },
        [&] { a->x += 1.5; },
        [&] { a->y -= 2; },
        // Into the shadow and out of it, the light still moving.
        [&] { setX(a, -0.2, 0.8), a->x += 1; },
        [&] { a->x -= 1; },
        [&] { setX(a, -0.2, 0.2), a->y += 1; },
        [&] { a->z += 0.5; },
        // Across the face.
        [&] { setX(a, 0.3, 0.7), a->x += 1; },
        [&] { setX(a, 0.6, 1.2), a->x += 1; },
        // Two moving at once, then the other alone.
        [&] { a->x -= 2, b->y += 1.5; },
        [&] { a->y += 1, b->y -= 1; },
        [&] { b->x += 2; },
        [&] { b->x += 2; },
        [&] { a->greenMultiplier = 0.5, a->x += 1; },
        [&] { a->x += 1; },
        [&] { fl.world.renderer->ambient = 0.2, a->x -= 1; },
        [&] { a->x -= 1; },
        [&] { fl.face->image_light->setPixel32(3, 40, 0x12345678), a->y += 1; },
        [&] { a->y += 1; },
        [&] {
            fl.wall->illuminatedBy->erase(fl.wall->illuminatedBy->begin() + 2);
            a->y -= 1;
        },
        [&] { a->y -= 1; },
        [&] { a->y -= 1, b->x -= 1; },
        [&] {},
    };
    int step = 0;
    for (const auto& change : steps) {
        change();
        if (step++ % 3 == 2) {
            drawInParts(*fl.wall, *fl.face, 1);
        } else {
            fl.wall->drawWall();
        }
        SCOPED_TRACE("step " + std::to_string(step));
        EXPECT_EQ(litPixels(*fl.face), expected17(*fl.face, *fl.wall, fl.world.renderer->ambient));
    }
}

// Shadows whose edges pass through pixels' own test points, lie along a
// row or a column, or cross a run near its ends, on a face clamped at its
// borders: a run's reach worked out from its ends settles only the columns
// well clear of every edge, and each picture, as a light moves about them,
// is the formula's.
TEST_F(WallFaceTest, DiffuseRenderWhereShadowEdgesMeetThePixels) {
    const Images images{pattern(96, 48, 0x30, 0xFF), pattern(96, 48, 0xC0, 0xFF), nullptr};
    for (const bool clamped : {false, true}) {
        SCOPED_TRACE(clamped ? "clamped" : "not clamped");
        LitFloor fl(17, images);
        fl.world.renderer->ambient = 0.1;
        if (clamped) fl.face->ds = 0.1, fl.face->dt = 0.07;
        const auto at = [&](int c, int r) {
            const Geo g = geometry(*fl.face, c, r);
            return std::array<double, 2>{g.sx, g.sy};
        };
        // A quadrilateral through four pixels' points (its corners in turn),
        // in the shadow's order of corners: it contains some drawn pixels
        // and not others.
        const auto through = [&](const std::shared_ptr<Light>& l, std::array<int, 8> px) {
            const auto a = at(px[0], px[1]), b = at(px[2], px[3]), c = at(px[4], px[5]), d = at(px[6], px[7]);
            const bool turned = (b[0] - a[0]) * (d[1] - a[1]) - (b[1] - a[1]) * (d[0] - a[0]) < 0;
            if (turned)
                LitFloor::addShadow(l, l->shadows, {a[0], a[1], d[0], d[1], c[0], c[1], b[0], b[1]});
            else
                LitFloor::addShadow(l, l->shadows, {a[0], a[1], b[0], b[1], c[0], c[1], d[0], d[1]});
            int in = 0, out = 0;
            for (int r = 0; r < fl.face->height; ++r)
                for (int col = 0; col < fl.face->width; ++col) {
                    if (source(*fl.face, 0, col, r) == 0 || source(*fl.face, 1, col, r) == 0) continue;
                    const Geo g = geometry(*fl.face, col, r);
                    (contains(*l->shadows.back(), g.sx, g.sy) ? in : out) += 1;
                }
            EXPECT_GT(in, 0);
            EXPECT_GT(out, 0);
        };
        auto moving = fl.light(30, 12, 30), still = fl.light(70, 30, 28);
        moving->fRadius = 70, moving->power = 1.2;
        still->fRadius = 50, still->power = 0.8, still->greenMultiplier = 0.6;
        // Along rows and columns of pixels, and across them.
        through(moving, {20, 4, 70, 6, 66, 30, 18, 26});
        through(moving, {40, 18, 90, 18, 90, 40, 40, 40});
        through(moving, {2, 8, 47, 8, 47, 13, 2, 13});
        through(moving, {50, 2, 60, 2, 60, 46, 50, 46});
        through(still, {15, 15, 31, 16, 33, 44, 12, 40});
        const auto parallel = [&](const std::shared_ptr<Light>& l, double x0, double y0, double x1, double y1) {
            LitFloor::addShadow(l, l->shadows, {x0, y0, x1, y0, x1, y1, x0, y1});
        };
        parallel(moving, 0.3, -0.5, 0.3 + 1e-12, 1.5);
        parallel(still, -0.5, 0.62, 1.5, 0.62 + 1e-13);
        fl.wall->drawWall();
        EXPECT_EQ(litPixels(*fl.face), expected17(*fl.face, *fl.wall, fl.world.renderer->ambient));
        for (int step = 0; step < 8; ++step) {
            moving->x += step % 2 ? -2.5 : 3, moving->y += 0.75;
            if (step % 3 == 2) {
                drawInParts(*fl.wall, *fl.face, 1);
            } else {
                fl.wall->drawWall();
            }
            SCOPED_TRACE("step " + std::to_string(step));
            EXPECT_EQ(litPixels(*fl.face), expected17(*fl.face, *fl.wall, fl.world.renderer->ambient));
        }
    }
}

// A light's shadows over the face in turn, the last over all of it: the
// pixels of a block that they all block wherever they lie are blocked
// whichever of them a pixel's scan meets first, and a block behind a shadow
// that lets the light pass, a sprite caster's or a blurred one is still
// scanned pixel by pixel. Each picture, the light moving above them and
// drawn whole or in parts, is the formula's, for both lit models.
TEST_F(WallFaceTest, LitRendersUnderShadowsOverTheWholeFaceAfterOthers) {
    enum Kind { Blocks, Passes, Sprite, Blurred };
    struct Over {
        Kind kind;
        std::array<double, 4> box;  // left, top, right, bottom in the wall's square
    };
    constexpr std::array<double, 4> LEFT{-0.2, -0.2, 0.45, 1.2}, LOW{-0.2, 0.55, 1.2, 1.2},
        WHOLE{-0.5, -0.5, 1.5, 1.5};
    const struct Case {
        const char* name;
        bool levels;
        std::vector<Over> shadows;
    } cases[] = {
        {"blocking shadows, then one over the face", false, {{Blocks, LEFT}, {Blocks, LOW}, {Blocks, WHOLE}}},
        {"the one over the face first", false, {{Blocks, WHOLE}, {Blocks, LEFT}}},
        {"a shadow the light passes, then one over the face", false, {{Passes, LEFT}, {Blocks, WHOLE}}},
        {"a sprite caster's shadow, then one over the face", false, {{Blocks, LOW}, {Sprite, LEFT}, {Blocks, WHOLE}}},
        {"blocking shadows, then one over the face the light passes", false, {{Blocks, LEFT}, {Passes, WHOLE}}},
        {"five levels: solid shadows, then one over the face", true, {{Blocks, LEFT}, {Blocks, WHOLE}}},
        {"five levels: a blurred shadow, then one over the face", true, {{Blurred, LEFT}, {Blocks, WHOLE}}},
    };
    Images levels;
    for (std::uint32_t i = 0; i < 5; ++i) levels.push_back(pattern(96, 48, 0x10 * (i + 1)));
    const Images diffuse{pattern(96, 48, 0x30, 0xFF), pattern(96, 48, 0xC0, 0xFF), nullptr};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LitFloor fl(c.levels ? 11 : 17, c.levels ? levels : diffuse);
        fl.world.renderer->ambient = 0.15;
        auto sprite = Wall::create(fl.world.sector);
        const auto sp = spriteCaster(*sprite);
        auto moving = fl.light(24, 10, 30), still = fl.light(50, 22, 34);
        moving->fRadius = 60, moving->power = 1.1, moving->greenMultiplier = 0.7;
        still->fRadius = 45, still->power = 0.8;
        for (const Over& o : c.shadows) {
            const auto [x0, y0, x1, y1] = o.box;
            LitFloor::addShadow(moving, moving->shadows, {x0, y0, x1, y0, x1, y1, x0, y1});
            Shadow& s = *moving->shadows.back();
            if (o.kind == Passes) s.solid = false;
            if (o.kind == Sprite) s.solid = false, s.caster = sprite;
            if (o.kind == Blurred) s.solidBlur = true, s.blur_gx = 20, s.blur_gy = 16, s.blur_len = 30;
        }
        LitFloor::addShadow(still, still->shadows, {0.3, -0.2, 0.7, -0.2, 0.7, 1.2, 0.3, 1.2});
        const auto matches = [&](const std::string& when) {
            SCOPED_TRACE(when);
            const auto want = c.levels ? expected11(*fl.face, *fl.wall, fl.world.renderer->ambient, false, {})
                                       : expected17(*fl.face, *fl.wall, fl.world.renderer->ambient);
            EXPECT_EQ(litPixels(*fl.face), want);
        };
        fl.wall->drawWall();
        ASSERT_NE(fl.face->image_light, nullptr);
        matches("first");
        for (int step = 0; step < 6; ++step) {
            moving->x += step % 2 ? -2 : 3, moving->y += 0.5;
            if (step % 3 == 2) {
                drawInParts(*fl.wall, *fl.face, 1);
            } else {
                fl.wall->drawWall();
            }
            matches("step " + std::to_string(step));
        }
    }
}

TEST_F(WallFaceTest, LightsThatReachEachPixel) {
    const Images images{world_test::picture(96, 48, 0xFF204060), world_test::picture(96, 48, 0xFFA0C0E0), nullptr};
    LitFloor fl(17, images);
    auto a = world_test::lightAt(10, 10, 40), b = world_test::lightAt(50, 10, 40);
    LitFloor::addShadow(a, a->shadows, {-1, -1, 0.5, -1, 0.5, 2, -1, 2});  // left half
    auto lights = std::make_shared<runtime::List>();
    lights->push_back(runtime::Dynamic(a));
    lights->push_back(runtime::Dynamic(b));
    auto perPixel = std::make_shared<runtime::List>();
    for (int i = 0; i < fl.face->width * fl.face->height; ++i)
        perPixel->push_back(runtime::Dynamic(std::make_shared<runtime::List>()));
    fl.face->updateLights(lights, perPixel);
    for (int c = 0; c < fl.face->width; c += 7)
        for (int r = 0; r < fl.face->height; r += 5) {
            const Geo g = geometry(*fl.face, c, r);
            const auto& got = *(*perPixel)[std::size_t(r) * fl.face->width + c].list();
            const bool aReaches = !contains(*a->shadows.front(), g.sx, g.sy);
            ASSERT_EQ(got.size(), aReaches ? 2u : 1u) << c << "," << r;
            EXPECT_EQ(got.back().object(), b);
        }
    // a list shorter than the face: only the pixels it has
    auto few = std::make_shared<runtime::List>();
    few->push_back(runtime::Dynamic(std::make_shared<runtime::List>()));
    fl.face->updateLights(lights, few);
    const Geo g = geometry(*fl.face, 0, 0);
    EXPECT_EQ((*few)[0].list()->size(), contains(*a->shadows.front(), g.sx, g.sy) ? 1u : 2u);
}

}  // namespace
