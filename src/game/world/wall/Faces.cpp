// Walls: the assembly of their faces and the drawing through them.

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <exception>
#include <functional>
#include <limits>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "game/ai/YGraph.h"
#include "game/facade/BrenicIsometric.h"
#include "game/map/MapNode.h"
#include "game/map/Sector.h"
#include "game/render/BitmapProjection.h"
#include "game/render/SectorRenderer.h"
#include "game/world/TilePlane.h"
#include "game/world/Wall.h"
#include "game/world/WallFace.h"
#include "game/world/WallFrame.h"
#include "game/world/WallPlane.h"
#include "platform/thread/WorkerPool.h"
#include "runtime/List.h"

namespace game::world {

using render::bitmapX;
using render::bitmapY;
using render::cross32;
using render::wrap32;

namespace {

/// The face's corners in the wall's bitmap frame, their bounds, the screen
/// edges, the size and the determinant (what both finalisations share).
void screenFrame(const Wall& w, WallFace& f) {
    const double v[4][3] = {{f.v0_x, f.v0_y, f.v0_z}, {f.v1_x, f.v1_y, f.v1_z}, {f.v2_x, f.v2_y, f.v2_z},
                            {f.v3_x, f.v3_y, f.v3_z}};
    std::int32_t* const sx[4] = {&f.s0_x, &f.s1_x, &f.s2_x, &f.s3_x};
    std::int32_t* const sy[4] = {&f.s0_y, &f.s1_y, &f.s2_y, &f.s3_y};
    const render::ScreenBounds b = render::projectPoints(v, w.origin_x, w.origin_y, sx, sy);
    f.x = b.x, f.y = b.y, f.maxX = b.maxX, f.maxY = b.maxY, f.width = b.width, f.height = b.height;
    f.b0_x = render::edge32(f.s0_x, f.s1_x);
    f.b0_y = render::edge32(f.s0_y, f.s1_y);
    f.b1_x = render::edge32(f.s0_x, f.s3_x);
    f.b1_y = render::edge32(f.s0_y, f.s3_y);
    f.d = cross32(f.b1_x, f.b0_y, f.b1_y, f.b0_x);
}

/// Each member plane's screen corners in the wall's bitmap frame and its
/// bounds relative to the face's bitmap.
void memberBounds(const Wall& w, const WallFace& f) {
    for (const auto& p : f.memberWallPlanes) {
        if (!p) continue;
        std::int32_t* sx[4] = {&p->s0_x, &p->s1_x, &p->s2_x, &p->s3_x};
        std::int32_t* sy[4] = {&p->s0_y, &p->s1_y, &p->s2_y, &p->s3_y};
        for (std::size_t i = 0; i < 4; ++i) {
            const Vec3 c = planeCorner(*p, i);
            *sx[i] = bitmapX(w.origin_x, c[0], c[1]);
            *sy[i] = bitmapY(w.origin_y, c[0], c[1], c[2]);
        }
        p->xmin = wrap32(std::int64_t{std::min({p->s0_x, p->s1_x, p->s2_x, p->s3_x})} - f.x);
        p->xmax = wrap32(std::int64_t{std::max({p->s0_x, p->s1_x, p->s2_x, p->s3_x})} - f.x);
        p->ymin = wrap32(std::int64_t{std::min({p->s0_y, p->s1_y, p->s2_y, p->s3_y})} - f.y);
        p->ymax = wrap32(std::int64_t{std::max({p->s0_y, p->s1_y, p->s2_y, p->s3_y})} - f.y);
    }
}

}  // namespace

void Wall::drawWall() {
    if (!wallFaces) return;
    const auto faces = *wallFaces;
    for (const auto& f : faces)
        if (f) f->drawWall();
    isCurrent = true;
}

namespace {

/// The pixels of faces that make one helper of the worker pool worth its
/// wake-up: about a millisecond of relighting on one core (the cellar's
/// 289 x 144 floor, 42 k pixels, takes 0.4 to 0.8 ms when the lamp moves).
constexpr std::int64_t PIXELS_PER_HELPER = 1 << 16;

/// The fewest drawn pixels of a part of a face: a part costs a job's
/// hand-over and its start among the face's kept terms, and a face a few
/// threads share costs each the memory of its terms.
constexpr std::int64_t LEAST_PART_PIXELS = 1 << 15;

/// The parts a batch's threads take each, about: enough that the parts of
/// the largest faces and the whole small ones even out across them.
constexpr std::int64_t PARTS_PER_THREAD = 2;

/// The faces whose renders' starts earn the helpers an earlier wake-up:
/// each takes some microseconds; fewer are begun by the caller alone, and
/// the helpers come for the pixels only.
constexpr std::size_t SHARED_BEGINS = 32;

/// The faces of one batch drawn by the calling thread and the pool's
/// helpers together, in one hand-over. The faces come the largest first;
/// every thread first takes faces to begin (a batch of fewer than
/// SHARED_BEGINS faces is begun by the caller alone, before the helpers are
/// asked to come), and whoever begins one cuts it into parts of about
/// `partPixels` drawn pixels and offers them; then every thread takes the
/// parts of the faces in turn, passing by those not yet offered, and waits
/// only when none is left to take: no thread waits for every render to be
/// begun. Whoever draws a face's last part ends its render (a face with
/// nothing to draw is ended by whoever begins it). Each part writes only its
/// own face's pixels and terms.
class FaceBatch {
public:
    FaceBatch(std::vector<WallFace*> faces, std::int64_t partPixels)
        : faces_(std::move(faces)), partPixels_(partPixels), parts_(new std::atomic<std::size_t>[faces_.size()]()),
          next_(new std::atomic<std::size_t>[faces_.size()]()), left_(new std::atomic<std::size_t>[faces_.size()]()),
          offered_(new std::atomic<bool>[faces_.size()]()) {}

