/*
 * Runs the scene transitions by hand over a small stage and checks their flags, offsets and drawn
 * pixels. TransitionStage points the static Engine at fresh layers, step() gives 10 ms at a time
 * to the tweens and then to the active transition, and frame() lets it draw and returns the whole
 * screen. A duration in seconds is thus a hundred times as many steps, so 0.1 s takes ten. The
 * stage has to exist before the transition, because a constructor may already read the screen size
 * from Engine. Transitions on one stage share its transition layer, so a cover left there hides
 * what a later check wants to see.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "com/corvex/graphics/transitions/BlindsTransition.h"
#include "com/corvex/graphics/transitions/BubblesTransition.h"
#include "com/corvex/graphics/transitions/CircleTransition.h"
#include "com/corvex/graphics/transitions/CrossfadeTransition.h"
#include "com/corvex/graphics/transitions/FadeInTransition.h"
#include "com/corvex/graphics/transitions/FadeOutTransition.h"
#include "com/corvex/graphics/transitions/PixelizeTransition.h"
#include "com/corvex/graphics/transitions/RectangleTransition.h"
#include "com/corvex/graphics/transitions/SlideTransition.h"
#include "corvex/graphics/ScreenTestSupport.h"
#include "corvex/graphics/transitions/TransitionStage.h"
#include "platform/display/Point.h"
#include "runtime/ClassInfo.h"
#include "runtime/ClassRegistry.h"

using namespace com::corvex::graphics::transitions;
using platform::Image;
using screen_test::Traces;
using transition_test::TransitionStage;

namespace {

// The same colour in two types: the constructors take it as a signed 32-bit value, while pixels
// are compared as unsigned ones.
constexpr std::int32_t kTransitionCover = static_cast<std::int32_t>(0xFF336699u);
constexpr uint32_t kTransitionCoverShown = 0xFF336699u;

// Builds a transition through the class registry, with its arguments as dynamic values, so that
// conversions and defaults for null are exercised too. The cast is unchecked: the name must belong
// to a class derived from Transition. A null result stays null, which the caller can test.
std::shared_ptr<Transition> transitionByName(const char* name, runtime::List args) {
    return std::static_pointer_cast<Transition>(
        runtime::classes::create(std::string("com.corvex.graphics.transitions.") + name, args));
}

}  // namespace

TEST(Transition, TheBaseHoldsItsFlagsAndDrawsNothing) {
    // A duration of zero makes a transition active and complete at construction, without a start.
    Transition none(0);
    EXPECT_TRUE(none.isActive());
    EXPECT_TRUE(none.isComplete());
    Transition idle(1.0);
    EXPECT_FALSE(idle.isActive() || idle.isComplete());
    // In the base class start, update, draw and cleanup leave both flags alone; completion has to
    // come from stop or from a derived class.
    idle.start();
    idle.update(10);
    idle.draw(nullptr);
    idle.cleanup();
    EXPECT_FALSE(idle.isActive() || idle.isComplete());
    EXPECT_FALSE(idle.direction);
    idle.stop();
    EXPECT_TRUE(idle.isComplete());
    EXPECT_FALSE(idle.isActive());
    // Deactivating clears the active flag only, whereas stop above also marks the transition
    // complete. Reset then clears completion, so the two flags have to be read separately.
    none.deactivate();
    EXPECT_FALSE(none.isActive());
    EXPECT_TRUE(none.isComplete());
    none.reset();
    EXPECT_FALSE(none.isComplete());
    EXPECT_EQ(idle.getDuration(), 1.0);

    // A null duration given by name counts as zero, hence complete at once.
    auto byName = transitionByName("Transition", {runtime::Dynamic()});
    ASSERT_TRUE(byName);
    EXPECT_TRUE(byName->isComplete());
    EXPECT_EQ(byName->toString(), "Transition");
    const runtime::ClassInfo* cls = runtime::classes::find("com.corvex.graphics.transitions.Transition");
    EXPECT_EQ(Transition::IN, "in");
    EXPECT_EQ(Transition::OUT, "out");
    EXPECT_EQ(Transition::THROUGH, "through");
    ASSERT_TRUE(cls->findStaticField("THROUGH"));
}

TEST(FadeTransitions, OpacityFollowsTheTweenStepByStep) {
    TransitionStage s(48, 36);
    auto out = std::make_shared<FadeOutTransition>(0.05);
    EXPECT_EQ(out->color, static_cast<std::int32_t>(0xFF000000u));
    EXPECT_EQ(out->direction, Transition::IN);
    out->start();
    EXPECT_TRUE(out->isActive());
    EXPECT_EQ(out->rect->alpha(), 0);
    // The rectangle is four units larger than the 48 x 36 screen in both directions.
    EXPECT_EQ(out->rect->width(), 52);
    EXPECT_EQ(out->rect->height(), 40);
    for (int k = 1; k <= 5; ++k) {
        s.step(*out, 1);
        EXPECT_NEAR(out->rect->alpha(), std::fmin(10.0 * k, 50) / 50, 1e-9) << k;
        EXPECT_EQ(out->isComplete(), k == 5) << k;
    }
    // Row 30 lies below the scene picture, which is 27 rows high (36 * 3 / 4), so without the
    // cover this pixel would show the background colour.
    EXPECT_EQ(s.frame(*out).at(20, 30), 0xFF000000u);

    auto in = std::make_shared<FadeInTransition>(0.25, 0x123456);
    EXPECT_EQ(in->direction, Transition::IN);
    in->start();
    EXPECT_EQ(in->rect->alpha(), 1);
    // Thirteen steps are 130 of 250 ms, so the alpha that began at 1 is 1 - 130 / 250 = 0.48.
    s.step(*in, 13);
    EXPECT_NEAR(in->rect->alpha(), 0.48, 1e-9);

    // A second cleanup must be harmless. The rectangle is released and leaves the layer, but the
    // tween object stays readable afterwards.
    out->cleanup();
    out->cleanup();
    in->cleanup();
    EXPECT_FALSE(out->rect);
    EXPECT_TRUE(out->rectAlpha);
    EXPECT_EQ(s.onLayer(), 0);
}

// Only the low 24 bits of the colour count and the fill is always opaque: 0x80000000 has none of
// them set and so shows as 0xFF000000.
TEST(FadeTransitions, OnlyTheLowColourBitsReachTheOpaqueFill) {
    const std::pair<std::int32_t, uint32_t> colours[] = {
        {0x123456, 0xFF123456u},
        {0, 0xFF000000u},
        {static_cast<std::int32_t>(0xFF000000u), 0xFF000000u},
        {static_cast<std::int32_t>(0x80000000u), 0xFF000000u},
    };
    for (const auto& [colour, shown] : colours) {
        // A new stage for each colour gives an empty layer, since the rectangle of the previous
        // round is not cleaned up.
        TransitionStage s(48, 36);
        auto out = std::make_shared<FadeOutTransition>(0.01, colour);
        out->start();
        // One step covers the whole 10 ms duration, so the rectangle is fully opaque when the last
        // corner pixel is read.
        s.step(*out, 1);
        EXPECT_EQ(s.frame(*out).at(47, 35), shown) << std::hex << colour;
    }
    auto byName = transitionByName("FadeInTransition", {runtime::Dynamic(0.5), runtime::Dynamic()});
    EXPECT_EQ(std::static_pointer_cast<FadeInTransition>(byName)->color, static_cast<std::int32_t>(0xFF000000u));
    // A fractional colour is truncated, not rounded: 255.9 becomes 255.
    auto fromNumber = transitionByName("FadeOutTransition", {runtime::Dynamic(0.5), runtime::Dynamic(255.9)});
    EXPECT_EQ(std::static_pointer_cast<FadeOutTransition>(fromNumber)->color, 255);
}

// The copy is taken in start and must not follow later changes: the leave rectangle is removed and
// the scene replaced afterwards, yet the old green screen still shows until it has faded.
TEST(CrossfadeTransition, CopiesTheWholeScreenOnceAndFadesItOut) {
    TransitionStage s(48, 36);
    // A leave transition's rectangle is on the layer when the copy is made.
    auto leave = std::make_shared<FadeOutTransition>(0.01, 0x00FF00);
    leave->start();
    // This step makes the green rectangle fully opaque before the copy is taken; without it the
    // copy would show the old scene through it.
    s.step(*leave, 1);
    auto enter = std::make_shared<CrossfadeTransition>(s.root, 0.1);
    enter->start();
    // The leave transition may be cleaned up only after the enter transition has started, or the
    // green would be missing from the copy.
    leave->cleanup();
    s.nextScene();
    EXPECT_EQ(enter->rect->width(), 48);
    EXPECT_EQ(enter->bitmap->getPixel32(30, 30), 0xFF00FF00u);
    EXPECT_EQ(s.frame(*enter).at(30, 30), 0xFF00FF00u);
    // Ten steps use up the 100 ms, so the copy is fully transparent and the frame equals the plain
    // screen.
    s.step(*enter, 10);
    EXPECT_TRUE(enter->isComplete());
    EXPECT_EQ(s.frame(*enter).pixels, s.shown().pixels);
    enter->cleanup();
    EXPECT_FALSE(enter->oldImg);
    EXPECT_FALSE(enter->bitmap);
    enter->cleanup();
    EXPECT_EQ(s.onLayer(), 0);
}

// The direction names the side the new scene comes from. It starts one screen size away on that
// side, and the tween's distance is the opposite offset, so both images move by the same amount
// and the new one ends at zero: for left, -480 + 480 = 0.
TEST(SlideTransition, TheDirectionSetsTheOffsetsAndTheImagesMoveTogether) {
    TransitionStage s(480, 432);
    auto left = std::make_shared<SlideTransition>(s.engine->master, s.engine->colorLayer, 0.5, "left");
    EXPECT_EQ(left->newSceneMatrix->tx, -480);
    EXPECT_EQ(left->tx, 480);
    EXPECT_FALSE(left->direction);
    auto down = std::make_shared<SlideTransition>(s.engine->master, s.engine->colorLayer, 0.5, "down");
    EXPECT_EQ(down->newSceneMatrix->ty, 432);
    EXPECT_EQ(down->ty, -432);
    auto up = std::make_shared<SlideTransition>(s.engine->master, s.engine->colorLayer, 0.5, "up");
    EXPECT_EQ(up->newSceneMatrix->ty, -432);
    EXPECT_EQ(up->ty, 432);

    auto right = std::make_shared<SlideTransition>(s.engine->master, s.engine->colorLayer, 0.5, "right");
    right->start();
    // After 250 of 500 ms both images have moved 240 to the left: the old one from 0 to -240, the
    // new one from 480 to 240.
    s.step(*right, 25);
    EXPECT_EQ(right->oldSceneMatrix->tx, -240);
    EXPECT_EQ(right->newSceneMatrix->tx, 240);
    EXPECT_FALSE(right->isComplete());
    s.step(*right, 25);
    EXPECT_TRUE(right->isComplete());
    EXPECT_EQ(right->newSceneMatrix->tx, 0);
    right->cleanup();
    // Cleanup drops the scene sprite but keeps the colour layer reference, and has to bear being
    // called again.
    EXPECT_FALSE(right->sceneSpr);
    EXPECT_TRUE(right->sceneCol);
    right->cleanup();
    EXPECT_EQ(s.onLayer(), 0);
}

// Directions are matched by exact case, so "Up" and "LEFT" fail just as an empty or null one does.
// A refused slide has no offsets and is complete from construction, so whoever waits for its end
// is not held up.
TEST(SlideTransition, AnUnknownDirectionIsTracedAndCompleteAtOnce) {
    TransitionStage s(48, 36);
    const runtime::NullableText unknown[] = {std::string("Up"), std::string("LEFT"), std::string(""), std::nullopt};
    for (const auto& direction : unknown) {
        // Created inside the loop so that the one expected line belongs to this direction alone.
        Traces traces;
        SlideTransition t(s.engine->master, s.engine->colorLayer, 0.5, direction);
        EXPECT_TRUE(t.isComplete());
        EXPECT_EQ(traces.lines, std::vector<std::string>{"Invalid slide direction: " + direction.value_or("null")});
        EXPECT_EQ(t.tx, 0);
        EXPECT_EQ(t.newSceneMatrix->tx, 0);
    }
    // The constants are read when the slide is made.
    SlideTransition::SLIDE_LEFT = "west";
    // With the constant changed, "west" is accepted and travels the full 48, while "left" below no
    // longer matches and is refused.
    SlideTransition west(s.engine->master, s.engine->colorLayer, 0.5, "west");
    Traces traces;
    SlideTransition left(s.engine->master, s.engine->colorLayer, 0.5, "left");
    // The constant is static and shared with the other tests, so it is put back here. Both slides
    // were decided at construction, which is why the checks after this line still see the earlier
    // value.
    SlideTransition::SLIDE_LEFT = "left";
    EXPECT_EQ(west.tx, 48);
    EXPECT_TRUE(left.isComplete());
    EXPECT_EQ(traces.lines.size(), 1u);
}

// An "in" window opens from nothing to the full screen and an "out" window closes again. The two
// also differ at their start: "in" covers the screen before any draw, "out" leaves it visible.
TEST(RectangleTransition, TheWindowIsCentredAndShowsTheSceneInPlace) {
    TransitionStage s(48, 36);
    // Taken without the HUD, so that equality with it also proves that the HUD is hidden while the
    // transition lies on top.
    const Image scene = s.sceneAlone();
    auto in = std::make_shared<RectangleTransition>("in", 0.1, kTransitionCover);
    EXPECT_EQ(in->endWidth, 48);
    EXPECT_EQ(in->endHeight, 36);
    in->start();
    // Covered from the start, before any draw.
    for (uint32_t p : s.shown().pixels) ASSERT_EQ(p, kTransitionCoverShown);
    s.step(*in, 5);
    Image half = s.frame(*in);
    // A window of 24 x 18 at (12, 9), the HUD under the transition covered.
    EXPECT_EQ(half.at(12, 9), scene.at(12, 9));
    // The last pixel inside the window: 12 + 24 - 1 = 35 and 9 + 18 - 1 = 26. The next three
    // checks lie just outside its left, right and bottom edges.
    EXPECT_EQ(half.at(35, 26), scene.at(35, 26));
    EXPECT_EQ(half.at(11, 9), kTransitionCoverShown);
    EXPECT_EQ(half.at(36, 26), kTransitionCoverShown);
    EXPECT_EQ(half.at(12, 27), kTransitionCoverShown);
    s.step(*in, 5);
    EXPECT_EQ(s.frame(*in).pixels, scene.pixels);
    // The cover must leave the layer first, because the next transition is expected to show the
    // HUD right after its start.
    in->cleanup();

    auto out = std::make_shared<RectangleTransition>("out", 0.1, kTransitionCover);
    EXPECT_EQ(out->beginWidth, 48);
    out->start();
    // The point (4, 3) lies within the HUD marker, which spans columns 2 to 7 and rows 2 to 5.
    EXPECT_EQ(s.shown().at(4, 3), transition_test::TransitionStage::kHud | 0xFF000000u);
    s.step(*out, 10);
    for (uint32_t p : s.frame(*out).pixels) ASSERT_EQ(p, kTransitionCoverShown);

    Traces traces;
    // Only "in" and "out" are accepted here; another direction, or null, is traced and leaves the
    // transition complete.
    RectangleTransition through("through", 1, 0);
    EXPECT_TRUE(through.isComplete());
    EXPECT_EQ(traces.lines, std::vector<std::string>{"Invalid transition direction: through"});
    RectangleTransition none(std::nullopt, 1, 0);
    EXPECT_EQ(traces.lines.back(), "Invalid transition direction: null");
}

// The screen is divided into enough square cells to cover it, and the excess is shared between
// both edges. For size 15, 432 / 15 = 28.8 needs 29 rows, which overflow by 29 * 15 - 432 = 3,
// while 32 columns fit exactly.
TEST(PixelizeTransition, CellsFollowTheWorkedExample) {
    TransitionStage s(480, 432);
    const Image scene = s.sceneAlone();
    auto at = [&](int x, int y) { return scene.at(x, y); };
    {
        auto p15 = std::make_shared<PixelizeTransition>(1.0, 15, 15);
        p15->start();
        // Both sizes are equal, so the passing of time does not change the cell size.
        s.step(*p15, 1);
        p15->draw(nullptr);
        EXPECT_EQ(p15->c, 32);
        EXPECT_EQ(p15->r, 29);
        EXPECT_EQ(p15->xOverflow, 0);
        EXPECT_EQ(p15->yOverflow, 3);
        EXPECT_EQ(p15->halfSize, 7);
        const auto& shown = *p15->displayImg;
        // The first row of cells begins at y = -2, so it shows rows 0 to 12 and its middle is -2 +
        // 7 = 5. The next rows begin at 13 and 28 and take their colour from rows 20 and 35.
        EXPECT_EQ(shown.getPixel32(0, 0), at(7, 5));
        EXPECT_EQ(shown.getPixel32(14, 12), at(7, 5));
        EXPECT_EQ(shown.getPixel32(15, 0), at(22, 5));
        EXPECT_EQ(shown.getPixel32(0, 13), at(7, 20));
        EXPECT_EQ(shown.getPixel32(14, 27), at(7, 20));
        EXPECT_EQ(shown.getPixel32(0, 28), at(7, 35));
        p15->cleanup();
    }
    {
        auto p7 = std::make_shared<PixelizeTransition>(1.0, 7, 7);
        p7->start();
        p7->draw(nullptr);
        // For size 7, 69 columns make 483 and overflow by 3, and 62 rows make 434 and overflow by
        // 2.
        EXPECT_EQ(p7->c, 69);
        EXPECT_EQ(p7->r, 62);
        EXPECT_EQ(p7->xOverflow, 3);
        EXPECT_EQ(p7->yOverflow, 2);
        // The rectangle is reused for the cells and ends one cell past the last row: it starts at
        // -1, half the overflow, and advances 62 times by 7.
        EXPECT_EQ(p7->pixelRect->y, -1 + 62 * 7);
        p7->cleanup();
    }
}

TEST(PixelizeTransition, ThePixelSizeIsTheTweenValueTruncated) {
    TransitionStage s(48, 36);
    const Image scene = s.sceneAlone();
    auto in = std::make_shared<PixelizeTransition>(1.4, 15, 1);
    in->start();
    EXPECT_EQ(in->displayBitmap->parent(), s.engine->transitionLayer.get());
    // After 1290 of 1400 ms the size is 15 - 14 * 1290 / 1400 = 2.1. Truncated to 2 it gives 48 /
    // 2 = 24 columns, where rounding up to 3 would give 16.
    s.step(*in, 129);
    in->draw(nullptr);
    EXPECT_EQ(in->c, 24);  // pixel size 2.1, truncated
    // At 1310 ms the size is 1.9, truncated to 1. Each cell is then one pixel, so the picture
    // equals the scene although the tween has not ended.
    s.step(*in, 2);
    in->draw(nullptr);
    EXPECT_EQ(in->displayImg->toImage().pixels, scene.pixels);
    in->cleanup();
    EXPECT_EQ(s.onLayer(), 0);
}

// Either end of the size range may cause the refusal, and the trace names the offending one: 0 for
// (0, 15) and for (15, 0), -3 for (-3, 1).
TEST(PixelizeTransition, PixelSizesBelowOneAreRefused) {
    TransitionStage s(48, 36);
    for (auto [first, last] : {std::pair{0, 15}, std::pair{15, 0}, std::pair{-3, 1}}) {
        Traces traces;
        auto t = std::make_shared<PixelizeTransition>(1.0, first, last);
        EXPECT_TRUE(t->isComplete());
        const std::string refused = std::to_string(first < 1 ? first : last);
        EXPECT_EQ(traces.lines, std::vector<std::string>{"Invalid pixel size: " + refused});
        // Reset and started as a leave transition, it ends at once.
        t->reset();
        // Reset has cleared the completion set by the constructor, so start itself has to complete
        // a refused transition again, and without adding anything to the layer.
        t->start();
        EXPECT_TRUE(t->isComplete());
        EXPECT_EQ(s.onLayer(), 0);
        t->draw(nullptr);
        t->cleanup();
    }
    // Sizes written by name after the start cannot make a draw divide.
    auto t = std::make_shared<PixelizeTransition>(1.0, 4, 4);
    t->start();
    // Written straight into the tween, this passes by the constructor's check. Truncated it would
    // be zero, yet the draw must still yield the unpixelized scene.
    t->pixelSizeTween->value = 0.5;
    t->draw(nullptr);
    EXPECT_EQ(t->displayImg->toImage().pixels, s.sceneAlone().pixels);
    t->cleanup();
}

// The full radius reaches from the centre to a corner: the root of 240 * 240 + 216 * 216 is about
// 322.9, taken as 323. An unknown direction is not refused here; it keeps both radii at zero and
// runs for its duration without a trace.
TEST(CircleTransition, TheCircleGrowsToHalfTheDiagonal) {
    TransitionStage s(480, 432);
    CircleTransition in("in", 1);
    EXPECT_EQ(in.beginRadius, 0);
    EXPECT_EQ(in.endRadius, 323);
    CircleTransition out("out", 1);
    EXPECT_EQ(out.beginRadius, 323);
    EXPECT_EQ(out.endRadius, 0);
    Traces traces;
    CircleTransition other("sideways", 1);
    EXPECT_EQ(other.beginRadius, 0);
    EXPECT_EQ(other.endRadius, 0);
    EXPECT_FALSE(other.isComplete());
    EXPECT_TRUE(traces.lines.empty());
    EXPECT_EQ(in.color, static_cast<std::int32_t>(0xFF000000u));
}

TEST(CircleTransition, InCoversAtOnceOutOnlyFromItsFirstDraw) {
    TransitionStage s(48, 36);
    const Image scene = s.sceneAlone();
    auto in = std::make_shared<CircleTransition>("in", 0.1, kTransitionCover);
    in->start();
    for (uint32_t p : s.shown().pixels) ASSERT_EQ(p, kTransitionCoverShown);
    s.step(*in, 10);
    // The corner is the point farthest from the centre, so seeing the scene there shows that the
    // circle has opened completely.
    EXPECT_EQ(s.frame(*in).at(0, 0), scene.at(0, 0));
    in->cleanup();
    auto out = std::make_shared<CircleTransition>("out", 0.1, kTransitionCover);
    out->start();
    // Read through shown(), which does not draw the transition: an "out" circle leaves the HUD
    // visible until its first draw.
    EXPECT_EQ(s.shown().at(4, 3), transition_test::TransitionStage::kHud | 0xFF000000u);
    s.step(*out, 10);
    for (uint32_t p : s.frame(*out).pixels) ASSERT_EQ(p, kTransitionCoverShown);
    auto other = std::make_shared<CircleTransition>("through", 0.1, kTransitionCover);
    other->start();
    for (uint32_t p : s.frame(*other).pixels) ASSERT_EQ(p, kTransitionCoverShown);
}

// Checks the default bubble count at two scales. The 6 x 6 grid has cells of 432 / 6 = 72 and is
// centred with (480 - 6 * 72) / 2 = 24 on the left. The end radius is the cell's diagonal, 72 *
// 1.414 = 101.8, taken as 102, so a bubble fills its cell wherever its centre lies in it.
TEST(BubblesTransition, TheGridFollowsTheScreen) {
    struct Case {
        double scale;
        double cell, x0, endRadius;
    };
    for (const Case& c : {Case{1, 72, 24, 102}, Case{2, 144, 48, 204}}) {
        TransitionStage s(480, 432, c.scale);
        auto t = std::make_shared<BubblesTransition>("out", 1);
        t->start();
        EXPECT_EQ(t->screenWidth, 480 * c.scale);
        EXPECT_EQ(t->drawBitmap->width(), 480 * c.scale);
        EXPECT_EQ(t->endRadius, c.endRadius);
        EXPECT_EQ(t->beginRadius, 0);
        ASSERT_EQ(t->bubblePositions->size(), 36u);
        for (size_t i = 0; i < 36; ++i) {
            auto p = (*t->bubblePositions)[i].objectAs<platform::Point>();
            // Positions are stored row by row: i % 6 is the column and i / 6 the row, so bubble 8
            // belongs to column 2 of row 1.
            const double cornerX = c.x0 + (i % 6) * c.cell, cornerY = (i / 6) * c.cell;
            EXPECT_GE(p->x, cornerX);
            EXPECT_LE(p->x, cornerX + c.cell);
            EXPECT_GE(p->y, cornerY);
            EXPECT_LE(p->y, cornerY + c.cell);
            EXPECT_EQ(p->x, std::floor(p->x));
        }
        t->cleanup();
    }
}

// "In" bubbles open a cover that is there from the start, "out" bubbles grow into one, and an
// unknown direction covers nothing even halfway through.
TEST(BubblesTransition, WhatTheBubblesShowDependsOnTheDirection) {
    TransitionStage s(48, 36);
    const Image scene = s.sceneAlone();
    auto in = std::make_shared<BubblesTransition>("in", 0.1, 50, kTransitionCover);
    in->start();
    for (uint32_t p : s.shown().pixels) ASSERT_EQ(p, kTransitionCoverShown);
    auto out = std::make_shared<BubblesTransition>("out", 0.1, 50, kTransitionCover);
    out->start();
    // The first cover is taken away after the second transition has started but before the frame
    // is read, so the HUD can be seen while the "out" bubbles still have radius zero.
    in->cleanup();
    EXPECT_EQ(s.frame(*out).at(4, 3), transition_test::TransitionStage::kHud | 0xFF000000u);
    s.step(*out, 10);
    for (uint32_t p : s.frame(*out).pixels) ASSERT_EQ(p, kTransitionCoverShown);
    // Removes the full cover, which would otherwise hide the HUD and scene checked for the unknown
    // direction.
    out->cleanup();
    auto other = std::make_shared<BubblesTransition>("sideways", 0.1, 50, kTransitionCover);
    other->start();
    s.step(*other, 5);
    EXPECT_EQ(s.frame(*other).at(4, 3), transition_test::TransitionStage::kHud | 0xFF000000u);
    EXPECT_EQ(s.frame(*other).at(30, 20), scene.at(30, 20));
}

// The refusal happens by the end of start: one trace line, complete, and nothing on the layer.
// Draw and cleanup must still be callable afterwards.
TEST(BubblesTransition, AGridWithoutRowsOrColumnsIsRefused) {
    for (std::int32_t wished : {0, 1, -5}) {
        TransitionStage s(480, 432);
        Traces traces;
        auto t = std::make_shared<BubblesTransition>("in", 1, wished);
        t->start();
        EXPECT_TRUE(t->isComplete()) << wished;
        EXPECT_EQ(traces.lines, std::vector<std::string>{"Invalid number of bubbles: " + std::to_string(wished)});
        EXPECT_EQ(s.onLayer(), 0);
        t->draw(nullptr);
        t->cleanup();
    }
    // No screen at all gives no grid either.
    TransitionStage none(0, 0);
    Traces traces;
    auto t = std::make_shared<BubblesTransition>("in", 1);
    t->start();
    EXPECT_TRUE(t->isComplete());
    // A tall screen whose grid has rows but no column.
    TransitionStage tall(4, 400);
    auto thin = std::make_shared<BubblesTransition>("out", 1, 2);
    thin->start();
    EXPECT_TRUE(thin->isComplete());
}

// Four slots of 48 / 4 = 12 are half filled after 5 of 10 steps. For "out" the cover takes columns
// 0 to 5 of each slot; for "in" it has withdrawn to columns 6 to 11.
TEST(BlindsTransition, StripsGrowFromTheLeftOrShrinkToTheRightOfTheirSlots) {
    TransitionStage s(48, 36);
    const Image scene = s.sceneAlone();
    auto out = std::make_shared<BlindsTransition>("out", 0.1, 4, kTransitionCover);
    EXPECT_EQ(out->endBlindWidth, 12);
    out->start();
    s.step(*out, 5);  // strips 6 wide
    Image half = s.frame(*out);
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(half.at(12 * k, 20), kTransitionCoverShown) << k;
        EXPECT_EQ(half.at(12 * k + 5, 35), kTransitionCoverShown) << k;
        // Row 20 lies within the scene picture and below the HUD marker, so the uncovered pixel
        // can be compared with the scene alone.
        EXPECT_EQ(half.at(12 * k + 6, 20), scene.at(12 * k + 6, 20)) << k;
    }
    out->cleanup();
    auto in = std::make_shared<BlindsTransition>("in", 0.1, 4, kTransitionCover);
    EXPECT_EQ(in->beginBlindWidth, 12);
    in->start();
    for (uint32_t p : s.shown().pixels) ASSERT_EQ(p, kTransitionCoverShown);
    s.step(*in, 5);
    half = s.frame(*in);
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(half.at(12 * k + 5, 20), scene.at(12 * k + 5, 20)) << k;
        EXPECT_EQ(half.at(12 * k + 6, 20), kTransitionCoverShown) << k;
        EXPECT_EQ(half.at(12 * k + 11, 20), kTransitionCoverShown) << k;
    }
    EXPECT_EQ(in->blindRect->height, 36);
    EXPECT_EQ(in->blindRect->y, 0);
    in->cleanup();

    Traces traces;
    BlindsTransition through("through", 1, 10, 0);
    EXPECT_TRUE(through.isComplete());
    EXPECT_EQ(traces.lines, std::vector<std::string>{"Invalid transition direction: through"});
    // No slot at all draws no strip.
    auto none = std::make_shared<BlindsTransition>("out", 0.1, 0, kTransitionCover);
    none->start();
    s.step(*none, 5);
    EXPECT_EQ(s.frame(*none).at(30, 20), scene.at(30, 20));
}

// Half a millisecond is under the tween's smallest step, so it ends within start with no update.
// The transition is then complete but still active, so it can be drawn and cleaned up like one
// that ran normally.
TEST(Transitions, ATweenBelowAMillisecondCompletesInsideStart) {
    TransitionStage s(48, 36);
    const std::vector<std::shared_ptr<Transition>> kinds = {
        std::make_shared<FadeOutTransition>(0.0005),
        std::make_shared<FadeInTransition>(0.0005),
        std::make_shared<CrossfadeTransition>(s.root, 0.0005),
        std::make_shared<SlideTransition>(s.engine->master, s.engine->colorLayer, 0.0005, "left"),
        std::make_shared<RectangleTransition>("in", 0.0005, 0),
        std::make_shared<PixelizeTransition>(0.0005, 15, 1),
        std::make_shared<CircleTransition>("out", 0.0005),
        std::make_shared<BubblesTransition>("out", 0.0005),
        std::make_shared<BlindsTransition>("in", 0.0005, 10, 0),
    };
    for (const auto& t : kinds) {
        // Only a duration of zero completes in the constructor; a tiny one has to wait for start.
        EXPECT_FALSE(t->isComplete()) << t->toString();
        t->start();
        EXPECT_TRUE(t->isActive()) << t->toString();
        EXPECT_TRUE(t->isComplete()) << t->toString();
        t->draw(nullptr);
        t->cleanup();
        t->cleanup();
    }
    EXPECT_EQ(s.onLayer(), 0);
}

// Optional arguments may be left out or passed as null; both lead to the default, as for the
// circle's colour and the number of blinds.
TEST(Transitions, EveryKindIsMadeByNameWithItsDefaults) {
    TransitionStage s(48, 36);
    auto circle = std::static_pointer_cast<CircleTransition>(
        transitionByName("CircleTransition", {runtime::Dynamic(std::string("in")), runtime::Dynamic(0.5)}));
    EXPECT_EQ(circle->color, static_cast<std::int32_t>(0xFF000000u));
    auto bubbles = std::static_pointer_cast<BubblesTransition>(
        transitionByName("BubblesTransition", {runtime::Dynamic(std::string("out")), runtime::Dynamic(0.5)}));
    EXPECT_EQ(bubbles->numBubbles, 50);
    auto blinds = std::static_pointer_cast<BlindsTransition>(transitionByName(
        "BlindsTransition", {runtime::Dynamic(std::string("out")), runtime::Dynamic(0.5), runtime::Dynamic()}));
    EXPECT_EQ(blinds->numBlinds, 10);
    auto pixelize = std::static_pointer_cast<PixelizeTransition>(
        transitionByName("PixelizeTransition", {runtime::Dynamic(0.5), runtime::Dynamic(15), runtime::Dynamic(1)}));
    EXPECT_EQ(pixelize->beginPixelSize, 15);
    auto slide = transitionByName("SlideTransition", {runtime::Dynamic(s.engine->master),
                                                      runtime::Dynamic(s.engine->colorLayer), runtime::Dynamic(),
                                                      runtime::Dynamic(std::string("down"))});
    // The null duration passed above arrives as zero.
    EXPECT_EQ(slide->getDuration(), 0);
    auto rectangle = transitionByName("RectangleTransition", {runtime::Dynamic(std::string("out")),
                                                              runtime::Dynamic(0.5), runtime::Dynamic(7)});
    EXPECT_EQ(rectangle->getField("beginWidth").toInt(), 48);
    auto crossfade = transitionByName("CrossfadeTransition", {runtime::Dynamic(s.root), runtime::Dynamic(0.2)});
    // Methods are reached as fields and called with an empty argument list, the way code that
    // knows only names would do it.
    crossfade->getField("start").call({});
    EXPECT_TRUE(crossfade->getField("active").toBool());
    crossfade->getField("cleanup").call({});
    for (auto& t : {std::shared_ptr<Transition>(circle), std::shared_ptr<Transition>(bubbles),
                    std::shared_ptr<Transition>(blinds), std::shared_ptr<Transition>(pixelize), slide, rectangle,
                    crossfade})
        EXPECT_EQ(t->className().rfind("com.corvex.graphics.transitions.", 0), 0u);
}
