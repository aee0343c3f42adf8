// Items of the build-time draw order, their dispatch and the pairwise tests
// that do not depend on the geometry's type.

#include "game/render/SortableCanvas.h"

#include "game/ai/GenGraph.h"
#include "game/facade/BrenicIsometric.h"
#include "game/world/Subsector.h"
#include "game/world/Wall.h"
#include "runtime/ClassTable.h"
#include "runtime/Trace.h"

namespace game::render {

// Once `w` is non-null, this item must already be held by a shared pointer, because
// shared_from_this cannot hand one out for an object that has no owner. A null `w` still makes a
// wall item: string_id then gives "Wall null" and prepare leaves it not ready. `subs` is not
// cleared, since the readers go by `type`.
void SortableCanvas::makeWall(const std::shared_ptr<world::Wall>& w) {
    wall = w;
    type = SC_WALL;
    if (w) w->sc = std::static_pointer_cast<SortableCanvas>(shared_from_this());
}

void SortableCanvas::makeSubs(const std::shared_ptr<world::Subsector>& s) {
    subs = s;
    type = SC_SUBS;
}

void SortableCanvas::makeRoot() { type = SC_ROOT; }

// A root has no name of its own and gives "INVALID!" too. A subsector goes by its floor's id, so
// "Subs null" means either that the subsector is gone or that it has no floor.
std::string SortableCanvas::string_id() const {
    if (isWall()) {
        const auto w = wall.lock();
        return "Wall " + (w ? std::to_string(w->id) : std::string("null"));
    }
    if (isSubs()) {
        const auto s = subs.lock();
        return "Subs " + (s && s->floor ? std::to_string(s->floor->id) : std::string("null"));
    }
    return "INVALID!";
}

SortableCanvas::Item SortableCanvas::item() const {
    // The sector keeps the wall and the subsector while its items are paired.
    return {type, wall.lock().get(), subs.lock().get()};
}

namespace {

// Keeps other kinds away from itemOrder, which would read them as subsectors. Two roots fail here
// as well and end in the error report.
bool knownKind(std::int32_t type) { return type == SortableCanvas::SC_WALL || type == SortableCanvas::SC_SUBS; }

}  // namespace

// Takes the outlines once per item, so that one Prepared can serve in many preparedOrder calls.
// The result holds raw pointers, so the geometry must outlive it and must not move while it is in
// use.
SortableCanvas::Prepared SortableCanvas::prepare(const Item& item) {
    Prepared p;
    p.item = item;
    // Anything but a wall is read as a subsector, as itemOrder reads it.
    if (item.type == SC_WALL) {
        p.ready = item.wall != nullptr;
        if (p.ready) p.outline = outlineOf(*item.wall);
    } else if (item.subs) {
        p.ready = true;
        p.outline = outlineOf(*item.subs);
        // Index i here must stay face i of psuedoWalls, because boxOrder pairs the two lists by
        // index.
        p.faces = faceOutlinesOf(*item.subs);
    }
    return p;
}

std::int32_t SortableCanvas::preparedOrder(const Prepared& a, const Prepared& b) {
    // Has to come first: the branches below dereference the pointer that `ready` vouches for.
    if (!a.ready || !b.ready) return 0;
    const bool aWall = a.item.type == SC_WALL, bWall = b.item.type == SC_WALL;
    if (aWall && bWall) return faceOrder(*a.item.wall, a.outline, *b.item.wall, b.outline, true);
    if (!aWall && !bWall) return boxOrder(*a.item.subs, a.outline, a.faces, *b.item.subs, b.outline, b.faces);
    // faceBoxOrder answers for the subsector relative to the wall: +1 draws the subsector first.
    // With the wall as `a` that same finding is -1, hence the minus; with the subsector as `a` the
    // sign already fits.
    if (aWall) return -faceBoxOrder(*a.item.wall, a.outline, *b.item.subs, b.outline);
    return faceBoxOrder(*b.item.wall, b.outline, *a.item.subs, a.outline);
}

std::int32_t SortableCanvas::itemOrder(const Item& a, const Item& b) { return preparedOrder(prepare(a), prepare(b)); }

std::int32_t SortableCanvas::proximityTest(const SortableCanvasPtr& a, const SortableCanvasPtr& b) {
    if (a && b) {
        if (a->isRoot() && !b->isRoot()) return -1;
        if (!a->isRoot() && b->isRoot()) return 1;
        if (knownKind(a->type) && knownKind(b->type)) {
            // These locals keep the geometry alive during the comparison, as Item carries bare
            // pointers.
            const auto wa = a->wall.lock(), wb = b->wall.lock();
            const auto sa = a->subs.lock(), sb = b->subs.lock();
            return itemOrder({a->type, wa.get(), sa.get()}, {b->type, wb.get(), sb.get()});
        }
    }
    // Reached by a null item, two roots or a kind that is neither wall nor subsector.
    facade::BrenicIsometric::brenicError("SC00", "SortableCanvas proximityTest given unknown type,type pair");
    return 0;
}

// Gives the overlap's area without the limits of valuesGate, so a sliver that proximityTest
// refuses can still show a value here. The minus for a wall paired with a subsector reflects the
// argument order, not the depth.
double SortableCanvas::proximityOverlap(const SortableCanvasPtr& a, const SortableCanvasPtr& b) {
    if (a && b) {
        if (a->isRoot() && !b->isRoot()) return -1.0;
        if (!a->isRoot() && b->isRoot()) return 1.0;
        if (knownKind(a->type) && knownKind(b->type)) {
            const auto wa = a->wall.lock(), wb = b->wall.lock();
            const auto sa = a->subs.lock(), sb = b->subs.lock();
            const bool aWall = a->isWall(), bWall = b->isWall();
            // Tests just the pointer that matches each item's kind. Expired geometry is answered
            // quietly with 0.0, without the SC01 report.
            if ((aWall ? !wa : !sa) || (bWall ? !wb : !sb)) return 0.0;
            if (aWall && bWall) return wallProximityOverlap(*wa, *wb);
            if (!aWall && !bWall) return subsProximityOverlap(*sa, *sb);
            if (aWall) return -wallSubsProximityOverlap(*wa, *sb);
            return wallSubsProximityOverlap(*wb, *sa);
        }
    }
    facade::BrenicIsometric::brenicError("SC01", "SortableCanvas proximityOverlap given unknown type,type pair");
    return 0.0;
}

// Equal depths give -1 whichever face comes first.
std::int32_t SortableCanvas::psuedoWallProximityTest(const PsuedoWallPtr& p1, const PsuedoWallPtr& p2) {
    if (!p1 || !p2) return 0;
    return faceOrder(*p1, outlineOf(*p1), *p2, outlineOf(*p2), false);
}

bool SortableCanvas::valuesGate(const double* p, int n, bool share, double a1, double a2) {
    if (n < 3) return false;
    const ring::Values clipped{p, std::size_t(n)};
    const double area = ring::area(clipped);
    // Written as a negated >= so that NaN is refused along with small and negative areas.
    if (!(area >= SC_TINY)) return false;
    // The overlap must reach the share of both outlines. With areas 400 and 50 and an overlap of
    // 3, the first asks for 0.01 * 400 = 4, so the pair is refused although the second asks for
    // just 0.5.
    if (share && (SC_TINYPCT * a1 > area || SC_TINYPCT * a2 > area)) return false;
    return !ring::tinyAngle(clipped, SC_TINY_ANGLE);
}

namespace {

// Scalar triple product a . (b x c), the determinant with rows a, b and c. It is zero when the
// three vectors lie in one plane through the origin.
double triple(const double a[3], const double b[3], const double c[3]) {
    return a[0] * (b[1] * c[2] - b[2] * c[1]) + a[1] * (b[2] * c[0] - b[0] * c[2]) +
           a[2] * (b[0] * c[1] - b[1] * c[0]);
}

}  // namespace

// Drops the wall point onto the floor plane and solves foot = alpha F1 + beta F0 + gamma F3 by
// Cramer's rule. Off the origin the three weights of a point in the plane add up to 1, so alpha
// and gamma are also its coordinates from F0. For F0 (0,0,0), F1 (4,0,0), F3 (0,2,0) and wall
// point (6,1,5) the foot is (6,1,0), alpha 1.5 and gamma 0.5, which gives +1.
std::int32_t SortableCanvas::floorSideTest(double wx, double wy, double wz, const double n[3], const double f0[3],
                                           const double f1[3], const double f3[3], double* alpha, double* gamma) {
    const double w[3] = {wx, wy, wz};
    const double nn = n[0] * n[0] + n[1] * n[1] + n[2] * n[2];
    // Dividing by n . n lets the normal have any nonzero length. With n (0,0,2), the floor at z =
    // 1 and the point at z = 5, k is -8 / 4 = -2 and the foot lands at z = 1.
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
            // The foot moves with the corners; shifting all four alike leaves alpha and gamma
            // unchanged.
            q[axis] += 0.1;
        }
    }
    const double det = triple(a1, a0, a3);
    const double al = triple(q, a0, a3) / det;
    const double ga = triple(a1, a0, q) / det;
    if (alpha) *alpha = al;
    if (gamma) *gamma = ga;
    // Negative coordinates and exactly 1 count as -1, so just the sides beyond F1 and F3 matter.
    // NaN fails both comparisons and also ends as -1.
    return (al > 1 || ga > 1) ? 1 : -1;
}

