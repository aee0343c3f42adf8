// Wall faces: the lit pictures, pixel by pixel, and the lights that reach
// each pixel.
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

namespace game::world {

using render::Shadow;

namespace {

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
void infoOf(const std::shared_ptr<Shadow>& s, std::vector<ShadowInfo>& out) {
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
bool spriteOpaque(const ShadowInfo& i, const Vec3& p) {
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
void lightsOf(const runtime::ListPtr& list, std::vector<Light>& out, bool withTemporary) {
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

std::vector<Light> lightsOf(const runtime::ListPtr& list, bool withTemporary) {
    std::vector<Light> out;
    lightsOf(list, out, withTemporary);
    return out;
}

double clamp01(double v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }

/// A light as the rows' terms take it: its spot from the face's normal `n`,
/// its term against `normal` (the face's own, or the way it faces).
face::RowLight rowLightOf(const LightRecord& L, const Vec3& n, const Vec3& normal) {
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

ParamBox paramsOf(const Frame& f, std::int32_t c0, std::int32_t c1, std::int32_t r0, std::int32_t r1) {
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
PixelParams pixelParamsOf(const Frame& f) {
    return {(f.q1 - f.x * f.b1y + f.y * f.b1x) / f.d, -f.b1y / f.d, f.b1x / f.d,
            (f.q2 + f.x * f.b0y - f.y * f.b0x) / f.d, f.b0y / f.d,  -f.b0x / f.d};
}

/// The parameters of a face's `cols` x `rows` pixels, worked out once a
/// render: the box that holds them all (paramsOf) and their affine forms.
struct FaceParams {
    ParamBox box;
    PixelParams pixels;
};
FaceParams faceParamsOf(const Frame& f, std::int32_t cols, std::int32_t rows) {
    return {paramsOf(f, 0, cols - 1, 0, rows - 1), pixelParamsOf(f)};
}

/// Where a shadow lies over a rectangle of pixels: it contains the
/// shadow-test point of none of them, of all of them, or maybe of some.
enum class Reach { None, All, Some };

/// The shadow's edge tests as functions of the face parameters of `f`,
/// whose pixels' parameters `face` gives.
void prepareFaceEdges(ShadowInfo& i, const Frame& f, const FaceParams& face) {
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
Reach reachOf(const ShadowInfo& i, const ParamBox& b) {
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
platform::BitmapData::Wrote wroteOf(std::uint32_t wrote) {
    return wrote >> 24 == 0xFF ? platform::BitmapData::Wrote::OnlyOpaque : platform::BitmapData::Wrote::Translucent;
}

/// The side of the square blocks of pixels the lit renderers narrow the
/// shadows over; a block's row is one run of face/Rows.h.
constexpr std::int32_t BLOCK = face::RUN;

/// The pixels of block `b` of a picture of `cols` x `rows` pixels, `across`
/// blocks a band, band by band.
WallFace::PictureRect blockRect(std::size_t b, std::size_t across, std::int32_t cols, std::int32_t rows) {
    const std::int32_t band = std::int32_t(b / across), bx = std::int32_t(b % across);
    return {bx * BLOCK, band * BLOCK, std::min(cols, bx * BLOCK + BLOCK), std::min(rows, band * BLOCK + BLOCK)};
}

/// Of the first n places of two runs of pixel words, bit i for each place i
/// where both hold a pixel other than 0, and for each where only the first
/// does.
struct RunMasks {
    std::uint32_t both = 0, firstOnly = 0;
};
RunMasks masksOf(const std::uint32_t* a, const std::uint32_t* b, std::int32_t n) {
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
constexpr std::array<std::int32_t, BLOCK> COLUMNS = [] {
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
Says saysDiffuse(const ShadowInfo& i) {
    switch (i.cover) {
        case Cover::Block: return Says::Blocks;
        case Cover::Lit: return Says::Passes;
        case Cover::Sprite: break;
    }
    return Says::Nothing;
}

/// The five-level renderer's scan: a blurred shadow decides per pixel.
Says saysLevels(const ShadowInfo& i) { return i.blur ? Says::Nothing : Says::Blocks; }

/// Narrows `from` (shadows of one light, in scan order) to those that may
/// contain a pixel of the box; a first one that contains them all and
/// decides by itself settles the block, and so does one that contains them
/// all and blocks after others that all block where they contain a pixel
/// (whichever of them a pixel's scan stops at, the light is blocked).
void narrow(const std::vector<const ShadowInfo*>& from, const ParamBox& b, BlockShadows& out,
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
std::uint32_t columnsAfter(double t, std::int32_t n) {
    const std::uint32_t all = (std::uint32_t{1} << n) - 1;
    if (t < 0) return all;
    if (!(t < n - 1)) return 0;
    return all & ~((std::uint32_t{1} << (std::int32_t(std::floor(t)) + 1)) - 1);
}
std::uint32_t columnsBefore(double t, std::int32_t n) {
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
bool blockedOverRun(const std::vector<const ShadowInfo*>& shadows, const Frame& f, const FaceParams& face,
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
std::vector<BlockShadows> onFace(std::vector<Light>& lights, bool withTemporary, const Frame& frame,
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
void onBlock(const std::vector<BlockShadows>& face, const ParamBox& box, std::vector<BlockShadows>& block,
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
bool blockedDiffuse(const std::vector<const ShadowInfo*>& shadows, double sx, double sy, const Vec3& p) {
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
std::uint32_t blockedColumns(const std::vector<const ShadowInfo*>& shadows, const face::RowPoints& p,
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
bool blockedLevels(const std::vector<const ShadowInfo*>& shadows, double sx, double sy, const Vec3& p,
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

Scene sceneOf(const WallFace& f, const Wall& w) {
    Scene s;
    if (const auto r = f.renderer.lock()) {
        s.ambient = r->ambient;
        s.sector = r->owner.lock();
    }
    if (!s.sector) s.sector = w.sector.lock();
    return s;
}

std::int32_t firstNodeType(const Wall& w) {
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

Output outputOf(WallFace& f) {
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

}  // namespace

namespace {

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

}  // namespace

namespace {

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

}  // namespace

void WallFace::render11() {
    const auto w = wall.lock();
    if (!w) return;
    const Output out = outputOf(*this);
    if (!out.words) return;

    std::array<Pixels, 5> level;
    for (std::size_t i = 0; i < level.size() && i < image_source_pixels.size(); ++i)
        level[i] = Pixels(image_source_pixels[i]);
    const Frame frame(*this);
    const Scene scene = sceneOf(*this, *w);
    const bool window = ai::YGraphNode::isWindowType(firstNodeType(*w));
    std::vector<Light> lights = window ? std::vector<Light>{} : lightsOf(w->illuminatedBy, true);
    const Vec3 n{w->nx, w->ny, w->nz};
    // The actors that leave a spot on a visible floor, in population order.
    std::vector<std::array<double, 2>> spots;
    if (!window && w->visible && ai::YGraphNode::isFloorType(w->nodeType) && scene.sector) {
        const std::vector<std::shared_ptr<actors::YActor>> population = scene.sector->population;
        for (const auto& a : population)
            if (a && (a->isPlayer || a->isNPC || a->isProjectile)) spots.push_back({a->gx, a->gy});
    }
    const bool shadowed = !window && !shadow_blocker;

    // Everything but the spots, as words: equal words and equal spots give
    // the picture of the last render. Where only the spots moved, only the
    // blocks that a spot left or reached are drawn again: a pixel is dimmed
    // when any spot lies near it, whichever it is.
    InputKey key;
    key.picture(image_light_pixels);
    key.add(std::uint64_t(out.cols) << 32 | std::uint32_t(out.rows));
    for (std::size_t i = 0; i < 5; ++i) key.picture(i < image_source_pixels.size() ? image_source_pixels[i] : nullptr);
    key.add(std::uint64_t(window) << 1 | std::uint64_t(shadowed));
    for (double v : {scene.ambient, frame.q1, frame.q2, frame.b0x, frame.b0y, frame.b1x, frame.b1y, frame.d, frame.x,
                     frame.y, frame.px0, frame.py0, frame.pb1x, frame.pb1y, frame.pb2x, frame.pb2y, frame.ds, frame.dt})
        key.add(v);
    for (const Vec3& v : {n, frame.v0, frame.gb1, frame.gb2}) key.add(v);
    // The words of each light apart: the lights before the last that are
    // those of the last render, in the same places, left each pixel's level
    // where the last render found it before its last light.
    const std::vector<std::uint64_t> faceWords(key.words.begin() + 2, key.words.end());
    std::vector<InputKey> lightWords(lights.size());
    for (std::size_t li = 0; li < lights.size(); ++li) {
        const Light& l = lights[li];
        InputKey& lw = lightWords[li];
        const LightRecord& L = l.rec;
        for (double v : {L.x, L.y, L.z, L.fRadius, L.power, L.spot, L.dirx, L.diry, L.dirz}) lw.add(v);
        if (shadowed)
            for (const auto* list : {&l.shadows, &l.temp}) {
                lw.add(std::uint64_t(list->size()));
                for (const ShadowInfo& i : *list) {
                    lw.add(std::uint64_t(i.edgeCount) << 1 | std::uint64_t(i.blur));
                    for (int k = 0; k < i.edgeCount; ++k) {
                        const ShadowInfo::Edge& e = i.edges[static_cast<std::size_t>(k)];
                        for (double v : {e.ax, e.ay, e.dx, e.dy}) lw.add(v);
                    }
                    if (i.blur) lw.add(i.blurAt), lw.add(i.shadow->blur_len);
                }
            }
        key.words.insert(key.words.end(), lw.words.begin(), lw.words.end());
    }
    // A spot that is no number is compared with nothing: the face is drawn
    // whole (and the sort below sees finite numbers only).
    const bool finite = std::all_of(spots.begin(), spots.end(),
                                    [](const auto& a) { return std::isfinite(a[0]) && std::isfinite(a[1]); });
    std::vector<std::array<double, 2>> sorted = finite ? spots : std::vector<std::array<double, 2>>{};
    std::sort(sorted.begin(), sorted.end());
    const bool sameInputs = finite && key.words == lastLevelInputs.words;
    if (sameInputs && sorted == lastLevelSpots) return;
    // Where the kept levels stand: before the last light, over the same
    // face; taken when every light before it is the one of then.
    const std::size_t prefixAt = lights.size() >= 2 ? lights.size() - 1 : 0;
    bool prefixKnown = !sameInputs && prefixAt > 0 && prefixAt == levelPrefixAt && faceWords == levelPrefixFace &&
                       levelPrefixLights.size() >= prefixAt;
    for (std::size_t li = 0; prefixKnown && li < prefixAt; ++li)
        prefixKnown = levelPrefixLights[li] == lightWords[li].words;
    const bool keepPrefix = !sameInputs && prefixAt > 0 && !prefixKnown &&
                            std::size_t(out.cols) * std::size_t(out.rows) <= (std::size_t{1} << 22);
    std::vector<double> prefixLevels;
    std::vector<std::uint8_t> prefixDone;
    std::vector<bool> skipped(lights.size(), false);
    for (std::size_t li = 0; prefixKnown && li < prefixAt; ++li) skipped[li] = true;
    std::size_t drawn = 0;
    std::uint32_t wrote = ~std::uint32_t{0};  // every word written, ANDed
    // The spots that came or went.
    std::vector<std::array<double, 2>> moved;
    if (sameInputs) {
        std::set_symmetric_difference(sorted.begin(), sorted.end(), lastLevelSpots.begin(), lastLevelSpots.end(),
                                      std::back_inserter(moved));
    }
    const auto reachedByMoved = [&](std::int32_t c0, std::int32_t c1, std::int32_t r0, std::int32_t r1) {
        // The world points of a block are affine in the pixel: their box is
        // that of its corners. A spot dims pixels nearer than the root of 5;
        // 2.25 keeps every pixel it may reach.
        double x0 = std::numeric_limits<double>::infinity(), x1 = -x0, y0 = x0, y1 = -x0;
        for (const std::int32_t c : {c0, c1})
            for (const std::int32_t r : {r0, r1}) {
                const FacePoint fp = frame.at(c, r);
                x0 = std::min(x0, fp.p[0]), x1 = std::max(x1, fp.p[0]);
                y0 = std::min(y0, fp.p[1]), y1 = std::max(y1, fp.p[1]);
            }
        if (!(std::isfinite(x0) && std::isfinite(x1) && std::isfinite(y0) && std::isfinite(y1))) return true;
        for (const auto& a : moved) {
            const double dx = std::max({0.0, x0 - a[0], a[0] - x1}), dy = std::max({0.0, y0 - a[1], a[1] - y1});
            if (!(dx * dx + dy * dy >= 2.25 * 2.25)) return true;
        }
        return false;
    };

    // The shadows are narrowed per block as the diffuse renderer's are; a
    // face that ignores its shadows, or a window, scans none.
    std::vector<BlockShadows> face =
        shadowed ? onFace(lights, true, frame, faceParamsOf(frame, out.cols, out.rows), saysLevels, &skipped)
                 : std::vector<BlockShadows>(lights.size());
    // Each block's row is a run: its points, and each light's term there
    // when a pixel of the row first needs it (face/Rows.h).
    const face::RowFrame rowFrame = frame.rows();
    std::vector<face::RowLight> rowLights(lights.size());
    for (std::size_t li = 0; li < lights.size(); ++li) rowLights[li] = rowLightOf(lights[li].rec, n, n);
    face::RowPoints points;
    // The runs without a pixel of the first level are left as they are.
    const FilledRuns& runsFilled = filledRunsOf(
        filledRuns, image_source_pixels.size() > 0 ? image_source_pixels[0] : nullptr, level[0], out.cols, out.rows);
    const std::vector<std::uint8_t>& filled = runsFilled.filled;
    const std::size_t across = std::size_t((out.cols + BLOCK - 1) / BLOCK);
    std::vector<std::array<double, BLOCK>> rowTerms(lights.size());
    // A band of BLOCK rows at a time: first which of its blocks are drawn
    // and their shadows, then row by row across the band, so that the
    // pictures are read and written in the order they lie in memory.
    std::vector<std::vector<BlockShadows>> bandBlocks(across, std::vector<BlockShadows>(lights.size()));
    std::vector<std::uint8_t> bandDrawn(across);
    std::array<std::uint32_t, BLOCK> runFirst;
    for (std::int32_t r0 = 0; r0 < out.rows; r0 += BLOCK) {
        const std::int32_t r1 = std::min(out.rows, r0 + BLOCK) - 1;
        for (std::size_t bx = 0; bx < across; ++bx) {
            const std::int32_t c0 = std::int32_t(bx) * BLOCK, c1 = std::min(out.cols, c0 + BLOCK) - 1;
            bandDrawn[bx] = !(sameInputs && !reachedByMoved(c0, c1, r0, r1)) &&
                            runsFilled.blocks[std::size_t(r0 / BLOCK) * across + bx];
            if (bandDrawn[bx] && shadowed)
                onBlock(face, paramsOf(frame, c0, c1, r0, r1), bandBlocks[bx], saysLevels, &skipped);
        }
        for (std::int32_t r = r0; r <= r1; ++r) {
            for (std::size_t bx = 0; bx < across; ++bx) {
                if (!bandDrawn[bx] || !filled[std::size_t(r) * across + bx]) continue;
                const std::int32_t c0 = std::int32_t(bx) * BLOCK, c1 = std::min(out.cols, c0 + BLOCK) - 1;
                const std::vector<BlockShadows>& block = bandBlocks[bx];
                std::uint32_t* row = out.row(r);
                level[0].run(c0, c1, r, runFirst.data());
                // Each level's row r, or none where the row lies outside it.
                std::array<const std::uint32_t*, 5> levelRow{};
                for (std::size_t i = 0; i < level.size(); ++i)
                    if (level[i].words && r < level[i].height)
                        levelRow[i] = level[i].words + std::size_t(r) * std::size_t(level[i].width);
                for (const Pixels& l : level) l.prefetchBelow(c0, r);
                // The run's drawn pixels, by their place in it; then each
                // light over all of them in turn (a pixel takes the lights
                // in the formula's order, each run of pixels one light's
                // term and blend after another), then the spots and the
                // levels. The run's numbers live in arrays of the run, not
                // in registers across a loop over the lights per pixel.
                const std::int32_t len = c1 - c0 + 1;
                std::array<std::uint8_t, BLOCK> at{};
                std::int32_t count = 0;
                // Without a branch per place: every place is written where
                // the next drawn one goes, and kept when it is drawn.
                for (std::int32_t a = 0; a < len; ++a) {
                    at[std::size_t(count)] = std::uint8_t(a);
                    count += runFirst[std::size_t(a)] != 0;
                }
                std::array<double, BLOCK> tv;
                if (window) {
                    std::fill_n(tv.begin(), count, 0.75);
                } else {
                    // The run's points, worked out for the first that needs
                    // them: a run that no light past its kept levels reaches
                    // and no spot dims needs none.
                    bool located = false;
                    const auto locate = [&] {
                        if (!located) rowPoints(rowFrame, c0, len, r, points), located = true;
                    };
                    std::array<std::uint8_t, BLOCK> done{}, takes{};
                    // The pixels whose level before the last light is kept
                    // take only the lights from there.
                    std::array<std::uint8_t, BLOCK> kept{};
                    std::fill_n(tv.begin(), count, scene.ambient);
                    // The places past the drawn pixels take no light.
                    std::fill(done.begin() + count, done.end(), std::uint8_t{1});
                    if (prefixKnown) {
                        const std::size_t stored = std::min(levelPrefix.size(), levelPrefixDone.size());
                        const std::size_t known =
                            drawn < stored ? std::min(std::size_t(count), stored - drawn) : std::size_t{0};
                        for (std::size_t k = 0; k < known; ++k) {
                            tv[k] = levelPrefix[drawn + k];
                            done[k] = levelPrefixDone[drawn + k] != 0;
                            kept[k] = 1;
                        }
                    }
                    for (std::size_t li = 0; li < lights.size(); ++li) {
                        // Each pixel's level before the kept place, and
                        // whether it ended there.
                        if (keepPrefix && li == prefixAt)
                            for (std::int32_t k = 0; k < count; ++k)
                                prefixLevels.push_back(tv[std::size_t(k)]), prefixDone.push_back(done[std::size_t(k)]);
                        const BlockShadows& shadows = block[li];
                        if (shadows.state == BlockShadows::Blocked) continue;
                        // Each place takes the light where it is not done,
                        // and (before the kept place) not kept: the flags are
                        // bytes of 0 or 1, worked out eight at a time.
                        const bool past = li >= prefixAt;
                        bool any = false;
                        static_assert(BLOCK % 8 == 0);
                        for (std::size_t i = 0; i < std::size_t(BLOCK); i += 8) {
                            constexpr std::uint64_t ones = 0x0101010101010101u;
                            std::uint64_t d, k;
                            std::memcpy(&d, done.data() + i, 8);
                            std::memcpy(&k, kept.data() + i, 8);
                            const std::uint64_t t = ~d & (past ? ones : ~k) & ones;
                            std::memcpy(takes.data() + i, &t, 8);
                            any = any || t != 0;
                        }
                        if (shadows.state == BlockShadows::Scan && any) {
                            locate();
                            any = false;
                            for (std::int32_t k = 0; k < count; ++k) {
                                const std::size_t i = std::size_t(k), a = at[i];
                                if (takes[i] && blockedLevels(shadows.list, points.sx[a], points.sy[a],
                                                              Vec3{points.px[a], points.py[a], points.pz[a]},
                                                              c0 + std::int32_t(a), r))
                                    takes[i] = 0;
                                any |= takes[i];
                            }
                        }
                        if (!any) continue;
                        locate();
                        levelTerms(rowLights[li], points, len, rowTerms[li].data());
                        const double* const kt = rowTerms[li].data();
                        for (std::int32_t k = 0; k < count; ++k) {
                            const std::size_t i = std::size_t(k);
                            const double t = tv[i], next = (1 - t) * kt[at[i]] + t;
                            // Above 1 it is 1; above 15/16 no later light
                            // can move its level. Worked out for every
                            // place and kept where the light is taken: no
                            // branch per pixel.
                            const bool take = takes[i] != 0;
                            tv[i] = take ? (next > 1 ? 1.0 : next) : t;
                            done[i] = take ? std::uint8_t(next > 0.9375) : done[i];
                        }
                    }
                    drawn += std::size_t(count);
                    if (!spots.empty()) {
                        locate();
                        for (std::int32_t k = 0; k < count; ++k) {
                            const std::size_t a = at[std::size_t(k)];
                            for (const auto& s : spots) {
                                const double ex = points.px[a] - s[0], ey = points.py[a] - s[1];
                                if (ex * ex + ey * ey < 5) {
                                    const double dimmed = (tv[std::size_t(k)] - scene.ambient) / 3;
                                    tv[std::size_t(k)] = dimmed > 0 ? dimmed : 0;
                                    break;
                                }
                            }
                        }
                    }
                }
                // Each level's columns in row r: none where it has no row r.
                std::array<std::int32_t, 5> levelCols{};
                for (std::size_t i = 0; i < level.size(); ++i) levelCols[i] = levelRow[i] ? level[i].width : 0;
                for (std::int32_t k = 0; k < count; ++k) {
                    const std::int32_t c = c0 + std::int32_t(at[std::size_t(k)]);
                    // The nearest of the eighths, 0 to 8: at 0 and above,
                    // the whole part is the floor; below 0 and no number,
                    // 0; from 9 up, 8.
                    const double lv = tv[std::size_t(k)] * 8 + 0.5;
                    const std::int32_t n8 =
                        lv >= 0 ? (lv < 9 ? std::min(static_cast<std::int32_t>(lv), 8) : 8) : 0;
                    // n8 lies in 0 .. 8 and c, r are not negative: the
                    // halves and the dither's test (c % 4 < 2 differing
                    // from r % 4 < 2) are bits.
                    const std::int32_t image = (n8 >> 1) + (n8 & ((c ^ r) >> 1) & 1);
                    const std::size_t li = static_cast<std::size_t>(image);
                    const std::uint32_t word = c < levelCols[li] ? levelRow[li][c] : 0;
                    row[c] = word;
                    wrote &= word;
                }
            }
        }
    }
    image_light_pixels->writeBack(wroteOf(wrote));
    key.words[1] = image_light_pixels->bitmap()->version();
    // The kept levels hold the pictures their words name.
    if (keepPrefix) levelPrefixPictures = key.pictures;
    if (finite) {
        lastLevelInputs = {std::move(key.words), std::move(key.pictures)};
        lastLevelSpots = std::move(sorted);
    } else {
        lastLevelInputs = {};
        lastLevelSpots.clear();
    }
    if (keepPrefix) {
        levelPrefix = std::move(prefixLevels);
        levelPrefixDone = std::move(prefixDone);
        levelPrefixAt = prefixAt;
        levelPrefixFace = faceWords;
        levelPrefixLights.clear();
        for (std::size_t li = 0; li < prefixAt; ++li) levelPrefixLights.push_back(std::move(lightWords[li].words));
    } else if (!sameInputs && !prefixKnown) {
        levelPrefix.clear(), levelPrefixDone.clear(), levelPrefixAt = 0, levelPrefixPictures.clear();
    }
}

/// A diffuse render between its start and its end: what its parts read
/// (the lights, the kept terms they take, the shadows narrowed over the
/// face) and what each writes apart.
struct WallFace::DiffusePass {
    explicit DiffusePass(const WallFace& f) : frame(f) {}
    Output out;
    Pixels diffuse, ambientImage;
    Frame frame;
    /// The renderer's ambient level (the pass holds nothing of the sector,
    /// which holds the face).
    double ambient = 0;
    std::vector<Light> lights;
    InputKey key, faceKey, prefixKey;
    std::vector<InputKey> lightKeys, spriteKeys;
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
    FaceParams params;
    std::vector<BlockShadows> face;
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

void WallFace::render17() {
    if (beginRender17(std::nullopt)) renderBands17(*pass_, 0);
    if (drawing17_) endRender17(*pass_);
}

bool WallFace::beginRender17(const std::optional<PictureRect>& view) {
    drawing17_ = false;
    const auto w = wall.lock();
    if (!w) return false;
    // The pass of the last render is used again: its lists keep their room.
    if (!pass_) pass_ = std::make_shared<DiffusePass>(*this);
    DiffusePass& P = *pass_;
    P.frame = Frame(*this);
    for (InputKey* k : {&P.key, &P.faceKey, &P.prefixKey}) k->clear();
    P.first = 0;
    const Output& out = P.out = outputOf(*this);
    if (!out.words) return false;

    const Pixels& diffuse = P.diffuse = image_source_pixels.size() > 0 ? Pixels(image_source_pixels[0]) : Pixels();
    P.ambientImage = image_source_pixels.size() > 1 ? Pixels(image_source_pixels[1]) : Pixels();
    const Frame& frame = P.frame;
    const Scene scene = sceneOf(*this, *w);
    P.ambient = scene.ambient;
    std::vector<Light>& lights = P.lights;
    lightsOf(w->illuminatedBy, lights, false);
    const Vec3 n{w->nx, w->ny, w->nz};
    Vec3 facing;
    w->facingNormal(facing[0], facing[1], facing[2]);

    // What decides which pixels are drawn and where each pixel lies: the
    // pictures read, the size, the face's frame and normals.
    InputKey& faceKey = P.faceKey;
    faceKey.add(std::uint64_t(out.cols) << 32 | std::uint32_t(out.rows));
    faceKey.picture(image_source_pixels.size() > 0 ? image_source_pixels[0] : nullptr);
    faceKey.picture(image_source_pixels.size() > 1 ? image_source_pixels[1] : nullptr);
    for (double v : {frame.q1, frame.q2, frame.b0x, frame.b0y, frame.b1x, frame.b1y, frame.d, frame.x, frame.y,
                     frame.px0, frame.py0, frame.pb1x, frame.pb1y, frame.pb2x, frame.pb2y, frame.ds, frame.dt})
        faceKey.add(v);
    for (const Vec3& v : {n, facing, frame.v0, frame.gb1, frame.gb2}) faceKey.add(v);
    // What decides a light's term at each pixel: the light (less its colour,
    // which only the blend reads) and its permanent shadows; apart, what a
    // sprite caster's test reads (its corners, its light, its picture),
    // which decides the terms only where its shadow lies.
    std::vector<InputKey>& lightKeys = P.lightKeys;
    std::vector<InputKey>& spriteKeys = P.spriteKeys;
    lightKeys.resize(lights.size()), spriteKeys.resize(lights.size());
    for (std::size_t li = 0; li < lights.size(); ++li) lightKeys[li].clear(), spriteKeys[li].clear();
    for (std::size_t li = 0; li < lights.size(); ++li) {
        const Light& l = lights[li];
        InputKey& key = lightKeys[li];
        InputKey& sprite = spriteKeys[li];
        const LightRecord& L = l.rec;
        for (double v : {L.x, L.y, L.z, L.fRadius, L.power, L.spot, L.dirx, L.diry, L.dirz}) key.add(v);
        key.add(std::uint64_t(l.shadows.size()));
        for (const ShadowInfo& i : l.shadows) {
            key.add(std::uint64_t(i.edgeCount) << 8 | std::uint64_t(i.cover));
            for (int k = 0; k < i.edgeCount; ++k) {
                const ShadowInfo::Edge& e = i.edges[static_cast<std::size_t>(k)];
                for (double v : {e.ax, e.ay, e.dx, e.dy}) key.add(v);
            }
            if (i.cover != Cover::Sprite) continue;
            for (const Vec3& v : {i.w0, i.w1, i.w3, i.wn, i.light}) sprite.add(v);
            sprite.picture(i.dark);
            sprite.add(i.darkWidth), sprite.add(i.darkHeight);
        }
    }

    // A face whose inputs are those of its last render keeps its picture.
    InputKey& key = P.key;
    key.picture(image_light_pixels);
    key.add(scene.ambient);
    key.words.insert(key.words.end(), faceKey.words.begin(), faceKey.words.end());
    for (std::size_t li = 0; li < lights.size(); ++li) {
        const LightRecord& L = lights[li].rec;
        for (double v : {L.redMultiplier, L.greenMultiplier, L.blueMultiplier}) key.add(v);
        for (const InputKey* part : {&lightKeys[li], &spriteKeys[li]}) {
            key.words.insert(key.words.end(), part->words.begin(), part->words.end());
            key.pictures.insert(key.pictures.end(), part->pictures.begin(), part->pictures.end());
        }
    }
    key.pictures.insert(key.pictures.end(), faceKey.pictures.begin(), faceKey.pictures.end());
    // Unless blocks left stale are now shown.
    const bool sameInputs = key.words == lastDiffuseInputs.words;
    if (sameInputs && (view ? !staleArea_.meets(*view) : staleArea_.empty())) return false;

    // Each light's term at each drawn pixel (blocked, or the value j the
    // blend takes) is kept from the last render: a light whose words are
    // those of a light then, over the same pixels, takes its terms from
    // there, so after one light moved only its own terms are worked out
    // again; the blend of the terms in the lights' order is the same
    // arithmetic as ever. Terms are kept while the face has at most
    // MAX_TERMS of them.
    constexpr std::size_t MAX_TERMS = std::size_t{1} << 23;
    const std::size_t most = std::size_t(out.cols) * std::size_t(out.rows) * lights.size();
    if (faceKey.words != lightTermsFace.words || most > MAX_TERMS) lightTerms.clear();
    // Each light by its place: what it is now, and for one that changed
    // since the last render over the same face and picture, which pixels it
    // reached then (in the terms it kept, or else as the render noted them).
    std::vector<PlacedLight>& places = P.places;
    places.resize(lights.size());
    for (std::size_t li = 0; li < lights.size(); ++li) {
        std::vector<std::uint64_t>& words = places[li].words;
        words.clear(), places[li].lit.clear();
        const LightRecord& L = lights[li].rec;
        for (double v : {L.redMultiplier, L.greenMultiplier, L.blueMultiplier}) {
            std::uint64_t w;
            std::memcpy(&w, &v, sizeof w);
            words.push_back(w);
        }
        words.insert(words.end(), lightKeys[li].words.begin(), lightKeys[li].words.end());
        words.insert(words.end(), spriteKeys[li].words.begin(), spriteKeys[li].words.end());
    }
    // The picture (its identity and version) and the ambient level lead the
    // words.
    constexpr std::size_t LEADING_WORDS = 3;
    P.skipping = !lights.empty() && lastPlaced.size() == lights.size() && lightTerms.size() == lights.size() &&
                 lastDiffuseInputs.words.size() >= LEADING_WORDS &&
                 std::equal(key.words.begin(), key.words.begin() + LEADING_WORDS, lastDiffuseInputs.words.begin());
    P.changed.assign(lights.size(), 1);
    P.before.resize(lights.size());
    for (std::size_t li = 0; li < lights.size(); ++li) {
        P.before[li].clear();
        if (!P.skipping) continue;
        P.changed[li] = lastPlaced[li].words != places[li].words;
        if (P.changed[li]) P.before[li] = !lightTerms[li].lit.empty() ? lightTerms[li].lit : lastPlaced[li].lit;
    }
    std::vector<LightTerms*>& kept = P.kept;
    std::vector<LightTerms>& made = P.made;
    kept.assign(lights.size(), nullptr);
    made.assign(lights.size(), LightTerms{});
    std::vector<bool> claimed(lightTerms.size(), false);
    // Whether a light's new terms are written down to keep.
    std::vector<bool>& store = P.store;
    store.assign(lights.size(), most <= MAX_TERMS);
    for (std::size_t li = 0; li < lights.size(); ++li) {
        for (std::size_t k = 0; k < lightTerms.size() && !kept[li]; ++k)
            if (!claimed[k] && lightTerms[k].words == lightKeys[li].words) claimed[k] = true, kept[li] = &lightTerms[k];
        // A light that kept no terms (it was moving) and now stands still
        // has them worked out and kept again.
        if (kept[li] && kept[li]->j.empty() && most <= MAX_TERMS) made[li] = std::move(*kept[li]), kept[li] = nullptr;
    }
    // A light's new terms take the storage of terms no light of this render
    // claims (the moved light's old ones): no memory is asked for anew. A
    // light moving render after render (a carried lamp) has the terms of
    // each render read by none: where the old terms were themselves new at
    // the last render, the new ones are not kept.
    std::size_t spare = 0;
    for (std::size_t li = 0; li < lights.size(); ++li) {
        if (kept[li] || most > MAX_TERMS || !made[li].words.empty()) continue;
        made[li].words = lightKeys[li].words;
        made[li].pictures = lightKeys[li].pictures;
        made[li].spriteWords = spriteKeys[li].words;
        made[li].spritePictures = spriteKeys[li].pictures;
        while (spare < lightTerms.size() && claimed[spare]) ++spare;
        if (spare < lightTerms.size()) {
            claimed[spare] = true;
            store[li] = !lightTerms[spare].moving;
            made[li].j = std::move(lightTerms[spare].j);
            made[li].lit = std::move(lightTerms[spare].lit);
            // Terms not written down are none; those written in place
            // overwrite the old ones without clearing them first.
            if (!store[li]) made[li].j.clear(), made[li].lit.clear();
        }
    }
    // A kept light whose sprite casters moved (a statue turns toward each
    // light it casts for) has its terms worked out again only in the blocks
    // a sprite caster's shadow of it may reach.
    std::vector<bool>& known = P.known;
    std::vector<bool>& partial = P.partial;
    known.assign(lights.size(), false), partial.assign(lights.size(), false);
    for (std::size_t li = 0; li < lights.size(); ++li) {
        partial[li] = kept[li] && kept[li]->spriteWords != spriteKeys[li].words;
        known[li] = kept[li] && !partial[li];
    }
    const bool keeping = P.keeping = most <= MAX_TERMS;
    // The lights before the first whose terms are made anew blend as they
    // did: where they are the lights of the last render's blend up to the
    // same place (and the ambient level is the same), each pixel's levels
    // after them are taken from then, and the blend goes on from there. A
    // carried lamp, last in its wall's lights, moves alone. Three levels a
    // pixel kept are read in place of that many lights' terms or more (the
    // levels after one or two lights are worked out again from their terms:
    // the same numbers).
    constexpr std::size_t LEAST_PREFIX_LIGHTS = 3;
    std::size_t& first = P.first;
    while (first < lights.size() && known[first]) ++first;
    if (first < LEAST_PREFIX_LIGHTS) first = 0;

    InputKey& prefixKey = P.prefixKey;
    prefixKey.add(scene.ambient);
    prefixKey.add(std::uint64_t(first));
    for (std::size_t li = 0; li < first; ++li) {
        const LightRecord& L = lights[li].rec;
        for (double v : {L.redMultiplier, L.greenMultiplier, L.blueMultiplier}) prefixKey.add(v);
        for (const InputKey* part : {&lightKeys[li], &spriteKeys[li]})
            prefixKey.words.insert(prefixKey.words.end(), part->words.begin(), part->words.end());
    }
    const bool prefixKnown = P.prefixKnown = keeping && first > 0 && !lightTerms.empty() && prefixKey.words == lastPrefix.words;

    // The parts: where the bands begin among the drawn pixels is known from
    // the last render over the same pictures, so that each part starts at
    // its own terms and runs; otherwise the render is one part, which notes
    // where the bands begin.
    const std::size_t bands = std::size_t((out.rows + BLOCK - 1) / BLOCK);
    P.placed = !lights.empty() && bandStarts.size() == bands + 1 && bandStartsFace == faceKey.words;
    // The runs without a diffuse pixel are left as they are.
    const FilledRuns& runsFilled = filledRunsOf(
        filledRuns, image_source_pixels.size() > 0 ? image_source_pixels[0] : nullptr, diffuse, out.cols, out.rows);
    P.filled = &runsFilled.filled;
    P.blockFilled = &runsFilled.blocks;
    P.across = std::size_t((out.cols + BLOCK - 1) / BLOCK);
    // Where the render knows where its runs lie, it works out the blocks
    // the frame shows (where its inputs are those of the last render, only
    // those of them left stale) and passes the others by.
    const std::size_t blocks = bands * P.across;
    P.need.clear(), P.scratch.clear();
    P.passing = P.anyScratch = false;
    if (!P.placed) {
        staleBlocks_.clear();
    } else {
        if (staleBlocks_.size() != blocks) staleBlocks_.assign(blocks, 0);
        P.need.assign(blocks, 0), P.scratch.assign(blocks, 0);
        for (std::size_t b = 0; b < blocks; ++b) {
            // A block without a drawn pixel has nothing to work out.
            if (!(*P.blockFilled)[b]) {
                P.need[b] = 1, staleBlocks_[b] = 0;
                continue;
            }
            const PictureRect r = blockRect(b, P.across, out.cols, out.rows);
            const bool seen = !view || view->meets(r);
            P.need[b] = seen && (!sameInputs || staleBlocks_[b]);
            P.scratch[b] = P.need[b] && staleBlocks_[b];
            P.passing = P.passing || !P.need[b];
            P.anyScratch = P.anyScratch || P.scratch[b];
        }
    }
    P.drawnRuns = P.passing ? &drawnRunsOf(drawnRuns, image_source_pixels.size() > 0 ? image_source_pixels[0] : nullptr,
                                           image_source_pixels.size() > 1 ? image_source_pixels[1] : nullptr, diffuse,
                                           P.ambientImage, out.cols, out.rows)
                            : nullptr;
    // Per light, the shadows that may reach the face (every light's where a
    // block is worked out from nothing); then per block of pixels, those
    // that may reach the block.
    P.params = faceParamsOf(frame, out.cols, out.rows);
    P.face = onFace(lights, false, frame, P.params, saysDiffuse, P.anyScratch ? nullptr : &known);
    // A block's row is worked out as a run: its drawn pixels first, then
    // light by light their terms (kept, or worked out from the run's points)
    // and their blend, then the pixels packed.
    P.rowFrame = frame.rows();
    P.rowLights.resize(lights.size());
    P.multipliers.resize(lights.size());
    for (std::size_t li = 0; li < lights.size(); ++li) {
        const LightRecord& L = lights[li].rec;
        P.rowLights[li] = rowLightOf(L, n, facing);
        P.multipliers[li] = {L.redMultiplier, L.greenMultiplier, L.blueMultiplier};
    }
    P.recordPrefix = keeping && first > 0 && !prefixKnown;
    // Channels whose multipliers are the same in every light (to the bit)
    // keep the same levels, all starting from the ambient one.
    const auto same = [&](std::size_t a, std::size_t b) {
        return std::all_of(P.multipliers.begin(), P.multipliers.end(), [&](const std::array<double, 3>& m) {
            return std::bit_cast<std::uint64_t>(m[a]) == std::bit_cast<std::uint64_t>(m[b]);
        });
    };
    using Shared = DiffusePass::Shared;
    const bool rg = same(0, 1), gb = same(1, 2), rb = same(0, 2);
    P.shared = rg && gb ? Shared::All
                        : (rg ? Shared::RedGreen : (gb ? Shared::GreenBlue : (rb ? Shared::RedBlue : Shared::None)));
    P.partBands = {0, bands};
    P.wrote.assign(1, ~std::uint32_t{0});
    if (P.placed) {
        // The new terms and the prefix levels are written in place.
        const BandStart& end = bandStarts.back();
        for (std::size_t li = 0; li < lights.size(); ++li)
            if (!kept[li] && store[li]) made[li].j.resize(end.drawn), made[li].lit.resize(end.runs);
        if (P.recordPrefix) P.prefix.resize(3 * end.drawn);
    } else {
        // The new terms and the prefix levels are appended run by run.
        for (std::size_t li = 0; li < lights.size(); ++li)
            if (!kept[li]) made[li].j.clear(), made[li].lit.clear();
        P.prefix.clear();
        P.starts.assign(bands + 1, BandStart{});
        if (keeping && first > 0) P.prefix.reserve(prefixKnown ? 0 : lastPrefixLevels.size());
    }
    // Runs are passed by only where every light that did not change reads
    // its kept terms, every light that changed keeps none (nor the levels
    // of a prefix) and the render knows where its runs lie; the lights
    // worked out anew and not kept note which pixels they reach.
    if (P.skipping) {
        bool any = false;
        const std::size_t runCount = P.placed ? bandStarts.back().runs : 0;
        for (std::size_t li = 0; li < lights.size(); ++li) {
            if (P.changed[li]) {
                any = true;
                if (kept[li] || store[li] || P.before[li].size() != runCount) P.skipping = false;
            } else if (!kept[li] || partial[li]) {
                P.skipping = false;
            }
        }
        P.skipping = P.skipping && any && P.placed && !P.recordPrefix;
    }
    // A render that passes runs by counts past them as one that passes
    // blocks by does.
    if (P.skipping && !P.drawnRuns)
        P.drawnRuns = &drawnRunsOf(drawnRuns, image_source_pixels.size() > 0 ? image_source_pixels[0] : nullptr,
                                   image_source_pixels.size() > 1 ? image_source_pixels[1] : nullptr, P.diffuse,
                                   P.ambientImage, P.out.cols, P.out.rows);
    // The blocks passed by keep their pixels and what is kept for them
    // where this render keeps nothing new: its inputs are those of the last.
    P.skippedStay = sameInputs && !P.recordPrefix &&
                    std::all_of(kept.begin(), kept.end(), [](const LightTerms* t) { return t != nullptr; });
    if (P.placed)
        for (std::size_t li = 0; li < lights.size(); ++li)
            if (!kept[li] && !store[li]) places[li].lit.assign(bandStarts.back().runs, 0);
    drawing17_ = true;
    return true;
}

std::size_t WallFace::divide17(std::int64_t partPixels) {
    DiffusePass& P = *pass_;
    const std::size_t bands = P.partBands.back();
    if (!P.placed || partPixels <= 0 || bands < 2) return P.partBands.size() - 1;
    const std::size_t total = bandStarts.back().drawn, most = std::size_t(partPixels);
    P.partBands = {0};
    for (std::size_t b = 1; b < bands; ++b) {
        const std::size_t from = bandStarts[P.partBands.back()].drawn, at = bandStarts[b].drawn;
        // A part of about `most` pixels, and none left over that is less
        // than half of one.
        if (at - from >= most && total - at >= most / 2) P.partBands.push_back(b);
    }
    P.partBands.push_back(bands);
    P.wrote.assign(P.partBands.size() - 1, ~std::uint32_t{0});
    return P.partBands.size() - 1;
}

std::int64_t WallFace::drawnPixels() const {
    if (!bandStarts.empty()) return std::int64_t(bandStarts.back().drawn);
    return pixelCount();
}

void WallFace::renderBands17(DiffusePass& P, std::size_t part) {
    if (part + 1 >= P.partBands.size()) return;
    const Output& out = P.out;
    const Pixels &diffuse = P.diffuse, &ambientImage = P.ambientImage;
    const double ambient = P.ambient;
    const std::vector<Light>& lights = P.lights;
    const std::vector<LightTerms*>& kept = P.kept;
    std::vector<LightTerms>& made = P.made;
    const std::vector<bool>&store = P.store, &known = P.known, &partial = P.partial;
    const std::size_t first = P.first;
    const bool prefixKnown = P.prefixKnown, recordPrefix = P.recordPrefix, skipping = P.skipping;
    std::vector<double>& prefix = P.prefix;
    std::vector<PlacedLight>& places = P.places;
    const std::vector<BlockShadows>& face = P.face;
    const face::RowFrame& rowFrame = P.rowFrame;
    const std::vector<face::RowLight>& rowLights = P.rowLights;
    const std::vector<std::array<double, 3>>& multipliers = P.multipliers;
    const std::vector<std::uint8_t>& filled = *P.filled;
    const std::size_t across = P.across;
    const Frame& frame = P.frame;
    const FaceParams& params = P.params;
    using Shared = DiffusePass::Shared;
    const Shared shared = P.shared;
    face::RowPoints points;
    // A run's drawn pixels (their columns from the block's first, their
    // colours), one light's terms there and the pixel words made; each
    // place is written before it is read.
    std::array<std::int32_t, BLOCK> at;
    std::array<std::uint32_t, BLOCK> a0s, a1s, words, runDiffuse{}, runAmbient{};
    std::array<double, BLOCK> terms;
    // Per light, its terms at the run's drawn pixels where they are worked
    // out anew; the lights the run blends.
    std::vector<std::array<double, BLOCK>> fresh(lights.size());
    std::vector<face::BlendLight> blend(lights.size());
    // The drawn pixels before the part: the index of a term.
    std::size_t drawn = P.placed ? bandStarts[P.partBands[part]].drawn : 0;
    std::uint32_t wrote = ~std::uint32_t{0};  // every word written, ANDed
    // The runs with a drawn pixel before it: the index of a light's bits.
    std::size_t runs = P.placed ? bandStarts[P.partBands[part]].runs : 0;
    constexpr std::size_t AHEAD = 64;  // terms: four runs of 16 pixels
    constexpr std::size_t RUNS_AHEAD = 4;
    // Per light, its kept terms and bits where it has them, read once.
    struct KeptRead {
        bool has = false;
        const double* j = nullptr;
        const std::uint16_t* lit = nullptr;
        std::size_t terms = 0, runs = 0;
    };
    std::vector<KeptRead> keptOf(lights.size());
    for (std::size_t li = 0; li < lights.size(); ++li)
        if (const LightTerms* t = kept[li]) keptOf[li] = {true, t->j.data(), t->lit.data(), t->j.size(), t->lit.size()};
    // Per light in a run: its kept terms are read, or else the bits of the
    // pixels it reaches, worked out anew.
    std::vector<std::uint8_t> useKept(lights.size());
    std::vector<std::uint16_t> freshLit(lights.size());
    // Per light worked out anew, its reach of the run (1 past its index)
    // where the test before its pictures were read worked it out: the
    // columns it is blocked at, or that the run's ends did not settle them.
    struct Settled {
        std::size_t run = 0;
        bool settled = false;
        std::uint32_t blocked = 0;
    };
    std::vector<Settled> settledOf(lights.size());
    // Where the band's ends lie within every light's kept terms and the kept
    // prefix levels, each of its runs reads them without checks of its own:
    // per block, the lights worked out anew and, in the blend's order, where
    // each light's terms and bits are (a fresh light's in the run's own
    // arrays, which no step moves along).
    struct Source {
        const double* j = nullptr;
        const std::uint16_t* lit = nullptr;
        std::size_t step = 0, terms = 0, runs = 0, light = 0;
    };
    struct BlockPlan {
        std::vector<std::size_t> fresh;
        std::vector<Source> order;
    };
    // A band of BLOCK rows at a time: first each of its blocks' shadows,
    // then row by row across the band, so that the pictures are read and
    // written in the order they lie in memory.
    // The blocks' shadow lists and plans are each thread's, kept from part to
    // part and face to face (at least as many as the blocks and lights):
    // their room is asked for once, not at every part. Each list is written
    // before it is read, in every part as from band to band.
    const std::size_t lightCount = lights.size();
    thread_local std::vector<std::vector<BlockShadows>> bandBlocks;
    thread_local std::vector<BlockPlan> bandPlans;
    if (bandBlocks.size() < across) bandBlocks.resize(across);
    for (std::size_t bx = 0; bx < across; ++bx)
        if (bandBlocks[bx].size() < lightCount) bandBlocks[bx].resize(lightCount);
    if (bandPlans.size() < across) bandPlans.resize(across);
    std::vector<std::uint8_t> bandDirty(across * lightCount), bandFilled(across), bandNeed(across),
        bandScratch(across), bandPasses(across);
    // The band's blocks with a drawn pixel, in order: the rows visit only
    // those.
    std::vector<std::size_t> bandVisits;
    bandVisits.reserve(across);
    for (std::size_t band = P.partBands[part]; band < P.partBands[part + 1]; ++band) {
        if (!P.placed) P.starts[band] = {drawn, runs};
        const std::int32_t r0 = std::int32_t(band) * BLOCK;
        const std::int32_t r1 = std::min(out.rows, r0 + BLOCK) - 1;
        bool settled = P.placed && !lights.empty();
        if (settled) {
            const BandStart& end = bandStarts[band + 1];
            settled = !prefixKnown || 3 * end.drawn <= lastPrefixLevels.size();
            for (std::size_t li = 0; li < lightCount && settled; ++li)
                settled = !keptOf[li].has || (end.drawn <= keptOf[li].terms && end.runs <= keptOf[li].runs);
        }
        bandVisits.clear();
        for (std::size_t bx = 0; bx < across; ++bx) {
            const std::int32_t c0 = std::int32_t(bx) * BLOCK, c1 = std::min(out.cols, c0 + BLOCK) - 1;
            const std::size_t b = band * across + bx;
            bandFilled[bx] = (*P.blockFilled)[b];
            if (bandFilled[bx]) bandVisits.push_back(bx);
            bandNeed[bx] = P.need.empty() || P.need[b];
            bandScratch[bx] = !P.scratch.empty() && P.scratch[b];
            bandPasses[bx] = 0;
            if (!bandFilled[bx] || !bandNeed[bx]) continue;
            std::vector<BlockShadows>& block = bandBlocks[bx];
            // A block worked out from nothing takes every light anew.
            onBlock(face, paramsOf(frame, c0, c1, r0, r1), block, saysDiffuse, bandScratch[bx] ? nullptr : &known);
            for (std::size_t li = 0; li < lightCount; ++li) {
                std::uint8_t& dirty = bandDirty[bx * lightCount + li];
                dirty = bandScratch[bx];
                if (partial[li] && block[li].state == BlockShadows::Scan)
                    for (const ShadowInfo* i : block[li].list) dirty = dirty || i->cover == Cover::Sprite;
            }
            if (!settled) continue;
            BlockPlan& plan = bandPlans[bx];
            plan.fresh.clear(), plan.order.clear();
            for (std::size_t li = prefixKnown && !bandScratch[bx] ? first : 0; li < lightCount; ++li) {
                const KeptRead& read = keptOf[li];
                if (read.has && !bandDirty[bx * lightCount + li]) {
                    plan.order.push_back({read.j, read.lit, 1, read.terms, read.runs, li});
                } else {
                    plan.fresh.push_back(li);
                    plan.order.push_back({fresh[li].data(), &freshLit[li], 0, 0, 0, li});
                }
            }
            // Where no light worked out anew reaches every pixel of the block,
            // its runs that none of them reaches, then or now, are passed by
            // without a look at its pictures.
            bandPasses[bx] = skipping && !bandScratch[bx] && P.drawnRuns && !plan.fresh.empty() &&
                             std::none_of(plan.fresh.begin(), plan.fresh.end(), [&](std::size_t li) {
                                 return block[li].state == BlockShadows::Open;
                             });
        }
        for (std::int32_t r = r0; r <= r1; ++r) {
            // The row of each picture and the row below it, where the next
            // row's runs will read (prefetchBelow), looked up once a row.
            const std::uint32_t *const diffuseRow = diffuse.row(r), *const ambientRow = ambientImage.row(r);
            const std::uint32_t *const diffuseBelow = diffuse.row(r + 1), *const ambientBelow = ambientImage.row(r + 1);
            for (const std::size_t bx : bandVisits) {
                if (!filled[std::size_t(r) * across + bx]) continue;
                // A block passed by keeps its pixels; its runs and terms
                // are counted past, without a look at its pictures (a render
                // that passes a block by has its runs' counts, P.drawnRuns).
                if (!bandNeed[bx]) {
                    const std::size_t n = P.drawnRuns->drawn[std::size_t(r) * across + bx];
                    if (n) ++runs, drawn += n;
                    continue;
                }
                const std::int32_t c0 = std::int32_t(bx) * BLOCK, c1 = std::min(out.cols, c0 + BLOCK) - 1;
                if (bandPasses[bx]) {
                    const std::uint32_t drawnHere = P.drawnRuns->columns[std::size_t(r) * across + bx];
                    if (!drawnHere) continue;
                    bool passed = true;
                    for (const std::size_t li : bandPlans[bx].fresh) {
                        const BlockShadows& shadows = bandBlocks[bx][li];
                        if (P.before[li][runs] != 0) {
                            passed = false;
                            break;
                        }
                        if (shadows.state != BlockShadows::Scan) continue;
                        // The run's reach, kept for the run's render.
                        Settled& e = settledOf[li];
                        e.run = runs + 1;
                        e.settled =
                            blockedOverRun(shadows.list, frame, params, c0, c1, r, drawnHere, e.blocked);
                        if (!e.settled || e.blocked != drawnHere) {
                            passed = false;
                            break;
                        }
                    }
                    if (passed) {
                        ++runs, drawn += P.drawnRuns->drawn[std::size_t(r) * across + bx];
                        continue;
                    }
                }
                const std::vector<BlockShadows>& block = bandBlocks[bx];
                const std::uint8_t* dirty = bandDirty.data() + bx * lightCount;
                std::uint32_t* row = out.row(r);
                // The run's drawn pixels: a pixel without diffuse colour
                // stays as it is, one without ambient colour is the diffuse.
                std::int32_t count = 0;
                if (diffuseBelow && c0 < diffuse.width) __builtin_prefetch(diffuseBelow + c0);
                if (ambientBelow && c0 < ambientImage.width) __builtin_prefetch(ambientBelow + c0);
                // A whole run within the picture is read in place; a
                // shorter one (masksOf reads a whole run) or one past the
                // picture's edge is copied.
                const bool full = c1 - c0 + 1 == BLOCK;
                const std::uint32_t* D = full && diffuseRow && c1 < diffuse.width ? diffuseRow + c0 : nullptr;
                const std::uint32_t* A = full && ambientRow && c1 < ambientImage.width ? ambientRow + c0 : nullptr;
                if (!D) diffuse.run(c0, c1, r, runDiffuse.data()), D = runDiffuse.data();
                if (!A) ambientImage.run(c0, c1, r, runAmbient.data()), A = runAmbient.data();
                // A whole run of drawn pixels, the common case inside a
                // face, is taken as it is: its places are its columns.
                const RunMasks masks = masksOf(D, A, c1 - c0 + 1);
                const std::uint32_t drawnColumns = masks.both;
                const bool whole = drawnColumns == (std::uint32_t{1} << BLOCK) - 1;
                const std::int32_t* AT = whole ? COLUMNS.data() : at.data();
                const std::uint32_t* A0 = whole ? D : a0s.data();
                const std::uint32_t* A1 = whole ? A : a1s.data();
                if (whole) {
                    count = BLOCK;
                } else {
                    for (std::uint32_t bits = masks.firstOnly; bits; bits &= bits - 1) {
                        const int k = std::countr_zero(bits);
                        row[c0 + k] = D[k], wrote &= D[k];
                    }
                    for (std::uint32_t bits = drawnColumns; bits; bits &= bits - 1, ++count) {
                        const std::size_t k = std::size_t(std::countr_zero(bits));
                        at[std::size_t(count)] = std::int32_t(k), a0s[std::size_t(count)] = D[k],
                                            a1s[std::size_t(count)] = A[k];
                    }
                }
                if (count == 0) continue;
                const std::size_t many = std::size_t(count);
                // Which pixels of the run a light worked out anew reaches
                // (the run's points worked out once, for the first that
                // needs them).
                bool located = false;
                const auto reachOfRun = [&](std::size_t li) {
                    std::uint32_t L = 0;
                    const BlockShadows& shadows = block[li];
                    // Which pixels the light reaches: all, none, or
                    // those the block's shadows leave.
                    if (shadows.state == BlockShadows::Scan) {
                        std::uint32_t blocked = 0;
                        const Settled& e = settledOf[li];
                        const bool tried = e.run == runs + 1;
                        if (tried && e.settled) {
                            blocked = e.blocked;
                        } else if (tried ||
                                   !blockedOverRun(shadows.list, frame, params, c0, c1, r, drawnColumns, blocked)) {
                            if (!located) rowPoints(rowFrame, c0, c1 - c0 + 1, r, points), located = true;
                            blocked = blockedColumns(shadows.list, points, c1 - c0 + 1, drawnColumns);
                        }
                        if (whole) {
                            L = ~blocked & drawnColumns;
                        } else {
                            for (std::size_t k = 0; k < many; ++k) L |= (~blocked >> at[k] & 1u) << k;
                        }
                    } else if (shadows.state != BlockShadows::Blocked) {
                        L = (std::uint32_t{1} << many) - 1;
                    }
                    freshLit[li] = std::uint16_t(L);
                    std::vector<std::uint16_t>& noted = places[li].lit;
                    if (runs < noted.size()) noted[runs] = std::uint16_t(L);
                };
                // A run that no changed light reaches, then or now, keeps its
                // pixels; it is known before any level is read.
                // A block worked out from nothing passes no run by.
                const bool passes = settled && skipping && !bandScratch[bx];
                if (passes) {
                    const BlockPlan& plan = bandPlans[bx];
                    bool passed = !plan.fresh.empty();
                    for (const std::size_t li : plan.fresh) {
                        reachOfRun(li);
                        passed = passed && freshLit[li] == 0 && P.before[li][runs] == 0;
                    }
                    if (passed) {
                        ++runs;
                        drawn += many;
                        continue;
                    }
                }
                alignas(16) std::array<double, BLOCK> lr, lg, lb;
                lr.fill(ambient), lg.fill(ambient), lb.fill(ambient);
                // The levels of a channel the lights keep equal to another's
                // are that one's.
                const double* const G =
                    shared == Shared::All || shared == Shared::RedGreen ? lr.data() : lg.data();
                const double* const B = shared == Shared::All || shared == Shared::RedBlue
                                            ? lr.data()
                                            : (shared == Shared::GreenBlue ? lg.data() : lb.data());
                if (!lights.empty()) {
                    const bool fromPrefix = prefixKnown && !bandScratch[bx] &&
                                            (settled || 3 * (drawn + many) <= lastPrefixLevels.size());
                    if (fromPrefix)
                        for (std::size_t k = 0; k < many; ++k) {
                            const double* p = lastPrefixLevels.data() + 3 * (drawn + k);
                            lr[k] = p[0], lg[k] = p[1], lb[k] = p[2];
                        }
                    const auto record = [&] {
                        if (!P.placed) {
                            for (std::size_t k = 0; k < many; ++k) prefix.insert(prefix.end(), {lr[k], G[k], B[k]});
                        } else if (3 * (drawn + many) <= prefix.size()) {
                            for (std::size_t k = 0; k < many; ++k) {
                                double* const p = prefix.data() + 3 * (drawn + k);
                                p[0] = lr[k], p[1] = G[k], p[2] = B[k];
                            }
                        }
                    };
                    // Light by light, the terms of those the run works
                    // out anew and which pixels each reaches; then the blend
                    // of them all, each pixel taking the lights in order.
                    std::size_t blending = 0, beforeFirst = 0;
                    const std::size_t from = fromPrefix ? first : 0;
                    // First the lights whose terms the run works out anew
                    // (those kept are read where they are kept).
                    const auto termsOfRun = [&](std::size_t li) {
                        LightTerms* const t = kept[li];
                        const std::uint32_t L = freshLit[li];
                        if (L && !located) rowPoints(rowFrame, c0, c1 - c0 + 1, r, points), located = true;
                        // A pixel the light does not reach keeps its
                        // term too (the blend passes it by).
                        double* const fj = fresh[li].data();
                        if (L && whole) {
                            diffuseTerms(rowLights[li], points, BLOCK, fj);
                        } else if (L) {
                            diffuseTerms(rowLights[li], points, c1 - c0 + 1, terms.data());
                            for (std::size_t k = 0; k < many; ++k) fj[k] = terms[std::size_t(at[k])];
                        } else {
                            fresh[li].fill(0.0);
                        }
                        if (t) {
                            for (std::size_t k = 0; k < many && drawn + k < t->j.size(); ++k)
                                t->j[drawn + k] = fj[k];
                            if (runs < t->lit.size()) t->lit[runs] = std::uint16_t(L);
                        } else if (store[li] && !P.placed) {
                            made[li].j.insert(made[li].j.end(), fj, fj + count);
                            made[li].lit.push_back(std::uint16_t(L));
                        } else if (store[li] && drawn + many <= made[li].j.size() && runs < made[li].lit.size()) {
                            std::copy_n(fj, many, made[li].j.begin() + std::ptrdiff_t(drawn));
                            made[li].lit[runs] = std::uint16_t(L);
                        }
                    };
                    // The terms of a run a few ahead, where the light reaches
                    // it: one stream per light, more than the processor
                    // follows.
                    const auto ahead = [&](const double* J, const std::uint16_t* lit, std::size_t terms,
                                           std::size_t lits) {
                        if (runs + RUNS_AHEAD < lits && lit[runs + RUNS_AHEAD] && drawn + many + AHEAD + 8 < terms)
                            __builtin_prefetch(J + AHEAD), __builtin_prefetch(J + AHEAD + 8);
                        if (runs % 32 == 0 && runs + 32 < lits) __builtin_prefetch(lit + runs + 32);
                    };
                    if (settled) {
                        const BlockPlan& plan = bandPlans[bx];
                        for (const std::size_t li : plan.fresh) {
                            if (!passes) reachOfRun(li);
                            termsOfRun(li);
                        }
                        for (const Source& s : plan.order) {
                            if (s.light == first) beforeFirst = blending;
                            const double* const J = s.j + drawn * s.step;
                            const std::uint32_t L = s.lit[runs * s.step];
                            if (s.step) ahead(J, s.lit, s.terms, s.runs);
                            if (L) blend[blending++] = {J, L, multipliers[s.light].data()};
                        }
                    } else {
                        for (std::size_t li = from; li < lightCount; ++li) {
                            const KeptRead& read = keptOf[li];
                            useKept[li] = read.has && !dirty[li] && drawn + many <= read.terms && runs < read.runs;
                            if (!useKept[li]) reachOfRun(li), termsOfRun(li);
                        }
                        // Then the blend's lights in order.
                        for (std::size_t li = from; li < lightCount; ++li) {
                            if (li == first) beforeFirst = blending;
                            const double* J = fresh[li].data();
                            std::uint32_t L = freshLit[li];
                            if (useKept[li]) {
                                const KeptRead& read = keptOf[li];
                                J = read.j + drawn, L = read.lit[runs];
                                ahead(J, read.lit, read.terms, read.runs);
                            }
                            if (L) blend[blending++] = {J, L, multipliers[li].data()};
                        }
                    }
                    if (first >= lights.size()) beforeFirst = blending;
                    const auto blendOf = [&](std::size_t from, std::size_t n) {
                        const face::BlendLight* const b = blend.data() + from;
                        switch (shared) {
                            case Shared::All: return face::blendGreyLights(b, n, lr.data(), count);
                            case Shared::RedGreen: return face::blendTwoLights(b, n, lr.data(), lb.data(), 2, count);
                            case Shared::GreenBlue:
                            case Shared::RedBlue: return face::blendTwoLights(b, n, lr.data(), lg.data(), 1, count);
                            case Shared::None: break;
                        }
                        face::blendLights(b, n, lr.data(), lg.data(), lb.data(), count);
                    };
                    if (recordPrefix) {
                        blendOf(0, beforeFirst);
                        record();
                        blendOf(beforeFirst, blending - beforeFirst);
                    } else if (prefixKnown && bandScratch[bx]) {
                        // The kept levels of a block worked out from
                        // nothing are written again where they are kept.
                        blendOf(0, beforeFirst);
                        if (3 * (drawn + many) <= lastPrefixLevels.size())
                            for (std::size_t k = 0; k < many; ++k) {
                                double* const p = lastPrefixLevels.data() + 3 * (drawn + k);
                                p[0] = lr[k], p[1] = G[k], p[2] = B[k];
                            }
                        blendOf(beforeFirst, blending - beforeFirst);
                    } else {
                        blendOf(0, blending);
                    }
                    ++runs;
                    drawn += many;
                }
                face::packPixels(A0, A1, lr.data(), G, B, count, words.data());
                if (whole) {
                    std::memcpy(row + c0, words.data(), sizeof words);
                    for (const std::uint32_t w : words) wrote &= w;
                } else {
                    for (std::size_t k = 0; k < many; ++k) row[c0 + AT[k]] = words[k], wrote &= words[k];
                }
            }
        }
    }
    P.wrote[part] = wrote;
    if (!P.placed) P.starts.back() = {drawn, runs};
}

void WallFace::endRender17(DiffusePass& P) {
    const std::vector<Light>& lights = P.lights;
    std::vector<LightTerms*>& kept = P.kept;
    std::vector<LightTerms>& made = P.made;
    const std::vector<bool>& partial = P.partial;
    const std::size_t first = P.first;
    const bool keeping = P.keeping, prefixKnown = P.prefixKnown;
    InputKey &key = P.key, &faceKey = P.faceKey, &prefixKey = P.prefixKey;
    const std::vector<InputKey>& spriteKeys = P.spriteKeys;
    std::uint32_t wrote = ~std::uint32_t{0};
    for (const std::uint32_t w : P.wrote) wrote &= w;
    // The pixels passed by hold the words of the renders before.
    if (P.skipping || P.passing) wrote &= lastWrote;
    // The blocks passed by are stale where this render keeps anything new
    // (terms, levels) that it did not work out for them.
    staleArea_ = {};
    for (std::size_t b = 0; b < P.need.size() && b < staleBlocks_.size(); ++b) {
        if (P.need[b])
            staleBlocks_[b] = 0;
        else if (!P.skippedStay)
            staleBlocks_[b] = 1;
        if (!staleBlocks_[b]) continue;
        const PictureRect r = blockRect(b, P.across, P.out.cols, P.out.rows);
        staleArea_ = !staleArea_.empty()
                         ? PictureRect{std::min(staleArea_.c0, r.c0), std::min(staleArea_.r0, r.r0),
                                       std::max(staleArea_.c1, r.c1), std::max(staleArea_.r1, r.r1)}
                         : r;
    }
    lastWrote = wrote;
    lastPlaced.swap(P.places);
    // Where this render's bands began, for the next render's parts.
    if (!P.placed && !lights.empty()) bandStarts = std::move(P.starts), bandStartsFace = faceKey.words;
    image_light_pixels->writeBack(wroteOf(wrote));
    // The picture written is the one the next render compares with.
    key.words[1] = image_light_pixels->bitmap()->version();
    lastDiffuseInputs.words.swap(key.words), lastDiffuseInputs.pictures.swap(key.pictures);
    // The terms of this render's lights are the ones kept.
    for (std::size_t li = 0; li < lights.size(); ++li)
        if (partial[li]) kept[li]->spriteWords = spriteKeys[li].words, kept[li]->spritePictures = spriteKeys[li].pictures;
    std::vector<LightTerms> next;
    if (keeping) {
        next.reserve(lights.size());
        for (std::size_t li = 0; li < lights.size(); ++li) {
            next.push_back(kept[li] ? std::move(lightTerms[std::size_t(kept[li] - lightTerms.data())]) : std::move(made[li]));
            next.back().moving = !kept[li];
        }
        lightTermsFace = {std::move(faceKey.words), std::move(faceKey.pictures)};
    } else {
        lightTermsFace = {};
    }
    lightTerms = std::move(next);
    if (!prefixKnown) {
        lastPrefix = {std::move(prefixKey.words), {}};
        // The old levels' room serves the next render's.
        lastPrefixLevels.swap(P.prefix);
        if (!keeping || first == 0) lastPrefix = {}, lastPrefixLevels.clear();
    }
    // What the pass read is let go; its lists keep their room.
    for (InputKey* k : {&key, &faceKey, &prefixKey}) k->clear();
    for (std::size_t li = 0; li < P.lightKeys.size(); ++li) P.lightKeys[li].clear();
    for (std::size_t li = 0; li < P.spriteKeys.size(); ++li) P.spriteKeys[li].clear();
    for (Light& l : P.lights) l.shadows.clear(), l.temp.clear();
    drawing17_ = false;
}

void WallFace::updateLights(const runtime::ListPtr& lightList, const runtime::ListPtr& pixelLights) {
    if (!lightList || !pixelLights || width <= 0 || height <= 0) return;
    const std::vector<Light> lights = lightsOf(lightList, false);
    std::vector<std::vector<const ShadowInfo*>> shadows(lights.size());
    for (std::size_t li = 0; li < lights.size(); ++li)
        for (const ShadowInfo& i : lights[li].shadows) shadows[li].push_back(&i);
    const Frame frame(*this);
    // Only the pixels that have a list are visited.
    const std::int64_t count = std::min<std::int64_t>(std::int64_t{width} * height,
                                                      static_cast<std::int64_t>(pixelLights->size()));
    const std::int64_t cols = std::min<std::int64_t>(width, count);
    const std::int64_t rows = std::min<std::int64_t>(height, (count + width - 1) / width);
    for (std::int32_t c = 0; c < cols; ++c)
        for (std::int32_t r = 0; r < rows; ++r) {
            const std::int64_t at = std::int64_t{r} * width + c;
            if (at >= count) continue;
            const runtime::ListPtr list = (*pixelLights)[static_cast<std::size_t>(at)].list();
            if (!list) continue;
            const FacePoint fp = frame.at(c, r);
            for (std::size_t li = 0; li < lights.size(); ++li)
                if (!blockedDiffuse(shadows[li], fp.sx, fp.sy, fp.p))
                    list->push_back(runtime::Dynamic(lights[li].object->shared_from_this()));
        }
}

}  // namespace game::world
