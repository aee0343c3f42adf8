// The five brains at work in the halls of fixtures/hall.xml, one think
// cycle a world step: the pawn's scan to pursuit chain, its look-around,
// its shot, a reported position heard and investigated, a pursuit given up;
// the camera's and sensor's scans, alerts and calls; the spike trap's
// states, timers and messages; the null brain; and a type naming a brain
// that does not exist.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <tuple>
#include <utility>
#include <string>
#include <vector>

#include "AiTestSupport.h"
#include "HallStage.h"
#include "game/actors/YActor.h"
#include "game/ai/AICamera.h"
#include "game/ai/AISpikeTrap.h"
#include "game/ai/AITask.h"
#include "game/resources/ResourceHandler.h"
#include "game/sound/YSound.h"
#include "runtime/List.h"

namespace {

using namespace hall_stage;
using game::ai::AITaskPtr;
using runtime::Dynamic;

Dynamic text(const char* t) { return Dynamic(std::string(t)); }

struct BrainKinds : HallStage {
    /// The events of the brain's queue, in order.
    static std::vector<std::string> queued(const AIHandler& brain) {
        std::vector<std::string> out;
        for (const auto& t : brain.queue) out.push_back(t->event);
        return out;
    }
    /// A task of the brain without a done test, at normal priority.
    static AITaskPtr named(const std::shared_ptr<AIHandler>& brain, const std::string& event) {
        return brain->task(event, 0, AIHandler::priorityFunction(&AIHandler::priority_normal));
    }
    /// World steps until the condition holds (at most `most`); the steps taken.
    int stepsUntil(const std::function<bool()>& done, int most) {
        int n = 0;
        while (!done() && n < most) {
            step();
            ++n;
        }
        return n;
    }
    static std::string stateOf(const Mobile& m) { return m.yactor ? m.yactor->getStateName() : "gone"; }
    /// A "goto" of the brain to the grid point, walked by `huntCheck`.
    static AITaskPtr walkTask(AIHandler& brain, std::int32_t (*priority)(), double x, double y, double z = 0) {
        auto at = std::make_shared<runtime::List>(runtime::List{Dynamic(x), Dynamic(y), Dynamic(z)});
        return brain.task("goto", 0, AIHandler::priorityFunction(priority), brain.bound(&AIHandler::huntCheck), at);
    }
};

// ---- the pawn ---------------------------------------------------------------------------------

TEST_F(BrainKinds, AnIdlePawnScansThenWalksUpToThePlayerItSees) {
    placePlayer(centre(3), centre(1));
    auto pawn = mobile(npcType("pawn", "AIPawn", {"walk", "attack"}), 1, 1, 3);
    auto& brain = *pawn->brain;
    // The first cycle finds nothing to do and queues one scan, its delay
    // drawn between 25 and 35 (30 for the draw of 0.5): ready at the 31st
    // selection pass after.
    step();
    EXPECT_EQ(queued(brain), std::vector<std::string>{"scan"});
    EXPECT_EQ(brain.queue[0]->delay, 30);
    step(30);
    EXPECT_EQ(queued(brain), std::vector<std::string>{"scan"}) << "one scan an idle period";
    EXPECT_EQ(stateOf(*pawn), "idle");
    step();
    // In that cycle: the scan sees the player, "gotoPlayer" runs and a
    // "goto" to where the player stands walks straight there.
    EXPECT_EQ(stateOf(*pawn), "walk");
    EXPECT_EQ(brain.recallAs<YActor>("targetYA"), Player::yactor);
    EXPECT_EQ(brain.recall("target_gx").toFloat(), centre(3));
    EXPECT_EQ(brain.recall("target_gy").toFloat(), centre(1));
    // It walks up to the player.
    EXPECT_LT(stepsUntil([&] { return std::hypot(pawn->yactor->gx - centre(3), pawn->yactor->gy - centre(1)) < 22; },
                         400),
              400);
    EXPECT_EQ(stateOf(*pawn), "walk");
    EXPECT_TRUE(codes().empty()) << ::testing::PrintToString(messages());
}

TEST_F(BrainKinds, APawnStrikesThePlayerWithinReachAtItsScan) {
    // A gap of 11 (0.6 of both radii off) is within 0.375 of a tile.
    placePlayer(centre(1) + 20.6, centre(1));
    auto pawn = mobile(npcType("pawn", "AIPawn", {"walk", "attack"}), 1, 1, 7);
    step(32);
    EXPECT_EQ(stateOf(*pawn), "attack");
    EXPECT_EQ(pawn->yactor->direction, 3) << "turned to the player";
    EXPECT_EQ(pawn->brain->recallAs<YActor>("targetYA"), Player::yactor);
}

TEST_F(BrainKinds, APawnThatFindsNoOneLooksAround) {
    placePlayer(centre(0), centre(1));  // behind it
    uniform = 0.1;                      // scans after 26 passes; turns left by 45 degrees
    auto pawn = mobile(npcType("pawn", "AIPawn"), 1, 2, 3);
    step(27);
    EXPECT_EQ(pawn->yactor->direction, 3);
    step();
    EXPECT_EQ(pawn->yactor->direction, 2) << "a turn of 45 degrees";
    EXPECT_EQ(stateOf(*pawn), "idle");
    EXPECT_FALSE(pawn->brain->knows("targetYA"));
    EXPECT_EQ(queued(*pawn->brain), std::vector<std::string>{}) << "the next scan comes with the next idle cycle";
    step();
    EXPECT_EQ(queued(*pawn->brain), std::vector<std::string>{"scan"});
}

TEST_F(BrainKinds, APawnShootsOnlyWhenEveryTestOfTheShotHolds) {
    // The player two cells ahead: a gap of 54.4 (0.6 of both radii off).
    struct Case {
        const char* name;
        bool shooter;
        double probability, minimumDistance;
        bool coolingDown;
        double draw;
        bool shoots;
        int draws;
    };
    const Case cases[] = {
        {"a shooter in range", true, 0.5, 2, false, 0.25, true, 1},
        {"no shooter draws no number", false, 1, 2, false, 0.25, false, 0},
        {"a probability of 0 never shoots", true, 0, 2, false, 0, false, 1},
        {"the draw above the probability", true, 0.5, 2, false, 0.75, false, 1},
        {"while the last shot cools down", true, 0.5, 2, true, 0.25, false, 1},
        {"the player beyond the shooting distance", true, 0.5, 1.5, false, 0.25, false, 1},
    };
    placePlayer(centre(3), centre(1));
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto type = npcType("shooter" + std::to_string(n++), "AIPawn", {"walk", "shoot"});
        type->shooter = c.shooter;
        type->shootProbability = c.probability;
        type->shootMinimumDistance = c.minimumDistance;
        type->shootDelay = 10;
        auto pawn = mobile(type, 1, 1, 3);
        auto& brain = *pawn->brain;
        brain.remember("targetYA", Dynamic(Player::yactor));
        if (c.coolingDown) brain.remember("no_shoot", Dynamic(true));
        int draws = 0;
        AIHandler::uniformSource = [&] {
            ++draws;
            return c.draw;
        };
        brain.think(named(pawn->brain, "gotoPlayer"));
        AIHandler::uniformSource = [this] { return uniform; };
        EXPECT_EQ(draws, c.draws);
        EXPECT_EQ(stateOf(*pawn), c.shoots ? "shoot" : "walk");
        if (c.shoots) {
            EXPECT_EQ(brain.recall("shoot_gx").toFloat(), centre(3));
        }
        pawn->disable();
    }
}