void SortableCanvas::traceOverlap(const std::string& a, const std::string& b, const ClipPolygon& p) {
    RUNTIME_TRACE(a);
    RUNTIME_TRACE(b);
    RUNTIME_TRACE(ClipManager::polygonString(p));
    auto angles = std::make_shared<runtime::List>();
    // Boxed into one list so that the angles go out as a single trace value.
    for (double v : ClipManager::polygonAngles(p)) angles->push_back(runtime::Dynamic(v));
    RUNTIME_TRACE(runtime::Dynamic(std::move(angles)));
}

namespace {

// The tests by name: a missing wall or subsector gives no order (0).

using WallPtr = std::shared_ptr<world::Wall>;
using SubsPtr = std::shared_ptr<world::Subsector>;

// The tests are templates over references; this wrapper and the five below fix the types and
// accept shared pointers that may be null.
std::int32_t wallTestByName(const WallPtr& w1, const WallPtr& w2) {
    return w1 && w2 ? SortableCanvas::wallProximityTest(*w1, *w2) : 0;
}
// Also writes the overlap trace when the clip leaves three or more vertices.
double wallOverlapByName(const WallPtr& w1, const WallPtr& w2) {
    return w1 && w2 ? SortableCanvas::wallProximityOverlap(*w1, *w2) : 0.0;
}
std::int32_t subsTestByName(const SubsPtr& s1, const SubsPtr& s2) {
    return s1 && s2 ? SortableCanvas::subsProximityTest(*s1, *s2) : 0;
}
double subsOverlapByName(const SubsPtr& s1, const SubsPtr& s2) {
    return s1 && s2 ? SortableCanvas::subsProximityOverlap(*s1, *s2) : 0.0;
}
// The wall comes first here, yet the sign is the subsector's: +1 draws the subsector before the
// wall, without the flip that proximityTest applies.
std::int32_t wallSubsTestByName(const WallPtr& w, const SubsPtr& s) {
    return w && s ? SortableCanvas::wallSubsProximityTest(*w, *s) : 0;
}
double wallSubsOverlapByName(const WallPtr& w, const SubsPtr& s) {
    return w && s ? SortableCanvas::wallSubsProximityOverlap(*w, *s) : 0.0;
}

}  // namespace

// The six wrappers are registered under the names of the tests they guard, so a call by name gets
// their null handling. A renamed entry here changes what such callers must ask for.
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
