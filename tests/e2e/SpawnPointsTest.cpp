// The guard room's spawn point played on the isometric game: it sleeps
// while the player is in the antechamber, wakes when the player comes into
// the barracks and calls guards onto the cells of its markers; a marker on
// the dais (level 1) sends its guard onto the dais.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <set>
#include <string>
#include <tuple>

#include "SampleGame.h"
#include "ScenarioRunner.h"
#include "TempleRun.h"
#include "com/corvex/behavior/Script.h"
#include "com/corvex/models/Actor.h"
#include "game/actors/YActor.h"
#include "game/facade/BrenicEngine.h"
#include "platform/assets/Image.h"

namespace fs = std::filesystem;
using com::corvex::behavior::Script;
using e2e::ScenarioRunner;
using game::facade::BrenicEngine;

namespace {

using temple_run::actorsOf;
using temple_run::firstOf;
using temple_run::player;
using temple_run::recordOf;
using temple_run::TILE;

/// The guard room's map in a copy of the game, changed by `edit`.
void editGuardRoom(const fs::path& game, const std::function<void(std::string&)>& edit) {
    const fs::path file = game / "assets/data/Guard Room.xml";
    std::string text = e2e::fileText(file);
    edit(text);
    std::ofstream(file) << text;
}
void replace(std::string& text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    text.replace(at, from.size(), to);
}

class SpawnPoints : public temple_run::TempleRun {
protected:
    /// New Game in the guard room of a copy changed by `edit`, its placed
    /// enemies taken out, so that only what the spawn point calls is there.
    void inTheGuardRoom(const std::function<void(std::string&)>& edit = nullptr) {
        toTheTitleOf("Guard Room", [&](const fs::path& game) {
            if (edit) editGuardRoom(game, edit);
        });
        if (HasFatalFailure()) return;
        choose(false);
        if (HasFatalFailure()) return;
        playerMade();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(runner->until([] { return !actorsOf("Hunter").empty(); }, 60)) << "the room's placement";
        for (const char* t : {"Guard", "Sentry", "Archer", "Wisp", "Hunter"})
            for (const auto& a : actorsOf(t)) Script::recycleActor(a);
        runner->frames(2);
    }
    static std::shared_ptr<com::corvex::models::Actor> spawnPoint() { return firstOf("Spawn Point"); }
    static runtime::Dynamic sp(const char* field) {
        const auto s = spawnPoint();
        return s ? s->getValue("Enemy Spawn Point", field) : runtime::Dynamic();
    }
    using Cell = std::tuple<int, int, int>;
    /// The cells, row, column and level, of the markers the spawn point found.
    static std::set<Cell> markerCells() {
        std::set<Cell> out;
        if (const auto list = sp("_CoordinateList").list())
            for (const auto& c : *list)
                if (const auto l = c.list(); l && l->size() == 3) out.insert({(*l)[0].toInt(), (*l)[1].toInt(), (*l)[2].toInt()});
        return out;
    }
    /// The row, column and level of an actor's grid place.
    static Cell cellOf(const std::shared_ptr<com::corvex::models::Actor>& a) {
        const auto r = recordOf(a);
        if (!r) return {-1, -1, -1};
        return {int(std::floor(r->gy / TILE)), int(std::floor(r->gx / TILE)), BrenicEngine::levelAtGridZ(r->gz)};
    }
};

// Asleep in the antechamber; in the barracks it wakes after its wait and
// calls guards, each on a cell of one of its three markers, in the
// barracks, awake and on the screen.
TEST_F(SpawnPoints, TheBarracksSpawnPointCallsGuardsOntoItsMarkersWhileThePlayerIsThere) {
    inTheGuardRoom();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(spawnPoint());
    const std::set<Cell> cells = markerCells();
    EXPECT_EQ(cells, (std::set<Cell>{{6, 0, 0}, {6, 5, 0}, {9, 0, 0}})) << "its three markers";
    runner->frames(200);
    EXPECT_FALSE(sp("_awake").toBool()) << "asleep while the player is in the antechamber";
    EXPECT_TRUE(actorsOf("Guard").empty());

    // Sure to call at each poll: the room's spawn point calls rarely.
    spawnPoint()->setValue("Enemy Spawn Point", "_SpawnProbability", runtime::Dynamic(1.0));
    player()->set_gx(2.5 * TILE), player()->set_gy(7.5 * TILE);
    ASSERT_TRUE(runner->until([] { return sp("_awake").toBool(); }, 200)) << "it wakes in the barracks";
    ASSERT_TRUE(runner->until([] { return !actorsOf("Guard").empty(); }, 65 * 20)) << "and calls a guard";
    const auto guard = firstOf("Guard");
    EXPECT_TRUE(cells.count(cellOf(guard))) << "on a marker: " << std::get<0>(cellOf(guard)) << ","
                                            << std::get<1>(cellOf(guard)) << "," << std::get<2>(cellOf(guard));
    EXPECT_TRUE(guard->getValue("Enemy Manager", "_awake").toBool()) << "woken as it comes";
    EXPECT_EQ(BrenicEngine::sectorAt(std::get<0>(cellOf(guard)), std::get<1>(cellOf(guard)), 0), 1);
    runner->frames(2);
    const auto box = temple_run::screenBoxOf(guard);
    const platform::Image shot = runner->screenshot();
    EXPECT_GT(temple_run::pixelsIn(shot, box, [](std::uint32_t c) { return (c & 0xFFFFFFu) != 0; }), 20)
        << "the guard is drawn where it stands";

    player()->set_gx(2.5 * TILE), player()->set_gy(1.5 * TILE);
    ASSERT_TRUE(runner->until([] { return !sp("_awake").toBool(); }, 200)) << "and sleeps again in the antechamber";
    EXPECT_FALSE(BrenicEngine::errorState()) << BrenicEngine::errorCodes();
}

// A spawn point in the antechamber with its one marker on the dais, whose
// cells are on level 1: the guard it calls stands on the dais, at the
// marker's row and column.
TEST_F(SpawnPoints, AMarkerOnTheDaisSendsItsGuardOntoTheDais) {
    inTheGuardRoom([](std::string& map) {
        replace(map, R"(<place asset="spawnpoint" row="8" col="5" level="0" sector="1"/>)",
                R"(<place asset="spawnmarker" row="3" col="2" level="1" sector="0"/>)"
                R"(<place asset="spawnpoint" row="0" col="0" level="0" sector="0"/>)");
    });
    if (HasFatalFailure()) return;
    EXPECT_EQ(markerCells(), (std::set<Cell>{{3, 2, 1}})) << "row 3, column 2 of level 1";
    spawnPoint()->setValue("Enemy Spawn Point", "_SpawnProbability", runtime::Dynamic(1.0));
    ASSERT_TRUE(runner->until([] { return !actorsOf("Guard").empty(); }, 65 * 20)) << "a guard is called";
    runner->frames(20);
    const auto [row, col, level] = cellOf(firstOf("Guard"));
    EXPECT_EQ(row, 3);
    EXPECT_EQ(col, 2);
    EXPECT_EQ(level, 1) << "on the dais";
    EXPECT_FALSE(BrenicEngine::errorState()) << BrenicEngine::errorCodes();
}

}  // namespace
