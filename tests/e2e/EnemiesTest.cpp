// The enemies of the guard room played on the isometric game: the room made
// the game's start map, the player arriving in the antechamber wakes its
// guards; the guard behind the dais comes round it by the planned path and
// its strikes cost hit points; the rack's sword, equipped from the
// inventory, kills it and the death handler recycles it; the archer's bolt
// hits the player and the player's arrow an enemy; a bolt shot at a wall
// bursts there; reinforcements come when the time runs out; a fight lost on
// the last life ends the game.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "SampleGame.h"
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
#include "game/player/CharacterData.h"
#include "game/player/Player.h"
#include "platform/assets/Image.h"
#include "runtime/Dynamic.h"
#include "runtime/List.h"

namespace fs = std::filesystem;
using com::corvex::behavior::Script;
using e2e::ScenarioRunner;
using game::facade::BrenicEngine;
using ActorPtr = std::shared_ptr<com::corvex::models::Actor>;

namespace {

using temple_run::actorsOf;
using temple_run::firstOf;
using temple_run::hp;
using temple_run::player;
using temple_run::recordOf;
using temple_run::TILE;

using temple_run::em;

class Enemies : public temple_run::TempleRun {
protected:
    /// New Game into the guard room, made the start map.
    void inTheGuardRoom() {
        toTheTitleOf("Guard Room");
        if (HasFatalFailure()) return;
        choose(false);
        if (HasFatalFailure()) return;
        playerMade();
        if (HasFatalFailure()) return;
        // The room's placement makes its enemies once the map has loaded.
        ASSERT_TRUE(runner->until([] { return !actorsOf("Guard").empty() && !actorsOf("Hunter").empty(); }, 60))
            << "the guard room's placement";
        ASSERT_FALSE(BrenicEngine::errorState()) << BrenicEngine::errorCodes();
    }

    /// The guard room with the archer alone, at (ax, ay) of level 0, sure to
    /// shoot at the player, who stands at (px, py).
    ActorPtr archerShooting(double ax, double ay, double px, double py);
    /// At the rack: the sword taken with Enter and equipped from the
    /// inventory (its weapons, the sword's card, "equip"); back at rest.
    void takeAndEquipTheRacksSword();

