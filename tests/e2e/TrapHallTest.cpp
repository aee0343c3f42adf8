// The Trap Hall played as a player plays it, on the built game started in
// that room (or in the atrium beside it): the spikeball circles its post as
// its formula says and is seen doing so, speeds up near the player and takes
// its post with it when it bursts on the player; the lever raises the iron
// gate with its sound and the player walks through; the dart walls shoot
// across the corridor, a dart hits a player in its line, is blocked by a
// shield mid-blow and ends at the pit row; the stone hound walks and jumps
// with the arrow keys and A, crosses its rope bridge and falls into the pit;
// the pits stop the player at their edge, drawn on the floor; and the
// atrium's east side leads into the hall and back with the player's
// direction kept.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "IsoSteering.h"
#include "SampleGame.h"
#include "ScenarioRunner.h"
#include "TempleRun.h"
#include "com/corvex/Engine.h"
#include "com/corvex/behavior/Behavior.h"
#include "com/corvex/behavior/Script.h"
#include "com/corvex/models/Actor.h"
#include "game/actors/StateManager.h"
#include "game/actors/World.h"
#include "game/actors/YActor.h"
#include "game/facade/BrenicEngine.h"
#include "game/iso/IsometricActor.h"
#include "game/map/MapNode.h"
#include "game/map/Sector.h"
#include "game/player/Player.h"
#include "game/resources/ResourceHandler.h"
#include "game/sound/YJukebox.h"
#include "game/sound/YSound.h"
#include "game/sound/YSoundContainer.h"
#include "platform/display/Point.h"
#include "runtime/Function.h"
#include "runtime/Trace.h"

namespace fs = std::filesystem;
using e2e::ScenarioRunner;
using game::facade::BrenicEngine;

namespace {

using temple_run::mapName;
using temple_run::player;
using temple_run::ROOM;
using temple_run::TILE;
constexpr double PI = 3.141592653589793;

using temple_run::ActorPtr;
using temple_run::actorsOf;
using temple_run::firstOf;
using temple_run::hp;
using temple_run::hudSaid;

/// The way the player faces: its State Manager's direction.
std::string facing() {
    const auto p = player();
    const auto a = p ? p->owner.lock() : nullptr;
    return a ? game::actors::StateManager::getDirection(a) : std::string();
}

double valueOf(const ActorPtr& a, const char* behavior, const char* field) {
    return a ? a->getValue(behavior, field).toFloat() : std::nan("");
}

/// How many pixels of the picture inside the actor's box on the screen are
/// of the colour (within 12 a channel): what the player sees of it.
int pixelsOf(const platform::Image& shot, const ActorPtr& a, std::uint32_t rgb) {
    return a ? temple_run::pixelsIn(shot, temple_run::screenBoxOf(a), temple_run::colourNear(rgb, 12)) : 0;
}

/// Whether the player is drawn where it stands: its engine actor, which
/// the screen draws, at the place its game record gives, inside the screen.
::testing::AssertionResult drawnWhereItStands() {
    const auto p = player();
    const ActorPtr a = p ? p->ownerActor() : nullptr;
    if (!a) return ::testing::AssertionFailure() << "no player";
    if (std::fabs(a->getX(false) - p->sx) > 0.5 || std::fabs(a->getY(false) - p->sy) > 0.5)
        return ::testing::AssertionFailure() << "drawn at " << a->getX(false) << "," << a->getY(false)
                                             << ", standing at " << p->sx << "," << p->sy;
    const auto box = temple_run::screenBoxOf(a);
    if (box.x0 < 0 || box.y0 < 0 || box.x1 > 480 || box.y1 > 272)
        return ::testing::AssertionFailure() << "off the screen at " << box.x0 << "," << box.y0;
    return ::testing::AssertionSuccess();
}

/// The explorer's blue tunic seen in the picture where it stands (its
/// picture stands a little above its actor's box).
int explorerSeen(const platform::Image& shot) {
    const ActorPtr a = player()->ownerActor();
    return temple_run::pixelsIn(shot, temple_run::screenBoxOf(a, 2, 14), temple_run::colourNear(0x3A6EA5, 8));
}

class TrapHall : public temple_run::TempleRun {
protected:
    /// A copy of the game whose new game begins in the map, booted silently
    /// through the splash and the title's New Game into it; `edit` may
    /// change the copy's game folder first.
    void startIn(const std::string& map, const std::function<void(const fs::path&)>& edit = nullptr) {
        toTheTitleOf(map, edit);
        if (HasFatalFailure()) return;
        choose(false);
        if (HasFatalFailure()) return;
        arrivedIn(map);
    }
    /// The player killed, as the HUD is told of a death: the hall loads
    /// again and the player is made at its start, without an error.
    void dieAndComeBack() {
        com::corvex::behavior::Script::shoutToScene("_customEvent_KillPlayer", nullptr);
        ASSERT_TRUE(runner->until([] { return ScenarioRunner::actorCount("Explorer") == 0; }, 600))
            << "the hall reloads";
        playerMade(600);
        if (HasFatalFailure()) return;
        runner->frames(40);
        ASSERT_FALSE(BrenicEngine::errorState()) << BrenicEngine::errorCodes();
        ASSERT_EQ(ScenarioRunner::sceneID(), ROOM);
    }
    /// Through the iron gate: the lever pulled from beside it, the gate up.
    void throughTheGate() {
        ASSERT_TRUE(e2e::steerTo(*runner, 157, 5)) << "to the lever";
        ASSERT_TRUE(BrenicEngine::isNearObject()) << "beside the lever";
        enter();
        runner->frames(120);
        ASSERT_TRUE(walkTo(2, 5));
        ASSERT_TRUE(walkTo(2, 7)) << "through the gate into the gallery, at " << player()->gx << "," << player()->gy;
    }
    /// Counts the update steps from now on and keeps the spikeball's speed
    /// in each: an update listener of the engine, which runs before the
    /// actors' own in a step and after its timed tasks.
    void watchSteps(const ActorPtr& ball) {
        speeds = std::make_shared<std::vector<double>>();
        auto kept = speeds;
        std::weak_ptr<com::corvex::models::Actor> weak = ball;
        com::corvex::Engine::engine->whenUpdatedListeners->push_back(
            runtime::Dynamic(runtime::makeFunction([kept, weak](const runtime::List&) {
                if (const auto b = weak.lock()) kept->push_back(valueOf(b, "Rotate Around Point", "Speed"));
            })));
    }

