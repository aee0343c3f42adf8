// The map editor under seeded random edit sessions, as a map maker with no
// plan works it, with keys and clicks only: a new map, then paint, delete,
// sectors defined and cells taken out of them or put back, the selection
// stepped, a sector's camera cell typed anew, lights, exits (to a map the
// game has, and to one it has not), the palette's things set in their
// dialogs (lamps, fire walls, doors, chests, exit tiles), the helper tiles
// and the view's switches, ending in a start flag and Save. The saved file
// must boot with no error, boot again once the editor has opened it anew
// and saved it with no edit, and play from its start flag: the game is
// started on it and the player walks about. A map the game cannot build is said so
// by the save, and then the boot must refuse it alone with that report. A
// sector the screen cannot show whole from its camera cell is refused by
// the editor with the largest size it takes, which the session then takes.
//
// With BRENIC_EDITOR_STRESS_MAPS=1 a session edits one of the game's own
// maps instead of a new one (its start flag kept where the save keeps it).
// With BRENIC_EDITOR_STRESS_MADE=1 a session makes its map with a plan: a
// map larger than the screen on two levels, sectors from one cell to the
// largest the editor takes, an L of two boxes, a stair onto a loft, every
// thing of "Temple things" (a chest moved, a door deleted), an exit on every
// edge, each aimed at the atrium's place of arrival from the hall. The
// session walks into each sector by its exits' ways and takes each exit
// once, set down in the atrium on the screen; the bot
// (BRENIC_EDITOR_STRESS_BOT) then says the cells it covered in each sector,
// whether it took the exits and the chest's contents.
//
// A failing session names its seed and what it did; it replays with
// BRENIC_EDITOR_STRESS_SEED=<seed>. CI runs the seeds below on every
// landing; BRENIC_EDITOR_STRESS_ROUNDS=<n> runs seeds 1 to n (the longer
// round of docs/STRESS.md).

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "MapEditing.h"
#include "StressPlayer.h"
#include "game/actors/World.h"
#include "game/ai/YGraph.h"
#include "game/editor/MapEditor.h"
#include "game/map/MapNode.h"
#include "game/map/MetaActor.h"
#include "game/player/Player.h"
#include "game/resources/ResourceHandler.h"

namespace {

using map_editing::BrenicEngine;
using map_editing::InterfaceManager;
using map_editing::ScenarioRunner;
namespace fs = std::filesystem;

/// The seeds CI plays on every landing: the first two, and those that
/// found a fault (17 and 113 walls with no drawing order, a pair each in
/// front of the other and a cycle of three round a stair, which the boot
/// refused; 197 and 443 a chest and a gate on a cell taken out of its
/// sector, 342 a chest's special saved without its chest; 1851 one of the
/// session itself, which looked for the exits' list after a box ending on a
/// cell of no sector had taken the selection away).
constexpr unsigned CI_SEEDS[] = {1, 2, 17, 113, 197, 342, 443, 1851};

class EditorStress : public map_editing::MapEditorGame {
protected:
    std::mt19937 rng;
    int rows = 0, columns = 0;
    /// Whether the session's map has more than one level, and how many:
    /// its boxes then lie on any of them.
    bool manyLevels = false;
    int levels = 1;
    /// What the session did, step by step, for the failure's message, and
    /// the file it saved.
    std::vector<std::string> steps;
    fs::path savedFile;
    /// The session's map.
    std::string name;
    /// Whether the session edits one of the game's own maps instead of a
    /// new one.
    bool ownMaps = false;
    /// The frames the stress bot plays the saved game on for, from New Game
    /// (none: the session's own walk only).
    long botFrames = 0;
    /// Whether the session builds a map as a map maker with a plan does
    /// (sectors of every size, every thing of the palette, exits on every
    /// edge) instead of editing at random, and the side of the largest
    /// sector the editor took.
    bool made = false;
    int largest = 0;
    /// The made map's chest: its cell and the contents it was given.
    int chestRow = -1, chestColumn = -1;
    std::string chestHolds;