TEST_F(BrainKinds, AReportedPositionIsInvestigatedTwoSecondsLater) {
    placePlayer(centre(3), centre(0));
    auto pawn = mobile(npcType("pawn", "AIPawn"), 2, 1, 3);
    auto& brain = *pawn->brain;
    auto at = [](double x, double y) {
        return std::make_shared<runtime::List>(runtime::List{Dynamic(x), Dynamic(y), Dynamic(0.0)});
    };
    brain.hear(std::string("playerAt"), 5, std::make_shared<runtime::List>(runtime::List{Dynamic(1), Dynamic(2)}));
    brain.hear(std::string("intruder"), 0, at(centre(3), centre(2)));
    EXPECT_TRUE(brain.queue.empty()) << "two coordinates, or another message, are not heard";
    brain.hear(std::string("playerAt"), 5, at(centre(3), centre(2)));
    brain.hear(std::string("playerAt"), 5, at(centre(0), centre(0)));
    ASSERT_EQ(queued(brain), std::vector<std::string>{"goto"}) << "a second report is not queued again";
    const auto investigation = brain.queue[0];
    EXPECT_EQ(investigation->original_delay, 200);
    EXPECT_EQ(investigation->scorePriority(), -99999999.0);
    ASSERT_EQ(investigation->queue.size(), 1u);
    EXPECT_EQ(investigation->queue[0]->event, "hunt-scan");
    EXPECT_TRUE(investigation->queue[0]->permanent);
    EXPECT_EQ(investigation->queue[0]->delay, 10);
    // Ready at the 201st selection pass, the two reports' cycles counted:
    // the pawn sets out for the reported point, straight, as it sees the
    // player there. Meanwhile it queued no scan of its own.
    step(198);
    EXPECT_EQ(stateOf(*pawn), "idle");
    EXPECT_EQ(queued(brain), std::vector<std::string>{"goto"});
    step();
    EXPECT_EQ(stateOf(*pawn), "walk");
    EXPECT_EQ(brain.recall("target_gx").toFloat(), centre(3));
    EXPECT_EQ(brain.recall("target_gy").toFloat(), centre(2));
}

