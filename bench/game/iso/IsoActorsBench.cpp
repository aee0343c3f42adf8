// What the isometric actors cost a frame of 15.4 ms.
//
// - The bucketed frame (`DrawStack::doDrawStack`) with 200, 1,000 and 5,000
//   images, a tenth of them lit, beside a plain loop issuing the same
//   drawing calls for the same images (the drawing alone); allocations per
//   frame counted after a warm-up frame. Lit images carry a raw light image
//   (the path of floors and walls); a second set carries companion light
//   actors instead, whose drawing at an opacity is the engine's own.
// - The vertical physics of 500 actors, one 10 ms engine step (gravity and
//   velocity), beside a plain loop of the same arithmetic written straight
//   over the same actors against a plain floor table.
// - `updateAllLights`, and one frame of 1,000 images with 100 lit actors
//   relit by 20 lights among 50 light blockers, beside the same frame
//   without relighting.
//
// Each figure is reported as its time per call (mine_us), the baseline's
// (library_us), their ratio, and the call's share of the 15.4 ms frame; the
// times are the thread's CPU time, interleaved (bench/SideBySide.h).

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "CountingNew.h"
#include "SideBySide.h"
#include "IsoBenchStage.h"
#include "platform/display/Matrix.h"

namespace {

using namespace isobench;

constexpr double FRAME_SECONDS = 15.4e-3;

/// A diamond of a floor cell (64 x 32).
std::shared_ptr<platform::BitmapData> diamond(std::uint32_t argb) {
    auto b = std::make_shared<platform::BitmapData>(64, 32, true, 0);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 64; ++x)
            if (std::abs(x + 0.5 - 32) / 32 + std::abs(y + 0.5 - 16) / 16 <= 1) b->setPixel32(x, y, argb);
    return b;
}

/// What the plain loop draws for one image: a bitmap at a screen point.
struct PlainDraw {
    std::shared_ptr<platform::BitmapData> bitmap;
    double x, y;
};

/// A scene of `n` images in the view box: half raw floor tiles, half actors
/// with a companion image; every tenth image lit.
struct Scene {
    Stage stage;
    std::vector<PlainDraw> plain;
    std::vector<ActorPtr> lit;

    Scene(int n, bool litByActors) {
        Stage::image("floor.png", diamond(0xFF4E7A3Au));
        Stage::image("shine.png", diamond(0xFFFFF4C0u));
        const ActorTypePtr cell = stage.type(1, 32, 32, 0xFF000000u);
        const ActorTypePtr figure = stage.type(2, 24, 40, 0xFF3060C0u);
        const ActorTypePtr glow = stage.type(3, 24, 40, 0xFFFFE040u);
        std::mt19937 random(26);
        std::uniform_int_distribution<int> coordinate(0, 599), level(0, 3);
        const auto floorBitmap = game::resources::ResourceHandler::readImageData(std::string("floor.png"));
        const auto shineBitmap = game::resources::ResourceHandler::readImageData(std::string("shine.png"));
        for (int i = 0; i < n; ++i) {
            const double gx = coordinate(random), gy = coordinate(random);
            const int l = level(random);
            ActorPtr a = stage.actor(cell, gx, gy, l);
            const bool floor = i % 2 == 0;
            if (floor) {
                IsometricActor::makeIsometricRaw(a, 2, std::string("floor.png"));
            } else {
                IsometricActor::makeIsometric(a, 0, figure);
            }
            // Light images on floors; light actors on the others.
            std::shared_ptr<platform::BitmapData> overlay;
            if (!litByActors && i % 10 == 0) {
                IsometricActor::setLightImage(a, std::string("shine.png"), 2, 5);
                IsometricActor::setLightOpacity(a, 2, 5, 0.6);
                overlay = shineBitmap;
            } else if (litByActors && i % 10 == 1) {
                IsometricActor::setLightActor(a, glow, 2, 5);
                IsometricActor::setLightOpacity(a, 2, 5, 0.5);
                overlay = IsometricActor::getLightActor(a, 2, 5)->getCurrentImage();
            }
            if (overlay) lit.push_back(a);
            const double sx = DrawStack::drawActorX(gx, gy, l * 16) - a->xOffset;
            const double sy = DrawStack::drawActorY(gx, gy, l * 16) - a->yOffset;
            plain.push_back({floor ? a->diffuse : IsometricActor::getImageActor(a)->getCurrentImage(), sx, sy});
            if (overlay) plain.push_back({overlay, sx, sy});
        }
    }

