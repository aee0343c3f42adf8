// The guard room reached as a player reaches it: New Game on the title, the
// hall, the atrium and its west exit. The enemies the room's placement
// makes from its data array stand on their cells and are seen there; when
// the game's time runs out its reinforcements come onto the dais, seen too.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <utility>
#include <string>
#include <vector>

#include "IsoSteering.h"
#include "ScenarioRunner.h"
#include "TempleRun.h"
#include "com/corvex/Engine.h"
#include "com/corvex/behavior/Script.h"
#include "com/corvex/models/Actor.h"
#include "com/corvex/models/actor/ActorType.h"
#include "game/actors/StateManager.h"
#include "game/actors/YActor.h"
#include "game/facade/BrenicEngine.h"
#include "game/map/MapNode.h"
#include "game/map/Sector.h"
#include "platform/assets/Image.h"
#include "platform/display/Point.h"
#include "runtime/Dynamic.h"
#include "runtime/List.h"

namespace {

using namespace temple_run;
using com::corvex::behavior::Script;
class GuardRoom : public TempleRun {
protected:
    /// The player's state, as its State Manager names it.
    static std::string state() { return game::actors::StateManager::getState(player()->ownerActor()); }
    /// Out of a blow's, a hurt's or a take's state, at rest again.
    bool atRest() {
        return runner->until([] { return state() == "idle" || state() == "walk"; }, 300);
    }
    /// A new game begun in the atrium, into the guard room by its west exit
    /// (the frame it came in at kept), and the rack's sword, bow and quiver
    /// taken, as a new player arms.
    void inAndToTheRack() {
        // The fight's draws (the blows' damage, the enemies' choices) from
        // one seed: the game seeds its generator from the clock, so each run
        // fought another fight. The room is won on each of sixteen seeds
        // tried; one unseeded run lost it on its last blow.
        Script::seedRandom(1);
        toTheTitleOf("Atrium");
        if (HasFatalFailure()) return;
        choose(false);
        if (HasFatalFailure()) return;
        arrivedIn("Atrium");
        if (HasFatalFailure()) return;
        ASSERT_TRUE(walkTo(4, 1)) << "to the atrium's west side, " << where();
        leaveThrough("UP", "LEFT", "Guard Room");
        if (HasFatalFailure()) return;
        cameIn = runner->frameCount();
        for (const auto& [row, col] : {std::pair<double, double>{0, 4}, {0, 5}, {1, 5}}) {
            ASSERT_TRUE(atRest()) << state();
            ASSERT_TRUE(walkTo(row, col, 600)) << where();
            runner->tap("ENTER", 2);
            runner->frames(5);
        }
        ASSERT_TRUE(atRest()) << state();
        EXPECT_TRUE(flag("Has Sword") && flag("Has Bow") && flag("Has Arrows"));
    }

    /// The inventory's weapons, the sword's card (the first), "equip".
    void equipTheSword() {
        const auto hud = [](const char* field) { return Script::getValueForScene("HUD Behavior", field); };
        runner->tap("I", 2);
        ASSERT_TRUE(runner->until([&] { return hud("_InventoryShowing").toBool(); }, 30));
        for (int i = 0; i < 8 && hud("_InventoryType").toText() != "weapon"; ++i)
            runner->tap("DOWN", 2), runner->frames(5);
        runner->tap("ENTER", 2), runner->frames(40);
        runner->tap("DOWN", 2), runner->frames(5);
        runner->tap("ENTER", 2), runner->frames(10);
        ASSERT_TRUE(flag("Weapon Equipped")) << "the sword equipped";
        EXPECT_FALSE(hud("_InventoryShowing").toBool());
    }