TEST_F(BrainKinds, APursuitOnAPlannedPathIsGivenUpAfterItsEvaluationDelay) {
    // The player in the east hall's north-east corner behind the pillar,
    // outside the pawn's field of view: the pursuit plans its way, and its
    // evaluation, a hundred passes later, gives it up.
    placePlayer(centre(7), centre(0));
    auto pawn = mobile(npcType("pawn", "AIPawn"), 2, 0, 7);
    auto& brain = *pawn->brain;
    brain.remember("targetYA", Dynamic(Player::yactor));
    brain.think(named(pawn->brain, "gotoPlayer"));
    ASSERT_TRUE(brain.currentTask);
    EXPECT_EQ(brain.currentTask->event, "goto");
    EXPECT_TRUE(brain.knows("sectorPath")) << "a planned path, not a straight walk";
    EXPECT_EQ(stateOf(*pawn), "walk");
    // Its delay counts the selection passes of the pursuit: a cycle's own
    // and, while it walks knowing its target, the walk's scan's. It is given
    // up long before the path is walked.
    const int steps = stepsUntil([&] { return !brain.currentTask; }, 200);
    EXPECT_GE(steps, 50);
    EXPECT_LE(steps, 101);
    EXPECT_TRUE(brain.knows("stepPath")) << "the planned path was not walked to its end";
    EXPECT_TRUE(pawn->sector.lock() == map->sectors[0]) << "still in the west hall";
}

TEST_F(BrainKinds, ArrivingWithNoOneInSightEndsTheWalk) {
    placePlayer(centre(0), centre(0));  // behind it
    auto pawn = mobile(npcType("pawn", "AIPawn"), 1, 2, 3);
    auto& brain = *pawn->brain;
    // A goto that "arrived" outranks, along its planned path (the player is
    // out of view).
    brain.think(walkTask(brain, &AIHandler::priority_low, centre(3), centre(1)));
    EXPECT_EQ(stateOf(*pawn), "walk");
    brain.think(named(pawn->brain, "arrived"));
    EXPECT_EQ(stateOf(*pawn), "idle");
    EXPECT_EQ(pawn->yactor->vx, 0);
    EXPECT_FALSE(brain.currentTask && brain.currentTask->event == "goto");
}

// Arrived at its goal beside the player, the pawn stands, and strikes at
// its next scan: left walking there, it arrived again and struck at every
// step.
TEST_F(BrainKinds, ArrivingBesideThePlayerEndsTheWalk) {
    placePlayer(centre(1), centre(1));
    auto pawn = mobile(npcType("pawn", "AIPawn", {"walk", "attack"}), 1, 2, 4);
    auto& brain = *pawn->brain;
    brain.think(walkTask(brain, &AIHandler::priority_urgent, centre(1) + 19, centre(1)));
    ASSERT_EQ(stateOf(*pawn), "walk");
    ASSERT_LT(stepsUntil([&] { return stateOf(*pawn) != "walk"; }, 30), 30) << "it arrives and stands";
    // Where it touches the player, a step short of its goal at most.
    EXPECT_TRUE(pawn->yactor->is_close_to(game::player::Player::yactor));
    EXPECT_LT(std::hypot(pawn->yactor->gx - centre(1) - 19, pawn->yactor->gy - centre(1)), 2);
    int walking = 0, striking = 0;
    for (int i = 0; i < 100; ++i) {
        step();
        walking += stateOf(*pawn) == "walk";
        striking += stateOf(*pawn) == "attack";
    }
    EXPECT_EQ(walking, 0) << "it stands by the player";
    EXPECT_GT(striking, 0);
    EXPECT_TRUE(codes().empty()) << ::testing::PrintToString(messages());
}

