#pragma once

// What the lit renderers of wall faces share (Render11.cpp, the five-level
// renderer; Render17.cpp and Bands17.cpp, the diffuse renderer's start, end
// and bands; Render.cpp, the per-pixel light lists): the pictures read in
// place, the lights with their shadows, the face's frame, the shadows
// narrowed per block, and what a render reads, as words.
//
// Everything a pixel needs that does not change within one render (the
// lights with their shadows, the ambient level, the actors that leave spots
// on floors, the source pixels) is read once before the loop; the loop then
// works on plain numbers and pixel words.

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <iterator>
#include <limits>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "game/actors/YActor.h"
#include "game/ai/YGraph.h"
#include "game/map/Sector.h"
#include "game/render/SectorRenderer.h"
#include "game/render/Shadow.h"
#include "game/render/SpritePlane.h"
#include "game/world/LightRecord.h"
#include "game/world/Wall.h"
#include "game/world/WallFace.h"
#include "game/world/WallFrame.h"
#include "game/world/WallPlane.h"
#include "game/world/face/FacePixels.h"
#include "game/world/face/Rows.h"
#include "platform/display/BitmapData.h"
#include "platform/display/PixelBuffer.h"
#include "runtime/List.h"

namespace game::world::lit {

using render::Shadow;


/// The whole pixels of a pixel buffer, read in place; 0 outside.
struct Pixels {
    const std::uint32_t* words = nullptr;
    std::int32_t width = 0, height = 0;