    void work() {
        begin();
        draw();
    }

    /// The first failure of a job, after the batch.
    void rethrow() const {
        if (failure_) std::rethrow_exception(failure_);
    }

    /// Takes faces to begin while there are some, each offered once cut.
    void begin() {
        const std::size_t n = faces_.size();
        for (std::size_t i; (i = nextBegin_.fetch_add(1)) < n;) {
            WallFace& f = *faces_[i];
            std::size_t parts = 0;
            guarded([&] {
                f.prepareRender();
                parts = f.beginDraw() ? f.divide(partPixels_) : 0;
            });
            left_[i].store(parts, std::memory_order_relaxed);
            parts_[i].store(parts, std::memory_order_relaxed);
            if (parts == 0) guarded([&] { f.endDraw(); });
            offered_[i].store(true, std::memory_order_release);
        }
    }

private:
    /// Takes the parts of the faces in their order until none is left; a
    /// face still being begun is passed by for those after it.
    void draw() {
        const std::size_t n = faces_.size();
        for (;;) {
            std::size_t at = cursor_.load(std::memory_order_acquire);
            if (at >= n) return;
            bool took = false;
            for (std::size_t i = at; i < n && !took; ++i) {
                if (!offered_[i].load(std::memory_order_acquire)) continue;
                const std::size_t parts = parts_[i].load(std::memory_order_relaxed);
                std::size_t part = next_[i].load(std::memory_order_relaxed);
                if (part < parts) part = next_[i].fetch_add(1);
                if (part >= parts) {
                    // Every part of the first face left is taken: the
                    // faces before the next one are done with.
                    if (i == at) cursor_.compare_exchange_strong(at, i + 1), at = i + 1;
                    continue;
                }
                guarded([&] { faces_[i]->drawPart(part); });
                if (left_[i].fetch_sub(1) == 1) guarded([&] { faces_[i]->endDraw(); });
                took = true;
            }
            // The faces left are being begun: some microseconds.
            if (!took) std::this_thread::yield();
        }
    }

    template <class F>
    void guarded(F&& f) {
        try {
            f();
        } catch (...) {
            std::lock_guard lock(failed_);
            if (!failure_) failure_ = std::current_exception();
        }
    }