    long cameIn = 0;
};

/// The colours of the sprites, which the room draws as they are: the
/// guards' helmet, face and red tabard, the archer's green hood and bow.
bool guardColour(std::uint32_t c) {
    for (std::uint32_t k : {0x9aa4b0u, 0xf0c8a0u, 0xa8322cu, 0x5c1a16u})
        if ((c & 0xFFFFFFu) == k) return true;
    return false;
}
bool archerColour(std::uint32_t c) {
    for (std::uint32_t k : {0x3c7a3au, 0x24502au, 0xf0c8a0u, 0x8a5a2au})
        if ((c & 0xFFFFFFu) == k) return true;
    return false;
}

/// The stage rectangle about the actor where its sprite is drawn: its box
/// with a sprite's width and height round it (the sprite stands on the
/// actor's place, its feet on the floor).
ScreenBox spriteBoxOf(const ActorPtr& a) { return screenBoxOf(a, 12, 20); }

// The atrium's west exit leads into the guard room, whose placement puts
// each enemy of its data array on its cell, facing its way: the archer in
// the corner, the guard behind the dais, the sentry, the wisp and the
// hunter in the barracks. The antechamber's two are on the screen where
// they stand, awake as the player arrives, and gone from the screen once
// they are taken away.
// When the time runs out a temple guard comes onto the dais every second,
// with the reinforcements' sound, and is seen there. Once the generator is
// destroyed, the room entered again is empty.
TEST_F(GuardRoom, TheAtriumsWestExitLeadsToThePlacedEnemiesAndTheirReinforcements) {
    newGameInTheHall();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(walkTo(0, 1)) << "to the hall's north side, " << where();
    leaveThrough("UP", "RIGHT", "Atrium");
    if (HasFatalFailure()) return;
    EXPECT_TRUE(actorsOf("Guard").empty()) << "the atrium's placement has no data";
    ASSERT_TRUE(walkTo(4, 1)) << "to the atrium's west side, " << where();

    // Through the exit: the enemies come once the room has loaded, each on
    // the cell its row names.
    runner->press("UP");
    runner->press("LEFT");
    const auto placed = [] {
        for (const char* t : {"Guard", "Sentry", "Archer", "Wisp", "Hunter"})
            if (actorsOf(t).size() != 1) return false;
        return true;
    };
    const bool came = runner->until([&] { return mapName() == "Guard Room" && placed(); }, 600);
    runner->release("UP");
    runner->release("LEFT");
    ASSERT_TRUE(came) << "in " << mapName() << ", errors " << BrenicEngine::errorCodes();
    EXPECT_EQ(ScenarioRunner::sceneID(), ROOM);
    const struct {
        const char* type;
        int row, col;
        const char* facing;
    } rows[] = {{"Archer", 0, 1, "2"}, {"Guard", 2, 0, "3"}, {"Sentry", 7, 5, "7"}, {"Wisp", 8, 1, "9"}, {"Hunter", 9, 4, "9"}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.type);
        const ActorPtr a = actorsOf(r.type).front();
        const auto rec = recordOf(a);
        ASSERT_TRUE(rec) << "made on the map, by its game record";
        EXPECT_EQ(std::floor(rec->gy / TILE), r.row);
        EXPECT_EQ(std::floor(rec->gx / TILE), r.col);
        EXPECT_EQ(BrenicEngine::levelAtGridZ(rec->gz), 0);
        EXPECT_EQ(a->getValue("Enemy Manager", "_InitialDirection").toText(), r.facing);
    }
    arrivedIn("Guard Room");
    if (HasFatalFailure()) return;
    // There before the player's first look about the room: the camera's
    // sector notice wakes the antechamber's two, the barracks' sleep on.
    for (const char* t : {"Archer", "Guard"})
        EXPECT_TRUE(actorsOf(t).front()->getValue("Enemy Manager", "_awake").toBool()) << t << " rises";
    for (const char* t : {"Sentry", "Wisp", "Hunter"})
        EXPECT_FALSE(actorsOf(t).front()->getValue("Enemy Manager", "_awake").toBool()) << t << " sleeps";

    // Seen: the antechamber's enemies in their colours where each is drawn,
    // and not once they are gone.
    const struct {
        const char* type;
        bool (*colour)(std::uint32_t);
    } seen[] = {{"Guard", guardColour}, {"Archer", archerColour}};
    std::vector<ActorPtr> shown;
    std::vector<ScreenBox> boxes;
    for (const auto& s : seen) {
        shown.push_back(actorsOf(s.type).front());
        boxes.push_back(spriteBoxOf(shown.back()));
    }
    const platform::Image with = runner->screenshot();
    for (const auto& a : shown) Script::recycleActor(a);
    runner->frames(2);
    const platform::Image without = runner->screenshot();
    for (std::size_t k = 0; k < shown.size(); ++k) {
        SCOPED_TRACE(seen[k].type);
        EXPECT_GT(pixelsIn(with, boxes[k], seen[k].colour), 12) << "seen where it stands";
        EXPECT_LT(pixelsIn(without, boxes[k], seen[k].colour), 4) << "and not once it is gone";
    }

