// The map editor's exits and doorways: a new exit over the box, the data
// list of the exit dialogs, the selected sector's exits, writing a data
// list back, the one-line text of the exit menu, finding every doorway, and
// the exit tile's side: the map behind it and the key of its door.

#include <algorithm>
#include <optional>
#include <string>

#include "game/editor/MapEditor.h"
#include "game/editor/mapeditor/Shared.h"
#include "game/map/MapExit.h"
#include "game/map/MapNode.h"
#include "game/map/MetaActor.h"
#include "game/map/Sector.h"
#include "game/resources/ResourceHandler.h"
#include "game/world/Tile.h"

namespace game::editor {

runtime::ListPtr MapEditor::addMapExit(std::int32_t sector) {
    if (!currentMap) return nullptr;
    const detail::Box b = detail::boxOrCursor();
    auto exit = map::MapExit::create(b.r0, b.c0, b.l0, b.r1, b.c1, b.l1);
    // The proposed name is the map's name and a number no exit of the map
    // has under that name: a map read back may hold fewer exits than the
    // numbers its names use, and two exits of one name cannot be told apart.
    const std::string stem = currentMap->nameText() + ".";
    auto used = [&](const std::string& name) {
        return std::any_of(currentMap->mapExits.begin(), currentMap->mapExits.end(),
                           [&](const ExitPtr& e) { return e && e->referenceName == name; });
    };
    std::size_t number = currentMap->mapExits.size();
    while (used(stem + std::to_string(number))) ++number;
    exit->referenceName = stem + std::to_string(number);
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
    const std::int32_t n = detail::entry(d, 0).toInt();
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
    // The box lies in the map: the game reads an exit's box as cells of it,
    // and one beyond it is never reached.
    const std::int32_t box[6] = {detail::entry(d, 4).toInt(), detail::entry(d, 5).toInt(),
                                 detail::entry(d, 6).toInt(), detail::entry(d, 7).toInt(),
                                 detail::entry(d, 8).toInt(), detail::entry(d, 9).toInt()};
    for (const std::int32_t* at : {box, box + 3})
        if (!detail::inMap(at[0], at[1], at[2])) {
            const auto& m = *currentMap;
            appendAlert("Exit not set: (" + std::to_string(at[0]) + "," + std::to_string(at[1]) + "," +
                        std::to_string(at[2]) + ") is outside the map's " + std::to_string(m.height) + " x " +
                        std::to_string(m.width) + " x " + std::to_string(m.depth) + " cells.");
            return false;
        }
    // The player arrives on the exit of that map that the exit names. One
    // along that map's edge is a way out of it, not a place of arrival: a
    // player set down on its stones is carried out again by his next step
    // that way, or stands there off his sector's view.
    const auto destination = target == currentMap->nameText() ? currentMap : resources::ResourceHandler::getMapData(target);
    const std::string arrival = text(3);
    auto nameOf = [&](const ExitPtr& x) { return x == e ? text(1) : x->referenceName.value_or(std::string()); };
    auto wayOut = [&](const map::MapExit& x) {
        return x.min_row <= 0 || x.min_col <= 0 || x.max_row >= destination->height - 1 ||
               x.max_col >= destination->width - 1;
    };
    // The exits of that map a player may be set down on, named for the alert.
    auto placesOfArrival = [&] {
        std::string places;
        for (const auto& y : destination->mapExits)
            if (y && !nameOf(y).empty() && !wayOut(*y)) places += (places.empty() ? "" : ", ") + nameOf(y);
        return places;
    };
    for (const auto& x : destination ? destination->mapExits : std::vector<ExitPtr>{}) {
        if (!x || nameOf(x) != arrival || !wayOut(*x)) continue;
        const std::string places = placesOfArrival();
        appendAlert("Exit not set: \"" + arrival + "\" of map \"" + target + "\" is a way out across its edge" +
                    (x->mapName ? " to " + *x->mapName : std::string()) +
                    ", where the player would be carried out again; its places of arrival: " +
                    (places.empty() ? "none" : places) + ".");
        return false;
    }
    // A name no exit of that map has is never found when the map is
    // played: its load stops there. The map maker is told now, with the
    // names he may give.
    if (destination) {
        bool found = false;
        for (const auto& y : destination->mapExits) found = found || (y && nameOf(y) == arrival);
        if (!found) {
            const std::string places = placesOfArrival();
            appendAlert("Exit not set: map \"" + target + "\" has no exit \"" + arrival +
                        "\"; its places of arrival: " + (places.empty() ? "none" : places) + ".");
            return false;
        }
    }
    e->referenceName = text(1);
    e->mapName = text(2);
    e->targetName = text(3);
    e->min_row = box[0];
    e->min_col = box[1];
    e->min_lvl = box[2];
    e->max_row = box[3];
    e->max_col = box[4];
    e->max_lvl = box[5];
    detail::markEdited();
    return true;
}

std::string MapEditor::mapExitDataString(const runtime::ListPtr& data, bool) {
    static const runtime::List none;
    const runtime::List& d = data ? *data : none;
    return detail::entry(d, 1).toText() + " -> " + detail::entry(d, 2).toText() + "." + detail::entry(d, 3).toText();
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

namespace {

// The room's exit manager, whose attributes name the map behind each side
// and the door there; a map's values set them when the map is loaded.
const std::string EXITS = "Grid Scene Exit";

// The side an exit tile's actor leads out of, by its direction ("North" for
// 8, "East" 6, "South" 2, "West" 4); none for another sprite.
std::optional<std::string> sideOfTileAtCursor() {
    const auto& m = MapEditor::currentMap;
    const auto tile = m ? m->PNTileAtGrid(MapEditor::cursor_r, MapEditor::cursor_c, MapEditor::cursor_l) : nullptr;
    if (!tile || !tile->asset) return std::nullopt;
    for (const auto& n : tile->asset->metaNodes) {
        if (!n || n->behavior != runtime::NullableText("Exit Tile Behavior")) continue;
        switch (n->value.toInt()) {
            case 8: return std::string("North");
            case 6: return std::string("East");
            case 2: return std::string("South");
            case 4: return std::string("West");
            default: return std::nullopt;
        }
    }
    return std::nullopt;
}

std::shared_ptr<map::MetaNode> mapValue(const std::string& attribute) {
    for (const auto& n : MapEditor::currentMap->metaNodes)
        if (n && n->behavior == runtime::NullableText(EXITS) && n->attribute == runtime::NullableText(attribute))
            return n;
    return nullptr;
}

}  // namespace

runtime::ListPtr MapEditor::getExitTileData() {
    const auto side = sideOfTileAtCursor();
    if (!side) return nullptr;
    const auto target = mapValue(*side + "Exit"), door = mapValue(*side + "DoorNumber");
    return std::make_shared<runtime::List>(runtime::List{
        *side, target ? target->value.toText() : std::string(), door ? door->value.toText() : std::string()});
}

bool MapEditor::setExitTileData(const runtime::ListPtr& data) {
    const auto side = sideOfTileAtCursor();
    if (!side || !data) return false;
    const std::string target = detail::entry(*data, 1).toText(), doorText = detail::entry(*data, 2).toText();
    // A tile leads to a map the game has, or to this one, through a door
    // that one of the three keys opens ("Has Key 1" to "Has Key 3"): Enter
    // on a tile takes a door only; an open side is left across the map's
    // edge, by its map exits.
    if (!resources::ResourceHandler::getMapData(target) && currentMap->name != target) {
        appendAlert("Exit tile not set: there is no map \"" + target + "\".");
        return false;
    }
    const double door = runtime::readLeadingFloat(doorText);
    if (!(door == 1 || door == 2 || door == 3)) {
        appendAlert("Exit tile not set: its door takes the key 1, 2 or 3, not \"" + doorText + "\".");
        return false;
    }
    auto set = [&](const std::string& attribute, const std::string& value) {
        auto& nodes = currentMap->metaNodes;
        std::erase(nodes, mapValue(attribute));
        currentMap->addNode(EXITS, attribute, std::string("text"), value);
    };
    set(*side + "Exit", target);
    set(*side + "DoorNumber", std::to_string(std::int32_t(door)));
    detail::markEdited();
    return true;
}

}  // namespace game::editor
