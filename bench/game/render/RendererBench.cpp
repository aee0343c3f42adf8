// The isometric renderer on the hall of RenderScene.h (one sector of 20 x 20
// cells on 4 levels):
//
// - a frame of the camera's sector with 50 actors moving and 8 lights: the
//   map draw stack's step (the actors' shadows cast again, the stale walls
//   redrawn, the actors of every layer re-sorted) and the sector's layers
//   drawn headless into a 640 x 480 picture in one pass, as a share of the
//   15.4 ms frame (each layer drawn by itself is reported beside it, from
//   as many frames again after those timed);
//   and the same frame with the actors standing still (only re-sorted), and
//   with two of the lights moving too (the walls they reach relit; the
//   lights' cast again timed apart, `recast_ms`);
// - the depth sort of a layer of 200 actors after a step of movement,
//   against std::stable_sort of the same actors by the same key read the
//   same way, side by side, with the allocations of a sort;
// - casting the lights on the walls again after a light moved, per 100
//   walls, as a share of the frame (and the shadows against those of each
//   wall cast by itself); and relighting after it moved (cast and
//   faces drawn again on the worker pool) beside the same on one thread,
//   and at the game's pace, one relight a frame;
// - relighting every wall of the hall (its diffuse pictures) against the
//   per-pixel formula written plainly, side by side, and drawing the walls
//   again with nothing changed;
// - the build-time order of the sector's canvases (pairwise tests, graph,
//   topological sort, positions) against the same pairwise tests called
//   directly on the walls and subsectors, side by side.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <random>
#include <thread>
#include <vector>

#include "CountingNew.h"
#include "RenderScene.h"
#include "SideBySide.h"
#include "game/render/LayerDrawStack.h"
#include "game/render/SortableCanvas.h"
#include "game/render/ActorRecord.h"
#include "game/world/Subsector.h"
#include "game/world/LightRecord.h"
#include "game/render/Shadow.h"
#include "game/world/Wall.h"
#include "game/world/WallFace.h"
#include "platform/display/PixelBuffer.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Matrix.h"
#include "platform/display/Rectangle.h"
#include "platform/display/Sprite.h"
#include "platform/thread/WorkerPool.h"

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define BRENIC_TOGGLE_COUNTING() CALLGRIND_TOGGLE_COLLECT
#define BRENIC_UNDER_VALGRIND() (RUNNING_ON_VALGRIND != 0)
#else
#define BRENIC_TOGGLE_COUNTING() ((void)0)
#define BRENIC_UNDER_VALGRIND() false
#endif