    explicit Pixels(const std::shared_ptr<platform::PixelBuffer>& b) {
        if (!b || !b->bitmap()) return;
        const platform::BitmapData& image = *b->bitmap();
        width = image.width();
        height = image.height();
        words = width > 0 && height > 0 ? image.data() : nullptr;
    }
    Pixels() = default;
    std::uint32_t at(std::int32_t c, std::int32_t r) const {
        if (!words || c < 0 || r < 0 || c >= width || r >= height) return 0;
        return words[static_cast<std::size_t>(r) * static_cast<std::size_t>(width) + static_cast<std::size_t>(c)];
    }
    /// Asks for the cache line of pixel (c, r + 1), where the next row's run
    /// from column c will read: the pictures are read a run at a time, and
    /// several at once, in a way the processor does not foresee well.
    void prefetchBelow(std::int32_t c, std::int32_t r) const {
        if (words && c >= 0 && c < width && r >= -1 && r + 1 < height)
            __builtin_prefetch(words + static_cast<std::size_t>(r + 1) * static_cast<std::size_t>(width) +
                               static_cast<std::size_t>(c));
    }
    /// The pixels of row r in place; null outside the picture.
    const std::uint32_t* row(std::int32_t r) const {
        if (!words || r < 0 || r >= height) return nullptr;
        return words + static_cast<std::size_t>(r) * static_cast<std::size_t>(width);
    }
    /// at(c, r) for c from c0 to c1 (c0 <= c1) into `into`: the part of the
    /// run within the picture copied at once, 0 outside it.
    void run(std::int32_t c0, std::int32_t c1, std::int32_t r, std::uint32_t* into) const {
        const std::size_t n = std::size_t(std::int64_t{c1} - c0 + 1);
        const std::int32_t from = std::max(c0, 0), to = std::min(c1, width - 1);
        if (!words || r < 0 || r >= height || from > to) {
            std::fill_n(into, n, 0u);
            return;
        }
        const std::uint32_t* const src = words + static_cast<std::size_t>(r) * static_cast<std::size_t>(width);
        if (from == c0 && to == c1 && n == std::size_t(face::RUN)) {
            // A whole run inside the picture, the common case: one copy of
            // a fixed size, which the compiler makes a few vector moves.
            std::memcpy(into, src + from, std::size_t(face::RUN) * sizeof(std::uint32_t));
            return;
        }
        const std::size_t before = std::size_t(from - c0), inside = std::size_t(to - from + 1);
        std::fill_n(into, before, 0u);
        std::copy_n(src + std::size_t(from), inside, into + before);
        std::fill_n(into + before + inside, n - before - inside, 0u);
    }
};

/// What stands between a shadowed pixel and the light, decided once per
/// shadow for the diffuse renderer: the light is blocked, reaches the pixel
/// (the scan ends), or the caster's sprite picture decides.
enum class Cover { Block, Lit, Sprite };

/// A shadow with what the renderers need of it: its flagged edges as plain
/// numbers (Shadow::interiorPoint3's test, without its lookups per pixel).
struct ShadowInfo {
    /// The shadow, held by its light's list while a render reads it.
    const Shadow* shadow = nullptr;
    using Edge = face::ShadowEdge;
    std::array<Edge, 4> edges{};
    int edgeCount = 0;
    bool contains(double x, double y) const {
        for (int k = 0; k < edgeCount; ++k) {
            const Edge& e = edges[static_cast<std::size_t>(k)];
            if (!(e.dx * (y - e.ay) - e.dy * (x - e.ax) > 0)) return false;
        }
        return true;
    }
    /// The edge tests as affine functions of the face parameters (u, v) of
    /// the face being rendered (Frame::at's shadow-test point): e0 + eu u +
    /// ev v, with the size s0 + su |u| + sv |v| of the terms they add up;
    /// the same test as an affine function of an unclamped pixel's column
    /// and row, at0 + perColumn c + perRow r, and its margin over one run of
    /// the face (blockedOverRun).
    struct FaceEdge {
        double e0, eu, ev, s0, su, sv;
        double at0, perColumn, perRow, run;
    };
    std::array<FaceEdge, 4> faceEdges{};
    bool blur = false;
    Vec3 blurAt{0, 0, 0};
    Cover cover = Cover::Block;
    // The sprite test: the caster's corners and normal, its light, its picture.
    Vec3 w0{0, 0, 0}, w1{0, 0, 0}, w3{0, 0, 0}, wn{0, 0, 0};
    Vec3 light{0, 0, 0};
    std::shared_ptr<platform::PixelBuffer> dark;
    double darkWidth = 0, darkHeight = 0;
};

/// The shadow as a render reads it, made in place at the end of `out`.
inline void infoOf(const std::shared_ptr<Shadow>& s, std::vector<ShadowInfo>& out) {
    ShadowInfo& i = out.emplace_back();
    i.shadow = s.get();
    for (int k = 0; k < 4; ++k)
        if (s->edgeFlag(k))
            i.edges[static_cast<std::size_t>(i.edgeCount++)] = {s->cornerX(k), s->cornerY(k),
                                                                s->cornerX(k + 1) - s->cornerX(k),
                                                                s->cornerY(k + 1) - s->cornerY(k)};
    i.blur = s->solidBlur;
    i.blurAt = {s->blur_gx, s->blur_gy, s->blur_gz};
    if (s->solid) return;
    const auto caster = s->caster.lock();
    if (!caster) {
        i.cover = Cover::Lit;
        return;
    }
    const auto sp = caster->isSPWall ? caster->spritePlane.lock() : nullptr;
    if (!sp) return;
    if (!sp->dark) {
        i.cover = Cover::Lit;
        return;
    }
    i.cover = Cover::Sprite;
    i.w0 = {caster->v0_x, caster->v0_y, caster->v0_z};
    i.w1 = {caster->v1_x, caster->v1_y, caster->v1_z};
    i.w3 = {caster->v3_x, caster->v3_y, caster->v3_z};
    i.wn = {caster->nx, caster->ny, caster->nz};
    if (const auto l = s->castingLight.lock()) LightRecord::position(*l, i.light[0], i.light[1], i.light[2]);
    i.dark = sp->dark_pixels ? sp->dark_pixels : std::make_shared<platform::PixelBuffer>(sp->dark);
    i.darkWidth = sp->dark->width();
    i.darkHeight = sp->dark->height();
}

/// The caster's sprite picture is opaque (alpha 32 or more) where the ray
/// from the world point P to the shadow's light crosses it.
inline bool spriteOpaque(const ShadowInfo& i, const Vec3& p) {
    const Vec3& n = i.wn;
    const Vec3 toLight{i.light[0] - p[0], i.light[1] - p[1], i.light[2] - p[2]};
    const double q = (n[0] * i.w0[0] + n[1] * i.w0[1] + n[2] * i.w0[2] - (n[0] * p[0] + n[1] * p[1] + n[2] * p[2])) /
                     (n[0] * toLight[0] + n[1] * toLight[1] + n[2] * toLight[2]);
    if (!(q >= 0 && q <= 1)) return false;
    const Vec3 x{p[0] + q * toLight[0], p[1] + q * toLight[1], p[2] + q * toLight[2]};
    double s = 0, t = 0;
    solveParameters(i.w0, i.w1, i.w3, x, s, t);
    const double sx = s * i.darkWidth, sy = t * i.darkHeight;
    if (!(sx >= 0 && sx < i.darkWidth && sy >= 0 && sy < i.darkHeight)) return false;
    return (i.dark->getPixel(static_cast<int>(sx), static_cast<int>(sy)) >> 24) >= 32;
}

/// One light of the wall, read once per render: the light and its shadows
/// are held by the wall's list of lights and the light's lists while the
/// render reads them, so no reference to them is taken (the faces of a
/// batch, on several threads, read the same ones).
struct Light {
    runtime::Object* object = nullptr;
    LightRecord rec;
    std::vector<ShadowInfo> shadows, temp;
};

/// The lights of `list` into `out`, whose lists keep their room from the
/// last render; their temporary shadows (the actors') only `withTemporary`,
/// for the renderer that reads them.
inline void lightsOf(const runtime::ListPtr& list, std::vector<Light>& out, bool withTemporary) {
    std::size_t n = 0;
    if (list) {
        if (out.size() < list->size()) out.resize(list->size());
        std::vector<std::shared_ptr<Shadow>> scratch;
        for (const runtime::Dynamic& e : *list) {
            runtime::Object* const o = e.objectIn();
            if (!o) continue;
            Light& l = out[n++];
            l.object = o;
            l.rec = LightRecord::read(*o, false);
            l.shadows.clear(), l.temp.clear();
            for (const auto& s : LightRecord::shadowsOf(*o, false, scratch))
                if (s) infoOf(s, l.shadows);
            if (!withTemporary) continue;
            for (const auto& s : LightRecord::shadowsOf(*o, true, scratch))
                if (s) infoOf(s, l.temp);
        }
    }
    out.resize(n);
}

inline std::vector<Light> lightsOf(const runtime::ListPtr& list, bool withTemporary) {
    std::vector<Light> out;
    lightsOf(list, out, withTemporary);
    return out;
}

inline double clamp01(double v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }

/// A light as the rows' terms take it: its spot from the face's normal `n`,
/// its term against `normal` (the face's own, or the way it faces).
inline face::RowLight rowLightOf(const LightRecord& L, const Vec3& n, const Vec3& normal) {
    face::RowLight l;
    l.x = L.x, l.y = L.y, l.z = L.z, l.fRadius = L.fRadius, l.power = L.power, l.spot = L.spot;
    l.m = clamp01(-(L.dirx * n[0] + L.diry * n[1] + L.dirz * n[2]));
    for (int k = 0; k < 3; ++k) l.n[k] = normal[std::size_t(k)];
    return l;
}

/// The geometry of one face pixel: its world point and its shadow-test
/// point in the wall's unit square.
struct FacePoint {
    Vec3 p;
    double sx, sy;
};

/// The face's maps from a pixel to the world and to the wall's square.
struct Frame {
    double q1, q2, b0x, b0y, b1x, b1y, d;
    double x, y;
    Vec3 v0, gb1, gb2;
    double px0, py0, pb1x, pb1y, pb2x, pb2y, ds, dt;

