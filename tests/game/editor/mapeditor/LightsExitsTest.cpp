// The map editor's sector lights and map exits: the data lists of the
// selected sector with their numbers in the whole map's lists, writing and
// deleting by those numbers, and the doorways found again.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "editor/EditorTestSupport.h"
#include "game/ai/Doorway.h"
#include "game/map/MapExit.h"

namespace editor_test {
namespace {

class LightsExitsTest : public EditorTest {
protected:
    static std::vector<int> numbers(const runtime::ListPtr& datas) {
        std::vector<int> out;
        for (const auto& d : *datas) out.push_back((*d.list())[0].toInt());
        return out;
    }
    static void select(int number) {
        MapEditor::selected_sector = MapEditor::currentMap->sectors[std::size_t(number)];
        MapEditor::currentSectorID = MapEditor::selected_sector->id;
    }
};

TEST_F(LightsExitsTest, TheLightsOfASectorKeepTheirNumbersInTheMapsList) {
    openKeep();
    for (int sector : {0, 1, 0, 1, 1, 0}) MapEditor::addSectorLight(sector);
    select(0);
    EXPECT_EQ(MapEditor::getSectorLightDatas(-1), nullptr);
    auto hall = MapEditor::getSectorLightDatas(0);
    EXPECT_EQ(numbers(hall), (std::vector<int>{0, 2, 5}));
    // An automatic light is no light of the dialogs.
    MapEditor::currentMap->myLights[2]->setFieldByName("autoSun", true);
    EXPECT_EQ(numbers(MapEditor::getSectorLightDatas(0)), (std::vector<int>{0, 5}));
    MapEditor::currentMap->myLights[2]->setFieldByName("autoSun", false);

    // Writing by number: light 2, a flood light again.
    auto data = (*hall)[1].list();
    MapEditor::currentMap->myLights[2]->setFieldByName("spot", 0.5);
    (*data)[5] = 200;
    (*data)[7] = 50;
    EXPECT_TRUE(MapEditor::setSectorLightData(data));
    auto light = MapEditor::currentMap->myLights[2];
    EXPECT_EQ(light->getFieldByName("spot").toFloat(), 0.0);
    EXPECT_EQ(light->getFieldByName("radius").toFloat(), 200.0);
    EXPECT_EQ(light->getFieldByName("power").toFloat(), 0.5);
    // A spot light's list is not written.
    (*data)[1] = "DIR";
    (*data)[5] = 300;
    EXPECT_FALSE(MapEditor::setSectorLightData(data));
    EXPECT_EQ(light->getFieldByName("radius").toFloat(), 200.0);

    // Deleting light 0 renumbers the others: the old list of light 2 now
    // names the light that was 3.
    const auto third = MapEditor::currentMap->myLights[3];
    EXPECT_TRUE(MapEditor::deleteSectorLightData((*hall)[0].list()));
    EXPECT_EQ(numbers(MapEditor::getSectorLightDatas(0)), (std::vector<int>{1, 4}));
    EXPECT_TRUE(MapEditor::deleteSectorLightData(data));
    EXPECT_EQ(std::count(MapEditor::currentMap->myLights.begin(), MapEditor::currentMap->myLights.end(), third), 0);
    EXPECT_EQ(MapEditor::currentMap->myLights.size(), 4u);
    auto gone = std::make_shared<runtime::List>(runtime::List{9});
    EXPECT_FALSE(MapEditor::deleteSectorLightData(gone));
}

TEST_F(LightsExitsTest, TheExitsOfASectorKeepTheirNumbersInTheMapsList) {
    openKeep();
    auto m = MapEditor::currentMap;
    ASSERT_EQ(m->mapExits.size(), 1u);  // the keep's own, of the stair
    for (int sector : {0, 1, 0}) MapEditor::addMapExit(sector);
    EXPECT_EQ((*MapEditor::getMapExitData(m->mapExits[3]))[1].toText(), "keep.3");
    select(0);
    EXPECT_EQ(MapEditor::getMapExitDatas(-1), nullptr);
    EXPECT_EQ(numbers(MapEditor::getMapExitDatas(0)), (std::vector<int>{1, 3}));
    select(1);
    EXPECT_EQ(numbers(MapEditor::getMapExitDatas(1)), (std::vector<int>{0, 2}));
    EXPECT_EQ(m->sectors[1]->mapExits.size(), 2u) << "the sector lists its exits too";
    // An exit leads to a map of the game or to its own: one to no map is
    // refused and changes nothing.
    MapEditor::alerts = std::make_shared<runtime::List>();
    EXPECT_FALSE(MapEditor::importConfigureExitData(
        std::make_shared<runtime::List>(runtime::List{2, "back", "crypt", "front", 2, 3, 1, 0, 1, 0})));
    EXPECT_EQ(MapEditor::lastAlert(), "Exit not set: there is no map \"crypt\".");
    EXPECT_EQ((*MapEditor::getMapExitData(m->mapExits[2]))[1].toText(), "keep.2");
    // A box whose minimum exceeds its maximum is stored as given. The exit
    // arrives at the keep's "front", an exit inside its edge.
    m->mapExits[3]->referenceName = "front";
    m->mapExits[3]->min_row = m->mapExits[3]->max_row = 1;
    m->mapExits[3]->min_col = m->mapExits[3]->max_col = 1;
    EXPECT_TRUE(MapEditor::importConfigureExitData(
        std::make_shared<runtime::List>(runtime::List{2, "back", "keep", "front", 2, 3, 1, 0, 1, 0})));
    const auto& e = *m->mapExits[2];
    EXPECT_EQ(std::make_tuple(e.min_row, e.min_col, e.min_lvl, e.max_row, e.max_col, e.max_lvl),
              std::make_tuple(2, 3, 1, 0, 1, 0));
    EXPECT_EQ(e.sector.lock(), m->sectors[1]);
    EXPECT_EQ(MapEditor::mapExitDataString(MapEditor::getMapExitData(m->mapExits[2]), true), "back -> keep.front");
    EXPECT_FALSE(MapEditor::importConfigureExitData(std::make_shared<runtime::List>(runtime::List{4, "x"})));
}

TEST_F(LightsExitsTest, DoorwaysFoundTwiceAreTheDoorwaysFoundOnce) {
    openKeep();
    auto m = MapEditor::currentMap;
    MapEditor::showDoors = false;
    MapEditor::findDoorways();
    EXPECT_TRUE(MapEditor::showDoors);
    auto describe = [&] {
        std::string out;
        for (const auto& s : m->sectors)
            for (const auto& d : *s->doorways) {
                auto to = std::dynamic_pointer_cast<game::map::Sector>(d->to.lock());
                out += std::to_string(s->id) + ">" + std::to_string(to ? to->id : -1) + " " +
                       std::to_string(d->min_row) + std::to_string(d->min_col) + std::to_string(d->min_lvl) + "-" +
                       std::to_string(d->max_row) + std::to_string(d->max_col) + std::to_string(d->max_lvl) + ";";
            }
        return out;
    };
    const std::string once = describe();
    EXPECT_EQ(once, "0>1 010-211;1>0 020-221;");
    MapEditor::findDoorways();
    EXPECT_EQ(describe(), once);
}

}  // namespace
}  // namespace editor_test