    std::shared_ptr<std::vector<double>> speeds;
};

// The court's spikeball, made by the scene's handler from its data array and
// bound by its post, circles the post's centre: after N frames its centre
// stands where the rotation's formula puts it for the steps those frames
// ran, at the speeds of those steps, and the player sees it move there.
TEST_F(TrapHall, TheSpikeballCirclesItsPostAsItsFormulaSays) {
    startIn("Trap Hall");
    if (HasFatalFailure()) return;
    const ActorPtr ball = firstOf("Spikeball");
    const ActorPtr post = firstOf("Spike Post");
    ASSERT_TRUE(ball && post);
    ASSERT_TRUE(runner->until([&] { return ball->getValue("Rotate Around Point", "_Active").toBool(); }, 200))
        << "the post activates its spikeball";
    EXPECT_EQ(valueOf(ball, "Rotate Around Point", "CenterX"), post->getXCenter());
    EXPECT_EQ(valueOf(ball, "Rotate Around Point", "CenterY"), post->getYCenter());
    const double cx = post->getXCenter(), cy = post->getYCenter();
    const double r = valueOf(ball, "Rotate Around Point", "_Distance");
    EXPECT_NEAR(r, std::hypot(40 + 6, 6), 1e-9) << "its place from the data array: 40 east of the post";
    double angle = std::atan2(ball->getYCenter() - cy, ball->getXCenter() - cx);
    const platform::Image before = runner->screenshot();
    const auto seenAt = ball->localToGlobal(platform::Point(0, 0));
    watchSteps(ball);
    runner->frames(130);
    ASSERT_GT(speeds->size(), 150u);
    for (const double s : *speeds) angle += 0.01 * s * PI / 180;
    EXPECT_NEAR(ball->getXCenter(), cx + r * std::cos(angle), 1e-6);
    EXPECT_NEAR(ball->getYCenter(), cy + r * std::sin(angle), 1e-6);
    for (const double s : *speeds) EXPECT_EQ(s, 90) << "the player at the start flag is out of the trap's reach";
    // Seen: the spikeball's iron, where it is drawn now, and elsewhere than
    // where it was drawn before.
    const platform::Image after = runner->screenshot();
    EXPECT_GT(pixelsOf(after, ball, 0x5A5870), 10);
    EXPECT_GT(pixelsOf(before, ball, 0x5A5870), 10);
    const auto seenNow = ball->localToGlobal(platform::Point(0, 0));
    EXPECT_GT(std::hypot(seenNow.x - seenAt.x, seenNow.y - seenAt.y), 20) << "it moved on the screen";
    EXPECT_FALSE(BrenicEngine::errorState()) << BrenicEngine::errorCodes();
}

// The player beside the circle, in the trap's reach: at every other check
// (its post makes it sure to fire) the spikeball whirls at its second speed
// for one check; walked into, it bursts on the player, who loses its four
// points, which the line and the red bar show, and its post goes with it.
TEST_F(TrapHall, TheSpikeballSpeedsUpNearThePlayerAndBurstsTakingItsPost) {
    startIn("Trap Hall");
    if (HasFatalFailure()) return;
    const ActorPtr ball = firstOf("Spikeball");
    ASSERT_TRUE(ball);
    // West of the circle: within 64 of the spikeball on that side of it,
    // never touching it.
    ASSERT_TRUE(e2e::steerTo(*runner, 36, 80)) << "beside the circle";
    watchSteps(ball);
    const double before = hp();
    runner->frames(650);
    EXPECT_EQ(hp(), before) << "beside it, never hit";
    // Each boost lasts one check (50 steps) and ends at the next.
    int boosted = 0, run = 0;
    for (const double s : *speeds) {
        EXPECT_TRUE(s == 90 || s == 240) << s;
        run = s == 240 ? run + 1 : 0;
        EXPECT_LE(run, 50);
        boosted += s == 240;
    }
    EXPECT_GT(boosted, 0) << "in reach the trap fires";
    EXPECT_LT(boosted, int(speeds->size()) / 2) << "out of reach, and every other check, it does not";
    // Into its path, where it comes round once a lap.
    e2e::steerTo(*runner, 66, 80, 300);
    ASSERT_TRUE(runner->until([&] { return hp() < before; }, 400)) << "the spikeball meets the player";
    EXPECT_EQ(hp(), before - 4);
    runner->frames(5);
    EXPECT_EQ(ScenarioRunner::actorCount("Spikeball"), 0) << "it burst";
    EXPECT_EQ(ScenarioRunner::actorCount("Spike Post"), 0) << "and took its post with it";
    // What the player sees of the hit: the line, and the red bar down by it
    // once the bar has stepped there (2 % a frame).
    EXPECT_TRUE(hudSaid("You take 4."));
    runner->frames(55);
    const double most = ScenarioRunner::gameAttribute("Max HP").toFloat();
    EXPECT_NEAR(temple_run::barShown(runner->screenshot(), temple_run::HP_BAR), hp() / most, 0.011)
        << hp() << " of " << most << " on the red bar";
    EXPECT_FALSE(BrenicEngine::errorState()) << BrenicEngine::errorCodes();
}

// The gate stands shut before the gallery; Enter beside the lever (the
// prompt line names it) raises it with its sound, and the player walks
// through into the gallery.
TEST_F(TrapHall, TheLeverRaisesTheGateAndThePlayerWalksThrough) {
    startIn("Trap Hall");
    if (HasFatalFailure()) return;
    const ActorPtr gate = firstOf("Gate");
    ASSERT_TRUE(gate);
    // The way east along row 2 is shut: the player stops before the gate.
    ASSERT_TRUE(walkTo(1, 2));
    e2e::steerTo(*runner, 7 * TILE + 16, 2 * TILE + 16, 300);
    EXPECT_LT(player()->gx, 6 * TILE) << "the shut gate stops the player";
    ASSERT_TRUE(e2e::steerTo(*runner, 157, 5)) << "to the lever";
    ASSERT_TRUE(BrenicEngine::isNearObject());
    EXPECT_EQ(BrenicEngine::nearObjectType(), "switch");
    runner->frames(2);
    EXPECT_EQ(ScenarioRunner::sceneBehavior("HUD Behavior")->script->getFieldByName("_msg").toText(), "[ Lever ]")
        << "the prompt line names the lever";
    const double shutAt = gate->getY();
    enter();
    // The opening sound, on one of the jukebox's channels.
    const auto opening = game::resources::ResourceHandler::getSound(std::string("gate-open"));
    ASSERT_TRUE(opening && !opening->tracks.empty());
    bool sounded = false;
    for (const auto& c : game::sound::YJukebox::channels)
        sounded = sounded || (c && c->track == opening->tracks.front());
    EXPECT_TRUE(sounded) << "the gate sounds as it starts up";
    runner->frames(120);
    EXPECT_LT(gate->getY(), shutAt - 16) << "the gate is drawn a level up";
    ASSERT_TRUE(walkTo(2, 5));
    ASSERT_TRUE(walkTo(2, 7)) << "through the gate, at " << player()->gx << "," << player()->gy;
    EXPECT_EQ(player()->sector.lock()->id, 1) << "in the gallery";
    EXPECT_FALSE(BrenicEngine::errorState()) << BrenicEngine::errorCodes();
}

// A death in the hall loads it again behind the fade with its gate and its
// lever made anew (the gate's and the lever's pictures went with the scene
// before): no engine error, and the lever still raises the gate for the
// player to walk through.
TEST_F(TrapHall, ADeathLoadsTheHallAgainWithItsGateAndLever) {
    startIn("Trap Hall");
    if (HasFatalFailure()) return;
    ASSERT_NO_FATAL_FAILURE(dieAndComeBack());
    const ActorPtr gate = firstOf("Gate");
    ASSERT_TRUE(gate);
    EXPECT_TRUE(gate->visible() && gate->parent()) << "the gate is drawn again";
    const double shutAt = gate->getY();
    ASSERT_NO_FATAL_FAILURE(throughTheGate());
    EXPECT_LT(gate->getY(), shutAt - 16) << "the lever raised the gate";
    EXPECT_FALSE(BrenicEngine::errorState()) << BrenicEngine::errorCodes();
}

// A death in the gallery, the gate raised behind the player: the hall loads
// again with its gate made anew where it stood, a level up (it was made 32
// grid widths off, on no cell, and the game stopped at YA02), and the
// room plays on.
TEST_F(TrapHall, ADeathPastTheRaisedGateLoadsTheHallWithTheGateUp) {
    startIn("Trap Hall");
    if (HasFatalFailure()) return;
    throughTheGate();
    if (HasFatalFailure()) return;
    ASSERT_NO_FATAL_FAILURE(dieAndComeBack());
    runner->frames(160);
    EXPECT_FALSE(BrenicEngine::errorState()) << BrenicEngine::errorCodes();
    const ActorPtr gate = firstOf("Gate");
    ASSERT_TRUE(gate);
    const auto r = game::iso::IsometricActor::recordOf(gate);
    ASSERT_TRUE(r);
    EXPECT_EQ(std::floor(r->gz / TILE), 1) << "the gate a level up";
    EXPECT_TRUE(gate->visible() && gate->parent()) << "and drawn";
}

// The gate raised, the game lost and a New Game taken from the title: the
// hall's door special finds its gate shut in its cell again, where the map
// placed it (it looked a level below the raised gate and the game stopped at
// SP05, seen by the stress player at seed 5018 and most seeds after it).
TEST_F(TrapHall, ANewGameAfterTheGateWasRaisedFindsItShutWhereTheMapPlacedIt) {
    startIn("Trap Hall");
    if (HasFatalFailure()) return;
    throughTheGate();
    if (HasFatalFailure()) return;
    for (int life = 0; life < 6 && ScenarioRunner::sceneID() != temple_run::TITLE; ++life) {
        com::corvex::behavior::Script::shoutToScene("_customEvent_KillPlayer", nullptr);
        runner->until([] { return ScenarioRunner::actorCount("Explorer") == 0; }, 600);
        runner->until(
            [] { return ScenarioRunner::sceneID() == temple_run::TITLE || ScenarioRunner::actorCount("Explorer") == 1; }, 1500);
        runner->frames(40);
    }
    ASSERT_EQ(ScenarioRunner::sceneID(), temple_run::TITLE) << "the last life spent leads to the title";
    runner->frames(30);
    choose(false);
    if (HasFatalFailure()) return;
    arrivedIn("Trap Hall");
    if (HasFatalFailure()) return;
    runner->frames(60);
    EXPECT_FALSE(BrenicEngine::errorState()) << BrenicEngine::errorCodes();
    const ActorPtr gate = firstOf("Gate");
    ASSERT_TRUE(gate);
    const auto r = game::iso::IsometricActor::recordOf(gate);
    ASSERT_TRUE(r);
    EXPECT_EQ(std::floor(r->gz / TILE), 0) << "the gate shut again";
    EXPECT_TRUE(gate->visible() && gate->parent()) << "and drawn";
}

// In the gallery the dart walls wake and shoot down across the corridor: a
// dart ends at the pit row opposite its wall and never enters it, a player
// standing in a dart's line is hit for the dart's two points, and one with a
// shield, mid-blow, blocks it.
TEST_F(TrapHall, TheDartWallsShootAcrossTheCorridorIntoThePits) {
    startIn("Trap Hall");
    if (HasFatalFailure()) return;
    throughTheGate();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(runner->until([] { return ScenarioRunner::actorCount("Dart") > 0; }, 200)) << "the walls shoot";
    // Each dart's grid point, step by step: from its wall's niche down the
    // corridor, never into the pits of row 3, where it is gone.
    double deepest = 0;
    bool stopped = false;
    std::vector<std::pair<std::weak_ptr<com::corvex::models::Actor>, double>> seen;
    runner->until(
        [&] {
            for (auto& [dart, lastY] : seen) {
                const auto d = dart.lock();
                if (d && !d->dead && !d->recycled) {
                    if (const auto r = game::iso::IsometricActor::recordOf(d)) lastY = r->gy;
                } else {
                    stopped = stopped || lastY > 2.5 * TILE;
                }
            }
            for (const auto& d : actorsOf("Dart")) {
                const auto r = game::iso::IsometricActor::recordOf(d);
                if (!r) continue;
                deepest = std::max(deepest, r->gy);
                if (std::none_of(seen.begin(), seen.end(), [&](const auto& e) { return e.first.lock() == d; }))
                    seen.emplace_back(d, r->gy);
            }
            return stopped;
        },
        200);
    EXPECT_TRUE(stopped) << "a dart ends at the pits";
    EXPECT_GT(deepest, 2.5 * TILE) << "across the corridor";
    EXPECT_LT(deepest, 3 * TILE) << "and not into them";
    // Into the line of the wall at column 8.
    const double before = hp();
    ASSERT_TRUE(walkTo(2, 8));
    ASSERT_TRUE(runner->until([&] { return hp() < before; }, 400)) << "a dart hits the player in its line";
    EXPECT_EQ(hp(), before - 2);
    // With a shield, and a sword equipped (as a save that carries them gives
    // them; its blow made longer than the wall's cycle), a dart that meets
    // the player mid-blow is blocked: no points lost, the line says so.
    const auto state = [] { return game::actors::StateManager::getState(player()->ownerActor()); };
    ASSERT_TRUE(runner->until([&] { return state() == "idle"; }, 300)) << state();
    using com::corvex::behavior::Script;
    Script::setGameAttribute("Has Shield", runtime::Dynamic(true));
    Script::setGameAttribute("Weapon Equipped", runtime::Dynamic(true));
    Script::setGameAttribute("Attack Time", runtime::Dynamic(2.0));
    const double shielded = hp();
    runner->tap("S");
    ASSERT_TRUE(runner->until([&] { return state() == "attack"; }, 10)) << state();
    const auto blocked = [] { return hudSaid("You block with your shield!"); };
    EXPECT_TRUE(runner->until(blocked, 110)) << "a dart meets the shield within the wall's cycle";
    EXPECT_EQ(hp(), shielded) << "and takes no points";
    EXPECT_FALSE(BrenicEngine::errorState()) << BrenicEngine::errorCodes();
}

// The stone hound copies the arrow keys four ways and A's jump on its
// ledge: right along the ledge and over the rope bridge it stays up; up off
// the ledge it falls into the pit and is gone.
TEST_F(TrapHall, TheStoneHoundWalksFourWaysJumpsAndFallsIntoThePit) {
    startIn("Trap Hall");
    if (HasFatalFailure()) return;
    const ActorPtr hound = firstOf("Stone Hound");
    ASSERT_TRUE(hound);
    const double x0 = hound->getX();
    // The rope bridge sways: its planks' picture goes through its frames,
    // drawn by the image actor of its floor piece.
    const ActorPtr planks = firstOf("Bridge Planks");
    ASSERT_TRUE(planks);
    std::vector<int> frames;
    runner->until(
        [&] {
            frames.push_back(planks->getCurrentFrame());
            return false;
        },
        60);
    EXPECT_NE(std::find(frames.begin(), frames.end(), 0), frames.end());
    EXPECT_NE(std::find(frames.begin(), frames.end(), 1), frames.end());
    EXPECT_GT(pixelsOf(runner->screenshot(), planks, 0xA8844C), 50) << "its planks seen over the pit";
    // A jump: up, then down onto its ledge again.
    runner->tap("A");
    double highest = 0;
    runner->until(
        [&] {
            highest = std::max(highest, hound->gridZ);
            return false;
        },
        60);
    EXPECT_GT(highest, 4) << "it leaps";
    EXPECT_EQ(hound->gridZ, 0) << "and lands";
    // Right over the bridge of column 3.
    runner->press("RIGHT");
    runner->until([&] { return hound->getX() > 3 * TILE + 8; }, 200);
    runner->release("RIGHT");
    runner->frames(30);
    EXPECT_GT(hound->getX(), x0 + TILE);
    EXPECT_EQ(hound->gridZ, 0) << "the bridge holds it up";
    // Up: off the ledge, into the pit.
    runner->press("UP");
    const bool fell = runner->until([] { return ScenarioRunner::actorCount("Stone Hound") == 0; }, 300);
    runner->release("UP");
    EXPECT_TRUE(fell) << "it falls and is gone";
    EXPECT_FALSE(BrenicEngine::errorState()) << BrenicEngine::errorCodes();
}

// The hall's traps given bad data: a spikeball row that gives no place is
// left out and the next is made; walls dealt rates of zero, below zero and
// no number fire once as the player comes in, never spinning a step; a
// timing list of zeros never fires. Each is said in the log, and the game
// goes on.
TEST_F(TrapHall, BadTrapDataIsReportedAndLeftOutAndTheGameGoesOn) {
    std::vector<std::string> traced;
    runtime::setTraceSink(
        [&](const runtime::TracePosition&, const std::string& text, const std::string&) { traced.push_back(text); });
    struct Restore {
        ~Restore() { runtime::setTraceSink(nullptr); }
    } restore;
    const auto said = [&](const std::string& part) {
        return std::any_of(traced.begin(), traced.end(), [&](const std::string& t) { return t.find(part) != t.npos; });
    };
    startIn("Trap Hall", [](const fs::path& game) {
        const fs::path hall = game / "assets/data/Trap Hall.xml";
        std::string text = e2e::fileText(hall);
        const auto swap = [&text](const std::string& from, const std::string& to) {
            const auto at = text.find(from);
            ASSERT_NE(at, std::string::npos) << from;
            text.replace(at, from.size(), to);
        };
        swap(">112,80,0,40,90<", ">north,,0,40,90,112,80,0,40,90<");
        swap(">1.2,0.4,0.8,1<", ">0,-1,x<");
        swap("<place asset=\"timeddartwall\" row=\"1\" col=\"10\" level=\"0\" sector=\"1\"/>",
             "<place asset=\"timeddartwall\" row=\"1\" col=\"10\" level=\"0\" sector=\"1\">"
             "<text behavior=\"Projectile Wall\" attribute=\"TimingData\">0,0,0</text></place>");
        std::ofstream(hall) << text;
    });
    if (HasFatalFailure()) return;
    EXPECT_TRUE(said("gives no place; its spikeball is left out"));
    EXPECT_EQ(ScenarioRunner::actorCount("Spikeball"), 1) << "the good row's";
    throughTheGate();
    if (HasFatalFailure()) return;
    const long before = runner->frameCount();
    runner->frames(300);
    EXPECT_EQ(runner->frameCount(), before + 300) << "the steps end";
    EXPECT_TRUE(said("too short to repeat"));
    EXPECT_LE(ScenarioRunner::actorCount("Dart"), 1) << "the plain wall's one dart, the timed one's none";
    EXPECT_FALSE(BrenicEngine::errorState()) << BrenicEngine::errorCodes();
    EXPECT_EQ(ScenarioRunner::sceneID(), ROOM);
}

// The hall crossed as a player crosses it, both ways: in from the atrium,
// along the court's north side past the spikeball's swing to the lever,
// the gate raised, through it along the gallery's corridor and down its
// east side beyond the pits to the spring, and back through the gate and out by the west edge with a single
// arrow key. In every frame the player is drawn where it stands, on the
// screen, standing by the lever as the gate rises too; its picture is seen
// there at each stop.
TEST_F(TrapHall, ThePlayerCrossesTheHallBothWaysDrawnWhereItStands) {
    startIn("Atrium");
    if (HasFatalFailure()) return;
    ASSERT_TRUE(walkTo(4, 4));
    leaveThrough("RIGHT", "DOWN", "Trap Hall");
    if (HasFatalFailure()) return;
    // Every step from here on: the player drawn where it stands, or counted.
    auto wrong = std::make_shared<int>(0);
    com::corvex::Engine::engine->whenUpdatedListeners->push_back(runtime::Dynamic(
        runtime::makeFunction([wrong](const runtime::List&) { *wrong += player() && !drawnWhereItStands(); })));
    const auto watched = [&](const std::function<bool()>& move, const char* what) {
        const bool ok = move();
        runner->frames(2);
        EXPECT_TRUE(drawnWhereItStands()) << what;
        EXPECT_GT(explorerSeen(runner->screenshot()), 10) << what << ": the explorer not seen where it stands";
        return ok;
    };
    const double hp0 = hp();
    ASSERT_TRUE(watched([&] { return e2e::steerTo(*runner, 16, 8) && e2e::steerTo(*runner, 157, 5); }, "at the lever"))
        << "along the north side to the lever, " << temple_run::where();
    EXPECT_EQ(hp(), hp0) << "the lever stands out of the spikeball's swing";
    ASSERT_TRUE(BrenicEngine::isNearObject()) << "beside the lever";
    enter();
    // Standing still while the gate rises and after: the figure stays where
    // the player left it (it once slid down off the screen for seconds).
    const double leverX = player()->gx, leverY = player()->gy;
    EXPECT_TRUE(watched([&] { runner->frames(420); return true; }, "standing by the lever"));
    EXPECT_LT(std::hypot(player()->gx - leverX, player()->gy - leverY), 1) << temple_run::where();
    EXPECT_TRUE(watched([&] { return walkTo(2, 5) && walkTo(2, 7); }, "through the gate")) << temple_run::where();
    EXPECT_EQ(player()->sector.lock()->id, 1) << "in the gallery";
    EXPECT_TRUE(watched([&] { return walkTo(2, 11) && walkTo(5, 11); }, "at the spring"))
        << "beyond the pits to the spring, " << temple_run::where();
    enter();
    EXPECT_TRUE(watched([&] { return walkTo(2, 11) && walkTo(2, 7) && walkTo(2, 5); }, "back in the court"))
        << temple_run::where();
    EXPECT_EQ(player()->sector.lock()->id, 0);
    EXPECT_TRUE(watched([&] { return e2e::steerTo(*runner, 168, 16) && e2e::steerTo(*runner, 16, 16) &&
                                     walkTo(2, 0); }, "at the west edge"))
        << temple_run::where();
    EXPECT_EQ(*wrong, 0) << "steps with the player drawn away from where it stands";
    runner->press("LEFT");
    const bool out = runner->until([] { return mapName() == "Atrium"; }, 240);
    runner->release("LEFT");
    EXPECT_TRUE(out) << "the west edge leads out with Left alone, from " << temple_run::where();
    EXPECT_FALSE(BrenicEngine::errorState()) << BrenicEngine::errorCodes();
}

// The pits north of the hound's ledge stop a player walking into them: a
// step along the grid's diagonal (one arrow key) or straight south, held on
// against the pit row, ends at its edge, on the court's floor, the player
// drawn where it stands in every frame and seen there.
TEST_F(TrapHall, ThePitRowStopsAStepOntoItAndThePlayerStaysDrawnOnTheFloor) {
    startIn("Trap Hall");
    if (HasFatalFailure()) return;
    const auto m = game::map::MapNode::currentMap;
    ASSERT_TRUE(m);
    const struct {
        const char* way;
        const char* a;
        const char* b;
    } steps[] = {{"south-east, Down alone", "DOWN", nullptr}, {"south, Down and Left", "DOWN", "LEFT"}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.way);
        ASSERT_TRUE(walkTo(2, 1)) << temple_run::where();
        int wrong = 0, inPit = 0;
        runner->press(step.a);
        if (step.b) runner->press(step.b);
        for (int f = 0; f < 90; ++f) {
            runner->frames(1);
            const auto p = player();
            ASSERT_TRUE(p) << "frame " << f;
            wrong += !drawnWhereItStands();
            const auto node = m->nodeAtGridXYZ(p->gx, p->gy, p->gz);
            inPit += !node || !node->nodeIsWalkable() || std::floor(p->gy / TILE) == 3;
        }
        runner->release(step.a);
        if (step.b) runner->release(step.b);
        runner->frames(20);
        EXPECT_EQ(wrong, 0) << "frames with the player drawn away from where it stands";
        EXPECT_EQ(inPit, 0) << "frames with the player on the pit row, " << temple_run::where();
        EXPECT_EQ(std::floor(player()->gy / TILE), 2) << "at the pit's edge, " << temple_run::where();
        EXPECT_GT(player()->gy, 2.8 * TILE) << "walked up to it";
        EXPECT_EQ(player()->gz, 0) << "on the floor";
        EXPECT_TRUE(drawnWhereItStands());
        EXPECT_GT(explorerSeen(runner->screenshot()), 10) << "the explorer seen where it stands";
    }
    EXPECT_FALSE(BrenicEngine::errorState()) << BrenicEngine::errorCodes();
}