    std::string state() { return game::actors::StateManager::getState(player()->ownerActor()); }
    /// The player at rest again, out of a blow's or a hurt's state.
    bool ready() {
        return runner->until([&] { return state() == "idle" || state() == "walk"; }, 300);
    }
    /// The bars given time to reach what they show (a step of 2 % a frame).
    void barsSettle() { runner->frames(55); }
    /// The bar on the screen shows the share, to a pixel.
    ::testing::AssertionResult shows(temple_run::HudBar bar, double share) {
        const double shown = temple_run::barShown(runner->screenshot(), bar);
        if (std::fabs(shown - share) <= 0.011) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "the bar shows " << shown << " for " << share;
    }
};

/// Takes the named enemies out of the room, so that one fight is played.
void without(std::initializer_list<const char*> types) {
    for (const char* t : types)
        for (const auto& a : actorsOf(t)) Script::recycleActor(a);
}
/// Puts an actor's record at a grid point of level 0.
void put(const ActorPtr& a, double gx, double gy) {
    if (auto r = recordOf(a)) r->set_gx(gx), r->set_gy(gy);
}

ActorPtr Enemies::archerShooting(double ax, double ay, double px, double py) {
    inTheGuardRoom();
    if (HasFatalFailure()) return nullptr;
    without({"Sentry", "Guard"});
    const ActorPtr archer = firstOf("Archer");
    if (!archer) return nullptr;
    archer->setValue("Enemy Manager", "_ShootProbability", runtime::Dynamic(1.0));
    put(archer, ax, ay);
    if (auto me = player()) me->set_gx(px), me->set_gy(py);
    runner->frames(2);
    return archer;
}

void Enemies::takeAndEquipTheRacksSword() {
    if (auto me = player()) me->set_gx(4 * 32 + 8), me->set_gy(16);  // at the rack
    runner->frames(2);
    runner->tap("ENTER", 2);
    runner->frames(60);
    ASSERT_TRUE(ScenarioRunner::gameAttribute("Has Sword").toBool()) << "the rack gives the sword";
    ASSERT_FALSE(ScenarioRunner::gameAttribute("Weapon Equipped").toBool());
    runner->tap("I", 2), runner->frames(10);
    for (int i = 0; i < 2; ++i) runner->tap("DOWN", 2), runner->frames(5);
    runner->tap("ENTER", 2), runner->frames(40);
    runner->tap("DOWN", 2), runner->frames(5);
    runner->tap("ENTER", 2), runner->frames(10);
    ASSERT_TRUE(ScenarioRunner::gameAttribute("Weapon Equipped").toBool()) << "equipped from the inventory";
    // Out of the rack's "item" state (and any blow of an enemy awake).
    ASSERT_TRUE(ready()) << state();
}

// The guard behind the dais wakes as the player arrives, comes round the
// dais by the path the search gives (above it, through row 1) and its
// strikes cost the player hit points.
TEST_F(Enemies, TheGuardWakesComesRoundTheDaisAndStrikes) {
    inTheGuardRoom();
    if (HasFatalFailure()) return;
    without({"Sentry", "Archer"});
    const ActorPtr guard = firstOf("Guard");
    ASSERT_TRUE(guard);
    ASSERT_TRUE(runner->until([&] { return em(guard, "_awake").toBool(); }, 60)) << "the antechamber's guard rises";
    EXPECT_FALSE(em(firstOf("Hunter"), "_awake").toBool()) << "the barracks' hunter sleeps on";
    const double before = hp();
    bool roundTheTop = false, throughTheDais = false;
    runner->until([&] {
        const auto r = recordOf(guard);
        if (!r) return true;
        if (r->gx > 64 && r->gx < 128) {
            if (r->gy < 64) roundTheTop = true;
            if (r->gy >= 64 && r->gy < 128) throughTheDais = true;
        }
        return hp() < before;
    }, 900);
    EXPECT_TRUE(roundTheTop) << "round the dais by row 1";
    EXPECT_FALSE(throughTheDais);
    EXPECT_LT(hp(), before) << "the guard's strike costs hit points";
    EXPECT_FALSE(BrenicEngine::errorState()) << BrenicEngine::errorCodes();
}

// The archer's bolt flies along the row and hurts the player; the player's
// arrow, shot back the same way, kills the archer.
TEST_F(Enemies, TheArchersBoltAndThePlayersArrowHit) {
    const ActorPtr archer = archerShooting(16, 48, 150, 48);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(archer);
    const double before = hp();
    ASSERT_TRUE(runner->until([&] { return hp() < before; }, 400)) << "a bolt hits the player";
    EXPECT_EQ(before - hp(), 2) << "its Damage Points";

    archer->setValue("Enemy Manager", "_ShootProbability", runtime::Dynamic(0.0));
    Script::setGameAttribute("Has Bow", runtime::Dynamic(true));
    Script::setGameAttribute("Has Arrows", runtime::Dynamic(true));
    player()->ownerActor()->say("State Manager", "_customBlock_sm_setdir", std::make_shared<runtime::List>(
                                                                              runtime::List{runtime::Dynamic(std::string("7"))}));
    runner->frames(80);
    runner->tap("D");
    EXPECT_TRUE(runner->until([&] { return archer->getValue("Enemy Handler", "_Dying").toBool(); }, 200))
        << "the arrow kills the archer, HP " << em(archer, "_HP").toFloat();
}

// Two arrows loosed at an archer with a sentry behind it on the same row:
// the first kills the archer, and the second, while the death handler
// still spins the archer, flies on past it to the sentry. It burst on the
// dying archer.
TEST_F(Enemies, AnArrowFliesPastAKilledEnemyToTheNext) {
    inTheGuardRoom();
    if (HasFatalFailure()) return;
    without({"Guard", "Wisp", "Hunter"});
    const ActorPtr archer = firstOf("Archer"), sentry = firstOf("Sentry");
    ASSERT_TRUE(archer && sentry);
    archer->setValue("Enemy Manager", "_ShootProbability", runtime::Dynamic(0.0));
    sentry->setValue("Enemy Manager", "_WalktoPlayer", runtime::Dynamic(false));
    sentry->setValue("Enemy Manager", "_Strikes", runtime::Dynamic(false));
    put(archer, 100, 48);
    put(sentry, 40, 48);
    if (auto me = player()) me->set_gx(150), me->set_gy(48);
    Script::setGameAttribute("Has Bow", runtime::Dynamic(true));
    Script::setGameAttribute("Has Arrows", runtime::Dynamic(true));
    player()->ownerActor()->say("State Manager", "_customBlock_sm_setdir", std::make_shared<runtime::List>(
                                                                              runtime::List{runtime::Dynamic(std::string("7"))}));
    runner->frames(20);
    const double sentryHP = em(sentry, "_HP").toFloat();
    runner->tap("D");
    ASSERT_TRUE(runner->until([&] { return archer->getValue("Enemy Handler", "_Dying").toBool(); }, 120))
        << "the first arrow kills the archer";
    ASSERT_TRUE(ready()) << state();
    ASSERT_FALSE(archer->recycled);
    runner->tap("D");
    bool past = false;  // an arrow beyond the archer while it spins there
    EXPECT_TRUE(runner->until(
        [&] {
            for (const auto& arrow : actorsOf("Arrow"))
                if (const auto r = recordOf(arrow); r && r->gx < 96 && !archer->recycled) past = true;
            return em(sentry, "_HP").toFloat() < sentryHP;
        },
        120))
        << "the second arrow hits the sentry";
    EXPECT_TRUE(past) << "past the dying archer";
}

// A bolt's hit pushes the player back the way the bolt flew, for the hurt's
// 650 ms, and the figure goes with the player: pushed on its engine actor,
// the player stayed where it stood while its figure drifted up the screen,
// and went on drifting once the hurt was over.
TEST_F(Enemies, ABoltPushesThePlayerBackAndTheFigureStaysOnIt) {
    const ActorPtr archer = archerShooting(16, 48, 150, 48);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(archer);
    const auto me = player();
    const ActorPtr figure = me->ownerActor();
    const double before = hp(), x0 = me->gx, y0 = me->gy;
    ASSERT_TRUE(runner->until([&] { return hp() < before; }, 400)) << "a bolt hits the player";
    archer->setValue("Enemy Manager", "_ShootProbability", runtime::Dynamic(0.0));
    ASSERT_TRUE(runner->until([&] { return state() != "dmg"; }, 120)) << "the hurt ends";
    runner->frames(20);
    EXPECT_GT(me->gx - x0, 4) << "pushed back along the bolt's flight";
    EXPECT_NEAR(me->gy, y0, 1);
    const double sx = figure->getScreenX(), sy = figure->getScreenY();
    runner->frames(60);
    EXPECT_EQ(figure->getXVelocity(), 0);
    EXPECT_EQ(figure->getYVelocity(), 0);
    EXPECT_EQ(figure->getScreenX(), sx) << "the figure rests where the player rests";
    EXPECT_EQ(figure->getScreenY(), sy);
}

// A bolt shot at a wall (the dais's west face, between the archer and the
// player) bursts there at once, long before its two seconds of flight run
// out, and no bolt is left at the wall to hurt the player who walks up to it.
TEST_F(Enemies, ABoltShotAtAWallIsGoneAtOnce) {
    const ActorPtr archer = archerShooting(TILE / 2, TILE * 2.5, TILE * 5.5, TILE * 2.5);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(archer);
    const double before = hp();
    ActorPtr bolt;
    ASSERT_TRUE(runner->until([&] { return bool(bolt = firstOf("Bolt")); }, 400)) << "the archer shoots";
    archer->setValue("Enemy Manager", "_ShootProbability", runtime::Dynamic(0.0));
    double reached = 0;
    int flight = 0;
    for (; flight < 40 && !bolt->recycled; ++flight) {
        if (const auto r = recordOf(bolt)) reached = r->gx;
        runner->frames(1);
    }
    EXPECT_TRUE(bolt->recycled) << "gone at the wall, not at its expiry";
    EXPECT_GT(reached, TILE * 1.5) << "it flew up to the dais";
    EXPECT_LT(reached, TILE * 2) << "and no farther";
    // Up to the wall where it burst, well within the bolt's two seconds:
    // nothing is left there to hurt the player.
    if (auto me = player()) me->set_gx(TILE * 1.75), me->set_gy(TILE * 2.5);
    runner->frames(30);
    EXPECT_EQ(hp(), before);
    EXPECT_TRUE(actorsOf("Bolt").empty());
    EXPECT_FALSE(BrenicEngine::errorState()) << BrenicEngine::errorCodes();
}

// The player at the room's edge shoots out of the map, east through the
// exit and west against the outer wall: the arrow's first point lies off
// the grid, so no arrow flies, and the game goes on. Such a shot once made
// an arrow on no cell ("YA01: null node 2,0,1@Guard Room") and ended the
// game in the error scene.
TEST_F(Enemies, AnArrowShotOffTheMapsEdgeIsNoShot) {
    inTheGuardRoom();
    if (HasFatalFailure()) return;
    without({"Sentry", "Guard", "Archer", "Wisp", "Hunter"});
    Script::setGameAttribute("Has Bow", runtime::Dynamic(true));
    Script::setGameAttribute("Has Arrows", runtime::Dynamic(true));
    const struct {
        double gx;
        const char* facing;
    } edges[] = {{TILE * 5.8, "3"}, {TILE * 0.2, "7"}};
    for (const auto& edge : edges) {
        SCOPED_TRACE(edge.facing);
        if (auto me = player()) me->set_gx(edge.gx), me->set_gy(TILE * 2.5);
        player()->ownerActor()->say("State Manager", "_customBlock_sm_setdir",
                                    std::make_shared<runtime::List>(runtime::List{runtime::Dynamic(std::string(edge.facing))}));
        runner->frames(80);
        runner->tap("D");
        runner->frames(60);
        EXPECT_TRUE(actorsOf("Arrow").empty());
        EXPECT_EQ(ScenarioRunner::sceneID(), temple_run::ROOM);
        EXPECT_FALSE(BrenicEngine::errorState()) << BrenicEngine::errorCodes();
    }
}

// Once the game's time has run out the placement sends a temple guard onto
// the dais every second.
TEST_F(Enemies, ReinforcementsComeWhenTheTimeRunsOut) {
    inTheGuardRoom();
    if (HasFatalFailure()) return;
    EXPECT_TRUE(actorsOf("Temple Guard").empty());
    Script::setGameAttribute("Game Timer", runtime::Dynamic(0));
    ASSERT_TRUE(runner->until([] { return !actorsOf("Temple Guard").empty(); }, 200));
    const auto r = recordOf(firstOf("Temple Guard"));
    ASSERT_TRUE(r);
    EXPECT_EQ(BrenicEngine::levelAtGridZ(r->gz), 1) << "on the dais";
    EXPECT_FALSE(BrenicEngine::errorState()) << BrenicEngine::errorCodes();
}

// A fight lost on the last life ends the game.
TEST_F(Enemies, AFightLostOnTheLastLifeEndsTheGame) {
    inTheGuardRoom();
    if (HasFatalFailure()) return;
    without({"Archer"});
    Script::setGameAttribute("Lives", runtime::Dynamic(1));
    Script::setGameAttribute("HP", runtime::Dynamic(1));
    EXPECT_TRUE(runner->untilScene(9, 2000)) << "in scene " << ScenarioRunner::sceneID() << ", HP " << hp();
}

// The rack's sword, taken with Enter and equipped from the inventory, is
// the weapon the strike uses: its blows (action2) wound the guard set
// before the player and kill it, the death handler spins it, and a second
// later it is gone from the room.
TEST_F(Enemies, TheRacksSwordEquippedKillsTheGuardAndTheDeathHandlerTakesIt) {
    inTheGuardRoom();
    if (HasFatalFailure()) return;
    without({"Sentry", "Archer"});
    const ActorPtr guard = firstOf("Guard");
    ASSERT_TRUE(guard);
    runner->frames(10);
    takeAndEquipTheRacksSword();
    if (HasFatalFailure()) return;
    EXPECT_EQ(ScenarioRunner::gameAttribute("Wielded Name").toText(), "Sword");
    EXPECT_EQ(ScenarioRunner::gameAttribute("Wielded Mean").toFloat(), 4) << "the sword's own numbers";
    const double mv = ScenarioRunner::gameAttribute("MV").toFloat();
    bool wounded = false;
    for (int blow = 0; blow < 6 && !guard->getValue("Enemy Handler", "_Dying").toBool(); ++blow) {
        ASSERT_TRUE(ready()) << state();
        put(guard, player()->gx, player()->gy + 10);  // where the player faces ("1", down the screen)
        runner->frames(1);
        const double before = em(guard, "_HP").toFloat();
        runner->tap("S");
        runner->until([&] { return em(guard, "_HP").toFloat() < before; }, 60);
        wounded = wounded || em(guard, "_HP").toFloat() < before;
    }
    EXPECT_TRUE(wounded) << "the blows wound the guard";
    ASSERT_TRUE(guard->getValue("Enemy Handler", "_Dying").toBool()) << "and kill it, HP " << em(guard, "_HP").toFloat();
    EXPECT_LT(ScenarioRunner::gameAttribute("MV").toFloat(), mv) << "the blows spend movement points";
    EXPECT_TRUE(runner->until([&] { return guard->recycled; }, 90)) << "recycled a second later";
    EXPECT_TRUE(actorsOf("Guard").empty());
    EXPECT_FALSE(BrenicEngine::errorState()) << BrenicEngine::errorCodes();
}

// The HUD's bars through a fight, as the player sees them: after each of
// the guard's blows ("You take N.") the red bar shows the hit points left
// of the most; the sword's blows spend movement points, which the blue bar
// shows, and which come back a point a second; a potion's points show too.
// (The blow that ends a life empties the bar: the spike floor's test.)
TEST_F(Enemies, TheBarsShowTheHitPointsAndMovesAtEveryValue) {
    inTheGuardRoom();
    if (HasFatalFailure()) return;
    without({"Sentry", "Archer", "Wisp", "Hunter"});
    const ActorPtr guard = firstOf("Guard");
    ASSERT_TRUE(guard);
    // Blows of 3 each: none fails, none is hard enough to take the moves.
    guard->setValue("Enemy Manager", "_StrikeDamageMean", runtime::Dynamic(3));
    guard->setValue("Enemy Manager", "_StrikeDamageSTD", runtime::Dynamic(0));
    const double most = ScenarioRunner::gameAttribute("Max HP").toFloat();
    const double moves = ScenarioRunner::gameAttribute("Max MV").toFloat();
    ASSERT_GT(most, 0);
    ASSERT_GT(moves, 0);
    // The HUD comes up full.
    ASSERT_TRUE(runner->until([&] { return bool(shows(temple_run::HP_BAR, 1)); }, 60));
    EXPECT_TRUE(shows(temple_run::MV_BAR, 1));
    for (int blow = 0; blow < 2; ++blow) {
        const double before = hp();
        ASSERT_TRUE(runner->until([&] { return hp() < before; }, 900)) << "the guard strikes";
        const double left = hp();
        EXPECT_TRUE(temple_run::hudSaid("You take " + std::to_string(int(before - left)) + "."))
            << before << " to " << left;
        barsSettle();
        if (hp() == left) {
            EXPECT_TRUE(shows(temple_run::HP_BAR, left / most)) << left << " of " << most;
        }
    }
    Script::recycleActor(guard);

    // The sword's blows, at the air.
    takeAndEquipTheRacksSword();
    if (HasFatalFailure()) return;
    const double fresh = ScenarioRunner::gameAttribute("MV").toFloat();
    for (int blow = 0; blow < 3; ++blow) {
        ASSERT_TRUE(ready()) << state();
        runner->tap("S");
        runner->frames(2);
    }
    ASSERT_TRUE(ready()) << state();
    const double spent = ScenarioRunner::gameAttribute("MV").toFloat();
    EXPECT_LE(spent, fresh - 4) << "the blows spend movement points";
    runner->frames(30);
    const double now = ScenarioRunner::gameAttribute("MV").toFloat();
    EXPECT_TRUE(shows(temple_run::MV_BAR, now / moves)) << now << " of " << moves;
    runner->frames(3 * 65);
    const double rested = ScenarioRunner::gameAttribute("MV").toFloat();
    EXPECT_GE(rested, spent + 2) << "and come back as the player rests";
    EXPECT_TRUE(shows(temple_run::MV_BAR, rested / moves)) << rested << " of " << moves;

    // A healing potion found and drunk from the inventory (its elixirs, the
    // potion's card, "drink"): its points are the player's.
    BrenicEngine::addInventoryByName("Healing Potion");
    const double hurt = hp();
    ASSERT_LT(hurt, most - 1);
    runner->tap("I", 2), runner->frames(10);
    for (int i = 0; i < 4; ++i) runner->tap("DOWN", 2), runner->frames(5);
    runner->tap("ENTER", 2), runner->frames(40);
    runner->tap("DOWN", 2), runner->frames(5);
    runner->tap("ENTER", 2), runner->frames(10);
    EXPECT_EQ(hp(), std::min(hurt + 10, most)) << "the potion restores its 10 points";
    barsSettle();
    EXPECT_TRUE(shows(temple_run::HP_BAR, hp() / most)) << hp() << " of " << most;
    EXPECT_FALSE(BrenicEngine::errorState()) << BrenicEngine::errorCodes();
}

}  // namespace
