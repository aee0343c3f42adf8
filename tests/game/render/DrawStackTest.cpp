// The bucketed draw stack: the bucket of a grid point and its clamp, the
// view box, the preparation of the buckets, bucket membership, the camera
// and its moves, sector visibility, the frame (what it draws, where, and
// what it culls) with the frame around the view box, and the triangle
// buckets of the wall optimisation.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "com/corvex/graphics/G.h"
#include "corvex/graphics/GFixtures.h"
#include "game/actors/YCamera.h"
#include "game/iso/IsoStage.h"
#include "game/iso/StageMap.h"
#include "game/render/MapDrawStack.h"
#include "platform/assets/Image.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Graphics.h"
#include "platform/display/Shape.h"

namespace {

using namespace iso_test;
using com::corvex::graphics::G;

/// The traces but the error log's own lines.
std::vector<std::string> plain(const std::vector<std::string>& lines) {
    std::vector<std::string> out;
    // Searching backwards from position 0 can match only at the start of the line, so this is a
    // prefix check: a line that merely contains the words further in is kept.
    for (const auto& l : lines)
        if (l.rfind("BrenicEngine Error ", 0) != 0) out.push_back(l);
    return out;
}

// Common ground for the cases below. Actors are placed by grid point, a frame is drawn into a
// recorded command list, and the commands are then compared as text.
struct DrawStackScene : IsoStage {
    std::shared_ptr<G> g;
    // The sizes tell the images apart in the recorded rectangles: body is 16 x 16, picture 32 x 48
    // and glow 32 x 16.
    ActorTypePtr body, picture, glow;
    void SetUp() override {
        IsoStage::SetUp();
        g = std::make_shared<G>();
        g->graphics = std::make_shared<platform::Graphics>();
        // The engine and the fixture share one object, so a case that swaps g->graphics later
        // redirects the engine's drawing as well.
        engine->g = g;
        body = type(1, 16, 16);
        picture = type(2, 32, 48);
        glow = type(3, 32, 16);
    }
    /// A free-standing isometric actor at the grid point (level by the strip
    /// of a Stacked Map), its image a companion of `picture`.
    ActorPtr place(double gx, double gy, std::int32_t level) {
        // Levels lie side by side along x, so a level is added as whole grid widths and y stays as
        // given.
        ActorPtr a = actor(body, gx + BrenicIsometric::gridWidth * level, gy);
        IsometricActor::makeIsometric(a, 0, picture);
        return a;
    }
    /// The rectangles drawn so far, then the commands cleared.
    std::vector<std::string> rects() {
        std::vector<std::string> out;
        for (const auto& c : g_fixtures::commandsOf(*g->graphics))
            if (c.rfind("rect ", 0) == 0) out.push_back(c);
        // Clearing here makes each call return just what was drawn since the last one. A call
        // whose result is dropped serves to discard earlier commands.
        g->graphics->clear();
        return out;
    }
    // Builds the expected text with default stream formatting, so whole numbers carry no decimals
    // and a half shows as .5. It has to match the recorded command character for character.
    static std::string rect(double x, double y, double w, double h) {
        std::ostringstream s;
        s << "rect " << x << ' ' << y << ' ' << w << ' ' << h;
        return s.str();
    }
};

// A bucket is x/8 + y/8 + (z * 0.5)/8 + offset, with each term cut to a whole number before the
// sum. So 16, 8, 16 with offset 1 gives 2 + 1 + 1 + 1 = 5, while 7, 7, 15 gives 0 because no term
// reaches 1 by itself.
TEST_F(DrawStackScene, TheBucketOfAGridPointAndItsClamp) {
    struct Case {
        // bucket is the raw result, which may be negative or past the table; safe is the same
        // number held within 0 to 13999.
        std::int32_t x, y, z, offset, bucket, safe;
    } cases[] = {
        {0, 0, 0, 0, 0, 0},       {16, 8, 16, 1, 5, 5},      {-7, 0, 0, 0, 0, 0},
        {-9, 0, 0, 0, -1, 0},     {7, 7, 15, 0, 0, 0},       {8, 8, 32, 0, 4, 4},
        {0, 0, -17, 0, -1, 0},    {0, 0, 0, -3, -3, 0},      {319, 319, 111, 0, 39 + 39 + 6, 84},
        {200000, 0, 0, 0, 25000, 13999},                      {0, 0, 0, 13999, 13999, 13999},
        {0, 0, 0, 14000, 14000, 13999},
    };
    // Cutting goes toward zero, not down: x = -7 still lands in bucket 0 and x = -9 in bucket -1,
    // which the safe variant lifts to 0.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y) + "," + std::to_string(c.z));
        EXPECT_EQ(DrawStack::bucketIndex(c.x, c.y, c.z, c.offset), c.bucket);
        // The clamp is the table's, not the prepared buckets' (120 here).
        EXPECT_EQ(DrawStack::safeBucketIndex(c.x, c.y, c.z, c.offset), c.safe);
    }
    // Other settings against integer division, which truncates toward zero.
    BrenicIsometric::bucketDivisor = 5;
    BrenicIsometric::drawRatio = 0.25;
    // The fixed seed gives the same 2000 points on each run, so a failure can be repeated.
    std::mt19937 random(26);
    std::uniform_int_distribution<std::int32_t> coordinate(-5000, 5000);
    for (int i = 0; i < 2000; ++i) {
        // z is a multiple of 4, so z times the ratio 0.25 is a whole number and the expected value
        // can be written in pure integer arithmetic.
        const std::int32_t x = coordinate(random), y = coordinate(random), z = coordinate(random) * 4;
        EXPECT_EQ(DrawStack::bucketIndex(x, y, z, 2), x / 5 + y / 5 + (z / 4) / 5 + 2) << x << "," << y << "," << z;
    }
}