    int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng); }
    template <class T, std::size_t N>
    const T& any(const T (&options)[N]) {
        return options[std::size_t(pick(0, int(N) - 1))];
    }
    void note(const std::string& step) { steps.push_back(step); }
    std::string story() const {
        std::string out;
        for (const auto& s : steps) out += (out.empty() ? "" : "; ") + s;
        return out;
    }
    struct Box {
        int r0, c0, r1, c1, l = 0;
        std::string text() const {
            return std::to_string(r0) + "," + std::to_string(c0) + "-" + std::to_string(r1) + "," +
                   std::to_string(c1) + (l > 0 ? " on level " + std::to_string(l) : "");
        }
    };
    Box anyBox(int most) {
        const int r0 = pick(0, rows - 1), c0 = pick(0, columns - 1);
        Box b{r0, c0, std::min(rows - 1, r0 + pick(0, most)), std::min(columns - 1, c0 + pick(0, most))};
        if (manyLevels) b.l = pick(0, levels - 1);
        return b;
    }
    void span(const Box& b) { box(b.r0, b.c0, b.r1, b.c1, b.l); }
    /// The key pressed over the box, as its edit's step.
    void overBox(const std::string& step, const Box& b, const std::string& key) {
        note(step + " " + b.text());
        span(b);
        runner->tap(key);
        runner->frames(2);
    }
    /// An alert the editor raised closed with its button, as a map maker
    /// does before going on.
    void dismissAlerts() {
        if (InterfaceManager::showingInterfaceByName("alertbox")) clickNamed("alertboxbutton");
    }
    /// The console's rows as one text: a long line is broken after a blank.
    static std::string consoleText() {
        std::string shown;
        for (const auto& row : temple_run::consoleLines()) shown += row;
        return shown;
    }
    bool sectorSelected() const { return BrenicEngine::mapSectorTally() > 0 && BrenicEngine::mapSectorNumber() >= 0; }

    // The edits a session draws from.
    void paint() {
        static const char* const tiles[] = {"flagstone", "flagstone", "moss", "wall", "stair"};
        const std::string tile = any(tiles);
        const Box b = anyBox(3);
        ASSERT_NO_FATAL_FAILURE(choose("Temple stone", tile));
        overBox("paint " + tile, b, "ENTER");
    }
    void erase() { overBox("delete", anyBox(2), "DELETE"); }
    void defineSector() {
        const Box b = anyBox(6);
        note("define sector " + b.text());
        span(b);
        ASSERT_NO_FATAL_FAILURE(menu("Sector", "Define New Sector"));
        ASSERT_NO_FATAL_FAILURE(clickNamed("NewSector.OKButton"));
    }
    void takeOut() { overBox("take out of its sector", anyBox(2), "MINUS"); }
    void putIn() { overBox("put into the selected sector", anyBox(3), "EQUAL"); }
    void stepSelection() {
        note("next sector");
        runner->press("CONTROL");
        runner->tap(pick(0, 1) ? "PAGE_UP" : "PAGE_DOWN");
        runner->release("CONTROL");
        runner->frames(2);
    }
    /// The selected sector's camera cell typed anew in its dialog, anywhere
    /// in the map, past the sector's first cells or not.
    void camera() {
        if (!sectorSelected()) return;
        const int r = pick(0, rows - 1), c = pick(0, columns - 1);
        note("camera of sector " + std::to_string(BrenicEngine::mapSectorNumber()) + " at " + std::to_string(r) +
             "," + std::to_string(c));
        ASSERT_NO_FATAL_FAILURE(menu("Sector", "Configure Sector"));
        for (const auto& [field, value] : {std::pair{"ConfigureSector.TIFA4", r}, {"ConfigureSector.TIFB4", c}})
            ASSERT_NO_FATAL_FAILURE(retype(field, std::to_string(value)));
        ASSERT_NO_FATAL_FAILURE(clickNamed("ConfigureSector.OKButton"));
        dismissAlerts();
    }
    void light() {
        if (!sectorSelected()) return;
        note("light in sector " + std::to_string(BrenicEngine::mapSectorNumber()));
        ASSERT_NO_FATAL_FAILURE(menu("Light", "Sector Light Sources"));
        ASSERT_NO_FATAL_FAILURE(clickTitled("[+] Add Light"));
        ASSERT_NO_FATAL_FAILURE(clickNamed("AddSectorLight2.OKButton"));
    }
    void exitTo() {
        if (!sectorSelected()) return;
        // An exit to the atrium's place of arrival from the hall, or to a
        // map the game has not, which the dialog refuses.
        const bool real = pick(0, 2) > 0;
        const Box b = anyBox(1);
        note(std::string("exit ") + (real ? "to the atrium " : "to no map ") + b.text());
        span(b);
        dismissAlerts();
        ASSERT_NO_FATAL_FAILURE(menu("Build", "Define Map Exits"));
        if (!sectorSelected()) {
            // The selection follows the cursor (switch F), and the box
            // ended on a cell of no sector: the editor says so and opens no
            // list.
            const auto alert = InterfaceManager::getShowingInterfaceByName("alertbox");
            ASSERT_TRUE(alert) << "the refusal's alert";
            EXPECT_NE(alert->body.find("No sector selected."), std::string::npos) << alert->body;
            note("no sector selected there");
            dismissAlerts();
            return;
        }
        ASSERT_NO_FATAL_FAILURE(clickTitled("[+] Add Exit"));
        for (const auto& [field, text] : {std::pair{"ConfigureExit.TIF1", real ? "Atrium" : "Nowhere"},
                                         {"ConfigureExit.TIF2", real ? "fromhall" : "x"}})
            ASSERT_NO_FATAL_FAILURE(retype(field, text));
        ASSERT_NO_FATAL_FAILURE(clickNamed("ConfigureExit.OKButton"));
        dismissAlerts();
    }
    /// The Tile menu's item, and whether it opened the dialog: a thing put
    /// where the editor refused it has none.
    bool configured(const std::string& item, const std::string& dialog) {
        dismissAlerts();
        menu("Tile", item);
        if (InterfaceManager::showingInterfaceByName(dialog)) return true;
        dismissAlerts();
        // The sprite under the cursor is another (the map's own chest, where
        // the cell refused the one placed): its dialog is closed unused.
        for (const char* other :
             {"CFG_CHEST", "CFG_DOOR", "CFG_FLAG", "CFG_SENSOR", "CFG_SPIKES", "CFG_SWITCH", "CFG_FBWALL", "CFG_EXITTILE"})
            if (InterfaceManager::showingInterfaceByName(other)) clickNamed(std::string(other) + ".CancelButton");
        return false;
    }
    /// The dialog's OK; a refusal's alert closed, then Cancel.
    void confirm(const std::string& dialog) {
        ASSERT_NO_FATAL_FAILURE(clickNamed(dialog + ".OKButton"));
        if (!InterfaceManager::showingInterfaceByName("alertbox")) return;
        dismissAlerts();
        if (InterfaceManager::showingInterfaceByName(dialog)) {
            ASSERT_NO_FATAL_FAILURE(clickNamed(dialog + ".CancelButton"));
        }
    }
    /// A thing of the "Temple things" palette at a cell, set in its dialog
    /// as a map maker sets it: a lamp; a fire wall with its first offers; a
    /// door with a name; a chest of a thing the game has, of none, or of a
    /// name it has not (which the dialog refuses); an exit tile to the
    /// atrium or to this map through the first key's door.
    void special() {
        static const char* const things[] = {"lamp", "fire wall", "door", "chest", "exit tile"};
        const std::string thing = any(things);
        const int r = pick(0, rows - 1), c = pick(0, columns - 1);
        note(thing + " at " + std::to_string(r) + "," + std::to_string(c));
        ASSERT_NO_FATAL_FAILURE(placeAt(thing, r, c));
        if (thing == "fire wall") {
            if (configured("Configure Tile", "CFG_FBWALL")) {
                ASSERT_NO_FATAL_FAILURE(confirm("CFG_FBWALL"));
            }
        } else if (thing == "door") {
            if (!configured("Configure Sprite", "CFG_DOOR")) return;
            ASSERT_NO_FATAL_FAILURE(retype("CFG_DOOR.TIF0", "door" + std::to_string(r) + "x" + std::to_string(c)));
            ASSERT_NO_FATAL_FAILURE(confirm("CFG_DOOR"));
        } else if (thing == "chest") {
            if (!configured("Configure Sprite", "CFG_CHEST")) return;
            static const char* const contents[] = {"Round Shield", "Healing Potion", "", "keystar"};
            const std::string what = any(contents);
            note("chest of \"" + what + "\"");
            ASSERT_NO_FATAL_FAILURE(retype("CFG_CHEST.TIF0", what));
            ASSERT_NO_FATAL_FAILURE(confirm("CFG_CHEST"));
        } else if (thing == "exit tile") {
            if (!configured("Configure Sprite", "CFG_EXITTILE")) return;
            const bool atrium = pick(0, 1) > 0;
            note(std::string("exit tile to ") + (atrium ? "the atrium" : "this map"));
            ASSERT_NO_FATAL_FAILURE(retype("CFG_EXITTILE.TIF0", atrium ? "Atrium" : name));
            ASSERT_NO_FATAL_FAILURE(retype("CFG_EXITTILE.TIFA1", "1"));
            ASSERT_NO_FATAL_FAILURE(confirm("CFG_EXITTILE"));
        }
        dismissAlerts();
    }
    void helpers() {
        note("helper tiles");
        ASSERT_NO_FATAL_FAILURE(menu("Build", pick(0, 1) ? "Fill Air Tiles" : "Delete Air Tiles"));
        dismissAlerts();
    }
    void switches() {
        static const char* const keys[] = {"G", "V", "F"};
        const std::string key = any(keys);
        note("switch " + key);
        runner->tap(key);
        runner->frames(1);
    }
    void doorways() {
        note("build doorways");
        ASSERT_NO_FATAL_FAILURE(menu("Build", "Build Doorways"));
        dismissAlerts();
    }

    /// The game's maps a session may edit (not the test room whose exit
    /// tile is given a value its behaviour refuses).
    static constexpr const char* GAME_MAPS[] = {"Atrium",  "Cellar", "Drill Hall", "Guard Room", "Lab Loft",
                                                "Room 27", "Room A", "StarHall",   "Trap Hall"};
    /// One of the game's maps opened in the editor: its rows, columns and
    /// levels are the session's.
    void openOwnMap() {
        name = any(GAME_MAPS);
        command("edmap " + name);
        ASSERT_TRUE(runner->untilScene(27, 200)) << BrenicEngine::errorCodes();
        runner->frames(5);
        const auto& m = game::editor::MapEditor::currentMap;
        ASSERT_TRUE(m) << name;
        rows = m->height;
        columns = m->width;
        levels = m->depth;
        manyLevels = levels > 1;
        note(name + " (the game's), " + std::to_string(rows) + " x " + std::to_string(columns) + " x " +
             std::to_string(levels));
    }
    /// The start flag of the map being edited: whether it has one, whether
    /// its save keeps it (its cell built, not solid and in a sector; else
    /// the save leaves it out, and a cell built there again brings it back),
    /// and its cell.
    struct StartFlag {
        bool placed = false, kept = false;
        int row = -1, column = -1;
        /// Whether its cell is one to stand on (in the air the player
        /// falls from it).
        bool onFloor = false;
    };
    static StartFlag startFlag() {
        StartFlag flag;
        const auto& m = game::editor::MapEditor::currentMap;
        if (!m) return flag;
        for (const auto& place : m->placements) {
            if (!place || !place->asset || place->asset->name != std::optional<std::string>("roomstart")) continue;
            const int r = int(place->row), c = int(place->column), l = int(place->level);
            flag.placed = true;
            if (const auto node = m->nodeAtGrid(r, c, l);
                node && m->sectorAt(r, c, l) >= 0 && game::ai::YGraphNode::isOccupiableType(node->nodeType))
                return {true, true, r, c, node->nodeIsWalkable()};
        }
        return flag;
    }

    /// The new map with its first sector over the whole of level 0, or, when
    /// the editor refuses that, over the largest square its alert names,
    /// floored.
    void firstSector() {
        command("edmap NEW");
        command(name);
        command(std::to_string(rows) + "," + std::to_string(columns) + "," + std::to_string(levels));
        command("32,32");
        ASSERT_TRUE(runner->untilScene(27, 200)) << BrenicEngine::errorCodes();
        runner->frames(5);
        int lastRow = rows - 1, lastColumn = columns - 1;
        box(0, 0, lastRow, lastColumn);
        ASSERT_NO_FATAL_FAILURE(menu("Sector", "Define New Sector"));
        ASSERT_NO_FATAL_FAILURE(clickNamed("NewSector.OKButton"));
        const std::string alert = BrenicEngine::mapEditorLastAlert();
        if (alert.rfind("Sector not made: ", 0) == 0) {
            const std::string most = " shows a sector of at most ";
            const std::size_t at = alert.find(most);
            ASSERT_NE(at, std::string::npos) << alert;
            const int n = std::atoi(alert.c_str() + at + most.size());
            ASSERT_GE(n, 1) << alert;
            note("first sector refused, " + std::to_string(n) + " by " + std::to_string(n) + " taken");
            lastRow = std::min(lastRow, n - 1);
            lastColumn = std::min(lastColumn, n - 1);
            box(0, 0, lastRow, lastColumn);
            ASSERT_NO_FATAL_FAILURE(menu("Sector", "Define New Sector"));
            ASSERT_NO_FATAL_FAILURE(clickNamed("NewSector.OKButton"));
            ASSERT_NE(BrenicEngine::mapEditorLastAlert().rfind("Sector not made: ", 0), 0u)
                << "the size the editor named is taken";
        }
        largest = std::min(lastRow, lastColumn) + 1;
        ASSERT_NO_FATAL_FAILURE(choose("Temple stone", "flagstone"));
        box(0, 0, lastRow, lastColumn);
        runner->tap("ENTER");
        runner->frames(2);
    }

    /// A sector defined over the box, then floored with flagstones.
    void flooredSector(const Box& b) {
        note("sector " + b.text());
        span(b);
        ASSERT_NO_FATAL_FAILURE(menu("Sector", "Define New Sector"));
        ASSERT_NO_FATAL_FAILURE(clickNamed("NewSector.OKButton"));
        ASSERT_NE(BrenicEngine::mapEditorLastAlert().rfind("Sector not made: ", 0), 0u)
            << b.text() << ": " << BrenicEngine::mapEditorLastAlert();
        ASSERT_NO_FATAL_FAILURE(floored(b));
    }
    void floored(const Box& b) {
        ASSERT_NO_FATAL_FAILURE(choose("Temple stone", "flagstone"));
        span(b);
        runner->tap("ENTER");
        runner->frames(2);
        dismissAlerts();
    }
    /// The box's cells put into the selected sector with =, then floored.
    void widened(const Box& b) {
        note("put into the sector " + b.text());
        span(b);
        runner->tap("EQUAL");
        runner->frames(2);
        ASSERT_EQ(BrenicEngine::mapEditorLastAlert().find("shows a sector of at most"), std::string::npos)
            << b.text() << ": " << BrenicEngine::mapEditorLastAlert();
        ASSERT_NO_FATAL_FAILURE(floored(b));
    }
    /// A made exit: its cells, the way (rows, columns) that leads out
    /// across the map's edge from them, and the cells the player walks by
    /// to reach them from anywhere in the start's sector.
    struct MadeExit {
        Box cells;
        int dr, dc;
        std::vector<std::pair<int, int>> via;
    };
    std::vector<MadeExit> madeExits;
    /// An exit over the box (in the sector the selection names) to the
    /// atrium's place of arrival from the hall, taken with no word against
    /// it. Aimed first at the atrium's way out to the hall, on whose stones
    /// at the atrium's edge the player would be set down (seed 193: carried
    /// out again, or off the screen), it is refused, and the refusal names
    /// the places of arrival.
    void exitOver(const Box& b, std::pair<int, int> out, std::vector<std::pair<int, int>> via,
                  bool wayOutFirst = false) {
        note("exit " + b.text());
        span(b);
        dismissAlerts();
        if (wayOutFirst) {
            ASSERT_NO_FATAL_FAILURE(menu("Build", "Define Map Exits"));
            ASSERT_NO_FATAL_FAILURE(clickTitled("[+] Add Exit"));
            ASSERT_NO_FATAL_FAILURE(retype("ConfigureExit.TIF1", "Atrium"));
            ASSERT_NO_FATAL_FAILURE(retype("ConfigureExit.TIF2", "hall"));
            ASSERT_NO_FATAL_FAILURE(clickNamed("ConfigureExit.OKButton"));
            EXPECT_EQ(BrenicEngine::mapEditorLastAlert(),
                      "Exit not set: \"hall\" of map \"Atrium\" is a way out across its edge to Room A, where the "
                      "player would be carried out again; its places of arrival: fromhall, fromguardroom, "
                      "fromtraphall, fromcellar.");
            ASSERT_NO_FATAL_FAILURE(alertSays("Could not set Map Exit Data Error"));
            note("refused as the atrium's way out");
        }
        ASSERT_NO_FATAL_FAILURE(menu("Build", "Define Map Exits"));
        ASSERT_FALSE(InterfaceManager::showingInterfaceByName("alertbox")) << BrenicEngine::mapEditorLastAlert();
        ASSERT_NO_FATAL_FAILURE(clickTitled("[+] Add Exit"));
        ASSERT_NO_FATAL_FAILURE(retype("ConfigureExit.TIF1", "Atrium"));
        ASSERT_NO_FATAL_FAILURE(retype("ConfigureExit.TIF2", "fromhall"));
        ASSERT_NO_FATAL_FAILURE(closeWith("ConfigureExit", "OKButton"));
        ASSERT_FALSE(InterfaceManager::showingInterfaceByName("alertbox")) << BrenicEngine::mapEditorLastAlert();
        via.emplace_back(b.r0, b.c0);
        madeExits.push_back({b, out.first, out.second, std::move(via)});
    }
    /// A chest at the cell given those contents in its dialog.
    void chestAt(int r, int c, const std::string& what) {
        note("chest of \"" + what + "\" at " + std::to_string(r) + "," + std::to_string(c));
        ASSERT_NO_FATAL_FAILURE(placeAt("chest", r, c));
        ASSERT_NO_FATAL_FAILURE(configure("Configure Sprite", "CFG_CHEST"));
        ASSERT_NO_FATAL_FAILURE(retype("CFG_CHEST.TIF0", what));
        ASSERT_NO_FATAL_FAILURE(closeWith("CFG_CHEST", "OKButton"));
    }
    /// The cell's sprites deleted.
    void deleteAt(int r, int c) {
        note("delete at " + std::to_string(r) + "," + std::to_string(c));
        walkTo(r, c);
        runner->tap("DELETE");
        runner->frames(2);
    }

    /// The map made with a plan, on a map larger than the screen: A, the
    /// largest sector, at the map's north-west; beside it to the east an L
    /// of two boxes reaching the east edge; under A a sector with a stair
    /// rising east onto a loft a level up (the cells under the loft taken
    /// away); the south-east quarter a sector, its corner cell a sector of
    /// one cell. An exit on every edge, every thing of "Temple things" (the
    /// chest moved by a delete and a paint again, its contents given anew;
    /// a door placed and deleted), the start flag in A.
    void madeMap() {
        const int s = largest, R = rows, C = columns;
        ASSERT_GE(s, 3) << "the largest sector the editor takes";
        ASSERT_LE(C, 2 * s);
        ASSERT_LE(R, 2 * s);
        // The L: a bar along the north, and the east edge down to A's
        // south side.
        ASSERT_NO_FATAL_FAILURE(flooredSector({0, s, 1, C - 1}));
        ASSERT_NO_FATAL_FAILURE(widened({2, C - 2, s - 1, C - 1}));
        // Reached by the L's north bar (clear of the door in its row 1) and
        // down its east side.
        ASSERT_NO_FATAL_FAILURE(exitOver({s - 1, C - 1, s - 1, C - 1}, {0, 1},
                                         {{1, s - 1}, {0, s}, {0, C - 2}, {s - 1, C - 2}}, true));
        // The stair's sector, its loft one level up.
        ASSERT_NO_FATAL_FAILURE(flooredSector({s, 0, R - 1, s - 1}));
        const int sr = s + pick(1, R - s - 2), sc = pick(1, s - 4);
        note("stair at " + std::to_string(sr) + "," + std::to_string(sc));
        ASSERT_NO_FATAL_FAILURE(choose("Temple stone", "stair"));
        walkTo(sr, sc);
        runner->tap("ENTER");
        runner->frames(2);
        const Box loft{std::max(s, sr - 1), sc + 1, std::min(R - 1, sr + 1), sc + 2, 1};
        ASSERT_NO_FATAL_FAILURE(overBox("delete under the loft", {loft.r0, loft.c0, loft.r1, loft.c1}, "DELETE"));
        ASSERT_NO_FATAL_FAILURE(widened(loft));
        // Down the west column, clear of the stair and the holes under the
        // loft.
        ASSERT_NO_FATAL_FAILURE(exitOver({R - 1, 0, R - 1, 0}, {1, 0}, {{s - 1, 0}}));
        // The south-east quarter and its corner, a sector of one cell.
        ASSERT_NO_FATAL_FAILURE(flooredSector({s, s, R - 1, C - 1}));
        // By the L's east side into the quarter, its corner's sector of
        // one cell stood on, then west along its row.
        ASSERT_NO_FATAL_FAILURE(exitOver(
            {R - 1, s, R - 1, s}, {1, 0},
            {{1, s - 1}, {0, s}, {0, C - 1}, {s, C - 1}, {R - 1, C - 1}, {R - 1, C - 2}}));
        ASSERT_NO_FATAL_FAILURE(flooredSector({R - 1, C - 1, R - 1, C - 1}));
        // A's exits on the north and west edges: the selection stepped back
        // to A by its cells.
        runner->tap("F");
        runner->frames(1);
        ASSERT_NO_FATAL_FAILURE(exitOver({0, 2, 0, 3}, {-1, 0}, {}));
        ASSERT_NO_FATAL_FAILURE(exitOver({2, 0, 3, 0}, {0, -1}, {}));
        runner->tap("F");
        runner->frames(1);
        // The things: a lamp, an exit tile to the atrium, a fire wall in the
        // south-east, a door; the chest moved; a door placed and deleted.
        static const char* const contents[] = {"Round Shield", "Healing Potion"};
        chestHolds = any(contents);
        ASSERT_NO_FATAL_FAILURE(chestAt(1, s - 2, chestHolds));
        ASSERT_NO_FATAL_FAILURE(deleteAt(1, s - 2));
        chestRow = s - 2;
        chestColumn = pick(1, s - 2);
        note("chest moved");
        ASSERT_NO_FATAL_FAILURE(chestAt(chestRow, chestColumn, chestHolds));
        note("lamp");
        ASSERT_NO_FATAL_FAILURE(placeAt("lamp", 1, 1));
        note("exit tile");
        ASSERT_NO_FATAL_FAILURE(placeAt("exit tile", s - 1, s - 1));
        ASSERT_NO_FATAL_FAILURE(configure("Configure Sprite", "CFG_EXITTILE"));
        ASSERT_NO_FATAL_FAILURE(retype("CFG_EXITTILE.TIF0", "Atrium"));
        ASSERT_NO_FATAL_FAILURE(retype("CFG_EXITTILE.TIFA1", "1"));
        ASSERT_NO_FATAL_FAILURE(closeWith("CFG_EXITTILE", "OKButton"));
        note("fire wall");
        ASSERT_NO_FATAL_FAILURE(placeAt("fire wall", R - 2, C - 2));
        ASSERT_NO_FATAL_FAILURE(configure("Configure Tile", "CFG_FBWALL"));
        ASSERT_NO_FATAL_FAILURE(closeWith("CFG_FBWALL", "OKButton"));
        note("door, then deleted");
        ASSERT_NO_FATAL_FAILURE(placeAt("door", s + 1, s + 1));
        ASSERT_NO_FATAL_FAILURE(configure("Configure Sprite", "CFG_DOOR"));
        ASSERT_NO_FATAL_FAILURE(retype("CFG_DOOR.TIF0", "gone"));
        ASSERT_NO_FATAL_FAILURE(closeWith("CFG_DOOR", "OKButton"));
        ASSERT_NO_FATAL_FAILURE(deleteAt(s + 1, s + 1));
        note("door");
        ASSERT_NO_FATAL_FAILURE(placeAt("door", 1, s + 1));
        ASSERT_NO_FATAL_FAILURE(configure("Configure Sprite", "CFG_DOOR"));
        ASSERT_NO_FATAL_FAILURE(retype("CFG_DOOR.TIF0", "kept"));
        ASSERT_NO_FATAL_FAILURE(closeWith("CFG_DOOR", "OKButton"));
        dismissAlerts();
    }
    /// The moved chest opened in play from beside it, west: its card, its
    /// contents, and the thing it was given taken.
    void chestOpened() {
        note("the chest opened in play");
        takeFromTheChestAt(chestColumn * temple_run::TILE - 8, chestRow * temple_run::TILE + 2, chestHolds);
    }
    /// The player steered to the middle of the cell with no stop there, as
    /// a player walks by a cell on his way; false when 400 frames did not
    /// bring him within a few pixels of it.
    bool through(int r, int c) {
        const double x = (c + 0.5) * temple_run::TILE, y = (r + 0.5) * temple_run::TILE;
        e2e::ArrowKeys keys(*runner);
        for (int f = 0; f < 400; ++f) {
            const auto p = temple_run::player();
            if (!p) return false;
            const double dx = x - p->gx, dy = y - p->gy;
            if (std::hypot(dx, dy) < 6) return true;
            keys.hold(e2e::maskToward(dx, dy));
            runner->frames(1);
        }
        return false;
    }
    /// Each made exit taken once, from the start flag: the player walks
    /// into its sector by the cells of its way, steps out across the map's
    /// edge and is set down in the atrium on the cells of its place of
    /// arrival from the hall, on the screen; then he is brought back to the
    /// start flag as an exit into the map brings a player, for the next.
    void eachExitTaken(int sr, int sc) {
        const auto made = game::resources::ResourceHandler::getMapData(name);
        ASSERT_TRUE(made) << name;
        for (const auto& e : madeExits) {
            note("exit " + e.cells.text() + " taken");
            // The sector of each cell of the way, as the player stands on it.
            for (const auto& [r, c] : e.via) {
                ASSERT_TRUE(through(r, c))
                    << "to " << r << "," << c << " for the exit " << e.cells.text() << ": " << temple_run::where();
                const auto p = temple_run::player();
                ASSERT_TRUE(p);
                EXPECT_EQ(made->safeSectorAt(int(p->gy / temple_run::TILE), int(p->gx / temple_run::TILE), 0),
                          made->safeSectorAt(r, c, 0))
                    << temple_run::where();
            }
            bool out = false;
            {
                e2e::ArrowKeys keys(*runner);
                keys.hold(e2e::maskToward(e.dc, e.dr));
                out = runner->until([] { return temple_run::mapName() == "Atrium"; }, 120);
            }
            ASSERT_TRUE(out) << "out by the exit " << e.cells.text() << ": " << temple_run::where();
            ASSERT_NO_FATAL_FAILURE(arrivedIn("Atrium"));
            const auto p = temple_run::player();
            ASSERT_TRUE(p);
            const int r = int(p->gy / temple_run::TILE), c = int(p->gx / temple_run::TILE);
            EXPECT_TRUE(r == 4 && c >= 1 && c <= 3) << "on the place of arrival from the hall: " << temple_run::where();
            EXPECT_TRUE(playerSeen()) << "by the exit " << e.cells.text();
            game::actors::World::changeMap(made, (sc + 0.5) * temple_run::TILE, (sr + 0.5) * temple_run::TILE, 0);
            ASSERT_NO_FATAL_FAILURE(arrivedIn(name));
        }
    }
    /// What the made map's file holds: five sectors, one of one cell; an
    /// exit on each edge of the map; the moved chest's contents at its new
    /// cell and none at its old; no deleted door.
    void madeFileHolds(const pugi::xml_node& root) {
        int sectors = 0, ones = 0;
        for (auto sec : root.children("sector")) {
            ++sectors;
            ones += sec.attribute("width").as_int() == 1 && sec.attribute("height").as_int() == 1 ? 1 : 0;
        }
        EXPECT_GE(sectors, 5);
        EXPECT_GE(ones, 1) << "the sector of one cell";
        bool north = false, south = false, west = false, east = false;
        for (auto e : root.children("mapexit")) {
            north |= e.attribute("minrow").as_int() == 0;
            west |= e.attribute("mincol").as_int() == 0;
            south |= e.attribute("maxrow").as_int() == rows - 1;
            east |= e.attribute("maxcol").as_int() == columns - 1;
        }
        EXPECT_TRUE(north && south && west && east) << north << south << west << east;
        auto special = [&](const char* kind, int r, int c) -> pugi::xml_node {
            for (auto sp : root.children("special"))
                if (std::string(sp.attribute("name").value()) == kind && sp.attribute("row").as_int() == r &&
                    sp.attribute("col").as_int() == c)
                    return sp;
            return {};
        };
        const auto chest = special("chest", chestRow, chestColumn);
        ASSERT_TRUE(chest) << "the moved chest's special";
        EXPECT_STREQ(chest.child("param").attribute("string").value(), chestHolds.c_str());
        EXPECT_FALSE(special("chest", 1, largest - 2)) << "the chest's special at its old cell";
        EXPECT_FALSE(special("door", largest + 1, largest + 1)) << "the deleted door's special";
        EXPECT_TRUE(special("door", 1, largest + 1)) << "the door kept";
    }

    /// One session: a new map, the edits, a start flag on a floor of a
    /// sector of its own, Save; the saved file booted and played.
    void session(unsigned seed) {
        rng.seed(seed);
        steps.clear();
        madeExits.clear();
        savedFile.clear();
        if (ownMaps) {
            // One of the game's maps as its file has it, its boxes on any of
            // its levels.
            ASSERT_NO_FATAL_FAILURE(openOwnMap());
        } else {
            name = "Stress " + std::to_string(seed);
            rows = made ? pick(9, 12) : pick(6, 14);
            columns = made ? pick(9, 12) : pick(6, 14);
            levels = made ? 2 : manyLevels ? pick(2, 3) : 1;
            note(name + ", " + std::to_string(rows) + " x " + std::to_string(columns) +
                 (manyLevels ? " x " + std::to_string(levels) : ""));
            // A first sector over the whole map, floored; where the screen
            // cannot show so much from its camera cell, the editor says the
            // largest it shows, and the map maker takes that.
            ASSERT_NO_FATAL_FAILURE(firstSector());
        }
        if (made) {
            ASSERT_NO_FATAL_FAILURE(madeMap());
        }
        using Edit = void (EditorStress::*)();
        static const Edit edits[] = {&EditorStress::paint,         &EditorStress::paint,    &EditorStress::erase,
                                     &EditorStress::defineSector,  &EditorStress::takeOut,  &EditorStress::putIn,
                                     &EditorStress::stepSelection, &EditorStress::camera,   &EditorStress::light,
                                     &EditorStress::exitTo,
                                     &EditorStress::special,       &EditorStress::helpers,  &EditorStress::switches,
                                     &EditorStress::doorways};
        for (int n = made ? 0 : pick(8, 14); n > 0; --n) {
            ASSERT_NO_FATAL_FAILURE((this->*any(edits))());
            // An edit the editor refused (a cell of no sector painted) leaves
            // its alert to be closed.
            dismissAlerts();
            ASSERT_FALSE(BrenicEngine::errorState()) << BrenicEngine::errorCodes();
        }
        // The start: a floor of three by three cells about a cell, a sector
        // of its own, the start flag in the middle with its special set. A
        // map of the game's that has a start flag keeps its own (the first
        // flag placed is the one the player starts on).
        const StartFlag own = ownMaps ? startFlag() : StartFlag{};
        int sr = own.row, sc = own.column;
        if (made) {
            sr = 2;
            sc = 2;
            note("start at 2,2");
            ASSERT_NO_FATAL_FAILURE(placeAt("start flag", sr, sc));
            ASSERT_NO_FATAL_FAILURE(configure("Configure Sprite", "CFG_FLAG"));
            ASSERT_NO_FATAL_FAILURE(clickNamed("CFG_FLAG.OKButton"));
        } else if (own.placed) {
            note(own.kept ? "its own start flag" : "its start flag on a cell the save leaves out: not played");
        } else {
            sr = pick(1, rows - 2);
            sc = pick(1, columns - 2);
            note("start at " + std::to_string(sr) + "," + std::to_string(sc));
            span({sr - 1, sc - 1, sr + 1, sc + 1});
            ASSERT_NO_FATAL_FAILURE(menu("Sector", "Define New Sector"));
            ASSERT_NO_FATAL_FAILURE(clickNamed("NewSector.OKButton"));
            ASSERT_NO_FATAL_FAILURE(choose("Temple stone", "flagstone"));
            span({sr - 1, sc - 1, sr + 1, sc + 1});
            runner->tap("DELETE");
            runner->frames(1);
            span({sr - 1, sc - 1, sr + 1, sc + 1});
            runner->tap("ENTER");
            runner->frames(2);
            ASSERT_NO_FATAL_FAILURE(placeAt("start flag", sr, sc));
            ASSERT_NO_FATAL_FAILURE(configure("Configure Sprite", "CFG_FLAG"));
            ASSERT_NO_FATAL_FAILURE(clickNamed("CFG_FLAG.OKButton"));
        }
        ASSERT_NO_FATAL_FAILURE(menu("File", "Save"));
        ASSERT_FALSE(BrenicEngine::errorState()) << BrenicEngine::errorCodes();
        const fs::path file = game / "assets/data" / (name + ".xml");
        // A sector the screen cannot show whole from its camera cell (one
        // whose camera was typed far from it) is refused by the save, which
        // names it and the largest sector that camera cell shows; the file
        // is not written.
        const std::string alert = BrenicEngine::mapEditorLastAlert();
        if (alert.rfind("Map not saved: Sector ", 0) == 0) {
            note("not saved: " + alert);
            ASSERT_NE(alert.find(" reaches past what its camera cell shows: "), std::string::npos) << alert;
            ASSERT_NE(alert.find(" shows a sector of at most "), std::string::npos) << alert;
            ASSERT_FALSE(fs::exists(file)) << alert;
            return;
        }
        ASSERT_TRUE(fs::exists(file)) << alert;
        savedFile = file;
        // A map the game cannot build is saved and said so in the alert box,
        // with the report its boot refuses it by.
        const bool unbuildable = BrenicEngine::mapEditorSavedUnbuildable();
        std::string report;
        if (unbuildable) {
            const auto alert = InterfaceManager::getShowingInterfaceByName("alertbox");
            ASSERT_TRUE(alert) << "the save's word in the alert box";
            const std::string said = "Map saved to " + name + ".xml, but the game cannot build it and its boot refuses it: ";
            ASSERT_EQ(alert->body.substr(0, said.size()), said);
            report = alert->body.substr(said.size());
            report = report.substr(0, report.find(" (and "));
            note("saved, the game cannot build it: " + report);
            dismissAlerts();
        }
        // What was saved carries no exit the editor refused.
        pugi::xml_document saved;
        ASSERT_TRUE(saved.load_file(file.c_str()));
        for (auto e : saved.document_element().children("mapexit")) {
            if (ownMaps || made) EXPECT_STRNE(e.attribute("mapname").value(), "Nowhere");
            else EXPECT_STREQ(e.attribute("mapname").value(), "Atrium");
        }

        if (made) {
            ASSERT_NO_FATAL_FAILURE(madeFileHolds(saved.document_element()));
        }

        // The game starts on the new map; leaving the editor boots the
        // console again, which reads the file as saved.
        ASSERT_NO_FATAL_FAILURE(startOn(name));
        ASSERT_NO_FATAL_FAILURE(leaveTheEditor());
        ASSERT_FALSE(BrenicEngine::errorState()) << BrenicEngine::errorCodes();
        std::string shown = consoleText();
        if (unbuildable) {
            // The boot refuses it alone, by the report the editor gave (a
            // map refused as it is read is named with its file).
            const std::string map = "Map \"" + name + "\"", refused = " refused: " + report;
            EXPECT_TRUE(shown.find(map + refused) != std::string::npos ||
                        shown.find(map + " (" + name + ".xml)" + refused) != std::string::npos)
                << shown;
            EXPECT_NE(shown.find("All maps processed; 1 map refused."), std::string::npos) << shown;
            EXPECT_FALSE(game::resources::ResourceHandler::getMapData(name));
            return;
        }
        ASSERT_EQ(shown.find("refused"), std::string::npos) << shown;
        ASSERT_TRUE(game::resources::ResourceHandler::getMapData(name)) << "the boot reads the saved map";

        // Opened again in the editor and saved with no edit, the map still
        // boots. (The file need not be the same: the doorways come back as
        // the runs of cells they were written as, and a sector link's cost
        // written as 0 as the distance the reader works out for it.)
        command("edmap " + name);
        ASSERT_TRUE(runner->untilScene(27, 200)) << BrenicEngine::errorCodes();
        runner->frames(5);
        ASSERT_NO_FATAL_FAILURE(menu("File", "Save"));
        ASSERT_FALSE(BrenicEngine::errorState()) << BrenicEngine::errorCodes();
        ASSERT_FALSE(BrenicEngine::mapEditorSavedUnbuildable()) << BrenicEngine::mapEditorLastAlert();
        dismissAlerts();
        ASSERT_NO_FATAL_FAILURE(leaveTheEditor());
        shown = consoleText();
        ASSERT_EQ(shown.find("refused"), std::string::npos) << "the map saved again: " << shown;
        ASSERT_TRUE(game::resources::ResourceHandler::getMapData(name)) << "the boot reads the map saved again";
        if (own.placed && !own.kept) return;

        // Played from its start flag: the player is made there and walks.
        ASSERT_NO_FATAL_FAILURE(newGameFromTheConsole());
        ASSERT_EQ(ScenarioRunner::sceneID(), temple_run::ROOM) << BrenicEngine::errorCodes();
        ASSERT_EQ(temple_run::mapName(), name);
        const auto p = temple_run::player();
        ASSERT_TRUE(p);
        if (!own.placed || own.onFloor) {
            EXPECT_EQ(int(p->gy / temple_run::TILE), sr);
            EXPECT_EQ(int(p->gx / temple_run::TILE), sc);
        }
        // The map on the screen (every sector has a drawing order, a guessed
        // one where its walls make a cycle), not the error scene's dark red.
        runner->frames(2);
        const auto shot = runner->screenshot();
        EXPECT_LT(temple_run::pixelsIn(shot, {0, 0, shot.width, shot.height}, temple_run::colourIs(0x3a0c0c)),
                  shot.width * shot.height / 100);
        EXPECT_NEAR(temple_run::barShown(shot, temple_run::HP_BAR), 1, 0.011) << "the red bar full";
        if (made) {
            ASSERT_NO_FATAL_FAILURE(chestOpened());
        }
        for (const char* key : {"RIGHT", "DOWN", "LEFT", "UP"}) {
            runner->press(key);
            runner->frames(25);
            runner->release(key);
            runner->frames(5);
            ASSERT_FALSE(BrenicEngine::errorState()) << "walking " << key << ": " << BrenicEngine::errorCodes();
        }
        EXPECT_EQ(ScenarioRunner::sceneID(), temple_run::ROOM) << BrenicEngine::errorCodes();
        if (made) {
            ASSERT_NO_FATAL_FAILURE(eachExitTaken(sr, sc));
        }
        if (botFrames > 0) {
            ASSERT_NO_FATAL_FAILURE(playedByTheBot(seed));
        }
    }
    /// The saved map played on by the stress bot from New Game for
    /// `botFrames`: a copy of the session's game, which begins on that map,
    /// booted on the silent console as the bot's own rounds boot theirs. The
    /// bot plays the whole game from there, through the map's exits too.
    void playedByTheBot(unsigned seed) {
        note("played by the bot for " + std::to_string(botFrames) + " frames");
        const fs::path into = copies.path() / "bot";
        fs::remove_all(into);
        fs::create_directories(into);
        const fs::path botGame = into / "game";
        fs::copy(game, botGame, fs::copy_options::recursive);
        e2e::startOnScene(botGame, 3);
        e2e::stress::StressPlayer bot(runner, botGame, seed);
        bot.madeByAMapMaker(name);
        if (made) bot.exploreFirst(name);
        bot.play(botFrames);
        std::string where;
        for (const auto& [map, frames] : bot.report().framesIn) where += " " + map + " " + std::to_string(frames);
        std::printf("editor stress: the bot played %ld frames:%s\n", bot.report().frames, where.c_str());
        EXPECT_TRUE(bot.report().failure.empty()) << bot.failureMessage();
        if (made) {
            ASSERT_NO_FATAL_FAILURE(sectorsPlayed(bot.report()));
        }
    }
    /// The made map's sectors as the bot played them: the cells he stood on
    /// of those he could walk to, each sector's; the map's exits taken, and
    /// whether the chest's contents were taken.
    void sectorsPlayed(const e2e::stress::Report& report) {
        // The bot's time may end in a restart, the game booting again (seed
        // 293's): the console reads the map libraries as its boot goes on,
        // and has read the made map once it is done.
        const auto read = [&] { return game::resources::ResourceHandler::getMapData(name) != nullptr; };
        ASSERT_TRUE(read() || runner->until(read, 900))
            << name << " read by the boot the bot's play ended in, on scene " << ScenarioRunner::sceneID() << ": "
            << BrenicEngine::errorCodes();
        const auto m = game::resources::ResourceHandler::getMapData(name);
        ASSERT_TRUE(m) << name;
        std::map<int, std::pair<int, int>> bySector;  // visited, reachable
        int loft = 0;  // the loft's cells reachable, a level up
        const auto it = report.cells.find(name);
        if (it != report.cells.end()) {
            for (int index : it->second.reachable) {
                const int c = index % m->width, r = (index / m->width) % m->height, l = index / (m->width * m->height);
                loft += l > 0 ? 1 : 0;
                auto& [visited, reachable] = bySector[m->sectorAt(r, c, l)];
                ++reachable;
                visited += it->second.visited.count(index) ? 1 : 0;
            }
        }
        std::string line;
        for (const auto& [sector, tally] : bySector)
            line += " sector " + std::to_string(sector) + " " + std::to_string(tally.first) + " of " +
                    std::to_string(tally.second);
        const bool exited = report.exitsTaken.count(name + " > Atrium") > 0;
        line += "; the loft's cells reachable: " + std::to_string(loft);
        std::printf("editor stress: %s cells covered:%s; its exits taken: %s; the chest's %s taken: %s\n",
                    name.c_str(), line.c_str(), exited ? "yes" : "no", chestHolds.c_str(),
                    game::player::Player::hasInventoryByName(chestHolds) ? "yes" : "no");
        EXPECT_GE(bySector.size(), 4u) << "the sectors the player can walk to:" << line;
        EXPECT_GT(loft, 0) << "the stair leads the player onto the loft";
    }
    /// The session of the seed, named with its story when it fails; false
    /// then.
    bool play(unsigned seed) {
        struct Count : ::testing::EmptyTestEventListener {
            int failures = 0;
            void OnTestPartResult(const ::testing::TestPartResult& r) override { failures += r.failed() ? 1 : 0; }
        };
        auto& listeners = ::testing::UnitTest::GetInstance()->listeners();
        auto* count = new Count;
        listeners.Append(count);
        session(seed);
        const bool failed = count->failures > 0;
        delete listeners.Release(count);
        if (failed) {
            // The file saved, kept for a look.
            const fs::path kept = fs::temp_directory_path() / ("editor-stress-" + std::to_string(seed) + ".xml");
            std::error_code ec;
            if (!savedFile.empty()) fs::copy_file(savedFile, kept, fs::copy_options::overwrite_existing, ec);
            ADD_FAILURE() << "editor stress seed " << seed << " failed (replay: BRENIC_EDITOR_STRESS_SEED=" << seed
                          << "; the saved map: " << (savedFile.empty() || ec ? "none" : kept.string())
                          << "): " << story();
        }
        return !failed;
    }
};

