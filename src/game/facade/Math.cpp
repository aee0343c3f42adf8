// The isometric math that the facade offers to behaviours.

#include "game/facade/BrenicEngine.h"
#include "game/iso/IsometricUtils.h"

namespace game::facade {

using iso::IsometricUtils;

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

}  // namespace game::facade
