// The map editor's maps: opening a registered map, a new map led through
// its set-up (name, dimensions, grid, tile dimensions), the map's name and
// descriptions, and closing it.

#include "game/editor/MapEditor.h"
#include "game/facade/BrenicIsometric.h"
#include "game/map/MapFileFormat.h"
#include "game/map/MapNode.h"
#include "game/resources/DataFileSaves.h"
#include "game/resources/ResourceHandler.h"

namespace game::editor {

using facade::BrenicIsometric;

namespace {

bool refuse(const char* code, const std::string& message) {
    BrenicIsometric::brenicError(code, message);
    return false;
}

const std::string NO_MAP = "No map loaded.";
const std::string INITIALIZED = "Map already initialized.";
const std::string NOT_INITIALIZED = "Map not initialized.";

std::string rangeMessage(std::int32_t most) { return "Value must be element of [1," + std::to_string(most) + "]."; }

// A map just opened or made: no sector selected, its cells as they stand;
// a new one has no file yet.
void opened(bool made) {
    MapEditor::currentSectorID = -1;
    MapEditor::selected_sector = nullptr;
    MapEditor::cellsChanged = false;
    MapEditor::unsavedEdits = made;
}

struct Codes {
    const char* noMap;
    const char* state;
    const char* range;
};

// One dimension of a map whose grid is still to be made.
bool setDimension(std::int32_t map::MapNode::*field, std::int32_t value, const Codes& codes) {
    auto& m = MapEditor::currentMap;
    if (!m) return refuse(codes.noMap, NO_MAP);
    if (m->initialized) return refuse(codes.state, INITIALIZED);
    if (value < 1 || value > MapEditor::MAX_DIM) return refuse(codes.range, rangeMessage(MapEditor::MAX_DIM));
    (*m).*field = value;
    return true;
}

// One tile dimension of a map whose grid exists.
bool setTileDimension(std::int32_t map::MapNode::*field, std::int32_t value, std::int32_t most, const Codes& codes) {
    auto& m = MapEditor::currentMap;
    if (!m) return refuse(codes.noMap, NO_MAP);
    if (!m->initialized) return refuse(codes.state, NOT_INITIALIZED);
    if (value < 1 || value > most) return refuse(codes.range, rangeMessage(most));
    (*m).*field = value;
    return true;
}

}  // namespace

bool MapEditor::setNewMap(const std::string& name) {
    if (currentMap) return refuse("ME00", "Cannot setNewMap already a map loaded.");
    if (resources::ResourceHandler::getMapData(name))
        return refuse("ME01", "Cannot setNewMap already a map \"" + name + "\".");
    currentMap = map::MapNode::create(name);
    currentMap->lightReach = map::file::light::written;
    opened(true);
    mapLoadLevel = MAP_LOAD_LEVEL_NEW;
    return true;
}

bool MapEditor::setCurrentMap(const runtime::NullableText& name) {
    currentMap = resources::ResourceHandler::getMapData(name);
    opened(false);
    mapLoadLevel = MAP_LOAD_LEVEL_CAN_EDIT;
    return currentMap != nullptr;
}

bool MapEditor::closeMap() {
    currentMap = nullptr;
    camera_r = camera_c = camera_l = 0;
    return true;
}

std::string MapEditor::getName() {
    if (!currentMap) {
        refuse("ME24", NO_MAP);
        return {};
    }
    return currentMap->name.value_or(std::string());
}

bool MapEditor::setName(const runtime::NullableText& name) {
    if (!currentMap) return refuse("ME23", NO_MAP);
    // The name gives the map's file: it is a plain file name, no other map
    // has it, and no other file of the game stands under it.
    const std::string text = name.value_or(std::string());
    const std::string file = text + ".xml";
    // A name too long for its file is refused before the map is made, not
    // at every save; the refusal does not repeat it.
    if (file.size() > resources::MAX_FILE_NAME_BYTES)
        return refuse("ME56", "Cannot name the map: the name is " + std::to_string(text.size()) +
                                  " bytes long, and a map's name may have at most " +
                                  std::to_string(resources::MAX_FILE_NAME_BYTES - 4) + " (its file adds \".xml\").");
    if (auto why = refusedFileName(file)) return refuse("ME56", "Cannot name the map \"" + text + "\": " + *why + ".");
    if (auto other = resources::ResourceHandler::getMapData(name); other && other != currentMap)
        return refuse("ME55", "Cannot name the map \"" + text + "\": there is a map \"" + text + "\" already.");
    if (replacesGameFile(file))
        return refuse("ME56", "Cannot name the map \"" + text + "\": \"" + file + "\" is another file of the game.");
    currentMap->name = name;
    if (mapLoadLevel == MAP_LOAD_LEVEL_NEW) mapLoadLevel = MAP_LOAD_LEVEL_SET_DIM;
    return true;
}

bool MapEditor::setDescription(const std::string& text) {
    if (!currentMap) return refuse("ME19", NO_MAP);
    if (!currentMap->initialized) return refuse("ME20", NOT_INITIALIZED);
    currentMap->description = text;
    return true;
}

bool MapEditor::setShortDesc(const runtime::NullableText& text) {
    if (!currentMap) return refuse("ME21", NO_MAP);
    if (!currentMap->initialized) return refuse("ME22", NOT_INITIALIZED);
    currentMap->short_description = text;
    return true;
}

bool MapEditor::setMapWidth(std::int32_t value) {
    return setDimension(&map::MapNode::width, value, {"ME02", "ME03", "ME08"});
}
bool MapEditor::setMapHeight(std::int32_t value) {
    return setDimension(&map::MapNode::height, value, {"ME04", "ME05", "ME09"});
}
bool MapEditor::setMapDepth(std::int32_t value) {
    return setDimension(&map::MapNode::depth, value, {"ME06", "ME07", "ME10"});
}

bool MapEditor::setMapDimensions(std::int32_t rows, std::int32_t columns, std::int32_t levels) {
    if (!setMapHeight(rows)) return false;
    if (!setMapWidth(columns)) return false;
    const bool r = setMapDepth(levels);
    if (r && mapLoadLevel == MAP_LOAD_LEVEL_SET_DIM) {
        currentMap->initialize();
        if (currentMap->initialized) mapLoadLevel = MAP_LOAD_LEVEL_SET_TILE;
    }
    return r;
}

bool MapEditor::setMapInit() {
    if (!currentMap) return refuse("ME11", NO_MAP);
    if (currentMap->initialized) return refuse("ME12", INITIALIZED);
    currentMap->initialize();
    return true;
}

bool MapEditor::setTileSize(std::int32_t value) {
    return setTileDimension(&map::MapNode::tileSize, value, MAX_TSIZE, {"ME13", "ME14", "ME15"});
}
bool MapEditor::setTileDepth(std::int32_t value) {
    return setTileDimension(&map::MapNode::tileDepth, value, MAX_TDEPTH, {"ME16", "ME17", "ME18"});
}

bool MapEditor::setMapTileDimensions(std::int32_t tileSize, std::int32_t tileDepth) {
    if (!setTileSize(tileSize)) return false;
    const bool r = setTileDepth(tileDepth);
    if (r && mapLoadLevel == MAP_LOAD_LEVEL_SET_TILE) mapLoadLevel = MAP_LOAD_LEVEL_CAN_EDIT;
    return r;
}

}  // namespace game::editor