// Width and height are held between 1 and 320 and depth to at most 112. Setting the depth also
// moves startY, which every projected y is based on.
TEST_F(DrawStackScene, TheViewBoxIsClampedAndItsDepthMovesTheProjection) {
    DrawStack::setViewWidth(0);
    EXPECT_EQ(DrawStack::viewWidth, 1);
    DrawStack::setViewWidth(1000);
    EXPECT_EQ(DrawStack::viewWidth, 320);
    DrawStack::setViewHeight(-4);
    EXPECT_EQ(DrawStack::viewHeight, 1);
    DrawStack::setViewHeight(100);
    EXPECT_EQ(DrawStack::viewHeight, 100);
    DrawStack::setViewDepth(500);
    EXPECT_EQ(DrawStack::viewDepth, 112);
    DrawStack::setViewDepth(48);
    EXPECT_EQ(DrawStack::viewDepth, 48);
    EXPECT_EQ(BrenicIsometric::startY, 48);
    // The bucket span follows from the box: 320 / 8 = 40 for the width, 100 / 8 = 12 for the
    // height and 48 * 0.5 / 8 = 3 for the depth. With the camera at 0 the last bucket equals that
    // span.
    EXPECT_EQ(DrawStack::viewBuckets, 40 + 12 + 3);
    EXPECT_EQ(DrawStack::maxBucket, 55);

    DrawStack::setViewWidth(100);
    DrawStack::setCameraX(10);
    DrawStack::setCameraY(4);
    DrawStack::setCameraZ(6);
    DrawStack::marginX = 3;
    DrawStack::marginY = -2;
    // The camera is taken off each coordinate before the projection and the margin is added after
    // it: 40 - 26 + 320 + 3 = 337 for x, and 20 + 13 + 48 - 14 - 2 = 65 for y.
    EXPECT_EQ(DrawStack::drawActorX(50, 30, 20), (50 - 10) - (30 - 4) + 320 + 3);
    EXPECT_EQ(DrawStack::drawActorY(50, 30, 20), (50 - 10) * 0.5 + (30 - 4) * 0.5 + 48 - (20 - 6) - 2);
    EXPECT_EQ(DrawStack::xShift(2), 0.0);
    EXPECT_TRUE(codes().empty());
}

// Both limits are exclusive: a count of exactly 14000 buckets or 14000 triangles is refused. A
// refused call keeps the sizes that were in force, here 120 buckets and 60 triangle rows.
TEST_F(DrawStackScene, PreparingTheBucketsAndItsTwoLimits) {
    traces.lines.clear();
    DrawStack::initDrawStack(14000, 1, 1);
    EXPECT_EQ(codes(), std::vector<std::string>{"DS02"});
    EXPECT_EQ((*DrawStack::errorStrings)[0].toText(),
              "DS02: Could not initialize a sufficiently large draw stack. 14000/14000");
    EXPECT_EQ(DrawStack::stackSize, 120);
    // The bucket count is refused before its size is traced, so the only lines written are those
    // of the error log.
    EXPECT_TRUE(plain(traces.lines).empty());

    // 100 buckets pass the first check and are traced, then 200 * 70 = 14000 triangles fail the
    // second. The stack size still stays at 120, so a trace line alone does not mean that the call
    // took effect.
    DrawStack::initDrawStack(100, 200, 70);
    EXPECT_EQ(codes(), (std::vector<std::string>{"DS02", "DS03"}));
    EXPECT_EQ((*DrawStack::errorStrings)[1].toText(),
              "DS03: Could not initialize a sufficiently large draw stack B. 14000/14000");
    EXPECT_EQ(plain(traces.lines), std::vector<std::string>{"Draw stack size is 100 buckets."});
    EXPECT_EQ(DrawStack::stackSize, 120);
    EXPECT_EQ(DrawStack::tBucketRows, 60);

    DrawStack::resetErrors();
    traces.lines.clear();
    // State is left over on purpose here and in the next lines: a hidden sector, an optimised one,
    // a shifted camera, a margin and two raised flags. A preparation that succeeds has to reset
    // them all.
    DrawStack::visibleSectors[4] = false;
    DrawStack::optimizedSectors[4] = true;
    DrawStack::setCameraX(50);
    DrawStack::marginX = 7;
    DrawStack::movingCamera = true;
    DrawStack::updateLights = true;
    DrawStack::initDrawStack(50, 3, 4);
    // Here all trace lines are compared, the error log's own included, so a successful call must
    // log no error. The 87 view buckets are 40 + 40 + 7 for the full box.
    EXPECT_EQ(traces.lines, (std::vector<std::string>{"Draw stack size is 50 buckets.",
                                                       "Draw stack B size is 12 triangles. Dim:3,4",
                                                       "View box: 320 x 320 x 112", "View buckets: 87"}));
    EXPECT_TRUE(codes().empty());
    EXPECT_EQ(DrawStack::stackSize, 50);
    EXPECT_EQ(DrawStack::triangleSize, 12);
    EXPECT_EQ(DrawStack::tBucketColumns, 4);
    // Index 50 is one past the last of the 50 buckets and must still hold a list.
    EXPECT_TRUE(DrawStack::buckets[50]);
    EXPECT_TRUE(DrawStack::visibleSectors[4]);
    EXPECT_FALSE(DrawStack::optimizedSectors[4]);
    EXPECT_EQ(DrawStack::cameraX, 0);
    EXPECT_EQ(DrawStack::marginX, 0);
    EXPECT_FALSE(DrawStack::movingCamera);
    EXPECT_FALSE(DrawStack::updateLights);
    EXPECT_EQ(DrawStack::minBucket, 0);
    EXPECT_EQ(DrawStack::maxBucket, 87);
}

// Pushing and pulling concern an actor's images, not the actor itself. An index without a list is
// ignored quietly, whether it lies outside the table or was just not prepared.
TEST_F(DrawStackScene, MembershipAtTheEdgesOfTheTable) {
    ActorPtr a = place(64, 64, 0);
    ActorPtr image = IsometricActor::getImageActor(a);
    // This is a copy, not a reference, so the later comparisons show whether the bucket came back
    // to its earlier content.
    const std::vector<ActorPtr> before = *DrawStack::buckets[7];
    for (std::int32_t n : {-1, 14000, 130}) {  // outside; no list (120 prepared)
        DrawStack::pushActor(a, n);
        DrawStack::pullActor(a, n);
        DrawStack::pushImage(image, n);
    }
    // Pushing into an unprepared bucket must not create its list.
    EXPECT_FALSE(DrawStack::buckets[130]);
    DrawStack::pushActor(a, 7);
    DrawStack::pullActor(a, 7);
    EXPECT_EQ(*DrawStack::buckets[7], before);

    IsometricActor::setImageActor2(a, glow);
    // With the second image enabled, one push files two entries, the main image first and the
    // second image after it, and one pull removes both.
    a->secondaryImageEnabled = true;
    DrawStack::pushActor(a, 7);
    const std::vector<ActorPtr>& seven = *DrawStack::buckets[7];
    ASSERT_EQ(seven.size(), before.size() + 2);
    EXPECT_EQ(seven[seven.size() - 2], image);
    EXPECT_EQ(seven.back(), IsometricActor::getImageActor2(a));
    DrawStack::pullActor(a, 7);
    EXPECT_EQ(*DrawStack::buckets[7], before);
}

