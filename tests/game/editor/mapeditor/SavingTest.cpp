// The map editor's saving: file names confined to the data folder, the
// derived data brought up to date before the file is written, and a save
// killed at any moment leaving the old file or the new one whole.

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "editor/EditorTestSupport.h"
#include "game/editor/MapWriter.h"
#include "game/iso/IsometricLight.h"
#include "game/map/MapSpecial.h"
#include "game/map/Sector.h"
#include "game/render/DrawStack.h"
#include "game/resources/ResourceHandler.h"
#include "platform/files/AtomicFile.h"
#include "platform/files/DataFiles.h"
#include "platform/files/WriteLimit.h"

namespace editor_test {
namespace {

using game::resources::ResourceHandler;

class SavingTest : public EditorTest {
protected:
    static std::size_t count(const std::string& text, const std::string& what) {
        std::size_t n = 0;
        for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
        return n;
    }
};

TEST_F(SavingTest, ANameBecomesAFileOnlyInTheDataFolderItself) {
    openKeep();
    // The data folder lies in a folder of the test's own, so that what lands
    // beside it is counted apart from what other tests write at the same time.
    const std::filesystem::path data = folder / "data";
    std::filesystem::create_directory(data);
    platform::DataFiles::get().setRoot(data);
    const struct {
        std::string name;
        std::string alert;  // empty: saved
    } names[] = {
        {"keep.xml", ""},
        {"no extension", ""},
        {"..keep", "Map not saved: \"..keep\" begins with \".\" (a hidden file)."},
        {"", "Map not saved: the file name is empty."},
        {"maps/keep.xml", "Map not saved: \"maps/keep.xml\" is no plain file name (a file is saved in the data "
                          "folder itself)."},
        {"../keep.xml", "Map not saved: \"../keep.xml\" is no plain file name (a file is saved in the data folder "
                        "itself)."},
        {"/tmp/keep.xml", "Map not saved: \"/tmp/keep.xml\" is no plain file name (a file is saved in the data "
                          "folder itself)."},
        {"a\\b.xml", "Map not saved: \"a\\b.xml\" is no plain file name (a file is saved in the data folder "
                     "itself)."},
        {"..", "Map not saved: \"..\" is no file name."},
        {".", "Map not saved: \".\" is no file name."},
        {std::string("keep\0.xml", 9), "Map not saved: the file name holds a NUL character."},
    };
    for (const auto& n : names) {
        MapEditor::alerts = std::make_shared<runtime::List>();
        const auto before = std::distance(std::filesystem::directory_iterator(folder),
                                          std::filesystem::directory_iterator());
        EXPECT_EQ(MapEditor::saveMapAs(n.name), n.alert.empty()) << n.name;
        if (n.alert.empty()) {
            EXPECT_TRUE(std::filesystem::is_regular_file(data / n.name)) << n.name;
            EXPECT_EQ(fileText("data/" + n.name).rfind("<asset type=\"map\" name=\"keep\"", 0), 0u) << n.name;
        } else {
            EXPECT_EQ(MapEditor::lastAlert(), n.alert);
            // Nothing was written beside the data folder either.
            EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder),
                                    std::filesystem::directory_iterator()),
                      before)
                << n.name;
        }
    }
    // A folder where the file would go is refused and stays a folder.
    std::filesystem::create_directory(data / "taken.xml");
    EXPECT_FALSE(MapEditor::saveMapAs("taken.xml"));
    EXPECT_EQ(MapEditor::lastAlert().rfind("Map not saved to taken.xml: ", 0), 0u) << MapEditor::lastAlert();
    EXPECT_TRUE(std::filesystem::is_directory(data / "taken.xml"));
    // Without a map there is nothing to save.
    MapEditor::closeMap();
    EXPECT_FALSE(MapEditor::saveMapAs("keep.xml"));
    EXPECT_EQ(MapEditor::lastAlert(), "Map not saved: no map is open.");
}