class EditorStressSeed : public EditorStress, public ::testing::WithParamInterface<unsigned> {};

/// Whether the environment variable is set to 1.
bool switchedOn(const char* name) {
    const char* value = std::getenv(name);
    return value && std::string(value) == "1";
}

TEST_P(EditorStressSeed, ASessionEndingInSaveBootsAndPlaysFromItsStartFlag) {
    const char* only = std::getenv("BRENIC_EDITOR_STRESS_SEED");
    // BRENIC_EDITOR_STRESS_LEVELS=1: the seed's map two or three levels
    // deep.
    manyLevels = switchedOn("BRENIC_EDITOR_STRESS_LEVELS");
    // BRENIC_EDITOR_STRESS_MAPS=1: the seed edits one of the game's maps.
    ownMaps = switchedOn("BRENIC_EDITOR_STRESS_MAPS");
    // BRENIC_EDITOR_STRESS_BOT=<seconds>: the saved game then played on by
    // the stress bot for that much game time.
    if (const char* text = std::getenv("BRENIC_EDITOR_STRESS_BOT"))
        if (const double seconds = std::strtod(text, nullptr); seconds > 0 && seconds <= 3600)
            botFrames = std::lround(seconds * e2e::stress::FRAME_RATE);
    // BRENIC_EDITOR_STRESS_MADE=1: the seed's map made with a plan (every
    // size of sector, every thing of the palette, exits on every edge).
    made = switchedOn("BRENIC_EDITOR_STRESS_MADE");
    play(only ? unsigned(std::strtoul(only, nullptr, 10)) : GetParam());
}