    void frame() {
        stage.g->graphics->clear();
        DrawStack::doDrawStack();
    }

    /// The same drawing calls straight into the vector target.
    void plainFrame() {
        platform::Graphics& graphics = *stage.g->graphics;
        graphics.clear();
        platform::Matrix m;
        for (const PlainDraw& d : plain) {
            m.identity();
            m.translate(d.x, d.y);
            graphics.beginBitmapFill(d.bitmap, &m, true, false);
            graphics.drawRect(d.x, d.y, d.bitmap->width(), d.bitmap->height());
            graphics.endFill();
        }
    }
};

/// A frame that reports draws only the error screen: no figure then.
bool failed(benchmark::State& state) {
    if (!DrawStack::errorState) return false;
    state.SkipWithError(DrawStack::errorString.c_str());
    return true;
}

void reportFrame(benchmark::State& state, const bench::SideBySide& s, double allocations) {
    bench::report(state, s, "vs_plain_draws");
    state.counters["share_of_frame"] = s.mine / FRAME_SECONDS;
    state.counters["allocs_per_frame"] = allocations;
}

void BM_DrawStackFrame(benchmark::State& state) {
    Scene scene(static_cast<int>(state.range(0)), false);
    scene.frame();
    if (failed(state)) return;
    const double allocations = bench::allocationsPer(20, [&] { scene.frame(); });
    bench::SideBySide s;
    for (auto _ : state) s = bench::sideBySide<bench::ThreadCpuClock>([&] { scene.frame(); }, [&] { scene.plainFrame(); }, 9);
    if (DrawStack::population < state.range(0) * 9 / 10) state.SkipWithError("images culled");
    state.counters["drawn"] = DrawStack::population;
    reportFrame(state, s, allocations);
}
BENCHMARK(BM_DrawStackFrame)->Arg(200)->Arg(1000)->Arg(5000)->Iterations(1)->Unit(benchmark::kMicrosecond);

void BM_DrawStackFrameLitByActors(benchmark::State& state) {
    Scene scene(static_cast<int>(state.range(0)), true);
    scene.frame();
    if (failed(state)) return;
    const double allocations = bench::allocationsPer(20, [&] { scene.frame(); });
    bench::SideBySide s;
    for (auto _ : state) s = bench::sideBySide<bench::ThreadCpuClock>([&] { scene.frame(); }, [&] { scene.plainFrame(); }, 9);
    state.counters["drawn"] = DrawStack::population;
    reportFrame(state, s, allocations);
}
BENCHMARK(BM_DrawStackFrameLitByActors)->Arg(1000)->Iterations(1)->Unit(benchmark::kMicrosecond);

// --- Vertical physics -------------------------------------------------------

struct Fallers {
    Stage stage;
    /// The same actors for the plain side.
    std::vector<com::corvex::models::Actor*> actors;
    std::vector<bool> floors, sloped;