// The camera may go from 0 up to the grid size less the view size, so that the box never leaves
// the grid: 320 - 100 = 220 across and 112 - 40 = 72 in height.
TEST_F(DrawStackScene, TheCameraStaysInTheGridAndSetsTheVisibleRange) {
    DrawStack::setViewWidth(100);
    DrawStack::setViewHeight(100);
    DrawStack::setViewDepth(40);
    const std::int32_t span = DrawStack::viewBuckets;
    EXPECT_EQ(span, 12 + 12 + 2);
    DrawStack::setCameraX(-5);
    EXPECT_EQ(DrawStack::cameraX, 0);
    DrawStack::setCameraX(320);
    EXPECT_EQ(DrawStack::cameraX, 220);
    DrawStack::setCameraY(1000);
    EXPECT_EQ(DrawStack::cameraY, 220);
    DrawStack::setCameraZ(100);
    EXPECT_EQ(DrawStack::cameraZ, 72);
    // The first visible bucket is that of the camera's own position, 220/8 + 220/8 + (72 * 0.5)/8
    // = 27 + 27 + 4 = 58. The end of the range lies span = 26 buckets further, at 84.
    EXPECT_EQ(DrawStack::minBucket, 27 + 27 + 4);
    EXPECT_EQ(DrawStack::maxBucket, 27 + 27 + 4 + span);
    EXPECT_TRUE(codes().empty());
}

// A move computes all its positions when it starts and each drawn frame takes the next one. Half a
// second gives 30 steps, which is 60 steps per second.
TEST_F(DrawStackScene, ACameraMoveTakesOneStepPerDrawnFrame) {
    DrawStack::setViewWidth(100);
    DrawStack::moveCameraToXYZ(100, 0, 0, 0.5);
    EXPECT_TRUE(DrawStack::movingCamera);
    EXPECT_EQ(DrawStack::frames, 30);
    // Starting a move does not shift the camera; the first step waits for the next drawn frame.
    EXPECT_EQ(DrawStack::cameraX, 0);
    EXPECT_EQ(DrawStack::xDir, 100);
    ASSERT_EQ(DrawStack::cameraPositions.size(), 30u);
    // The path eases out with the power 0.7 of the time passed: 100 * (1/30)^0.7 is about 9.25,
    // cut to 9. Even steps would give 3 here.
    EXPECT_EQ(DrawStack::cameraPositions[0][0], 9);
    EXPECT_EQ(DrawStack::cameraPositions[29][0], 100);
    for (int i = 0; i < 30; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(DrawStack::movingCamera);
        DrawStack::doDrawStack();
        // The whole-number cast mirrors how positions are stored, and the last step has a factor
        // of exactly 1, so the camera ends on the target itself.
        const auto want = static_cast<std::int32_t>(100 * std::pow((i + 1) / 30.0, 0.7));
        EXPECT_EQ(DrawStack::cameraX, want);
    }
    EXPECT_FALSE(DrawStack::movingCamera);
    // A further frame after the end must find no step left to take and leave the camera where it
    // is.
    DrawStack::doDrawStack();
    EXPECT_EQ(DrawStack::cameraX, 100);

    // 0.01 s is one step; 0.005 s moves at once and leaves a running move.
    DrawStack::moveCameraToXYZ(0, 0, 0, 0.01);
    EXPECT_EQ(DrawStack::frames, 1);
    DrawStack::moveCameraToXYZ(50, 0, 0, 0.005);
    EXPECT_EQ(DrawStack::cameraX, 50);
    EXPECT_TRUE(DrawStack::movingCamera);
    // The waiting step holds an absolute position, so it takes the camera to 0 although the camera
    // was put at 50 in the meantime.
    DrawStack::doDrawStack();
    EXPECT_EQ(DrawStack::cameraX, 0);
    EXPECT_FALSE(DrawStack::movingCamera);

    // By speed: no distance moves at once; a speed of 0, or one that is no
    // number, too.
    DrawStack::moveCameraToXYZ2(0, 0, 0, 5);
    EXPECT_FALSE(DrawStack::movingCamera);
    DrawStack::moveCameraToXYZ2(60, 0, 0, 0);
    EXPECT_EQ(DrawStack::cameraX, 60);
    DrawStack::moveCameraToXYZ2(20, 0, 0, std::nan(""));
    EXPECT_EQ(DrawStack::cameraX, 20);
    EXPECT_FALSE(DrawStack::movingCamera);
    // The distance is turned into a time: from 20 to 80 is 60 units, at a speed of 120 that is 0.5
    // s, hence 30 frames.
    DrawStack::moveCameraToXYZ2(80, 0, 0, 120);
    EXPECT_EQ(DrawStack::frames, 30);
    // A time of no end moves over the longest move.
    DrawStack::moveCameraToXYZ(0, 0, 0, 1e300);
    // The number of steps is capped at 36000, ten minutes at 60 steps per second. Without a cap,
    // 1e300 seconds could neither be converted to a step count nor stored as positions.
    EXPECT_EQ(DrawStack::frames, 36000);
    EXPECT_TRUE(codes().empty());
}

// While the camera moves, images a little outside the box are drawn too, so that they do not
// vanish too early on the side it is moving to. The last step ends the move and with it this
// allowance.
TEST_F(DrawStackScene, ImagesBehindAMovingCameraAreDrawnUntilTheLastStep) {
    DrawStack::setViewWidth(100);
    DrawStack::setCameraX(100);
    // Steps of the move from 100 to 98 over three frames: 99, 98, 98.
    // Its bucket (8 + 5) stays in the visible range from camera x 99 on.
    place(98 - 31, 40, 0);
    // The actor stands at x = 67, which is 32 units short of the camera at 99 and 31 short at 98,
    // outside the box in all three frames.
    DrawStack::moveCameraToXYZ(98, 0, 0, 0.05);
    ASSERT_EQ(DrawStack::frames, 3);
    std::vector<std::int32_t> drawn;
    for (int i = 0; i < 3; ++i) {
        DrawStack::doDrawStack();
        drawn.push_back(DrawStack::population);
    }
    // The second and third frames have the same camera x of 98 and differ only in whether the move
    // is still running, which is what takes the image from drawn to culled.
    EXPECT_EQ(drawn, (std::vector<std::int32_t>{1, 1, 0}));
    EXPECT_EQ(DrawStack::cameraX, 98);
}