    explicit Frame(const WallFace& f)
        : q1(f.q1), q2(f.q2), b0x(f.b0_x), b0y(f.b0_y), b1x(f.b1_x), b1y(f.b1_y), d(f.d), x(f.x), y(f.y),
          v0{f.v0_x, f.v0_y, f.v0_z}, gb1{f.gb1_x, f.gb1_y, f.gb1_z}, gb2{f.gb2_x, f.gb2_y, f.gb2_z}, px0(f.px0),
          py0(f.py0), pb1x(f.pb1_x), pb1y(f.pb1_y), pb2x(f.pb2_x), pb2y(f.pb2_y), ds(f.ds), dt(f.dt) {}

    /// The same maps for a run of pixels at a time (face/Rows.h).
    face::RowFrame rows() const {
        face::RowFrame f;
        f.q1 = q1, f.q2 = q2, f.b0x = b0x, f.b0y = b0y, f.b1x = b1x, f.b1y = b1y, f.d = d, f.x = x, f.y = y;
        for (int k = 0; k < 3; ++k) f.v0[k] = v0[k], f.gb1[k] = gb1[k], f.gb2[k] = gb2[k];
        f.px0 = px0, f.py0 = py0, f.pb1x = pb1x, f.pb1y = pb1y, f.pb2x = pb2x, f.pb2y = pb2y, f.ds = ds, f.dt = dt;
        return f;
    }