// A map saved under its own name is listed by the master index (once, at
// its end), so that the next boot reads it; no save replaces the index, a
// library or another map's file, and a map may replace its own.
TEST_F(SavingTest, AMapIsListedByTheIndexAndNoSaveReplacesAnotherFileOfTheGame) {
    openKeep();
    write("brenic.xml", "<index type=\"master\">\n\t<library>base.xml</library>\n</index>\n");
    MapEditor::alerts = std::make_shared<runtime::List>();
    ASSERT_TRUE(MapEditor::saveMap()) << MapEditor::lastAlert();
    const std::string listed = fileText("brenic.xml");
    EXPECT_EQ(listed, "<index type=\"master\">\n\t<library>base.xml</library>\n\t<library>keep.xml</library>\n</index>\n");
    ASSERT_TRUE(MapEditor::saveMap());
    EXPECT_EQ(fileText("brenic.xml"), listed) << "listed once";
    EXPECT_TRUE(std::filesystem::exists(folder / "keep.xml"));
    for (const char* file : {"brenic.xml", "base.xml"}) {
        const std::string was = fileText(file);
        EXPECT_FALSE(MapEditor::saveMapAs(file)) << file;
        EXPECT_EQ(MapEditor::lastAlert(), "Map not saved: \"" + std::string(file) + "\" is another file of the game.");
        EXPECT_EQ(fileText(file), was);
    }
    // The file the keep was read from holds the keep alone: it may be saved over.
    EXPECT_TRUE(MapEditor::saveMapAs("map.xml")) << MapEditor::lastAlert();
    // Without an index the map is saved and the alert says it is not listed.
    std::filesystem::remove(folder / "brenic.xml");
    EXPECT_FALSE(MapEditor::saveMap());
    EXPECT_EQ(MapEditor::lastAlert().rfind("Map saved, but not listed in brenic.xml", 0), 0u) << MapEditor::lastAlert();
}

// Every save is read and built apart as the boot reads and builds it. A map
// the game cannot build (the furnished keep's walls stand on tiles without
// wall planes) is written all the same, and the newest alert says that the
// boot refuses it, with the first report; the error log, the maps and the
// specials of the game stay as they were. A map the game builds, the keep,
// says only where it was saved.
TEST_F(SavingTest, AMapTheGameCannotBuildIsSavedAndTheAlertSaysTheBootRefusesIt) {
    openKeep();
    MapEditor::alerts = std::make_shared<runtime::List>();
    ASSERT_TRUE(MapEditor::saveMapAs("keep.xml"));
    EXPECT_FALSE(MapEditor::savedUnbuildable);
    EXPECT_EQ(MapEditor::lastAlert(), "Map saved to keep.xml.");

    ResourceHandler::maps.clear();
    openKeep(editorFixture("furnished.xml"));
    const auto maps = ResourceHandler::maps;
    const auto specials = game::map::MapSpecial::allSpecials;
    const auto reach = game::iso::IsometricLight::sceneLightReach;
    game::render::DrawStack::resetErrors();
    for (const bool listed : {false, true}) {
        SCOPED_TRACE(listed ? "saved under its name" : "exported");
        if (listed) write("brenic.xml", "<index type=\"master\">\n</index>\n");
        MapEditor::alerts = std::make_shared<runtime::List>();
        ASSERT_TRUE(listed ? MapEditor::saveMap() : MapEditor::saveMapAs("copy.xml")) << MapEditor::lastAlert();
        const std::string file = listed ? "keep.xml" : "copy.xml";
        EXPECT_TRUE(std::filesystem::is_regular_file(folder / file));
        EXPECT_TRUE(MapEditor::savedUnbuildable);
        EXPECT_EQ(MapEditor::lastAlert().rfind("Map saved to " + file +
                                                   ", but the game cannot build it and its boot refuses it: WA01: ",
                                               0),
                  0u)
            << MapEditor::lastAlert();
        EXPECT_FALSE(game::render::DrawStack::errorState) << "the reports taken out of the error log";
        EXPECT_EQ(ResourceHandler::maps, maps);
        EXPECT_EQ(game::map::MapSpecial::allSpecials, specials);
        EXPECT_EQ(game::iso::IsometricLight::sceneLightReach, reach);
    }
}