// A scene drawn by the map draw stack alone steps the same move, so that
// the move ends there too.
TEST_F(DrawStackScene, TheMapDrawStacksFrameStepsAMovingCameraToItsEnd) {
    using game::render::MapDrawStack;
    // These classes keep static state that the fixture's own setup is not relied on to clear, so
    // it is reset before the first update.
    MapDrawStack::resetStatics();
    game::actors::YCamera::resetStatics();
    DrawStack::setViewWidth(100);
    DrawStack::setCameraX(100);
    DrawStack::moveCameraToXYZ(98, 0, 0, 0.05);
    ASSERT_EQ(DrawStack::frames, 3);
    std::vector<std::int32_t> xs;
    // The extra condition ends the loop once the move is over, so three recorded positions also
    // prove that the move did not end early.
    for (int i = 0; i < 3 && DrawStack::movingCamera; ++i) {
        MapDrawStack::update();
        xs.push_back(DrawStack::cameraX);
    }
    EXPECT_EQ(xs, (std::vector<std::int32_t>{99, 98, 98}));
    EXPECT_FALSE(DrawStack::movingCamera);
    MapDrawStack::update();
    EXPECT_EQ(DrawStack::cameraX, 98);
    // After the move no lead may remain, or later frames would go on widening the drawn range.
    EXPECT_EQ(DrawStack::leadX, 0);
}

// One frame with each reason for drawing or skipping an actor: inside the box, on its edge, hidden
// by its sector, made invisible, and lit with overlays of different strength. Three images and two
// overlays remain.
TEST_F(DrawStackScene, WhatAFrameDrawsAndWhere) {
    DrawStack::setViewWidth(100);
    DrawStack::setViewHeight(100);
    DrawStack::marginX = 10;
    place(64, 32, 0);
    ActorPtr right = place(10, 20, 0);
    // Plane 2 shifts the image one tile, 32 units, to the right, which is the additional 32 in its
    // expected x.
    IsometricActor::getImageActor(right)->plane = 2;
    ActorPtr hidden = place(40, 40, 0);
    hidden->sectorVisible = false;
    ActorPtr unseen = place(44, 40, 0);
    IsometricActor::setVisibility(unseen, false);
    // x = 99 is the last column inside a box 100 wide with the camera at 0.
    place(99, 0, 0);
    place(100, 0, 0);  // the box is half-open
    place(0, 100, 0);
    ActorPtr lit = place(50, 50, 0);
    IsometricActor::setIsometricType(lit, 3);
    // One overlay per slot gives the four opacities below a place each: 0.04 and the value that is
    // no number are skipped, 0.05 is the lowest drawn, and 0.5 is drawn as usual.
    for (std::int32_t slot : {0, 1, 2, 3}) IsometricActor::setLightActor(lit, glow, 0, slot);
    IsometricActor::setLightOpacity(lit, 0, 3, std::nan(""));  // no number: not drawn
    IsometricActor::setLightOpacity(lit, 0, 0, 0.04);
    IsometricActor::setLightOpacity(lit, 0, 1, 0.05);
    IsometricActor::setLightOpacity(lit, 0, 2, 0.5);
    // Drops whatever was recorded during setup, so that only the coming frame is compared.
    rects();

    DrawStack::doDrawStack();
    // sx = gx - gy + startX - xOffset (+ tileSize on plane 2) + marginX;
    // sy = (gx + gy) / 2 + startY - gz - yOffset; overlays carry no margin.
    std::vector<std::string> want{rect(32 + 320 - 32 + 10, 48 + 112 + 16, 32, 48),
                                  rect(-10 + 320 - 32 + 32 + 10, 15 + 112 + 16, 32, 48),
                                  rect(99 + 320 - 32 + 10, 49.5 + 112 + 16, 32, 48),
                                  rect(320 - 32, 50 + 112 + 16, 32, 16), rect(320 - 32, 50 + 112 + 16, 32, 16)};
    std::vector<std::string> got = rects();
    // The points 64, 32 and 99, 0 and 50, 50 all fall into bucket 12, where the order depends on
    // filing. Sorting both lists leaves that order out of the comparison.
    std::sort(want.begin(), want.end());
    std::sort(got.begin(), got.end());
    EXPECT_EQ(got, want);
    EXPECT_EQ(DrawStack::population, 5);
    // Overlays are drawn with their own opacity, so the shared alpha must be back at 1 afterwards
    // or later drawing would come out faint.
    EXPECT_EQ(g->alpha, 1);
    EXPECT_TRUE(codes().empty());
}

// Draws the overlay once through the frame and once directly with drawImage, then compares the two
// results pixel by pixel, for several opacities with and without rotation.
TEST_F(DrawStackScene, ALightActorOverlayLooksAsTheEngineDrawsIt) {
    // A lit actor of kind 3: the frame draws its overlay only.
    ActorPtr lit = place(50, 50, 0);
    IsometricActor::setIsometricType(lit, 3);
    ActorTypePtr spotted = type(7, 6, 5, 0xFF20C0F0u);
    IsometricActor::setLightActor(lit, spotted, 0, 1);
    ActorPtr overlay = IsometricActor::getLightActor(lit, 0, 1);
    // A single half-transparent red pixel makes the image uneven, so a wrong rotation or a lost
    // alpha value shows up as a difference.
    overlay->getCurrentImage()->setPixel32(2, 2, 0x80FF0000u);
    for (double opacity : {0.05, 0.37, 0.5, 1.0}) {
        for (double angle : {0.0, 30.0}) {
            SCOPED_TRACE(std::to_string(opacity) + " " + std::to_string(angle));
            overlay->realAngle = angle;
            IsometricActor::setLightOpacity(lit, 0, 1, opacity);
            auto shape = std::make_shared<platform::Shape>();
            // Each round draws into a new shape, since commands left from the round before would
            // be painted again underneath.
            g->graphics = shape->graphics();
            DrawStack::doDrawStack();
            EXPECT_EQ(DrawStack::population, 1);
            auto reference = std::make_shared<platform::Shape>();
            auto engineG = std::make_shared<G>();
            engineG->graphics = reference->graphics();
            // The same place the frame should choose for the grid point 50, 50: x is 50 - 50 + 320
            // - 32 and y is 50 + 112 + 16.
            engineG->moveTo(320 - 32, 50 + 112 + 16);
            engineG->alpha = opacity;
            overlay->drawImage(engineG);
            platform::BitmapData got(640, 480, true, 0), want(640, 480, true, 0);
            got.draw(*shape);
            want.draw(*reference);
            int differ = 0;
            for (int y = 0; y < 480; ++y)
                for (int x = 0; x < 640; ++x) differ += got.getPixel32(x, y) != want.getPixel32(x, y);
            // No tolerance is allowed: every pixel must agree in alpha and in colour.
            EXPECT_EQ(differ, 0);
        }
    }
}

