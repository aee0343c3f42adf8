// The HUD's gauges: a bar's target and animation from the player's values
// by update event, its display stepping towards the target as frames are
// drawn with the black cover it draws, the label and the animation meter,
// switching off and on; the item-count icon's count of stones.

#include "RoomStage.h"

#include <cmath>

#include "Painted.h"
#include "com/corvex/models/Actor.h"
#include "game/actors/YActor.h"
#include "game/actors/YObject.h"
#include "game/actors/YObjectData.h"
#include "game/player/CharacterData.h"
#include "game/player/Player.h"
#include "scripts/hud/HudGauges.h"

namespace room_test {
namespace {

using game::player::Player;
using painted::Shape;
using scripts::Design_663_663_BarBehavior;
using scripts::Design_783_783_A2IconBehavior;
using Bar = Design_663_663_BarBehavior;

// Fixture for bars and the item icon, which read the player through the static fields of Player.
// Set the points first, then attach a bar, then call run(10) for its first update; after that a
// change of points shows once _customEvent_UpdatePct is called.
struct Gauges : RoomStage {
    ActorTypePtr gauge;
    void SetUp() override {
        RoomStage::SetUp();
        // "ok" and "low" serve the plain bars, "0" to "10" the eleven steps of the animation
        // meter; an empty plain bar uses "0" as well. "ok" comes first and is what a bar shows
        // when its event sets no animation.
        gauge = type(1228, 128, 16, 0xFF808080u, {"ok", "low", "0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10"});
        Player::yactor = std::make_shared<game::actors::YActor>();
        Player::charData = std::make_shared<game::player::CharacterData>();
    }
    void TearDown() override {
        // These are statics that outlive the fixture, so they are emptied here; stones left in the
        // inventory would otherwise be counted by a later test.
        Player::yactor = nullptr;
        Player::charData = nullptr;
        Player::inventory.clear();
        RoomStage::TearDown();
    }
    // Writes all four values on each call, so leaving out the movement points puts them back to 20
    // of 20. Bars already attached keep their old target until their update event runs.
    void points(std::int32_t hp, std::int32_t maxHp, std::int32_t mv = 20, std::int32_t maxMv = 20) {
        Player::charData->hp = hp;
        Player::charData->max_hp = maxHp;
        Player::charData->en = mv;
        Player::charData->max_en = maxMv;
    }
    // The setup receives the behavior to fill in its fields. The bar is returned not yet
    // initialized; its first update comes with run(10).
    template <class Setup>
    std::shared_ptr<Bar> bar(Setup setup) {
        ActorPtr a = actor(gauge, 0, 0);
        return attach<Bar>(a, "Bar Behavior", "scripts.Design_663_663_BarBehavior", setup);
    }
    // A string literal fits the template above equally well once it decays to a pointer; the
    // non-template overload wins such a tie, so bar("UpdateHP") lands here and the lambda goes to
    // the template.
    std::shared_ptr<Bar> bar(const char* event) {
        return bar([event](Bar& b) { b._UpdateBarEvent = event; });
    }
    // One call is one frame: it moves the display a step as well as collecting what was drawn, so
    // the number of calls matters. The context is new each time and holds the shapes of that frame
    // alone.
    static std::vector<Shape> paint(Bar& b) {
        auto g = painted::context();
        b.draw(g);
        return painted::shapes(*g);
    }
    // The behavior refers to its actor weakly, so the actor must still be alive here.
    static std::string animation(const Bar& b) { return b.actor.lock()->getAnimation(); }
};

TEST_F(Gauges, UpdateEventsSetTheTargetAndThePlainBarsAnimation) {
    struct Case {
        const char* event;
        std::int32_t value, maximum;
        // For UpdateHP and UpdateMV this is the share that is missing: 30 of 40 gives 1 - 0.75 =
        // 0.25. The Anim events give the share that is left, 45 of 100 being 0.45, and the Raw
        // events the value itself.
        double pct;
        const char* animation;  ///< "" where the event sets none
    } cases[] = {
        {"UpdateHP", 30, 40, 0.25, "ok"},
        {"UpdateHP", 9, 40, 1 - 0.225, "low"},
        {"UpdateHP", 1, 5, 0.8, "low"},
        {"UpdateHP", 0, 40, 1, "0"},
        {"UpdateHP", 50, 40, 0, "ok"},   // above the maximum: no cover
        {"UpdateHP", 7, 0, 0, "ok"},     // a maximum of 0: an infinite share, clamped
        {"UpdateHP", 0, 0, 1, "0"},      // no player's points yet: nothing there
        {"UpdateHP", -5, 40, 1, "0"},    // the engine reports no less than 0
        {"UpdateMV", 1, 3, 1 - 1.0 / 3, "low"},  // where the hit-point threshold would give "ok"
        {"UpdateMV", 2, 4, 0.5, "ok"},
        {"UpdateHPAnim", 45, 100, 0.45, ""},
        {"UpdateMVAnim", 3, 4, 0.75, ""},
        {"UpdateHPRaw", 37, 100, 37, ""},
        {"UpdateMVRaw", 12, 20, 12, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.event) + " " + std::to_string(c.value) + "/" + std::to_string(c.maximum));
        // The pair not under test stays at 20 of 20, so a bar reading the wrong one would look
        // full and fail, for example, the row of 30 of 40.
        if (std::string(c.event).find("MV") != std::string::npos)
            points(20, 20, c.value, c.maximum);
        else
            points(c.value, c.maximum);
        auto b = bar(c.event);
        EXPECT_FALSE(b->_Initialized);
        run(10);  // the first update, 10 ms after the start
        EXPECT_TRUE(b->_Initialized);
        EXPECT_NEAR(b->_Pct, c.pct, 1e-12);
        EXPECT_NEAR(b->_DisplayPct, c.pct, 1e-12) << "the first update shows at once";
        // The value is cut off at 0 but not at the maximum: -5 is kept as 0, while 50 of 40 stays
        // 50 and just its share is clamped.
        EXPECT_EQ(b->_Val, std::max(c.value, 0));
        EXPECT_EQ(animation(*b), *c.animation ? c.animation : "ok");
    }
}

TEST_F(Gauges, TheDisplayStepsTowardsTheTargetUnderItsBlackCover) {
    points(40, 40);
    auto b = bar("UpdateHP");
    run(10);
    ASSERT_EQ(b->_DisplayPct, 0);
    auto drawn = paint(*b);
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].w, 0) << "a full bar: a cover of no width";

    // 30 of 40: thirteen frames of 0.02 up to 0.25, the last stopping there.
    points(30, 40);
    b->_customEvent_UpdatePct();
    for (int i = 0; i < 12; ++i) paint(*b);
    // Twelve additions of 0.02 gather rounding errors, hence the tolerance.
    EXPECT_NEAR(b->_DisplayPct, 0.24, 1e-9);
    // The step is taken before the cover is drawn: this thirteenth frame already shows a width of
    // 25 for 0.25, not the 24 of the frame before.
    drawn = paint(*b);
    EXPECT_DOUBLE_EQ(b->_DisplayPct, 0.25);
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_FALSE(drawn[0].text);
    EXPECT_EQ(drawn[0].colour, 0u);
    // The cover lies at the right end of the bar: 103 + 25 = 128.
    EXPECT_DOUBLE_EQ(drawn[0].x, 103);
    EXPECT_DOUBLE_EQ(drawn[0].y, 8);
    EXPECT_DOUBLE_EQ(drawn[0].w, 25);
    EXPECT_DOUBLE_EQ(drawn[0].h, 6);

    // Lowering stops at 0, not at the target: one step below, then back up.
    points(39, 40);
    b->_customEvent_UpdatePct();
    EXPECT_NEAR(b->_Pct, 0.025, 1e-12);
    // After eleven steps down the display is at 0.25 - 0.22 = 0.03, still above the target of
    // 0.025, so the twelfth carries it past to 0.01.
    for (int i = 0; i < 12; ++i) paint(*b);
    EXPECT_NEAR(b->_DisplayPct, 0.01, 1e-9);
    // A step up would give 0.03, beyond the target, so the display takes the target's own value
    // and the two compare exactly equal.
    paint(*b);
    EXPECT_EQ(b->_DisplayPct, b->_Pct);

    // Switched off: nothing drawn and the display stays; on again, it goes on.
    points(20, 40);
    b->_customEvent_UpdatePct();
    b->_customEvent_Deactivate();
    EXPECT_TRUE(paint(*b).empty());
    EXPECT_NEAR(b->_DisplayPct, 0.025, 1e-12);
    EXPECT_DOUBLE_EQ(b->_Pct, 0.5) << "updates go on while off";
    b->_customEvent_Activate();
    // The display resumes from where it stood, 0.025 + 0.02 = 0.045, and does not jump to the
    // target of 0.5.
    paint(*b);
    EXPECT_NEAR(b->_DisplayPct, 0.045, 1e-12);
}