// A walk to the player's own place ends where the pawn meets him, and a
// second pawn's where it meets the first, who stands beside him: walked on,
// each stood inside his figure, where the screen does not show it.
TEST_F(BrainKinds, AWalkToThePlayersPlaceEndsWhereItMeetsHimOrOneBesideHim) {
    placePlayer(centre(1), centre(1));
    const auto type = npcType("pawn", "AIPawn", {"walk", "attack"});
    auto first = mobile(type, 1, 3, 4);
    const auto walkUp = [&](Mobile& pawn) {
        pawn.brain->think(walkTask(*pawn.brain, &AIHandler::priority_urgent, centre(1), centre(1)));
        ASSERT_EQ(stateOf(pawn), "walk");
        ASSERT_LT(stepsUntil([&] { return stateOf(pawn) != "walk"; }, 300), 300) << "it stops";
        EXPECT_GT(std::hypot(pawn.yactor->gx - centre(1), pawn.yactor->gy - centre(1)), 0.4 * TILE)
            << "not in the player's place";
    };
    walkUp(*first);
    if (HasFatalFailure()) return;
    EXPECT_TRUE(first->yactor->is_close_to(Player::yactor));
    // The next one comes the same way.
    auto second = mobile(type, 1, 3, 4);
    walkUp(*second);
    if (HasFatalFailure()) return;
    EXPECT_TRUE(second->yactor->is_close_to(first->yactor)) << "behind the first";
    EXPECT_GT(std::hypot(second->yactor->gx - first->yactor->gx, second->yactor->gy - first->yactor->gy), 0.4 * TILE)
        << "not in the first one's place";
    // Each stays where it came: the first strikes, the second stands.
    for (int i = 0; i < 100; ++i) {
        step();
        ASSERT_NE(stateOf(*first), "walk");
        ASSERT_EQ(stateOf(*second), "idle");
    }
    EXPECT_TRUE(codes().empty()) << ::testing::PrintToString(messages());
}

TEST_F(BrainKinds, AGotoWhereNoWayLeadsIsAnsweredAndDropped) {
    // Up into the air over the west hall, where no way leads from its
    // floor (the search of its cell graph finds none), and to a point
    // outside the map (no cell). The pawn faces away from the player, so
    // it plans instead of walking straight.
    placePlayer(centre(0), centre(0));
    auto pawn = mobile(npcType("pawn", "AIPawn"), 2, 2, 3);
    auto& brain = *pawn->brain;
    for (const auto& [x, z] : {std::pair<double, double>{centre(1), 1.5 * LEVEL}, {-40.0, 0.0}}) {
        brain.think(walkTask(brain, &AIHandler::priority_important, x, centre(1), z));
        ASSERT_TRUE(brain.currentTask);
        step();
        EXPECT_FALSE(brain.currentTask && brain.currentTask->event == "goto") << "dropped at the next cycle";
        EXPECT_EQ(stateOf(*pawn), "idle");
        EXPECT_FALSE(brain.knows("stepPath"));
    }
    EXPECT_TRUE(codes().empty()) << ::testing::PrintToString(messages());
}

// A plan across the halls that found no way to the doorway leaves its goal
// remembered; a later walk's end must not search this hall's cells for a
// goal of the other's: the hunt is over, nothing is reported.
TEST_F(BrainKinds, AGoalLeftFromAnotherHallEndsTheHuntWithoutAReport) {
    placePlayer(centre(0), centre(0));
    auto pawn = mobile(npcType("pawn", "AIPawn"), 2, 2, 3);
    auto& brain = *pawn->brain;
    const auto eastCell = map->nodeAtGrid(1, 6, 0);
    ASSERT_TRUE(eastCell && eastCell->inSectorGraphNode);
    brain.remember("inSectorGoalnode", Dynamic(eastCell->inSectorGraphNode));
    brain.remember("stepPath", Dynamic(std::make_shared<runtime::List>()));
    brain.remember("sectorPath", Dynamic(std::make_shared<runtime::List>()));
    brain.remember("target_gx", Dynamic(pawn->yactor->gx));
    brain.remember("target_gy", Dynamic(pawn->yactor->gy));
    brain.currentTask = walkTask(brain, &AIHandler::priority_normal, pawn->yactor->gx, pawn->yactor->gy);
    EXPECT_TRUE(brain.huntCheck());
    EXPECT_FALSE(brain.knows("inSectorGoalnode"));
    EXPECT_TRUE(codes().empty()) << ::testing::PrintToString(messages());
}