INSTANTIATE_TEST_SUITE_P(CiSeeds, EditorStressSeed, ::testing::ValuesIn(CI_SEEDS));

/// The seeds of maps two or three levels deep that CI plays: 60, whose save
/// made a doorway under a cell taken out of the level above (DO01, an engine
/// error in the editor), and 307, a floor over a floor of one sector, which
/// the boot refused (SU00).
constexpr unsigned CI_LEVEL_SEEDS[] = {60, 307};

class EditorStressLevelSeed : public EditorStress, public ::testing::WithParamInterface<unsigned> {};

TEST_P(EditorStressLevelSeed, ASessionOnSeveralLevelsEndingInSaveBootsAndPlays) {
    manyLevels = true;
    play(GetParam());
}

INSTANTIATE_TEST_SUITE_P(CiLevelSeeds, EditorStressLevelSeed, ::testing::ValuesIn(CI_LEVEL_SEEDS));

/// The seeds of the game's own maps that CI plays, each of which stopped a
/// room at an engine error: 3 and 16, a guard walking onto a cell taken out
/// of its sector (YA03); 17, guards and the player on stairs seen edge on,
/// whose floor has no subsector (YA05); 59, the Trap Hall's lever replaced
/// by an exit tile, its switch left behind (SP06); 159, the start flag
/// under a wall, the player put back to a cell deleted (YA02); 176, the
/// Guard Room's hunter on a cell of no sector (YA16); 969, a fire wall's
/// shot made in a cell taken out of its sector (YA16); 1429, the player
/// sinking into a hole on an exit's cell, set down off the map (YA01);
/// 2081, Room A's guard planning a way through a sector link that no
/// doorway of its own sector gives (AI01); 4689, the player walking into a
/// sector whose only floors are stairs seen edge on (YA05); and 3860, one of
/// the session itself, which left the dialog of the map's own chest open
/// where the cell had refused the exit tile it placed.
constexpr unsigned CI_OWN_MAP_SEEDS[] = {3, 16, 17, 59, 159, 176, 969, 1429, 2081, 3860, 4689};