TEST_F(DrawStackScene, AHigherBucketCoversALowerOneAndActorsAreRefiledEachFrame) {
    ActorPtr far = place(80, 80, 0);
    ActorPtr near = place(8, 8, 0);
    DrawStack::doDrawStack();
    const std::vector<std::string> first = rects();
    ASSERT_EQ(first.size(), 2u);
    // Buckets are drawn in rising order and later images cover earlier ones. The actor at 8, 8 is
    // in bucket 1 + 1 = 2 and the one at 80, 80 in bucket 10 + 10 = 20, so the former comes first.
    EXPECT_EQ(first[0], rect(0 + 320 - 32, 8 + 112 + 16, 32, 48));
    // The near actor walks behind the far one: the next frame files it anew.
    near->setXY(120, 120, false, true);
    DrawStack::doDrawStack();
    const std::vector<std::string> second = rects();
    ASSERT_EQ(second.size(), 2u);
    // The actor that did not move keeps its rectangle and has only changed places in the order,
    // from second to first.
    EXPECT_EQ(second[0], first[1]);
    // 120/8 + 120/8 = 30 must be the sole bucket holding the image; an entry left behind in bucket
    // 2 would draw it twice.
    EXPECT_EQ(bucketsHolding(IsometricActor::getImageActor(near)), std::vector<std::int32_t>{30});
}

// Covers what keeps a frame from being drawn in full: a logged error, a visible range past the
// table, a null entry in a bucket, and a range with nothing in it.
TEST_F(DrawStackScene, TheErrorScreenAloneAndTheFrameStoppers) {
    place(64, 32, 0);
    BrenicIsometric::brenicError("XX01", "something");
    DrawStack::doDrawStack();
    const auto shown = g_fixtures::commandsOf(*g->graphics);
    // Both lists must be recorded from an empty start, so the commands are copied first and the
    // graphics cleared for the steps that follow.
    g->graphics->clear();
    G reference;
    reference.graphics = std::make_shared<platform::Graphics>();
    // Drawing the error screen by itself gives the reference; equal command lists mean that the
    // frame added nothing else, not even the actor placed above.
    DrawStack::drawErrorScreen(reference);
    EXPECT_EQ(shown, g_fixtures::commandsOf(*reference.graphics));
    EXPECT_EQ(DrawStack::population, 0);

    // A bucket past the table stops the frame, lights still to relight.
    DrawStack::resetErrors();
    DrawStack::updateLights = true;
    // The range is set by hand because the camera's limits would keep it far below the end of the
    // table at 14000.
    DrawStack::minBucket = 13999;
    DrawStack::maxBucket = 14001;
    DrawStack::doDrawStack();
    EXPECT_EQ(codes(), std::vector<std::string>{"DS00"});
    EXPECT_EQ((*DrawStack::errorStrings)[0].toText(), "DS00: Draw Stack Overflow. 14000/14000 [13999,14001]");
    // A frame that breaks off must keep the request, or the lights would never be redone once the
    // error is gone.
    EXPECT_TRUE(DrawStack::updateLights);

    // A null entry: reported with the bucket's entries traced.
    DrawStack::resetErrors();
    // Setting the camera recomputes the visible range from its position, which replaces the values
    // forced above and brings bucket 2 back into view.
    DrawStack::setCameraX(0);
    DrawStack::buckets[2]->push_back(nullptr);
    traces.lines.clear();
    DrawStack::doDrawStack();
    EXPECT_EQ(codes(), std::vector<std::string>{"DS01"});
    EXPECT_EQ((*DrawStack::errorStrings)[0].toText(), "DS01: Null pointers are dull pointers. [2,1]");
    EXPECT_EQ(plain(traces.lines), std::vector<std::string>{":null"});
    // The null entry has to go, since it would raise the same error in any later frame that
    // reaches this bucket.
    DrawStack::buckets[2]->clear();

    // An empty range draws nothing, clears the relight and draws the frame.
    DrawStack::resetErrors();
    rects();
    DrawStack::updateLights = true;
    DrawStack::drawFrame = true;
    // The upper end is exclusive, so equal limits leave no bucket to visit.
    DrawStack::minBucket = DrawStack::maxBucket = 40;
    DrawStack::doDrawStack();
    EXPECT_EQ(DrawStack::population, 0);
    EXPECT_FALSE(DrawStack::updateLights);
    const auto frame = g_fixtures::commandsOf(*g->graphics);
    // The frame consists of eight fills in colour 0 at full opacity. No rectangle command appears,
    // which shows that no actor was drawn along with it.
    EXPECT_EQ(std::count(frame.begin(), frame.end(), "fill 0 1"), 8);
    EXPECT_EQ(std::count_if(frame.begin(), frame.end(), [](const std::string& c) { return c.rfind("rect", 0) == 0; }),
              0);
}

