// How far a sound carries on a map: the straight distance less eight tiles
// (at least 0), raised to the path cost between the two sectors when the
// sound and the hearer are in different ones. A long hall of two sectors,
// the first ten tiles long, so that a sound carries past the eight tiles
// inside one sector and across both.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "game/map/MapNode.h"
#include "map/MapTestSupport.h"

namespace sound_path_distance_test {

class SoundPathDistanceTest : public map_test::KeepTest {
protected:
    std::shared_ptr<game::map::MapNode> longHall() {
        const std::string sector =
            "<sector id=\"%\" cameraX=\"0\" cameraY=\"0\" cameraZ=\"0\" row=\"0\" level=\"0\" height=\"1\" depth=\"1\" ";
        auto withId = [&](const char* id, const char* rest) {
            std::string s = sector;
            s.replace(s.find('%'), 1, id);
            return s + rest;
        };
        return readMap("<asset type=\"map\" name=\"hall\" width=\"12\" height=\"1\" depth=\"1\" tilesize=\"32\" "
                       "tiledepth=\"64\">" +
                           withId("0", "col=\"0\" width=\"10\"/>") + withId("1", "col=\"10\" width=\"2\"/>") +
                           "<sectormap>0,0,0,0,0,0,0,0,0,0,1,1</sectormap>"
                           "<floorplan tileset=\"keep\" level=\"0\" sector=\"map\">1,1,1,1,1,1,1,1,1,1,1,1</floorplan>"
                           "</asset>",
                       "hall");
    }
};

TEST_F(SoundPathDistanceTest, StraightLessEightTilesRaisedToTheCostBetweenSectors) {
    auto m = longHall();
    ASSERT_NE(m, nullptr) << (messages().empty() ? "" : messages().front());
    ASSERT_TRUE(codes().empty()) << messages().front();
    m->makeDrawData();  // the cells join their sectors
    clearErrors();
    const double eightTiles = 8 * 32;
    const struct {
        const char* what;
        double x0, z0, x1, z1;
        double cost;  // between the two sectors, both ways
        bool sameSector;
    } cases[] = {
        {"one sector, within eight tiles", 16, 0, 150, 0, 40, true},
        {"one sector, beyond eight tiles", 16, 0, 310, 0, 40, true},
        {"one sector, beyond eight tiles and up", 16, 0, 310, 48, 500, true},
        {"two sectors, close: the cost", 300, 0, 340, 0, 40, false},
        {"two sectors, far: the distance above the cost", 16, 0, 370, 0, 40, false},
        {"two sectors, far: the cost above the distance", 16, 0, 370, 0, 150, false},
        {"two sectors, no path: the distance", 16, 0, 340, 0, -1, false},
        {"two sectors, close, no path: nothing", 300, 0, 340, 0, -1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        m->costMatrix = std::vector<std::vector<double>>{{0, c.cost}, {c.cost, 0}};
        const double straight = std::max(0.0, std::hypot(c.x1 - c.x0, c.z1 - c.z0) - eightTiles);
        const double expected = c.sameSector ? straight : std::max(straight, c.cost);
        EXPECT_DOUBLE_EQ(m->soundPathDistance(c.x0, 16, c.z0, c.x1, 16, c.z1), expected);
        EXPECT_DOUBLE_EQ(m->soundPathDistance(c.x1, 16, c.z1, c.x0, 16, c.z0), expected) << "either way";
    }
    EXPECT_TRUE(codes().empty()) << (messages().empty() ? "" : messages().front());
}

}  // namespace sound_path_distance_test
