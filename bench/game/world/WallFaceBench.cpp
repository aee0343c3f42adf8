// Lit wall faces: a floor face of 4 x 2 cells (192 x 96 pixels) lit by three
// lights, each with a shadow on the face, rendered by the face (the diffuse
// and the five-level light models), against a plain loop that does the same
// arithmetic over the same pixels on flat arrays, side by side in the same
// run. The counter pixels_per_ms is the face's rate. The diffuse face's
// light moves by a hair before each render, so that none is skipped as
// unchanged.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "SideBySide.h"
#include "game/BenchLight.h"
#include "game/ai/YGraph.h"
#include "game/map/MapNode.h"
#include "game/map/Sector.h"
#include "game/player/ImageResource.h"
#include "game/render/Shadow.h"
#include "game/world/TilePlane.h"
#include "game/world/Wall.h"
#include "game/world/WallFace.h"
#include "game/world/WallPlane.h"
#include "platform/display/BitmapData.h"
#include "platform/display/PixelBuffer.h"
#include "runtime/ClassTable.h"
#include "runtime/List.h"

namespace {

using game::render::Shadow;
using game::world::Wall;
using game::world::WallFace;
using bench_game::Light;

// Alpha is full, red is the tag, green steps by 7 a column and blue by 1 a row, both wrapping at
// 256. With tag 0x20, column 40, row 3 the pixel is 0xFF201803, since 40 * 7 = 280 wraps to 24. No
// pixel is 0, so neither plain loop takes its early skip on these images.
std::shared_ptr<platform::BitmapData> pattern(int w, int h, std::uint32_t tag) {
    auto p = std::make_shared<platform::BitmapData>(w, h, true, 0);
    for (int r = 0; r < h; ++r)
        for (int c = 0; c < w; ++c)
            p->setPixel32(c, r, 0xFF000000u | tag << 16 | std::uint32_t(c * 7 % 256) << 8 | std::uint32_t(r % 256));
    return p;
}

/// The face and everything it reads, kept alive together.
struct Scene {
    std::shared_ptr<game::map::MapNode> map;
    std::shared_ptr<game::map::Sector> sector;
    std::shared_ptr<game::ai::YGraphNode> cell;
    std::shared_ptr<Wall> wall;
    // Kept in the order they were made: run() moves the front one, and Plain copies them in this
    // order.
    std::vector<std::shared_ptr<Light>> lights;

    explicit Scene(std::int32_t model) {
        map = game::map::MapNode::create("bench");
        map->width = map->height = 8, map->depth = 2;
        map->tileSize = 32, map->tileDepth = 16, map->viewboxHeight = 10, map->viewboxDepth = 7;
        sector = game::map::Sector::create(1);
        sector->owner = map;
        cell = game::ai::YGraphNode::create(0, 0, map);
        cell->nodeType = 2;
        auto plane = game::world::TilePlane::create("floor", 0, model);
        // Model 11 picks among image indices 0 to 4, so it needs five; the diffuse model blends
        // two, the unlit and the lit one. The tags 0x20 to 0xA0 tell them apart by their red.
        const int images = model == 11 ? 5 : 2;
        for (int i = 0; i < images; ++i) {
            auto r = game::player::ImageResource::create(std::nullopt);
            r->image = pattern(192, 96, std::uint32_t(0x20 * (i + 1)));
            plane->images.push_back(r);
        }
        if (model == 17) plane->images.push_back(game::player::ImageResource::create(std::nullopt));
        auto tp = std::make_shared<game::world::TilePlaneInstance>(plane);
        tp->normalXOffset = -64;
        auto wp = std::make_shared<game::world::WallPlane>(cell);
        for (const auto& v : {std::array{0.0, 0.0, 0.0}, {128.0, 0.0, 0.0}, {128.0, 64.0, 0.0}, {0.0, 64.0, 0.0}})
            wp->addVertex(v[0], v[1], v[2]);
        wp->finalize();
        wp->tilePlane = tp;
        cell->wallPlanes.push_back(wp);
        wall = Wall::create(sector);
        wall->wallPlanes.emplace(std::vector{wp});
        wall->nodeType = 2;
        wall->nz = 1;
        wall->setVertices();
        wall->reset();
        wall->drawGeneralTP();
        // All three stand over the 128 by 64 floor, at heights above 0. The third hangs at 60,
        // beyond its radius of 48, so its light is weakened at every pixel, while the other two
        // also have pixels within their radius.
        const double at[3][3] = {{30, 20, 40}, {90, 40, 24}, {64, 10, 60}};
        for (const auto& p : at) {
            auto l = std::make_shared<Light>();
            l->x = p[0], l->y = p[1], l->z = p[2];
            l->fRadius = 48, l->power = 0.8, l->greenMultiplier = 0.7;
            auto s = std::make_shared<Shadow>(wall, l, 0.2, 0.2, 0.5, 0.25, 0.45, 0.7, 0.15, 0.6);
            s->optimize();
            l->shadows->push_back(runtime::Dynamic(s));
            wall->illuminatedBy->push_back(runtime::Dynamic(l));
            lights.push_back(l);
        }
    }
    WallFace& face() const { return *wall->wallFaces->front(); }
};

/// The same pixels, lights and shadows as flat numbers.
struct Plain {
    struct L {
        double x, y, z, fRadius, power, mult[3];
        double sx[4], sy[4];
    };
    std::vector<L> lights;
    // Five slots cover the larger model; those a model has no image for stay empty, and its loop
    // must not index them.
    std::vector<std::uint32_t> src[5];
    std::vector<std::uint32_t> out;
    int width = 0, height = 0;
    double q1, q2, b0x, b0y, b1x, b1y, d, v0[3], g1[3], g2[3];