TEST_F(BrainKinds, TheNullBrainNeverChangesItsMobile) {
    placePlayer(centre(2), centre(1));
    auto statue = mobile(npcType("statue", "none"), 1, 1, 3);
    auto& brain = *statue->brain;
    EXPECT_EQ(brain.progIdentifier(), "nullbrain");
    brain.think(named(statue->brain, "scan"));
    const double x = statue->yactor->gx, y = statue->yactor->gy;
    step(100);
    EXPECT_EQ(queued(brain), std::vector<std::string>{"scan"}) << "never picked";
    EXPECT_EQ(std::make_tuple(statue->yactor->gx, statue->yactor->gy, statue->yactor->direction),
              std::make_tuple(x, y, 3));
    EXPECT_EQ(stateOf(*statue), "idle");
    EXPECT_TRUE(codes().empty()) << ::testing::PrintToString(messages());
}

TEST_F(BrainKinds, ATypeNamingNoBrainIsReportedAndItsMobileLeftWithoutOne) {
    auto ghost = mobile(npcType("ghost", "AIWizard"), 1, 1);
    EXPECT_FALSE(ghost->brain);
    EXPECT_EQ(codes(), std::vector<std::string>{"MB12"});
    EXPECT_EQ(messages(), std::vector<std::string>{"Mobile ghost no such AI Handler \"AIWizard\""});
    placePlayer(centre(2), centre(1));
    step(50);
    EXPECT_TRUE(ghost->yactor) << "it stays in the scene, thinking nothing";
}

// ---- the watchers ---------------------------------------------------------------------------

TEST_F(BrainKinds, ACameraCallsOutWhatItSeesAndStaysAlertForItsDelay) {
    placePlayer(centre(3), centre(1));
    auto type = npcType("camera", "AICamera", {"alert"});
    type->soundDelay = 5;
    auto camera = mobile(type, 1, 1, 3);
    auto ear = listener(npcType("ear", "none"), 0, 0);
    // A scan queued with the first idle cycle, run 21 cycles later.
    step();
    EXPECT_EQ(queued(*camera->brain), std::vector<std::string>{"scan"});
    step(20);
    EXPECT_EQ(stateOf(*camera), "idle");
    step();
    EXPECT_EQ(stateOf(*camera), "alert");
    ASSERT_EQ(ear->heard.size(), 1u);
    EXPECT_EQ(ear->heard[0].message, "playerAt");
    EXPECT_EQ(ai_test::text(ear->heard[0].parameters), "[" + Dynamic(centre(3)).toText() + "," +
                                                            Dynamic(centre(1)).toText() + ",0]");
    // Five cycles of alert, nothing else meanwhile; then idle, a scan and
    // the next call.
    step(4);
    EXPECT_EQ(stateOf(*camera), "alert");
    step();
    EXPECT_EQ(stateOf(*camera), "idle");
    EXPECT_EQ(ear->heard.size(), 1u);
    EXPECT_EQ(stepsUntil([&] { return ear->heard.size() == 2; }, 100), 22);
}

TEST_F(BrainKinds, ACameraWithoutAnAlertTimeKeepsItsAlertAndCallsAtEveryScan) {
    placePlayer(centre(3), centre(1));
    auto type = npcType("camera", "AICamera", {"alert"});
    type->soundDelay = 0;
    auto camera = mobile(type, 1, 1, 3);
    auto ear = listener(npcType("ear", "none"), 0, 0);
    step(22);
    ASSERT_EQ(ear->heard.size(), 1u);
    step(44);
    EXPECT_EQ(ear->heard.size(), 3u);
    EXPECT_EQ(stateOf(*camera), "alert");
    // With an alert of one cycle, it is idle the cycle after its call.
    auto brief = npcType("brief", "AICamera", {"alert"});
    brief->soundDelay = 1;
    auto other = mobile(brief, 1, 2, 3);
    ASSERT_LT(stepsUntil([&] { return stateOf(*other) == "alert"; }, 40), 40);
    step();
    EXPECT_EQ(stateOf(*other), "idle");
}