    FacePoint at(std::int32_t c, std::int32_t r) const {
        const double X = c + x, Y = r + y;
        double u = (q1 - X * b1y + Y * b1x) / d;
        double v = (q2 + X * b0y - Y * b0x) / d;
        FacePoint fp;
        for (int k = 0; k < 3; ++k) fp.p[k] = v0[k] + u * gb1[k] + v * gb2[k];
        if (u < ds) u = ds;
        if (u > 1 - ds) u = 1 - ds;
        if (v < dt) v = dt;
        if (v > 1 - dt) v = 1 - dt;
        fp.sx = px0 + u * pb1x + v * pb2x;
        fp.sy = py0 + u * pb1y + v * pb2y;
        return fp;
    }
};

/// The face parameters (u, v) that a rectangle of pixels reaches once
/// clamped as Frame::at clamps them, widened by far more than the rounding of
/// one pixel's parameters. `known` is false when a parameter is not finite.
struct ParamBox {
    double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
    /// How far the box is widened: far more than the rounding of a pixel's
    /// parameter, u's and v's.
    double du = 0, dv = 0;
    bool known = false;
};

inline ParamBox paramsOf(const Frame& f, std::int32_t c0, std::int32_t c1, std::int32_t r0, std::int32_t r1) {
    // Both parameters are affine in the pixel: their extremes lie at the
    // rectangle's corners, and the clamp keeps their order.
    double umin = std::numeric_limits<double>::infinity(), umax = -umin, vmin = umin, vmax = -umin;
    double uscale = 0, vscale = 0;
    for (const std::int32_t c : {c0, c1})
        for (const std::int32_t r : {r0, r1}) {
            const double X = c + f.x, Y = r + f.y;
            const double u = (f.q1 - X * f.b1y + Y * f.b1x) / f.d;
            const double v = (f.q2 + X * f.b0y - Y * f.b0x) / f.d;
            umin = std::min(umin, u), umax = std::max(umax, u);
            vmin = std::min(vmin, v), vmax = std::max(vmax, v);
            uscale = std::max(uscale, (std::fabs(f.q1) + std::fabs(X * f.b1y) + std::fabs(Y * f.b1x)) / std::fabs(f.d));
            vscale = std::max(vscale, (std::fabs(f.q2) + std::fabs(X * f.b0y) + std::fabs(Y * f.b0x)) / std::fabs(f.d));
        }
    ParamBox b;
    const double du = b.du = 1e-9 * uscale, dv = b.dv = 1e-9 * vscale;
    const auto clampU = [&](double u) { return u < f.ds ? f.ds : (u > 1 - f.ds ? 1 - f.ds : u); };
    const auto clampV = [&](double v) { return v < f.dt ? f.dt : (v > 1 - f.dt ? 1 - f.dt : v); };
    b.u0 = clampU(umin - du), b.u1 = clampU(umax + du);
    b.v0 = clampV(vmin - dv), b.v1 = clampV(vmax + dv);
    b.known = std::isfinite(b.u0) && std::isfinite(b.u1) && std::isfinite(b.v0) && std::isfinite(b.v1) &&
              std::isfinite(du) && std::isfinite(dv);
    return b;
}

/// The face parameters of an unclamped pixel as affine functions of its
/// column c and row r: u = u0 + uc c + ur r, v = v0 + vc c + vr r (the
/// pixel's own are Frame::at's, to their rounding).
struct PixelParams {
    double u0 = 0, uc = 0, ur = 0, v0 = 0, vc = 0, vr = 0;
};
inline PixelParams pixelParamsOf(const Frame& f) {
    return {(f.q1 - f.x * f.b1y + f.y * f.b1x) / f.d, -f.b1y / f.d, f.b1x / f.d,
            (f.q2 + f.x * f.b0y - f.y * f.b0x) / f.d, f.b0y / f.d,  -f.b0x / f.d};
}

/// The parameters of a face's `cols` x `rows` pixels, worked out once a
/// render: the box that holds them all (paramsOf) and their affine forms.
struct FaceParams {
    ParamBox box;
    PixelParams pixels;
};
inline FaceParams faceParamsOf(const Frame& f, std::int32_t cols, std::int32_t rows) {
    return {paramsOf(f, 0, cols - 1, 0, rows - 1), pixelParamsOf(f)};
}

/// Where a shadow lies over a rectangle of pixels: it contains the
/// shadow-test point of none of them, of all of them, or maybe of some.
enum class Reach { None, All, Some };

/// The shadow's edge tests as functions of the face parameters of `f`,
/// whose pixels' parameters `face` gives.
inline void prepareFaceEdges(ShadowInfo& i, const Frame& f, const FaceParams& face) {
    const PixelParams& params = face.pixels;
    // An unclamped run's parameters lie within the clamp's range, to a
    // fraction of the face's widening (blockedOverRun).
    const double U = std::max(std::fabs(f.ds), std::fabs(1 - f.ds)) + face.box.du;
    const double V = std::max(std::fabs(f.dt), std::fabs(1 - f.dt)) + face.box.dv;
    for (int k = 0; k < i.edgeCount; ++k) {
        const ShadowInfo::Edge& e = i.edges[static_cast<std::size_t>(k)];
        const double adx = std::fabs(e.dx), ady = std::fabs(e.dy);
        ShadowInfo::FaceEdge& t = i.faceEdges[static_cast<std::size_t>(k)];
        t = {e.dx * (f.py0 - e.ay) - e.dy * (f.px0 - e.ax),
             e.dx * f.pb1y - e.dy * f.pb1x,
             e.dx * f.pb2y - e.dy * f.pb2x,
             adx * (std::fabs(f.py0) + std::fabs(e.ay)) + ady * (std::fabs(f.px0) + std::fabs(e.ax)),
             adx * std::fabs(f.pb1y) + ady * std::fabs(f.pb1x),
             adx * std::fabs(f.pb2y) + ady * std::fabs(f.pb2x),
             0,
             0,
             0,
             0};
        t.at0 = t.e0 + t.eu * params.u0 + t.ev * params.v0;
        t.perColumn = t.eu * params.uc + t.ev * params.vc;
        t.perRow = t.eu * params.ur + t.ev * params.vr;
        t.run = 1e-9 * (t.s0 + U * t.su + V * t.sv) + std::fabs(t.eu) * face.box.du + std::fabs(t.ev) * face.box.dv;
    }
}

/// The shadow's edge tests over the box: each is affine in (u, v), so its
/// extremes lie at the box's corners; a margin far above the rounding of the
/// per-pixel test keeps every answer but Some exact. prepareFaceEdges first.
inline Reach reachOf(const ShadowInfo& i, const ParamBox& b) {
    if (!b.known) return Reach::Some;
    const double U = std::max(std::fabs(b.u0), std::fabs(b.u1)), V = std::max(std::fabs(b.v0), std::fabs(b.v1));
    bool all = true;
    for (int k = 0; k < i.edgeCount; ++k) {
        const ShadowInfo::FaceEdge& e = i.faceEdges[static_cast<std::size_t>(k)];
        const double tol = 1e-9 * (e.s0 + U * e.su + V * e.sv);
        const double hi = e.e0 + std::max(e.eu * b.u0, e.eu * b.u1) + std::max(e.ev * b.v0, e.ev * b.v1);
        const double lo = e.e0 + std::min(e.eu * b.u0, e.eu * b.u1) + std::min(e.ev * b.v0, e.ev * b.v1);
        if (!std::isfinite(tol) || !std::isfinite(hi) || !std::isfinite(lo)) return Reach::Some;
        if (hi < -tol) return Reach::None;
        if (!(lo > tol)) all = false;
    }
    return all ? Reach::All : Reach::Some;
}

/// One light's shadows over a block of pixels: the light is blocked at every
/// pixel, reaches every pixel, or the listed shadows (in scan order, those
/// that may contain a pixel of the block) decide pixel by pixel.
struct BlockShadows {
    enum { Blocked, Open, Scan } state = Open;
    std::vector<const ShadowInfo*> list;
};

/// What a renderer tells its picture of the words it wrote, from their AND:
/// the picture needs no search for a pixel that is not opaque.
inline platform::BitmapData::Wrote wroteOf(std::uint32_t wrote) {
    return wrote >> 24 == 0xFF ? platform::BitmapData::Wrote::OnlyOpaque : platform::BitmapData::Wrote::Translucent;
}

/// The side of the square blocks of pixels the lit renderers narrow the
/// shadows over; a block's row is one run of face/Rows.h.
inline constexpr std::int32_t BLOCK = face::RUN;

/// The pixels of block `b` of a picture of `cols` x `rows` pixels, `across`
/// blocks a band, band by band.
inline WallFace::PictureRect blockRect(std::size_t b, std::size_t across, std::int32_t cols, std::int32_t rows) {
    const std::int32_t band = std::int32_t(b / across), bx = std::int32_t(b % across);
    return {bx * BLOCK, band * BLOCK, std::min(cols, bx * BLOCK + BLOCK), std::min(rows, band * BLOCK + BLOCK)};
}

/// Of the first n places of two runs of pixel words, bit i for each place i
/// where both hold a pixel other than 0, and for each where only the first
/// does.
struct RunMasks {
    std::uint32_t both = 0, firstOnly = 0;
};
inline RunMasks masksOf(const std::uint32_t* a, const std::uint32_t* b, std::int32_t n) {
    std::uint32_t emptyA = 0, emptyB = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    for (std::int32_t i = 0; i < BLOCK; i += 4) {
        const __m128i za = _mm_cmpeq_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(a + i)), zero);
        const __m128i zb = _mm_cmpeq_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(b + i)), zero);
        emptyA |= std::uint32_t(_mm_movemask_ps(_mm_castsi128_ps(za))) << i;
        emptyB |= std::uint32_t(_mm_movemask_ps(_mm_castsi128_ps(zb))) << i;
    }