namespace {

using game::render::MapDrawStack;
using game::render::SortableCanvas;
using game::world::LightRecord;
using game::world::Wall;
using game::world::WallFace;
using render_bench::Scene;

constexpr double FRAME_MS = 15.4;

template <class Clock = std::chrono::steady_clock, class F> double secondsOf(F&& f) {
    const auto t0 = Clock::now();
    f();
    return std::chrono::duration<double>(Clock::now() - t0).count();
}

/// The scene's sector was built; the benchmark is skipped with an error if not.
bool built(const Scene& s, benchmark::State& state) {
    if (!s.sector) state.SkipWithError("the hall did not build");
    return s.sector != nullptr;
}

/// One step of movement: every actor a pixel or two in some direction.
void step(Scene& s, std::mt19937& random) {
    for (const auto& r : s.records) {
        r->gx += double(int(random() % 5) - 2);
        r->gy += double(int(random() % 5) - 2);
        r->sx = r->gx - r->gy + 640, r->sy = (r->gx + r->gy) / 2 - 40;
    }
}

/// Where the 640 x 480 screen draws the hall's layers: it shows their middle.
platform::Matrix screenPlacement(const Scene& s) {
    double x0 = 1e300, y0 = 1e300, x1 = -1e300, y1 = -1e300;
    for (const auto& layer : s.stack->layers) {
        const platform::Rectangle b = layer->getBounds(nullptr);
        if (!(b.width > 0 && b.height > 0)) continue;
        x0 = std::min(x0, b.x), y0 = std::min(y0, b.y);
        x1 = std::max(x1, b.x + b.width), y1 = std::max(y1, b.y + b.height);
    }
    return platform::Matrix(1, 0, 0, 1, x0 < x1 ? std::round(320 - (x0 + x1) / 2) : 0,
                            y0 < y1 ? std::round(240 - (y0 + y1) / 2) : 0);
}

/// The 640 x 480 screen drawn with the layers' container at `at`, as the
/// frame's view of them (MapDrawStack::view), for as long as it lives.
struct ScreenView {
    ScreenView(const platform::Matrix& at, bool on) {
        if (on) MapDrawStack::view = platform::Rectangle(-at.tx, -at.ty, 640, 480);
    }
    ~ScreenView() { MapDrawStack::view.reset(); }
};

void BM_Frame20x20x4(benchmark::State& state) {
    // 0 standing still, 1 the actors moving, 2 and two of the lights too;
    // with `in_view`, the frame relights only the blocks of pixels of the
    // walls' faces on the screen (else every wall, as a view of the whole
    // hall would).
    const bool moving = state.range(0) >= 1, lightsMoving = state.range(0) == 2;
    Scene s;
    if (!built(s, state)) return;
    s.addLights(8);
    s.load();
    s.addActors(50);
    platform::BitmapData screen(640, 480, true, 0xFF000000u);
    const platform::Matrix at = screenPlacement(s);
    // The layers drawn as the stage draws a scene: one pass over the
    // container that holds them in index order (here one of the benchmark's
    // own, the hall being in no scene); and, for comparison, each layer
    // drawn by itself.
    auto root = std::make_shared<platform::Sprite>();
    for (const auto& layer : s.stack->layers)
        if (layer && !layer->parent()) root->addChild(layer);
    const ScreenView view(at, state.range(1) != 0);
    std::mt19937 random(5);
    double update = 0, updateCpu = 0, recast = 0, draw = 0, drawEach = 0;
    int tick = 0, frame = 0;
    // Under callgrind started with --collect-atstart=no, the steps of frames
    // 4 to 13 of the first run of 13 frames or more are counted (the lights'
    // cast apart): ten steps after the kept terms settled.
    static bool counted = false;
    // One frame: the step (the lights' cast apart) and its time.
    const auto stepFrame = [&] {
        step(s, random);
        s.stack->sortActorsFlag();
        if (moving) s.stack->castActorShadowsFlag();
        const auto cpu0 = bench::ProcessCpuClock::now();
        if (lightsMoving) {
            // Two lights carried about, a step a frame, to and fro. The step
            // casts the lights again first, then the actors' shadows (as
            // the stack's update does after updateLightsFlag), timed apart.
            const double d = (tick++ / 20) % 2 ? -2 : 2;
            s.lights[0]->x += d, s.lights[1]->y -= d;
            const double r = secondsOf([&] { s.sector->reCastShadows(); });
            recast += r, update += r;
            s.stack->castActorShadowsFlag();
        }
        ++frame;
        const bool counting = !counted && state.max_iterations >= 13 && frame >= 4 && frame <= 13;
        if (counting) BRENIC_TOGGLE_COUNTING();
        update += secondsOf([] { MapDrawStack::update(); });
        if (counting) BRENIC_TOGGLE_COUNTING();
        counted = counted || (counting && frame == 13);
        updateCpu += std::chrono::duration<double>(bench::ProcessCpuClock::now() - cpu0).count();
    };
    // The frames as the game draws them: the step, then one pass over the
    // layers' container.
    for (auto _ : state) {
        stepFrame();
        draw += secondsOf([&] {
            screen.fillRect(platform::Rectangle(0, 0, 640, 480), 0xFF000000u);
            screen.draw(*root, &at);
        });
    }
    const double n = double(state.iterations());
    const double frameUpdate = update, frameRecast = recast, frameUpdateCpu = updateCpu;
    // Then as many frames again with each layer drawn by itself, for
    // comparison (not between the frames above, whose caches a second draw
    // of every layer would take).
    for (std::int64_t k = 0; k < state.iterations(); ++k) {
        stepFrame();
        drawEach += secondsOf([&] {
            screen.fillRect(platform::Rectangle(0, 0, 640, 480), 0xFF000000u);
            for (const auto& layer : s.stack->layers) screen.draw(*layer, &at);
        });
    }
    update = frameUpdate, recast = frameRecast, updateCpu = frameUpdateCpu;
    std::size_t seen = 0;
    for (const auto& w : s.sector->renderer->visible()) seen += w && MapDrawStack::inView(*w);
    // The two ways draw the same picture.
    platform::BitmapData each(640, 480, true, 0xFF000000u);
    for (const auto& layer : s.stack->layers) each.draw(*layer, &at);
    screen.fillRect(platform::Rectangle(0, 0, 640, 480), 0xFF000000u);
    screen.draw(*root, &at);
    std::size_t differ = 0, lit = 0;
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x) {
            differ += screen.getPixel32(x, y) != each.getPixel32(x, y);
            lit += screen.getPixel32(x, y) != 0xFF000000u;
        }
    state.counters["pixels_differing"] = double(differ);
    state.counters["pixels_drawn"] = double(lit);
    // What the screen showed is what it shows once every wall is relit.
    MapDrawStack::view.reset();
    MapDrawStack::update();
    each.fillRect(platform::Rectangle(0, 0, 640, 480), 0xFF000000u);
    each.draw(*root, &at);
    std::size_t stale = 0;
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x) stale += screen.getPixel32(x, y) != each.getPixel32(x, y);
    state.counters["pixels_differing_from_every_wall_relit"] = double(stale);
    state.counters["update_ms"] = update * 1e3 / n;
    // Of the step: the lights cast again after two moved.
    state.counters["recast_ms"] = recast * 1e3 / n;
    // The step's CPU time on every thread (the pool's workers too).
    state.counters["update_cpu_ms"] = updateCpu * 1e3 / n;
    state.counters["draw_ms"] = draw * 1e3 / n;
    state.counters["draw_each_layer_ms"] = drawEach * 1e3 / n;
    state.counters["frame_share"] = (update + draw) * 1e3 / n / FRAME_MS;
    state.counters["walls"] = double(s.sector->renderer->visible().size());
    state.counters["walls_in_view"] = double(seen);
    state.counters["layers"] = double(s.stack->layers.size());
}
BENCHMARK(BM_Frame20x20x4)
    ->Args({1, 0})
    ->Args({0, 0})
    ->Args({2, 0})
    ->Args({2, 1})
    ->ArgNames({"moving", "in_view"})
    ->Unit(benchmark::kMillisecond);

