// The lit renderers' run arithmetic written once for a vector of LANES
// doubles: Rows.cpp includes it once per vector width, each time in a
// namespace of its own that defines V, LANES and the operations (all, add,
// sub, mul, div, root, pick, greater, atLeastOf, atMostOf, atMostOne,
// positive, below, columns, load, loadu, store, storeu; litOf, the lanes of
// a light's bits, and lanesOf, the bits of a mask's lanes; termsOf, wordsOf
// and storeWords for the first n places of a run's end; numbersOf and
// wholeOf between pixel words and numbers), one instruction each where they
// can be. Each lane does the per-pixel formula's operations in its order.
//
// No include guard: it is meant to be included more than once. Rows.cpp
// includes <cstdint> (through Rows.h) before any namespace opens, so the
// include below, inside a namespace, adds nothing; it names what the body
// uses.

#include <cstdint>

void rowPointsOf(const RowFrame& f, std::int32_t c0, std::int32_t count, std::int32_t r, RowPoints& out) {
    // The pixel's place: X = c + x, Y = r + y; then
    // u = (q1 - X b1y + Y b1x) / d and v = (q2 + X b0y - Y b0x) / d.
    const V Y = add(all(double(r)), all(f.y));
    const V yb1x = mul(Y, all(f.b1x)), yb0x = mul(Y, all(f.b0x));
    const V ds = all(f.ds), ds1 = all(1 - f.ds), dt = all(f.dt), dt1 = all(1 - f.dt);
    for (std::int32_t i = 0; i < count; i += LANES) {
        const V X = add(columns(c0 + i), all(f.x));
        V u = div(add(sub(all(f.q1), mul(X, all(f.b1y))), yb1x), all(f.d));
        V v = div(sub(add(all(f.q2), mul(X, all(f.b0y))), yb0x), all(f.d));
        store(out.px + i, add(add(all(f.v0[0]), mul(u, all(f.gb1[0]))), mul(v, all(f.gb2[0]))));
        store(out.py + i, add(add(all(f.v0[1]), mul(u, all(f.gb1[1]))), mul(v, all(f.gb2[1]))));
        store(out.pz + i, add(add(all(f.v0[2]), mul(u, all(f.gb1[2]))), mul(v, all(f.gb2[2]))));
        u = atLeastOf(ds, u), u = atMostOf(ds1, u);
        v = atLeastOf(dt, v), v = atMostOf(dt1, v);
        store(out.sx + i, add(add(all(f.px0), mul(u, all(f.pb1x))), mul(v, all(f.pb2x))));
        store(out.sy + i, add(add(all(f.py0), mul(u, all(f.pb1y))), mul(v, all(f.pb2y))));
    }
}

void diffuseTermsOf(const RowLight& l, const RowPoints& p, std::int32_t count, double* j) {
    const V R = all(l.fRadius), far = all(64);
    for (std::int32_t i = 0; i < count; i += LANES) {
        const V dx = sub(all(l.x), load(p.px + i));
        const V dy = sub(all(l.y), load(p.py + i));
        const V dz = sub(all(l.z), load(p.pz + i));
        const V dist = root(add(add(mul(dx, dx), mul(dy, dy)), mul(dz, dz)));
        const V facing = add(add(mul(dx, all(l.n[0])), mul(dy, all(l.n[1]))), mul(dz, all(l.n[2])));
        V k = mul(mul(add(div(facing, dist), all(1)), all(l.power)), all(0.5));
        k = pick(greater(dist, R), div(mul(R, k), dist), k);
        k = pick(greater(dist, far), div(mul(k, far), dist), k);
        V jj = mul(k, k);
        if (l.spot > 0) jj = add(mul(all(1 - l.spot), jj), mul(mul(all(l.spot), jj), all(l.m)));
        storeu(j + i, jj);
    }
}

void levelTermsOf(const RowLight& l, const RowPoints& p, std::int32_t count, double* k) {
    const V R = all(l.fRadius), zero = all(0);
    for (std::int32_t i = 0; i < count; i += LANES) {
        const V dx = sub(all(l.x), load(p.px + i));
        const V dy = sub(all(l.y), load(p.py + i));
        const V dz = sub(all(l.z), load(p.pz + i));
        const V dist = root(add(add(mul(dx, dx), mul(dy, dy)), mul(dz, dz)));
        const V facing = mul(add(add(mul(div(dx, dist), all(l.n[0])), mul(div(dy, dist), all(l.n[1]))),
                                 mul(div(dz, dist), all(l.n[2]))),
                             all(l.power));
        V t = pick(greater(facing, zero), facing, zero);
        t = pick(greater(dist, R), div(mul(R, t), dist), t);
        if (l.spot > 0) t = add(mul(all(1 - l.spot), t), mul(mul(all(l.spot), t), all(l.m)));
        storeu(k + i, t);
    }
}

std::uint32_t insideEdgesOf(const ShadowEdge* edges, std::int32_t n, const RowPoints& p, std::int32_t count) {
    std::uint32_t bits = 0;
    const V zero = all(0);
    for (std::int32_t i = 0; i < count; i += LANES) {
        const V x = load(p.sx + i), y = load(p.sy + i);
        std::uint32_t in = (1u << LANES) - 1;
        for (std::int32_t k = 0; k < n && in; ++k) {
            const ShadowEdge& e = edges[k];
            const V side = sub(mul(all(e.dx), sub(y, all(e.ay))), mul(all(e.dy), sub(x, all(e.ax))));
            in &= lanesOf(greater(side, zero));
        }
        bits |= in << i;
    }
    return bits & ((std::uint32_t{1} << count) - 1);
}