#else
    for (std::int32_t i = 0; i < BLOCK; ++i)
        emptyA |= std::uint32_t(a[i] == 0) << i, emptyB |= std::uint32_t(b[i] == 0) << i;
#endif
    const std::uint32_t places = n >= BLOCK ? (std::uint32_t{1} << BLOCK) - 1 : (std::uint32_t{1} << n) - 1;
    return {~emptyA & ~emptyB & places, ~emptyA & emptyB & places};
}

/// The places of a whole run: its columns.
inline constexpr std::array<std::int32_t, BLOCK> COLUMNS = [] {
    std::array<std::int32_t, BLOCK> c{};
    for (std::int32_t i = 0; i < BLOCK; ++i) c[std::size_t(i)] = i;
    return c;
}();

/// What a shadow that contains a pixel's point says by itself in a
/// renderer's scan: nothing (the scan goes on or a test per pixel decides),
/// the light is blocked, or the light reaches the pixel (the scan ends).
enum class Says { Nothing, Blocks, Passes };

/// The diffuse renderer's scan: solid shadows block, a shadow without a
/// caster picture lets the light pass, a sprite caster's picture decides.
inline Says saysDiffuse(const ShadowInfo& i) {
    switch (i.cover) {
        case Cover::Block: return Says::Blocks;
        case Cover::Lit: return Says::Passes;
        case Cover::Sprite: break;
    }
    return Says::Nothing;
}

/// The five-level renderer's scan: a blurred shadow decides per pixel.
inline Says saysLevels(const ShadowInfo& i) { return i.blur ? Says::Nothing : Says::Blocks; }

/// Narrows `from` (shadows of one light, in scan order) to those that may
/// contain a pixel of the box; a first one that contains them all and
/// decides by itself settles the block, and so does one that contains them
/// all and blocks after others that all block where they contain a pixel
/// (whichever of them a pixel's scan stops at, the light is blocked).
inline void narrow(const std::vector<const ShadowInfo*>& from, const ParamBox& b, BlockShadows& out,
            Says (*says)(const ShadowInfo&)) {
    out.list.clear();
    bool allBlock = true;
    for (const ShadowInfo* i : from) {
        const Reach reach = reachOf(*i, b);
        if (reach == Reach::None) continue;
        const Says verdict = says(*i);
        if ((out.list.empty() || (allBlock && verdict == Says::Blocks)) && reach == Reach::All &&
            verdict != Says::Nothing) {
            out.list.clear();
            out.state = verdict == Says::Blocks ? BlockShadows::Blocked : BlockShadows::Open;
            return;
        }
        out.list.push_back(i);
        allBlock = allBlock && verdict == Says::Blocks;
        // Past a shadow over every pixel that decides by itself no scan goes.
        if (reach == Reach::All && verdict != Says::Nothing) break;
    }
    out.state = out.list.empty() ? BlockShadows::Open : BlockShadows::Scan;
}

/// The columns j of 0 .. n - 1 (n at most BLOCK) past t, and those before it.
inline std::uint32_t columnsAfter(double t, std::int32_t n) {
    const std::uint32_t all = (std::uint32_t{1} << n) - 1;
    if (t < 0) return all;
    if (!(t < n - 1)) return 0;
    return all & ~((std::uint32_t{1} << (std::int32_t(std::floor(t)) + 1)) - 1);
}
inline std::uint32_t columnsBefore(double t, std::int32_t n) {
    if (!(t > 0)) return 0;
    if (t > n - 1) return (std::uint32_t{1} << n) - 1;
    return (std::uint32_t{1} << std::int32_t(std::ceil(t))) - 1;
}