TEST_F(BrainKinds, ACameraThatLostItsTargetStillAlertsButCallsNothing) {
    placePlayer(centre(3), centre(1));
    auto type = npcType("camera", "AICamera", {"alert"});
    auto camera = mobile(type, 1, 1, 3);
    auto ear = listener(npcType("ear", "none"), 0, 0);
    auto watcher = std::static_pointer_cast<game::ai::AICamera>(camera->brain);
    EXPECT_EQ(watcher->progIdentifier(), "camera");
    watcher->think(watcher->reportPlayerTask);
    EXPECT_EQ(stateOf(*camera), "alert");
    EXPECT_EQ(watcher->soundDelay, type->soundDelay);
    EXPECT_TRUE(ear->heard.empty());
}

TEST_F(BrainKinds, ASensorTakesItsSpecialAndItsCallRaisesTheTrapsThatHearIt) {
    auto alarm = std::make_shared<game::sound::YSound>("alarm");
    ResourceHandler::sounds.push_back(alarm);
    placePlayer(centre(3), centre(1));
    auto trapType = npcType("trap", "AISpikeTrap", {"raising", "raised", "lowering"});
    auto trap = mobile(trapType, 0, 0, 1, {special("spikes", 0, 0, {text("intruder"), text("clear")})});
    auto type = npcType("sensor", "AISensor", {"alert"});
    auto sensor = mobile(type, 1, 1, 3,
                         {special("sensor", 1, 1, {Dynamic(30.0), Dynamic(50.0), Dynamic(7), text("intruder"),
                                                   text("alarm")})});
    auto& brain = static_cast<game::ai::AISensor&>(*sensor->brain);
    EXPECT_EQ(brain.progIdentifier(), "camera");
    EXPECT_EQ(sensor->angle_hfov, 30);
    EXPECT_EQ(sensor->angle_vfov, 50);
    EXPECT_EQ(sensor->soundDelay, 7);
    EXPECT_EQ(brain.reportMessage, std::optional<std::string>("intruder"));
    EXPECT_EQ(sensor->soundMap.at("alert"), alarm);
    step(22);
    EXPECT_EQ(stateOf(*sensor), "alert");
    EXPECT_EQ(stateOf(*trap), "raising") << "the trap heard the sensor's call";

    // An unknown sound is reported and leaves the mobile's sounds as they
    // were; a sensor without its special calls the empty text, which
    // raises a trap without its special.
    auto other = mobile(npcType("sensor2", "AISensor", {"alert"}), 1, 2, 3,
                        {special("sensor", 1, 2, {Dynamic(30.0), Dynamic(50.0), Dynamic(7), text("x"),
                                                  text("nosuch")})});
    EXPECT_EQ(codes(), std::vector<std::string>{"AK00"});
    EXPECT_EQ(messages(), std::vector<std::string>{"No sound \"nosuch\"."});
    EXPECT_EQ(other->soundMap.count("alert"), 0u);
    auto plain = mobile(npcType("sensor3", "AISensor", {"alert"}), 1, 3, 7);
    EXPECT_EQ(static_cast<game::ai::AISensor&>(*plain->brain).reportMessage, std::optional<std::string>(""));
    auto bare = mobile(npcType("trap2", "AISpikeTrap", {"raising", "raised", "lowering"}), 2, 3);
    static_cast<game::ai::AISensor&>(*plain->brain).reportPlayerPosition(Player::yactor);
    EXPECT_EQ(stateOf(*bare), "raising");
}

// ---- the spike trap -------------------------------------------------------------------------

