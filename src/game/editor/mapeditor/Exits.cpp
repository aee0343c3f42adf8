// The map editor's exits and doorways: a new exit over the box, the data
// list of the exit dialogs, the selected sector's exits, writing a data
// list back, the one-line text of the exit menu, and finding every doorway.

#include <algorithm>

#include "game/editor/MapEditor.h"
#include "game/editor/mapeditor/Shared.h"
#include "game/map/MapExit.h"
#include "game/map/MapNode.h"
#include "game/map/Sector.h"
#include "game/resources/ResourceHandler.h"

namespace game::editor {

namespace {

const runtime::Dynamic& entry(const runtime::List& data, std::size_t i) {
    static const runtime::Dynamic none;
    return i < data.size() ? data[i] : none;
}

}  // namespace

runtime::ListPtr MapEditor::addMapExit(std::int32_t sector) {
    if (!currentMap) return nullptr;
    const detail::Box b = detail::boxOrCursor();
    auto exit = map::MapExit::create(b.r0, b.c0, b.l0, b.r1, b.c1, b.l1);
    exit->referenceName = currentMap->nameText() + "." + std::to_string(currentMap->mapExits.size());
    exit->mapName = std::string();
    exit->targetName = std::string();
    exit->map = currentMap;
    auto s = detail::sectorAtPosition(sector);
    exit->sector = s;
    // The sector lists its exits as a map read from a file has them.
    if (s) s->mapExits.push_back(exit);
    currentMap->mapExits.push_back(exit);
    detail::markEdited();
    displayUpdate();
    return getMapExitData(exit);
}

runtime::ListPtr MapEditor::getMapExitData(const ExitPtr& exit) {
    if (!currentMap || !exit) return nullptr;
    const auto& exits = currentMap->mapExits;
    const auto number = std::int32_t(std::find(exits.begin(), exits.end(), exit) - exits.begin());
    return std::make_shared<runtime::List>(runtime::List{number, exit->referenceName, exit->mapName, exit->targetName,
                                                         exit->min_row, exit->min_col, exit->min_lvl, exit->max_row,
                                                         exit->max_col, exit->max_lvl});
}

std::vector<MapEditor::ExitPtr> MapEditor::getMapExits() {
    std::vector<ExitPtr> out;
    if (!currentMap || !selected_sector) return out;
    for (const auto& e : currentMap->mapExits)
        if (e && e->sector.lock() == selected_sector) out.push_back(e);
    return out;
}

runtime::ListPtr MapEditor::getMapExitDatas(std::int32_t sector) {
    if (!currentMap || sector < 0 || std::size_t(sector) >= currentMap->sectors.size()) return nullptr;
    auto out = std::make_shared<runtime::List>();
    for (const auto& e : getMapExits()) out->push_back(runtime::Dynamic(getMapExitData(e)));
    return out;
}

bool MapEditor::importConfigureExitData(const runtime::ListPtr& data) {
    if (!currentMap || !data) return false;
    const auto& d = *data;
    const std::int32_t n = entry(d, 0).toInt();
    if (n < 0 || std::size_t(n) >= currentMap->mapExits.size()) return false;
    const auto& e = currentMap->mapExits[std::size_t(n)];
    if (!e) return false;
    auto text = [&](std::size_t i) { return i < d.size() ? d[i].toText() : std::string(); };
    // An exit leads to a map the game has, or to this one.
    const std::string target = text(2);
    if (!resources::ResourceHandler::getMapData(target) && currentMap->name != target) {
        appendAlert("Exit not set: there is no map \"" + target + "\".");
        return false;
    }
    e->referenceName = text(1);
    e->mapName = text(2);
    e->targetName = text(3);
    e->min_row = entry(d, 4).toInt();
    e->min_col = entry(d, 5).toInt();
    e->min_lvl = entry(d, 6).toInt();
    e->max_row = entry(d, 7).toInt();
    e->max_col = entry(d, 8).toInt();
    e->max_lvl = entry(d, 9).toInt();
    detail::markEdited();
    return true;
}

std::string MapEditor::mapExitDataString(const runtime::ListPtr& data, bool) {
    static const runtime::List none;
    const runtime::List& d = data ? *data : none;
    return entry(d, 1).toText() + " -> " + entry(d, 2).toText() + "." + entry(d, 3).toText();
}

void MapEditor::findDoorways() {
    if (!currentMap) return;
    const auto list = currentMap->sectors;
    std::size_t doorways = 0;
    for (const auto& s : list) {
        if (!s) continue;
        s->findNeighbors();
        s->makeDoorways();
        if (s->doorways) doorways += s->doorways->size();
    }
    detail::markEdited();
    appendAlert("Doorways built: " + std::to_string(doorways) + ".");
    showDoors = true;
    displayUpdate();
}

}  // namespace game::editor