/// blockedColumns over the run c0 .. c1 of row r worked out from its open
/// columns' ends instead of its points, where that settles every one of them:
/// false sends the run to the test pixel by pixel. `face` gives the face's
/// pixels' parameters, whose box's widening the edges' margins take.
///
/// The run's parameters are affine in the column, and so is each edge test
/// over them: its value at a column lies between its values at the ends, at
/// the place the column divides them. The margins are reachOf's, taken over
/// the run's ends instead of a box's corners, and far above the rounding of
/// the pixels' own points and of the affine forms: a column within one of an
/// edge is not settled. A run whose parameters the clamp would move, or a
/// sprite caster's shadow over an open column, is left to the pixels.
inline bool blockedOverRun(const std::vector<const ShadowInfo*>& shadows, const Frame& f, const FaceParams& face,
                    std::int32_t c0, std::int32_t c1, std::int32_t r, std::uint32_t open, std::uint32_t& blocked) {
    const PixelParams& params = face.pixels;
    blocked = 0;
    if (!open) return true;
    // The run from its first open column to its last: the columns beyond
    // (those a face's border leaves undrawn, often clamped) need nothing.
    const std::int32_t skip = std::countr_zero(open), n = std::bit_width(open) - skip;
    if (n > c1 - c0 + 1) return false;
    open >>= skip;
    const double cA = c0 + skip, R = r, last = n - 1;
    const double uA = params.u0 + params.uc * cA + params.ur * R, uB = uA + params.uc * last;
    const double vA = params.v0 + params.vc * cA + params.vr * R, vB = vA + params.vc * last;
    // The pixels' parameters lie between the ends' (to their rounding): where
    // those are within a quarter of the widening of the clamp's range, the
    // clamp moves none by more. Written so that a number that is not finite
    // fails it.
    const double du = face.box.du / 4, dv = face.box.dv / 4;
    if (!(n >= 2 && face.box.known && std::min(uA, uB) + du >= f.ds && std::max(uA, uB) - du <= 1 - f.ds &&
          std::min(vA, vB) + dv >= f.dt && std::max(vA, vB) - dv <= 1 - f.dt))
        return false;
    const std::uint32_t every = (std::uint32_t{1} << n) - 1;
    for (const ShadowInfo* i : shadows) {
        if (!open) break;
        // The columns surely inside every edge, and those surely outside one.
        std::uint32_t in = every, out = 0;
        for (int k = 0; k < i->edgeCount && out != every; ++k) {
            const ShadowInfo::FaceEdge& e = i->faceEdges[static_cast<std::size_t>(k)];
            const double m = e.run;
            const double sA = e.at0 + e.perColumn * cA + e.perRow * R, sB = sA + e.perColumn * last;
            if (sA > m && sB > m) continue;
            if (sA < -m && sB < -m) {
                in = 0, out = every;
                break;
            }
            // The edge crosses the run: the columns past the place where
            // its test reaches m are inside it, those short of -m outside.
            const double span = sB - sA, tIn = (m - sA) / span * last, tOut = (-m - sA) / span * last;
            if (!std::isfinite(tIn) || !std::isfinite(tOut)) return false;
            if (span > 0)
                in &= columnsAfter(tIn, n), out |= columnsBefore(tOut, n);
            else
                in &= columnsBefore(tIn, n), out |= columnsAfter(tOut, n);
        }
        if (~(in | out) & open) return false;
        in &= open;
        if (!in) continue;
        switch (i->cover) {
            case Cover::Block: blocked |= in << skip; break;
            case Cover::Lit: break;
            case Cover::Sprite: return false;
        }
        open &= ~in;
    }
    return true;
}

/// Per light, its permanent shadows (and then, `withTemporary`, its
/// temporary ones) that may reach the face's pixels (`params`, of
/// faceParamsOf), in scan order.
inline std::vector<BlockShadows> onFace(std::vector<Light>& lights, bool withTemporary, const Frame& frame,
                                 const FaceParams& params, Says (*says)(const ShadowInfo&),
                                 const std::vector<bool>* skip = nullptr) {
    std::vector<BlockShadows> face(lights.size());
    const ParamBox& box = params.box;
    std::vector<const ShadowInfo*> all;
    for (std::size_t li = 0; li < lights.size(); ++li) {
        // A light whose terms are known needs no shadows narrowed.
        if (skip && (*skip)[li]) continue;
        all.clear();
        for (auto* list : {&lights[li].shadows, &lights[li].temp}) {
            if (list == &lights[li].temp && !withTemporary) break;
            for (ShadowInfo& i : *list) {
                prepareFaceEdges(i, frame, params);
                all.push_back(&i);
            }
        }
        narrow(all, box, face[li], says);
    }
    return face;
}

/// The face's shadows per light narrowed over one block of pixels.
inline void onBlock(const std::vector<BlockShadows>& face, const ParamBox& box, std::vector<BlockShadows>& block,
             Says (*says)(const ShadowInfo&), const std::vector<bool>* skip = nullptr) {
    for (std::size_t li = 0; li < face.size(); ++li) {
        if (skip && (*skip)[li]) continue;
        if (face[li].state == BlockShadows::Scan) {
            narrow(face[li].list, box, block[li], says);
        } else {
            block[li].state = face[li].state;
            block[li].list.clear();
        }
    }
}

/// The diffuse renderer's scan of one light's permanent shadows (all of
/// them, or those left of them over a block of pixels): true when the light
/// is blocked at S (world point P).
inline bool blockedDiffuse(const std::vector<const ShadowInfo*>& shadows, double sx, double sy, const Vec3& p) {
    for (const ShadowInfo* i : shadows) {
        if (!i->contains(sx, sy)) continue;
        switch (i->cover) {
            case Cover::Block: return true;
            case Cover::Lit: return false;
            case Cover::Sprite:
                if (spriteOpaque(*i, p)) return true;
                break;
        }
    }
    return false;
}