/// The blend of `n` lights into C channels' levels: where a light reaches
/// a pixel, levels[c] becomes (1 - l) j m + l, at most 1, m the light's
/// multiplier[channel[c]]. All of the run's levels stay in registers across
/// the lights (G groups of lanes, the fewest that hold `count`), and each
/// light's multipliers are read once a run, not once a group. Each multiplier is
/// applied, 1 too: a product times 1 is the same number.
template <int C, std::int32_t G = RUN / LANES>
void blendRunOf(const BlendLight* lights, std::size_t n, double* const* levels, const int* channel,
                std::int32_t count) {
    if constexpr (G > 1) {
        if ((count + LANES - 1) / LANES < G) return blendRunOf<C, G - 1>(lights, n, levels, channel, count);
    } else if (count <= 0) {
        return;  // no level to read or write
    }
    constexpr std::uint32_t GROUP = (1u << LANES) - 1;
    // The last group's lanes; the bits past the run's end are not read.
    const std::int32_t rest = count - (G - 1) * LANES;
    const std::uint32_t drawn = (std::uint32_t{1} << count) - 1;
    V l[C][G];
    for (int c = 0; c < C; ++c)
        for (std::int32_t g = 0; g < G; ++g) l[c][g] = loadu(levels[c] + g * LANES);
    const V one = all(1);
    for (std::size_t k = 0; k < n; ++k) {
        const BlendLight& light = lights[k];
        const std::uint32_t lit = light.lit & drawn;
        V m[C];
        for (int c = 0; c < C; ++c) m[c] = all(light.multiplier[channel[c]]);
        // A light that reaches every pixel of whole groups blends them all
        // without a look at its bits.
        if (lit == drawn && rest == LANES) {
            for (std::int32_t g = 0; g < G; ++g) {
                const V J = loadu(light.j + g * LANES);
                for (int c = 0; c < C; ++c)
                    l[c][g] = atMostOne(add(mul(mul(sub(one, l[c][g]), J), m[c]), l[c][g]));
            }
            continue;
        }
        for (std::int32_t g = 0; g < G; ++g) {
            const std::uint32_t bits = (lit >> (g * LANES)) & GROUP;
            if (bits == 0) continue;
            const V J = g < G - 1 ? loadu(light.j + g * LANES) : termsOf(light.j + g * LANES, rest);
            for (int c = 0; c < C; ++c) {
                const V next = atMostOne(add(mul(mul(sub(one, l[c][g]), J), m[c]), l[c][g]));
                l[c][g] = bits == GROUP ? next : pick(litOf(bits), next, l[c][g]);
            }
        }
    }
    for (int c = 0; c < C; ++c)
        for (std::int32_t g = 0; g < G; ++g) storeu(levels[c] + g * LANES, l[c][g]);
}

void blendLightsOf(const BlendLight* lights, std::size_t n, double* red, double* green, double* blue,
                   std::int32_t count) {
    double* const levels[3] = {red, green, blue};
    const int channels[3] = {0, 1, 2};
    blendRunOf<3>(lights, n, levels, channels, count);
}

void blendTwoLightsOf(const BlendLight* lights, std::size_t n, double* red, double* other, int channel,
                      std::int32_t count) {
    double* const levels[2] = {red, other};
    const int channels[2] = {0, channel};
    blendRunOf<2>(lights, n, levels, channels, count);
}

void blendGreyLightsOf(const BlendLight* lights, std::size_t n, double* level, std::int32_t count) {
    const int channels[1] = {0};
    blendRunOf<1>(lights, n, &level, channels, count);
}

/// The byte of each pixel word at `shift`, as numbers.
inline V byteOf(__m128i words, int shift) {
    return numbersOf(_mm_and_si128(_mm_srl_epi32(words, _mm_cvtsi32_si128(shift)), _mm_set1_epi32(0xFF)));
}

/// 0 for no number or at most 0, 255 from 255 on, else the whole part.
inline __m128i channelOf(V v) { return wholeOf(below(positive(v), all(255))); }

inline V tone(V level, V c1, V c0) { return mul(level, add(mul(level, c1), mul(sub(all(1), level), c0))); }

void packPixelsOf(const std::uint32_t* a0, const std::uint32_t* a1, const double* red, const double* green,
                  const double* blue, std::int32_t count, std::uint32_t* out) {
    for (std::int32_t i = 0; i < count; i += LANES) {
        const std::int32_t n = count - i < LANES ? count - i : LANES;
        const __m128i w0 = wordsOf(a0 + i, n), w1 = wordsOf(a1 + i, n);
        const V lr = loadu(red + i), lg = loadu(green + i), lb = loadu(blue + i);
        const V m = div(add(add(lr, lg), lb), all(3));
        const __m128i A = channelOf(add(mul(sub(all(1), m), byteOf(w0, 24)), mul(m, byteOf(w1, 24))));
        const __m128i R = channelOf(tone(lr, byteOf(w1, 16), byteOf(w0, 16)));
        const __m128i G = channelOf(tone(lg, byteOf(w1, 8), byteOf(w0, 8)));
        const __m128i B = channelOf(tone(lb, byteOf(w1, 0), byteOf(w0, 0)));
        storeWords(out + i,
                   _mm_or_si128(_mm_or_si128(_mm_slli_epi32(A, 24), _mm_slli_epi32(R, 16)),
                                _mm_or_si128(_mm_slli_epi32(G, 8), B)),
                   n);
    }
}
