#pragma once

// What the renderer's tests share: stand-ins for the game records the draw
// stacks read by name (the camera's class, an actor's game record, a light
// with its share of the sector's ambient), the small keep of the map tests
// built and loaded into draw stacks, and an independent depth reference: a
// painter and a z-buffer over the walls' world corners.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "com/corvex/models/Actor.h"
#include "game/actors/YCamera.h"
#include "game/actors/YLight.h"
#include "game/map/MapNode.h"
#include "game/map/Sector.h"
#include "game/render/ClipManager.h"
#include "game/render/DrawStack.h"
#include "game/render/DrawStackWrapper.h"
#include "game/render/MapDrawStack.h"
#include "game/render/SectorRenderer.h"
#include "game/world/Wall.h"
#include "map/MapTestSupport.h"
#include "runtime/Class.h"
#include "runtime/ClassRegistry.h"
#include "runtime/List.h"
#include "runtime/Trace.h"

namespace render_test {

/// No number, for the cases that give one where a number is due.
inline constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

/// An actor's game record: where it is drawn, where it stands and its layer.
class ActorRecord : public runtime::Object {
    RUNTIME_CLASS(ActorRecord, runtime::Object)
public:
    double sx = 0, sy = 0, gx = 0, gy = 0, gz = 0;
    std::int32_t layerIndex = -9;
};

/// The draw stacks' error codes reported since the last reset.
inline std::vector<std::string> drawStackCodes() {
    std::vector<std::string> out;
    for (const auto& c : *game::render::DrawStack::errorCodes) out.push_back(c.toText());
    return out;
}

/// The codes of the sector order's notices of a cycle (SR00, SR01) traced
/// while it lives, the trace otherwise silent; silent still after it.
class CycleNotices {
public:
    CycleNotices() {
        runtime::setTraceSink([this](const runtime::TracePosition&, const std::string& text, const std::string&) {
            if (text.rfind("Notice. ", 0) != 0) return;
            for (const char* code : {"SR00", "SR01"})
                if (text.find(std::string(": ") + code + ": ") != std::string::npos) codes.emplace_back(code);
        });
    }
    ~CycleNotices() {
        runtime::setTraceSink([](const runtime::TracePosition&, const std::string&, const std::string&) {});
    }
    CycleNotices(const CycleNotices&) = delete;
    CycleNotices& operator=(const CycleNotices&) = delete;
    bool has(const char* code) const { return std::find(codes.begin(), codes.end(), code) != codes.end(); }