TEST_F(SavingTest, ASaveKilledAtAnyMomentLeavesTheOldFileOrTheNewOneWhole) {
    openKeep(editorFixture("furnished.xml"));
    ASSERT_TRUE(MapEditor::saveMapAs("keep.xml"));
    const std::string old = fileText("keep.xml");
    // The new map: another description, and so another text.
    MapEditor::setDescription(std::string(4000, 'n'));
    ASSERT_TRUE(MapEditor::saveMapAs("expected.xml"));
    const std::string fresh = fileText("expected.xml");
    ASSERT_NE(old, fresh);

    std::mt19937 random(20240611);
    std::uniform_int_distribution<std::uint64_t> point(0, fresh.size() + 64);
    int killed = 0;
    for (int run = 0; run < 24; ++run) {
        const std::uint64_t limit = run == 0 ? 0 : point(random);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            platform::dieOnWritesBeyond(limit);
            MapEditor::saveMapAs("keep.xml");
            ::_exit(0);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        if (WIFSIGNALED(status)) {
            ++killed;
            EXPECT_EQ(WTERMSIG(status), SIGXFSZ);
        }
        const std::string now = fileText("keep.xml");
        EXPECT_TRUE(now == old || now == fresh) << "killed beyond " << limit << " bytes: " << now.size() << " bytes";
        // A save that ran to the end left the new file; the next run starts
        // from the old one again.
        if (now == fresh) {
            std::filesystem::rename(folder / "keep.xml", folder / "new.xml");
            ASSERT_TRUE(platform::writeFileAtomic(folder / "keep.xml", old) == std::nullopt);
        }
    }
    EXPECT_GT(killed, 12) << "too few saves were killed mid-write";

    // Each save took away the temporary files that the saves killed before
    // it had left, but for those still empty: a write that has just made
    // its file may not hold it yet. The one killed before its first byte
    // left such a file, and the last one killed its own; once they are old,
    // the next save takes them away too, and leaves none of its own.
    auto temporaries = [&] {
        std::vector<std::filesystem::path> out;
        for (const auto& e : std::filesystem::directory_iterator(folder)) {
            const std::string name = e.path().filename().string();
            if (name.rfind(".keep.xml.tmp-", 0) == 0) out.push_back(e.path());
        }
        return out;
    };
    const auto left = temporaries();
    EXPECT_FALSE(left.empty());
    EXPECT_LT(left.size(), std::size_t(killed));
    for (const auto& p : left)
        std::filesystem::last_write_time(p, std::filesystem::file_time_type::clock::now() - std::chrono::hours(2));
    ASSERT_TRUE(MapEditor::saveMapAs("keep.xml"));
    EXPECT_EQ(fileText("keep.xml"), fresh);
    EXPECT_TRUE(temporaries().empty()) << temporaries().size() << " temporary files left";
}

