/*
 * Joins an application, a stage and the host between them on a headless window, and checks both
 * directions of that link. Window events and frames flow to the stage as resize, close and frame
 * events. The stage's drawing, display state and frame rate flow back to the window and the loop.
 * Window changes are queued, so the stage sees them only once run() has handled the input.
 */
#include <gtest/gtest.h>

#include "platform/app/Application.h"
#include "platform/app/StageHost.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Event.h"
#include "platform/display/Graphics.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "platform/window/headless/HeadlessWindow.h"

using namespace platform;

namespace {

struct StageHostFixture {
    HeadlessWindow* window;
    std::unique_ptr<Application> app;
    std::shared_ptr<Stage> stage;
    // Declared last so that it is destroyed first: the host is built on a reference to the
    // application.
    std::unique_ptr<StageHost> host;

    StageHostFixture() {
        WindowSettings s;
        s.width = 40;
        s.height = 30;
        auto w = std::make_unique<HeadlessWindow>(s);
        // The size full screen takes, made different from the 40 x 30 window so that the switch
        // shows in the stage's size.
        w->setDisplaySize(80, 60);
        window = w.get();
        app = std::make_unique<Application>(std::move(w), nullptr, 65);
        stage = std::make_shared<Stage>(40, 30);
        host = std::make_unique<StageHost>(*app, stage);
    }
};

}  // namespace

TEST(StageHost, EachFrameDispatchesTheFrameEventAndShowsTheStage) {
    StageHostFixture f;
    auto shape = std::make_shared<Shape>();
    shape->graphics()->beginFill(0xFF0000);
    shape->graphics()->drawRect(10, 5, 8, 6);
    f.stage->addChild(shape);
    int frames = 0;
    std::vector<int> timers;
    // The listener sits on a child, not on the stage, so the frame event has to reach objects in
    // the display list.
    shape->addEventListener(Event::ENTER_FRAME, [&](Event&) {
        ++frames;
        timers.push_back(f.app->getTimer());
    });

    EXPECT_EQ(f.app->run(3), 0);
    EXPECT_EQ(frames, 3);
    EXPECT_EQ(timers, (std::vector<int>{0, 15, 30}));
    Image shown = f.window->readFrame();
    ASSERT_EQ(shown.width, 40);
    EXPECT_EQ(shown.at(10, 5), 0xFFFF0000u);
    // The rectangle covers x 10 to 17 and y 5 to 10. This is its last pixel, and (18, 11) is the
    // first one past the corner.
    EXPECT_EQ(shown.at(17, 10), 0xFFFF0000u);
    EXPECT_EQ(shown.at(18, 11), 0xFFFFFFFFu);  // the stage's own colour
    EXPECT_EQ(shown.at(0, 0), 0xFFFFFFFFu);
    ASSERT_TRUE(f.host->frame());
    EXPECT_EQ(f.host->frame()->width(), 40);
}

TEST(StageHost, TheStageFollowsTheWindowAndDrivesItsFullScreenAndRate) {
    StageHostFixture f;
    int resizes = 0;
    f.stage->addEventListener(Event::RESIZE, [&](Event&) { ++resizes; });
    f.stage->setColor(0x00FF00);

    // Only queued here; the run below passes it on before its frame, so that frame is already
    // drawn at 20 x 10.
    f.window->resize(20, 10);
    f.app->run(1);
    EXPECT_EQ(f.stage->stageWidth(), 20);
    EXPECT_EQ(f.stage->stageHeight(), 10);
    EXPECT_EQ(resizes, 1);
    EXPECT_EQ(f.window->readFrame().at(19, 9), 0xFF00FF00u);

    f.stage->setDisplayState(StageDisplayState::FULL_SCREEN_INTERACTIVE);
    // The window switches at once, while the stage gets its 80 x 60 in the next run.
    EXPECT_TRUE(f.window->fullScreen());
    f.app->run(1);
    EXPECT_EQ(f.stage->stageWidth(), 80);
    EXPECT_EQ(f.stage->stageHeight(), 60);
    EXPECT_EQ(f.window->readFrame().width, 80);

    f.stage->setDisplayState(StageDisplayState::NORMAL);
    EXPECT_FALSE(f.window->fullScreen());
    f.app->run(1);
    // Leaving full screen brings back the last window size, 20, not the 40 it was created with.
    EXPECT_EQ(f.stage->stageWidth(), 20);

    f.stage->setFrameRate(100);
    std::vector<int> timers;
    f.stage->addEventListener(Event::ENTER_FRAME, [&](Event&) { timers.push_back(f.app->getTimer()); });
    // Moves the clock on to a round start. The new run begins its schedule there, and the stage's
    // rate of 100 gives steps of 10 ms.
    f.app->clock().sleepUntil(1000);
    f.app->run(3);
    EXPECT_EQ(timers, (std::vector<int>{1000, 1010, 1020}));
}

TEST(StageHost, CloseReachesTheStageAndEndsTheLoop) {
    StageHostFixture f;
    int closes = 0;
    f.stage->addEventListener(Event::CLOSE, [&](Event&) { ++closes; });
    f.app->input().push(WindowInput{WindowInput::Close, 0, 0});
    EXPECT_EQ(f.app->run(), 0);
    EXPECT_EQ(closes, 1);
    // Close was waiting before the loop began, so it ends without a single frame.
    EXPECT_EQ(f.app->frameCount(), 0);
}