TEST_F(Gauges, MovementRefillsShowAtOnceAndSpendingStepsDown) {
    points(20, 20, 10, 10);
    auto b = bar("UpdateMV");
    run(10);
    points(20, 20, 5, 10);
    b->_customEvent_UpdatePct();
    EXPECT_DOUBLE_EQ(b->_DisplayPct, 0) << "spending moves step by step";
    paint(*b);
    EXPECT_DOUBLE_EQ(b->_DisplayPct, 0.02);
    // From 0.02 about 24 more steps reach 0.5; the frames left over show that the display then
    // rests on the target without swinging around it.
    for (int i = 0; i < 30; ++i) paint(*b);
    EXPECT_DOUBLE_EQ(b->_DisplayPct, 0.5);
    points(20, 20, 9, 10);
    // The target falls from 0.5 to 0.1, and the display follows within the event, before any frame
    // is painted. A hit-point bar steps down in the same situation.
    b->_customEvent_UpdatePct();
    EXPECT_NEAR(b->_DisplayPct, 0.1, 1e-12) << "a refill shows at once";
    EXPECT_EQ(animation(*b), "ok");
}

TEST_F(Gauges, LabelAndAnimationMeter) {
    // The light meter: the fraction at once; no lit light reads -1 of -1, a
    // full meter.
    auto light = bar([](Bar& b) {
        b._UpdateBarEvent = "UpdateLightAnim";
        b._UseAnimationMeter = true;
        b._DrawBar = false;
    });
    run(10);
    // -1 / -1 is 1, which the meter shows as its last step, "10".
    EXPECT_DOUBLE_EQ(light->_Pct, 1);
    paint(*light);
    EXPECT_EQ(animation(*light), "10");

    // The meter has ten steps: 0.45 is 4.5 of them, shown as "4", or as "5" with _RoundUp. A full
    // 100 rounded up stays at "10", the highest animation there is.
    struct Case {
        std::int32_t hp;
        bool roundUp;
        const char* animation;
    } meters[] = {{45, false, "4"}, {45, true, "5"}, {0, false, "0"}, {100, true, "10"}};
    for (const Case& c : meters) {
        SCOPED_TRACE(c.hp);
        points(c.hp, 100);
        auto m = bar([&](Bar& b) {
            b._UpdateBarEvent = "UpdateHPAnim";
            b._UseAnimationMeter = true;
            b._RoundUp = c.roundUp;
        });
        run(10);
        paint(*m);
        EXPECT_EQ(animation(*m), c.animation);
    }

    // A raw bar with a label counts towards the new value by its speed.
    points(3, 100);
    auto raw = bar([](Bar& b) {
        b._UpdateBarEvent = "UpdateHPRaw";
        b._DrawBar = false;
        b._DrawLabel = true;
        b._UpdateSpeed = 0.5;
        b._LabelFont = painted::boxFont(9);
        b._XOffset = 4;
        b._YOffset = 2;
    });
    run(10);
    points(5, 100);
    raw->_customEvent_UpdatePct();
    // One frame moves the display from 3 by the speed of 0.5 to 3.5, on its way to 5. With
    // _DrawBar off the label is the single shape, placed at the offsets since the actor stands at
    // 0, 0.
    auto drawn = paint(*raw);
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_TRUE(drawn[0].text);
    EXPECT_DOUBLE_EQ(drawn[0].x, 4);
    EXPECT_DOUBLE_EQ(drawn[0].y, 2);
    EXPECT_EQ(drawn[0].h, 9);
    EXPECT_DOUBLE_EQ(raw->_DisplayPct, 3.5);

    // An event the bar lacks leaves it as it was.
    raw->_UpdateBarEvent = "UpdateNothing";
    points(50, 100);
    raw->_customEvent_UpdatePct();
    EXPECT_DOUBLE_EQ(raw->_Pct, 5);
}

