// The facade's forwards to the maps, on the small keep: without a map, with
// the keep registered and current, and for names and numbers of nothing.

#include <gtest/gtest.h>

#include "game/ai/YGraph.h"
#include "game/facade/BrenicEngine.h"
#include "game/map/MapNode.h"
#include "game/map/Sector.h"
#include "game/world/Subsector.h"
#include "game/world/Wall.h"
#include "map/MapTestSupport.h"
#include "runtime/List.h"

namespace map_facade_test {

using game::facade::BrenicEngine;
using game::map::MapNode;

// The fixture's set-up loads the tile library and the keep's text but does not read the map, so
// each test decides for itself whether "keep" is registered.
class MapFacadeTest : public map_test::KeepTest {};

TEST_F(MapFacadeTest, WithoutACurrentMapTheCellQueriesGiveTheirNeutralValues) {
    // The width is asked for by map name, and -1 stands for a name that is not registered. The
    // calls without a name depend on the current map instead.
    EXPECT_EQ(BrenicEngine::getMapWidth("keep"), -1);
    EXPECT_EQ(BrenicEngine::getMapDisplayName(), "");
    // Sector 0 is also a real sector of the keep, so a 0 from this call does not tell a missing
    // map from a cell in sector 0.
    EXPECT_EQ(BrenicEngine::sectorAt(0, 0, 0), 0);
    EXPECT_EQ(BrenicEngine::getTileSightRadius(), -1);
    EXPECT_TRUE(BrenicEngine::exportSightMap().empty());
    // With nothing queued the step reports at once that the work is done.
    EXPECT_TRUE(BrenicEngine::processNextMap());
    EXPECT_TRUE(codes().empty());
}

TEST_F(MapFacadeTest, TheKeepAnswersThroughTheFacade) {
    auto m = readMap(keepText);
    ASSERT_NE(m, nullptr);
    BrenicEngine::startMapProcessing();
    // One map is waiting, so the first step handles it and answers false; the second finds nothing
    // left and answers true. A caller therefore repeats the call until it gets true.
    EXPECT_FALSE(BrenicEngine::processNextMap());
    EXPECT_TRUE(BrenicEngine::processNextMap());
    // The display name, the sight radius and sectorAt take no map name and read the current map,
    // so it must be set before they are asked.
    MapNode::currentMap = m;
    EXPECT_EQ(BrenicEngine::getMapWidth("keep"), 4);
    EXPECT_EQ(BrenicEngine::getMapHeight("keep"), 3);
    EXPECT_EQ(BrenicEngine::getMapDepth("keep"), 2);
    EXPECT_EQ(BrenicEngine::getMapDisplayName(), "The small keep");
    EXPECT_EQ(BrenicEngine::getTileSightRadius(), 9);
    const struct {
        int row, column, level;
        int sector;
        bool floor;
    } cells[] = {
        {0, 0, 0, 0, false},  // the pillar
        {0, 1, 0, 0, true},
        {1, 1, 0, 0, false},  // the door
        {1, 2, 0, 1, true},
        {0, 3, 0, 1, false},  // the window
        {1, 3, 0, 1, false},  // a stair is no plain floor
        {0, 0, 1, 0, false},  // air
        {3, 0, 0, 0, false},  // outside: sector 0, no floor
        {-1, 0, 0, 0, false},
        {0, 0, 2, 0, false},
    };
    // The keep has 3 rows, 4 columns and 2 levels, so row 3, row -1 and level 2 fall just outside.
    // The sector goes through the facade, the floor straight to the map.
    for (const auto& c : cells) {
        EXPECT_EQ(BrenicEngine::sectorAt(c.row, c.column, c.level), c.sector) << c.row << "," << c.column << "," << c.level;
        EXPECT_EQ(m->floorAt(c.row, c.column, c.level), c.floor) << c.row << "," << c.column << "," << c.level;
    }

    // A sector's walls by index, and the codes of what is not there.
    auto hall = m->getSector(0);
    ASSERT_NE(hall, nullptr);
    ASSERT_FALSE(hall->walls.empty());
    EXPECT_EQ(BrenicEngine::getWallCount("keep", 0), std::int32_t(hall->walls.size()));
    EXPECT_EQ(BrenicEngine::getOVCount("keep", 0), std::int32_t(hall->subsectors.size()));
    // The two failures have different codes: -1 for an unknown map, -2 for a known map without
    // that sector.
    EXPECT_EQ(BrenicEngine::getWallCount("nowhere", 0), -1);
    EXPECT_EQ(BrenicEngine::getWallCount("keep", 7), -2);
    EXPECT_EQ(BrenicEngine::getOVCount("keep", 7), -2);
    const auto& w = *hall->walls[0];
    EXPECT_EQ(BrenicEngine::getWallID("keep", 0, 0), w.id);
    EXPECT_EQ(BrenicEngine::getWallX("keep", 0, 0), w.x);
    EXPECT_EQ(BrenicEngine::getWallY("keep", 0, 0), w.y);
    EXPECT_EQ(BrenicEngine::getWallWidth("keep", 0, 0), w.width);
    EXPECT_EQ(BrenicEngine::getWallHeight("keep", 0, 0), w.height);
    EXPECT_EQ(BrenicEngine::getSRLayer("keep", 0, 0), w.sr_layer);
    // Visibility is a three-way code: 0 for a hidden wall, 2 for a visible one marked no_redraw, 1
    // for other visible walls.
    EXPECT_EQ(BrenicEngine::getWallVisible("keep", 0, 0), !w.visible ? 0 : w.no_redraw ? 2 : 1);
    const std::int32_t past = std::int32_t(hall->walls.size());
    // Tries both edges of the index range: -1 lies before the first wall, and the wall count is
    // the first index after the last one.
    for (std::int32_t i : {-1, past}) {
        EXPECT_EQ(BrenicEngine::getWallID("keep", 0, i), -1);
        EXPECT_EQ(BrenicEngine::getWallVisible("keep", 0, i), -1);
    }
    // Image 1 is the sector's ambient picture, compared by identity. An unknown image number or
    // sector gives null.
    EXPECT_EQ(BrenicEngine::getSectorImage("keep", 0, 1), hall->ambient);
    EXPECT_EQ(BrenicEngine::getSectorImage("keep", 0, 9), nullptr);
    EXPECT_EQ(BrenicEngine::getSectorImage("keep", 7, 0), nullptr);

    // A sector's subsectors by index, with the codes of the sector viewer.
    ASSERT_FALSE(hall->subsectors.empty());
    const auto& o = *hall->subsectors[0];
    // The floor is read through below for its id, so the test stops here if the subsector has
    // none.
    ASSERT_TRUE(o.floor);
    EXPECT_EQ(BrenicEngine::getOVX("keep", 0, 0), o.x);
    EXPECT_EQ(BrenicEngine::getOVY("keep", 0, 0), o.y);
    EXPECT_EQ(BrenicEngine::getOVWidth("keep", 0, 0), o.width);
    EXPECT_EQ(BrenicEngine::getOVHeight("keep", 0, 0), o.height);
    EXPECT_EQ(BrenicEngine::getOVFloorID("keep", 0, 0), o.floor->id);
    const std::int32_t pastOV = std::int32_t(hall->subsectors.size());
    const struct {
        const char* map;
        double sector;
        std::int32_t i, code;
    } missing[] = {{"nowhere", 0, 0, -1}, {"keep", 7, 0, -1}, {"keep", 0, -1, -3}, {"keep", 0, pastOV, -3}};
    // The per-subsector getters use other codes than getOVCount: an unknown sector gives -1 here,
    // not -2, and an index out of range gives -3.
    for (const auto& c : missing) {
        SCOPED_TRACE(std::string(c.map) + " " + std::to_string(c.sector) + " " + std::to_string(c.i));
        EXPECT_EQ(BrenicEngine::getOVX(c.map, c.sector, c.i), c.code);
        EXPECT_EQ(BrenicEngine::getOVHeight(c.map, c.sector, c.i), c.code);
        EXPECT_EQ(BrenicEngine::getOVFloorID(c.map, c.sector, c.i), c.code);
    }
    EXPECT_EQ(BrenicEngine::getWallFaceShadow("keep", 0, 0), nullptr);

    // The map's grid graph, as the map viewer reads it: a node per cell,
    // the levels side by side in the column keys, the cells' sectors.
    ASSERT_TRUE(BrenicEngine::graphDefined("YGkeep"));
    // The graph is found under "YG" followed by the map's name.
    const runtime::ListPtr graph = BrenicEngine::exportGraph("YGkeep");
    ASSERT_TRUE(graph);
    std::size_t walkLinks = 0;
    bool sawDoor = false, sawUpperLevel = false;
    for (const auto& entry : *graph) {
        const runtime::List& n = *entry.list();
        ASSERT_EQ(n.size(), 7u);
        // The column key is column + level x 4, the keep's width: key 6 is column 2 on level 1.
        const std::int32_t r = n[0].toInt(), key = n[1].toInt();
        const std::int32_t column = key % 4, level = key / 4;
        EXPECT_EQ(n[4].toInt(), m->sectorAt(r, column, level)) << r << "," << key;
        // The door at (1, 1, 0) may run along either axis, so both door types count.
        if (r == 1 && column == 1 && level == 0) sawDoor = n[3].toInt() == game::ai::YGraphNode::DOOR_XZ ||
                                                          n[3].toInt() == game::ai::YGraphNode::DOOR_YZ;
        if (level == 1) sawUpperLevel = true;
        for (const auto& link : *n[5].list()) {
            const runtime::List& k = *link.list();
            ASSERT_EQ(k.size(), 5u);
            // Entry 4 of a link is compared with 1 to count walking links.
            if (k[4].toInt() == 1) ++walkLinks;
        }
    }
    EXPECT_EQ(graph->size(), std::size_t(m->mapGraph->size()));
    // These flags and the link count show that the loop really met a door, an upper cell and a
    // link; an empty graph would pass the checks inside it.
    EXPECT_TRUE(sawDoor);
    EXPECT_TRUE(sawUpperLevel);
    EXPECT_GT(walkLinks, 0u);
    EXPECT_TRUE(codes().empty()) << (messages().empty() ? "" : messages().front());
}

}  // namespace map_facade_test