void BM_ActorResort200VsStableSort(benchmark::State& state) {
    Scene s;
    if (!built(s, state)) return;
    s.load();
    // All 200 on one layer, spread over a 640 x 480 screen.
    auto layer = game::render::LayerDrawStack::create(nullptr);
    std::mt19937 random(11);
    s.addActors(200);
    for (std::size_t i = 0; i < s.actors.size(); ++i) {
        s.records[i]->sx = double(random() % 620), s.records[i]->sy = double(random() % 440);
        s.actors[i]->drawBottom = random() % 10 == 0;
        layer->addActor(s.wrappers[i]);
    }
    const auto jitter = [&] {
        for (const auto& r : s.records) {
            r->sx += double(int(random() % 3) - 1), r->sy += double(int(random() % 3) - 1);
            r->gx += double(int(random() % 3) - 1);
        }
    };
    // The plain sort: each actor's record read once, then std::stable_sort
    // by the rule's key (drawn at the bottom first, then x + y + z).
    struct Key {
        bool bottom;
        double sum;
        std::size_t index;
    };
    std::vector<Key> keys(s.actors.size());
    const auto plain = [&] {
        for (std::size_t i = 0; i < s.actors.size(); ++i) {
            game::render::stack::ActorRecord r;
            game::render::stack::readRecord(*s.actors[i], r);
            keys[i] = {s.actors[i]->drawBottom, r.gridSum(), i};
        }
        std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) {
            return a.bottom != b.bottom ? a.bottom : a.sum < b.sum;
        });
        benchmark::DoNotOptimize(keys.data());
    };
    layer->sortActorsByStack();  // the working lists grown once
    double allocations = 0;
    for (auto _ : state) {
        jitter();
        const auto r = bench::sideBySide<bench::ThreadCpuClock>([&] { layer->sortActorsByStack(); }, plain);
        bench::report(state, r, "vs_stable_sort");
        allocations = bench::allocationsPer(20, [&] { layer->sortActorsByStack(); });
    }
    state.counters["allocations_per_sort"] = allocations;
}
BENCHMARK(BM_ActorResort200VsStableSort)->Iterations(3)->Unit(benchmark::kMillisecond);

