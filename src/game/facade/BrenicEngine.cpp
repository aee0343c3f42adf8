// The facade's member table and the reset of its statics.

#include "game/facade/BrenicEngine.h"

#include "platform/display/BitmapData.h"
#include "runtime/ClassTable.h"
#include "runtime/Statics.h"

namespace game::facade {

void BrenicEngine::resetStatics() {
    storedRamUsage = 0;
    DLit = nullptr;
}

RUNTIME_CLASS_TABLE(BrenicEngine, "game.facade.BrenicEngine")
    // the error log
    RUNTIME_STATIC_METHOD(errorCodes)
    RUNTIME_STATIC_METHOD(errorState)
    RUNTIME_STATIC_METHOD(hasErrors)
    RUNTIME_STATIC_METHOD(errors)
    RUNTIME_STATIC_METHOD(resetErrors)
    RUNTIME_STATIC_METHOD(userError)
    // memory
    RUNTIME_STATIC_METHOD(rammb)
    RUNTIME_STATIC_METHOD(ramusage)
    RUNTIME_STATIC_METHOD(updateramusage)
    // grid settings and cells
    RUNTIME_STATIC_METHOD(getDimension)
    RUNTIME_STATIC_METHOD(getTileDimension)
    RUNTIME_STATIC_METHOD(rowAtGridY)
    RUNTIME_STATIC_METHOD(columnAtGridX)
    RUNTIME_STATIC_METHOD(levelAtGridZ)
    RUNTIME_STATIC_METHOD(newIsometricScene)
    // the isometric math
    RUNTIME_STATIC_METHOD(linesIntersect)
    RUNTIME_STATIC_METHOD(pointInQuadrilateral)
    RUNTIME_STATIC_METHOD(randomNormal)
    RUNTIME_STATIC_METHOD(clipQuadrilateralAsArray)
    // the resource definitions
    RUNTIME_STATIC_METHOD(readIndex)
    RUNTIME_STATIC_METHOD(readAssets)
    RUNTIME_STATIC_METHOD(restart)
    RUNTIME_STATIC_METHOD(mapCount)
    RUNTIME_STATIC_METHOD(chunksToLoad)
    RUNTIME_STATIC_METHOD(chunksLoaded)
    RUNTIME_STATIC_METHOD(listNormals)
    RUNTIME_STATIC_METHOD(listPaletteDescriptions)
    RUNTIME_STATIC_METHOD(getImageFromResource)
    RUNTIME_STATIC_METHOD(listResources)
    // the graphics test image
    RUNTIME_STATIC_FIELD(DLit)
    RUNTIME_STATIC_METHOD(settempimage)
    RUNTIME_STATIC_METHOD(drawtest)
    // the prompt line and the floating labels
    RUNTIME_STATIC_METHOD(send_to_char_gb)
    RUNTIME_STATIC_METHOD(send_to_char)
    RUNTIME_STATIC_METHOD(updatePrompt)
    RUNTIME_STATIC_METHOD(getPrompt)
    RUNTIME_STATIC_METHOD(clearPrompt)
    RUNTIME_STATIC_METHOD(updateMessages)
    RUNTIME_STATIC_METHOD(getMessages)
    RUNTIME_STATIC_METHOD(clearMessages)
    // the maps
    RUNTIME_STATIC_METHOD(getMapWidth)
    RUNTIME_STATIC_METHOD(getMapHeight)
    RUNTIME_STATIC_METHOD(getMapDepth)
    RUNTIME_STATIC_METHOD(getMapDisplayName)
    RUNTIME_STATIC_METHOD(sectorAt)
    RUNTIME_STATIC_METHOD(getFloor)
    RUNTIME_STATIC_METHOD(getTileSightRadius)
    RUNTIME_STATIC_METHOD(exportSightMap)
    RUNTIME_STATIC_METHOD(buildSectorGraph)
    RUNTIME_STATIC_METHOD(buildInSectorGraph)
    RUNTIME_STATIC_METHOD(castShadows)
    RUNTIME_STATIC_METHOD(doRecastByName)
    RUNTIME_STATIC_METHOD(getSectorImage)
    RUNTIME_STATIC_METHOD(getWallCount)
    RUNTIME_STATIC_METHOD(getOVCount)
    RUNTIME_STATIC_METHOD(getWallID)
    RUNTIME_STATIC_METHOD(getWallX)
    RUNTIME_STATIC_METHOD(getWallY)
    RUNTIME_STATIC_METHOD(getWallWidth)
    RUNTIME_STATIC_METHOD(getWallHeight)
    RUNTIME_STATIC_METHOD(getSRLayer)
    RUNTIME_STATIC_METHOD(getWallVisible)
    RUNTIME_STATIC_METHOD(startMapProcessing)
    RUNTIME_STATIC_METHOD(processNextMap)
    RUNTIME_STATIC_METHOD(startLoadingSequence)
    RUNTIME_STATIC_METHOD(loadNextChunk)
    RUNTIME_STATIC_METHOD(resetStatics)
RUNTIME_CLASS_TABLE_END(BrenicEngine)

RUNTIME_STATICS_RESET(BrenicEngine, 300)

}  // namespace game::facade