    // The time runs out: a temple guard onto the dais, seen there.
    EXPECT_TRUE(actorsOf("Temple Guard").empty());
    Script::setGameAttribute("Game Timer", runtime::Dynamic(0));
    ASSERT_TRUE(runner->until([] { return !actorsOf("Temple Guard").empty(); }, 120)) << "within a second or two";
    const ActorPtr reinforcement = actorsOf("Temple Guard").front();
    const auto rec = recordOf(reinforcement);
    ASSERT_TRUE(rec);
    EXPECT_EQ(BrenicEngine::levelAtGridZ(rec->gz), 1) << "on the dais";
    EXPECT_EQ(std::floor(rec->gy / TILE), 3);
    EXPECT_EQ(std::floor(rec->gx / TILE), 3);
    runner->frames(2);
    EXPECT_GT(pixelsIn(runner->screenshot(), spriteBoxOf(reinforcement), guardColour), 12) << "seen on the dais";
    // One more each second while the time is out.
    EXPECT_TRUE(runner->until([] { return actorsOf("Temple Guard").size() >= 2; }, 80));
    EXPECT_FALSE(BrenicEngine::errorState()) << BrenicEngine::errorCodes();

    // Time again, the generator destroyed: out to the atrium and back, and
    // the room's placement makes none of its enemies.
    Script::setGameAttribute("Game Timer", runtime::Dynamic(3600));
    Script::setGameAttribute("Generator Destroyed", runtime::Dynamic(true));
    for (const auto& a : actorsOf("Temple Guard")) Script::recycleActor(a);
    ASSERT_TRUE(walkTo(2, 5)) << "to the exit, " << where();
    leaveThrough("DOWN", "RIGHT", "Atrium");
    if (HasFatalFailure()) return;
    leaveThrough("UP", "LEFT", "Guard Room");
    if (HasFatalFailure()) return;
    runner->frames(60);
    for (const char* t : {"Guard", "Sentry", "Archer", "Wisp", "Hunter", "Temple Guard"})
        EXPECT_TRUE(actorsOf(t).empty()) << t;
    EXPECT_FALSE(BrenicEngine::errorState()) << BrenicEngine::errorCodes();
}

// The guard room's placement as a map maker may leave it: a first row of
// an unknown kind, one with a word where a number stands and one off the
// map no longer leave the room empty; the room's own five are placed,
// each seen where it stands, and the game goes on. A last row cut short
// by the end of the list reads 0 for what it lacks: "1,64" is a guard at
// x 64, y 0 of level 0 facing "0", also seen.
TEST_F(GuardRoom, BadRowsOfThePlacementAreLeftOutAndTheOthersPlaced) {
    const std::string rows = "3,32,0,0,2,1,0,64,0,3,2,160,224,0,7,4,32,256,0,9,5,128,288,0,9";
    toTheTitleOf("Guard Room", [&](const fs::path& folder) {
        const fs::path file = folder / "assets/data/Guard Room.xml";
        std::string text = e2e::fileText(file);
        const auto at = text.find(rows);
        ASSERT_NE(at, std::string::npos);
        text.replace(at, rows.size(), "9,0,0,0,2,1,north,64,0,3," + rows + ",1,5000,64,0,3,1,64");
        std::ofstream(file) << text;
    });
    if (HasFatalFailure()) return;
    choose(false);
    if (HasFatalFailure()) return;
    arrivedIn("Guard Room");
    if (HasFatalFailure()) return;
    for (const char* t : {"Sentry", "Archer", "Wisp", "Hunter"}) EXPECT_EQ(actorsOf(t).size(), 1u) << t;
    const auto guards = actorsOf("Guard");
    ASSERT_EQ(guards.size(), 2u) << "the room's guard and the short row's";
    // The guards are awake and about by now: the short row's is told by the
    // direction it was handed, 0 for the item it lacks.
    std::vector<std::string> directions;
    for (const auto& guard : guards) directions.push_back(guard->getValue("Enemy Manager", "_InitialDirection").toText());
    std::sort(directions.begin(), directions.end());
    EXPECT_EQ(directions, (std::vector<std::string>{"0", "3"}));
    runner->frames(2);
    const platform::Image shot = runner->screenshot();
    for (const auto& guard : guards)
        EXPECT_GT(pixelsIn(shot, spriteBoxOf(guard), guardColour), 12) << "seen where it stands";
    EXPECT_GT(pixelsIn(shot, spriteBoxOf(actorsOf("Archer").front()), archerColour), 12);
    EXPECT_EQ(ScenarioRunner::sceneID(), ROOM);
    EXPECT_FALSE(BrenicEngine::errorState()) << BrenicEngine::errorCodes();
}