/// The lights a wall keeps and their shadows, in order: each light's place
/// and count, then each shadow's corners and flags.
std::vector<double> shadowsOn(const Wall& w) {
    std::vector<double> out;
    if (!w.illuminatedBy) return out;
    for (const auto& e : *w.illuminatedBy) {
        const auto o = e.object();
        if (!o) continue;
        const LightRecord l = LightRecord::read(*o);
        out.insert(out.end(), {l.x, l.y, l.z, double(l.shadows.size())});
        for (const auto& sh : l.shadows)
            out.insert(out.end(), {sh->p0_x, sh->p0_y, sh->p1_x, sh->p1_y, sh->p2_x, sh->p2_y, sh->p3_x, sh->p3_y,
                                   double(sh->e0), double(sh->e1), double(sh->e2), double(sh->e3), double(sh->solid)});
    }
    return out;
}

void BM_RecastLightsAfterALightMoves(benchmark::State& state) {
    Scene s;
    if (!built(s, state)) return;
    s.addLights(8);
    s.load();
    std::size_t walls = 0;
    for (const auto& w : s.sector->walls) walls += w && w->visible && !w->no_redraw;
    double seconds = 0, cpu = 0;
    // Under callgrind started with --collect-atstart=no, 60 recasts one
    // after another are counted, after 5 that settle the walls' memos.
    if (BRENIC_UNDER_VALGRIND()) {
        for (int k = 0; k < 5; ++k) s.lights[0]->x += 1, s.sector->reCastShadows();
        BRENIC_TOGGLE_COUNTING();
        for (int k = 0; k < 60; ++k) s.lights[0]->x += 1, s.sector->reCastShadows();
        BRENIC_TOGGLE_COUNTING();
    }
    for (auto _ : state) {
        s.lights[0]->x += 1;
        const auto cpu0 = bench::ProcessCpuClock::now();
        seconds += secondsOf([&] { s.sector->reCastShadows(); });
        cpu += std::chrono::duration<double>(bench::ProcessCpuClock::now() - cpu0).count();
    }
    const double ms = seconds * 1e3 / double(state.iterations());
    // The pass's shadows against each wall cast by itself from nothing
    // (which leaves no caster out early), over a few moves of two lights.
    double differing = 0;
    for (int move = 0; move < 4; ++move) {
        s.lights[0]->x += 1.5, s.lights[s.lights.size() - 1]->y -= 1.25;
        s.sector->reCastShadows();
        std::vector<std::vector<double>> pass;
        for (const auto& w : s.sector->walls) pass.push_back(w ? shadowsOn(*w) : std::vector<double>{});
        for (std::size_t i = 0; i < s.sector->walls.size(); ++i)
            if (const auto& w = s.sector->walls[i]) {
                w->castMemo.reset();
                w->reCastShadows();
                differing += shadowsOn(*w) != pass[i];
            }
    }
    state.counters["walls_differing_from_casts_alone"] = differing;
    // The CPU time of every thread (the casts may run on the worker pool).
    state.counters["cpu_ms_per_100_walls"] = cpu * 1e3 / double(state.iterations()) * 100 / double(walls);
    state.counters["ms"] = ms;
    state.counters["lit_walls"] = double(walls);
    state.counters["ms_per_100_walls"] = ms * 100 / double(walls);
    state.counters["frame_share"] = ms / FRAME_MS;
}
BENCHMARK(BM_RecastLightsAfterALightMoves)->Unit(benchmark::kMillisecond);

