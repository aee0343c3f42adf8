// The brains' senses on the two halls of fixtures/hall.xml: touch and sight
// of the player as a table of places, facings and fields of view (the
// task each case runs, what is remembered); the look-around's turns and
// its alert countdown; the shout distance along a corridor of two sectors
// and across the halls' sector path; the shout to the map's brains within
// their hearing ranges and to its active actions, and the broadcast.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <utility>
#include <string>
#include <vector>

#include "HallStage.h"
#include "game/actors/YActor.h"
#include "game/ai/ActiveAction.h"
#include "game/ai/YGraph.h"
#include "game/map/MapSpecial.h"
#include "runtime/List.h"

namespace {

using namespace hall_stage;
using game::ai::AITaskPtr;
using runtime::Dynamic;

class Senses : public HallStage {
protected:
    /// A task of the brain, no done test, normal priority.
    static AITaskPtr named(const std::shared_ptr<AIHandler>& brain, const std::string& event) {
        return brain->task(event, 0, AIHandler::priorityFunction(&AIHandler::priority_normal));
    }
};

TEST_F(Senses, FindPlayerByTouchAndBySightWithinTheFieldOfView) {
    // Radii of 8 on both sides: a gap below 12 (0.375 tile) is touch when
    // the heights lie within 24 (0.375 level); sight needs a clear line of
    // cells, a bearing within the horizontal half-angle of the facing and
    // an elevation (measured from half a level up) within the vertical one.
    struct Case {
        const char* name;
        double vx, vy;  // the viewer
        int direction;  // its facing code (3: +x, 0 degrees)
        double px, py, pz;
        double hfov, vfov;
        bool guard, knowsTarget;
        bool found;
        const char* ran;  // the task handed over: "near", "seen", "lost" or ""
    };
    const Case cases[] = {
        {"touch, in front", 48, 48, 3, 64, 48, 0, 60, 60, false, false, true, "near"},
        {"touch, behind: no sight needed", 48, 48, 7, 69, 48, 0, 60, 60, false, false, true, "near"},
        {"a gap of 12.4 is no touch, but in sight", 48, 48, 3, 70, 48, 0, 60, 60, false, false, true, "seen"},
        {"touch needs the heights within 24", 48, 48, 3, 64, 48, 25, 60, 60, false, false, false, "lost"},
        {"two cells ahead", 48, 48, 3, 112, 48, 0, 60, 60, false, false, true, "seen"},
        {"behind the viewer", 80, 48, 3, 16, 48, 0, 60, 60, false, false, false, "lost"},
        {"10 degrees outside a 60-degree half-angle", 16, 16, 3, 43.36, 91.18, 0, 60, 60, false, false, false,
         "lost"},
        {"a half-angle below 1 counts 60", 16, 16, 3, 43.36, 91.18, 0, 0.5, 60, false, false, false, "lost"},
        {"inside an 80-degree half-angle", 16, 16, 3, 43.36, 91.18, 0, 80, 60, false, false, true, "seen"},
        {"a level up and near: too steep", 48, 48, 3, 80, 48, 64, 60, 60, false, false, false, "lost"},
        {"a level up and near, a field of 75 degrees up", 48, 48, 3, 80, 48, 64, 60, 75, false, false, true, "seen"},
        {"behind the east hall's pillar", 144, 48, 3, 208, 48, 0, 60, 60, false, false, false, "lost"},
        {"a guard sees no one in the other hall", 112, 48, 3, 150, 48, 0, 60, 60, true, false, false, ""},
        {"unless it knows its target already", 112, 48, 3, 150, 48, 0, 60, 60, true, true, true, "seen"},
        {"a guard by touch in the other hall", 112, 48, 3, 130, 48, 0, 60, 60, true, false, true, "near"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        mobiles.clear();
        auto index = npcType(std::string("viewer") + std::to_string(mobiles.size()) + c.name, "none");
        index->flag_sector_guard = c.guard;
        auto brain = listener(index, int(c.vy / TILE), int(c.vx / TILE), c.direction);
        auto& me = *brain->ownerMobile();
        me.angle_hfov = c.hfov;
        me.angle_vfov = c.vfov;
        me.yactor->gx = c.vx;
        me.yactor->gy = c.vy;
        auto p = placePlayer(c.px, c.py, c.pz);
        ASSERT_TRUE(p);
        p->gz = c.pz;
        if (c.knowsTarget) brain->remember("targetYA", Dynamic(p));
        const bool found = brain->findPlayer(named(brain, "near"), named(brain, "seen"), named(brain, "lost"), true);
        EXPECT_EQ(found, c.found);
        EXPECT_EQ(brain->handled, std::string(c.ran).empty() ? std::vector<std::string>{}
                                                              : std::vector<std::string>{c.ran});
        const bool remembered = c.found || c.knowsTarget;
        EXPECT_EQ(brain->knows("targetYA"), remembered);
        if (remembered) {
            EXPECT_EQ(brain->recallAs<YActor>("targetYA"), p);
        }
    }
    EXPECT_TRUE(codes().empty()) << (messages().empty() ? "" : messages().front());
}

TEST_F(Senses, FindPlayerWithoutAPlayerOrAnActorDoesNothing) {
    auto brain = listener(npcType("viewer", "none"), 1, 1, 3);
    EXPECT_FALSE(brain->findPlayer(named(brain, "near"), named(brain, "seen"), named(brain, "lost"), true));
    placePlayer(64, 48);
    brain->ownerMobile()->disable();
    EXPECT_FALSE(brain->findPlayer(named(brain, "near"), named(brain, "seen"), named(brain, "lost"), true));
    EXPECT_TRUE(brain->handled.empty());
    EXPECT_FALSE(brain->knows("targetYA"));
}

TEST_F(Senses, LookAroundTurnsByTheDrawAndCountsTheAlertDown) {
    // Facing code 3 (0 degrees): +45 is code 2, -45 code 6.
    struct Case {
        const char* name;
        std::optional<int> alertscan;
        double r;
        int facing;
        std::optional<int> alertscanAfter;
        bool keepsTarget;
    };
    const Case cases[] = {
        {"r below 0.15 turns left", std::nullopt, 0.1, 2, std::nullopt, true},
        {"r of 0.2 turns right", std::nullopt, 0.2, 6, std::nullopt, true},
        {"r of 0.5 does not turn", std::nullopt, 0.5, 3, std::nullopt, true},
        {"alert: r below 0.9 turns left, one look fewer", 3, 0.5, 2, 2, true},
        {"alert: r of 0.95 turns right", 3, 0.95, 6, 2, true},
        {"the last look forgets the target", 1, 0.5, 2, std::nullopt, false},
    };
    auto brain = listener(npcType("looker", "none"), 1, 1, 3);
    auto& me = *brain->ownerMobile()->yactor;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        me.setDirection(3);
        brain->forget("alertscan");
        brain->remember("targetYA", Dynamic(42));
        if (c.alertscan) brain->remember("alertscan", Dynamic(*c.alertscan));
        uniform = c.r;
        brain->lookAround();
        EXPECT_EQ(me.direction, c.facing);
        EXPECT_EQ(brain->knows("alertscan"), c.alertscanAfter.has_value());
        if (c.alertscanAfter) {
            EXPECT_EQ(brain->recall("alertscan").toInt(), *c.alertscanAfter);
        }
        EXPECT_EQ(brain->knows("targetYA"), c.keepsTarget);
    }
}

// A corridor of one row: two sectors of 12 cells joined at a cost of 40.
constexpr const char* CORRIDOR = R"(<asset type="map" name="corridor" width="24" height="1" depth="1"
	tilesize="32" tiledepth="64" description="Two long halls end to end">
	<viewbox width="12" height="1" depth="1"/>
	<sector id="0" cameraX="0" cameraY="0" cameraZ="0" row="0" col="0" level="0" width="12" height="1" depth="1"
		displayname="West" baseambient="0.5" multambient="0.15"/>
	<sector id="1" cameraX="12" cameraY="0" cameraZ="0" row="0" col="12" level="0" width="12" height="1" depth="1"
		displayname="East" baseambient="0.5" multambient="0.15"/>
	<sectormap>0,0,0,0,0,0,0,0,0,0,0,0,1,1,1,1,1,1,1,1,1,1,1,1</sectormap>
	<floorplan tileset="keep" level="0" sector="map">1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1</floorplan>
	<doorway ownerid="0" toid="1" minrow="0" maxrow="0" mincol="11" maxcol="11" minlvl="0" maxlvl="0"/>
	<doorway ownerid="1" toid="0" minrow="0" maxrow="0" mincol="12" maxcol="12" minlvl="0" maxlvl="0"/>
	<sectorgraph>
		<node sec="0"/>
		<node sec="1"/>
		<cons from="0" to="1" cost="40"/>
	</sectorgraph>
</asset>)";