class EditorStressOwnMapSeed : public EditorStress, public ::testing::WithParamInterface<unsigned> {};

TEST_P(EditorStressOwnMapSeed, ASessionOnAMapOfTheGameEndingInSaveBootsAndPlays) {
    ownMaps = true;
    play(GetParam());
}

INSTANTIATE_TEST_SUITE_P(CiOwnMapSeeds, EditorStressOwnMapSeed, ::testing::ValuesIn(CI_OWN_MAP_SEEDS));

/// The seeds of the game's own maps that CI plays on with the stress bot for
/// a minute of game time after the session's walk, each of which found a
/// fault there: 7, a door in the Atrium whose room, loaded again after a
/// death, stopped at LD03; 10, a wall painted over a villager's tile, the
/// villager made inside it; 51, a guard of Room A carried off its planned
/// way (AI05); 64, the Guard Room's exit put into a sector of its own, which
/// the game never met from there; 347, a fire wall's shot of the Drill Hall
/// flying on into the hall loaded again after a death (LD03); 368, a wisp
/// of the Guard Room shooting into a cell of no sector (YA16); 518, the
/// Atrium's cells beside its exit to the Cellar deleted, where the player
/// coming back arrived (YA01); 538, an exit tile of the Star Hall whose
/// entrance in the Atrium put the player inside a wall; 2861, a stair of
/// Room A under a wall painted on the level above, which the player climbed
/// into the wall; 3327, a stair of the Cellar painted beside one under the
/// level above's wall, from whose top the player walked across into it.
constexpr unsigned CI_BOT_SEEDS[] = {7, 10, 51, 64, 347, 368, 518, 538, 2861, 3327};

