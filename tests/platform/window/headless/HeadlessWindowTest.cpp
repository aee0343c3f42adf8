/*
 * Drives a HeadlessWindow and compares what it shows and reports with values worked out in plain
 * code. Pictures go in through present and come back through readFrame as 32-bit pixels with alpha
 * in the top byte. Size and full-screen changes are observed by draining pollEvents, so a test
 * takes the events of one step before it makes the next. Expected pictures pass through
 * testpictures::opaque, because a shown frame has no transparency left.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "platform/TestPictures.h"
#include "platform/window/headless/HeadlessWindow.h"

using platform::Image;
using platform::HeadlessWindow;
using platform::InputEvent;
using platform::PixelView;
using platform::WindowInput;
using platform::WindowSettings;

namespace {

WindowSettings settings(int w, int h) {
    WindowSettings s;
    s.title = "test";
    s.width = w;
    s.height = h;
    return s;
}

// Empties the window's queue and keeps the WindowInput entries; other kinds of input are dropped.
// A second call returns just what was queued since the first.
std::vector<WindowInput> windowEvents(HeadlessWindow& window) {
    std::vector<WindowInput> out;
    window.pollEvents([&](const InputEvent& e) {
        if (auto* w = std::get_if<WindowInput>(&e)) out.push_back(*w);
    });
    return out;
}

// Compares all pixels and reports only the first difference.
void expectSame(const Image& expected, const Image& actual) {
    // The sizes are compared first because the loops index both pictures by the expected size. A
    // failed ASSERT leaves this helper but not the test that called it.
    ASSERT_EQ(expected.width, actual.width);
    ASSERT_EQ(expected.height, actual.height);
    for (int y = 0; y < expected.height; ++y)
        for (int x = 0; x < expected.width; ++x)
            if (expected.at(x, y) != actual.at(x, y)) {
                // One report is enough: a wrong 480 by 432 frame could otherwise print 207360
                // failures. The coordinates are written before std::hex, so they stay decimal.
                ADD_FAILURE() << "pixel (" << x << ", " << y << "): expected " << std::hex << expected.at(x, y)
                              << ", got " << actual.at(x, y);
                return;
            }
}

}  // namespace

TEST(HeadlessWindow, RendersThePresentedFrameExactlyAndOpaque) {
    // The window has the picture's size, so no scaling can hide a shifted or altered pixel.
    HeadlessWindow window(settings(480, 432));
    EXPECT_NE(window.describeContext().find("OpenGL"), std::string::npos) << window.describeContext();
    Image picture = testpictures::pattern(480, 432);
    window.present(picture.view());
    window.swap();

    Image expected = picture;
    for (uint32_t& p : expected.pixels) p = testpictures::opaque(p);
    expectSame(expected, window.readFrame());
}

TEST(HeadlessWindow, HonoursRowStrideAndScalesToTheWindow) {
    // A 60 by 40 picture inside rows of 64 pixels, shown in a window of its
    // own size (copied into the target) and in a 120 by 120 one (drawn, each
    // source pixel covering 2 by 3 window pixels); again and again, each time
    // another picture over the last, in turn one not known to be opaque and
    // one said to be (uploaded as it is, held from the top, at the window's
    // size).
    Image storage = testpictures::pattern(64, 40);
    // Inverting all bits, or just red and blue, changes every pixel of storage, so remains of it
    // under a later picture are noticed.
    Image other = storage, opaque = storage, otherOpaque = storage;
    for (uint32_t& p : other.pixels) p = ~p;
    for (uint32_t& p : opaque.pixels) p = testpictures::opaque(p ^ 0x00FF00FFu);
    for (uint32_t& p : otherOpaque.pixels) p = testpictures::opaque(~p);
    for (const auto& [w, h] : {std::pair{60, 40}, std::pair{120, 120}}) {
        HeadlessWindow window(settings(w, h));
        // Starting and ending with storage also covers the step from a picture said to be opaque
        // back to one that is not.
        for (const Image* picture : {&storage, &opaque, &other, &otherOpaque, &storage}) {
            // Decided by address, since the flag is a statement made by the caller and not
            // something read from the pixels.
            const bool saidOpaque = picture == &opaque || picture == &otherOpaque;
            // Rows are 256 bytes apart but 240 bytes wide. The last four pixels of a stored row
            // lie outside the view and must not be shown.
            window.present(PixelView{picture->pixels.data(), 60, 40, 64 * 4, saidOpaque});
            Image shown = window.readFrame();
            ASSERT_EQ(shown.width, w);
            ASSERT_EQ(shown.height, h);
            Image expected(w, h);
            // Picks the source pixel by integer division. In the 120 by 120 window, x = 119 gives
            // 119 * 60 / 120 = 59 and y = 119 gives 119 * 40 / 120 = 39, the last column and row
            // of the view.
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x)
                    expected.at(x, y) = testpictures::opaque(picture->at(x * 60 / w, y * 40 / h));
            SCOPED_TRACE(std::to_string(w) + " by " + std::to_string(h));
            expectSame(expected, shown);
        }
    }
}

TEST(HeadlessWindow, TheDriverDrawsOnTheCallersThreadUnlessTheUserChose) {
    // Mesa's software driver names its rasterising threads "llvmpipe-N";
    // a headless window starts none, and leaves the environment as it was.
    // (The driver reads its thread count once, when the display is first
    // initialised; the tests before this one may have done that already.)
    ASSERT_EQ(std::getenv("LP_NUM_THREADS"), nullptr) << "the test runs without a count chosen";
    HeadlessWindow window(settings(64, 64));
    if (window.describeContext().find("llvmpipe") == std::string::npos)
        GTEST_SKIP() << "not Mesa's software driver: " << window.describeContext();
    Image picture = testpictures::pattern(64, 64);
    // Presenting and reading back makes the driver really draw before its threads are counted.
    window.present(picture.view());
    (void)window.readFrame();
    EXPECT_EQ(std::getenv("LP_NUM_THREADS"), nullptr);
    int rasterisers = 0;
    // Linux lists one directory per thread of the process here, and its comm file holds the
    // thread's name.
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        std::ifstream comm(task.path() / "comm");
        std::string name;
        std::getline(comm, name);
        if (name.rfind("llvmpipe", 0) == 0) ++rasterisers;
    }
    EXPECT_EQ(rasterisers, 0);
}

TEST(HeadlessWindow, BeforeTheFirstFrameShowsTheBackground) {
    WindowSettings s = settings(8, 8);
    // The background is given without alpha and must come back as an opaque pixel, 0xFF336699.
    s.background = 0x336699;
    HeadlessWindow window(s);
    Image shown = window.readFrame();
    for (uint32_t p : shown.pixels) ASSERT_EQ(p, 0xFF336699u);
}

TEST(HeadlessWindow, RefusesPicturesThatCannotBeRead) {
    HeadlessWindow window(settings(16, 16));
    // A full row is 16 * 4 = 64 bytes, so a stride of 60 is too short. The last case narrows the
    // view to 15 pixels, 60 bytes, so that its stride of 62 is long enough and fails only for not
    // being a multiple of 4.
    Image picture(16, 16, 0xFF000000);
    struct Case {
        const char* what;
        PixelView view;
    } cases[] = {
        {"null pixels", {nullptr, 16, 16, 64}},
        {"zero width", {picture.pixels.data(), 0, 16, 64}},
        {"negative height", {picture.pixels.data(), 16, -1, 64}},
        {"stride shorter than a row", {picture.pixels.data(), 16, 16, 60}},
        {"stride not whole pixels", {picture.pixels.data(), 15, 16, 62}},
    };
    for (const Case& c : cases) EXPECT_THROW(window.present(c.view), std::invalid_argument) << c.what;
}

TEST(HeadlessWindow, ResizeAndFullScreenReportTheirEvents) {
    HeadlessWindow window(settings(480, 432));
    // Sets the size that full screen will take; the window itself keeps its own size and queues
    // nothing.
    window.setDisplaySize(1920, 1080);
    EXPECT_TRUE(windowEvents(window).empty());

    window.resize(240, 216);
    auto events = windowEvents(window);
    // The count must be an ASSERT, because the next lines index into the vector.
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].kind, WindowInput::Resize);
    EXPECT_EQ(events[0].width, 240);
    EXPECT_EQ(events[0].height, 216);
    EXPECT_EQ(window.readFrame().width, 240);

    window.resize(240, 216);  // no change, no event
    EXPECT_TRUE(windowEvents(window).empty());

    window.setFullScreen(true);
    EXPECT_TRUE(window.fullScreen());
    events = windowEvents(window);
    ASSERT_EQ(events.size(), 2u);
    // The change of mode is reported before the new size, and leaving full screen keeps the same
    // order.
    EXPECT_EQ(events[0].kind, WindowInput::FullScreen);
    EXPECT_EQ(events[1].kind, WindowInput::Resize);
    EXPECT_EQ(events[1].width, 1920);
    EXPECT_EQ(window.width(), 1920);
    EXPECT_EQ(window.readFrame().height, 1080);

    window.setFullScreen(true);  // already so
    EXPECT_TRUE(windowEvents(window).empty());

    // The window returns to 240 by 216, the size it had just before full screen, and not to the
    // 480 by 432 it was created with.
    window.setFullScreen(false);
    events = windowEvents(window);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].kind, WindowInput::Restore);
    EXPECT_EQ(events[1].width, 240);
    EXPECT_EQ(events[1].height, 216);

    // Unlike setFullScreen, this changes neither the size nor the event queue.
    window.setFullScreenFlag(true);  // the flag alone
    EXPECT_TRUE(window.fullScreen());
    EXPECT_EQ(window.width(), 240);
    EXPECT_TRUE(windowEvents(window).empty());
}

TEST(HeadlessWindow, TwoWindowsKeepTheirOwnContexts) {
    HeadlessWindow a(settings(4, 4));
    HeadlessWindow b(settings(4, 4));
    Image red(4, 4, 0xFFFF0000), blue(4, 4, 0xFF0000FF);
    a.present(red.view());
    b.present(blue.view());
    // An OpenGL context is current per thread, and b drew last. Reading a correctly therefore
    // needs a's own context to be made current again.
    EXPECT_EQ(a.readFrame().at(1, 1), 0xFFFF0000u);
    EXPECT_EQ(b.readFrame().at(1, 1), 0xFF0000FFu);
}