struct Corridor : HallStage {
    std::pair<std::string, std::string> stageMap() const override { return {CORRIDOR, "corridor"}; }
    // A hall of 12 cells in a row reaches past what a 640-pixel screen shows
    // from its first cell, and the game refuses such a sector: the stage's
    // screen is wide enough to show each hall whole.
    void stageScreen() override { com::corvex::Engine::screenWidth = 1024; }
};

TEST_F(Corridor, TheShoutDistanceTakesEightTilesOffAndTheSectorPathAcross) {
    // In units of 12 tiles (384): what lies beyond 8 tiles (256) of the
    // straight line, and at least the sector path's cost between sectors.
    struct Case {
        const char* name;
        double x0, z0, x1, z1;
        double distance;
    };
    const Case cases[] = {
        {"one point", 16, 0, 16, 0, 0},
        {"8 tiles apart in one sector", 16, 0, 272, 0, 0},
        {"9 tiles apart in one sector", 16, 0, 304, 0, 32.0 / 384},
        {"and up by 32: the line in three dimensions", 16, 0, 304, 32, (std::hypot(288.0, 32.0) - 256) / 384},
        {"next to each other across the sectors: the path's cost", 368, 0, 400, 0, 40.0 / 384},
        {"20 tiles apart across them: the line beyond the cost", 16, 0, 656, 0, 384.0 / 384},
        {"the other way", 656, 0, 16, 0, 384.0 / 384},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(AIHandler::soundDistance(c.x0, 16, c.z0, c.x1, 16, c.z1), c.distance) << c.name;
    EXPECT_TRUE(codes().empty()) << ::testing::PrintToString(messages());
}

TEST_F(Senses, AShoutReachesTheBrainsInTheirHearingRangeAndTheMapsActiveActions) {
    auto listeners = npcType("listener", "none");
    listeners->hearingRange = 40.0 / 384;  // the halls' sector path
    auto deaf = npcType("deaf", "none");
    deaf->hearingRange = -1;
    auto shouter = listener(listeners, 1, 0);
    auto nearby = listener(listeners, 2, 2);
    auto across = listener(listeners, 1, 7);
    auto unhearing = listener(deaf, 0, 1);
    auto brainless = mobile(listeners, 0, 2);
    brainless->brain = nullptr;
    auto gone = listener(listeners, 0, 3);
    gone->ownerMobile()->disable();
    // A projectile wall of the east hall switched on by the message.
    auto wallSpecial = game::map::MapSpecial::create(map, std::string("fbwall"), 0, 6, 0);
    const auto cell = map->nodeAtGrid(0, 6, 0);
    ASSERT_TRUE(cell);
    auto wall = game::ai::ActiveAction::create(cell, wallSpecial);
    wall->activateMessage = std::string("playerAt");
    cell->activeActions.push_back(wall);
    map->activeTiles.push_back(cell);

    auto at = std::make_shared<runtime::List>(runtime::List{Dynamic(1.0), Dynamic(2.0), Dynamic(3.0)});
    shouter->shoutToMap(std::string("playerAt"), at);
    auto heardBy = [](const std::shared_ptr<Listening>& b) {
        std::vector<std::string> out;
        for (const auto& h : b->heard) out.push_back(h.message + "@" + Dynamic(h.distance).toText());
        return out;
    };
    EXPECT_EQ(heardBy(shouter), std::vector<std::string>{"playerAt@0"}) << "the shouter hears itself";
    EXPECT_EQ(heardBy(nearby), std::vector<std::string>{"playerAt@0"});
    ASSERT_EQ(across->heard.size(), 1u) << "at the edge of its range";
    EXPECT_DOUBLE_EQ(across->heard[0].distance, 40.0 / 384);
    EXPECT_EQ(across->heard[0].parameters, at);
    EXPECT_TRUE(unhearing->heard.empty());
    EXPECT_TRUE(gone->heard.empty()) << "a mobile out of the scene hears nothing";
    EXPECT_TRUE(wall->active);

    // Twice as loud a shout counts twice the distance: the east hall's
    // listener no longer hears it.
    wall->active = false;
    shouter->shoutToMap(std::string("playerAt"), at, Dynamic(2));
    EXPECT_EQ(heardBy(nearby).size(), 2u);
    EXPECT_EQ(across->heard.size(), 1u);
    EXPECT_TRUE(wall->active);

    // A shouter out of the scene says nothing.
    gone->shoutToMap(std::string("playerAt"), at);
    EXPECT_EQ(heardBy(shouter).size(), 2u);

    // The broadcast reaches every brain of the map, at the given distance.
    AIHandler::broadcastSound(std::string("bell"), 9.5, at);
    for (const auto& b : {shouter, nearby, across, unhearing, gone}) {
        ASSERT_FALSE(b->heard.empty());
        EXPECT_EQ(b->heard.back().message, "bell");
        EXPECT_EQ(b->heard.back().distance, 9.5);
    }
    EXPECT_TRUE(codes().empty()) << (messages().empty() ? "" : messages().front());
}

}  // namespace