// Out of the guard room while its guards are up and about, and in again:
// the room holds the enemies of this visit only. The records of the last
// visit's enemies, whose actors ended with their scene, once stayed in the
// room's sectors, stepped and colliding unseen, until one that walked into
// another layer of the room ended the game in the error scene ("LD03:
// Cannot removeActor [Actor 15,Hunter] null parent").
TEST_F(GuardRoom, EnteredAgainItHoldsOnlyTheEnemiesOfThisVisit) {
    toTheTitleOf("Guard Room");
    if (HasFatalFailure()) return;
    choose(false);
    if (HasFatalFailure()) return;
    arrivedIn("Guard Room");
    if (HasFatalFailure()) return;
    runner->frames(150);
    ASSERT_TRUE(walkTo(2, 5)) << "to the exit, " << where();
    leaveThrough("DOWN", "RIGHT", "Atrium");
    if (HasFatalFailure()) return;
    leaveThrough("UP", "LEFT", "Guard Room");
    if (HasFatalFailure()) return;
    int records = 0, ended = 0;
    for (const auto& sector : game::map::MapNode::currentMap->sectors)
        for (const auto& r : sector->population) {
            const auto a = r->owner.lock();
            ++records;
            if (!a || a->destroyed) ++ended;
        }
    EXPECT_EQ(ended, 0) << "of " << records << " records in the room";
    for (const char* t : {"Guard", "Sentry", "Archer", "Wisp", "Hunter"}) EXPECT_EQ(actorsOf(t).size(), 1u) << t;
    runner->frames(120);
    EXPECT_EQ(ScenarioRunner::sceneID(), ROOM);
    EXPECT_FALSE(BrenicEngine::errorState()) << BrenicEngine::errorCodes();
}

/// The guard room's enemies that still fight.
std::vector<ActorPtr> foes() {
    std::vector<ActorPtr> out;
    for (const char* t : {"Guard", "Sentry", "Archer", "Wisp", "Hunter", "Temple Guard"})
        for (const auto& a : actorsOf(t))
            if (a && !a->dead && !a->recycled && a->isBehaviorEnabled("Enemy Manager")) out.push_back(a);
    return out;
}

