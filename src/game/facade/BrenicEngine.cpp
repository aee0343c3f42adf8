// The facade's member table and the reset of its statics.

#include "game/facade/BrenicEngine.h"

#include "platform/display/BitmapData.h"
#include "runtime/ClassTable.h"
#include "runtime/Statics.h"

namespace game::facade {

// Returns the facade's stored memory figure and test image to their starting values, and lists the
// facade members entered in its class table. The reset is itself an entry in that table and is
// also tied to the class by the statics reset line at the end.
void BrenicEngine::resetStatics() {
    storedRamUsage = 0;
    // Drops the facade's share of the image; the bitmap lives on if another owner still holds it.
    // drawtest then does nothing until settempimage supplies a new one.
    DLit = nullptr;
}

// The table covers only part of the class. The actor, inventory, map editor and grid graph
// functions are declared in the header but have no entry here, so declaring a function does not by
// itself add it. DLit is the one field listed; the other entries are methods, named exactly as the
// class declares them.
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
    // sound
    RUNTIME_STATIC_METHOD(jukebox_enableClock)
    RUNTIME_STATIC_METHOD(setCurrentSound)
    RUNTIME_STATIC_METHOD(ysedit_numTracks)
    RUNTIME_STATIC_METHOD(ysedit_getFilename)
    RUNTIME_STATIC_METHOD(ysedit_getCoefficient)
    RUNTIME_STATIC_METHOD(ysedit_setCoefficient)
    RUNTIME_STATIC_METHOD(ysedit_playYS)
    RUNTIME_STATIC_METHOD(ysedit_export)
    RUNTIME_STATIC_METHOD(soundTest)
    RUNTIME_STATIC_METHOD(soundEvent)
    // the boot
    RUNTIME_STATIC_METHOD(bootup)
    RUNTIME_STATIC_METHOD(startMapProcessing)
    RUNTIME_STATIC_METHOD(processNextMap)
    RUNTIME_STATIC_METHOD(beginGame)
    RUNTIME_STATIC_METHOD(getStartMap)
    RUNTIME_STATIC_METHOD(libraryRead)
    RUNTIME_STATIC_METHOD(resetStatics)
RUNTIME_CLASS_TABLE_END(BrenicEngine)

RUNTIME_STATICS_RESET(BrenicEngine, 300)

}  // namespace game::facade
