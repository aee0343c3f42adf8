// The facade's grid settings and cells, and the start of an isometric scene.

#include <algorithm>
#include <cstdint>

#include "com/corvex/Engine.h"
#include "game/facade/BrenicEngine.h"
#include "game/facade/BrenicIsometric.h"
#include "game/iso/IsometricUtils.h"
#include "game/render/DrawStack.h"

namespace game::facade {

std::int32_t BrenicEngine::getDimension(std::int32_t index) {
    switch (index) {
        case 0: return BrenicIsometric::gridWidth;
        case 1: return BrenicIsometric::gridHeight;
        case 2: return BrenicIsometric::gridDepth;
        case 3: return BrenicIsometric::nColumns;
        case 4: return BrenicIsometric::nRows;
        case 5: return BrenicIsometric::nLevels;
        case 6:
            // No grid width yet: no whole block fits.
            if (BrenicIsometric::gridWidth <= 0) return 0;
            return com::corvex::Engine::sceneWidth / BrenicIsometric::gridWidth;
        default: return -1;
    }
}

std::int32_t BrenicEngine::getTileDimension(std::int32_t index) {
    switch (index) {
        case 0:
        case 1: return BrenicIsometric::tileSize;
        case 2: return BrenicIsometric::tileDepth;
        default: return -1;
    }
}

std::int32_t BrenicEngine::rowAtGridY(double y) { return iso::IsometricUtils::rowAtGridY(y); }

std::int32_t BrenicEngine::columnAtGridX(double x) { return iso::IsometricUtils::columnAtGridX(x); }

std::int32_t BrenicEngine::levelAtGridZ(double z) { return iso::IsometricUtils::levelAtGridZ(z); }

void BrenicEngine::newIsometricScene(std::int32_t gridDepth, std::int32_t tileDepth, std::int32_t conversionMode) {
    if (!BrenicIsometric::engineInitialize(gridDepth, tileDepth, conversionMode)) return;
    // A scene started here draws by the bucketed draw stack (renderScene),
    // which nothing else prepares: its buckets reach the grid's far corner,
    // the table's size at most.
    using render::DrawStack;
    const std::int64_t far = std::int64_t(DrawStack::bucketIndex(BrenicIsometric::gridWidth, BrenicIsometric::gridHeight,
                                                                 BrenicIsometric::gridDepth, 0)) +
                             1;
    DrawStack::initDrawStack(std::int32_t(std::clamp<std::int64_t>(far, 0, DrawStack::TDXL - 1)),
                             BrenicIsometric::nRows, BrenicIsometric::nColumns);
}

}  // namespace game::facade