/// blockedDiffuse over a run's points at once: the columns (of `open`, bit
/// i for place i) at which the light is blocked. Each column takes the
/// shadows in the scan's order until one decides it.
inline std::uint32_t blockedColumns(const std::vector<const ShadowInfo*>& shadows, const face::RowPoints& p,
                             std::int32_t count, std::uint32_t open) {
    std::uint32_t blocked = 0;
    for (const ShadowInfo* i : shadows) {
        if (!open) break;
        std::uint32_t in = face::insideEdges(i->edges.data(), i->edgeCount, p, count) & open;
        if (!in) continue;
        switch (i->cover) {
            case Cover::Block: blocked |= in; break;
            case Cover::Lit: break;
            case Cover::Sprite:
                // Only where the sprite's picture is opaque; elsewhere the
                // scan goes on.
                for (std::uint32_t rest = in; rest; rest &= rest - 1) {
                    const int a = std::countr_zero(rest);
                    if (!spriteOpaque(*i, Vec3{p.px[a], p.py[a], p.pz[a]})) in &= ~(std::uint32_t{1} << a);
                }
                blocked |= in;
                break;
        }
        open &= ~in;
    }
    return blocked;
}

/// The five-level renderer's scan of one light's shadows, permanent then
/// temporary (those left of them over a block of pixels): true when one
/// covers S (a blurred one thins out with the distance of P from its blur
/// point).
inline bool blockedLevels(const std::vector<const ShadowInfo*>& shadows, double sx, double sy, const Vec3& p,
                   std::int32_t c, std::int32_t r) {
    for (const ShadowInfo* i : shadows) {
        if (!i->contains(sx, sy)) continue;
        if (!i->blur) return true;
        const double dx = p[0] - i->blurAt[0], dy = p[1] - i->blurAt[1], dz = p[2] - i->blurAt[2];
        if (i->shadow->blurCovers(std::sqrt(dx * dx + dy * dy + dz * dz), c, r)) return true;
    }
    return false;
}

/// The renderer's ambient level and the sector it renders (the wall's own
/// when the renderer does not name one).
struct Scene {
    double ambient = 0;
    std::shared_ptr<map::Sector> sector;
};

inline Scene sceneOf(const WallFace& f, const Wall& w) {
    Scene s;
    if (const auto r = f.renderer.lock()) {
        s.ambient = r->ambient;
        s.sector = r->owner.lock();
    }
    if (!s.sector) s.sector = w.sector.lock();
    return s;
}

inline std::int32_t firstNodeType(const Wall& w) {
    const auto& planes = w.planes();
    const auto node = !planes.empty() && planes.front() ? planes.front()->owner.lock() : nullptr;
    return node ? node->nodeType : 0;
}

/// The pixel words the renderers write: those of the lit picture, made at
/// the first render and kept with its buffer; null when it has none.
struct Output {
    std::uint32_t* words = nullptr;
    std::int32_t stride = 0, cols = 0, rows = 0;
    std::uint32_t* row(std::int32_t r) const {
        return words + static_cast<std::size_t>(r) * static_cast<std::size_t>(stride);
    }
};

inline Output outputOf(WallFace& f) {
    if (!f.image_light) f.image_light = face::newPicture(f.width, f.height);
    if (!f.image_light_pixels || f.image_light_pixels->bitmap() != f.image_light)
        f.image_light_pixels = std::make_shared<platform::PixelBuffer>(f.image_light);
    platform::BitmapData& image = *f.image_light_pixels->bitmap();
    Output o;
    o.stride = image.width();
    o.cols = std::min(f.width, image.width());
    o.rows = std::min(f.height, image.height());
    if (o.cols > 0 && o.rows > 0) o.words = image.data();
    return o;
}



/// What a render reads, as words: the pictures it reads and writes (by
/// identity and version, each held so that no other picture takes its
/// place), the numbers and the lights with their shadows. Equal words give
/// equal pixels.
class InputKey {
public:
    void add(double v) {
        std::uint64_t w;
        std::memcpy(&w, &v, sizeof w);
        words.push_back(w);
    }
    void add(std::uint64_t w) { words.push_back(w); }
    void add(const void* p) { words.push_back(reinterpret_cast<std::uintptr_t>(p)); }
    void add(const Vec3& v) {
        for (double c : v) add(c);
    }
    void picture(const std::shared_ptr<platform::BitmapData>& b) {
        add(b.get());
        add(b ? b->version() : std::uint64_t{0});
        pictures.push_back(b);
    }
    void picture(const std::shared_ptr<platform::PixelBuffer>& b) {
        picture(b ? b->bitmap() : std::shared_ptr<platform::BitmapData>());
    }
    /// Empty, its lists keeping their room.
    void clear() { words.clear(), pictures.clear(); }
    std::vector<std::uint64_t> words;
    std::vector<std::shared_ptr<const platform::BitmapData>> pictures;
};



/// The runs of the picture `source` (read as `p`) over `cols` x `rows`
/// pixels that hold a pixel other than 0, one byte per run of BLOCK pixels
/// of a row (index row x runs per row + run), and the blocks that hold such
/// a run (index band x blocks per band + block), kept in `cache` while the
/// picture and size are the same: a renderer skips the runs and blocks
/// where no pixel is drawn without reading them.
template <class Cache>
const Cache& filledRunsOf(Cache& cache, const std::shared_ptr<platform::PixelBuffer>& source, const Pixels& p,
                          std::int32_t cols, std::int32_t rows) {
    InputKey key;
    key.picture(source);
    key.add(std::uint64_t(std::uint32_t(cols)) << 32 | std::uint32_t(rows));
    if (key.words == cache.words) return cache;
    const std::size_t across = std::size_t((cols + BLOCK - 1) / BLOCK);
    const std::size_t bands = std::size_t((rows + BLOCK - 1) / BLOCK);
    cache.filled.assign(across * std::size_t(rows), 0);
    cache.blocks.assign(across * bands, 0);
    for (std::int32_t r = 0; r < rows; ++r)
        for (std::int32_t c = 0; c < cols; ++c)
            if (p.at(c, r) != 0) {
                cache.filled[std::size_t(r) * across + std::size_t(c / BLOCK)] = 1;
                cache.blocks[std::size_t(r / BLOCK) * across + std::size_t(c / BLOCK)] = 1;
            }
    cache.words = std::move(key.words);
    cache.pictures = std::move(key.pictures);
    return cache;
}