/// The view box's outline on the screen: the projection of its eight
/// corners, a hexagon when width = height.
bool insideOutline(double px, double py, double x0, double y0, double w, double h, double d) {
    // The corners run clockwise on the screen from the top one, and the check below depends on
    // that order. For x0 = 320, y0 = 70, w = h = 120 and d = 40 they are 320,30 then 440,90 then
    // 440,130 then 320,190 then 200,130 then 200,90.
    const double corners[6][2] = {{x0, y0 - d},         {x0 + w, y0 + w / 2 - d}, {x0 + w, y0 + w / 2},
                                  {x0 + w - h, y0 + (w + h) / 2}, {x0 - h, y0 + h / 2}, {x0 - h, y0 + h / 2 - d}};
    for (int i = 0; i < 6; ++i) {
        const double* a = corners[i];
        const double* b = corners[(i + 1) % 6];
        // The cross product of the edge with the line to the point is negative when the point lies
        // on the outer side. One such edge is enough, because the outline is convex; points on an
        // edge count as inside.
        if ((b[0] - a[0]) * (py - a[1]) - (b[1] - a[1]) * (px - a[0]) < 0) return false;
    }
    return true;
}

// Distance from a point to the nearest edge of the same outline, whether the point is inside or
// outside it.
double distanceToOutline(double px, double py, double x0, double y0, double w, double h, double d) {
    const double corners[6][2] = {{x0, y0 - d},         {x0 + w, y0 + w / 2 - d}, {x0 + w, y0 + w / 2},
                                  {x0 + w - h, y0 + (w + h) / 2}, {x0 - h, y0 + h / 2}, {x0 - h, y0 + h / 2 - d}};
    double best = 1e9;
    for (int i = 0; i < 6; ++i) {
        const double ax = corners[i][0], ay = corners[i][1];
        const double bx = corners[(i + 1) % 6][0], by = corners[(i + 1) % 6][1];
        // t is the foot of the perpendicular as a share of the edge, held to 0 to 1 so that beyond
        // an end the corner itself counts. The width, height and depth must be above 0, or an edge
        // shrinks to a point and this divides by zero.
        const double t = std::clamp(((px - ax) * (bx - ax) + (py - ay) * (by - ay)) /
                                        ((bx - ax) * (bx - ax) + (by - ay) * (by - ay)),
                                    0.0, 1.0);
        best = std::min(best, std::hypot(px - (ax + t * (bx - ax)), py - (ay + t * (by - ay))));
    }
    return best;
}

// Paints the frame onto a bitmap and checks each pixel against the outline worked out above, once
// with the box pushed down and once pushed up to the screen's edge.
TEST_F(DrawStackScene, TheFrameCoversExactlyTheScreenOutsideTheViewBox) {
    DrawStack::setViewWidth(120);
    DrawStack::setViewHeight(120);
    DrawStack::setViewDepth(40);
    DrawStack::frameColor = 0x00FF00;
    for (std::int32_t marginY : {30, -40}) {
        SCOPED_TRACE(marginY);
        DrawStack::marginY = marginY;
        auto shape = std::make_shared<platform::Shape>();
        g->graphics = shape->graphics();
        DrawStack::doDrawFrame();
        const auto commands = g_fixtures::commandsOf(*g->graphics);
        // With startY + marginY below 1 the band above the box is left out.
        EXPECT_EQ(std::count(commands.begin(), commands.end(), "fill ff00 1"), marginY > 0 ? 8 : 7);
        platform::BitmapData screen(640, 480, true, 0);
        screen.draw(*shape);
        const platform::Image picture = screen.toImage();
        // The y origin is startY, which follows the view depth of 40, plus the margin: 70 in the
        // first round and 0 in the second.
        const double x0 = 320, y0 = 40 + marginY;
        int wrong = 0;
        for (int y = 0; y < 480; ++y)
            for (int x = 0; x < 640; ++x) {
                // Coverage is judged at the centre of the pixel, half a unit in from its corner.
                const double px = x + 0.5, py = y + 0.5;
                // Pixels within 1.5 units of an edge may be partly covered through smoothing or
                // rounding, so they are not judged.
                if (distanceToOutline(px, py, x0, y0, 120, 120, 40) < 1.5) continue;
                const bool covered = (picture.at(x, y) >> 24) > 127;
                const bool outside = !insideOutline(px, py, x0, y0, 120, 120, 40) && (marginY > 0 || py >= y0 - 40);
                // Each mismatch is counted but only the first five are reported, so a large error
                // does not flood the output.
                if (covered != outside && wrong++ < 5) ADD_FAILURE() << x << "," << y << " covered " << covered;
            }
        EXPECT_EQ(wrong, 0);
    }
}

// An actor with a sector list is visible while at least one of its sectors is shown and counts as
// loaded; an actor without a list stays visible throughout.
TEST_F(DrawStackScene, SectorsShownAndHidden) {
    DrawStack::MAX_SECTOR_LOADED = 5;
    ActorPtr both = place(10, 10, 0);
    IsometricActor::setSectorData(both, {2, 5});
    ActorPtr none = place(20, 20, 0);
    DrawStack::showSector(100);
    DrawStack::hideSector(-1);
    DrawStack::showXORSector(100);
    DrawStack::hideXORSector(-3);
    EXPECT_EQ(codes(), (std::vector<std::string>{"DS06", "DS07", "DS08", "DS09"}));
    EXPECT_EQ((*DrawStack::errorStrings)[0].toText(), "DS06: Invalid sector in showSector. 100/100");
    EXPECT_EQ((*DrawStack::errorStrings)[3].toText(), "DS09: Invalid sector in hideXORSector. -3/100");
    // The four refused calls must change nothing, so all 100 slots, 0 to 99, are still shown.
    EXPECT_EQ(std::count(DrawStack::visibleSectors.begin(), DrawStack::visibleSectors.end(), true), 100);

    // This hides every sector except the given one, where showXORSector further down shows every
    // sector except the given one.
    DrawStack::hideXORSector(3);
    EXPECT_EQ(std::count(DrawStack::visibleSectors.begin(), DrawStack::visibleSectors.end(), true), 1);
    EXPECT_TRUE(DrawStack::visibleSectors[3]);
    EXPECT_FALSE(both->sectorVisible);
    EXPECT_TRUE(none->sectorVisible);
    // 99 is the last valid slot, so it raises no error; it has no influence on the actor of
    // sectors 2 and 5.
    DrawStack::showSector(99);
    DrawStack::showSector(2);
    EXPECT_TRUE(both->sectorVisible);
    DrawStack::hideSector(2);
    EXPECT_FALSE(both->sectorVisible);
    DrawStack::showSector(5);
    EXPECT_TRUE(both->sectorVisible);
    // The limit is inclusive: with 5, sector 5 still counted. Changing it has no effect by itself
    // until updateSector works out the visibility again.
    DrawStack::MAX_SECTOR_LOADED = 4;  // sector 5 no longer counts
    DrawStack::updateSector();
    EXPECT_FALSE(both->sectorVisible);
    DrawStack::hideAllSectors();
    EXPECT_TRUE(none->sectorVisible);
    DrawStack::showXORSector(3);
    EXPECT_FALSE(DrawStack::visibleSectors[3]);
    EXPECT_TRUE(DrawStack::visibleSectors[2]);
    // With the limit at 4 it is sector 2 alone that makes the actor visible here.
    EXPECT_TRUE(both->sectorVisible);

    // The redraw flag and the face flags follow the shown sectors.
    DrawStack::MAX_SECTOR_LOADED = 5;
    ActorPtr image = IsometricActor::getImageActor(both);
    // Records face 0 as lit, and the owner as needing a redraw, for sector 5 only; sector 2 gets
    // no record.
    IsometricActor::setSectorFace(image, 0, 5, true);
    IsometricActor::setSectorRedrawFlag(both, 5, true);
    DrawStack::hideXORSector(5);
    EXPECT_TRUE(both->redrawFlag);
    EXPECT_TRUE(IsometricActor::isFaceLit(image, 0));
    // The actor is still visible through sector 2, but nothing is recorded for that sector, so
    // both flags must go out.
    DrawStack::hideXORSector(2);
    EXPECT_FALSE(both->redrawFlag);
    EXPECT_FALSE(IsometricActor::isFaceLit(image, 0));
    EXPECT_EQ(codes().size(), 4u);
}