    Fallers() : floors(40 * 40 * 4, false), sloped(40 * 40 * 4, false) {
        const ActorTypePtr body = stage.type(1, 16, 16, 0xFF808080u);
        std::mt19937 random(7);
        std::uniform_int_distribution<int> cell(0, 39), level(0, 3);
        std::uniform_real_distribution<double> unit(0, 1);
        const auto floor = [&](int r, int c, int l) {
            IsometricFloor::setFloor(r, c, l, true);
            floors[static_cast<std::size_t>(c + 40 * (r + 40 * l))] = true;
        };
        for (int i = 0; i < 1200; ++i) floor(cell(random), cell(random), level(random));
        IsometricPhysics::setIsometricGravity(0, 0, 980);
        for (int i = 0; i < 500; ++i) {
            const int r = cell(random), c = cell(random), l = level(random);
            floor(r, c, 0);  // nobody falls for ever
            ActorPtr a = stage.actor(body, c * 32 + 16, r * 32 + 16, l);
            IsometricActor::makeIsometric(a, 0, nullptr);
            a->zGravityEnabled = true;
            a->isZFloor = true;
            a->gridZ = l * 16 + unit(random) * 15;
            a->gridVelocityZ = (unit(random) - 0.3) * 400;
            actors.push_back(a.get());
        }
    }

    bool floorAt(double x, double y, int l) const {
        if (x < 0 || y < 0 || l < 0 || l > 3) return false;
        const int c = static_cast<int>(x / 32), r = static_cast<int>(y / 32);
        return c < 40 && r < 40 && floors[static_cast<std::size_t>(c + 40 * (r + 40 * l))];
    }
    /// The plain side's stairs test: no cell is sloped here, as there.
    bool slopedAt(double x, double y, int l) const {
        if (x < 0 || y < 0 || l < 0 || l > 3) return false;
        const int c = static_cast<int>(x / 32), r = static_cast<int>(y / 32);
        return c < 40 && r < 40 && sloped[static_cast<std::size_t>(c + 40 * (r + 40 * l))];
    }
    bool probes(double x, double y, int l) const {
        const double p = IsometricPhysics::PROBE_RADIUS;
        return floorAt(x, y, l) || floorAt(x + p, y, l) || floorAt(x - p, y, l) || floorAt(x, y + p, l) ||
               floorAt(x, y - p, l);
    }

    void step() {
        IsometricPhysics::gravityIteration();
        IsometricPhysics::velocityIteration();
    }

    /// The same step written straight over the same actors: their members
    /// read and written directly, the floors a plain table.
    void plainStep() {
        const double s = 10, pull = 980 / (s * s);
        for (com::corvex::models::Actor* a : actors) a->gridVelocityZ -= pull;
        for (com::corvex::models::Actor* a : actors) {
            const double x = a->getX(true);
            const double gx = x + a->ioriginX - 1280 * std::floor(x / 1280), gy = a->getY(true) + a->ioriginY;
            const double z = a->gridZ, v = a->gridVelocityZ, top = a->zBoundMax;
            const int level = static_cast<int>(std::floor(z / 16));
            const double newZ = z + v / s;
            double to = newZ;
            bool onFloor = false;
            if (!std::isfinite(newZ)) {
                a->gridVelocityZ = 0;
                to = z;
            } else if (v < 0) {
                for (int l = std::min(level, 3); l >= std::max(static_cast<int>(std::floor(newZ / 16)), 0); --l)
                    if (probes(gx, gy, l) && l + (slopedAt(gx, gy, l) ? 0.5 : 0.0) > newZ / 16) {
                        to = l * 16.0;
                        a->gridVelocityZ = std::max(a->gridVelocityZ, 0.0);
                        onFloor = true;
                        break;
                    }
            } else if (v > 0) {
                for (int l = level + 1; l <= std::min(static_cast<int>(std::floor((newZ + top) / 16)), 3); ++l)
                    if (probes(gx, gy, l)) {
                        to = l * 16.0 - (top + 0.01);
                        a->gridVelocityZ = std::min(a->gridVelocityZ, 0.0);
                        break;
                    }
            }
            const int newLevel = static_cast<int>(std::floor(to / 16));
            a->gridZ = to;
            if (newLevel != level) a->setX(a->getX(false) + (newLevel - level) * 1280.0);
            a->onFloorBit = onFloor;
        }
    }
};