TEST_F(Gauges, TheIconCountsStonesWhileItShowsTheSling) {
    const ActorTypePtr iconType = type(1439, 24, 16, 0xFF808080u, {"Sling", "Bomb", "sling"});
    // The icon finds its font among the resources, whereas a bar is given one in _LabelFont.
    resources->set(Design_783_783_A2IconBehavior::COUNT_FONT, runtime::Dynamic(painted::boxFont(7)));
    auto icon = attach<Design_783_783_A2IconBehavior>(actor(iconType, 0, 0), "A2 Icon Behavior",
                                                       "scripts.Design_783_783_A2IconBehavior",
                                                       [](Design_783_783_A2IconBehavior& i) { i._Active = false; });
    // The setup left _Active false, so attaching the behavior has switched it on. No run() follows
    // in this test: the icon counts and draws without having had its first update.
    EXPECT_TRUE(icon->_Active);
    EXPECT_FALSE(icon->_Initialized);
    const auto stone = game::actors::YObjectData::create(std::string("Stone"), std::string(), std::string());
    const auto pebble = game::actors::YObjectData::create(std::string("Pebble"), std::string(), std::string());
    Player::inventory.push_back(std::make_shared<game::actors::YObject>(pebble));
    // Cuts the inventory back to its first entry, the pebble, and adds n stones. The pebble must
    // already be in place; it keeps the inventory's size one above the expected count.
    const auto stones = [&](int n) {
        while (Player::inventory.size() > 1) Player::inventory.pop_back();
        for (int i = 0; i < n; ++i) Player::inventory.push_back(std::make_shared<game::actors::YObject>(stone));
    };
    const auto paintIcon = [&] {
        auto g = painted::context();
        icon->draw(g);
        return painted::shapes(*g);
    };
    const double oneDigit = painted::boxFont(7)->font->getTextWidth("5", 0);
    const double twoDigits = painted::boxFont(7)->font->getTextWidth("99", 0);
    // A second digit moves the label left from 16 to 13. From 100 stones on the label keeps the
    // width of "99", while _n still holds the full count.
    struct Case {
        int stones;
        double x, w;
    } cases[] = {{0, 16, oneDigit}, {9, 16, oneDigit}, {10, 13, twoDigits}, {99, 13, twoDigits}, {100, 13, twoDigits},
                 {150, 13, twoDigits}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stones);
        stones(c.stones);
        const auto drawn = paintIcon();
        ASSERT_EQ(drawn.size(), 1u);
        EXPECT_DOUBLE_EQ(drawn[0].x, c.x);
        EXPECT_DOUBLE_EQ(drawn[0].y, 2);
        EXPECT_DOUBLE_EQ(drawn[0].w, c.w);
        EXPECT_EQ(drawn[0].h, 7);
        EXPECT_EQ(icon->_n, c.stones);
    }

    // Another item, a name differing in case, or a pause: nothing, and the
    // count kept.
    for (const char* other : {"Bomb", "sling"}) {
        icon->actor.lock()->setAnimation(other);
        stones(3);
        EXPECT_TRUE(paintIcon().empty()) << other;
        EXPECT_EQ(icon->_n, 150);
    }
    icon->actor.lock()->setAnimation("Sling");
    // A static flag shared with the rest of the engine, so it is put back right after the paint.
    Engine::paused = true;
    EXPECT_TRUE(paintIcon().empty());
    Engine::paused = false;
    // The label event does not recount: _n stays 150 although three stones are carried, and
    // becomes 3 with the next frame drawn.
    icon->_customEvent_UpdateLabel();
    EXPECT_EQ(icon->_n, 150);
    EXPECT_EQ(paintIcon().size(), 1u);
    EXPECT_EQ(icon->_n, 3);
}

}  // namespace
}  // namespace room_test