    std::vector<std::string> codes;
};

/// A light that only adds to its sector's ambient level.
inline std::shared_ptr<game::actors::YLight> ambientLight(double a) {
    auto l = game::actors::YLight::create(0, 0, 0);
    l->sectorAmbient = a;
    return l;
}

/// A fixture file beside the renderer's tests (tests/game/render/fixtures),
/// found upward from the binary; empty when missing.
/// A draw-stack entry of kind actor for the actor.
inline std::shared_ptr<game::render::DrawStackWrapper> actorEntry(
    const std::shared_ptr<com::corvex::models::Actor>& a) {
    auto w = std::make_shared<game::render::DrawStackWrapper>(game::render::DrawStackWrapper::DS_ACTOR);
    w->setActor(a);
    return w;
}

inline std::string fixtureText(const std::string& name) {
    std::error_code ec;
    std::filesystem::path at = std::filesystem::read_symlink("/proc/self/exe", ec).parent_path();
    for (; !at.empty() && at != at.root_path(); at = at.parent_path()) {
        const std::filesystem::path candidate = at / "tests" / "game" / "render" / "fixtures" / name;
        if (std::filesystem::exists(candidate, ec)) {
            std::ifstream in(candidate, std::ios::binary);
            std::ostringstream out;
            out << in.rdbuf();
            return out.str();
        }
    }
    return {};
}

/// The renderer's classes back at their start.
inline void resetRenderer() {
    game::render::MapDrawStack::resetStatics();
    game::render::ClipManager::resetStatics();
    game::actors::YCamera::resetStatics();
}

/// The small keep of the map tests (two sectors of 2 x 3 cells on two
/// levels: a pillar, floors, a door, a window, two stairs), with the
/// renderer's classes reset around each test.
class KeepRenderTest : public map_test::KeepTest {
protected:
    void SetUp() override {
        resetRenderer();
        map_test::KeepTest::SetUp();
    }
    void TearDown() override {
        map_test::KeepTest::TearDown();
        resetRenderer();
    }
    /// The keep (or a map of that text) read and its draw data built.
    std::shared_ptr<game::map::MapNode> built(const std::string& text, const std::string& name = "keep") {
        auto m = readMap(text, name);
        if (m) m->makeDrawData();
        return m;
    }
};

// ---------------------------------------------------------------------------
// The depth reference. Screen x = gx - gy and screen y = (gx + gy) / 2 - gz
// do not change along (1, 1, 1), and x + y + z grows toward the viewer.

struct RefPoint {
    double x, y, z;
};

/// A wall as the reference sees it: its four world corners and its place
/// in the drawing order.
struct RefQuad {
    std::array<RefPoint, 4> v;
    std::int64_t order = 0;  ///< drawn after every quad of a smaller order
    std::int32_t id = 0;
};

inline std::array<double, 2> screenOf(const RefPoint& p) { return {p.x - p.y, 0.5 * (p.x + p.y) - p.z}; }

/// Depth (x + y + z) of the quad's plane at the screen point, and whether
/// the point lies inside the quad's outline at least `margin` pixels from
/// its edges; none outside or for a quad seen edge-on.
inline std::optional<double> depthAt(const RefQuad& q, double X, double Y, double margin) {
    std::array<std::array<double, 2>, 4> s;
    for (std::size_t i = 0; i < 4; ++i) s[i] = screenOf(q.v[i]);
    double area = 0;
    for (std::size_t i = 0; i < 4; ++i) area += s[i][0] * s[(i + 1) % 4][1] - s[(i + 1) % 4][0] * s[i][1];
    if (!(std::fabs(area) > 1e-9)) return std::nullopt;
    const double sign = area > 0 ? 1 : -1;
    for (std::size_t i = 0; i < 4; ++i) {
        const auto &a = s[i], &b = s[(i + 1) % 4];
        const double ex = b[0] - a[0], ey = b[1] - a[1], len = std::hypot(ex, ey);
        if (len == 0) continue;
        if (!(sign * (ex * (Y - a[1]) - ey * (X - a[0])) / len > margin)) return std::nullopt;
    }
    // The plane through corners 0, 1, 3 and the view ray through (X, Y).
    const RefPoint &o = q.v[0], &p1 = q.v[1], &p3 = q.v[3];
    const double a[3] = {p1.x - o.x, p1.y - o.y, p1.z - o.z}, b[3] = {p3.x - o.x, p3.y - o.y, p3.z - o.z};
    const double n[3] = {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
    const double along = n[0] + n[1] + n[2];
    if (!(std::fabs(along) > 1e-12)) return std::nullopt;
    // A point of the ray: z = 0, x - y = X, (x + y) / 2 = Y.
    const double bx = Y + X / 2, by = Y - X / 2;
    const double l = (n[0] * (o.x - bx) + n[1] * (o.y - by) + n[2] * o.z) / along;
    return bx + by + 3 * l;
}

struct PaintResult {
    long pixels = 0;       ///< sample points covered by some quad
    long misordered = 0;   ///< where the painter's top quad is not the nearest
    long ties = 0;         ///< where the two depths agree within the tolerance
    std::vector<std::pair<std::int32_t, std::int32_t>> pairs;  ///< (painted, nearest) of each mis-ordered point
};

/// Paints the quads in their order and compares every pixel centre with a
/// z-buffer: the quad painted last must be the one nearest to the viewer.
/// Points within `margin` of a quad's edge belong to no quad.
inline PaintResult paintAndCompare(const std::vector<RefQuad>& quads, double margin = 0.5, double tolerance = 1e-6) {
    PaintResult r;
    if (quads.empty()) return r;
    double x0 = 1e300, y0 = 1e300, x1 = -1e300, y1 = -1e300;
    for (const auto& q : quads)
        for (const auto& v : q.v) {
            const auto s = screenOf(v);
            x0 = std::min(x0, s[0]), x1 = std::max(x1, s[0]);
            y0 = std::min(y0, s[1]), y1 = std::max(y1, s[1]);
        }
    // Each quad's screen bounds, to pass over it quickly away from it.
    std::vector<std::array<double, 4>> bounds;
    for (const auto& q : quads) {
        std::array<double, 4> b{1e300, 1e300, -1e300, -1e300};
        for (const auto& v : q.v) {
            const auto p = screenOf(v);
            b[0] = std::min(b[0], p[0]), b[1] = std::min(b[1], p[1]);
            b[2] = std::max(b[2], p[0]), b[3] = std::max(b[3], p[1]);
        }
        bounds.push_back(b);
    }
    std::vector<std::size_t> byOrder(quads.size());
    for (std::size_t i = 0; i < quads.size(); ++i) byOrder[i] = i;
    std::stable_sort(byOrder.begin(), byOrder.end(),
                     [&](std::size_t a, std::size_t b) { return quads[a].order < quads[b].order; });
    for (double Y = std::floor(y0) + 0.5; Y < y1; Y += 1)
        for (double X = std::floor(x0) + 0.5; X < x1; X += 1) {
            std::optional<std::size_t> painted, nearest;
            double paintedDepth = 0, nearestDepth = -1e300;
            for (std::size_t k : byOrder) {
                const auto& b = bounds[k];
                if (X < b[0] || X > b[2] || Y < b[1] || Y > b[3]) continue;
                const auto d = depthAt(quads[k], X, Y, margin);
                if (!d) continue;
                painted = k, paintedDepth = *d;
                if (*d > nearestDepth) nearest = k, nearestDepth = *d;
            }
            if (!painted) continue;
            ++r.pixels;
            if (*painted == *nearest) continue;
            if (nearestDepth - paintedDepth <= tolerance * (1 + std::fabs(nearestDepth))) {
                ++r.ties;
                continue;
            }
            ++r.misordered;
            r.pairs.emplace_back(quads[*painted].id, quads[*nearest].id);
        }
    return r;
}

/// The visible walls of a built sector in the order its draw stack shows
/// them: by layer, then by draw position.
inline std::vector<RefQuad> drawnWalls(const game::map::Sector& s) {
    std::vector<RefQuad> out;
    if (!s.renderer) return out;
    for (const auto& w : s.renderer->visible()) {
        if (!w) continue;
        RefQuad q;
        q.v = {RefPoint{w->v0_x, w->v0_y, w->v0_z}, RefPoint{w->v1_x, w->v1_y, w->v1_z},
               RefPoint{w->v2_x, w->v2_y, w->v2_z}, RefPoint{w->v3_x, w->v3_y, w->v3_z}};
        q.order = std::int64_t(w->layerIndex) * 1000000 + w->drawStackPosition;
        q.id = w->id;
        out.push_back(q);
    }
    return out;
}

}  // namespace render_test
