// The lit renderers' arithmetic over a run of pixels, several pixels a
// time: two in SSE2, which every x86-64 processor has, and four in AVX where
// the processor has it (asked once); elsewhere one pixel a time. The
// operations are written out one by one, in the order of the per-pixel
// formula; this file is built without contraction of a multiply and an add
// into one rounding (src/CMakeLists.txt), and AVX brings no fused
// multiply-add.

#include "game/world/face/Rows.h"

#include <atomic>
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
inline V less(V a, V b) { return _mm_cmplt_pd(a, b); }
/// The columns c, c + 1.
inline V columns(std::int32_t c) { return _mm_set_pd(double(c + 1), double(c)); }
inline V load(const double* p) { return _mm_load_pd(p); }
inline void store(double* p, V v) { _mm_store_pd(p, v); }
inline void storeu(double* p, V v) { _mm_storeu_pd(p, v); }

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
inline V pick(V mask, V a, V b) { return _mm256_or_pd(_mm256_and_pd(mask, a), _mm256_andnot_pd(mask, b)); }
// Ordered and quiet: false where either is no number, as the scalar ones.
inline V greater(V a, V b) { return _mm256_cmp_pd(a, b, _CMP_GT_OQ); }
inline V less(V a, V b) { return _mm256_cmp_pd(a, b, _CMP_LT_OQ); }
inline V columns(std::int32_t c) {
    return _mm256_set_pd(double(c + 3), double(c + 2), double(c + 1), double(c));
}
inline V load(const double* p) { return _mm256_load_pd(p); }
inline void store(double* p, V v) { _mm256_store_pd(p, v); }
inline void storeu(double* p, V v) { _mm256_storeu_pd(p, v); }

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

namespace {

inline V blendOne(V level, V j, V multiplier, V lit) {
    const V one = all(1);
    V next = add(mul(mul(sub(one, level), j), multiplier), level);
    next = pick(greater(next, one), one, next);
    return pick(lit, next, level);
}

}  // namespace

void blendTerms(const double* j, const std::uint8_t* lit, const double multiplier[3], double* red, double* green,
                double* blue, std::int32_t count) {
    const V mr = all(multiplier[0]), mg = all(multiplier[1]), mb = all(multiplier[2]);
    const auto mask = [](std::uint8_t a, std::uint8_t b) {
        return _mm_castsi128_pd(_mm_set_epi64x(b ? -1 : 0, a ? -1 : 0));
    };
    std::int32_t i = 0;
    for (; i + LANES <= count; i += LANES) {
        const V J = _mm_loadu_pd(j + i), L = mask(lit[i], lit[i + 1]);
        _mm_storeu_pd(red + i, blendOne(_mm_loadu_pd(red + i), J, mr, L));
        _mm_storeu_pd(green + i, blendOne(_mm_loadu_pd(green + i), J, mg, L));
        _mm_storeu_pd(blue + i, blendOne(_mm_loadu_pd(blue + i), J, mb, L));
    }
    if (i < count) {
        // The last pixel alone: its lane beside it is not lit.
        const V J = _mm_set_pd(0, j[i]), L = mask(lit[i], 0);
        _mm_storeu_pd(red + i, blendOne(_mm_loadu_pd(red + i), J, mr, L));
        _mm_storeu_pd(green + i, blendOne(_mm_loadu_pd(green + i), J, mg, L));
        _mm_storeu_pd(blue + i, blendOne(_mm_loadu_pd(blue + i), J, mb, L));
    }
}

namespace {

/// The byte of each of two pixel words at `shift`, as numbers.
inline V byteOf(__m128i words, int shift) {
    return _mm_cvtepi32_pd(_mm_and_si128(_mm_srl_epi32(words, _mm_cvtsi32_si128(shift)), _mm_set1_epi32(0xFF)));
}

/// 0 for no number or at most 0, 255 from 255 on, else the whole part.
inline __m128i channelOf(V v) {
    const V top = all(255);
    v = pick(greater(v, all(0)), v, all(0));
    v = pick(_mm_cmpge_pd(v, top), top, v);
    return _mm_cvttpd_epi32(v);
}

inline V tone(V level, V c1, V c0) { return mul(level, add(mul(level, c1), mul(sub(all(1), level), c0))); }

}  // namespace

void packPixels(const std::uint32_t* a0, const std::uint32_t* a1, const double* red, const double* green,
                const double* blue, std::int32_t count, std::uint32_t* out) {
    for (std::int32_t i = 0; i < count; i += LANES) {
        const bool pair = i + 1 < count;
        const __m128i w0 = _mm_set_epi32(0, 0, pair ? int(a0[i + 1]) : 0, int(a0[i]));
        const __m128i w1 = _mm_set_epi32(0, 0, pair ? int(a1[i + 1]) : 0, int(a1[i]));
        const V lr = _mm_loadu_pd(red + i), lg = _mm_loadu_pd(green + i), lb = _mm_loadu_pd(blue + i);
        const V m = div(add(add(lr, lg), lb), all(3));
        const __m128i A = channelOf(add(mul(sub(all(1), m), byteOf(w0, 24)), mul(m, byteOf(w1, 24))));
        const __m128i R = channelOf(tone(lr, byteOf(w1, 16), byteOf(w0, 16)));
        const __m128i G = channelOf(tone(lg, byteOf(w1, 8), byteOf(w0, 8)));
        const __m128i B = channelOf(tone(lb, byteOf(w1, 0), byteOf(w0, 0)));
        const __m128i word = _mm_or_si128(_mm_or_si128(_mm_slli_epi32(A, 24), _mm_slli_epi32(R, 16)),
                                          _mm_or_si128(_mm_slli_epi32(G, 8), B));
        out[i] = std::uint32_t(_mm_cvtsi128_si32(word));
        if (pair) out[i + 1] = std::uint32_t(_mm_cvtsi128_si32(_mm_srli_si128(word, 4)));
    }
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

void blendTerms(const double* j, const std::uint8_t* lit, const double multiplier[3], double* red, double* green,
                double* blue, std::int32_t count) {
    for (std::int32_t i = 0; i < count; ++i) {
        if (!lit[i]) continue;
        double* levels[3] = {red, green, blue};
        for (int c = 0; c < 3; ++c) {
            double l = (1 - levels[c][i]) * j[i] * multiplier[c] + levels[c][i];
            if (l > 1) l = 1;
            levels[c][i] = l;
        }
    }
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
