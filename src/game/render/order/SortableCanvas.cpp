// Items of the build-time draw order and the pairwise tests that do not
// depend on the wall and subsector records.

#include "game/render/SortableCanvas.h"

#include "game/facade/BrenicIsometric.h"
#include "runtime/ClassTable.h"
#include "runtime/Trace.h"

namespace game::render {

// Wraps a wall or subsector record as an item of the draw order and decides how two items are
// ordered. A root is settled first; for other pairs pairOf locks both records and names the
// combination, faceOf and boxOf turn the records into plain geometry, and the matching test runs
// on that. The items hold their records weakly, so a record that has gone leaves its item
// unordered. makeWall also stores the item in the record's sc field, which requires the item to be
// owned by a shared_ptr already. The class table at the end offers the same tests by name.
void SortableCanvas::makeWall(const std::shared_ptr<runtime::Object>& w) {
    wall = w;
    type = SC_WALL;
    // A record without the back reference (not a wall) is wrapped as it is.
    if (w && w->classInfo().lookupField("sc"))
        w->setField("sc", runtime::Dynamic(std::static_pointer_cast<runtime::Object>(shared_from_this())));
}

// Nothing is written back to the record, unlike in makeWall. The reference is weak, so something
// else has to keep the subsector alive.
void SortableCanvas::makeSubs(const std::shared_ptr<runtime::Object>& s) {
    subs = s;
    type = SC_SUBS;
}

// A root has no record; the tests below settle it by its kind before they look for one.
void SortableCanvas::makeRoot() { type = SC_ROOT; }

// A subsector is named by the id of its floor. When the record or the floor is gone, the text of
// an empty Dynamic stands in for the id, and an item that is neither wall nor subsector gives
// INVALID!
std::string SortableCanvas::string_id() const {
    if (isWall()) {
        const auto w = wall.lock();
        return "Wall " + (w ? w->getField("id").toText() : runtime::Dynamic().toText());
    }
    if (isSubs()) {
        const auto s = subs.lock();
        const runtime::Dynamic floor = s ? s->getField("floor") : runtime::Dynamic();
        const auto f = floor.object();
        return "Subs " + (f ? f->getField("id").toText() : runtime::Dynamic().toText());
    }
    return "INVALID!";
}

namespace {

// The wall and subsector records are read through their member names: a
// face record answers x, y, s0_x .. s3_y, v0_x .. v3_z and nx .. nz and maps
// screen points with the pseudo-wall's formulas (a wall's operations of the
// same names are the same formulas); a box record answers x, y, s0_x .. s5_y,
// floor and psuedoWalls.

std::int32_t readInt(runtime::Object& o, std::string_view name) { return o.getProperty(name).toInt(); }
double readNumber(runtime::Object& o, std::string_view name) { return o.getProperty(name).toFloat(); }

/// The face geometry of a wall-like record; null for a missing record.
PsuedoWallPtr faceOf(const runtime::ObjectPtr& record) {
    if (!record) return nullptr;
    // A real pseudo-wall is returned itself, not copied, so its stored edge vectors and
    // determinant are used as they stand.
    if (auto p = std::dynamic_pointer_cast<PsuedoWall>(record)) return p;
    auto f = std::make_shared<PsuedoWall>();
    runtime::Object& o = *record;
    f->x = readInt(o, "x");
    f->y = readInt(o, "y");
    std::int32_t* s[] = {&f->s0_x, &f->s0_y, &f->s1_x, &f->s1_y, &f->s2_x, &f->s2_y, &f->s3_x, &f->s3_y};
    const char* sn[] = {"s0_x", "s0_y", "s1_x", "s1_y", "s2_x", "s2_y", "s3_x", "s3_y"};
    // Targets and names are paired by position, so a new entry must go to the same place in both
    // tables and the loop bound must grow with them.
    for (int i = 0; i < 8; ++i) *s[i] = readInt(o, sn[i]);
    double* v[] = {&f->v0_x, &f->v0_y, &f->v0_z, &f->v1_x, &f->v1_y, &f->v1_z, &f->v2_x, &f->v2_y,
                   &f->v2_z, &f->v3_x, &f->v3_y, &f->v3_z, &f->nx,   &f->ny,   &f->nz};
    const char* vn[] = {"v0_x", "v0_y", "v0_z", "v1_x", "v1_y", "v1_z", "v2_x", "v2_y",
                        "v2_z", "v3_x", "v3_y", "v3_z", "nx",   "ny",   "nz"};
    for (int i = 0; i < 15; ++i) *v[i] = readNumber(o, vn[i]);
    // The edge vectors and determinant follow from the corners.
    const auto wrap = [](std::int64_t x) { return static_cast<std::int32_t>(static_cast<std::uint32_t>(x)); };
    // The differences are taken in 64 bits and cut to their low 32, so an overflow wraps instead
    // of being undefined. With s0 at (0, 0), s1 at (4, 0) and s3 at (0, 3), the edges are (4, 0)
    // and (0, 3) and d is 0 * 0 - 4 * 3 = -12. Parallel edges give 0.
    f->b0_x = wrap(std::int64_t{f->s1_x} - f->s0_x);
    f->b0_y = wrap(std::int64_t{f->s1_y} - f->s0_y);
    f->b1_x = wrap(std::int64_t{f->s3_x} - f->s0_x);
    f->b1_y = wrap(std::int64_t{f->s3_y} - f->s0_y);
    f->d = wrap(std::int64_t{f->b0_y} * f->b1_x - std::int64_t{f->b0_x} * f->b1_y);
    return f;
}

/// The outline, floor and faces of a subsector-like record.
struct BoxRecord {
    std::int32_t x = 0, y = 0;
    std::int32_t s0_x = 0, s0_y = 0, s1_x = 0, s1_y = 0, s2_x = 0, s2_y = 0, s3_x = 0, s3_y = 0, s4_x = 0,
                 s4_y = 0, s5_x = 0, s5_y = 0;
    // Null when the record's floor holds no object.
    PsuedoWallPtr floor;
    std::vector<PsuedoWallPtr> psuedoWalls;
};

// Takes a reference, so callers have to rule out a missing record first. The outline is copied,
// but a floor or face that already is a pseudo-wall stays shared with the record.
BoxRecord boxOf(runtime::Object& o) {
    BoxRecord b;
    b.x = readInt(o, "x");
    b.y = readInt(o, "y");
    std::int32_t* s[] = {&b.s0_x, &b.s0_y, &b.s1_x, &b.s1_y, &b.s2_x, &b.s2_y,
                         &b.s3_x, &b.s3_y, &b.s4_x, &b.s4_y, &b.s5_x, &b.s5_y};
    const char* sn[] = {"s0_x", "s0_y", "s1_x", "s1_y", "s2_x", "s2_y",
                        "s3_x", "s3_y", "s4_x", "s4_y", "s5_x", "s5_y"};
    for (int i = 0; i < 12; ++i) *s[i] = readInt(o, sn[i]);
    b.floor = faceOf(o.getProperty("floor").object());
    if (const runtime::ListPtr faces = o.getProperty("psuedoWalls").list()) {
        // The walk runs over a copy, so a change to the record's own list cannot upset it. Entries
        // that are not pseudo-walls are dropped.
        const runtime::List snapshot = *faces;
        for (const runtime::Dynamic& e : snapshot)
            if (auto p = e.objectAs<PsuedoWall>()) b.psuedoWalls.push_back(std::move(p));
    }
    return b;
}

// The order of the kinds matters: WallSubs and SubsWall run the same test, but the first flips its
// sign. Missing means that at least one record is gone.
enum class Pair { WallWall, SubsSubs, WallSubs, SubsWall, Missing };

/// The kinds of two wall or subsector items whose records are present.
Pair pairOf(const SortableCanvas& a, const SortableCanvas& b, runtime::ObjectPtr& ra, runtime::ObjectPtr& rb) {
    // The locked pointers go out through ra and rb, which keeps both records alive while the
    // caller reads them.
    ra = a.isWall() ? a.wall.lock() : a.subs.lock();
    rb = b.isWall() ? b.wall.lock() : b.subs.lock();
    if (!ra || !rb) return Pair::Missing;
    if (a.isWall()) return b.isWall() ? Pair::WallWall : Pair::WallSubs;
    return b.isWall() ? Pair::SubsWall : Pair::SubsSubs;
}

// pairOf takes whatever is not a wall for a subsector, so both items have to pass this check
// before it is called.
bool knownKind(const SortableCanvas& c) { return c.isWall() || c.isSubs(); }

}  // namespace

// A root comes before any other item: -1 when a is the root, 1 when b is. Two roots, a null item
// or an unknown kind are reported as SC00 and give 0.
std::int32_t SortableCanvas::proximityTest(const SortableCanvasPtr& a, const SortableCanvasPtr& b) {
    if (a && b) {
        if (a->isRoot() && !b->isRoot()) return -1;
        if (!a->isRoot() && b->isRoot()) return 1;
        if (knownKind(*a) && knownKind(*b)) {
            runtime::ObjectPtr ra, rb;
            switch (pairOf(*a, *b, ra, rb)) {
            case Pair::WallWall: return wallProximityTest(*faceOf(ra), *faceOf(rb));
            case Pair::SubsSubs: return subsProximityTest(boxOf(*ra), boxOf(*rb));
            // The test takes the wall first, but its sign holds for the pair (subsector, wall). A
            // result of 1 therefore stays 1 for SubsWall and becomes -1 here.
            case Pair::WallSubs: return -wallSubsProximityTest(*faceOf(ra), boxOf(*rb));
            case Pair::SubsWall: return wallSubsProximityTest(*faceOf(rb), boxOf(*ra));
            case Pair::Missing: return 0;  // an item without its record is not ordered
            }
        }
    }
    facade::BrenicIsometric::brenicError("SC00", "SortableCanvas proximityTest given unknown type,type pair");
    return 0;
}

// Follows the same cases and signs as proximityTest but returns the overlap tests' double. A
// change to the dispatch of one belongs in the other too, or the two would disagree on a pair.
double SortableCanvas::proximityOverlap(const SortableCanvasPtr& a, const SortableCanvasPtr& b) {
    if (a && b) {
        if (a->isRoot() && !b->isRoot()) return -1.0;
        if (!a->isRoot() && b->isRoot()) return 1.0;
        if (knownKind(*a) && knownKind(*b)) {
            runtime::ObjectPtr ra, rb;
            switch (pairOf(*a, *b, ra, rb)) {
            case Pair::WallWall: return wallProximityOverlap(*faceOf(ra), *faceOf(rb));
            case Pair::SubsSubs: return subsProximityOverlap(boxOf(*ra), boxOf(*rb));
            case Pair::WallSubs: return -wallSubsProximityOverlap(*faceOf(ra), boxOf(*rb));
            case Pair::SubsWall: return wallSubsProximityOverlap(*faceOf(rb), boxOf(*ra));
            case Pair::Missing: return 0.0;
            }
        }
    }
    facade::BrenicIsometric::brenicError("SC01", "SortableCanvas proximityOverlap given unknown type,type pair");
    return 0.0;
}

// A missing face gives 0 without the error report that proximityTest makes for a null item.
std::int32_t SortableCanvas::psuedoWallProximityTest(const PsuedoWallPtr& p1, const PsuedoWallPtr& p2) {
    if (!p1 || !p2) return 0;
    return faceOrder(*p1, *p2, false);
}

// Decides whether an overlap is large enough to count. With share set, it must also reach the
// fraction SC_TINYPCT of both a1 and a2: were that fraction 0.01, areas of 400 and 100 would call
// for an overlap of at least 4. Polygons with a tiny angle are refused last.
bool SortableCanvas::overlapGate(const ClipPolygon& p, bool share, double a1, double a2) {
    if (p.size() < 3) return false;
    const double area = ClipManager::polygonArea(p);
    // The negated comparison also refuses an area that is not a number.
    if (!(area >= SC_TINY)) return false;
    if (share && (SC_TINYPCT * a1 > area || SC_TINYPCT * a2 > area)) return false;
    return !ClipManager::tinyAngleTest(p, SC_TINY_ANGLE);
}

// This is the mean of the corners, not the centroid of the area. The square (0, 0), (4, 0), (4,
// 4), (0, 4) gives (2, 2), but one more point at (2, 0) on its edge pulls the mean to (2, 1.6). An
// empty polygon gives (0, 0), as the loop with the division never runs.
void SortableCanvas::vertexMean(const ClipPolygon& p, double& cx, double& cy) {
    cx = 0;
    cy = 0;
    const double n = static_cast<double>(p.size());
    for (const ClipVertexPtr& v : p) {
        if (!v) continue;
        cx += v->x / n;
        cy += v->y / n;
    }
}

namespace {

// The product a . (b x c), which is the determinant of the three vectors. It is 0 when they lie in
// one plane, and swapping two of them flips its sign.
double triple(const double a[3], const double b[3], const double c[3]) {
    return a[0] * (b[1] * c[2] - b[2] * c[1]) + a[1] * (b[2] * c[0] - b[0] * c[2]) +
           a[2] * (b[0] * c[1] - b[1] * c[0]);
}

}  // namespace

// Drops w along n onto the floor's plane and writes the foot as f0 + al * (f1 - f0) + ga * (f3 -
// f0). For f0 (0, 0, 0), f1 (4, 0, 0), f3 (0, 4, 0) and n (0, 0, 1), the point (6, 1, 5) lands on
// (6, 1, 0), so al is 1.5, ga is 0.25 and the result is 1. The point (2, 1, 5) has al 0.5 and
// gives -1.
std::int32_t SortableCanvas::floorSideTest(double wx, double wy, double wz, const double n[3], const double f0[3],
                                           const double f1[3], const double f3[3], double* alpha, double* gamma) {
    const double w[3] = {wx, wy, wz};
    const double nn = n[0] * n[0] + n[1] * n[1] + n[2] * n[2];
    // Dividing by nn means that n need not have unit length, but it must not be zero.
    const double k = (n[0] * (f0[0] - w[0]) + n[1] * (f0[1] - w[1]) + n[2] * (f0[2] - w[2])) / nn;
    double q[3] = {w[0] + k * n[0], w[1] + k * n[1], w[2] + k * n[2]};
    double a0[3] = {f0[0], f0[1], f0[2]}, a1[3] = {f1[0], f1[1], f1[2]}, a3[3] = {f3[0], f3[1], f3[2]};
    // A floor in a coordinate plane through the origin would make the solve
    // singular; moving that coordinate off zero keeps it regular.
    for (int axis = 0; axis < 3; ++axis) {
        if (a0[axis] == 0 && a1[axis] == 0 && a3[axis] == 0) {
            a0[axis] += 0.1;
            a1[axis] += 0.1;
            a3[axis] += 0.1;
            // The foot moves together with the corners, so al and ga come out as they would
            // without the shift.
            q[axis] += 0.1;
        }
    }
    // Cramer's rule for q = al * a1 + be * a0 + ga * a3. The corners serve as vectors from the
    // origin, which is why their plane must not pass through it.
    const double det = triple(a1, a0, a3);
    const double al = triple(q, a0, a3) / det;
    const double ga = triple(a1, a0, q) / det;
    if (alpha) *alpha = al;
    if (gamma) *gamma = ga;
    // Only going past 1 counts as beyond the floor; negative coordinates still give -1.
    return (al > 1 || ga > 1) ? 1 : -1;
}

void SortableCanvas::traceOverlap(const std::string& a, const std::string& b, const ClipPolygon& p) {
    RUNTIME_TRACE(a);
    RUNTIME_TRACE(b);
    RUNTIME_TRACE(ClipManager::polygonString(p));
    auto angles = std::make_shared<runtime::List>();
    for (double v : ClipManager::polygonAngles(p)) angles->push_back(runtime::Dynamic(v));
    RUNTIME_TRACE(runtime::Dynamic(std::move(angles)));
}

namespace {

// The record tests by name: a missing record gives no order (0).

std::int32_t wallTestByName(const runtime::ObjectPtr& w1, const runtime::ObjectPtr& w2) {
    // Both records are checked before the conversion, because faceOf answers null for a missing
    // record and its result is dereferenced here.
    return w1 && w2 ? SortableCanvas::wallProximityTest(*faceOf(w1), *faceOf(w2)) : 0;
}
double wallOverlapByName(const runtime::ObjectPtr& w1, const runtime::ObjectPtr& w2) {
    return w1 && w2 ? SortableCanvas::wallProximityOverlap(*faceOf(w1), *faceOf(w2)) : 0.0;
}
std::int32_t subsTestByName(const runtime::ObjectPtr& s1, const runtime::ObjectPtr& s2) {
    return s1 && s2 ? SortableCanvas::subsProximityTest(boxOf(*s1), boxOf(*s2)) : 0;
}
double subsOverlapByName(const runtime::ObjectPtr& s1, const runtime::ObjectPtr& s2) {
    return s1 && s2 ? SortableCanvas::subsProximityOverlap(boxOf(*s1), boxOf(*s2)) : 0.0;
}
// The wall comes first and the sign is passed on unflipped, so callers by name get the order of
// (subsector, wall).
std::int32_t wallSubsTestByName(const runtime::ObjectPtr& w, const runtime::ObjectPtr& s) {
    return w && s ? SortableCanvas::wallSubsProximityTest(*faceOf(w), boxOf(*s)) : 0;
}
double wallSubsOverlapByName(const runtime::ObjectPtr& w, const runtime::ObjectPtr& s) {
    return w && s ? SortableCanvas::wallSubsProximityOverlap(*faceOf(w), boxOf(*s)) : 0.0;
}

}  // namespace

// The item tests are registered directly, while the wall and subsector tests go through the
// wrappers above, which take records and convert them to geometry.
RUNTIME_CLASS_TABLE(SortableCanvas, "game.render.SortableCanvas")
    RUNTIME_FIELD(type)
    RUNTIME_FIELD(wall)
    RUNTIME_FIELD(subs)
    RUNTIME_FIELD(wallGraphNode)
    RUNTIME_STATIC_FIELD_READONLY(SC_WALL)
    RUNTIME_STATIC_FIELD_READONLY(SC_SUBS)
    RUNTIME_STATIC_FIELD_READONLY(SC_ROOT)
    RUNTIME_STATIC_FIELD_READONLY(SC_TINY)
    RUNTIME_STATIC_FIELD_READONLY(SC_TINY_ANGLE)
    RUNTIME_STATIC_FIELD_READONLY(SC_TINYPCT)
    RUNTIME_METHOD(makeWall)
    RUNTIME_METHOD(makeSubs)
    RUNTIME_METHOD(makeRoot)
    RUNTIME_METHOD(isWall)
    RUNTIME_METHOD(isSubs)
    RUNTIME_METHOD(isRoot)
    RUNTIME_METHOD(string_id)
    RUNTIME_STATIC_METHOD(proximityTest)
    RUNTIME_STATIC_METHOD(proximityOverlap)
    RUNTIME_STATIC_METHOD(psuedoWallProximityTest)
    RUNTIME_STATIC_METHOD_AS("wallProximityTest", &wallTestByName)
    RUNTIME_STATIC_METHOD_AS("wallProximityOverlap", &wallOverlapByName)
    RUNTIME_STATIC_METHOD_AS("subsProximityTest", &subsTestByName)
    RUNTIME_STATIC_METHOD_AS("subsProximityOverlap", &subsOverlapByName)
    RUNTIME_STATIC_METHOD_AS("wallSubsProximityTest", &wallSubsTestByName)
    RUNTIME_STATIC_METHOD_AS("wallSubsProximityOverlap", &wallSubsOverlapByName)
    RUNTIME_CONSTRUCTOR()
RUNTIME_CLASS_TABLE_END(SortableCanvas)

}  // namespace game::render
