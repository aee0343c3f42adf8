#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "com/corvex/utils/GeomPoint.h"
#include "runtime/Class.h"
#include "runtime/Object.h"

namespace com::corvex::utils {

/// Bayazit's decomposition of a simple polygon into convex pieces. The
/// constructor cleans a copy of the outline (coinciding points, points on a
/// straight run, orientation); the caller's list is never changed and the
/// points are shared, not copied.
class PolyDecompBayazit : public runtime::Object {
    RUNTIME_CLASS(PolyDecompBayazit, runtime::Object)
    using Piece = std::shared_ptr<PolyDecompBayazit>;
    using Callback = std::function<void(const Piece&)>;

    std::vector<PointPtr> points;

    explicit PolyDecompBayazit(const std::vector<PointPtr>& points);
    static Piece create(const std::vector<PointPtr>& points);

    /// Hands every convex piece to `callback`, depth first, the side of each
    /// split with fewer points first.
    void decompose(const Callback& callback);

    /// Point at (n + i) rem n; defined for a non-empty list and i >= -n.
    const PointPtr& at(int i) const;
    bool isReflex(int i) const;
    /// New cleaned piece of the points lower..upper, wrapping past the end.
    Piece polyFromRange(int lower, int upper) const;

    void combineClosePoints();
    void combineColinearPoints();
    void makeCCW();

    /// Twice the signed area of the triangle; > 0 when c is left of a->b (y up).
    static double area(const Point& a, const Point& b, const Point& c);
    static bool left(const Point& a, const Point& b, const Point& c);
    static bool leftOn(const Point& a, const Point& b, const Point& c);
    static bool right(const Point& a, const Point& b, const Point& c);
    static bool rightOn(const Point& a, const Point& b, const Point& c);
    static double sqdist(const Point& a, const Point& b);
    /// Crossing of the two infinite lines, or null when they are parallel.
    static PointPtr getIntersection(const Point& s1, const Point& e1, const Point& s2,
                                    const Point& e2);

    /// The diagonal from vertex a to vertex b crosses no edge that does not end at a or b.
    bool canSee(int a, int b) const;

private:
    /// Points lower..upper, wrapping past the end, then `extra` when given.
    std::vector<PointPtr> range(int lower, int upper, const PointPtr& extra) const;
    /// One step of the decomposition: false when this piece is convex;
    /// otherwise the two pieces in the order they are to be decomposed (both
    /// null when the piece cannot be split).
    bool split(Piece& first, Piece& second) const;
};

}  // namespace com::corvex::utils
