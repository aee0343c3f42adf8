#include "platform/display/detail/Rows.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <cwchar>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define ROWS_X86 1
#endif

#include "platform/display/detail/Pixels.h"

namespace platform::detail {

namespace {
inline uint32_t overOpaquePixel(uint32_t s, uint32_t d) {
    uint32_t a = s >> 24, k = 255 - a;
    uint32_t r = div255(((s >> 16) & 0xFF) * a + ((d >> 16) & 0xFF) * k);
    uint32_t g = div255(((s >> 8) & 0xFF) * a + ((d >> 8) & 0xFF) * k);
    uint32_t b = div255((s & 0xFF) * a + (d & 0xFF) * k);
    return 0xFF000000u | r << 16 | g << 8 | b;
}

// The premultiplied "over" of a straight pixel: its channels times its
// alpha, plus the destination's times the rest, each product rounded on
// its own, as pixman rounds the two.
inline uint32_t overStraightPixel(uint32_t s, uint32_t d) {
    const uint32_t a = s >> 24;
    if (a == 255) return s;
    if (a == 0) return d;
    const uint32_t k = 255 - a;
    uint32_t out = std::min(255u, a + div255((d >> 24) * k)) << 24;
    for (int sh = 0; sh <= 16; sh += 8)
        out |= std::min(255u, div255(((s >> sh) & 0xFF) * a) + div255(((d >> sh) & 0xFF) * k)) << sh;
    return out;
}

// The premultiplied "over" of one pixel, saturating as pixman does.
inline uint32_t overPixel(uint32_t s, uint32_t d) {
    const uint32_t k = 255 - (s >> 24);
    uint32_t out = 0;
    for (int sh = 0; sh <= 24; sh += 8)
        out |= std::min(255u, ((s >> sh) & 0xFF) + div255(((d >> sh) & 0xFF) * k)) << sh;
    return out;
}

#ifdef ROWS_X86
// Per 16-bit channel: round((s a + d (255 - a)) / 255). Every sum fits in 16
// bits (at most 255 * 255 + 128 + 254).
inline __m128i blendSse2(__m128i s, __m128i d, __m128i a) {
    __m128i x = _mm_add_epi16(_mm_mullo_epi16(s, a), _mm_mullo_epi16(d, _mm_sub_epi16(_mm_set1_epi16(255), a)));
    __m128i t = _mm_add_epi16(x, _mm_set1_epi16(128));
    return _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
}

__attribute__((target("avx2"))) inline __m256i blendAvx2(__m256i s, __m256i d, __m256i a) {
    __m256i x = _mm256_add_epi16(_mm256_mullo_epi16(s, a),
                                 _mm256_mullo_epi16(d, _mm256_sub_epi16(_mm256_set1_epi16(255), a)));
    __m256i t = _mm256_add_epi16(x, _mm256_set1_epi16(128));
    return _mm256_srli_epi16(_mm256_add_epi16(t, _mm256_srli_epi16(t, 8)), 8);
}

size_t overOntoOpaqueSse2(uint32_t* dst, const uint32_t* src, size_t n) {
    const __m128i zero = _mm_setzero_si128(), alpha = _mm_set1_epi32(int(0xFF000000u));
    size_t i = 0;
    for (; i + 4 <= n; i += 4) {
        __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
        __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
        __m128i sl = _mm_unpacklo_epi8(s, zero), sh = _mm_unpackhi_epi8(s, zero);
        __m128i dl = _mm_unpacklo_epi8(d, zero), dh = _mm_unpackhi_epi8(d, zero);
        __m128i al = _mm_shufflehi_epi16(_mm_shufflelo_epi16(sl, 0xFF), 0xFF);
        __m128i ah = _mm_shufflehi_epi16(_mm_shufflelo_epi16(sh, 0xFF), 0xFF);
        __m128i r = _mm_packus_epi16(blendSse2(sl, dl, al), blendSse2(sh, dh, ah));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), _mm_or_si128(r, alpha));
    }
    return i;
}