    // Needs a Scene whose face is already built. Numbers and pixels are copied, so later changes
    // to the scene's lights don't reach this side.
    explicit Plain(const Scene& s) {
        const WallFace& f = s.face();
        width = f.width, height = f.height;
        for (std::size_t i = 0; i < f.image_source_pixels.size() && i < 5; ++i) {
            const auto& b = *f.image_source_pixels[i]->bitmap();
            src[i].assign(b.data(), b.data() + std::size_t(b.width()) * b.height());
        }
        // The loops use one index, r * width + c, for sources and output alike, so each source
        // image must have the face's width and at least its height.
        out.assign(std::size_t(width) * height, 0);
        q1 = f.q1, q2 = f.q2, b0x = f.b0_x, b0y = f.b0_y, b1x = f.b1_x, b1y = f.b1_y, d = f.d;
        v0[0] = f.v0_x, v0[1] = f.v0_y, v0[2] = f.v0_z;
        g1[0] = f.gb1_x, g1[1] = f.gb1_y, g1[2] = f.gb1_z;
        g2[0] = f.gb2_x, g2[1] = f.gb2_y, g2[2] = f.gb2_z;
        for (const auto& l : s.lights) {
            // Takes the first shadow alone, which is enough because Scene gives each light exactly
            // one.
            const auto& sh = *(*l->shadows)[0].objectAs<Shadow>();
            lights.push_back({l->x, l->y, l->z, l->fRadius, l->power,
                              {l->redMultiplier, l->greenMultiplier, l->blueMultiplier},
                              {sh.p0_x, sh.p1_x, sh.p2_x, sh.p3_x},
                              {sh.p0_y, sh.p1_y, sh.p2_y, sh.p3_y}});
        }
    }

    // True when the point lies strictly on the positive side of all four edges, so the corners
    // must form a convex outline in one winding order; a point on an edge counts as lit. For the
    // edge (0.2, 0.2) to (0.5, 0.25) and the point (0.3, 0.4): 0.3 * 0.2 - 0.05 * 0.1 = 0.055,
    // which passes.
    static bool inside(const L& l, double x, double y) {
        for (int k = 0; k < 4; ++k) {
            const int n = (k + 1) & 3;
            if (!((l.sx[n] - l.sx[k]) * (y - l.sy[k]) - (l.sy[n] - l.sy[k]) * (x - l.sx[k]) > 0)) return false;
        }
        return true;
    }

    // Turns a pixel into face coordinates u, v and a position p in space; d must not be 0. The
    // position is taken before the clamp, so pixels slightly outside the face keep their true
    // distance to the lights, while the shadow test sees u and v within 0 to 1.
    void point(int c, int r, double p[3], double& u, double& v) const {
        const double X = c, Y = r;
        u = (q1 - X * b1y + Y * b1x) / d;
        v = (q2 + X * b0y - Y * b0x) / d;
        for (int k = 0; k < 3; ++k) p[k] = v0[k] + u * g1[k] + v * g2[k];
        u = std::clamp(u, 0.0, 1.0);
        v = std::clamp(v, 0.0, 1.0);
    }