class EditorStressBotSeed : public EditorStress, public ::testing::WithParamInterface<unsigned> {};

TEST_P(EditorStressBotSeed, ASessionOnAMapOfTheGameIsPlayedOnByTheStressBot) {
    ownMaps = true;
    botFrames = std::lround(60 * e2e::stress::FRAME_RATE);
    play(GetParam());
}

INSTANTIATE_TEST_SUITE_P(CiBotSeeds, EditorStressBotSeed, ::testing::ValuesIn(CI_BOT_SEEDS));

/// The new map CI plays on with the stress bot for twenty seconds of game
/// time: seed 4, 14 by 14 cells on three levels, more than the screen
/// shows, whose first sector is the largest the editor takes from its
/// camera cell. Wherever the bot walks him in any sector the editor made,
/// the player stays on the screen.
constexpr unsigned CI_NEW_MAP_BOT_SEEDS[] = {4};

class EditorStressNewMapBotSeed : public EditorStress, public ::testing::WithParamInterface<unsigned> {};

TEST_P(EditorStressNewMapBotSeed, ANewMapLargerThanTheScreenIsPlayedOnByTheStressBot) {
    manyLevels = true;
    botFrames = std::lround(20 * e2e::stress::FRAME_RATE);
    play(GetParam());
}

INSTANTIATE_TEST_SUITE_P(CiNewMapBotSeeds, EditorStressNewMapBotSeed, ::testing::ValuesIn(CI_NEW_MAP_BOT_SEEDS));

