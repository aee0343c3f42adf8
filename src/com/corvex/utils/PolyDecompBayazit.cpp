#include "com/corvex/utils/PolyDecompBayazit.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "runtime/ClassTable.h"
#include "runtime/Failure.h"

namespace com::corvex::utils {

namespace {
constexpr double MIN_NORMAL = 2.2250738585072014e-308;
constexpr double MAX_DIST = 1.7976931348623157e308;

const Point& given(const PointPtr& p) {
    if (!p) throw runtime::Failure("Null Object Reference");
    return *p;
}
}  // namespace

PolyDecompBayazit::PolyDecompBayazit(const std::vector<PointPtr>& pts) {
    setPoints(pts);
    combineClosePoints();
    combineColinearPoints();
    makeCCW();
}

PolyDecompBayazit::Piece PolyDecompBayazit::create(const std::vector<PointPtr>& pts) {
    return std::make_shared<PolyDecompBayazit>(pts);
}

void PolyDecompBayazit::setPoints(const std::vector<PointPtr>& pts) {
    points.clear();
    for (const PointPtr& p : pts)
        if (p) points.push_back(p);
}

const PointPtr& PolyDecompBayazit::at(int i) const {
    static const PointPtr none;
    int64_t n = static_cast<int64_t>(points.size());
    if (n == 0) return none;
    int64_t k = (n + i) % n;
    if (k < 0) return none;
    return points[static_cast<std::size_t>(k)];
}

bool PolyDecompBayazit::isReflex(int i) const { return right(at(i - 1), at(i), at(i + 1)); }

std::vector<PointPtr> PolyDecompBayazit::range(int lower, int upper, const PointPtr& extra) const {
    int64_t n = static_cast<int64_t>(points.size());
    std::vector<PointPtr> out;
    auto take = [&](int64_t from, int64_t to) {
        for (int64_t k = std::max<int64_t>(from, 0); k <= to && k < n; ++k)
            out.push_back(points[static_cast<std::size_t>(k)]);
    };
    if (lower < upper) {
        take(lower, upper);
    } else {
        take(lower, n - 1);
        take(0, upper);
    }
    if (extra) out.push_back(extra);
    return out;
}

PolyDecompBayazit::Piece PolyDecompBayazit::polyFromRange(int lower, int upper) const {
    return create(range(lower, upper, nullptr));
}

void PolyDecompBayazit::combineClosePoints() {
    int n = static_cast<int>(points.size());
    std::vector<PointPtr> kept;
    for (int i = 0; i < n; ++i)
        if (sqdist(at(i), at(i + 1)) > MIN_NORMAL) kept.push_back(at(i));
    points = std::move(kept);
}

void PolyDecompBayazit::combineColinearPoints() {
    int n = static_cast<int>(points.size());
    std::vector<PointPtr> kept;
    for (int i = 0; i < n; ++i)
        if (getIntersection(at(i - 1), at(i), at(i), at(i + 1))) kept.push_back(at(i));
    points = std::move(kept);
}

void PolyDecompBayazit::makeCCW() {
    int n = static_cast<int>(points.size());
    // An outline that the first two steps emptied has no lowest point.
    if (n == 0) return;
    int b = 0;
    for (int i = 1; i < n; ++i) {
        if (at(i)->y < at(b)->y || (at(i)->y == at(b)->y && at(i)->x > at(b)->x)) b = i;
    }
    if (!left(at(b - 1), at(b), at(b + 1))) std::reverse(points.begin(), points.end());
}

double PolyDecompBayazit::area(const PointPtr& pa, const PointPtr& pb, const PointPtr& pc) {
    const Point &a = given(pa), &b = given(pb), &c = given(pc);
    return (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
}
bool PolyDecompBayazit::left(const PointPtr& a, const PointPtr& b, const PointPtr& c) { return area(a, b, c) > 0; }
bool PolyDecompBayazit::leftOn(const PointPtr& a, const PointPtr& b, const PointPtr& c) {
    return area(a, b, c) >= 0;
}
bool PolyDecompBayazit::right(const PointPtr& a, const PointPtr& b, const PointPtr& c) { return area(a, b, c) < 0; }
bool PolyDecompBayazit::rightOn(const PointPtr& a, const PointPtr& b, const PointPtr& c) {
    return area(a, b, c) <= 0;
}
double PolyDecompBayazit::sqdist(const PointPtr& pa, const PointPtr& pb) {
    const Point &a = given(pa), &b = given(pb);
    double dx = b.x - a.x;
    double dy = b.y - a.y;
    return dx * dx + dy * dy;
}

PointPtr PolyDecompBayazit::getIntersection(const PointPtr& ps1, const PointPtr& pe1, const PointPtr& ps2,
                                            const PointPtr& pe2) {
    const Point &s1 = given(ps1), &e1 = given(pe1), &s2 = given(ps2), &e2 = given(pe2);
    double a1 = e1.y - s1.y;
    double b1 = s1.x - e1.x;
    double c1 = a1 * s1.x + b1 * s1.y;
    double a2 = e2.y - s2.y;
    double b2 = s2.x - e2.x;
    double c2 = a2 * s2.x + b2 * s2.y;
    double det = a1 * b2 - a2 * b1;
    if (!(std::fabs(det) > MIN_NORMAL)) return nullptr;
    return std::make_shared<Point>((b2 * c1 - b1 * c2) / det, (a1 * c2 - a2 * c1) / det);
}

namespace {
int orient(const PointPtr& a, const PointPtr& b, const PointPtr& c) {
    double v = PolyDecompBayazit::area(a, b, c);
    return (v > 0) - (v < 0);
}
bool onSegment(const PointPtr& pa, const PointPtr& pb, const PointPtr& pp) {
    const Point &a = *pa, &b = *pb, &p = *pp;
    return std::min(a.x, b.x) <= p.x && p.x <= std::max(a.x, b.x) && std::min(a.y, b.y) <= p.y &&
           p.y <= std::max(a.y, b.y);
}
// Closed segments a-b and c-d share a point.
bool segmentsMeet(const PointPtr& a, const PointPtr& b, const PointPtr& c, const PointPtr& d) {
    int o1 = orient(a, b, c), o2 = orient(a, b, d), o3 = orient(c, d, a), o4 = orient(c, d, b);
    if (o1 != o2 && o3 != o4) return true;
    return (o1 == 0 && onSegment(a, b, c)) || (o2 == 0 && onSegment(a, b, d)) ||
           (o3 == 0 && onSegment(c, d, a)) || (o4 == 0 && onSegment(c, d, b));
}
}  // namespace

bool PolyDecompBayazit::canSee(int a, int b) const {
    int n = static_cast<int>(points.size());
    for (int k = 0; k < n; ++k) {
        int k1 = (k + 1) % n;
        if (k == a || k == b || k1 == a || k1 == b) continue;
        if (segmentsMeet(at(a), at(b), at(k), at(k1))) return false;
    }
    return true;
}

bool PolyDecompBayazit::split(Piece& first, Piece& second) const {
    int n = static_cast<int>(points.size());
    int i = 0;
    while (i < n && !isReflex(i)) ++i;
    if (i == n) return false;

    double lowerDist = MAX_DIST, upperDist = MAX_DIST;
    int lowerIndex = 0, upperIndex = 0;
    PointPtr lowerPoint, upperPoint;
    const PointPtr& prev = at(i - 1);
    const PointPtr& cur = at(i);
    const PointPtr& next = at(i + 1);
    for (int j = 0; j < n; ++j) {
        if (left(prev, cur, at(j)) && rightOn(prev, cur, at(j - 1))) {
            PointPtr p = getIntersection(prev, cur, at(j), at(j - 1));
            // Parallel lines cannot meet; only a non-simple outline gets here.
            if (p && right(next, cur, p)) {
                double d = sqdist(cur, p);
                if (d < lowerDist) {
                    lowerDist = d;
                    lowerPoint = p;
                    lowerIndex = j;
                }
            }
        }
        if (left(next, cur, at(j + 1)) && rightOn(next, cur, at(j))) {
            PointPtr p = getIntersection(next, cur, at(j), at(j + 1));
            if (p && left(prev, cur, p)) {
                double d = sqdist(cur, p);
                if (d < upperDist) {
                    upperDist = d;
                    upperPoint = p;
                    upperIndex = j;
                }
            }
        }
    }

    Piece lower, upper;
    if (lowerIndex == (upperIndex + 1) % n && lowerPoint && upperPoint) {
        auto s = std::make_shared<Point>((lowerPoint->x + upperPoint->x) * 0.5,
                                         (lowerPoint->y + upperPoint->y) * 0.5);
        // The new point joins each piece before its clean-up: without it the
        // rest of a piece can look clockwise, and reversing it and then
        // appending the point would give a crossed outline.
        lower = create(range(i, upperIndex, s));
        upper = create(range(lowerIndex, i, s));
    } else {
        if (lowerIndex > upperIndex) upperIndex += n;
        double closestDist = MAX_DIST;
        int closestIndex = -1;
        for (int j = lowerIndex; j <= upperIndex; ++j) {
            // The nearest vertex inside the wedge may be hidden behind another
            // part of the outline; cutting to it would give overlapping pieces.
            if (leftOn(prev, cur, at(j)) && rightOn(next, cur, at(j)) &&
                sqdist(cur, at(j)) < closestDist && canSee(i, j % n)) {
                closestDist = sqdist(cur, at(j));
                closestIndex = j % n;
            }
        }
        // No vertex to cut to happens only for an outline that is not simple;
        // such a piece cannot be made convex and is dropped.
        if (closestIndex < 0) return true;
        lower = polyFromRange(i, closestIndex);
        upper = polyFromRange(closestIndex, i);
    }
    if (lower->points.size() < upper->points.size()) {
        first = std::move(lower);
        second = std::move(upper);
    } else {
        first = std::move(upper);
        second = std::move(lower);
    }
    return true;
}

// Runs on an explicit stack, not by recursion, so that an outline with many
// reflex vertices cannot overflow the call stack. A non-simple outline may
// split into a piece as large as itself again and again; the work limit ends
// that without reporting pieces that were never made convex.
void PolyDecompBayazit::decompose(const Callback& callback) {
    if (points.size() < 3 || !callback) return;
    const std::size_t limit = 16 * points.size() + 64;
    std::size_t steps = 0;
    std::vector<Piece> stack;
    // A decomposer made without shared ownership hands itself out unowned.
    Piece self = std::static_pointer_cast<PolyDecompBayazit>(weak_from_this().lock());
    if (!self) self = Piece(Piece{}, this);
    stack.push_back(std::move(self));
    while (!stack.empty()) {
        Piece piece = std::move(stack.back());
        stack.pop_back();
        if (piece->points.size() < 3) continue;
        if (++steps > limit) return;
        Piece first, second;
        if (!piece->split(first, second)) {
            callback(piece);
            continue;
        }
        if (second) stack.push_back(std::move(second));
        if (first) stack.push_back(std::move(first));
    }
}

RUNTIME_CLASS_TABLE(PolyDecompBayazit, "com.corvex.utils.PolyDecompBayazit")
    // A written list keeps its points only: the outline never holds null.
    RUNTIME_ACCESSOR(points, getPoints, setPoints)
    RUNTIME_METHOD(at)
    RUNTIME_METHOD(isReflex)
    RUNTIME_METHOD(decompose)
    RUNTIME_METHOD(polyFromRange)
    RUNTIME_METHOD(combineClosePoints)
    RUNTIME_METHOD(combineColinearPoints)
    RUNTIME_METHOD(makeCCW)
    RUNTIME_STATIC_METHOD(create)
    RUNTIME_STATIC_METHOD(area)
    RUNTIME_STATIC_METHOD(left)
    RUNTIME_STATIC_METHOD(leftOn)
    RUNTIME_STATIC_METHOD(right)
    RUNTIME_STATIC_METHOD(rightOn)
    RUNTIME_STATIC_METHOD(sqdist)
    RUNTIME_STATIC_METHOD(getIntersection)
    RUNTIME_CONSTRUCTOR(std::vector<PointPtr>)
RUNTIME_CLASS_TABLE_END(PolyDecompBayazit)

}  // namespace com::corvex::utils