// A sector's cell is turned into a camera position through the current map. Without a map, or for
// a sector the map does not know, the getters return 0 and an error is logged for each call.
TEST_F(DrawStackScene, TheCameraSectorOfTheShownMap) {
    DrawStack::setCameraSector(4, 0);
    EXPECT_EQ(DrawStack::getCameraSectorX(4), 0);
    EXPECT_EQ(DrawStack::getCameraSectorY(4), 0);
    EXPECT_EQ(DrawStack::getCameraSectorZ(4), 0);
    EXPECT_EQ(codes(), (std::vector<std::string>{"DS10", "DS12", "DS14", "DS16"}));
    EXPECT_EQ((*DrawStack::errorStrings)[1].toText(), "DS12: No map defined.");

    DrawStack::resetErrors();
    auto map = std::make_shared<StageMap>();
    map->addSector(4, 2, 3, 1);
    DrawStack::currentMap = map;
    // The view is made smaller than the grid because the camera is held to the grid size less the
    // view size: with the full box it could not leave 0.
    DrawStack::setViewWidth(100);
    DrawStack::setViewHeight(100);
    DrawStack::setViewDepth(40);
    EXPECT_EQ(DrawStack::getCameraSectorX(4), 2);
    EXPECT_EQ(DrawStack::getCameraSectorY(4), 3);
    EXPECT_EQ(DrawStack::getCameraSectorZ(4), 1);
    DrawStack::setCameraSector(4, 0);
    EXPECT_EQ(DrawStack::cameraSector, 4);
    // Cell 2, 3, 1 becomes 2 * 32, 3 * 32 and 1 * 16, all within the camera's limits of 220, 220
    // and 72.
    EXPECT_EQ(DrawStack::cameraX, 64);
    EXPECT_EQ(DrawStack::cameraY, 96);
    EXPECT_EQ(DrawStack::cameraZ, 16);
    EXPECT_EQ(DrawStack::getCameraSectorY(7), 0);
    DrawStack::setCameraSector(7, 0);
    EXPECT_EQ(codes(), (std::vector<std::string>{"DS15", "DS11"}));
    EXPECT_EQ((*DrawStack::errorStrings)[1].toText(), "DS11: No sector \"7\".");
    // A failed call leaves the sector chosen before in place.
    EXPECT_EQ(DrawStack::cameraSector, 4);
}

TEST_F(DrawStackScene, TheSectorMapCellByCell) {
    traces.lines.clear();
    DrawStack::setSectorArray(2, 3, 1, {1, 3, 100, -1});
    DrawStack::setSectorArray(2, 3, 1, {0});
    runtime::ListPtr cell = DrawStack::sectorArray(2, 3, 1);
    ASSERT_TRUE(cell);
    // The second call adds sector 0 to the cell instead of replacing its list. The slots read 0, 1
    // and 3 as true and 2 as false, and the numbers 100 and -1 are dropped without lengthening the
    // list.
    EXPECT_EQ(runtime::Dynamic(cell).toText(), "[true,true,false,true]");
    EXPECT_EQ(traces.lines.back(), "DEBUG: [true,true,false,true]");
    EXPECT_FALSE(DrawStack::sectorArray(3, 3, 1));
    EXPECT_FALSE(DrawStack::sectorArray(2, 3, 6));
    EXPECT_FALSE(DrawStack::sectorArray(-1, 0, 0));
    // A cell outside the grid is not made.
    DrawStack::setSectorArray(10, 0, 0, {1});
    DrawStack::setSectorArray(0, 0, 7, {1});
    EXPECT_FALSE(DrawStack::sectorArray(10, 0, 0));
    EXPECT_EQ(DrawStack::sectorMap->size(), 2u);
    DrawStack::sectorMapReset();
    EXPECT_TRUE(DrawStack::sectorArray(2, 3, 1));
}

// --- Triangle buckets ------------------------------------------------------

struct Triangles : DrawStackScene {
    /// An image of the given plane in cell (row, column, level).
    ActorPtr face(std::int32_t row, std::int32_t column, std::int32_t level, std::int32_t plane) {
        // Cells are 32 units wide, and the 5 places the actor inside its cell instead of on the
        // border. The column goes to x and the row to y.
        ActorPtr a = place(column * 32 + 5, row * 32 + 5, level);
        ActorPtr image = IsometricActor::getImageActor(a);
        image->plane = plane;
        return image;
    }
    // Lists the (row, column) pairs of the triangles that hold the image. The flat index is row *
    // columns + column and is walked upwards, so expected lists must be sorted by row and then by
    // column.
    static std::vector<std::pair<std::int32_t, std::int32_t>> trianglesHolding(const ActorPtr& image) {
        std::vector<std::pair<std::int32_t, std::int32_t>> out;
        for (std::int32_t i = 0; i < DrawStack::triangleSize; ++i)
            if (DrawStack::tBuckets[static_cast<std::size_t>(i)])
                for (const auto& e : *DrawStack::tBuckets[static_cast<std::size_t>(i)])
                    if (e == image) out.emplace_back(i / DrawStack::tBucketColumns, i % DrawStack::tBucketColumns);
        return out;
    }
};

