// The lit renderers' arithmetic over runs of pixels (several pixels a time)
// against the per-pixel formulas written plainly here, to the bit: on random
// faces and lights, on every run length, and on the values where a clamp or
// a comparison turns (no number, infinity, 0, 1, 255).

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <string>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

#include "game/world/face/Rows.h"

namespace {

using namespace game::world::face;

/// The same bits (any NaN is NaN's own match: the formula and the run give
/// no number at the same places, its sign and payload aside).
bool same(double a, double b) {
    if (std::isnan(a) || std::isnan(b)) return std::isnan(a) && std::isnan(b);
    std::uint64_t x, y;
    std::memcpy(&x, &a, sizeof x);
    std::memcpy(&y, &b, sizeof y);
    return x == y;
}

struct Plain {
    double px, py, pz, sx, sy;
};

Plain point(const RowFrame& f, int c, int r) {
    const double X = c + f.x, Y = r + f.y;
    double u = (f.q1 - X * f.b1y + Y * f.b1x) / f.d;
    double v = (f.q2 + X * f.b0y - Y * f.b0x) / f.d;
    Plain p;
    p.px = f.v0[0] + u * f.gb1[0] + v * f.gb2[0];
    p.py = f.v0[1] + u * f.gb1[1] + v * f.gb2[1];
    p.pz = f.v0[2] + u * f.gb1[2] + v * f.gb2[2];
    // (std::max and std::min keep a first argument that is no number.)
    u = std::min(std::max(u, f.ds), 1 - f.ds);
    v = std::min(std::max(v, f.dt), 1 - f.dt);
    p.sx = f.px0 + u * f.pb1x + v * f.pb2x;
    p.sy = f.py0 + u * f.pb1y + v * f.pb2y;
    return p;
}

double diffuse(const RowLight& l, double x, double y, double z) {
    const double dx = l.x - x, dy = l.y - y, dz = l.z - z;
    const double dist = std::sqrt(dx * dx + dy * dy + dz * dz);
    double k = ((dx * l.n[0] + dy * l.n[1] + dz * l.n[2]) / dist + 1) * l.power * 0.5;
    if (dist > l.fRadius) k = l.fRadius * k / dist;
    if (dist > 64) k = k * 64 / dist;
    double j = k * k;
    if (l.spot > 0) j = (1 - l.spot) * j + l.spot * j * l.m;
    return j;
}

double level(const RowLight& l, double x, double y, double z) {
    const double dx = l.x - x, dy = l.y - y, dz = l.z - z;
    const double dist = std::sqrt(dx * dx + dy * dy + dz * dz);
    const double facing = (dx / dist * l.n[0] + dy / dist * l.n[1] + dz / dist * l.n[2]) * l.power;
    double k = facing > 0 ? facing : 0;
    if (dist > l.fRadius) k = l.fRadius * k / dist;
    if (l.spot > 0) k = (1 - l.spot) * k + l.spot * k * l.m;
    return k;
}

std::uint32_t clip(double v) { return v > 0 ? (v >= 255 ? 255u : std::uint32_t(v)) : 0u; }

/// Runs `check` with two pixels a time, then four where the processor has
/// them; the widths in use are left as they were found.
template <class F> void atEveryWidth(F check) {
    const bool before = useFourLanes(true);
    for (const bool four : {false, true}) {
        if (useFourLanes(four) != four) continue;
        SCOPED_TRACE(four ? "four lanes" : "two lanes");
        check();
    }
    useFourLanes(before);
}

TEST(FaceRowsTest, PointsTermsAndShadowTestsOfEveryRunLengthAreThoseOfTheFormula) {
    atEveryWidth([] {
        std::mt19937 random(52);
        const auto uni = [&](double a, double b) { return std::uniform_real_distribution<double>(a, b)(random); };
        int checked = 0;
        for (int round = 0; round < 300; ++round) {
            RowFrame f;
            f.q1 = uni(-5000, 5000), f.q2 = uni(-5000, 5000), f.b0x = uni(-64, 64), f.b0y = uni(-64, 64);
            f.b1x = uni(-64, 64), f.b1y = uni(-64, 64), f.d = uni(-4000, 4000), f.x = std::floor(uni(-300, 300));
            f.y = std::floor(uni(-300, 300));
            for (int k = 0; k < 3; ++k) f.v0[k] = uni(-500, 500), f.gb1[k] = uni(-64, 64), f.gb2[k] = uni(-64, 64);
            f.px0 = uni(-1, 1), f.py0 = uni(-1, 1), f.pb1x = uni(-2, 2), f.pb1y = uni(-2, 2), f.pb2x = uni(-2, 2);
            f.pb2y = uni(-2, 2), f.ds = uni(0, 0.1), f.dt = uni(0, 0.1);
            // A face of no extent gives no numbers; its points are still the formula's.
            if (round % 50 == 7) f.d = 0;
            if (round % 50 == 8) f.q1 = std::numeric_limits<double>::infinity();
            RowLight l;
            l.x = uni(-600, 600), l.y = uni(-600, 600), l.z = uni(-100, 200), l.fRadius = uni(1, 300);
            l.power = uni(0, 2), l.spot = round % 3 == 0 ? uni(0, 1) : 0, l.m = uni(0, 1);
            for (double& c : l.n) c = uni(-1, 1);
            const std::int32_t count = 1 + round % RUN, c0 = int(uni(-40, 40)), r = int(uni(-40, 40));
            RowPoints p;
            rowPoints(f, c0, count, r, p);
            double j[RUN], k[RUN];
            diffuseTerms(l, p, count, j);
            levelTerms(l, p, count, k);
            // A shadow's outline of 0 to 4 edges (one through a point of the
            // run now and then, where the test turns on a sign).
            ShadowEdge edges[4];
            const std::int32_t edgeCount = round % 5;
            for (ShadowEdge& e : edges) e = {uni(-2, 2), uni(-2, 2), uni(-3, 3), uni(-3, 3)};
            if (round % 11 == 3) edges[0].ax = p.sx[0], edges[0].ay = p.sy[0];
            const std::uint32_t inside = insideEdges(edges, edgeCount, p, count);
            EXPECT_EQ(inside >> count, 0u);
            for (int i = 0; i < count; ++i) {
                SCOPED_TRACE("round " + std::to_string(round) + ", pixel " + std::to_string(i));
                const Plain want = point(f, c0 + i, r);
                ASSERT_TRUE(same(p.px[i], want.px) && same(p.py[i], want.py) && same(p.pz[i], want.pz));
                ASSERT_TRUE(same(p.sx[i], want.sx) && same(p.sy[i], want.sy)) << p.sx[i] << " " << want.sx;
                ASSERT_TRUE(same(j[i], diffuse(l, p.px[i], p.py[i], p.pz[i]))) << j[i];
                ASSERT_TRUE(same(k[i], level(l, p.px[i], p.py[i], p.pz[i]))) << k[i];
                bool in = true;
                for (int e = 0; e < edgeCount; ++e) {
                    const ShadowEdge& s = edges[e];
                    if (!(s.dx * (want.sy - s.ay) - s.dy * (want.sx - s.ax) > 0)) in = false;
                }
                ASSERT_EQ(bool(inside >> i & 1), in);
                ++checked;
            }
        }
        EXPECT_GT(checked, 2000);
    });
}

TEST(FaceRowsTest, BlendAndPackingOfEveryRunLengthAreThoseOfTheFormula) {
    atEveryWidth([] {
        std::mt19937 random(1228);
        const auto uni = [&](double a, double b) { return std::uniform_real_distribution<double>(a, b)(random); };
        // Levels where the clamps and the cut to whole numbers turn, beside
        // random ones.
        const double edges[] = {0, 1, 1 - 1e-16, 1 + 1e-15, -0.0, -1e-300, 0.5, 2, -3,
                                std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                                -std::numeric_limits<double>::infinity()};
        const auto levelAt = [&] { return random() % 4 == 0 ? edges[random() % std::size(edges)] : uni(-0.2, 1.2); };
        for (int round = 0; round < 400; ++round) {
            SCOPED_TRACE("round " + std::to_string(round));
            const std::int32_t count = 1 + round % RUN;
            const std::size_t n = static_cast<std::size_t>(count);
            // Every third round grey: the three levels equal, each light's
            // multipliers the same in the three channels (1 among them).
            // and every third beside those a pair: red and `other` (1 green,
            // 2 blue) blended, the third channel's levels and multipliers
            // those of one of the two (`source`).
            const bool grey = round % 3 == 0, pair = round % 3 == 1;
            const int other = 1 + (round / 3) % 2, third = 3 - other, source = (round / 6) % 2 == 0 ? 0 : other;
            double red[RUN], green[RUN], blue[RUN], want[3][RUN];
            for (int i = 0; i < RUN; ++i) red[i] = levelAt(), green[i] = levelAt(), blue[i] = levelAt();
            double* const levels[3] = {red, green, blue};
            if (grey) std::copy_n(red, RUN, green), std::copy_n(red, RUN, blue);
            if (pair) std::copy_n(levels[source], RUN, levels[third]);
            for (int i = 0; i < RUN; ++i) want[0][i] = red[i], want[1][i] = green[i], want[2][i] = blue[i];
            // Up to four lights blended in one pass, each pixel taking them
            // in order; a light's bits past the run's end are not read.
            const std::size_t lightCount = random() % 5;
            std::vector<std::vector<double>> j(lightCount, std::vector<double>(n));
            std::vector<std::array<double, 3>> multiplier(lightCount);
            std::vector<BlendLight> lights(lightCount);
            for (std::size_t k = 0; k < lightCount; ++k) {
                for (double& t : j[k]) t = levelAt();
                multiplier[k] = {uni(0, 2), uni(0, 2), round % 7 == 0 ? 0.0 : uni(0, 2)};
                if (grey) multiplier[k].fill(random() % 2 ? 1.0 : multiplier[k][0]);
                if (pair) multiplier[k][std::size_t(third)] = multiplier[k][std::size_t(source)];
                std::uint32_t lit = std::uint32_t(random()) & 0xFFFF;
                if (round % 5 == 1) lit = 0xFFFF;
                if (round % 5 == 2) lit &= std::uint32_t(random());
                lights[k] = {j[k].data(), lit, multiplier[k].data()};
                for (int i = 0; i < count; ++i) {
                    if (!(lit >> i & 1)) continue;
                    for (int c = 0; c < 3; ++c) {
                        double l = (1 - want[c][i]) * j[k][std::size_t(i)] * multiplier[k][std::size_t(c)] + want[c][i];
                        if (l > 1) l = 1;
                        want[c][i] = l;
                    }
                }
            }
            double one[RUN], two[RUN];
            std::copy_n(red, RUN, one);
            std::copy_n(levels[other], RUN, two);
            blendLights(lights.data(), lightCount, red, green, blue, count);
            if (pair) {
                // Two channels' blends stand for the three.
                blendTwoLights(lights.data(), lightCount, one, two, other, count);
                for (int i = 0; i < RUN; ++i)
                    ASSERT_TRUE(same(one[i], want[0][i]) && same(two[i], want[other][i]) &&
                                same(want[third][i], want[source][i]))
                        << "pair pixel " << i;
            }
            if (grey) {
                // One channel's blend stands for the three.
                blendGreyLights(lights.data(), lightCount, one, count);
                for (int i = 0; i < RUN; ++i)
                    ASSERT_TRUE(same(one[i], want[0][i]) && same(one[i], want[2][i])) << "grey pixel " << i;
            }
            for (int i = 0; i < RUN; ++i) {
                SCOPED_TRACE("pixel " + std::to_string(i));
                ASSERT_TRUE(same(red[i], want[0][i]) && same(green[i], want[1][i]) && same(blue[i], want[2][i]))
                    << red[i] << " " << want[0][i];
            }
            // The pixels packed from those levels and random colours (alpha
            // and channels of 0 and 255 among them).
            std::vector<std::uint32_t> a0(n), a1(n), out(n);
            for (int i = 0; i < count; ++i) {
                const std::uint32_t pick[] = {0u, 0xFFFFFFFFu, 0xFF000000u, 0x00FFFFFFu, 0x80808080u};
                a0[std::size_t(i)] = random() % 4 == 0 ? pick[random() % 5] : std::uint32_t(random());
                a1[std::size_t(i)] = random() % 4 == 0 ? pick[random() % 5] : std::uint32_t(random());
            }
            packPixels(a0.data(), a1.data(), red, green, blue, count, out.data());
            for (int i = 0; i < count; ++i) {
                const auto ch = [](std::uint32_t x, int sh) { return double((x >> sh) & 0xFF); };
                const std::uint32_t p0 = a0[std::size_t(i)], p1 = a1[std::size_t(i)];
                const double l[3] = {red[i], green[i], blue[i]};
                const double M = (l[0] + l[1] + l[2]) / 3;
                const std::uint32_t w = clip((1 - M) * ch(p0, 24) + M * ch(p1, 24)) << 24 |
                                        clip(l[0] * (l[0] * ch(p1, 16) + (1 - l[0]) * ch(p0, 16))) << 16 |
                                        clip(l[1] * (l[1] * ch(p1, 8) + (1 - l[1]) * ch(p0, 8))) << 8 |
                                        clip(l[2] * (l[2] * ch(p1, 0) + (1 - l[2]) * ch(p0, 0)));
                ASSERT_EQ(out[std::size_t(i)], w) << "pixel " << i;
            }
        }
    });
}

}  // namespace
