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

    /// Never holds null.
    std::vector<PointPtr> points;

    /// Null entries of the list are left out.
    explicit PolyDecompBayazit(const std::vector<PointPtr>& points);
    static Piece create(const std::vector<PointPtr>& points);

    /// Hands every convex piece to `callback`, depth first, the side of each
    /// split with fewer points first.
    void decompose(const Callback& callback);

    /// Point at (n + i) rem n; null outside the list (an empty one, i < -n).
    const PointPtr& at(int i) const;
    bool isReflex(int i) const;
    /// New cleaned piece of the points lower..upper, wrapping past the end;
    /// indexes outside the list are left out.
    Piece polyFromRange(int lower, int upper) const;

    void combineClosePoints();
    void combineColinearPoints();
    void makeCCW();

    // Points given by name may be missing: a missing point fails
    // (runtime::Failure) rather than being read.
    /// Twice the signed area of the triangle; > 0 when c is left of a->b (y up).
    static double area(const PointPtr& a, const PointPtr& b, const PointPtr& c);
    static bool left(const PointPtr& a, const PointPtr& b, const PointPtr& c);
    static bool leftOn(const PointPtr& a, const PointPtr& b, const PointPtr& c);
    static bool right(const PointPtr& a, const PointPtr& b, const PointPtr& c);
    static bool rightOn(const PointPtr& a, const PointPtr& b, const PointPtr& c);
    static double sqdist(const PointPtr& a, const PointPtr& b);
    /// Crossing of the two infinite lines, or null when they are parallel.
    static PointPtr getIntersection(const PointPtr& s1, const PointPtr& e1, const PointPtr& s2,
                                    const PointPtr& e2);

private:
    /// The diagonal from vertex a to vertex b crosses no edge that does not end at a or b.
    bool canSee(int a, int b) const;
    const std::vector<PointPtr>& getPoints() const { return points; }
    void setPoints(const std::vector<PointPtr>& pts);
    /// Points lower..upper, wrapping past the end, then `extra` when given.
    std::vector<PointPtr> range(int lower, int upper, const PointPtr& extra) const;
    /// One step of the decomposition: false when this piece is convex;
    /// otherwise the two pieces in the order they are to be decomposed (both
    /// null when the piece cannot be split).
    bool split(Piece& first, Piece& second) const;
};

}  // namespace com::corvex::utils