    void diffuse(double ambient) {
        for (int r = 0; r < height; ++r)
            for (int c = 0; c < width; ++c) {
                const std::size_t i = std::size_t(r) * width + c;
                const std::uint32_t a0 = src[0][i], a1 = src[1][i];
                if (!a0) continue;
                double p[3], u, v, l[3] = {ambient, ambient, ambient};
                point(c, r, p, u, v);
                for (const L& L : lights) {
                    if (inside(L, u, v)) continue;
                    const double dx = L.x - p[0], dy = L.y - p[1], dz = L.z - p[2];
                    const double dist = std::sqrt(dx * dx + dy * dy + dz * dz);
                    // Light straight above a point has dz / dist = 1, so power 0.8 gives k = 0.8.
                    // Past the radius k falls with distance, and past 64 once more: at distance 96
                    // with radius 48 it is scaled by 1/2 and then by 2/3. The square is taken
                    // after both.
                    double k = (dz / dist + 1) * L.power * 0.5;
                    if (dist > L.fRadius) k = L.fRadius * k / dist;
                    if (dist > 64) k = k * 64 / dist;
                    const double j = k * k;
                    // Each light fills a share of what is still missing to 1, so lights add up
                    // without overshooting. With j = 0.64 and a green multiplier of 0.7, the first
                    // light gives 0.448 and an equal second one raises it to about 0.695.
                    for (int m = 0; m < 3; ++m) l[m] = std::min(1.0, (1 - l[m]) * j * L.mult[m] + l[m]);
                }
                const auto ch = [](std::uint32_t x, int s) { return double((x >> s) & 0xFF); };
                const double M = (l[0] + l[1] + l[2]) / 3;
                // Alpha blends by the mean light M, each colour by its own light, which counts
                // twice: once to mix the images and once to darken the mix. At 0.5, reds of 0x20
                // and 0x40 mix to 48 and come out as 24; at 0 the colour is black.
                out[i] = std::uint32_t((1 - M) * ch(a0, 24) + M * ch(a1, 24)) << 24 |
                         std::uint32_t(l[0] * (l[0] * ch(a1, 16) + (1 - l[0]) * ch(a0, 16))) << 16 |
                         std::uint32_t(l[1] * (l[1] * ch(a1, 8) + (1 - l[1]) * ch(a0, 8))) << 8 |
                         std::uint32_t(l[2] * (l[2] * ch(a1, 0) + (1 - l[2]) * ch(a0, 0)));
            }
    }

    void levels(double ambient) {
        for (int r = 0; r < height; ++r)
            for (int c = 0; c < width; ++c) {
                const std::size_t i = std::size_t(r) * width + c;
                if (!src[0][i]) continue;
                double p[3], u, v, t = ambient;
                point(c, r, p, u, v);
                for (const L& L : lights) {
                    if (inside(L, u, v)) continue;
                    const double dx = L.x - p[0], dy = L.y - p[1], dz = L.z - p[2];
                    const double dist = std::sqrt(dx * dx + dy * dy + dz * dz);
                    // Unlike the diffuse loop, a light behind the surface adds nothing, and
                    // neither the square nor the second falloff applies.
                    double k = std::max(0.0, dz / dist * L.power);
                    if (dist > L.fRadius) k = L.fRadius * k / dist;
                    t = (1 - t) * k + t;
                    if (t > 1) {
                        t = 1;
                        break;
                    }
                    // From 0.9375 on, t * 8 + 0.5 reaches 8, already the top level, so further
                    // lights can't change the image chosen.
                    if (t > 0.9375) break;
                }
                const int n = int(std::floor(t * 8 + 0.5));
                // Nine levels, 0 to 8, come from five images: even levels use image n / 2, odd
                // ones mix it with the next in a checkerboard of 2 by 2 pixel blocks. For t = 0.4,
                // n is 3: column 0, row 0 takes image 1, column 2, row 0 takes image 2. Level 8 is
                // even, so the index stays at 4 or below.
                const int image = n / 2 + ((n & 1) && ((c & 3) < 2) != ((r & 3) < 2) ? 1 : 0);
                out[i] = src[image][i];
            }
    }
};

void run(benchmark::State& state, std::int32_t model) {
    Scene scene(model);
    Plain plain(scene);
    WallFace& face = scene.face();
    const double pixels = double(face.width) * face.height;
    // The diffuse face keeps its picture while nothing it reads changes: each
    // render moves the first light by a hair, so that every one relights.
    bool nudge = false;
    const double x0 = scene.lights.front()->x;
    const auto render = [&] {
        // Switches between two positions instead of adding up, so the light never drifts from the
        // place Plain copied, however many renders are timed.
        scene.lights.front()->x = (nudge = !nudge) ? x0 + 1e-9 : x0;
        face.drawWall();
    };
    for (auto _ : state) {
        auto s = bench::sideBySide(render, [&] { model == 17 ? plain.diffuse(0) : plain.levels(0); });
        bench::report(state, s, "vs_plain_loop");
        // The factor 1e3 turns seconds into milliseconds: 18432 pixels in 0.001 s make 18432 per
        // ms.
        state.counters["pixels_per_ms"] = pixels / (s.mine * 1e3);
    }
    // Both results are otherwise unread; this keeps the compiler from treating the work behind
    // them as dead.
    benchmark::DoNotOptimize(face.image_light);
    benchmark::DoNotOptimize(plain.out.data());
}

void BM_WallFaceDiffuse(benchmark::State& state) { run(state, 17); }
BENCHMARK(BM_WallFaceDiffuse)->Unit(benchmark::kMicrosecond)->Iterations(1);

void BM_WallFaceLevels(benchmark::State& state) { run(state, 11); }
BENCHMARK(BM_WallFaceLevels)->Unit(benchmark::kMicrosecond)->Iterations(1);

}  // namespace