    std::vector<WallFace*> faces_;
    std::int64_t partPixels_;
    // Per face: its parts, the next part to take, the parts not yet drawn,
    // and whether it is begun and cut.
    std::unique_ptr<std::atomic<std::size_t>[]> parts_, next_, left_;
    std::unique_ptr<std::atomic<bool>[]> offered_;
    std::atomic<std::size_t> nextBegin_{0}, cursor_{0};
    std::mutex failed_;
    std::exception_ptr failure_;
};

}  // namespace

void Wall::drawWalls(const std::vector<Wall*>& walls) {
    std::vector<WallFace*> faces;
    std::vector<runtime::Object*> lights;
    for (Wall* w : walls) {
        if (!w || !w->wallFaces) continue;
        for (const auto& f : *w->wallFaces)
            if (f) faces.push_back(f.get());
        if (w->illuminatedBy)
            for (const runtime::Dynamic& e : *w->illuminatedBy)
                if (runtime::Object* const o = e.objectIn()) lights.push_back(o);
    }
    // The pictures the faces share, each light's once; each face's own on
    // the pool with its render.
    std::sort(lights.begin(), lights.end(), std::less<>());
    lights.erase(std::unique(lights.begin(), lights.end()), lights.end());
    for (runtime::Object* o : lights) WallFace::prepareCasterPictures(*o);
    // The helpers as many as the pixels earn. A face larger than a share of
    // the batch's threads is drawn in parts of bands of rows, so that no
    // thread is left with one large face while the others wait; each part
    // writes its own pixels and terms, so the pictures are those of one
    // thread.
    std::int64_t pixels = 0, drawn = 0;
    for (const WallFace* f : faces) pixels += f->pixelCount(), drawn += f->drawnPixels();
    platform::WorkerPool& pool = platform::WorkerPool::shared();
    // As many as the pool lends: no more than its workers, nor than the
    // cores beside the caller's (the batch's parts are cut for them).
    const std::size_t cores = platform::WorkerPool::cores();
    const std::size_t helpers = std::min({static_cast<std::size_t>(pixels / PIXELS_PER_HELPER),
                                          std::size_t(pool.size()), cores > 1 ? cores - 1 : std::size_t{0}});
    if (!faces.empty()) {
        // The largest first, so that the last parts to start are small.
        std::stable_sort(faces.begin(), faces.end(),
                         [](const WallFace* a, const WallFace* b) { return a->drawnPixels() > b->drawnPixels(); });
        const std::int64_t threads = std::int64_t(helpers) + 1;
        const std::int64_t part = threads > 1 ? std::max(LEAST_PART_PIXELS, drawn / (threads * PARTS_PER_THREAD))
                                              : std::numeric_limits<std::int64_t>::max();
        const bool shared = faces.size() >= SHARED_BEGINS;
        FaceBatch batch(std::move(faces), part);
        if (!shared) batch.begin();
        pool.forEach(
            helpers + 1, [&batch](std::size_t) { batch.work(); }, helpers);
        batch.rethrow();
    }
    for (Wall* w : walls)
        if (w && w->wallFaces) w->isCurrent = true;
}

void Wall::drawGeneralTP() {
    if (!wallFaces) return;
    const auto faces = *wallFaces;
    for (const auto& f : faces)
        if (f) f->drawGeneralTP();
}

void Wall::reset() {
    wallFaces.emplace();
    const auto face = addWallFace();
    for (const auto& p : planes()) addWallPlanetoWallFace(face, p);
    finalizeWallFace(face);
}

std::shared_ptr<WallFace> Wall::addWallFace() {
    // A wall without its face list yet starts one.
    if (!wallFaces) wallFaces.emplace();
    const auto s = sector.lock();
    auto face = std::make_shared<WallFace>(s ? s->renderer : nullptr, static_cast<std::int32_t>(wallFaces->size()),
                                           std::static_pointer_cast<Wall>(shared_from_this()));
    wallFaces->push_back(face);
    return face;
}

void Wall::addWallPlanetoWallFace(const std::shared_ptr<WallFace>& face, const std::shared_ptr<WallPlane>& plane) {
    if (!face) return;
    face->memberWallPlanes.push_back(plane);
    if (!plane || !plane->tilePlane) {
        facade::BrenicIsometric::brenicError("WA02", "tilePlane expected but not found.");
        return;
    }
    if (plane->tilePlane->index && plane->tilePlane->index->getDarkImage()) face->solid_dark = false;
    const auto node = plane->owner.lock();
    const auto m = map();
    if (!node || !m) return;
    const std::int32_t sum = static_cast<std::int32_t>(
        static_cast<std::uint32_t>(m->tileSize) * static_cast<std::uint32_t>(node->gridr) +
        static_cast<std::uint32_t>(m->tileSize) * static_cast<std::uint32_t>(node->gridc) +
        static_cast<std::uint32_t>(m->tileDepth) * static_cast<std::uint32_t>(node->gridl));
    if (sum <= face->nodeRCLSum) face->nodeRCLSum = sum;
}

void Wall::finalizeWallFace(const std::shared_ptr<WallFace>& face) {
    if (!face || face->memberWallPlanes.empty()) return;
    WallFace& f = *face;
    Vec3 c[4] = {{f.v0_x, f.v0_y, f.v0_z}, {f.v1_x, f.v1_y, f.v1_z}, {f.v2_x, f.v2_y, f.v2_z}, {f.v3_x, f.v3_y, f.v3_z}};
    coveringQuad(f.memberWallPlanes, c, [](const WallPlane&) {});
    double* v[4][3] = {{&f.v0_x, &f.v0_y, &f.v0_z}, {&f.v1_x, &f.v1_y, &f.v1_z}, {&f.v2_x, &f.v2_y, &f.v2_z},
                       {&f.v3_x, &f.v3_y, &f.v3_z}};
    for (int i = 0; i < 4; ++i)
        for (int k = 0; k < 3; ++k) *v[i][k] = c[i][k];
    screenFrame(*this, f);
    f.q1 = cross32(f.b1_y, f.s0_x, f.b1_x, f.s0_y);
    f.q2 = cross32(f.b0_x, f.s0_y, f.b0_y, f.s0_x);
    f.gb1_x = c[1][0] - c[0][0], f.gb1_y = c[1][1] - c[0][1], f.gb1_z = c[1][2] - c[0][2];
    f.gb2_x = c[3][0] - c[0][0], f.gb2_y = c[3][1] - c[0][1], f.gb2_z = c[3][2] - c[0][2];
    const Vec3 w0{v0_x, v0_y, v0_z}, w1{v1_x, v1_y, v1_z}, w3{v3_x, v3_y, v3_z};
    double* p[4][2] = {{&f.px0, &f.py0}, {&f.px1, &f.py1}, {&f.px2, &f.py2}, {&f.px3, &f.py3}};
    for (int i = 0; i < 4; ++i) solveParameters(w0, w1, w3, c[i], *p[i][0], *p[i][1]);
    f.pb1_x = f.px1 - f.px0, f.pb1_y = f.py1 - f.py0;
    f.pb2_x = f.px3 - f.px0, f.pb2_y = f.py3 - f.py0;
    memberBounds(*this, f);
}

void Wall::finalizeWallFace2(const std::shared_ptr<WallFace>& face) {
    if (!face || face->memberWallPlanes.empty() || !face->memberWallPlanes.front()) return;
    WallFace& f = *face;
    const WallPlane& first = *f.memberWallPlanes.front();
    const Vec3 w0{v0_x, v0_y, v0_z}, w1{v1_x, v1_y, v1_z}, w3{v3_x, v3_y, v3_z};
    double* p[4][2] = {{&f.px0, &f.py0}, {&f.px1, &f.py1}, {&f.px2, &f.py2}, {&f.px3, &f.py3}};
    double* v[4][3] = {{&f.v0_x, &f.v0_y, &f.v0_z}, {&f.v1_x, &f.v1_y, &f.v1_z}, {&f.v2_x, &f.v2_y, &f.v2_z},
                       {&f.v3_x, &f.v3_y, &f.v3_z}};
    for (std::size_t i = 0; i < 4; ++i) {
        double& s = *p[i][0];
        double& t = *p[i][1];
        solveParameters(w0, w1, w3, planeCorner(first, i), s, t);
        for (int k = 0; k < 3; ++k) *v[i][k] = w0[k] + (w1[k] - w0[k]) * s + (w3[k] - w0[k]) * t;
    }
    screenFrame(*this, f);
    const double s00 = reverse_s2(0, 0, f.q1, f.b1_x, f.b1_y, f.d);
    const double sa = std::fabs(s00 - reverse_s2(1, 0, f.q1, f.b1_x, f.b1_y, f.d));
    const double sb = std::fabs(s00 - reverse_s2(0, 1, f.q1, f.b1_x, f.b1_y, f.d));
    const double t00 = reverse_t2(0, 0, f.q2, f.b0_x, f.b0_y, f.d);
    const double ta = std::fabs(t00 - reverse_t2(1, 0, f.q2, f.b0_x, f.b0_y, f.d));
    const double tb = std::fabs(t00 - reverse_t2(0, 1, f.q2, f.b0_x, f.b0_y, f.d));
    f.ds = sa > sb ? sa : sb;
    f.dt = ta > tb ? ta : tb;
    memberBounds(*this, f);
}

}  // namespace game::world
