// The isometric engine's grid settings, their initialisation from the
// current scene, and the error reporter.

#include "game/facade/BrenicIsometric.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>

#include "com/corvex/Engine.h"
#include "com/corvex/models/Scene.h"
#include "com/corvex/utils/ToInt32.h"
#include "game/iso/IsometricActor.h"
#include "game/iso/IsometricFloor.h"
#include "game/iso/IsometricLight.h"
#include "game/player/Game.h"
#include "game/render/DrawStack.h"
#include "runtime/ClassTable.h"
#include "runtime/Statics.h"
#include "runtime/Trace.h"

namespace game::facade {

using com::corvex::utils::clampToInt32;

namespace {

// Turns a tile size, two depths and the size of the current scene into an isometric grid, and
// keeps the result in static fields that resetStatics can put back to fixed starting values.
// engineInitialize checks its input first and reports a refusal through brenicError, which passes
// it to the draw stack's log and then to the trace. Once the input is accepted, the order is
// fixed: settings are derived and traced, the scene is enlarged to hold the projected grid, and
// the actor, light, draw and floor state is cleared and set up for the new grid.
void traceSetting(const char* name, const runtime::Dynamic& value) {
    RUNTIME_TRACE(std::string("BrenicIsometric.") + name + " = " + value.toText());
}

}  // namespace

// The log sees the code and message as given, and only the traced text goes through fitMessage.
// The third argument is ignored.
void BrenicIsometric::brenicError(const std::string& code, const std::string& message, const runtime::Dynamic&) {
    // A report past the log's bound is counted there, not traced.
    if (render::DrawStack::recordError(code, message))
        RUNTIME_TRACE("BrenicEngine Error " + render::DrawStack::fitMessage(code) + ": " +
                      render::DrawStack::fitMessage(message));
}

// Returns false before any setting or registry has been touched, so after a refused call the
// previous grid is still in force. On true, all state of the previous scene's actors, lights and
// floors has been dropped.
bool BrenicIsometric::engineInitialize(std::int32_t newGridDepth, std::int32_t newTileDepth,
                                       std::int32_t newConversionMode, std::optional<std::int32_t> newTileSize) {
    using com::corvex::Engine;
    // Stays null when there is no engine or the engine has no scene; each later use has to allow
    // for that.
    std::shared_ptr<com::corvex::models::Scene> scene = Engine::engine ? Engine::engine->scene : nullptr;

    std::int32_t size = 0;
    // An explicit tile size wins over the scene's, skips the square-tile check and is the only way
    // to initialise without a scene.
    if (newTileSize) {
        size = *newTileSize;
    } else if (!scene) {
        brenicError("BI03", "engineInitialize: no scene to take the tile size from.");
        return false;
    } else if (scene->tileWidth != scene->tileHeight) {
        brenicError("BI01", "engineInitialize: the scene's tiles are not square (" + std::to_string(scene->tileWidth) +
                                " x " + std::to_string(scene->tileHeight) + ").");
        return false;
    } else {
        size = scene->tileWidth;
    }
    // A grid without a whole cell or level would divide by zero below and
    // everywhere the settings are read.
    if (size <= 0 || newTileDepth <= 0 || newGridDepth < newTileDepth) {
        brenicError("BI02", "engineInitialize: no grid with tile size " + std::to_string(size) + ", tile depth " +
                                std::to_string(newTileDepth) + " and grid depth " + std::to_string(newGridDepth) +
                                ".");
        return false;
    }

    // Take the size before it is enlarged further down, because the grid is derived from these
    // values. The engine-wide size stands in when there is no scene.
    const std::int32_t sceneW = scene ? scene->sceneWidth : Engine::sceneWidth;
    const std::int32_t sceneH = scene ? scene->sceneHeight : Engine::sceneHeight;

    tileSize = size;
    tileDepth = newTileDepth;
    gridDepth = newGridDepth;
    // Whole levels only: a grid depth of 112 with tile depth 16 gives 7, and so would 120. The
    // check above guarantees at least 1, which the division for gridWidth relies on.
    nLevels = gridDepth / tileDepth;
    drawRatio = static_cast<double>(tileSize) / static_cast<double>(tileDepth);
    aspectRatio = tileDepth / tileSize;
    conversionMode = newConversionMode;
    // In mode 0 the scene's width is shared out among the levels, so 2240 pixels with 7 levels
    // leave a grid 320 wide. Any other mode uses the full width.
    gridWidth = conversionMode == 0 ? sceneW / nLevels : sceneW;
    gridHeight = sceneH;
    // A remainder smaller than a tile gets no row or column: a height of 330 with tile size 32
    // gives 10 rows.
    nRows = gridHeight / tileSize;
    nColumns = gridWidth / tileSize;
    startX = gridHeight;
    startY = gridDepth;

    traceSetting("tileSize", tileSize);
    traceSetting("tileDepth", tileDepth);
    traceSetting("gridDepth", gridDepth);
    traceSetting("nLevels", nLevels);
    traceSetting("drawRatio", drawRatio);
    traceSetting("aspectRatio", aspectRatio);
    traceSetting("conversionMode", conversionMode);
    traceSetting("gridWidth", gridWidth);
    traceSetting("gridHeight", gridHeight);
    traceSetting("nRows", nRows);
    traceSetting("nColumns", nColumns);
    traceSetting("startX", startX);
    traceSetting("startY", startY);

    // Room for the whole projected grid and one screen beyond it.
    const std::int64_t wantW = static_cast<std::int64_t>(startX) + gridWidth + Engine::screenWidth;
    // The sums are made in 64 bits and clamped afterwards, so large scenes cannot overflow. A 320
    // by 320 grid with startY 112 needs (320 + 320) / 2 + 112 = 432, plus the screen height.
    const std::int64_t wantH = (static_cast<std::int64_t>(gridWidth) + gridHeight) / 2 + startY + Engine::screenHeight;
    // Taking the maximum means the scene can grow here but never shrink.
    const std::int32_t width = std::max(sceneW, clampToInt32(wantW));
    const std::int32_t height = std::max(sceneH, clampToInt32(wantH));
    // The engine and the scene each hold a copy of the size, and both must be written to stay in
    // step.
    Engine::sceneWidth = width;
    Engine::sceneHeight = height;
    if (scene) {
        scene->sceneWidth = width;
        scene->sceneHeight = height;
    }
    traceSetting("sceneWidth", width);
    traceSetting("sceneHeight", height);

    // The scene starts with no isometric actor and empty floor tables. The
    // lights, the light blockers and the draw stack's images of the scene
    // before go too: they belong to actors of a scene that has ended.
    iso::IsometricActor::resetRegistry();
    iso::IsometricActor::lightBlockers.clear();
    iso::IsometricLight::resetLightSystem();
    render::DrawStack::emptyBuckets();
    // One cell per column, row and level, so 10 x 10 x 7 makes 700. Uses nLevels, nRows and
    // nColumns as just set, so it must follow them.
    const std::int64_t cells = static_cast<std::int64_t>(nColumns) * nRows * nLevels;
    iso::IsometricFloor::initFloors(clampToInt32(cells));
    return true;
}

// The sizes and counts here are literals that depend on each other: 112 / 16 gives the 7 levels,
// 320 / 32 the 10 rows and columns, and startX and startY repeat gridHeight and gridDepth. Change
// them together.
void BrenicIsometric::resetStatics() {
    tileSize = 32;
    tileDepth = 16;
    gridWidth = 320;
    gridHeight = 320;
    gridDepth = 112;
    nLevels = 7;
    nRows = 10;
    nColumns = 10;
    startX = 320;
    startY = 112;
    conversionMode = 0;
    // engineInitialize leaves this field alone, so the value set here outlasts a change of grid.
    bucketDivisor = 8;
    drawRatio = 0.5;
    aspectRatio = 0;
    game = nullptr;
}

RUNTIME_CLASS_TABLE(BrenicIsometric, "game.facade.BrenicIsometric")
    // grid settings
    RUNTIME_STATIC_FIELD(tileSize)
    RUNTIME_STATIC_FIELD(tileDepth)
    RUNTIME_STATIC_FIELD(gridWidth)
    RUNTIME_STATIC_FIELD(gridHeight)
    RUNTIME_STATIC_FIELD(gridDepth)
    RUNTIME_STATIC_FIELD(nLevels)
    RUNTIME_STATIC_FIELD(nRows)
    RUNTIME_STATIC_FIELD(nColumns)
    RUNTIME_STATIC_FIELD(startX)
    RUNTIME_STATIC_FIELD(startY)
    RUNTIME_STATIC_FIELD(conversionMode)
    RUNTIME_STATIC_FIELD(bucketDivisor)
    RUNTIME_STATIC_FIELD(drawRatio)
    RUNTIME_STATIC_FIELD(aspectRatio)
    // initialisation and errors
    RUNTIME_STATIC_METHOD(engineInitialize)
    RUNTIME_STATIC_METHOD(brenicError)
    // the game start
    RUNTIME_STATIC_FIELD(game)
    RUNTIME_STATIC_METHOD(beginGame)
    RUNTIME_STATIC_METHOD(getStartMap)
    RUNTIME_STATIC_METHOD(resetStatics)
RUNTIME_CLASS_TABLE_END(BrenicIsometric)

RUNTIME_STATICS_RESET(BrenicIsometric, 300)

}  // namespace game::facade
