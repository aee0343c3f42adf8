// The lit renderers' arithmetic over a run of pixels, several pixels a
// time: two in SSE2, which every x86-64 processor has, and four in AVX where
// the processor has it (asked once); elsewhere one pixel a time. The
// operations are written out one by one, in the order of the per-pixel
// formula; this file is built without contraction of a multiply and an add
// into one rounding (src/CMakeLists.txt), and AVX brings no fused
// multiply-add.

#include "game/world/face/Rows.h"

#include <atomic>
#include <bit>
#include <cmath>

#if defined(__SSE2__)
#include <immintrin.h>
#endif

namespace game::world::face {

#if defined(__SSE2__)

namespace {

using V = __m128d;
constexpr std::int32_t LANES = 2;

inline V all(double v) { return _mm_set1_pd(v); }
inline V add(V a, V b) { return _mm_add_pd(a, b); }
inline V sub(V a, V b) { return _mm_sub_pd(a, b); }
inline V mul(V a, V b) { return _mm_mul_pd(a, b); }
inline V div(V a, V b) { return _mm_div_pd(a, b); }
inline V root(V a) { return _mm_sqrt_pd(a); }
/// a where `mask` is set, b elsewhere.
inline V pick(V mask, V a, V b) { return _mm_or_pd(_mm_and_pd(mask, a), _mm_andnot_pd(mask, b)); }
/// a > b, false where either is no number (as the scalar comparison).
inline V greater(V a, V b) { return _mm_cmpgt_pd(a, b); }
// The processor's minimum and maximum give their second operand unless the
// first compares less (greater): x < lo ? lo : x, x > hi ? hi : x and
// v > 0 ? v : 0 exactly, a number that is no number included.
inline V atLeastOf(V lo, V x) { return _mm_max_pd(lo, x); }
inline V atMostOf(V hi, V x) { return _mm_min_pd(hi, x); }
inline V atMostOne(V x) { return _mm_min_pd(_mm_set1_pd(1), x); }
inline V positive(V v) { return _mm_max_pd(v, _mm_setzero_pd()); }
/// v under top, else top (top too where v is no number).
inline V below(V v, V top) { return _mm_min_pd(v, top); }
/// The columns c, c + 1.
inline V columns(std::int32_t c) { return _mm_set_pd(double(c + 1), double(c)); }
inline V load(const double* p) { return _mm_load_pd(p); }
inline void store(double* p, V v) { _mm_store_pd(p, v); }
inline void storeu(double* p, V v) { _mm_storeu_pd(p, v); }
inline V loadu(const double* p) { return _mm_loadu_pd(p); }
/// The first n (1 .. LANES) of p, the lanes after 0.
inline V termsOf(const double* p, std::int32_t n) { return n == LANES ? _mm_loadu_pd(p) : _mm_set_pd(0, p[0]); }
/// Set in lane i where bit i of `bits` (0 .. 3) is.
constexpr double SET = std::bit_cast<double>(~std::uint64_t{0});
alignas(16) constexpr double LIT_LANES[4][2] = {{0, 0}, {SET, 0}, {0, SET}, {SET, SET}};
inline V litOf(std::uint32_t bits) { return _mm_load_pd(LIT_LANES[bits]); }
inline std::uint32_t lanesOf(V mask) { return std::uint32_t(_mm_movemask_pd(mask)); }
/// The first n pixel words of p in the low lanes of a vector of words.
inline __m128i wordsOf(const std::uint32_t* p, std::int32_t n) {
    return _mm_set_epi32(0, 0, n > 1 ? int(p[1]) : 0, int(p[0]));
}
/// The low lanes' words as numbers, and numbers cut to whole words.
inline V numbersOf(__m128i w) { return _mm_cvtepi32_pd(w); }
inline __m128i wholeOf(V v) { return _mm_cvttpd_epi32(v); }
inline void storeWords(std::uint32_t* p, __m128i w, std::int32_t n) {
    p[0] = std::uint32_t(_mm_cvtsi128_si32(w));
    if (n > 1) p[1] = std::uint32_t(_mm_cvtsi128_si32(_mm_srli_si128(w, 4)));
}

#include "game/world/face/RowsBody.h"

}  // namespace

#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
#define BRENIC_FACE_AVX 1
#if defined(__clang__)
#pragma clang attribute push(__attribute__((target("avx"))), apply_to = function)
#else
#pragma GCC push_options
#pragma GCC target("avx")
#endif

namespace {
namespace wide {

using V = __m256d;
constexpr std::int32_t LANES = 4;

inline V all(double v) { return _mm256_set1_pd(v); }
inline V add(V a, V b) { return _mm256_add_pd(a, b); }
inline V sub(V a, V b) { return _mm256_sub_pd(a, b); }
inline V mul(V a, V b) { return _mm256_mul_pd(a, b); }
inline V div(V a, V b) { return _mm256_div_pd(a, b); }
inline V root(V a) { return _mm256_sqrt_pd(a); }
/// a where `mask` (all bits of a lane or none) is set, b elsewhere: one
/// blend instruction, written out, since the compiler turns the intrinsic
/// into a select on the mask's sign and, AVX having no comparison of 64-bit
/// integers, may work that out lane by lane.
inline V pick(V mask, V a, V b) {
    V r;
    asm("vblendvpd %3, %2, %1, %0" : "=x"(r) : "x"(b), "x"(a), "x"(mask));
    return r;
}
// Ordered and quiet: false where either is no number, as the scalar ones.
inline V greater(V a, V b) { return _mm256_cmp_pd(a, b, _CMP_GT_OQ); }
inline V atLeastOf(V lo, V x) { return _mm256_max_pd(lo, x); }
inline V atMostOf(V hi, V x) { return _mm256_min_pd(hi, x); }
inline V atMostOne(V x) { return _mm256_min_pd(_mm256_set1_pd(1), x); }
inline V positive(V v) { return _mm256_max_pd(v, _mm256_setzero_pd()); }
inline V below(V v, V top) { return _mm256_min_pd(v, top); }
inline V columns(std::int32_t c) {
    return _mm256_set_pd(double(c + 3), double(c + 2), double(c + 1), double(c));
}
inline V load(const double* p) { return _mm256_load_pd(p); }
inline void store(double* p, V v) { _mm256_store_pd(p, v); }
inline void storeu(double* p, V v) { _mm256_storeu_pd(p, v); }
inline V loadu(const double* p) { return _mm256_loadu_pd(p); }
inline V termsOf(const double* p, std::int32_t n) {
    if (n == LANES) return _mm256_loadu_pd(p);
    double t[LANES] = {0, 0, 0, 0};
    for (std::int32_t i = 0; i < n; ++i) t[i] = p[i];
    return _mm256_loadu_pd(t);
}
/// Set in lane i where bit i of `bits` (0 .. 15) is.
struct LitLanes {
    alignas(32) double lanes[16][4];
    constexpr LitLanes() : lanes{} {
        for (int b = 0; b < 16; ++b)
            for (int i = 0; i < 4; ++i) lanes[b][i] = std::bit_cast<double>((b >> i) & 1 ? ~std::uint64_t{0} : 0);
    }
};
constexpr LitLanes LIT_LANES;
inline V litOf(std::uint32_t bits) { return _mm256_load_pd(LIT_LANES.lanes[bits]); }
inline std::uint32_t lanesOf(V mask) { return std::uint32_t(_mm256_movemask_pd(mask)); }
inline __m128i wordsOf(const std::uint32_t* p, std::int32_t n) {
    if (n == LANES) return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const auto at = [&](std::int32_t i) { return i < n ? int(p[i]) : 0; };
    return _mm_set_epi32(at(3), at(2), at(1), at(0));
}
inline V numbersOf(__m128i w) { return _mm256_cvtepi32_pd(w); }
inline __m128i wholeOf(V v) { return _mm256_cvttpd_epi32(v); }
inline void storeWords(std::uint32_t* p, __m128i w, std::int32_t n) {
    if (n == LANES) return _mm_storeu_si128(reinterpret_cast<__m128i*>(p), w);
    alignas(16) std::uint32_t t[LANES];
    _mm_store_si128(reinterpret_cast<__m128i*>(t), w);
    for (std::int32_t i = 0; i < n; ++i) p[i] = t[i];
}

#include "game/world/face/RowsBody.h"

}  // namespace wide
}  // namespace

#if defined(__clang__)
#pragma clang attribute pop
#else
#pragma GCC pop_options
#endif
#endif

namespace {

/// Whether the runs take four pixels a time: where the processor has AVX,
/// unless a test asked for two.
bool hasAvx() {
#if defined(BRENIC_FACE_AVX)
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx") != 0;
#else
    return false;
#endif
}

std::atomic<bool> fourLanes{hasAvx()};

}  // namespace

bool useFourLanes(bool on) {
    fourLanes = on && hasAvx();
    return fourLanes;
}

void rowPoints(const RowFrame& f, std::int32_t c0, std::int32_t count, std::int32_t r, RowPoints& out) {
#if defined(BRENIC_FACE_AVX)
    if (fourLanes.load(std::memory_order_relaxed)) return wide::rowPointsOf(f, c0, count, r, out);
#endif
    rowPointsOf(f, c0, count, r, out);
}

void diffuseTerms(const RowLight& l, const RowPoints& p, std::int32_t count, double* j) {
#if defined(BRENIC_FACE_AVX)
    if (fourLanes.load(std::memory_order_relaxed)) return wide::diffuseTermsOf(l, p, count, j);
#endif
    diffuseTermsOf(l, p, count, j);
}

void levelTerms(const RowLight& l, const RowPoints& p, std::int32_t count, double* k) {
#if defined(BRENIC_FACE_AVX)
    if (fourLanes.load(std::memory_order_relaxed)) return wide::levelTermsOf(l, p, count, k);
#endif
    levelTermsOf(l, p, count, k);
}

std::uint32_t insideEdges(const ShadowEdge* edges, std::int32_t n, const RowPoints& p, std::int32_t count) {
#if defined(BRENIC_FACE_AVX)
    if (fourLanes.load(std::memory_order_relaxed)) return wide::insideEdgesOf(edges, n, p, count);
#endif
    return insideEdgesOf(edges, n, p, count);
}

void blendLights(const BlendLight* lights, std::size_t n, double* red, double* green, double* blue,
                 std::int32_t count) {
#if defined(BRENIC_FACE_AVX)
    if (fourLanes.load(std::memory_order_relaxed)) return wide::blendLightsOf(lights, n, red, green, blue, count);
#endif
    blendLightsOf(lights, n, red, green, blue, count);
}

void blendTwoLights(const BlendLight* lights, std::size_t n, double* red, double* other, int channel,
                    std::int32_t count) {
#if defined(BRENIC_FACE_AVX)
    if (fourLanes.load(std::memory_order_relaxed)) return wide::blendTwoLightsOf(lights, n, red, other, channel, count);
#endif
    blendTwoLightsOf(lights, n, red, other, channel, count);
}

void blendGreyLights(const BlendLight* lights, std::size_t n, double* level, std::int32_t count) {
#if defined(BRENIC_FACE_AVX)
    if (fourLanes.load(std::memory_order_relaxed)) return wide::blendGreyLightsOf(lights, n, level, count);
#endif
    blendGreyLightsOf(lights, n, level, count);
}

void packPixels(const std::uint32_t* a0, const std::uint32_t* a1, const double* red, const double* green,
                const double* blue, std::int32_t count, std::uint32_t* out) {
#if defined(BRENIC_FACE_AVX)
    if (fourLanes.load(std::memory_order_relaxed)) return wide::packPixelsOf(a0, a1, red, green, blue, count, out);
#endif
    packPixelsOf(a0, a1, red, green, blue, count, out);
}

#else

// One pixel a time, the same operations.

bool useFourLanes(bool) { return false; }

namespace {
std::uint32_t channelOf(double v) {
    if (!(v > 0)) return 0;
    if (v >= 255) return 255;
    return static_cast<std::uint32_t>(v);
}
}  // namespace

void packPixels(const std::uint32_t* a0, const std::uint32_t* a1, const double* red, const double* green,
                const double* blue, std::int32_t count, std::uint32_t* out) {
    for (std::int32_t i = 0; i < count; ++i) {
        const std::uint32_t p0 = a0[i], p1 = a1[i];
        const double lr = red[i], lg = green[i], lb = blue[i];
        const double r0 = (p0 >> 16) & 0xFF, g0 = (p0 >> 8) & 0xFF, b0 = p0 & 0xFF, al0 = p0 >> 24;
        const double r1 = (p1 >> 16) & 0xFF, g1 = (p1 >> 8) & 0xFF, b1 = p1 & 0xFF, al1 = p1 >> 24;
        const double m = (lr + lg + lb) / 3;
        out[i] = channelOf((1 - m) * al0 + m * al1) << 24 | channelOf(lr * (lr * r1 + (1 - lr) * r0)) << 16 |
                 channelOf(lg * (lg * g1 + (1 - lg) * g0)) << 8 | channelOf(lb * (lb * b1 + (1 - lb) * b0));
    }
}

void blendLights(const BlendLight* lights, std::size_t n, double* red, double* green, double* blue,
                 std::int32_t count) {
    double* levels[3] = {red, green, blue};
    for (std::int32_t i = 0; i < count; ++i)
        for (std::size_t k = 0; k < n; ++k) {
            if (!(lights[k].lit >> i & 1)) continue;
            for (int c = 0; c < 3; ++c) {
                double l = (1 - levels[c][i]) * lights[k].j[i] * lights[k].multiplier[c] + levels[c][i];
                if (l > 1) l = 1;
                levels[c][i] = l;
            }
        }
}

void blendTwoLights(const BlendLight* lights, std::size_t n, double* red, double* other, int channel,
                    std::int32_t count) {
    double* levels[2] = {red, other};
    const int channels[2] = {0, channel};
    for (std::int32_t i = 0; i < count; ++i)
        for (std::size_t k = 0; k < n; ++k) {
            if (!(lights[k].lit >> i & 1)) continue;
            for (int c = 0; c < 2; ++c) {
                double l = (1 - levels[c][i]) * lights[k].j[i] * lights[k].multiplier[channels[c]] + levels[c][i];
                if (l > 1) l = 1;
                levels[c][i] = l;
            }
        }
}

void blendGreyLights(const BlendLight* lights, std::size_t n, double* level, std::int32_t count) {
    for (std::int32_t i = 0; i < count; ++i)
        for (std::size_t k = 0; k < n; ++k) {
            if (!(lights[k].lit >> i & 1)) continue;
            double l = (1 - level[i]) * lights[k].j[i] * lights[k].multiplier[0] + level[i];
            if (l > 1) l = 1;
            level[i] = l;
        }
}

std::uint32_t insideEdges(const ShadowEdge* edges, std::int32_t n, const RowPoints& p, std::int32_t count) {
    std::uint32_t bits = 0;
    for (std::int32_t i = 0; i < count; ++i) {
        bool in = true;
        for (std::int32_t k = 0; k < n && in; ++k) {
            const ShadowEdge& e = edges[k];
            in = e.dx * (p.sy[i] - e.ay) - e.dy * (p.sx[i] - e.ax) > 0;
        }
        bits |= std::uint32_t(in) << i;
    }
    return bits;
}

void rowPoints(const RowFrame& f, std::int32_t c0, std::int32_t count, std::int32_t r, RowPoints& out) {
    const double Y = double(r) + f.y;
    for (std::int32_t i = 0; i < count; ++i) {
        const double X = double(c0 + i) + f.x;
        double u = (f.q1 - X * f.b1y + Y * f.b1x) / f.d;
        double v = (f.q2 + X * f.b0y - Y * f.b0x) / f.d;
        out.px[i] = f.v0[0] + u * f.gb1[0] + v * f.gb2[0];
        out.py[i] = f.v0[1] + u * f.gb1[1] + v * f.gb2[1];
        out.pz[i] = f.v0[2] + u * f.gb1[2] + v * f.gb2[2];
        if (u < f.ds) u = f.ds;
        if (u > 1 - f.ds) u = 1 - f.ds;
        if (v < f.dt) v = f.dt;
        if (v > 1 - f.dt) v = 1 - f.dt;
        out.sx[i] = f.px0 + u * f.pb1x + v * f.pb2x;
        out.sy[i] = f.py0 + u * f.pb1y + v * f.pb2y;
    }
}

void diffuseTerms(const RowLight& l, const RowPoints& p, std::int32_t count, double* j) {
    for (std::int32_t i = 0; i < count; ++i) {
        const double dx = l.x - p.px[i], dy = l.y - p.py[i], dz = l.z - p.pz[i];
        const double dist = std::sqrt(dx * dx + dy * dy + dz * dz);
        double k = ((dx * l.n[0] + dy * l.n[1] + dz * l.n[2]) / dist + 1) * l.power * 0.5;
        if (dist > l.fRadius) k = l.fRadius * k / dist;
        if (dist > 64) k = k * 64 / dist;
        double jj = k * k;
        if (l.spot > 0) jj = (1 - l.spot) * jj + l.spot * jj * l.m;
        j[i] = jj;
    }
}

void levelTerms(const RowLight& l, const RowPoints& p, std::int32_t count, double* k) {
    for (std::int32_t i = 0; i < count; ++i) {
        const double dx = l.x - p.px[i], dy = l.y - p.py[i], dz = l.z - p.pz[i];
        const double dist = std::sqrt(dx * dx + dy * dy + dz * dz);
        const double facing = (dx / dist * l.n[0] + dy / dist * l.n[1] + dz / dist * l.n[2]) * l.power;
        double t = facing > 0 ? facing : 0;
        if (dist > l.fRadius) t = l.fRadius * t / dist;
        if (l.spot > 0) t = (1 - l.spot) * t + l.spot * t * l.m;
        k[i] = t;
    }
}

#endif

}  // namespace game::world::face