/// The map made with a plan that CI plays on with the stress bot for ten
/// seconds of game time. Like every made session, it aims its first exit
/// at the atrium's way out to the hall (seed 193's fault, kept below too),
/// sees the refusal, and takes each exit it made.
constexpr unsigned CI_MADE_SEEDS[] = {1};

class EditorStressMadeSeed : public EditorStress, public ::testing::WithParamInterface<unsigned> {};

TEST_P(EditorStressMadeSeed, AMapMadeWithAPlanIsSavedBootedAndPlayedOnByTheStressBot) {
    made = true;
    botFrames = std::lround(10 * e2e::stress::FRAME_RATE);
    play(GetParam());
}

INSTANTIATE_TEST_SUITE_P(CiMadeSeeds, EditorStressMadeSeed, ::testing::ValuesIn(CI_MADE_SEEDS));

/// Made maps played on by the bot for as long as their fault took to show:
/// 298, whose bot took the made map's exit into the atrium within the
/// camera's glide into a new sector and stood off the screen there (the
/// glide went on to the made map's sector point; 231 the same by the exit
/// tile), for 16 s; 293, whose bot's time ended in a restart before the
/// console's boot had read the made map, for 60 s.
struct MadeBotSeed {
    unsigned seed;
    double seconds;
};
void PrintTo(const MadeBotSeed& s, std::ostream* out) { *out << "seed " << s.seed << " for " << s.seconds << " s"; }
constexpr MadeBotSeed CI_MADE_BOT_SEEDS[] = {{298, 16}, {293, 60}};

