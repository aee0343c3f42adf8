// The shadows the walls of the keep and of the room cast on each other, against a ray cast from
// every sample point of a wall to the light: a wall's shadow covers exactly
// the points whose ray to the light crosses that wall. A caster that does
// not lie wholly between the light and the wall's plane, or a statue's
// wall lit from behind its own plane, is left to the casting rules (no
// shadow, or one stretched past the light) and counted apart.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <iostream>
#include <string>

#include "RenderTestSupport.h"
#include "game/render/Shadow.h"
#include "world/WorldTestSupport.h"

namespace {

using Vec = std::array<double, 3>;

Vec sub(const Vec& a, const Vec& b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }
double dot(const Vec& a, const Vec& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
Vec corner(const game::world::Wall& w, int i) {
    switch (i) {
        case 0: return {w.v0_x, w.v0_y, w.v0_z};
        case 1: return {w.v1_x, w.v1_y, w.v1_z};
        case 2: return {w.v2_x, w.v2_y, w.v2_z};
        default: return {w.v3_x, w.v3_y, w.v3_z};
    }
}
Vec normal(const game::world::Wall& w) { return {w.nx, w.ny, w.nz}; }

enum class Ray { Clear, Blocked, Unsure };

/// Whether the segment from P to the light crosses the wall (a
/// parallelogram through corners 0, 1, 3), or passes too near its rim or
/// its ends to say.
Ray crosses(const game::world::Wall& h, const Vec& p, const Vec& light) {
    const Vec c0 = corner(h, 0), e1 = sub(corner(h, 1), c0), e3 = sub(corner(h, 3), c0);
    const Vec n{e1[1] * e3[2] - e1[2] * e3[1], e1[2] * e3[0] - e1[0] * e3[2], e1[0] * e3[1] - e1[1] * e3[0]};
    const Vec d = sub(light, p);
    const double along = dot(n, d);
    if (std::fabs(along) < 1e-12) return Ray::Clear;
    const double u = dot(n, sub(c0, p)) / along;
    const Vec hit{p[0] + u * d[0] - c0[0], p[1] + u * d[1] - c0[1], p[2] + u * d[2] - c0[2]};
    const double g11 = dot(e1, e1), g13 = dot(e1, e3), g33 = dot(e3, e3);
    const double det = g11 * g33 - g13 * g13;
    const double r1 = dot(hit, e1), r3 = dot(hit, e3);
    const double a = (r1 * g33 - r3 * g13) / det, b = (r3 * g11 - r1 * g13) / det;
    constexpr double rim = 1e-3;
    const bool inside = a > rim && a < 1 - rim && b > rim && b < 1 - rim;
    const bool outside = a < -rim || a > 1 + rim || b < -rim || b > 1 + rim;
    const bool between = u > 1e-6 && u < 1 - 1e-6;
    if (outside || u < -1e-6 || u > 1 + 1e-6) return Ray::Clear;
    if (inside && between) return Ray::Blocked;
    return Ray::Unsure;
}

/// Where the caster stands against the light and the wall's plane.
enum class Caster { Between, NotWhollyBetween, ReachesBehindTheLight };

Caster placeOf(const game::world::Wall& w, const game::world::Wall& h, const Vec& light) {
    const Vec n = normal(w);
    const double top = dot(n, sub(corner(w, 0), light));
    Caster c = Caster::Between;
    for (int i = 0; i < 4; ++i) {
        const double u = top / dot(n, sub(corner(h, i), light));
        if (!(u >= 0)) return Caster::ReachesBehindTheLight;
        if (u < 0.999) c = Caster::NotWhollyBetween;
    }
    return c;
}

class ShadowRayCast : public render_test::KeepRenderTest {};

TEST_F(ShadowRayCast, TheFixtureShadowsCoverWhatTheRaysMeet) {
    auto keep = built(keepText);
    ASSERT_NE(keep, nullptr);
    auto room = built(render_test::fixtureText("room.xml"), "room");
    ASSERT_NE(room, nullptr);
    const Vec lights[] = {{48, 40, 100}, {20, 70, 40}, {56, 12, 24}, {90, 60, 90}, {100, 100, 40}};
    long compared = 0, shadowed = 0, mismatched = 0, unsure = 0, leftToTheRules = 0;
    std::vector<std::shared_ptr<game::map::Sector>> sectors = keep->sectors;
    sectors.insert(sectors.end(), room->sectors.begin(), room->sectors.end());
    for (const auto& s : sectors)
        for (const Vec& l : lights) {
            SCOPED_TRACE("sector " + std::to_string(s->id) + " light " + std::to_string(l[0]) + "," +
                         std::to_string(l[1]) + "," + std::to_string(l[2]));
            s->myLights = {world_test::lightAt(l[0], l[1], l[2])};
            s->castShadows();
            for (const auto& w : s->walls) {
                if (!w->visible || w->no_redraw || !w->illuminatedBy || w->illuminatedBy->empty()) continue;
                const auto copy = (*w->illuminatedBy)[0].object();
                ASSERT_NE(copy, nullptr);
                // A statue's wall is lit by the lights its figure faces, even
                // from behind the wall's own plane; no ray from the light
                // reaches such a side, and its shadows are the casting
                // rules' alone.
                const bool fromBehind = !(dot(normal(*w), sub(l, corner(*w, 0))) > 0);
                const auto list = copy->getProperty("shadows").list();
                for (const auto& h : s->walls) {
                    if (h == w || h->no_cast) continue;
                    // Casters are the walls facing the light, off the wall's plane.
                    if (!(dot(normal(*h), sub(l, corner(*h, 0))) > 0)) continue;
                    if (std::fabs(dot(normal(*w), sub(corner(*h, 0), corner(*w, 0)))) < 1e-9 &&
                        dot(normal(*w), normal(*h)) > 0.999)
                        continue;
                    const Caster place = placeOf(*w, *h, l);
                    std::shared_ptr<game::render::Shadow> shadow;
                    if (list)
                        for (const auto& e : *list) {
                            auto sh = std::dynamic_pointer_cast<game::render::Shadow>(e.object());
                            if (sh && sh->caster.lock() == h) shadow = sh;
                        }
                    for (double t = 0.05; t < 1; t += 0.1)
                        for (double u = 0.05; u < 1; u += 0.1) {
                            const Vec c0 = corner(*w, 0), e1 = sub(corner(*w, 1), c0), e3 = sub(corner(*w, 3), c0);
                            const Vec p{c0[0] + u * e1[0] + t * e3[0], c0[1] + u * e1[1] + t * e3[1],
                                        c0[2] + u * e1[2] + t * e3[2]};
                            const Ray ray = crosses(*h, p, l);
                            if (ray == Ray::Unsure) {
                                ++unsure;
                                continue;
                            }
                            const bool covered = shadow && shadow->interiorPoint(u, t);
                            if (place != Caster::Between || fromBehind) {
                                leftToTheRules += covered != (ray == Ray::Blocked);
                                continue;
                            }
                            ++compared;
                            shadowed += ray == Ray::Blocked;
                            if (covered != (ray == Ray::Blocked)) {
                                ++mismatched;
                                ADD_FAILURE() << "wall " << w->id << " at (" << u << "," << t << "): caster "
                                              << h->id << (covered ? " shadows" : " does not shadow")
                                              << " a point whose ray " << (covered ? "is clear" : "it blocks");
                            }
                        }
                }
            }
        }
    std::cout << "[ shadows  ] " << compared << " samples compared, " << shadowed << " in shadow, " << mismatched
              << " mismatched; " << unsure << " on a rim; " << leftToTheRules
              << " differ where a caster is not wholly between the light and the wall or the light is behind it\n";
    EXPECT_GT(compared, 2000);
    EXPECT_GT(shadowed, 100);
    EXPECT_EQ(mismatched, 0);
}

}  // namespace
