// The facade's forwards to the map editor: the editor scene and the boot
// console reach the editor's back end only through these.

#include "game/editor/MapEditor.h"
#include "game/facade/BrenicEngine.h"
#include "game/facade/BrenicIsometric.h"
#include "game/map/MapNode.h"
#include "game/map/Sector.h"
#include "game/resources/Palette.h"
#include "game/world/Tile.h"
#include "platform/display/BitmapData.h"

namespace game::facade {

using editor::MapEditor;

// Passes facade calls on to the static methods and fields of MapEditor and keeps no state of its
// own. Most methods hand their arguments over unchanged and return the back end's answer. The ones
// that do more test for a missing map, palette, tile, sector or alert list first, and then answer
// with a neutral value such as -1, "-", false or an empty string. The map, cursor, selection and
// alerts are fields of MapEditor, so what a call returns depends on what earlier calls left there.
void BrenicEngine::setMapEditorRenderingLayer(std::int32_t id) { MapEditor::setRenderingLayer(id); }
void BrenicEngine::setMapEditorSpriteLayer(std::int32_t id) { MapEditor::setSpriteLayer(id); }
void BrenicEngine::setMapEditorGridLayer(std::int32_t id) { MapEditor::setGridLayer(id); }
void BrenicEngine::setMapEditorCursorLayer(std::int32_t id) { MapEditor::setCursorLayer(id); }
void BrenicEngine::setMapEditorfxLayer(std::int32_t id) { MapEditor::setfxLayer(id); }
void BrenicEngine::initMapDrawingLayer() { MapEditor::initDrawingLayer(); }

// A missing list counts as no alerts, so callers need no test of their own. The pointer test has
// to stay first, because the second half reads through the pointer.
bool BrenicEngine::mapEditorHasAlerts() { return MapEditor::alerts && !MapEditor::alerts->empty(); }
void BrenicEngine::mapEditorClearAlerts() {
    // Puts a new list in place of the old one instead of emptying it, so code that still holds the
    // old list keeps its entries. When the list is missing or already empty, nothing is allocated
    // and the field stays as it is.
    if (mapEditorHasAlerts()) MapEditor::alerts = std::make_shared<runtime::List>();
}
std::string BrenicEngine::mapEditorLastAlert() { return MapEditor::lastAlert(); }
// The unsaved flag counts only while a map is open: without a current map the answer is false,
// whatever the flag holds.
bool BrenicEngine::mapEditorUnsaved() { return MapEditor::currentMap && MapEditor::unsavedEdits; }
bool BrenicEngine::mapEditorSavedUnbuildable() { return MapEditor::savedUnbuildable; }
std::int32_t BrenicEngine::mapEditorLoadLevel() { return MapEditor::mapLoadLevel; }

bool BrenicEngine::setCurrentMap(const runtime::NullableText& name) {
    // Exactly "new" or "NEW" starts a map named "Untitled" instead of opening one. The comparison
    // is by exact text, so "New" goes on to the line below as the name of a map. A map really
    // called "new" therefore cannot be opened through this method.
    if (name == "new" || name == "NEW") return MapEditor::setNewMap("Untitled");
    return MapEditor::setCurrentMap(name);
}
bool BrenicEngine::setMapName(const runtime::NullableText& name) { return MapEditor::setName(name); }
// The order is rows, columns, levels. All three are plain integers, so swapped arguments compile
// without a warning: 10, 20, 7 asks for 10 rows of 20 columns on 7 levels.
bool BrenicEngine::setMapDimensions(std::int32_t rows, std::int32_t columns, std::int32_t levels) {
    return MapEditor::setMapDimensions(rows, columns, levels);
}
bool BrenicEngine::setTileDimensions(std::int32_t tileSize, std::int32_t tileDepth) {
    return MapEditor::setMapTileDimensions(tileSize, tileDepth);
}
bool BrenicEngine::closeMap(bool) { return MapEditor::closeMap(); }
// A false answer is all that this layer passes on; it adds no report to the error log, so the
// caller has to look at the result.
bool BrenicEngine::saveMap() { return MapEditor::saveMap(); }
bool BrenicEngine::saveMapAs(const std::string& fileName) { return MapEditor::saveMapAs(fileName); }

// The three cursor readers return the fields as they stand, whether or not a map is open. Only
// mapCursorSector, which needs the map for its lookup, tests for one.
std::int32_t BrenicEngine::mapCursorRow() { return MapEditor::cursor_r; }
std::int32_t BrenicEngine::mapCursorCol() { return MapEditor::cursor_c; }
std::int32_t BrenicEngine::mapCursorLvl() { return MapEditor::cursor_l; }
std::string BrenicEngine::mapCursorSector() {
    const auto& m = MapEditor::currentMap;
    // The result is -1 without a map, and the map's own lookup may also give a negative number, so
    // one test covers both cases.
    const std::int32_t n = m ? m->safeSectorAt(MapEditor::cursor_r, MapEditor::cursor_c, MapEditor::cursor_l) : -1;
    // Zero is a real sector number and is shown as "0"; only negative numbers become "-".
    return n < 0 ? "-" : std::to_string(n);
}
std::int32_t BrenicEngine::mapSectorNumber() {
    // This is the id of the selected sector, not of the sector under the cursor; the two are read
    // from different fields and can differ. Without a selection the answer is -1.
    return MapEditor::selected_sector ? MapEditor::selected_sector->id : -1;
}
std::int32_t BrenicEngine::mapSectorTally() {
    // -1 means that no map is open, while 0 means an open map without sectors, so callers can tell
    // the two apart.
    return MapEditor::currentMap ? std::int32_t(MapEditor::currentMap->sectors.size()) : -1;
}

bool BrenicEngine::isGridDisplay() { return MapEditor::showGrid; }
bool BrenicEngine::isSectorView() { return MapEditor::showCurrentSector; }
bool BrenicEngine::isFollowSector() { return MapEditor::followSector; }
void BrenicEngine::toggleGridDisplay() { MapEditor::toggleGridDisplay(); }
void BrenicEngine::cycleSectorGridTypes() { MapEditor::cycleSectorGridTypes(); }
void BrenicEngine::toggleShowDoors() { MapEditor::toggleShowDoors(); }
void BrenicEngine::toggleFollowSector() { MapEditor::toggleFollowSector(); }
void BrenicEngine::toggleSectorView() { MapEditor::toggleSectorView(); }

// Row comes first, then column, then level, the order in which mapCursorSector hands the cursor to
// its lookup.
bool BrenicEngine::moveCursorTo(std::int32_t r, std::int32_t c, std::int32_t l) { return MapEditor::moveCursorTo(r, c, l); }
bool BrenicEngine::moveCursorBy(std::int32_t r, std::int32_t c, std::int32_t l) { return MapEditor::moveCursorBy(r, c, l); }
bool BrenicEngine::beginHighlight() { return MapEditor::beginHighlight(); }
bool BrenicEngine::endHighlight() { return MapEditor::endHighlight(); }

bool BrenicEngine::setPaletteByDescription(const std::string& d) { return MapEditor::setPaletteByDescription(d); }
bool BrenicEngine::setTileByName(const runtime::NullableText& name) { return MapEditor::setTileByName(name); }
std::string BrenicEngine::currentPaletteName() {
    // An empty string stands for no palette; a palette whose own name is empty gives the same
    // answer.
    return MapEditor::currentPalette ? MapEditor::currentPalette->name : std::string();
}
std::string BrenicEngine::currentPaletteDesc() {
    return MapEditor::currentPalette ? MapEditor::currentPalette->description : std::string();
}
std::string BrenicEngine::currentTileName() {
    // Two cases end in an empty string: no current tile, and a current tile whose name is not set.
    // The name is optional here, so it cannot be returned directly as the palette's name is.
    return MapEditor::currentTile ? MapEditor::currentTile->name.value_or(std::string()) : std::string();
}
runtime::ListPtr BrenicEngine::getTileDatas() { return MapEditor::getTileDatas(); }
// Takes neither a cell nor a tile, so both must come from state the editor already holds; the
// caller sets that state up before this call.
bool BrenicEngine::mapSetTile() { return MapEditor::setOneTile(); }
bool BrenicEngine::mapDeleteTile() { return MapEditor::mapDeleteTile(); }

// The answer is text, not a yes or no, so a caller has to examine the string rather than test it
// as a flag.
std::string BrenicEngine::canConfigureSprite() { return MapEditor::canConfigureSprite(); }
std::string BrenicEngine::canConfigureTile() { return MapEditor::canConfigureTile(); }
runtime::ListPtr BrenicEngine::getSpriteSpecialData(bool create, const runtime::NullableText& kind) {
    return MapEditor::getSpriteSpecialData(create, kind);
}
runtime::ListPtr BrenicEngine::getTileSpecialData(bool create, const runtime::NullableText& kind) {
    return MapEditor::getTileSpecialData(create, kind);
}
// No copy of the list is made at this level: the back end receives the caller's own list, not a
// snapshot of it.
bool BrenicEngine::setSpriteSpecialData(const runtime::ListPtr& data) { return MapEditor::setSpriteSpecialData(data); }
bool BrenicEngine::setTileSpecialData(const runtime::ListPtr& data) { return MapEditor::setTileSpecialData(data); }
bool BrenicEngine::deleteSpecialData(const runtime::ListPtr& data) { return MapEditor::deleteSpecialData(data); }
runtime::ListPtr BrenicEngine::getExitTileData() { return MapEditor::getExitTileData(); }
bool BrenicEngine::setExitTileData(const runtime::ListPtr& data) { return MapEditor::setExitTileData(data); }

void BrenicEngine::makeAirTiles() { MapEditor::makeAirTiles(); }
void BrenicEngine::deleteAirTiles() { MapEditor::deleteAirTiles(); }
void BrenicEngine::makeInvisibleWalls() { MapEditor::makeInvisibleWalls(); }
void BrenicEngine::deleteInvisibleWalls() { MapEditor::deleteInvisibleWalls(); }
void BrenicEngine::buildWalls() {
    if (!MapEditor::currentMap) {
        // brenicError comes back to its caller, so the return that follows is what keeps
        // buildWalls from running without a map.
        BrenicIsometric::brenicError("FD08", "Null map referenced or currentMap not set.");
        return;
    }
    MapEditor::buildWalls();
}

std::int32_t BrenicEngine::getSectorSID() { return MapEditor::getSectorSID(); }
// The reference name comes before the display name. Both are strings, so an exchange of the two
// would pass the compiler.
void BrenicEngine::mapAddSector(const std::string& referenceName, const std::string& displayName) {
    MapEditor::addSector(referenceName, displayName);
}
bool BrenicEngine::mapAddTileSector() { return MapEditor::addTileSector(); }
bool BrenicEngine::mapDeleteTileSector() { return MapEditor::deleteTileSector(); }
bool BrenicEngine::moveSectorUp() { return MapEditor::moveSectorUp(); }
bool BrenicEngine::moveSectorDown() { return MapEditor::moveSectorDown(); }
runtime::ListPtr BrenicEngine::configureSectorData() { return MapEditor::configureSectorData(); }
bool BrenicEngine::importConfigureSectorData(const runtime::ListPtr& data) {
    return MapEditor::importConfigureSectorData(data);
}
double BrenicEngine::getSectorAmbientBase(std::int32_t sector) { return MapEditor::getSectorAmbientBase(sector); }
double BrenicEngine::getSectorAmbientMult(std::int32_t sector) { return MapEditor::getSectorAmbientMult(sector); }
// The base comes before the multiplier, and both are doubles; the two getters above read them back
// one at a time.
void BrenicEngine::setSectorAmbient(std::int32_t sector, double base, double mult) {
    MapEditor::setSectorAmbient(sector, base, mult);
}

runtime::ListPtr BrenicEngine::addSectorLight(std::int32_t sector) { return MapEditor::addSectorLight(sector); }
runtime::ListPtr BrenicEngine::getSectorLightDatas(std::int32_t sector) {
    return MapEditor::getSectorLightDatas(sector);
}
bool BrenicEngine::setSectorLightData(const runtime::ListPtr& data) { return MapEditor::setSectorLightData(data); }
bool BrenicEngine::deleteSectorLightData(const runtime::ListPtr& data) {
    return MapEditor::deleteSectorLightData(data);
}
std::string BrenicEngine::lightDataString(const runtime::ListPtr& data, bool padded) {
    return MapEditor::lightDataString(data, padded);
}

runtime::ListPtr BrenicEngine::addMapExit(std::int32_t sector) { return MapEditor::addMapExit(sector); }
runtime::ListPtr BrenicEngine::getMapExitDatas(std::int32_t sector) { return MapEditor::getMapExitDatas(sector); }
bool BrenicEngine::importConfigureExitData(const runtime::ListPtr& data) {
    return MapEditor::importConfigureExitData(data);
}
std::string BrenicEngine::mapExitDataString(const runtime::ListPtr& data, bool flag) {
    return MapEditor::mapExitDataString(data, flag);
}
void BrenicEngine::findDoorways() { MapEditor::findDoorways(); }

bool BrenicEngine::buildSectorGraph() { return MapEditor::buildSectorGraph(); }
bool BrenicEngine::buildInSectorGraph() { return MapEditor::buildInSectorGraph(); }
std::int32_t BrenicEngine::ssgWidth() { return MapEditor::ssgWidth(); }
std::int32_t BrenicEngine::ssgHeight() { return MapEditor::ssgHeight(); }
BrenicEngine::BitmapDataPtr BrenicEngine::showSectorGraph() { return MapEditor::showSectorGraph(); }
std::int32_t BrenicEngine::isssgWidth() { return MapEditor::isssgWidth(); }
std::int32_t BrenicEngine::isssgHeight() { return MapEditor::isssgHeight(); }
BrenicEngine::BitmapDataPtr BrenicEngine::showInSectorGraph() { return MapEditor::showInSectorGraph(); }

}  // namespace game::facade