// A new player's first try at the guard room: in from the atrium it takes
// the rack's sword, bow and arrows, equips the sword from the inventory and
// fights as it comes, the nearest enemy first: the sword on one within
// reach, the bow on the archer or the wisp in line and away, round the dais
// and through the doorway into the barracks when the antechamber is clear.
// It wins the room, every enemy dead and its first life kept. The room
// killed in three to six seconds: its three nearest woke as the player came
// in and struck hard and often.
TEST_F(GuardRoom, ANewPlayerWinsTheRoomWithTheRacksSwordAndBowAtAFirstTry) {
    inAndToTheRack();
    if (HasFatalFailure()) return;
    ASSERT_NO_FATAL_FAILURE(equipTheSword());

    e2e::ArrowKeys keys(*runner);
    double lastX = 0, lastY = 0;
    int still = 0, sidestep = 0, sidestepMask = 0;
    bool won = false;
    for (long f = 0; f < 2600 && !won; ++f) {
        const auto p = player();
        ASSERT_TRUE(p && ScenarioRunner::gameAttribute("Lives").toFloat() == 3) << "killed after " << f << " frames";
        const auto left = foes();
        if (left.empty()) {
            won = true;
            break;
        }
        const std::string st = state();
        if (st != "idle" && st != "walk") {  // in a blow, hurt or taking
            keys.hold(0);
            runner->frames(1);
            continue;
        }
        ActorPtr target;
        double d = 1e9;
        for (const auto& a : left)
            if (const auto r = recordOf(a); r && std::hypot(r->gx - p->gx, r->gy - p->gy) < d)
                d = std::hypot(r->gx - p->gx, r->gy - p->gy), target = a;
        ASSERT_TRUE(target);
        const auto r = recordOf(target);
        double dx = r->gx - p->gx, dy = r->gy - p->gy;
        // The halls meet at the doorway of rows 4 and 5, columns 2 and 3,
        // beyond the dais (rows 2 and 3, columns 2 and 3) from the rack.
        const bool otherHall = (r->gy >= 5 * TILE) != (p->gy >= 5 * TILE);
        if (otherHall) {
            double wx = 3 * TILE, wy = p->gy < 5 * TILE ? 6.1 * TILE : 3.75 * TILE;
            if (p->gy < 5 * TILE && p->gy < 4.4 * TILE)
                wx = 4.7 * TILE, wy = p->gx < 4.4 * TILE ? p->gy : 4.7 * TILE;
            else if (std::fabs(p->gx - 3 * TILE) > 8)
                wy = p->gy < 5 * TILE ? 4.7 * TILE : 5.5 * TILE;
            dx = wx - p->gx, dy = wy - p->gy;
        }
        double cosine = 0;
        const int toward = e2e::maskToward(dx, dy, &cosine);
        const std::string kind = target->getType() ? target->getType()->toString() : "";
        if (sidestep > 0) {
            keys.hold(sidestepMask);
            --sidestep;
            runner->frames(1);
        } else if (!otherHall && d < 22) {  // face it and strike
            keys.hold(toward);
            runner->frames(1);
            keys.hold(0);
            runner->tap("S");
        } else if (!otherHall && (kind == "Archer" || kind == "Wisp") && d > 40 && cosine > 0.99) {
            keys.hold(toward);
            runner->frames(1);
            keys.hold(0);
            runner->tap("D");
        } else {
            keys.hold(toward);
            runner->frames(1);
            // Stuck against the dais or a wall: a step aside.
            still = std::hypot(p->gx - lastX, p->gy - lastY) < 0.05 ? still + 1 : 0;
            lastX = p->gx, lastY = p->gy;
            if (still > 20) sidestep = 20, sidestepMask = e2e::maskToward(-dy, dx), still = 0;
        }
    }
    keys.hold(0);
    EXPECT_TRUE(won) << foes().size() << " enemies left, HP " << hp();
    // About half its hit points left: the archer's bolts once took 85 of
    // every hundred of a first try that lasted a minute.
    EXPECT_GE(hp(), 0.4 * ScenarioRunner::gameAttribute("Max HP").toFloat());
    EXPECT_EQ(ScenarioRunner::gameAttribute("Lives").toFloat(), 3) << "the first life";
    EXPECT_TRUE(hpBarShowsTheHp());
    EXPECT_FALSE(BrenicEngine::errorState()) << BrenicEngine::errorCodes();
}

// A new player who arms at the rack and equips nothing, standing among the
// antechamber's enemies, is still on its first life twelve seconds after
// it came in, time enough to try the sword or the bow, and the red bar
// shows what it has left. The room killed in three to six seconds, the
// sword equipped or not.
TEST_F(GuardRoom, ANewPlayerStandingArmedButNotEquippedLivesToTryItsWeapons) {
    inAndToTheRack();
    if (HasFatalFailure()) return;
    EXPECT_FALSE(flag("Weapon Equipped"));
    const long until = cameIn + 12 * 65;  // twelve seconds of frames
    while (runner->frameCount() < until) {
        runner->frames(1);
        ASSERT_EQ(ScenarioRunner::gameAttribute("Lives").toFloat(), 3)
            << "killed " << (runner->frameCount() - cameIn) / 65.0 << " s after coming in";
    }
    EXPECT_EQ(mapName(), "Guard Room");
    EXPECT_GT(hp(), 0);
    const double most = ScenarioRunner::gameAttribute("Max HP").toFloat();
    EXPECT_LT(hp(), most) << "the enemies are awake and fight";
    EXPECT_TRUE(hpBarShowsTheHp());
    EXPECT_FALSE(BrenicEngine::errorState()) << BrenicEngine::errorCodes();
}

