// The projectile wall of a map cell: its timing after activation, its
// messages, its reports, its making by the cell's special and the messages
// of actors entering and leaving sectors.
//
// The walls here fire a projectile type that does not exist: every due shot
// is then one "AA01" report, which marks the tick it fell on.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "BrainTestSupport.h"
#include "game/ai/ActiveAction.h"
#include "game/ai/YGraph.h"
#include "game/map/MapNode.h"
#include "game/map/MapSpecial.h"
#include "game/map/Sector.h"
#include "runtime/List.h"

namespace {

using brain_test::BrainTest;
using brain_test::reportedCodes;
using brain_test::reportedMessages;
using game::ai::ActiveAction;
using game::ai::YGraphNode;
using game::map::MapNode;
using game::map::MapSpecial;
using runtime::Dynamic;
using runtime::List;

struct WallCase : BrainTest {
    std::shared_ptr<MapNode> map = MapNode::create(std::string("walls"));
    std::shared_ptr<YGraphNode> cell;

    void SetUp() override {
        BrainTest::SetUp();
        map->tileSize = 32;
        map->tileDepth = 16;
        // The walls' cell lies in sector 0 of a small map.
        map->width = 8;
        map->height = 8;
        map->depth = 2;
        map->initialize();
        map->sectors.push_back(game::map::Sector::create(0));
        map->setSectorAt(2, 3, 1, 0);
        cell = YGraphNode::create(2, 3, map);
        cell->gridr = 2;
        cell->gridc = 3;
        cell->gridl = 1;
    }

    /// The special "fbwall" on the cell with the eleven parameters: wait W,
    /// gap G, life L; the other entries as a map file gives them.
    std::shared_ptr<MapSpecial> wallSpecial(int W, int G, int L, const std::string& on = "on",
                                            const std::string& off = "off") {
        auto s = MapSpecial::create(map, std::string("fbwall"), 2, 3, 1);
        *s->parameters = List{Dynamic(0.5), Dynamic(0.5), Dynamic(0), Dynamic("nothing"), Dynamic(""), Dynamic(on),
                              Dynamic(off), Dynamic(L), Dynamic(G), Dynamic(90.0), Dynamic(W)};
        return s;
    }

    std::shared_ptr<ActiveAction> wall(int W, int G, int L) {
        cell->addSpecial(wallSpecial(W, G, L));
        return cell->activeActions.back();
    }

    /// The ticks (counted from 1) on which a shot fell.
    static std::vector<int> shotTicks(ActiveAction& a, int ticks) {
        std::vector<int> out;
        for (int t = 1; t <= ticks; ++t) {
            const std::size_t before = reportedCodes().size();
            a.do_action();
            const auto codes = reportedCodes();
            for (std::size_t i = before; i < codes.size(); ++i)
                if (codes[i] == "AA01") out.push_back(t);
        }
        return out;
    }
};

/// The ticks of the shots after an activation, worked out from the rule:
/// W ticks without a shot, then one every G + 1 ticks, within L ticks from
/// the first one when L is above 0.
std::vector<int> expectedShots(int W, int G, int L, int ticks) {
    std::vector<int> out;
    for (int t = W + 1; t <= ticks; t += G + 1)
        if (L <= 0 || t <= W + L) out.push_back(t);
    return out;
}

TEST_F(WallCase, ShotsFallAfterTheWaitAndThenEveryGapPlusOneTicksWithinTheLife) {
    struct Case {
        int W, G, L, ticks;
    } cases[] = {
        {0, 0, 0, 6},   // a shot every tick from the first
        {3, 2, 0, 14},  // no limit
        {2, 1, 4, 12},  // the life runs out between two shots
        {1, 2, 4, 12},  // the tick the life runs out still fires
        {4, 0, 3, 10},  // three shots, then off
        {0, 5, -2, 20}, // a negative life is no limit
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "W " << c.W << " G " << c.G << " L " << c.L);
        runtime::resetAllStatics();
        auto a = wall(c.W, c.G, c.L);
        EXPECT_FALSE(a->active);
        a->hearMessage(std::string("on"));
        EXPECT_TRUE(a->active);
        EXPECT_EQ(shotTicks(*a, c.ticks), expectedShots(c.W, c.G, c.L, c.ticks));
        EXPECT_EQ(a->active, c.L <= 0);
    }
}

TEST_F(WallCase, MessagesSwitchTheWallAndRestartItsWait) {
    auto a = wall(2, 0, 0);
    // Off before the wait is over: no shot; on again: the whole wait anew.
    a->hearMessage(std::string("on"));
    EXPECT_EQ(shotTicks(*a, 2), std::vector<int>{});
    a->hearMessage(std::string("off"));
    EXPECT_FALSE(a->active);
    EXPECT_FALSE(a->checkWaitDelay);
    EXPECT_EQ(shotTicks(*a, 3), std::vector<int>{});
    a->hearMessage(std::string("on"));
    EXPECT_EQ(shotTicks(*a, 4), (std::vector<int>{3, 4}));
    // Heard again while on: the wait starts over.
    a->hearMessage(std::string("on"));
    EXPECT_EQ(shotTicks(*a, 4), (std::vector<int>{3, 4}));
    // Another text changes nothing.
    a->hearMessage(std::string("other"));
    a->hearMessage(runtime::NullableText());
    EXPECT_TRUE(a->active);

    // A text equal to both messages switches on only; a wall without
    // messages is switched on by a null text.
    auto both = ActiveAction::create(cell, wallSpecial(0, 0, 0));
    both->activateMessage = std::string("x");
    both->deactivateMessage = std::string("x");
    both->hearMessage(std::string("x"));
    EXPECT_TRUE(both->active);
    auto silent = ActiveAction::create(cell, wallSpecial(0, 0, 0));
    EXPECT_FALSE(silent->activateMessage.has_value());
    silent->hearMessage(runtime::NullableText());
    EXPECT_TRUE(silent->active);
    silent->hearMessage(std::string("x"));
    EXPECT_TRUE(silent->active);
}

