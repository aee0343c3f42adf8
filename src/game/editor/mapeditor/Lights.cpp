// The map editor's sector lights: a new light at the cursor, the data list
// of the light dialogs, the selected sector's lights, writing a data list
// back, deleting a light and the one-line text of the light menu.

#include <algorithm>

#include "game/editor/MapEditor.h"
#include "game/actors/YLight.h"
#include "game/editor/mapeditor/Shared.h"
#include "game/map/MapNode.h"
#include "game/map/Sector.h"
#include "runtime/Trace.h"

namespace game::editor {

namespace {

// The light's number: its first position in the map's light list, the
// list's length when it is not in it.
std::int32_t lightNumber(const actors::YLightPtr& light) {
    // Reads the map without a check, so callers must know one is open, as getSectorLightData does.
    // The search compares pointers, so two lights with equal settings keep separate numbers.
    const auto& lights = MapEditor::currentMap->myLights;
    return std::int32_t(std::find(lights.begin(), lights.end(), light) - lights.begin());
}


}  // namespace

// The light enters the map's list before its data is built, so entry 0 is already its real
// position: with four lights there before, the new one is number 4.
runtime::ListPtr MapEditor::addSectorLight(std::int32_t sector) {
    if (!currentMap) return nullptr;
    const double ts = currentMap->tileSize, td = currentMap->tileDepth;
    auto light = actors::YLight::create(ts * cursor_c, ts * cursor_r, td * cursor_l);
    light->sector = detail::sectorAtPosition(sector);
    currentMap->myLights.push_back(light);
    detail::markEdited();
    displayUpdate();
    return getSectorLightData(light);
}

runtime::ListPtr MapEditor::getSectorLightData(const runtime::ObjectPtr& object) {
    // A null object and an object of another kind both end as a null light here, and the caller
    // gets null instead of a list.
    const auto light = std::dynamic_pointer_cast<actors::YLight>(object);
    if (!currentMap || !light) return nullptr;
    // Doubles keep the divisions below fractional: with a tile size of 32, a y of 48 gives row
    // 1.5.
    const double ts = currentMap->tileSize, td = currentMap->tileDepth;
    return std::make_shared<runtime::List>(runtime::List{
        lightNumber(light), light->isDirLight() ? "DIR" : "FLD", light->y / ts, light->x / ts, light->z / td,
        light->radius, light->fRadius, light->power * 100, light->sectorAmbient * 100});
}

std::vector<runtime::ObjectPtr> MapEditor::getYLights() {
    std::vector<runtime::ObjectPtr> out;
    if (!currentMap || !selected_sector) return out;
    for (const auto& light : currentMap->myLights) {
        if (!light || light->autoSun) continue;
        // The light holds its sector weakly. One whose sector is gone locks to null and cannot
        // match, since the selection was found non-null above.
        if (light->sector.lock() == selected_sector) out.push_back(light);
    }
    return out;
}

runtime::ListPtr MapEditor::getSectorLightDatas(std::int32_t sector) {
    if (!currentMap || sector < 0 || std::size_t(sector) >= currentMap->sectors.size()) return nullptr;
    auto out = std::make_shared<runtime::List>();
    // Entry 0 of each row counts through the whole map's list, so it can differ from the row's
    // place in this result.
    for (const auto& light : getYLights()) out->push_back(runtime::Dynamic(getSectorLightData(light)));
    return out;
}

// Takes the nine entries in the order getSectorLightData gives them. Every check comes before the
// first assignment, so refused data leaves the light as it was.
bool MapEditor::setSectorLightData(const runtime::ListPtr& data) {
    if (!currentMap || !data) return false;
    const auto& d = *data;
    const std::int32_t n = detail::entry(d, 0).toInt();
    // Also refuses the list's length, the number lightNumber gives a light that is not listed.
    if (n < 0 || std::size_t(n) >= currentMap->myLights.size()) return false;
    const std::string type = detail::entry(d, 1).toText();
    if (type == "DIR") {
        RUNTIME_TRACE("WARNING: DIR not yet implemented.");
        return false;
    }
    if (type != "FLD") {
        RUNTIME_TRACE("WARNING: Unrecognized Type");
        return false;
    }
    const auto& light = currentMap->myLights[std::size_t(n)];
    if (!light) return false;
    const double ts = currentMap->tileSize, td = currentMap->tileDepth;
    light->spot = 0;
    // Tile units go back to map units: row 2.5 with a tile size of 32 gives y 80.
    light->y = detail::entry(d, 2).toFloat() * ts;
    light->x = detail::entry(d, 3).toFloat() * ts;
    light->z = detail::entry(d, 4).toFloat() * td;
    light->radius = detail::entry(d, 5).toFloat();
    light->fRadius = detail::entry(d, 6).toFloat();
    // Percent goes back to a fraction: 75 is stored as 0.75.
    light->power = detail::entry(d, 7).toFloat() / 100;
    light->sectorAmbient = detail::entry(d, 8).toFloat() / 100;
    detail::markEdited();
    displayUpdate();
    return true;
}

// Only entry 0 is read. Later lights move down one, so data lists fetched earlier no longer match:
// after deleting 2, the former 3 is 2.
bool MapEditor::deleteSectorLightData(const runtime::ListPtr& data) {
    if (!currentMap || !data) return false;
    const std::int32_t n = detail::entry(*data, 0).toInt();
    if (n < 0 || std::size_t(n) >= currentMap->myLights.size()) return false;
    currentMap->myLights.erase(currentMap->myLights.begin() + n);
    detail::markEdited();
    displayUpdate();
    return true;
}

// Padded, the whole-number entries 3, FLD, 4, 12, 1, 64, 8, 75, 20 give "03. FLD ( 4,12, 1)  064 /
// 008 / 075% / +020%".
std::string MapEditor::lightDataString(const runtime::ListPtr& data, bool padded) {
    static const runtime::List none;
    const runtime::List& d = data ? *data : none;
    // Missing and null entries count as absent and get no padding.
    auto present = [&](std::size_t i) { return i < d.size() && !d[i].isNull(); };
    auto text = [&](std::size_t i) { return detail::entry(d, i).toText(); };
    auto below = [&](std::size_t i, double bound) { return present(i) && detail::entry(d, i).toFloat() < bound; };
    // Three places: "00" below 10, "0" below 100.
    auto three = [](double v, const std::string& t) { return (v < 10 ? "00" : v < 100 ? "0" : "") + t; };
    std::string out = (below(0, 10) ? "0" : "") + text(0) + ". " + text(1) + " (";
    for (std::size_t i = 2; i <= 4; ++i) {
        if (padded) out += (below(i, 10) ? " " : "") + std::to_string(detail::entry(d, i).toInt());
        else out += text(i);
        out += i < 4 ? "," : ")";
    }
    out += "  ";
    for (std::size_t i = 5; i <= 6; ++i) {
        // The number only picks the zeros; the entry's own text follows, so a fraction stays
        // visible.
        out += present(i) ? three(detail::entry(d, i).toFloat(), text(i)) : text(i);
        out += " / ";
    }
    const std::int32_t power = detail::entry(d, 7).toInt(), ambient = detail::entry(d, 8).toInt();
    out += three(power, std::to_string(power)) + "% / +" + three(ambient, std::to_string(ambient)) + "%";
    return out;
}

}  // namespace game::editor
