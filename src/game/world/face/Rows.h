#pragma once

// The lit renderers' arithmetic over a run of pixels of one row: each
// pixel's world point and shadow-test point, and one light's term at each,
// worked out several pixels at a time with the processor's vector
// instructions. Every lane does the operations of the per-pixel formula in
// its order, and IEEE addition, multiplication, division and square root are
// correctly rounded in the vector units as in the scalar ones, so the
// results are the formula's to the bit; nothing here may be fused (no
// multiply-add) or approximated (no reciprocals).

#include <cstddef>
#include <cstdint>

namespace game::world::face {

/// Whether the runs below take four pixels a time (AVX) rather than two,
/// asked for `on`: four only where the processor has AVX. The pixels are
/// the same either way; the tests run both. Returns what is in use.
bool useFourLanes(bool on);

/// The most pixels of one run (the lit renderers' block side).
constexpr std::int32_t RUN = 16;

/// The face's maps from a pixel to the world and to the wall's unit square.
struct RowFrame {
    double q1 = 0, q2 = 0, b0x = 0, b0y = 0, b1x = 0, b1y = 0, d = 0;
    double x = 0, y = 0;
    double v0[3] = {0, 0, 0}, gb1[3] = {0, 0, 0}, gb2[3] = {0, 0, 0};
    double px0 = 0, py0 = 0, pb1x = 0, pb1y = 0, pb2x = 0, pb2y = 0, ds = 0, dt = 0;
};

/// The points of a run of pixels: the world point (px, py, pz) and the
/// shadow-test point (sx, sy) of each, in column order.
struct RowPoints {
    alignas(32) double px[RUN];
    alignas(32) double py[RUN];
    alignas(32) double pz[RUN];
    alignas(32) double sx[RUN];
    alignas(32) double sy[RUN];
};

/// The points of pixels c0 .. c0 + count - 1 of row r (count at most RUN;
/// the places past count hold the points of the columns after).
void rowPoints(const RowFrame& f, std::int32_t c0, std::int32_t count, std::int32_t r, RowPoints& out);

/// What one light's term reads: its place, reach, power and spot (m being
/// its spot's factor on the face, already clamped), and the face's normal
/// (the facing normal for the diffuse renderer, the plane's own for the
/// five-level one).
struct RowLight {
    double x = 0, y = 0, z = 0, fRadius = 0, power = 0, spot = 0, m = 0;
    double n[3] = {0, 0, 0};
};

/// The diffuse renderer's term of the light at each point of the run,
/// before its shadows: ((D . n) / |D| + 1) power / 2, weakened past fRadius
/// and past 64, squared, then spotted.
void diffuseTerms(const RowLight& l, const RowPoints& p, std::int32_t count, double* j);

/// The five-level renderer's term: the positive part of (D / |D|) . n times
/// the power, weakened past fRadius, then spotted.
void levelTerms(const RowLight& l, const RowPoints& p, std::int32_t count, double* k);

/// One edge of a shadow's outline: a point (x, y) is on its inner side
/// where dx (y - ay) - dy (x - ax) > 0.
struct ShadowEdge {
    double ax = 0, ay = 0, dx = 0, dy = 0;
};

/// Which of the run's first `count` shadow-test points lie on the inner
/// side of all `n` edges (every point for none): bit i for place i.
std::uint32_t insideEdges(const ShadowEdge* edges, std::int32_t n, const RowPoints& p, std::int32_t count);

/// One light of the diffuse renderer's blend over a run: its term at each
/// of the run's drawn pixels, which of them it reaches (bit i for pixel i)
/// and its multiplier of each channel.
struct BlendLight {
    const double* j = nullptr;
    std::uint32_t lit = 0;
    const double* multiplier = nullptr;
};

/// The diffuse renderer's blend of `n` lights, in their order, into the
/// levels of `count` pixels: for each light, where it reaches the pixel,
/// each channel's level l becomes (1 - l) j m + l, at most 1 (m the light's
/// multiplier of the channel). The levels hold RUN places, each light's
/// terms count; the levels stay in registers across the lights.
void blendLights(const BlendLight* lights, std::size_t n, double* red, double* green, double* blue,
                 std::int32_t count);

/// The same blend into one channel's levels, for lights whose multipliers
/// are the same in the three channels (multiplier[0] is read): where the
/// three channels' levels are equal, each would take the same steps.
void blendGreyLights(const BlendLight* lights, std::size_t n, double* level, std::int32_t count);

/// The same blend into the red levels and those of one other channel
/// (`channel` 1 green, 2 blue), for lights whose multipliers of the third
/// channel are those of one of the two: its levels would be theirs.
void blendTwoLights(const BlendLight* lights, std::size_t n, double* red, double* other, int channel,
                    std::int32_t count);

/// The diffuse renderer's pixels of `count` drawn pixels: from the diffuse
/// colour a0 and the ambient colour a1 under the levels (r, g, b) of each,
/// each colour channel l (l C1 + (1 - l) C0) and the alpha (1 - m) A0 + m A1
/// for the mean level m, each clamped to 0 .. 255 and cut to a whole number.
/// The levels hold RUN places, the colours and `out` count.
void packPixels(const std::uint32_t* a0, const std::uint32_t* a1, const double* red, const double* green,
                const double* blue, std::int32_t count, std::uint32_t* out);

}  // namespace game::world::face