// From the atrium's east side into the Trap Hall and back: the player
// arrives a cell inside the other room's edge, off its stones, facing the
// way it walked out, and the darts of the hall are gone with it.
TEST_F(TrapHall, TheAtriumsEastSideLeadsIntoTheHallWithTheDirectionKept) {
    startIn("Atrium");
    if (HasFatalFailure()) return;
    ASSERT_TRUE(walkTo(3, 4)) << "to the atrium's east side";
    // East on the grid: Right and Down together.
    runner->press("RIGHT");
    runner->press("DOWN");
    std::string leaving;
    runner->until(
        [&] {
            if (player()) leaving = facing();
            return mapName() == "Trap Hall";
        },
        300);
    runner->release("RIGHT");
    runner->release("DOWN");
    arrivedIn("Trap Hall");
    if (HasFatalFailure()) return;
    EXPECT_EQ(leaving, "3") << "walking east";
    EXPECT_EQ(facing(), "3") << "facing the way it came";
    EXPECT_EQ(std::floor(player()->gx / TILE), 1) << "a cell inside the hall's west edge";
    EXPECT_EQ(std::floor(player()->gy / TILE), 1) << "on the court's north side";
    // Back west: Left and Up.
    leaveThrough("LEFT", "UP", "Atrium");
    if (HasFatalFailure()) return;
    EXPECT_EQ(facing(), "7") << "facing west";
    EXPECT_EQ(std::floor(player()->gx / TILE), 4) << "a cell inside the atrium's east edge";
    EXPECT_EQ(std::floor(player()->gy / TILE), 3);
    EXPECT_EQ(ScenarioRunner::actorCount("Dart"), 0);
    const auto& world = game::actors::World::currentWorld;
    ASSERT_TRUE(world && world->map);
    EXPECT_TRUE(world->map->projectiles.empty());
}

}  // namespace