__attribute__((target("avx2"))) size_t overOntoOpaqueAvx2(uint32_t* dst, const uint32_t* src, size_t n) {
    const __m256i zero = _mm256_setzero_si256(), alpha = _mm256_set1_epi32(int(0xFF000000u));
    // Each 128-bit lane broadcasts the alpha word of its pixels.
    const __m256i spread = _mm256_setr_epi8(6, 7, 6, 7, 6, 7, 6, 7, 14, 15, 14, 15, 14, 15, 14, 15, 6, 7, 6, 7, 6, 7,
                                            6, 7, 14, 15, 14, 15, 14, 15, 14, 15);
    size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        __m256i s = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + i));
        __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(dst + i));
        __m256i sl = _mm256_unpacklo_epi8(s, zero), sh = _mm256_unpackhi_epi8(s, zero);
        __m256i dl = _mm256_unpacklo_epi8(d, zero), dh = _mm256_unpackhi_epi8(d, zero);
        __m256i al = _mm256_shuffle_epi8(sl, spread), ah = _mm256_shuffle_epi8(sh, spread);
        __m256i r = _mm256_packus_epi16(blendAvx2(sl, dl, al), blendAvx2(sh, dh, ah));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + i), _mm256_or_si256(r, alpha));
    }
    return i;
}

// Four pixels premultiplied at once: each channel c times its alpha a, and
// the alpha times 255, rounded by the same division as div255() (every
// product fits in 16 bits). Opaque pixels come out as they went in and
// clear ones as 0, as premultiply() gives.
size_t premultiplySse2(uint32_t* dst, const uint32_t* src, size_t n) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i colour = _mm_set_epi16(0, -1, -1, -1, 0, -1, -1, -1), alpha = _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0);
    const auto times = [&](__m128i c) {
        __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(c, 0xFF), 0xFF);
        __m128i by = _mm_or_si128(_mm_and_si128(a, colour), alpha);
        __m128i t = _mm_add_epi16(_mm_mullo_epi16(c, by), _mm_set1_epi16(128));
        return _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
    };
    // Four opaque pixels are their own premultiplied words, four of no
    // opacity are 0: the common cases of a lit face's picture (its inside
    // and the outside of its outline), without the products.
    const __m128i opacity = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    size_t i = 0;
    for (; i + 4 <= n; i += 4) {
        __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
        const __m128i a = _mm_and_si128(p, opacity);
        __m128i r;
        if (_mm_movemask_epi8(_mm_cmpeq_epi8(a, opacity)) == 0xFFFF)
            r = p;
        else if (_mm_movemask_epi8(_mm_cmpeq_epi8(a, zero)) == 0xFFFF)
            r = zero;
        else
            r = _mm_packus_epi16(times(_mm_unpacklo_epi8(p, zero)), times(_mm_unpackhi_epi8(p, zero)));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), r);
    }
    return i;
}

// Four pixels over four premultiplied ones: the source's premultiplied
// channels (where Straight, worked out from straight ones with the products
// of premultiplySse2), plus the destination's channels times 255 - a
// rounded the same way, packed with saturation. Four opaque sources replace
// the destination, four of no opacity leave it (a premultiplied pixel of no
// opacity is 0).
template <bool Straight>
size_t overSse2(uint32_t* dst, const uint32_t* src, size_t n) {
    const __m128i zero = _mm_setzero_si128(), full = _mm_set1_epi16(255), half = _mm_set1_epi16(128);
    const __m128i colour = _mm_set_epi16(0, -1, -1, -1, 0, -1, -1, -1), alpha = _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0);
    const auto div255 = [&](__m128i v) {
        const __m128i t = _mm_add_epi16(v, half);
        return _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
    };
    const auto over = [&](__m128i s, __m128i d) {
        const __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s, 0xFF), 0xFF);
        __m128i p = s;
        if constexpr (Straight) p = div255(_mm_mullo_epi16(s, _mm_or_si128(_mm_and_si128(a, colour), alpha)));
        return _mm_add_epi16(p, div255(_mm_mullo_epi16(d, _mm_sub_epi16(full, a))));
    };
    const __m128i opacity = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    size_t i = 0;
    for (; i + 4 <= n; i += 4) {
        const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
        const __m128i a = _mm_and_si128(s, opacity);
        __m128i* to = reinterpret_cast<__m128i*>(dst + i);
        if (_mm_movemask_epi8(_mm_cmpeq_epi8(a, opacity)) == 0xFFFF) {
            _mm_storeu_si128(to, s);
            continue;
        }
        if (_mm_movemask_epi8(_mm_cmpeq_epi8(a, zero)) == 0xFFFF) continue;
        const __m128i d = _mm_loadu_si128(to);
        const __m128i lo = over(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero));
        const __m128i hi = over(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero));
        _mm_storeu_si128(to, _mm_packus_epi16(lo, hi));
    }
    return i;
}