TEST_F(WallCase, ReportsCarryTheCellAndTheNames) {
    // Without an action.
    auto bare = ActiveAction::create(cell, nullptr);
    bare->do_action();
    EXPECT_TRUE(reportedCodes().empty());  // inactive: nothing at all
    bare->active = true;
    bare->do_action();
    ASSERT_EQ(reportedCodes(), std::vector<std::string>{"AA00"});
    EXPECT_EQ(reportedMessages().back(), "AA00: null action in ActiveAction at 2,3,1");

    // Too few parameters: AA04 once per activation, then AA01 at every due
    // shot (the missing gap reads 0).
    runtime::resetAllStatics();
    auto s = MapSpecial::create(map, std::string("fbwall"), 2, 3, 1);
    *s->parameters = List{Dynamic(0), Dynamic(0), Dynamic(0), Dynamic("bolt")};
    cell->addSpecial(s);
    auto a = cell->activeActions.back();
    a->hearMessage(runtime::NullableText());
    for (int t = 0; t < 3; ++t) a->do_action();
    EXPECT_EQ(reportedCodes(), (std::vector<std::string>{"AA04", "AA01", "AA01"}));
    EXPECT_EQ(reportedMessages()[0], "AA04: Parameters array length exceeded. Probably an outdated Orvane5 map.");
    EXPECT_EQ(reportedMessages()[1], "AA01: Did not make projectile at 2,3,1 no type \"bolt\"");
    a->hearMessage(runtime::NullableText());
    a->do_action();
    EXPECT_EQ(reportedCodes().back(), "AA04");
}

TEST_F(WallCase, TheCellsSpecialMakesTheWallOnlyForItsName) {
    auto other = MapSpecial::create(map, std::string("sensor"), 2, 3, 1);
    cell->addSpecial(other);
    EXPECT_TRUE(cell->activeActions.empty());
    EXPECT_TRUE(map->activeTiles.empty());

    auto special = wallSpecial(1, 2, 7, "go", "halt");
    cell->addSpecial(special);
    ASSERT_EQ(cell->activeActions.size(), 1u);
    ASSERT_EQ(map->activeTiles.size(), 1u);
    EXPECT_EQ(map->activeTiles[0], cell);
    EXPECT_EQ(cell->mapSpecials.size(), 2u);
    const auto& a = cell->activeActions[0];
    EXPECT_EQ(a->owner.lock(), cell);
    EXPECT_EQ(a->data, special);
    EXPECT_EQ(a->activateMessage, runtime::NullableText(std::string("go")));
    EXPECT_EQ(a->deactivateMessage, runtime::NullableText(std::string("halt")));
    EXPECT_EQ(a->max_life, 7);
    EXPECT_EQ(a->life, 0);
    EXPECT_FALSE(a->active);
    // The cell's update runs the wall's own tick.
    a->hearMessage(std::string("go"));
    cell->update();  // the wait's first tick
    cell->update();
    EXPECT_EQ(reportedCodes(), std::vector<std::string>{"AA01"});

    // Without a seventh parameter the life is 0: no limit.
    auto s = MapSpecial::create(map, std::string("fbwall"), 2, 3, 1);
    cell->addSpecial(s);
    EXPECT_EQ(cell->activeActions.back()->max_life, 0);
    EXPECT_EQ(map->activeTiles.size(), 2u);
}

TEST_F(WallCase, ActorsEnteringAndLeavingASectorTellOnlyThatSectorsWalls) {
    auto hall = game::map::Sector::create(1), stair = game::map::Sector::create(2);
    auto other = YGraphNode::create(5, 5, map);
    cell->sector = hall;
    other->sector = stair;
    cell->addSpecial(wallSpecial(0, 0, 0, "enter-sector", "exit-sector"));
    other->addSpecial(wallSpecial(0, 0, 0, "enter-sector", "exit-sector"));
    auto inHall = cell->activeActions[0], inStair = other->activeActions[0];

    // What an actor's move into and out of the hall sends.
    ActiveAction::tellSector(map, hall, "enter-sector");
    EXPECT_TRUE(inHall->active);
    EXPECT_FALSE(inStair->active);
    ActiveAction::tellSector(map, hall, "exit-sector");
    EXPECT_FALSE(inHall->active);

    // No sector on either side counts as the same sector.
    auto loose = YGraphNode::create(7, 7, map);
    loose->addSpecial(wallSpecial(0, 0, 0, "enter-sector", "exit-sector"));
    ActiveAction::tellSector(map, nullptr, "enter-sector");
    EXPECT_TRUE(loose->activeActions[0]->active);
    EXPECT_FALSE(inHall->active);
    EXPECT_FALSE(inStair->active);

    // No map, or no actor, tells nobody.
    ActiveAction::tellSector(nullptr, stair, "enter-sector");
    ActiveAction::playerEnteringSector(nullptr);
    ActiveAction::playerLeavingSector(nullptr);
    EXPECT_FALSE(inStair->active);
}

}  // namespace