/// The diffuse picture of a face by the per-pixel formula, as plainly as it
/// reads: every pixel's point, every light, every shadow of the light in
/// turn (the hall has no sprite planes: a see-through caster blocks).
void plainDiffuse(const WallFace& f, const Wall& w, double ambient, std::vector<std::uint32_t>& out) {
    std::vector<LightRecord> lights;
    if (w.illuminatedBy)
        for (const auto& e : *w.illuminatedBy)
            if (const auto o = e.object()) lights.push_back(LightRecord::read(*o));
    double fn[3];
    w.facingNormal(fn[0], fn[1], fn[2]);
    const auto& a0s = *f.image_source_pixels[0]->bitmap();
    const auto& a1s = *f.image_source_pixels[1]->bitmap();
    out.assign(std::size_t(f.width) * std::size_t(f.height), 0);
    for (int r = 0; r < f.height; ++r)
        for (int c = 0; c < f.width; ++c) {
            const std::uint32_t a0 = a0s.getPixel32(c, r), a1 = a1s.getPixel32(c, r);
            if (a0 == 0) continue;
            std::uint32_t& o = out[std::size_t(r) * std::size_t(f.width) + std::size_t(c)];
            if (a1 == 0) {
                o = a0;
                continue;
            }
            const double X = c + f.x, Y = r + f.y;
            double u = (f.q1 - X * f.b1_y + Y * f.b1_x) / f.d, v = (f.q2 + X * f.b0_y - Y * f.b0_x) / f.d;
            const double p[3] = {f.v0_x + u * f.gb1_x + v * f.gb2_x, f.v0_y + u * f.gb1_y + v * f.gb2_y,
                                 f.v0_z + u * f.gb1_z + v * f.gb2_z};
            u = std::clamp(u, f.ds, 1 - f.ds), v = std::clamp(v, f.dt, 1 - f.dt);
            const double sx = f.px0 + u * f.pb1_x + v * f.pb2_x, sy = f.py0 + u * f.pb1_y + v * f.pb2_y;
            double l[3] = {ambient, ambient, ambient};
            for (const LightRecord& L : lights) {
                bool blocked = false;
                for (const auto& s : L.shadows) {
                    const double px[4] = {s->p0_x, s->p1_x, s->p2_x, s->p3_x}, py[4] = {s->p0_y, s->p1_y, s->p2_y, s->p3_y};
                    const bool e[4] = {s->e0, s->e1, s->e2, s->e3};
                    bool in = true;
                    for (int k = 0; k < 4 && in; ++k) {
                        const int n = (k + 1) % 4;
                        if (e[k] && !((px[n] - px[k]) * (sy - py[k]) - (py[n] - py[k]) * (sx - px[k]) > 0)) in = false;
                    }
                    if (!in) continue;
                    blocked = s->solid || s->caster.lock() != nullptr;
                    break;
                }
                if (blocked) continue;
                const double dx = L.x - p[0], dy = L.y - p[1], dz = L.z - p[2];
                const double dist = std::sqrt(dx * dx + dy * dy + dz * dz);
                double k = ((dx * fn[0] + dy * fn[1] + dz * fn[2]) / dist + 1) * L.power * 0.5;
                if (dist > L.fRadius) k = L.fRadius * k / dist;
                if (dist > 64) k = k * 64 / dist;
                double j = k * k;
                if (L.spot > 0) {
                    const double m = std::clamp(-(L.dirx * w.nx + L.diry * w.ny + L.dirz * w.nz), 0.0, 1.0);
                    j = (1 - L.spot) * j + L.spot * j * m;
                }
                const double mult[3] = {L.redMultiplier, L.greenMultiplier, L.blueMultiplier};
                for (int i = 0; i < 3; ++i) l[i] = std::min(1.0, (1 - l[i]) * j * mult[i] + l[i]);
            }
            const auto ch = [](std::uint32_t x, int sh) { return double((x >> sh) & 0xFF); };
            const auto clip = [](double x) { return x > 0 ? (x >= 255 ? 255u : std::uint32_t(x)) : 0u; };
            const double M = (l[0] + l[1] + l[2]) / 3;
            o = clip((1 - M) * ch(a0, 24) + M * ch(a1, 24)) << 24 | clip(l[0] * (l[0] * ch(a1, 16) + (1 - l[0]) * ch(a0, 16))) << 16 |
                clip(l[1] * (l[1] * ch(a1, 8) + (1 - l[1]) * ch(a0, 8))) << 8 |
                clip(l[2] * (l[2] * ch(a1, 0) + (1 - l[2]) * ch(a0, 0)));
        }
}