// The same eight pixels at a time: each 128-bit lane does what overSse2
// does with its four.
__attribute__((target("avx2"))) inline __m256i div255Avx2(__m256i v) {
    const __m256i t = _mm256_add_epi16(v, _mm256_set1_epi16(128));
    return _mm256_srli_epi16(_mm256_add_epi16(t, _mm256_srli_epi16(t, 8)), 8);
}

template <bool Straight>
__attribute__((target("avx2"))) inline __m256i overAvx2Of(__m256i s, __m256i d) {
    const __m256i a = _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(s, 0xFF), 0xFF);
    __m256i p = s;
    if constexpr (Straight) {
        const __m256i colour = _mm256_set_epi16(0, -1, -1, -1, 0, -1, -1, -1, 0, -1, -1, -1, 0, -1, -1, -1);
        const __m256i alpha = _mm256_set_epi16(255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0);
        p = div255Avx2(_mm256_mullo_epi16(s, _mm256_or_si256(_mm256_and_si256(a, colour), alpha)));
    }
    return _mm256_add_epi16(p, div255Avx2(_mm256_mullo_epi16(d, _mm256_sub_epi16(_mm256_set1_epi16(255), a))));
}

template <bool Straight>
__attribute__((target("avx2"))) size_t overAvx2(uint32_t* dst, const uint32_t* src, size_t n) {
    const __m256i zero = _mm256_setzero_si256(), opacity = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
    size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        const __m256i s = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + i));
        const __m256i a = _mm256_and_si256(s, opacity);
        __m256i* to = reinterpret_cast<__m256i*>(dst + i);
        if (_mm256_movemask_epi8(_mm256_cmpeq_epi8(a, opacity)) == -1) {
            _mm256_storeu_si256(to, s);
            continue;
        }
        if (_mm256_movemask_epi8(_mm256_cmpeq_epi8(a, zero)) == -1) continue;
        const __m256i d = _mm256_loadu_si256(to);
        const __m256i lo = overAvx2Of<Straight>(_mm256_unpacklo_epi8(s, zero), _mm256_unpacklo_epi8(d, zero));
        const __m256i hi = overAvx2Of<Straight>(_mm256_unpackhi_epi8(s, zero), _mm256_unpackhi_epi8(d, zero));
        _mm256_storeu_si256(to, _mm256_packus_epi16(lo, hi));
    }
    return i;
}

const bool kHasAvx2 = [] {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2") != 0;
}();
// Whether the "over" rows take eight pixels at a time (see useAvx2Rows).
std::atomic<bool> overAvx2On{kHasAvx2};
#endif
}  // namespace

bool useAvx2Rows(bool on) {
#ifdef ROWS_X86
    overAvx2On.store(on && kHasAvx2, std::memory_order_relaxed);
    return overAvx2On.load(std::memory_order_relaxed);
#else
    (void)on;
    return false;
#endif
}

void fillRow(uint32_t* px, size_t n, uint32_t value) {
    // The C library's wide-character fill writes a 32-bit pattern with its
    // string stores, which take whole lines without reading them first: half
    // the time of a loop of vector stores (or pixman's fill) on a frame.
    static_assert(sizeof(wchar_t) == sizeof(uint32_t));
    std::wmemset(reinterpret_cast<wchar_t*>(px), static_cast<wchar_t>(value), n);
}