class EditorStressMadeBotSeed : public EditorStress, public ::testing::WithParamInterface<MadeBotSeed> {};

TEST_P(EditorStressMadeBotSeed, AMapMadeWithAPlanIsPlayedOnByTheStressBotAsLongAsItsFaultTook) {
    made = true;
    botFrames = std::lround(GetParam().seconds * e2e::stress::FRAME_RATE);
    play(GetParam().seed);
}

INSTANTIATE_TEST_SUITE_P(CiMadeBotSeeds, EditorStressMadeBotSeed, ::testing::ValuesIn(CI_MADE_BOT_SEEDS),
                         [](const ::testing::TestParamInfo<MadeBotSeed>& info) {
                             return std::to_string(info.param.seed);
                         });

// Seed 193's made map aimed its exits at the atrium's way out to the hall:
// the player was set down on its stones at the atrium's edge, off the
// screen or carried out again by his next step. The exit dialog refuses a
// destination along the edge of the map it lies in (the atrium's four ways
// out, and a way out of the map being made), naming its places of arrival,
// and takes a place of arrival; only that exit is saved. A name no exit of
// the map has is refused the same way.
TEST_F(EditorStress, AnExitAimedAtAWayOutOfTheOtherMapIsRefusedWithItsPlacesOfArrival) {
    ASSERT_NO_FATAL_FAILURE(newFlooredMap("Seed 193", 4, 4));
    const std::string atrium = "; its places of arrival: fromhall, fromguardroom, fromtraphall, fromcellar.";
    const struct {
        const char *name, *map, *target, *refusal;
    } exits[] = {
        {"east", "Atrium", "fromhall", nullptr},
        {"a", "Atrium", "hall", "Exit not set: \"hall\" of map \"Atrium\" is a way out across its edge to Room A"},
        {"b", "Atrium", "down", "Exit not set: \"down\" of map \"Atrium\" is a way out across its edge to Cellar"},
        {"c", "Atrium", "guardroom",
         "Exit not set: \"guardroom\" of map \"Atrium\" is a way out across its edge to Guard Room"},
        {"d", "Atrium", "traphall",
         "Exit not set: \"traphall\" of map \"Atrium\" is a way out across its edge to Trap Hall"},
        {"e", "Seed 193", "east",
         "Exit not set: \"east\" of map \"Seed 193\" is a way out across its edge to Atrium, where the player "
         "would be carried out again; its places of arrival: none."},
        // A name no exit of that map has: the map's load stopped at it when played.
        {"f", "Atrium", "frnt", "Exit not set: map \"Atrium\" has no exit \"frnt\""},
        {"g", "Seed 193", "west",
         "Exit not set: map \"Seed 193\" has no exit \"west\"; its places of arrival: none."},
    };
    for (const auto& e : exits) {
        box(1, 3, 2, 3);
        ASSERT_NO_FATAL_FAILURE(menu("Build", "Define Map Exits"));
        ASSERT_NO_FATAL_FAILURE(clickTitled("[+] Add Exit"));
        for (const auto& [field, value] : {std::pair{"ConfigureExit.TIF0", e.name}, {"ConfigureExit.TIF1", e.map},
                                           {"ConfigureExit.TIF2", e.target}})
            ASSERT_NO_FATAL_FAILURE(retype(field, value));
        ASSERT_NO_FATAL_FAILURE(clickNamed("ConfigureExit.OKButton"));
        if (!e.refusal) {
            EXPECT_FALSE(InterfaceManager::showingInterfaceByName("alertbox")) << BrenicEngine::mapEditorLastAlert();
            continue;
        }
        const std::string said = BrenicEngine::mapEditorLastAlert();
        EXPECT_EQ(said.substr(0, std::string(e.refusal).size()), e.refusal) << said;
        if (std::string(e.map) == "Atrium") {
            const bool wayOut = std::string(e.refusal).find("way out") != std::string::npos;
            EXPECT_EQ(said, std::string(e.refusal) + (wayOut ? ", where the player would be carried out again" : "") +
                                atrium);
        }
        ASSERT_NO_FATAL_FAILURE(alertSays("Could not set Map Exit Data Error"));
    }
    ASSERT_NO_FATAL_FAILURE(menu("File", "Save"));
    dismissAlerts();
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file((game / "assets/data/Seed 193.xml").c_str())) << BrenicEngine::mapEditorLastAlert();
    std::vector<std::string> saved;
    for (auto x : doc.document_element().children("mapexit"))
        saved.push_back(std::string(x.attribute("referencename").value()) + " > " + x.attribute("mapname").value() +
                        "." + x.attribute("targetname").value());
    EXPECT_EQ(saved, std::vector<std::string>{"east > Atrium.fromhall"});
}

// The longer round, by hand: each seed on a fresh copy of the game.
TEST_F(EditorStress, TheLongRound) {
    const char* rounds = std::getenv("BRENIC_EDITOR_STRESS_ROUNDS");
    if (!rounds) GTEST_SKIP() << "BRENIC_EDITOR_STRESS_ROUNDS=<n> plays seeds 1 to n";
    const unsigned n = unsigned(std::strtoul(rounds, nullptr, 10));
    unsigned failed = 0;
    for (unsigned seed = 1; seed <= n; ++seed) {
        if (seed > 1) {
            runner.reset();
            fs::remove_all(game);
            game = e2e::copyStartingOn(copies.path(), 6);
            runner = std::make_unique<ScenarioRunner>(game, ScenarioRunner::startTheGame, 480, 272);
            runner->frames(2);
            ASSERT_TRUE(untilPrompt());
        }
        const bool passed = play(seed);
        failed += passed ? 0 : 1;
        std::printf("editor stress: seed %u %s\n", seed, passed ? "passed" : "FAILED");
    }
    std::printf("editor stress: %u seeds, %u failed\n", n, failed);
}

}  // namespace