/// The pixels of the walls' diffuse faces that are not the formula's.
std::size_t differingFromFormula(const std::vector<std::shared_ptr<Wall>>& walls, double ambient) {
    std::vector<std::uint32_t> out;
    std::size_t differing = 0;
    for (const auto& w : walls)
        for (const auto& f : *w->wallFaces) {
            if (!f || f->image_source_pixels.size() < 2 || !f->image_light) continue;
            plainDiffuse(*f, *w, ambient, out);
            for (int r = 0; r < f->height && r < f->image_light->height(); ++r)
                for (int c = 0; c < f->width && c < f->image_light->width(); ++c)
                    differing += f->image_light->getPixel32(c, r) !=
                                 out[std::size_t(r) * std::size_t(f->width) + std::size_t(c)];
        }
    return differing;
}

// Relighting after one light moved, as the sector's step does it: the
// lights cast again and the faces whose lights changed drawn again, on the
// worker pool; beside the same on one thread (each stale wall drawn in
// turn), by wall time, per 100 lit walls as a share of the frame. And the
// one thread's relight by its CPU time (which a loaded machine disturbs
// less) beside the per-pixel formula written plainly on the faces the
// light reaches. With `in_view`, the 640 x 480 screen of BM_Frame20x20x4
// is the view: the relight and the one thread's take only the blocks of
// pixels of the faces seen, the formula the whole faces of the walls seen,
// and the figures per 100 walls are still per 100 of the hall's walls.
void BM_RelightAfterOneLightMoves(benchmark::State& state) {
    Scene s;
    if (!built(s, state)) return;
    s.addLights(8);
    s.load();
    std::size_t walls = 0;
    for (const auto& w : s.sector->renderer->visible()) walls += w && w->wallFaces && !w->no_redraw;
    // The layers stand in no container: each is its own topmost.
    const ScreenView view(screenPlacement(s), state.range(1) != 0);
    std::size_t seen = 0;
    for (const auto& w : s.sector->renderer->visible())
        seen += w && w->wallFaces && !w->no_redraw && MapDrawStack::inView(*w);
    // The light moved: the first of the walls' lists, or the last (as a
    // carried lamp is, after the sector's own).
    const std::size_t which = state.range(0) == 0 ? 0 : s.lights.size() - 1;
    int tick = 0;
    const auto move = [&] { s.lights[which]->x += (tick++ / 10) % 2 ? -1.5 : 1.5; };
    const auto pooled = [&] {
        move();
        s.stack->updateLightsFlag();
        MapDrawStack::update();
    };
    std::vector<Wall*> toDraw;
    const auto alone = [&] {
        move();
        s.sector->reCastShadows();
        s.sector->castActorShadows();
        MapDrawStack::wallsToDraw(s.sector->renderer->visible(), toDraw);
        for (Wall* w : toDraw) w->drawWall();
    };
    // The formula on the faces of the walls the cast leaves stale (those
    // the light reaches), which it leaves stale for the next relight.
    const double ambient = s.sector->renderer->ambient;
    std::vector<std::uint32_t> out;
    double reached = 0;
    const auto plain = [&] {
        move();
        s.sector->reCastShadows();
        s.sector->castActorShadows();
        reached = 0;
        for (const auto& w : s.sector->renderer->visible())
            if (w && w->wallFaces && !w->no_redraw && !w->isCurrent && MapDrawStack::inView(*w)) {
                ++reached;
                for (const auto& f : *w->wallFaces)
                    if (f && f->image_source_pixels.size() > 1) plainDiffuse(*f, *w, ambient, out);
            }
        benchmark::DoNotOptimize(out.data());
    };
    // Under callgrind started with --collect-atstart=no, 60 relights one
    // after another are counted, after 5 that settle the kept terms (the
    // calling thread's: on one core the pool's work runs there).
    if (BRENIC_UNDER_VALGRIND()) {
        for (int k = 0; k < 5; ++k) pooled();
        BRENIC_TOGGLE_COUNTING();
        for (int k = 0; k < 60; ++k) pooled();
        BRENIC_TOGGLE_COUNTING();
    }
    for (auto _ : state) {
        const auto r = bench::sideBySide(pooled, alone, 7, 0.05);
        bench::report(state, r, "vs_one_thread");
        state.counters["ms_per_100_walls"] = r.mine * 1e3 * 100 / double(walls);
        state.counters["frame_share_per_100_walls"] = r.mine * 1e3 * 100 / double(walls) / FRAME_MS;
        state.counters["one_thread_frame_share_per_100_walls"] = r.library * 1e3 * 100 / double(walls) / FRAME_MS;
        const auto cpu = bench::sideBySide<bench::ThreadCpuClock>(alone, plain, 5, 0.05);
        state.counters["one_thread_cpu_ms_per_100_walls"] = cpu.mine * 1e3 * 100 / double(walls);
        state.counters["one_thread_cpu_vs_plain_formula"] = cpu.ratio();
        // The relight on the pool by the CPU time of every thread.
        constexpr int rounds = 9;
        const double pooledCpu = secondsOf<bench::ProcessCpuClock>([&] {
            for (int k = 0; k < rounds; ++k) pooled();
        });
        state.counters["pooled_cpu_ms_per_100_walls"] = pooledCpu / rounds * 1e3 * 100 / double(walls);
        // The cast alone after the light moved, on the calling thread and
        // the pool.
        const double castCpu = secondsOf<bench::ProcessCpuClock>([&] {
            for (int k = 0; k < rounds; ++k) move(), s.sector->reCastShadows();
        });
        state.counters["cast_cpu_ms_per_100_walls"] = castCpu / rounds * 1e3 * 100 / double(walls);
        // At the game's pace: one relight a frame, the rest of the frame
        // idle (the threads asleep, as between the game's frames), the
        // median of as many frames.
        std::vector<double> paced;
        for (int k = 0; k < 25; ++k) {
            const double t = secondsOf(pooled);
            paced.push_back(t);
            std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(std::max(0.0, FRAME_MS - t * 1e3)));
        }
        std::nth_element(paced.begin(), paced.begin() + 12, paced.end());
        state.counters["paced_frame_share_per_100_walls"] = paced[12] * 1e3 * 100 / double(walls) / FRAME_MS;
    }
    state.counters["walls_reached"] = reached;
    state.counters["walls_in_view"] = double(seen);
    // After the moves the pictures are the formula's, those of the walls
    // out of the view too once they are seen.
    s.stack->updateLightsFlag();
    MapDrawStack::update();
    MapDrawStack::view.reset();
    MapDrawStack::update();
    std::vector<std::shared_ptr<Wall>> lit;
    for (const auto& w : s.sector->renderer->visible())
        if (w && w->wallFaces) lit.push_back(w);
    state.counters["pixels_differing_from_formula"] = double(differingFromFormula(lit, ambient));
    state.counters["lit_walls"] = double(walls);
    state.counters["workers"] = double(platform::WorkerPool::shared().size());
}
BENCHMARK(BM_RelightAfterOneLightMoves)
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({0, 1})
    ->Args({1, 1})
    ->ArgNames({"last", "in_view"})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