void copyRow(uint32_t* dst, const uint32_t* src, size_t n) {
    size_t i = 0;
#ifdef ROWS_X86
    // Measured faster than the C library's copy for rows of a few kilobytes,
    // as pixman's own copy is.
    for (; i + 16 <= n; i += 16) {
        const __m128i* s = reinterpret_cast<const __m128i*>(src + i);
        __m128i a = _mm_loadu_si128(s), b = _mm_loadu_si128(s + 1), c = _mm_loadu_si128(s + 2),
                d = _mm_loadu_si128(s + 3);
        __m128i* o = reinterpret_cast<__m128i*>(dst + i);
        _mm_storeu_si128(o, a);
        _mm_storeu_si128(o + 1, b);
        _mm_storeu_si128(o + 2, c);
        _mm_storeu_si128(o + 3, d);
    }
#endif
    if (i < n) std::memcpy(dst + i, src + i, (n - i) * 4);
}

bool allOpaque(const uint32_t* px, size_t n) {
    // One AND over the row, in words the compiler can widen.
    uint32_t acc = 0xFFFFFFFFu;
    size_t i = 0;
    for (; i + 64 <= n; i += 64) {
        uint32_t block = 0xFFFFFFFFu;
        for (size_t k = 0; k < 64; ++k) block &= px[i + k];
        if ((block >> 24) != 0xFF) return false;
    }
    for (; i < n; ++i) acc &= px[i];
    return (acc >> 24) == 0xFF;
}

void overOntoOpaque(uint32_t* dst, const uint32_t* src, size_t n) {
    size_t i = 0;
#ifdef ROWS_X86
    i = kHasAvx2 ? overOntoOpaqueAvx2(dst, src, n) : overOntoOpaqueSse2(dst, src, n);
#endif
    for (; i < n; ++i) dst[i] = overOpaquePixel(src[i], dst[i]);
}

void premultiplyRow(uint32_t* dst, const uint32_t* src, size_t n) {
    size_t i = 0;
#ifdef ROWS_X86
    i = premultiplySse2(dst, src, n);
#endif
    for (; i < n; ++i) dst[i] = premultiply(src[i]);
}

namespace {
template <bool Straight>
void overRowOf(uint32_t* dst, const uint32_t* src, size_t n) {
    size_t i = 0;
#ifdef ROWS_X86
    i = overAvx2On.load(std::memory_order_relaxed) ? overAvx2<Straight>(dst, src, n) : 0;
    i += overSse2<Straight>(dst + i, src + i, n - i);
#endif
    for (; i < n; ++i) dst[i] = Straight ? overStraightPixel(src[i], dst[i]) : overPixel(src[i], dst[i]);
}
}  // namespace

void overRow(uint32_t* dst, const uint32_t* src, size_t n) { overRowOf<false>(dst, src, n); }

void overStraightRow(uint32_t* dst, const uint32_t* src, size_t n) { overRowOf<true>(dst, src, n); }

bool overStraightOnto(uint32_t* dst, const uint32_t* src, size_t n, bool opaqueOut) {
    bool translucent = false;
    for (size_t i = 0; i < n; ++i) {
        const uint32_t r = straightOver(src[i], dst[i]) | (opaqueOut ? 0xFF000000u : 0u);
        translucent |= (r >> 24) != 0xFF;
        dst[i] = r;
    }
    return translucent;
}

void flattenOnto(uint32_t* px, size_t n, uint32_t bg) {
    for (size_t i = 0; i < n; ++i) {
        uint32_t p = px[i], a = p >> 24;
        if (a == 255) continue;
        uint32_t k = 255 - a, q = 0xFF000000u;
        for (int sh = 0; sh <= 16; sh += 8)
            q |= std::min(255u, ((p >> sh) & 0xFF) + div255(((bg >> sh) & 0xFF) * k)) << sh;
        px[i] = q;
    }
}

}  // namespace platform::detail