TEST_F(SavingTest, TheDoorwaysAndGraphsAreBuiltFromTheCellsAsTheyAreNow) {
    openKeep();
    // Column 1 joins the stair's sector: the border moves one column west.
    MapEditor::selected_sector = MapEditor::currentMap->sectors[1];
    MapEditor::currentSectorID = 1;
    MapEditor::cursor_r = 0, MapEditor::cursor_c = 1, MapEditor::cursor_l = 0;
    ASSERT_TRUE(MapEditor::beginHighlight());
    MapEditor::cursor_r = 2, MapEditor::cursor_c = 1, MapEditor::cursor_l = 1;
    ASSERT_TRUE(MapEditor::endHighlight());
    ASSERT_TRUE(MapEditor::addTileSector());
    // A sector's box is its own (the sector dialog sets it): the stair's
    // still starts at column 2, and its cells of column 1 border nothing.
    ASSERT_TRUE(MapEditor::saveMapAs("stale.xml"));
    EXPECT_EQ(count(fileText("stale.xml"), "<doorway ownerid=\"1\""), 0u);
    ASSERT_TRUE(MapEditor::importConfigureSectorData(
        std::make_shared<runtime::List>(runtime::List{"", "Stair", 0, 1, 0, 3, 3, 2, 0, 2, 0})));
    ASSERT_TRUE(MapEditor::saveMapAs("keep.xml"));
    const std::string text = fileText("keep.xml");
    // Row 0 of column 0 is a pillar, no doorway of the hall's; the stair's
    // floor beside it, in a region that touches the hall on level 1, is one.
    EXPECT_NE(text.find("<doorway ownerid=\"0\" toid=\"1\" minrow=\"1\" mincol=\"0\" minlvl=\"0\" maxrow=\"2\" "
                        "maxcol=\"0\" maxlvl=\"1\"></doorway>"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("<doorway ownerid=\"1\" toid=\"0\" minrow=\"0\" mincol=\"1\" minlvl=\"0\" maxrow=\"2\" "
                        "maxcol=\"1\" maxlvl=\"1\"></doorway>"),
              std::string::npos)
        << text;
    EXPECT_EQ(count(text, "<doorway "), 2u);
    // The in-sector graph of each sector holds the nodes of its cells now:
    // one column (of two levels, three rows) for the hall, three for the
    // stair.
    const auto hall = text.find("<insectorgraph sector=\"0\">"), stair = text.find("<insectorgraph sector=\"1\">");
    ASSERT_NE(hall, std::string::npos);
    ASSERT_NE(stair, std::string::npos);
    EXPECT_EQ(count(text.substr(hall, stair - hall), "<node "), 6u);
    EXPECT_EQ(count(text.substr(stair, text.find("</insectorgraph>", stair) - stair), "<node "), 18u);
    EXPECT_EQ(count(text, "<node sec="), 2u);
    // What was saved reads back without an error.
    ResourceHandler::maps.clear();
    clearErrors();
    readLibrary(text, "again.xml");
    EXPECT_TRUE(codes().empty()) << messages().front();
}

TEST_F(SavingTest, StoredWallRecordsAreKeptUntilTheCellsChangeAndThenDropped) {
    openKeep(editorFixture("furnished.xml"));
    ASSERT_TRUE(MapEditor::saveMapAs("kept.xml"));
    EXPECT_EQ(count(fileText("kept.xml"), "<wid "), 2u);
    // A painted cell: the records described cells that are gone.
    chooseStonePalette();
    ASSERT_TRUE(MapEditor::setTileByName(std::string("floor")));
    MapEditor::cursor_r = 0, MapEditor::cursor_c = 3, MapEditor::cursor_l = 0;
    ASSERT_TRUE(MapEditor::setOneTile());
    ASSERT_TRUE(MapEditor::saveMapAs("painted.xml"));
    const std::string painted = fileText("painted.xml");
    EXPECT_EQ(count(painted, "<wsd "), 0u);
    EXPECT_EQ(count(painted, "<wid "), 0u);
    EXPECT_NE(painted.find("<pt r=\"0\" c=\"3\" l=\"0\" ts=\"stone\" tid=\"1\"></pt>"), std::string::npos);
    // Opened again, the walls the game joins from the cells are stored anew.
    ResourceHandler::maps.clear();
    readLibrary(painted, "painted.xml");
    ASSERT_TRUE(MapEditor::setCurrentMap("keep"));
    auto m = MapEditor::currentMap;
    m->makeDrawData();
    std::size_t walls = 0;
    for (const auto& s : m->sectors) walls += s->walls.size();
    ASSERT_GT(walls, 0u);
    ASSERT_TRUE(MapEditor::saveMapAs("joined.xml"));
    EXPECT_EQ(count(fileText("joined.xml"), "<wid "), walls);
}

TEST_F(SavingTest, SavingChangesNeitherTheFileNameNorTheMapName) {
    openKeep();
    ASSERT_TRUE(MapEditor::saveMapAs("other name"));
    EXPECT_EQ(MapEditor::getName(), "keep");
    const std::string text = fileText("other name");
    ResourceHandler::maps.clear();
    readLibrary(text, "other name");
    EXPECT_NE(ResourceHandler::getMapData("keep"), nullptr);
    // Saving twice writes the same text.
    ASSERT_TRUE(MapEditor::saveMapAs("other name"));
    EXPECT_EQ(fileText("other name"), text);
}

}  // namespace
}  // namespace editor_test
