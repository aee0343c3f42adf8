// The guard room's enemies fought on the isometric game, part by part: the
// sentry's strike reaches sixteen pixels past its front, the player's
// shield blocks it mid-blow and a parry turns it; the sentry walks straight
// at the player and brakes when it stops; the wisp charges and shoots,
// waiting between its shots; a shot
// that meets nothing is gone at its time, and the player's own arrow passes
// the player.

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "SampleGame.h"
#include "ScenarioRunner.h"
#include "TempleRun.h"
#include "com/corvex/behavior/Script.h"
#include "com/corvex/models/Actor.h"
#include "game/actors/StateManager.h"
#include "game/actors/YActor.h"
#include "game/facade/BrenicEngine.h"
#include "runtime/List.h"
#include "scripts/enemies/EnemyBody.h"

namespace fs = std::filesystem;
using com::corvex::behavior::Script;
using e2e::ScenarioRunner;
using game::actors::StateManager;
using game::facade::BrenicEngine;

namespace enemy_fights {

using temple_run::ActorPtr;
using temple_run::actorsOf;
using temple_run::firstOf;
using temple_run::hp;
using temple_run::player;
using temple_run::recordOf;
using temple_run::TILE;

using temple_run::em;
using temple_run::setEm;
/// The HUD's newest message line.
std::string newestLine() {
    const auto lines = temple_run::hudLines();
    return lines.empty() ? "" : lines.front();
}
double speedOf(const ActorPtr& a) { return std::hypot(scripts::enemies::velocityX(a), scripts::enemies::velocityY(a)); }
ActorPtr playerActor() { return player() ? player()->ownerActor() : nullptr; }
void playerState(const std::string& state) {
    playerActor()->say("State Manager", "_customBlock_sm_setstate", std::make_shared<runtime::List>(runtime::List{runtime::Dynamic(state)}));
}

class EnemyFights : public temple_run::TempleRun {
protected:
    /// New Game in the guard room with only the named enemy left.
    ActorPtr onlyThe(const char* kind) {
        toTheTitleOf("Guard Room");
        if (HasFatalFailure()) return nullptr;
        choose(false);
        if (HasFatalFailure()) return nullptr;
        playerMade();
        if (HasFatalFailure()) return nullptr;
        if (!runner->until([] { return !actorsOf("Hunter").empty(); }, 60)) return nullptr;
        for (const char* t : {"Guard", "Sentry", "Archer", "Wisp", "Hunter"})
            if (std::string(t) != kind)
                for (const auto& a : actorsOf(t)) Script::recycleActor(a);
        // The spawn point calls no guard into the fight.
        for (const auto& s : actorsOf("Spawn Point")) Script::recycleActor(s);
        runner->frames(2);
        return firstOf(kind);
    }
    /// The two records at grid points of level 0.
    static void stand(const ActorPtr& a, double gx, double gy) {
        if (auto r = recordOf(a)) r->set_gx(gx), r->set_gy(gy);
    }
};

// The sentry, kept from deciding for itself, faces east and strikes: a
// player whose centre is 12 pixels from its strike point is struck (its
// ten points, off the HUD's hit points and said on its lines), one 22
// pixels from it is not; with the shield, mid-blow, the strike is blocked,
// and with the parry skill and a heavy weapon, parried.
TEST_F(EnemyFights, TheSentrysStrikeReachesItsFrontAndIsBlockedOrParried) {
    const ActorPtr sentry = onlyThe("Sentry");
    if (HasFatalFailure()) return;
    ASSERT_TRUE(sentry);
    setEm(sentry, "_awake", runtime::Dynamic(false));
    setEm(sentry, "_StrikeDamageMean", runtime::Dynamic(10.0));
    setEm(sentry, "_StrikeDamageSTD", runtime::Dynamic(0.0));
    Script::setGameAttribute("Armor", runtime::Dynamic(0));
    const double cx = 4.5 * TILE, cy = 3.5 * TILE;
    const auto strikeAt = [&](double dx, bool midBlow = false) {
        stand(sentry, cx, cy);
        player()->set_gx(cx + dx), player()->set_gy(cy);
        runner->frames(2);
        const auto p = scripts::enemies::boxOf(playerActor());
        sentry->say("Enemy Manager", "_customBlock_em_facepoint",
                    std::make_shared<runtime::List>(runtime::List{runtime::Dynamic(p.centreX()), runtime::Dynamic(p.centreY())}));
        EXPECT_EQ(StateManager::getDirection(sentry), "3") << "facing the player, east";
        if (midBlow) playerState("attack");
        ASSERT_EQ(StateManager::getState(playerActor()) == "attack", midBlow);
        sentry->say("Enemy Manager", "_customEvent_doStrike", nullptr);
        runner->frames(2);
    };

    const double before = hp();
    strikeAt(30);
    EXPECT_EQ(hp(), before) << "22 pixels past the strike point: out of reach";
    strikeAt(20);
    EXPECT_EQ(hp(), before - 10) << "12 pixels from it: struck";
    EXPECT_EQ(newestLine(), "You take 10.");
    runner->frames(30);

    Script::setGameAttribute("Has Shield", runtime::Dynamic(true));
    strikeAt(20, true);
    EXPECT_EQ(hp(), before - 10) << "blocked";
    EXPECT_EQ(newestLine(), "You block with your shield!");
    runner->frames(60);

    Script::setGameAttribute("Has Shield", runtime::Dynamic(false));
    Script::setGameAttribute("skill_parry", runtime::Dynamic(2));
    Script::setGameAttribute("Wielded Mean", runtime::Dynamic(50));
    Script::setGameAttribute("Wielded STD", runtime::Dynamic(0));
    strikeAt(20, true);
    EXPECT_EQ(hp(), before - 10) << "parried";
    EXPECT_EQ(newestLine(), "You parry sentry's attack.");
    EXPECT_FALSE(BrenicEngine::errorState()) << BrenicEngine::errorCodes();
}

// Awake, the sentry walks straight at the player at its walking speed;
// stopped, it brakes, losing speed step by step to none.
TEST_F(EnemyFights, TheSentryWalksStraightAtThePlayerAndBrakes) {
    const ActorPtr sentry = onlyThe("Sentry");
    if (HasFatalFailure()) return;
    ASSERT_TRUE(sentry);
    setEm(sentry, "_StrikeDamageMean", runtime::Dynamic(0.0));
    setEm(sentry, "_StrikeDamageSTD", runtime::Dynamic(0.0));
    // It waits in the barracks: the player going in wakes it.
    player()->set_gx(5.5 * TILE), player()->set_gy(8.5 * TILE);
    ASSERT_TRUE(runner->until([&] { return em(sentry, "_awake").toBool(); }, 60)) << "woken in the barracks";
    stand(sentry, 0.5 * TILE, 8.5 * TILE);
    ASSERT_TRUE(runner->until([&] { return StateManager::getState(sentry) == "walk" && speedOf(sentry) > 0; }, 200))
        << StateManager::getState(sentry);
    EXPECT_NEAR(speedOf(sentry), em(sentry, "_WalkSpeed").toFloat(), 0.01) << "at its walking speed";
    const double x0 = recordOf(sentry)->gx;
    runner->frames(20);
    EXPECT_GT(recordOf(sentry)->gx, x0 + 4) << "towards the player";

    // Stopped: each step keeps 70 % of its speed, and below 1 none.
    setEm(sentry, "_awake", runtime::Dynamic(false));
    StateManager::forceState(sentry, std::string("idle"));
    std::vector<double> speeds;
    runner->until(
        [&] {
            speeds.push_back(speedOf(sentry));
            return speeds.back() == 0;
        },
        30);
    ASSERT_GE(speeds.size(), 3u);
    EXPECT_EQ(speeds.back(), 0) << "it comes to rest";
    for (std::size_t i = 1; i + 1 < speeds.size(); ++i) EXPECT_LT(speeds[i], speeds[i - 1]) << "braking";
    const double xRest = recordOf(sentry)->gx;
    runner->frames(10);
    EXPECT_EQ(recordOf(sentry)->gx, xRest) << "at rest";

    EXPECT_FALSE(BrenicEngine::errorState()) << BrenicEngine::errorCodes();
}

// The barracks' wisp, woken by the player coming in: sure to shoot, it
// shoots a bolt, then holds back for its wait before the next; sure to
// charge and never to shoot, it charges at its running speed. A bolt left
// where it was shot, meeting nothing, is gone at its two seconds; the
// player's own arrow passes the player.
TEST_F(EnemyFights, TheWispShootsWaitsAndChargesAndAShotGoesAtItsTime) {
    const ActorPtr wisp = onlyThe("Wisp");
    if (HasFatalFailure()) return;
    ASSERT_TRUE(wisp);
    setEm(wisp, "_ShootProbability", runtime::Dynamic(1.0));
    setEm(wisp, "_Strikes", runtime::Dynamic(false));
    player()->set_gx(2.5 * TILE), player()->set_gy(6.5 * TILE);
    ASSERT_TRUE(runner->until([&] { return em(wisp, "_awake").toBool(); }, 200)) << "woken in the barracks";
    ActorPtr bolt;
    ASSERT_TRUE(runner->until([&] { return bool(bolt = firstOf("Bolt")); }, 200)) << "it shoots";
    EXPECT_TRUE(em(wisp, "_NoAttack").toBool() || StateManager::getState(wisp) == "attack");
    ASSERT_TRUE(runner->until([&] { return em(wisp, "_NoAttack").toBool(); }, 120)) << "then holds back";
    const long heldFrom = runner->frameCount();
    ASSERT_TRUE(runner->until([&] { return !em(wisp, "_NoAttack").toBool(); }, 200));
    EXPECT_GE(runner->frameCount() - heldFrom, 65 * em(wisp, "_WaitDelay").toFloat() - 8) << "for its wait";

    // A bolt shot now and stopped where it is: nothing meets it, and it is
    // gone two seconds after it was made.
    setEm(wisp, "_ShootProbability", runtime::Dynamic(0.0));
    for (const auto& b : actorsOf("Bolt")) Script::recycleActor(b);
    runner->frames(2);
    wisp->say("Enemy Manager", "_customEvent_doShoot", nullptr);
    const ActorPtr still = firstOf("Bolt");
    ASSERT_TRUE(still);
    scripts::enemies::setVelocity(still, 0, 0);
    const long shot = runner->frameCount();
    ASSERT_TRUE(runner->until([&] { return still->recycled; }, 200));
    EXPECT_NEAR(double(runner->frameCount() - shot), 65 * 2, 4) << "gone at its expiry time";

    // Sure to charge, never to shoot: it runs at the player.
    setEm(wisp, "_Shoots", runtime::Dynamic(false));
    setEm(wisp, "_Strikes", runtime::Dynamic(true));
    setEm(wisp, "_ChargeProbability", runtime::Dynamic(1.0));
    ASSERT_TRUE(runner->until([&] { return em(wisp, "_IsRunning").toBool() && speedOf(wisp) > 0; }, 200)) << "a charge";
    EXPECT_NEAR(speedOf(wisp), em(wisp, "_RunSpeed").toFloat(), 0.01) << "at its running speed";

    // The player's arrow, made on the player, flies on.
    const ActorPtr arrow = scripts::enemies::shoot(Script::getActorTypeByName("Arrow"), player()->gx + 2 * TILE, player()->gy,
                                                           scripts::enemies::levelOf(playerActor()));
    ASSERT_TRUE(arrow);
    scripts::enemies::setVelocity(arrow, 0, 0);
    if (auto r = recordOf(arrow)) r->set_gx(player()->gx), r->set_gy(player()->gy);
    runner->frames(10);
    EXPECT_FALSE(arrow->recycled) << "the player's own arrow does not burst on the player";
    EXPECT_FALSE(BrenicEngine::errorState()) << BrenicEngine::errorCodes();
}

// A shot is made where the engine places a new actor, on the nearest whole
// pixel: a point a fraction inside the guard room's last row or east edge
// rounds onto no cell, and no shot is made there (the barracks' wisp,
// shooting from the south-west corner, once made its bolt past the last
// row and the error scene ended the game); a point that rounds inside is
// shot.
TEST_F(EnemyFights, AShotIsMadeOnlyWhereItsWholePixelLiesOnACell) {
    const ActorPtr wisp = onlyThe("Wisp");
    if (HasFatalFailure()) return;
    const struct {
        double x, y;
        bool made;
    } cases[] = {{36.85, 319.72, false}, {36.85, 319.4, true}, {191.7, 100, false}, {191.3, 100, true}};
    for (const auto& c : cases) {
        const ActorPtr bolt = scripts::enemies::shoot(Script::getActorTypeByName("Bolt"), c.x, c.y, 0);
        EXPECT_EQ(bool(bolt), c.made) << c.x << ", " << c.y;
        if (bolt) {
            const auto r = recordOf(bolt);
            ASSERT_TRUE(r) << c.x << ", " << c.y;
            EXPECT_LT(r->gy, 10 * TILE) << c.x << ", " << c.y;
            EXPECT_LT(r->gx, 6 * TILE) << c.x << ", " << c.y;
            Script::recycleActor(bolt);
        }
        EXPECT_FALSE(BrenicEngine::errorState()) << c.x << ", " << c.y << ": " << BrenicEngine::errorCodes();
    }
    runner->frames(5);
    EXPECT_NE(ScenarioRunner::sceneID(), 33) << "the error scene";
}

// An enemy near its waypoint is set down on it; a waypoint taken from the
// box of a player at the map's east edge, rounded to the whole pixel, lies
// on the edge itself, past the last cell (the barracks' hunter was set
// there and the error scene ended the game, stress seed 856): the enemy
// stays where it stands.
TEST_F(EnemyFights, AnEnemyIsSetDownOnItsWaypointOnlyOnACell) {
    const ActorPtr wisp = onlyThe("Wisp");
    if (HasFatalFailure()) return;
    const auto r = recordOf(wisp);
    ASSERT_TRUE(r);
    // The box's left and top: the place less half the box.
    const double halfW = Script::getTileWidth() / 2, halfH = Script::getTileHeight() / 2;
    const struct {
        double x, y;
        bool set;
    } cases[] = {{6 * TILE, 6.2 * TILE, false}, {6 * TILE - 0.5, 6.2 * TILE, true}, {3.5 * TILE, 10 * TILE, false},
                 {3.5 * TILE, 8.5 * TILE, true}};
    for (const auto& c : cases) {
        r->set_gx(4.5 * TILE), r->set_gy(7.5 * TILE);
        scripts::enemies::placeAt(wisp, c.x - halfW, c.y - halfH);
        EXPECT_EQ(r->gx == c.x && r->gy == c.y, c.set) << c.x << ", " << c.y;
        if (!c.set) {
            EXPECT_TRUE(r->gx == 4.5 * TILE && r->gy == 7.5 * TILE) << "stays, " << c.x << ", " << c.y;
        }
        runner->frames(2);
        EXPECT_FALSE(BrenicEngine::errorState()) << c.x << ", " << c.y << ": " << BrenicEngine::errorCodes();
    }
    EXPECT_NE(ScenarioRunner::sceneID(), 33) << "the error scene";
}

}  // namespace enemy_fights