void BM_VerticalPhysicsStep(benchmark::State& state) {
    Fallers fallers;
    for (int i = 0; i < 200; ++i) {
        fallers.step();
        fallers.plainStep();
    }
    const double allocations = bench::allocationsPer(50, [&] { fallers.step(); });
    bench::SideBySide s;
    for (auto _ : state) s = bench::sideBySide<bench::ThreadCpuClock>([&] { fallers.step(); }, [&] { fallers.plainStep(); }, 31);
    bench::report(state, s, "vs_plain_loop");
    state.counters["share_of_frame"] = s.mine / FRAME_SECONDS;
    state.counters["allocs_per_step"] = allocations;
}
BENCHMARK(BM_VerticalPhysicsStep)->Iterations(1)->Unit(benchmark::kMicrosecond);

// --- Lights -----------------------------------------------------------------

struct LitScene {
    Scene scene{1000, false};
    std::vector<ActorPtr> lamps;

    LitScene() {
        const ActorTypePtr lampType = scene.stage.type(9, 8, 8, 0xFFFFFFFFu);
        std::mt19937 random(3);
        std::uniform_real_distribution<double> coordinate(0, 600);
        for (int i = 0; i < 20; ++i) {
            ActorPtr l = scene.stage.actor(lampType, coordinate(random), coordinate(random), 2);
            IsometricActor::makeIsometric(l, 0, nullptr);
            l->lightReach = 200;
            IsometricActor::registerLightF(l);
            lamps.push_back(l);
        }
        // The lit floors relit in mode 0 over their top face's five slots.
        for (const ActorPtr& a : scene.lit) {
            IsometricActor::registerIlluminable(a);
            for (std::int32_t slot = 0; slot <= 4; ++slot)
                IsometricActor::setLightImage(a, std::string("shine.png"), 2, slot);
        }
        int blockers = 0;
        for (const ActorPtr& a : IsometricActor::isometricRegistry)
            if (blockers < 50 && !a->Lit && !a->illuminates && a->isometricType == 0) {
                IsometricActor::setLightBlocker(a, true);
                a->shadowMultiplier = 0.3;
                ++blockers;
            }
    }

    void relitFrame() {
        IsometricLight::updateAllLights();
        scene.frame();
    }
};

void BM_UpdateAllLights(benchmark::State& state) {
    LitScene lit;
    bench::SideBySide s;
    for (auto _ : state)
        s = bench::sideBySide<bench::ThreadCpuClock>([&] { IsometricLight::updateAllLights(); },
                              [&] {
                                  for (const ActorPtr& a : IsometricActor::isometricRegistry) a->lightUpdateFlag = true;
                                  DrawStack::updateLights = true;
                              });
    bench::report(state, s, "vs_plain_flags");
    state.counters["share_of_frame"] = s.mine / FRAME_SECONDS;
    state.counters["actors"] = static_cast<double>(IsometricActor::isometricRegistry.size());
}
BENCHMARK(BM_UpdateAllLights)->Iterations(1)->Unit(benchmark::kMicrosecond);

void BM_FrameRelitByTwentyLights(benchmark::State& state) {
    LitScene lit;
    lit.relitFrame();
    if (failed(state)) return;
    const double allocations = bench::allocationsPer(5, [&] { lit.relitFrame(); });
    bench::SideBySide s;
    for (auto _ : state) s = bench::sideBySide<bench::ThreadCpuClock>([&] { lit.relitFrame(); }, [&] { lit.scene.frame(); }, 7);
    bench::report(state, s, "vs_unlit_frame");
    state.counters["share_of_frame"] = s.mine / FRAME_SECONDS;
    state.counters["allocs_per_frame"] = allocations;
    state.counters["lit_actors"] = static_cast<double>(lit.scene.lit.size());
}
BENCHMARK(BM_FrameRelitByTwentyLights)->Iterations(1)->Unit(benchmark::kMicrosecond);

}  // namespace