TEST_F(BrainKinds, TheSpikeTrapsStatesMessagesAndTimers) {
    auto type = npcType("trap", "AISpikeTrap", {"raising", "raised", "lowering"});
    type->raisingTime = 0.05;  // 5 steps
    type->loweringTime = 0.1;  // 10 steps
    // What a message does from each state, and the state 20 steps later
    // (the timers of a movement it starts have run).
    struct Case {
        const char* start;
        const char* message;
        const char* at;
        const char* later;
    };
    const Case cases[] = {
        {"idle", "up", "raising", "raised"},     {"lowering", "up", "raising", "raised"},
        {"raised", "up", "raised", "raised"},    {"raising", "up", "raising", "raising"},
        {"raised", "down", "lowering", "idle"},  {"raising", "down", "lowering", "idle"},
        {"idle", "down", "idle", "idle"},        {"lowering", "down", "lowering", "lowering"},
        {"idle", "other", "idle", "idle"},
    };
    // The east hall's cells about its pillar, a trap each.
    const std::pair<int, int> cells[] = {{0, 4}, {0, 5}, {0, 6}, {0, 7}, {1, 7}, {2, 7}, {2, 6}, {2, 5}, {2, 4}};
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.start) + " hears " + c.message);
        const auto [row, col] = cells[n++];
        auto trap = mobile(type, row, col, 1, {special("spikes", row, col, {text("up"), text("down")})});
        auto& brain = static_cast<game::ai::AISpikeTrap&>(*trap->brain);
        EXPECT_EQ(brain.progIdentifier(), "spiketrap");
        EXPECT_EQ(brain.auto_lower_time, 0);
        EXPECT_FALSE(brain.watchForPlayer);
        trap->yactor->forceState(c.start);
        brain.hear(std::string(c.message), 0, nullptr);
        EXPECT_EQ(stateOf(*trap), c.at);
        step(20);
        EXPECT_EQ(stateOf(*trap), c.later);
        trap->disable();
    }
    EXPECT_TRUE(codes().empty()) << ::testing::PrintToString(messages());
}

TEST_F(BrainKinds, TheSpikeTrapLowersItselfAndItsTimersRunWhateverCameSince) {
    auto type = npcType("trap", "AISpikeTrap", {"raising", "raised", "lowering"});
    type->raisingTime = 0.2;
    type->loweringTime = 0.3;
    // Lowering itself 0.1 s after each raise, while still rising: the
    // raising timer forces "raised" during the lowering, the lowering one
    // "idle" at its own time.
    auto trap = mobile(type, 1, 4, 1, {special("spikes", 1, 4, {text("up"), text("up"), Dynamic(0.1)})});
    auto& brain = *trap->brain;
    brain.hear(std::string("up"), 0, nullptr);
    EXPECT_EQ(stateOf(*trap), "raising") << "a raise message equal to the lower one raises";
    std::vector<std::string> seen{stateOf(*trap)};
    for (int i = 0; i < 60; ++i) {
        step();
        if (stateOf(*trap) != seen.back()) seen.push_back(stateOf(*trap));
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"raising", "lowering", "raised", "idle"}));
}

TEST_F(BrainKinds, AWatchfulTrapRisesForAPlayerWithinReachOnly) {
    auto type = npcType("trap", "AISpikeTrap", {"raising", "raised", "lowering"});
    type->raisingTime = 1;
    auto trap = mobile(type, 1, 1, 1, {special("spikes", 1, 1, {text("playernear"), text("")})});
    auto& brain = static_cast<game::ai::AISpikeTrap&>(*trap->brain);
    EXPECT_TRUE(brain.watchForPlayer);
    // Radii of 8: a gap of 12.4 (0.6 of both radii off) is out of reach,
    // one of 11.4 within it (below 0.375 tile).
    placePlayer(centre(1) + 22, centre(1));
    step(5);
    EXPECT_EQ(stateOf(*trap), "idle");
    Player::yactor->gx = centre(1) + 21;
    step();
    EXPECT_EQ(stateOf(*trap), "raising");
    // Hearing "playernear" raises it too; without its special a trap hears
    // the empty text as its raise message.
    auto deafType = npcType("trap2", "AISpikeTrap", {"raising", "raised", "lowering"});
    deafType->raisingTime = 1;
    auto deaf = mobile(deafType, 0, 6);
    deaf->brain->hear(std::string("playernear"), 0, nullptr);
    EXPECT_EQ(stateOf(*deaf), "idle");
    deaf->brain->hear(std::string(""), 0, nullptr);
    EXPECT_EQ(stateOf(*deaf), "raising");
    auto listeningType = npcType("trap3", "AISpikeTrap", {"raising", "raised", "lowering"});
    listeningType->raisingTime = 1;
    auto listening = mobile(listeningType, 2, 6, 1,
                            {special("spikes", 2, 6, {text("playernear"), text("")})});
    listening->brain->hear(std::string("playernear"), 0, nullptr);
    EXPECT_EQ(stateOf(*listening), "raising");
}

}  // namespace
