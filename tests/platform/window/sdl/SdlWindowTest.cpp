/*
 * Runs SdlWindow against a real display and checks its pixels, its events and the order in which
 * it lets go of joysticks. The fixture skips a test before a window is built when no display can
 * be reached. Because a desktop may deliver events late, the tests gather them over a stretch of
 * time with pollFor instead of polling once.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>
#include <variant>
#include <vector>

#include "platform/TestPictures.h"
#include "platform/app/Application.h"
#include "platform/input/Joysticks.h"
#include "platform/window/Backend.h"
#include "platform/window/sdl/SdlWindow.h"

// These run only where a display is reachable (a desktop, or xvfb-run).

using platform::SdlWindow;
using platform::WindowInput;

namespace {

platform::WindowSettings settings() {
    platform::WindowSettings s;
    s.title = "SDL window test";
    s.width = 160;
    s.height = 120;
    // Without vertical sync, swap need not wait for the display's refresh.
    s.vsync = false;
    return s;
}

// Polls for a while and collects the window events.
std::vector<WindowInput> pollFor(SdlWindow& window, int ms) {
    std::vector<WindowInput> out;
    // The steady clock is unaffected by changes to the system time. The loop tests it at the end,
    // so the window is polled at least once even for a duration of 0.
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    do {
        window.pollEvents([&](const platform::InputEvent& e) {
            if (auto* w = std::get_if<WindowInput>(&e)) out.push_back(*w);
        });
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    } while (std::chrono::steady_clock::now() < end);
    return out;
}

}  // namespace

class SdlWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A skip in SetUp keeps the test body from running, so no SdlWindow is constructed without
        // a display.
        if (!platform::displayAvailable()) GTEST_SKIP() << "no display";
    }
};

TEST_F(SdlWindowTest, ShowsThePresentedFrameScaledToTheWindow) {
    SdlWindow window(settings());
    EXPECT_FALSE(window.headless());
    EXPECT_EQ(window.title(), "SDL window test");
    EXPECT_EQ(window.width(), 160);
    EXPECT_EQ(window.height(), 120);
    // Half the window's size each way, so a source pixel covers 2 by 2 window pixels: x = 159
    // reads column 79 and y = 119 reads row 59.
    platform::Image picture = testpictures::pattern(80, 60);
    window.present(picture.view());
    platform::Image shown = window.readFrame();
    window.swap();
    ASSERT_EQ(shown.width, 160);
    ASSERT_EQ(shown.height, 120);
    for (int y = 0; y < 120; ++y)
        for (int x = 0; x < 160; ++x)
            ASSERT_EQ(shown.at(x, y), testpictures::opaque(picture.at(x / 2, y / 2))) << x << "," << y;
}

TEST_F(SdlWindowTest, ResizeAndFullScreenAreReported) {
    SdlWindow window(settings());
    // Takes the events of the window's creation out of the way, so that they are not mixed with
    // those of the resize.
    pollFor(window, 50);
    window.resize(200, 150);
    auto events = pollFor(window, 300);
    bool resized = false;
    // Other events may come along with the wanted one, so any match counts, whatever its position.
    for (const WindowInput& e : events)
        if (e.kind == WindowInput::Resize && e.width == 200 && e.height == 150) resized = true;
    EXPECT_TRUE(resized);
    EXPECT_EQ(window.readFrame().width, 200);

    window.setFullScreen(true);
    EXPECT_TRUE(window.fullScreen());
    events = pollFor(window, 300);
    // Stops here when nothing arrived, since the next line reads the first element.
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events[0].kind, WindowInput::FullScreen);
    window.setFullScreen(false);
    EXPECT_FALSE(window.fullScreen());
    EXPECT_GT(window.displayWidth(), 0);
}

TEST_F(SdlWindowTest, JoysticksStayAttachedUntilTheApplicationEnds) {
    // The application's devices die before its window: the window lets go of
    // them first, and SDL's joystick support ends after its devices closed
    // (the sanitizers watch the order).
    platform::Joysticks other;
    {
        auto window = std::make_unique<SdlWindow>(settings());
        // Ownership moves into the application on the next line; this pointer stays valid as long
        // as app lives.
        SdlWindow* raw = window.get();
        platform::Application app(std::move(window));
        EXPECT_EQ(app.run(2), 0);
        // Switches to a foreign set of devices and back to the application's own. The foreign set
        // is declared outside the block, so it outlives the window that was attached to it.
        raw->attachJoysticks(&other);
        raw->attachJoysticks(&app.joysticks());
        EXPECT_EQ(app.run(1), 0);
    }
}