/// The drawn pixels of each run of the pictures `first` and `second` (read
/// as `a` and `b`) over `cols` x `rows` pixels, those where both hold a
/// pixel other than 0 (how many, and which), in filledRunsOf's order, kept
/// in `cache` while the pictures and size are the same: a renderer counts
/// past the runs it passes by without reading them.
template <class Cache>
const Cache& drawnRunsOf(Cache& cache, const std::shared_ptr<platform::PixelBuffer>& first,
                         const std::shared_ptr<platform::PixelBuffer>& second, const Pixels& a, const Pixels& b,
                         std::int32_t cols, std::int32_t rows) {
    InputKey key;
    key.picture(first);
    key.picture(second);
    key.add(std::uint64_t(std::uint32_t(cols)) << 32 | std::uint32_t(rows));
    if (key.words == cache.words) return cache;
    const std::size_t across = std::size_t((cols + BLOCK - 1) / BLOCK);
    cache.drawn.assign(across * std::size_t(rows), 0);
    cache.columns.assign(across * std::size_t(rows), 0);
    for (std::int32_t r = 0; r < rows; ++r)
        for (std::int32_t c = 0; c < cols; ++c)
            if (a.at(c, r) != 0 && b.at(c, r) != 0) {
                const std::size_t run = std::size_t(r) * across + std::size_t(c / BLOCK);
                ++cache.drawn[run], cache.columns[run] |= std::uint16_t(1u << (c % BLOCK));
            }
    cache.words = std::move(key.words);
    cache.pictures = std::move(key.pictures);
    return cache;
}


}  // namespace game::world::lit

namespace game::world {

/// A diffuse render between its start and its end: what its parts read
/// (the lights, the kept terms they take, the shadows narrowed over the
/// face) and what each writes apart.
struct WallFace::DiffusePass {
    explicit DiffusePass(const WallFace& f) : frame(f) {}
    lit::Output out;
    lit::Pixels diffuse, ambientImage;
    lit::Frame frame;
    /// The renderer's ambient level (the pass holds nothing of the sector,
    /// which holds the face).
    double ambient = 0;
    /// The wall's normal and the normal it faces with; whether the inputs
    /// are those of the last render.
    Vec3 n{0, 0, 0}, facing{0, 0, 0};
    bool sameInputs = false;
    std::vector<lit::Light> lights;
    lit::InputKey key, faceKey, prefixKey;
    std::vector<lit::InputKey> lightKeys, spriteKeys;
    std::vector<LightTerms*> kept;
    std::vector<LightTerms> made;
    std::vector<bool> store, known, partial;
    bool keeping = false, prefixKnown = false, recordPrefix = false;
    /// The channels whose levels the lights keep equal: every light's
    /// multipliers are the same (to the bit) in all three, or in two of
    /// them, or in none; each blend is then worked out once.
    enum class Shared { None, All, RedGreen, GreenBlue, RedBlue } shared = Shared::None;
    std::size_t first = 0;
    std::vector<double> prefix;
    /// The face's pixels' parameters, and its shadows per light.
    lit::FaceParams params;
    std::vector<lit::BlockShadows> face;
    face::RowFrame rowFrame;
    std::vector<face::RowLight> rowLights;
    std::vector<std::array<double, 3>> multipliers;
    const std::vector<std::uint8_t>* filled = nullptr;
    /// Where some block or run may be passed by (`passing`, `skipping`), each
    /// run's drawn pixels.
    const DrawnRuns* drawnRuns = nullptr;
    std::size_t across = 0;
    /// Where the bands begin is known (bandStarts): the parts write the new
    /// terms and the prefix levels in place.
    bool placed = false;
    /// Part i draws the bands from partBands[i] to partBands[i + 1]; the
    /// words each part wrote, ANDed; where the bands began, noted by a
    /// render in one part that did not know it.
    std::vector<std::size_t> partBands;
    std::vector<std::uint32_t> wrote;
    std::vector<BandStart> starts;
    /// This render's lights by their place (lastPlaced for the next one).
    std::vector<PlacedLight> places;
    /// The lights that changed since the last render, by place, and which
    /// pixels of each run they reached then. A run that no changed light
    /// reaches, then or now, keeps its pixels: the other lights are those of
    /// then in the same places (their terms kept), the ambient level, the
    /// face and its picture too, so its pixels would be worked out the same.
    bool skipping = false;
    std::vector<std::uint8_t> changed;
    std::vector<std::vector<std::uint16_t>> before;
    /// Per block (as WallFace::staleBlocks_), whether the render works it
    /// out (empty: every block) and whether it does so from nothing, every
    /// light's terms and the kept levels worked out anew and written where
    /// they are kept (its pixels and all kept for them were stale); whether
    /// some block with drawn pixels is passed by, and whether the blocks
    /// passed by stay as they were (nothing this render keeps is new).
    std::vector<std::uint8_t> need, scratch;
    /// Per block, whether it has a drawn pixel (FilledRuns::blocks).
    const std::vector<std::uint8_t>* blockFilled = nullptr;
    bool passing = false, anyScratch = false, skippedStay = false;
};

}  // namespace game::world