void BM_RelightHallVsPlainFormula(benchmark::State& state) {
    Scene s;
    if (!built(s, state)) return;
    s.addLights(8);
    s.load();
    std::vector<std::shared_ptr<Wall>> walls;
    std::size_t pixels = 0, largest = 0;
    for (const auto& w : s.sector->renderer->visible())
        if (w && w->wallFaces) {
            walls.push_back(w);
            for (const auto& f : *w->wallFaces)
                if (f) {
                    pixels += std::size_t(f->width) * std::size_t(f->height);
                    largest = std::max(largest, std::size_t(f->width) * std::size_t(f->height));
                }
        }
    state.counters["largest_face_pixels"] = double(largest);
    const auto renderer = s.sector->renderer;
    const double ambient = renderer->ambient;
    // Every wall relit: the ambient level moves by a hair before each pass,
    // so that no face keeps its picture.
    bool nudge = false;
    const auto relight = [&] {
        renderer->ambient = (nudge = !nudge) ? ambient + 1e-12 : ambient;
        for (const auto& w : walls) w->drawWall();
    };
    std::vector<std::uint32_t> out;
    const auto plain = [&] {
        for (const auto& w : walls)
            for (const auto& f : *w->wallFaces)
                if (f && f->image_source_pixels.size() > 1) plainDiffuse(*f, *w, ambient, out);
        benchmark::DoNotOptimize(out.data());
    };
    // Drawn again with nothing changed: every face keeps its picture.
    const auto unchanged = [&] {
        for (const auto& w : walls) w->drawWall();
    };
    for (auto _ : state) {
        const auto r = bench::sideBySide<bench::ThreadCpuClock>(relight, plain, 5, 0.05);
        bench::report(state, r, "vs_plain_formula");
        state.counters["relight_frame_share"] = r.mine * 1e3 / FRAME_MS;
        renderer->ambient = ambient;
        unchanged();
        state.counters["unchanged_ms"] = secondsOf(unchanged) * 1e3;
    }
    // The pictures of this build are the formula's.
    renderer->ambient = ambient + 1e-12;
    for (const auto& w : walls) w->drawWall();
    renderer->ambient = ambient;
    for (const auto& w : walls) w->drawWall();
    state.counters["pixels_differing_from_formula"] = double(differingFromFormula(walls, ambient));
    state.counters["walls"] = double(walls.size());
    state.counters["pixels"] = double(pixels);
}
BENCHMARK(BM_RelightHallVsPlainFormula)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_BuildOrderVsPairwiseTests(benchmark::State& state) {
    Scene s(render_bench::Layout::Crowded);
    if (!built(s, state)) return;
    auto r = s.sector->renderer;
    const auto& canvases = *r->canvases;
    // The pairwise tests called directly on the walls and subsectors, every
    // ordered pair, as the build pairs them.
    std::vector<std::shared_ptr<game::world::Wall>> walls;
    std::vector<std::shared_ptr<game::world::Subsector>> subs;
    for (const auto& c : canvases) {
        walls.push_back(c->wall.lock());
        subs.push_back(c->subs.lock());
    }
    const auto direct = [&] {
        std::int64_t sum = 0;
        const std::size_t n = canvases.size();
        for (std::size_t i = 0; i < n; ++i)
            for (std::size_t j = 0; j < n; ++j) {
                if (i == j) continue;
                const auto &wa = walls[i], &wb = walls[j];
                if (wa && wb) sum += SortableCanvas::wallProximityTest(*wa, *wb);
                else if (!wa && !wb) sum += SortableCanvas::subsProximityTest(*subs[i], *subs[j]);
                else if (wa) sum -= SortableCanvas::wallSubsProximityTest(*wa, *subs[j]);
                else sum += SortableCanvas::wallSubsProximityTest(*wb, *subs[i]);
            }
        benchmark::DoNotOptimize(sum);
    };
    const auto build = [&] {
        r->sortWallsByDependencyGraph();
        r->setLayers();
    };
    for (auto _ : state) {
        const auto result = bench::sideBySide<bench::ThreadCpuClock>(build, direct, 5, 0.05);
        bench::report(state, result, "vs_pairwise_tests");
    }
    state.counters["canvases"] = double(canvases.size());
    state.counters["walls"] = double(r->visible().size());
}
BENCHMARK(BM_BuildOrderVsPairwiseTests)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
