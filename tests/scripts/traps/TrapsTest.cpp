// The traps on the test stage: the spikeball's circle against the circle's
// own formula, its speed-up near the player and the post it takes with it,
// and the post that binds the nearest spikeball and hands it its centre.

#include "RoomStage.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "com/corvex/behavior/ActorScript.h"
#include "com/corvex/behavior/SceneScript.h"
#include "com/corvex/models/Sound.h"
#include "runtime/ClassTable.h"
#include "scripts/BehaviorSupport.h"
#include "scripts/WorldBehaviors.h"
#include "scripts/traps/Design_39_39_RotateAroundPoint.h"
#include "scripts/traps/Design_652_652_SpikeballPostBehavior.h"

namespace room_test {

/// The scene's "Jukebox" as the traps reach it: notes the sounds asked for.
class SoundLog : public com::corvex::behavior::SceneScript {
    // The string names given to the class table and to attach in the fixture are the same, so this
    // class, its table and that call have to be renamed together.
    RUNTIME_CLASS(SoundLog, SceneScript)
    SoundLog(std::int32_t, runtime::Dynamic) {}
    // One entry per request in the order asked, so both the number of sounds and their sequence
    // can be compared. Tests that loop over cases clear it themselves.
    std::vector<std::string> played;
    void forwardMessage(const std::string&) override {}
    void _customBlock_jb_distancesfx3(const SoundPtr& sound, double noRepeat, double, double, double) {
        // Only the sound's name and the second argument are kept: "whirr" asked for with 0.5
        // becomes "whirr/0.5". A null sound is logged as "none", so such a request still counts as
        // an entry.
        played.push_back((sound ? sound->name : std::string("none")) + "/" +
                         scripts::support::numberText(noRepeat));
    }
};

RUNTIME_CLASS_TABLE(SoundLog, "room_test.SoundLog")
    RUNTIME_METHOD(forwardMessage)
    RUNTIME_METHOD(_customBlock_jb_distancesfx3)
    RUNTIME_CONSTRUCTOR(std::int32_t, runtime::Dynamic)
RUNTIME_CLASS_TABLE_END(SoundLog)

namespace {

using scripts::Design_39_39_RotateAroundPoint;
using scripts::Design_651_651_GeneralGameManager;
using scripts::Design_652_652_SpikeballPostBehavior;
using Rotate = Design_39_39_RotateAroundPoint;
using Post = Design_652_652_SpikeballPostBehavior;

// Degrees to radians: 90 * DEG is a quarter turn, pi / 2.
constexpr double DEG = 3.141592653589793 / 180;

// Common ground for the trap tests: a scene with a game manager, a sound log and three actor
// sizes. The base set-up runs first, since the types and scripts are created on its stage.
struct Traps : RoomStage {
    ActorTypePtr ball, post, body;
    // Kept so that a test can decide through _Player which actor, if any, the traps see as the
    // player.
    std::shared_ptr<Design_651_651_GeneralGameManager> manager;
    std::shared_ptr<SoundLog> jukebox;
    void SetUp() override {
        RoomStage::SetUp();
        // The sizes matter to the helpers and tests below, which turn a wanted centre into a top
        // left corner by subtracting half of them: 4 and 4 here, 8 and 8 for the post, 6 and 10
        // for the body.
        ball = registered(734, 8, 8);
        post = type(2, 16, 16);
        body = type(3, 12, 20);
        // The null actor attaches the script to the scene instead of to an actor; the sound log is
        // attached the same way.
        manager = attach<Design_651_651_GeneralGameManager>(nullptr, "General Game Manager",
                                                            "scripts.Design_651_651_GeneralGameManager",
                                                            [](Design_651_651_GeneralGameManager&) {});
        jukebox = attach<SoundLog>(nullptr, "Jukebox", "room_test.SoundLog", [](SoundLog&) {});
    }
    /// A spikeball whose centre stands at (x, y), its rotation set by `setup`.
    template <class Setup>
    std::shared_ptr<Rotate> spikeball(double x, double y, Setup setup, bool enabled = true) {
        // The ball is 8 by 8, so a centre at (140, 100) means a corner at (136, 96).
        ActorPtr a = actor(ball, x - 4, y - 4);
        // Every ball made here joins the stage's list, so a test that loops over cases has to
        // clear the list after recycling its ball, or the next case would start with the old one
        // still in it.
        updated.push_back(a);
        return attach<Rotate>(a, "Rotate Around Point", "scripts.Design_39_39_RotateAroundPoint", setup, enabled);
    }
    // The script's link to its actor has to be locked before use; the result is null once the
    // actor is gone.
    static ActorPtr of(const std::shared_ptr<Rotate>& r) { return r->actor.lock(); }
    static std::shared_ptr<com::corvex::models::Sound> sound(const std::string& name) {
        return std::make_shared<com::corvex::models::Sound>(0, name, false, false, 0, 1, "ogg", 0);
    }
};

TEST_F(Traps, TheSpikeballCirclesItsCentreAtItsSpeed) {
    // Each step of 10 ms turns the angle by Speed x 0.01 degrees; the centre
    // lies on the circle of the radius taken at activation.
    const struct {
        // Speed is in degrees per second and a negative one turns the other way. The start is the
        // ball's centre, while the circle's centre is (100, 100) in every case.
        double speed, startX, startY;
        // Steps of 10 ms. The first case runs 100 of them at 90 degrees per second, a quarter
        // turn, which takes the ball from (140, 100) to (100, 140).
        int steps;
    } cases[] = {{90, 140, 100, 100}, {90, 140, 100, 1}, {-45, 100, 60, 250}, {360, 100, 130, 137}, {0, 70, 100, 20}};
    for (const auto& c : cases) {
        SCOPED_TRACE("speed " + std::to_string(c.speed) + ", " + std::to_string(c.steps) + " steps");
        auto r = spikeball(c.startX, c.startY, [&](Rotate& r) {
            r.CenterX = 100;
            r.CenterY = 100;
            r.Speed = c.speed;
        });
        // Activation has to follow the set-up, because the radius is measured from the centre and
        // the ball's position at this moment.
        r->_customEvent_activate();
        EXPECT_EQ(r->_StepSeconds, 0.01);
        // Radius and start angle are worked out here from the case alone, not read back from the
        // behaviour, so the comparison stays independent of its fields.
        const double radius = std::hypot(c.startX - 100, c.startY - 100);
        const double start = std::atan2(c.startY - 100, c.startX - 100);
        EXPECT_NEAR(r->_Distance, radius, 1e-12);
        run(10 * c.steps);
        // The expected angle is left unwrapped, since cosine and sine give the same point for it:
        // 137 steps at 360 degrees per second add 493.2 degrees.
        const double angle = start + c.steps * 0.01 * c.speed * DEG;
        EXPECT_NEAR(of(r)->getXCenter(), 100 + radius * std::cos(angle), 1e-6);
        EXPECT_NEAR(of(r)->getYCenter(), 100 + radius * std::sin(angle), 1e-6);
        // The stored direction stays within one turn, from 0 up to but not including 2 pi, even
        // when turning backwards. The -45 case starts at -90 degrees and ends at -202.5, which has
        // to be held as 157.5.
        EXPECT_GE(r->_Direction, 0);
        EXPECT_LT(r->_Direction, 2 * 3.141592653589793);
        // Pointing away: the angle is the direction, in radians.
        EXPECT_NEAR(std::remainder(of(r)->getAngle() - angle, 2 * 3.141592653589793), 0, 1e-9);
        Script::recycleActor(of(r));
        updated.clear();
    }
}

TEST_F(Traps, TheCircleKeepsOrRetakesItsRadius) {
    // Fixed radius: a push off the circle is undone at the next step.
    auto fixed = spikeball(140, 100, [](Rotate& r) {
        r.CenterX = 100, r.CenterY = 100, r.Speed = 0;
    });
    fixed->_customEvent_activate();
    // The push goes straight outwards, from 140 to 165. With speed 0 the angle stays 0, so the
    // next step puts the centre back at 100 + 40.
    of(fixed)->setX(of(fixed)->getX() + 25);
    run(10);
    EXPECT_NEAR(of(fixed)->getXCenter(), 140, 1e-9);
    // Free radius: a change of exactly the threshold keeps the old circle,
    // a greater one takes the new.
    for (const double push : {10.0, 10.5}) {
        // The radius at activation is 50. Pushed by 10 the ball is at 60, a change equal to the
        // threshold, and 50 is kept; pushed by 10.5 it is at 60.5 and that becomes the radius.
        auto loose = spikeball(150, 100, [](Rotate& r) {
            r.CenterX = 100, r.CenterY = 100, r.Speed = 0, r._FixedRadius = false;
        });
        loose->_customEvent_activate();
        of(loose)->setX(of(loose)->getX() + push);
        run(10);
        // Exact comparison works because 10, 10.5 and 50 are all represented without rounding in a
        // double.
        EXPECT_EQ(loose->_Distance, push > 10 ? 50 + push : 50) << push;
    }
    // On the centre itself: radius 0, angle 0, and there it stays.
    auto still = spikeball(100, 100, [](Rotate& r) {
        r.CenterX = 100, r.CenterY = 100, r.Speed = 90;
    });
    still->_customEvent_activate();
    run(100);
    EXPECT_EQ(still->_Distance, 0);
    EXPECT_NEAR(of(still)->getXCenter(), 100, 1e-9);
    // Active by attribute, never activated: no step length, so no turning.
    auto held = spikeball(100, 60, [](Rotate& r) {
        r.CenterX = 100, r.CenterY = 100, r.Speed = 90, r._Active = true, r._Distance = 40;
    });
    run(100);
    // The ball was placed above the centre, at -90 degrees, but only activation would have read
    // that. The direction is still 0, so the step moves the ball to 100 + 40.
    EXPECT_NEAR(of(held)->getXCenter(), 140, 1e-9) << "held at angle 0";
    // Deactivated, it stays where it is; a disabled one does not move either.
    held->_customEvent_deactivate();
    // This sets the left edge, not the centre, and the check below compares the edge again.
    of(held)->setX(10);
    run(50);
    EXPECT_EQ(of(held)->getX(), 10);
    auto off = spikeball(140, 100, [](Rotate& r) { r.CenterX = 100, r.CenterY = 100, r.Speed = 90; }, false);
    // The event is called directly on the disabled behaviour, and still no step moves the ball: at
    // 90 degrees per second, 50 ms would have turned it by 4.5 degrees.
    off->_customEvent_activate();
    run(50);
    EXPECT_NEAR(of(off)->getXCenter(), 140, 1e-9);
}

TEST_F(Traps, TheTrapSpeedsUpNearThePlayerForOneCheck) {
    // The checks every 500 ms, in order; the speed after each.
    const struct {
        const char* name;
        // The player's centre stands playerAt below the ball's, so it is also the distance between
        // them. A distance equal to trapDistance counts as in reach.
        double trapDistance, speed2, probability, playerAt;
        bool player;
        // Expected Speed after each check. A boost lasts until the next check, which puts Speed1
        // back even with the player still in reach; the one after may boost again, hence 20, 10,
        // 20, 10.
        std::vector<double> speeds;
    } cases[] = {
        {"in reach, always", 50, 20, 1, 40, true, {20, 10, 20, 10}},
        {"exactly at the distance", 40, 20, 1, 40, true, {20, 10}},
        {"out of reach", 30, 20, 1, 40, true, {10, 10}},
        {"never", 50, 20, 0, 40, true, {10, 10}},
        {"no faster speed", 50, 10, 1, 40, true, {10, 10}},
        {"no player", 50, 20, 1, 40, false, {10, 10}},
        {"no trap: the speed stays as written", 0, 20, 1, 40, true, {15, 15}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        jukebox->played.clear();
        // The body is 12 by 20, so taking off 6 and 10 puts its centre at (100, 140) for a
        // playerAt of 40.
        ActorPtr player = actor(body, 100 - 6, 100 + c.playerAt - 10);
        // In the case without a player the body still stands in reach. Only the manager's pointer
        // is null, which shows that the trap looks there for its player.
        manager->_Player = c.player ? player : nullptr;
        auto r = spikeball(100, 100, [&](Rotate& r) {
            // Speed starts at 15, unlike Speed1 and Speed2, so a first reading of 10 or 20 proves
            // that a check wrote it. The ball sits on its own centre, so turning never changes its
            // distance to the player.
            r.CenterX = 100, r.CenterY = 100, r.Speed = 15, r.Speed1 = 10, r.Speed2 = c.speed2;
            r.TrapDistance = c.trapDistance, r.TrapProbability = c.probability;
            r._ActivateSFX = sound("whirr");
        });
        r->_customEvent_activate();
        std::vector<double> speeds;
        for (std::size_t i = 0; i < c.speeds.size(); ++i) {
            run(500);
            speeds.push_back(r->Speed);
        }
        EXPECT_EQ(speeds, c.speeds);
        // Each boost shows up as one Speed2 in the expected list. When Speed2 is no faster than
        // Speed1 the two can't be told apart there, so -1 is counted instead, which occurs in no
        // list and gives 0.
        const auto boosts = std::count(c.speeds.begin(), c.speeds.end(), c.speed2 > 10 ? c.speed2 : -1);
        EXPECT_EQ(jukebox->played.size(), std::size_t(c.trapDistance > 0 ? boosts : 0));
        for (const auto& p : jukebox->played) EXPECT_EQ(p, "whirr/0.5");
        Script::recycleActor(of(r));
        Script::recycleActor(player);
        updated.clear();
    }
}

TEST_F(Traps, TheRotationSoundRepeatsWhileActiveAndTheKillTakesThePost) {
    auto r = spikeball(140, 100, [&](Rotate& r) {
        // With a repeat of 0.3 seconds, 600 ms hold two periods, which gives the two entries
        // expected after activation.
        r.CenterX = 100, r.CenterY = 100, r._RotateSound = sound("hum"), r._RotateSoundRepeat = 0.3;
    });
    run(600);
    EXPECT_TRUE(jukebox->played.empty()) << "not while inactive";
    r->_customEvent_activate();
    run(600);
    EXPECT_EQ(jukebox->played, (std::vector<std::string>{"hum/0.25", "hum/0.25"}));

    // Killed, it recycles its post when it should, and only then.
    const struct {
        // The post goes only when all three flags hold: the ball is told to take it, its behaviour
        // is enabled and it has a post. Each other row turns one flag off.
        bool killPost, enabled, hasPost;
        bool postRecycled;
    } cases[] = {{true, true, true, true}, {false, true, true, false}, {true, false, true, false}, {true, true, false, false}};
    for (const auto& c : cases) {
        ActorPtr p = actor(post, 92, 92);
        auto s = spikeball(140, 100, [&](Rotate& r) {
            r._KillPost = c.killPost;
            // Without this the ball has no post, and killing it has to work all the same.
            if (c.hasPost) r.Post = p;
        }, c.enabled);
        Script::recycleActor(of(s));
        // On failure the three flags are printed side by side, so 110 stands for the row without a
        // post.
        EXPECT_EQ(p->recycled, c.postRecycled) << c.killPost << c.enabled << c.hasPost;
    }
}

struct Posts : Traps {
    std::shared_ptr<game::map::MapNode> map;
    void SetUp() override {
        Traps::SetUp();
        // The sector checks need a map; the tests then choose the sector in view through the
        // camera's sector number.
        map = twoSectors();
    }
    std::shared_ptr<Post> postAt(double x, double y) {
        // Half of the 16 by 16 post is taken off, so the given point is its centre, from which the
        // distance to a ball is measured.
        ActorPtr a = actor(post, x - 8, y - 8);
        return attach<Post>(a, "Spikeball Post", "scripts.Design_652_652_SpikeballPostBehavior", [](Post& p) {
            // These are the values the bound ball should receive. TrapProbability is not set here,
            // so the 0.5 checked later does not come from this set-up.
            p.Speed = 30, p.Speed1 = 30, p.Speed2 = 90, p.TrapDistance = 64;
        });
    }
};

TEST_F(Posts, ThePostBindsTheNearestSpikeballAndSwingsItInItsSector) {
    // The farther ball, 40 away, is made first, so a post that simply took the first one it met
    // would fail against the ball at 25.
    auto far = spikeball(60 + 40, 60, [](Rotate&) {});
    auto near = spikeball(60, 60 + 25, [](Rotate&) {});
    auto p = postAt(60, 60);
    // The camera elsewhere: nothing is searched.
    DrawStack::cameraSector = 1;
    p->_customEvent_CheckPlayerSector();
    EXPECT_FALSE(p->_PlayerinSector);
    EXPECT_EQ(p->_Spikeball, nullptr);
    // The missing trace line shows that the search itself was skipped, not that it ran and found
    // nothing.
    EXPECT_FALSE(traces.contains("Spikeball is"));

    DrawStack::cameraSector = 0;
    p->_customEvent_CheckPlayerSector();
    ASSERT_EQ(p->_Spikeball, of(near));
    EXPECT_EQ(p->_Distance, 25);
    EXPECT_TRUE(p->_PlayerinSector);
    EXPECT_TRUE(near->_Active);
    // Being found by the search is not enough: only the ball that was bound is set swinging.
    EXPECT_FALSE(far->_Active);
    EXPECT_EQ(std::make_tuple(near->CenterX, near->CenterY, near->Speed, near->Speed1, near->Speed2),
              std::make_tuple(60.0, 60.0, 30.0, 30.0, 90.0));
    EXPECT_EQ(near->TrapDistance, 64);
    EXPECT_EQ(near->TrapProbability, 0.5);
    EXPECT_EQ(near->Post, p->actor.lock());
    EXPECT_TRUE(traces.contains("distance of 25"));

    // Elsewhere the swing stops; back, it takes the post's values again.
    DrawStack::cameraSector = 1;
    p->_customEvent_CheckPlayerSector();
    EXPECT_FALSE(near->_Active);
    EXPECT_FALSE(p->_PlayerinSector);
    // Changed while the ball is at rest. Finding 45 on the ball afterwards proves that the values
    // are handed over at every return, not just at the first binding.
    p->Speed = 45;
    DrawStack::cameraSector = 0;
    p->_customEvent_CheckPlayerSector();
    EXPECT_TRUE(near->_Active);
    EXPECT_EQ(near->Speed, 45);
    EXPECT_EQ(p->_Spikeball, of(near)) << "bound for good";
}

TEST_F(Posts, APostWithoutASpikeballSaysSo) {
    auto gone = spikeball(70, 60, [](Rotate&) {});
    // The ball is recycled before the post looks. It stood only 10 away, so finding it would mean
    // that the search takes recycled actors.
    Script::recycleActor(of(gone));
    auto p = postAt(60, 60);
    DrawStack::cameraSector = 0;
    p->_customEvent_CheckPlayerSector();
    EXPECT_EQ(p->_Spikeball, nullptr);
    // -1 marks that no distance was found, as 0 could be a real one.
    EXPECT_EQ(p->_Distance, -1);
    // The flag stays false although the camera is in the post's sector: without a ball the post
    // does not count as entered.
    EXPECT_FALSE(p->_PlayerinSector);
    EXPECT_TRUE(traces.contains("No spikeball found :("));
}

}  // namespace
}  // namespace room_test
