// The isometric math that the facade offers to behaviours.

#include "game/facade/BrenicEngine.h"

#include <vector>
#include "game/iso/IsometricUtils.h"
#include "game/render/ClipManager.h"

namespace game::facade {

using iso::IsometricUtils;

// Hands line crossing, point tests and random draws to the isometric helpers, and clipping to the
// clip manager, and returns their results unchanged. Arguments are not checked here, so parallel
// lines, flat quadrilaterals or a deviation of zero are left to the called functions.
bool BrenicEngine::linesIntersect(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                                  double y4) {
    return IsometricUtils::linesIntersect(x1, y1, x2, y2, x3, y3, x4, y4);
}

bool BrenicEngine::pointInQuadrilateral(double px, double py, double x1, double y1, double x2, double y2, double x3,
                                        double y3, double x4, double y4) {
    return IsometricUtils::pointInQuadrilateral(px, py, x1, y1, x2, y2, x3, y3, x4, y4);
}

double BrenicEngine::randomNormal(double mean, double deviation) {
    return IsometricUtils::randomNormal(mean, deviation);
}

// Takes four x, y pairs for quadrilateral a and then four for b. All sixteen are doubles, so a
// swapped pair still compiles; keep the order the same in the declaration, here and in the
// forwarded call.
std::vector<std::vector<double>> BrenicEngine::clipQuadrilateralAsArray(double ax0, double ay0, double ax1, double ay1,
                                                                       double ax2, double ay2, double ax3, double ay3,
                                                                       double bx0, double by0, double bx1, double by1,
                                                                       double bx2, double by2, double bx3,
                                                                       double by3) {
    return render::ClipManager::clipQuadrilateralAsArray(ax0, ay0, ax1, ay1, ax2, ay2, ax3, ay3, bx0, by0, bx1, by1,
                                                         bx2, by2, bx3, by3);
}

}  // namespace game::facade