// A new player armed at the rack walks the room's north edge (Up and Left
// together) straight toward the archer, a cell out of the corner: within
// five seconds the walk brings the player up to him, in front of him, and
// the sword struck as he comes brings him down, without a step aside and
// on the first life.
TEST_F(GuardRoom, WalkingTheNorthEdgeTheArmedPlayerMeetsTheArcherAndStrikesHimDown) {
    inAndToTheRack();
    if (HasFatalFailure()) return;
    ASSERT_NO_FATAL_FAILURE(equipTheSword());
    ASSERT_TRUE(walkTo(0, 4, 300)) << where();
    const auto archer = actorsOf("Archer");
    ASSERT_EQ(archer.size(), 1u);
    const ActorPtr him = archer.front();
    const auto near = [&] {
        const auto r = recordOf(him), p = player();
        return r && p && std::hypot(r->gx - p->gx, r->gy - p->gy) < 22;
    };
    runner->press("UP");
    runner->press("LEFT");
    const bool met = runner->until(near, 5 * 65);
    runner->release("UP");
    runner->release("LEFT");
    ASSERT_TRUE(met) << "the walk along the north edge meets the archer, " << where();
    EXPECT_GT(player()->gx, recordOf(him)->gx) << "in front of him, not past him";
    // The sword, again and again, facing him as the walk did.
    bool down = false;
    for (int blow = 0; blow < 12 && !down; ++blow) {
        runner->tap("S");
        runner->frames(30);
        down = him->dead || him->recycled || !him->isBehaviorEnabled("Enemy Manager");
    }
    EXPECT_TRUE(down) << "the archer struck down";
    // Seen no more where he stood.
    runner->frames(60);
    EXPECT_LT(pixelsIn(runner->screenshot(), spriteBoxOf(him), archerColour), 4);
    EXPECT_EQ(ScenarioRunner::gameAttribute("Lives").toFloat(), 3);
    EXPECT_TRUE(hpBarShowsTheHp());
    EXPECT_FALSE(BrenicEngine::errorState()) << BrenicEngine::errorCodes();
}

// The rack's sword and bow, each on its star by the north wall, are seen
// there until taken, and once taken they are gone from the rack, from the
// screen too, as the hall's lamp leaves its star; entered again, the room
// shows the rack empty. They stayed drawn on the wall once taken.
TEST_F(GuardRoom, TheRacksSwordAndBowLeaveTheRackOnceTaken) {
    toTheTitleOf("Guard Room");
    if (HasFatalFailure()) return;
    choose(false);
    if (HasFatalFailure()) return;
    arrivedIn("Guard Room");
    if (HasFatalFailure()) return;
    const auto gold = colourIs(0xf0d040);
    std::vector<ScreenBox> boxes;
    for (const char* t : {"Sword", "Bow"}) {
        ASSERT_EQ(actorsOf(t).size(), 1u) << t << " on the rack";
        boxes.push_back(screenBoxOf(actorsOf(t).front(), 4, 4));
    }
    runner->frames(2);
    platform::Image shot = runner->screenshot();
    for (const auto& b : boxes) EXPECT_GT(pixelsIn(shot, b, gold), 8) << "its star seen";
    for (const auto& [row, col] : {std::pair<double, double>{0, 4}, {0, 5}}) {
        ASSERT_TRUE(atRest()) << state();
        ASSERT_TRUE(walkTo(row, col, 600)) << where();
        runner->tap("ENTER", 2);
        runner->frames(5);
    }
    ASSERT_TRUE(atRest()) << state();
    EXPECT_TRUE(flag("Has Sword") && flag("Has Bow"));
    runner->frames(5);
    EXPECT_TRUE(actorsOf("Sword").empty() && actorsOf("Bow").empty()) << "taken from the rack";
    // Away from the rack, so that the player's own picture is not counted.
    ASSERT_TRUE(walkTo(2, 4, 600)) << where();
    shot = runner->screenshot();
    for (const auto& b : boxes) EXPECT_LT(pixelsIn(shot, b, gold), 3) << "nothing left drawn on the rack";
    ASSERT_TRUE(walkTo(2, 5)) << "to the exit, " << where();
    leaveThrough("DOWN", "RIGHT", "Atrium");
    if (HasFatalFailure()) return;
    leaveThrough("UP", "LEFT", "Guard Room");
    if (HasFatalFailure()) return;
    EXPECT_TRUE(actorsOf("Sword").empty() && actorsOf("Bow").empty()) << "the room made again with them carried";
    EXPECT_FALSE(BrenicEngine::errorState()) << BrenicEngine::errorCodes();
}

}  // namespace