// Faces 0, 1 and 2 are the top, left and right of a cell. Counting n up moves along the row for
// the top and to lower rows for the two sides; any other face number gives 0, 0.
TEST_F(Triangles, TheTrianglesOfACellFace) {
    struct Case {
        std::int32_t face, n, row, column;
    } cases[] = {{0, 0, 29, 10}, {1, 0, 29, 10}, {2, 0, 29, 11}, {0, 2, 29, 12}, {1, 2, 27, 10},
                 {2, 3, 26, 11}, {3, 0, 0, 0},   {-1, 0, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.face);
        // Fractions are cut off, so 2.7, 3.9, 1.2 yields the triangles of cell 2, 3, 1, the same
        // ones the faces below are filed under.
        EXPECT_EQ(DrawStack::tBucketRow(2.7, 3.9, 1.2, c.face, c.n), c.row);
        EXPECT_EQ(DrawStack::tBucketCol(2.7, 3.9, 1.2, c.face, c.n), c.column);
    }

    ActorPtr top = face(2, 3, 1, 0), left = face(2, 3, 1, 1), right = face(2, 3, 1, 2);
    ActorPtr elsewhere = face(5, 5, 0, 0);
    // Hiding the owner takes this image out of the pass, which makes it the control for the three
    // others.
    IsometricActor::getOwner(elsewhere)->sectorVisible = false;
    // The faces start unlit so that a lit one afterwards must come from the pass; the hidden image
    // starts lit so that a wrongly cleared flag would show.
    for (const ActorPtr& i : {top, left, right, elsewhere}) IsometricActor::setFaceLit(i, i->plane, false);
    IsometricActor::setFaceLit(elsewhere, 0, true);
    traces.lines.clear();
    DrawStack::optimizeWalls();
    EXPECT_EQ(traces.lines, std::vector<std::string>{"Optimize Walls"});
    using Cells = std::vector<std::pair<std::int32_t, std::int32_t>>;
    // A top covers two triangles and a side four. The top shares 29, 10 with the left side and 29,
    // 11 with the right one, yet all three come out lit.
    EXPECT_EQ(trianglesHolding(top), (Cells{{29, 10}, {29, 11}}));
    EXPECT_EQ(trianglesHolding(left), (Cells{{26, 10}, {27, 10}, {28, 10}, {29, 10}}));
    EXPECT_EQ(trianglesHolding(right), (Cells{{26, 11}, {27, 11}, {28, 11}, {29, 11}}));
    for (const ActorPtr& i : {top, left, right}) {
        EXPECT_TRUE(IsometricActor::isFaceLit(i, i->plane)) << i->plane;
        EXPECT_TRUE(IsometricActor::getOwner(i)->redrawFlag);
    }
    // An actor outside every shown sector keeps its flags.
    EXPECT_TRUE(trianglesHolding(elsewhere).empty());
    EXPECT_TRUE(IsometricActor::isFaceLit(elsewhere, 0));
    EXPECT_TRUE(codes().empty());
}

// The pass can be run ahead of time for one sector: it records the result per sector number on the
// images and their owners, for use when that sector is shown, and marks the sector as optimised.
TEST_F(Triangles, FacesRecordedPerSectorAndAPlaneOfNoFace) {
    ActorPtr image = face(2, 3, 1, 1);
    ActorPtr owner = IsometricActor::getOwner(image);
    IsometricActor::setSectorData(owner, {1, 4});
    ActorPtr other = face(6, 6, 0, 0);
    IsometricActor::setSectorData(IsometricActor::getOwner(other), {2});
    DrawStack::preOptimizeWalls(1);
    DrawStack::preOptimizeWalls(4);
    EXPECT_TRUE(IsometricActor::hasSectorFace(image, 1, 1));
    EXPECT_TRUE(IsometricActor::hasSectorFace(image, 1, 4));
    EXPECT_FALSE(IsometricActor::hasSectorFace(image, 1, 2));
    // This image belongs to sector 2 only, so the passes for sectors 1 and 4 must skip it.
    EXPECT_FALSE(IsometricActor::hasSectorFace(other, 0, 4));
    EXPECT_TRUE(IsometricActor::getSectorRedrawFlag(owner, 4));
    EXPECT_TRUE(DrawStack::optimizedSectors[1]);
    EXPECT_TRUE(DrawStack::optimizedSectors[4]);
    // A sector number outside the slots changes nothing.
    DrawStack::preOptimizeWalls(100);
    DrawStack::preOptimizeWalls(-1);

    // A face of no plane stops the pass there: the image after it in the
    // buckets stays unrecorded, the sector stays marked.
    ActorPtr odd = face(0, 0, 0, 5);
    IsometricActor::setSectorData(IsometricActor::getOwner(odd), {3});
    // At 293, 293 this image is filed in bucket 36 + 36 = 72, far after the odd one at 5, 5 in
    // bucket 0, so the pass reaches the odd one first.
    ActorPtr later = face(9, 9, 0, 0);
    IsometricActor::setSectorData(IsometricActor::getOwner(later), {3});
    DrawStack::preOptimizeWalls(3);
    // The list holds this single code, so the two calls with numbers outside the slots logged
    // nothing either.
    EXPECT_EQ(codes(), std::vector<std::string>{"DS18"});
    EXPECT_EQ((*DrawStack::errorStrings)[0].toText(),
              "DS18: Depth buffer error: No plane for \"" + IsometricActor::getOwner(odd)->toString() +
                  "\" in preOptimizeWalls");
    EXPECT_TRUE(DrawStack::optimizedSectors[3]);
    EXPECT_FALSE(IsometricActor::hasSectorFace(later, 0, 3));
    // Its sectors hide it (sector lists start hidden); shown, it stops
    // the other pass.
    IsometricActor::getOwner(odd)->sectorVisible = true;
    // This pass looks at what is visible now rather than at a sector number, so the odd image
    // takes part only because its owner was just made visible.
    DrawStack::optimizeWalls();
    EXPECT_EQ(codes(), (std::vector<std::string>{"DS18", "DS05"}));
}

}  // namespace
