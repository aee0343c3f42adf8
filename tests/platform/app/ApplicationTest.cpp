/*
 * Runs the application loop on a headless window and checks when frames happen, how the loop ends
 * and what reaches the screen. The fixture keeps a handle on the window and on a hand-driven
 * clock, so a test can move time or resize the window from inside a frame handler and read the
 * last picture afterwards. Handlers record what they see into local vectors, which are compared
 * once run() has returned.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <vector>

#include "platform/TestPictures.h"
#include "platform/app/Application.h"
#include "platform/window/headless/HeadlessWindow.h"

using platform::Application;
using platform::HeadlessWindow;
using platform::ManualClock;
using platform::WindowInput;

namespace {

struct Fixture {
    // Borrowed: the application owns the window, so this pointer is good only as long as app
    // lives.
    HeadlessWindow* window;
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    std::unique_ptr<Application> app;

    // With withClock false the application gets a null clock and picks its own. The clock member
    // then still exists but drives nothing, so such a test must read time through app.
    explicit Fixture(double fps, bool withClock = true) {
        platform::WindowSettings s;
        s.width = 32;
        s.height = 24;
        auto w = std::make_unique<HeadlessWindow>(s);
        // Taken before the move below, which leaves w empty.
        window = w.get();
        app = std::make_unique<Application>(std::move(w), withClock ? clock : nullptr, fps);
    }
};

}  // namespace

// Timers are the truncated multiples of the exact period, so rounding does not add up. At 65 fps
// the period is 15.38 ms, and the fourth frame at 46.15 reads 46, where steps of a whole 15 ms
// would give 45.
TEST(Application, HeadlessFramesAdvanceTheClockByOnePeriodEach) {
    struct Case {
        double fps;
        std::vector<int> timers;
    } cases[] = {
        {65, {0, 15, 30, 46, 61, 76}},
        {60, {0, 16, 33, 50, 66, 83}},
        {100, {0, 10, 20, 30, 40, 50}},
    };
    for (const Case& c : cases) {
        Fixture f(c.fps, false);  // the application picks its own clock
        std::vector<int> seen;
        f.app->setFrameHandler([&] { seen.push_back(f.app->getTimer()); });
        EXPECT_EQ(f.app->run(static_cast<long>(c.timers.size())), 0);
        EXPECT_EQ(seen, c.timers) << c.fps << " fps";
        EXPECT_EQ(f.app->frameCount(), static_cast<long>(c.timers.size()));
    }
}

TEST(Application, AStallRestartsTheScheduleInsteadOfCatchingUp) {
    Fixture f(100);
    std::vector<double> seen;
    f.app->setFrameHandler([&] {
        seen.push_back(f.clock->now());
        // The third frame starts at 20 and ends at 120, 90 ms after the next one was due at 30.
        // That frame runs at once and the schedule counts on from it, giving 130 instead of a
        // burst for the missed periods.
        if (seen.size() == 3) f.clock->advance(100);
    });
    f.app->run(5);
    EXPECT_EQ(seen, (std::vector<double>{0, 10, 20, 120, 130}));
}

TEST(Application, SlowFramesWithinOnePeriodKeepTheRhythm) {
    Fixture f(100);
    std::vector<double> seen;
    f.app->setFrameHandler([&] {
        seen.push_back(f.clock->now());
        // The second frame lasts from 10 to 24 and misses the slot at 20 by 4 ms, less than one
        // period. The third runs late at 24, but the fourth keeps to the old grid at 30 and not
        // 34.
        f.clock->advance(seen.size() == 2 ? 14 : 3);
    });
    f.app->run(4);
    EXPECT_EQ(seen, (std::vector<double>{0, 10, 24, 30}));
}

TEST(Application, CloseEndsTheLoopBeforeTheNextFrame) {
    Fixture f(65);
    int frames = 0;
    std::vector<WindowInput::Kind> input;
    f.app->setInputHandler([&](const platform::InputEvent& e) {
        if (auto* w = std::get_if<WindowInput>(&e)) input.push_back(w->kind);
    });
    f.app->setFrameHandler([&] {
        if (++frames == 2) {
            // Both events wait in the queue until the second frame is over. The handler still gets
            // them in order, Close included, before the loop stops.
            f.app->input().push(WindowInput{WindowInput::FocusOut, 0, 0});
            f.app->input().push(WindowInput{WindowInput::Close, 0, 0});
        }
    });
    EXPECT_EQ(f.app->run(), 0);
    EXPECT_EQ(frames, 2);
    EXPECT_EQ(input, (std::vector<WindowInput::Kind>{WindowInput::FocusOut, WindowInput::Close}));
    EXPECT_FALSE(f.app->running());
}

TEST(Application, ExitEndsTheLoopAfterTheCurrentFrameWithItsCode) {
    Fixture f(65);
    int frames = 0;
    Application* seen = nullptr;
    f.app->setFrameHandler([&] {
        seen = Application::current();
        if (++frames == 3) {
            // exit() only asks for the end: the rest of this handler runs, so the picture
            // presented below still arrives.
            f.app->exit(7);
            f.app->present(platform::Image(32, 24, 0xFF00FF00).view());
        }
    });
    EXPECT_EQ(f.app->run(100), 7);
    EXPECT_EQ(frames, 3);
    EXPECT_EQ(seen, f.app.get());
    EXPECT_EQ(Application::current(), nullptr);
    EXPECT_EQ(f.window->readFrame().at(5, 5), 0xFF00FF00u);  // the exiting frame was still shown

    // A second run starts afresh.
    frames = 0;
    f.app->setFrameHandler([&] { ++frames; });
    EXPECT_EQ(f.app->run(2), 0);
    EXPECT_EQ(frames, 2);
    // The count goes on over runs, 3 + 2, while the exit code starts again at 0.
    EXPECT_EQ(f.app->frameCount(), 5);
}

TEST(Application, AFailureInAFrameLeavesTheLoop) {
    Fixture f(65);
    f.app->setFrameHandler([&] {
        // frameCount() counts finished frames, so it is 1 during the second. The frame that throws
        // is not added, which is why it is still 1 at the end.
        if (f.app->frameCount() == 1) throw std::runtime_error("broken frame");
    });
    try {
        f.app->run(10);
        FAIL() << "no failure";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "broken frame");
    }
    EXPECT_EQ(f.app->frameCount(), 1);
    EXPECT_FALSE(f.app->running());
    EXPECT_EQ(Application::current(), nullptr);
}

TEST(Application, FrameRateRefusesWhatIsNotAPositiveNumber) {
    Fixture f(65);
    for (double bad : {0.0, -30.0, std::nan(""), double(INFINITY)}) {
        f.app->setFrameRate(bad);
        EXPECT_EQ(f.app->frameRate(), 65) << bad;
    }
    f.app->setFrameRate(30);
    EXPECT_EQ(f.app->frameRate(), 30);
}

TEST(Application, TimerTruncatesAndStaysInRange) {
    Fixture f(65);
    struct Case {
        double ms;
        // Converting a double outside the range of int is undefined in C++, so the timer must
        // clamp first: 1e12 becomes the largest int and -3 becomes 0.
        int timer;
    } cases[] = {{0, 0}, {15.99, 15}, {-3, 0}, {1e12, 2147483647}};
    for (const Case& c : cases) {
        f.clock->set(c.ms);
        EXPECT_EQ(f.app->getTimer(), c.timer) << c.ms;
    }
    f.clock->set(std::nan(""));
    EXPECT_EQ(f.app->getTimer(), 0);
}

TEST(Application, PresentedFramesReachTheWindow) {
    Fixture f(65);
    platform::Image picture = testpictures::pattern(32, 24);
    f.app->setFrameHandler([&] { f.app->present(picture.view()); });
    f.app->run(1);
    platform::Image shown = f.window->readFrame();
    // The pattern is translucent, with alpha 0x40 + 54 = 0x76 at this corner, and the window shows
    // it with full alpha and unchanged colour.
    EXPECT_EQ(shown.at(31, 23), testpictures::opaque(picture.at(31, 23)));
    EXPECT_EQ(shown.at(0, 0), testpictures::opaque(picture.at(0, 0)));
}

TEST(Application, InjectedInputFollowsTheWindowsOwnBetweenFrames) {
    Fixture f(65);
    std::vector<std::string> seen;
    f.app->setInputHandler([&](const platform::InputEvent& e) {
        if (auto* w = std::get_if<WindowInput>(&e))
            seen.push_back(w->kind == WindowInput::Close ? "close" : "window");
        else if (auto* k = std::get_if<platform::KeyInput>(&e))
            seen.push_back((k->down ? "down " : "up ") + std::to_string(k->keyCode));
    });
    int frames = 0;
    f.app->setFrameHandler([&] {
        if (++frames == 1) {
            // Queued before the resize, yet delivered after it, because the window's own events go
            // first. One key() call gives a down and an up.
            f.app->input().key(65);
            f.window->resize(40, 30);  // the window's own Resize event
            seen.push_back("frame 1");
        } else if (frames == 2) {
            f.app->input().push(WindowInput{WindowInput::Close, 0, 0});
            seen.push_back("frame 2");
        }
    });
    EXPECT_EQ(f.app->run(10), 0);
    EXPECT_EQ(frames, 2);
    EXPECT_EQ(seen, (std::vector<std::string>{"frame 1", "window", "down 65", "up 65", "frame 2", "close"}));
}
