// The title's menu played with the mouse and the scenes it leads to: the
// about screen and the manual, each with its way back to the title, and
// Options, which does nothing; the menu by the keys after a Continue that
// finds no saved game; the story's three pages and the prologue
// with the interlude, each leading on to the title; what each shows is the
// picture of its scene.

#include <gtest/gtest.h>

#include <string>

#include "SampleGame.h"
#include "ScenarioRunner.h"
#include "TempleRun.h"
#include "com/corvex/behavior/Script.h"
#include "com/corvex/models/Actor.h"
#include "platform/assets/Image.h"
#include "platform/input/InputQueue.h"
#include "scripts/scene/TitleBehaviors.h"

namespace fs = std::filesystem;
using e2e::ScenarioRunner;

namespace {

using temple_run::TITLE;

constexpr int ABOUT = 32, MANUAL = 29;

/// The manual's capitals of the keys it names, in its letters (five
/// pixels wide and seven high, drawn twice over on the screen).
struct Capital {
    char name;
    const char* rows[7];
};
constexpr Capital KEY_CAPITALS[] = {
    {'S', {".kkkk", "k....", "k....", ".kkk.", "....k", "....k", "kkkk."}},
    {'D', {"kkkk.", "k...k", "k...k", "k...k", "k...k", "k...k", "kkkk."}},
    {'I', {"kkk", ".k.", ".k.", ".k.", ".k.", ".k.", "kkk"}},
    {'P', {"kkkk.", "k...k", "k...k", "kkkk.", "k....", "k....", "k...."}},
};
/// Whether the screen shows the capital in the manual's ink, with a blank
/// column either side of it, anywhere on the page.
bool showsCapital(const platform::Image& shot, const Capital& c) {
    const auto ink = [&](int x, int y) {
        return x >= 0 && y >= 0 && 2 * x < shot.width && 2 * y < shot.height &&
               temple_run::colourNear(0x2a2036, 16)(shot.at(2 * x, 2 * y));
    };
    const int w = int(std::string(c.rows[0]).size());
    for (int y = 0; 2 * (y + 7) <= shot.height; ++y)
        for (int x = 0; 2 * (x + w) <= shot.width; ++x) {
            bool all = true;
            for (int r = 0; r < 7 && all; ++r) {
                all = !ink(x - 1, y + r) && !ink(x + w, y + r);
                for (int k = 0; k < w && all; ++k) all = ink(x + k, y + r) == (c.rows[r][k] == 'k');
            }
            if (all) return true;
        }
    return false;
}

class Title : public temple_run::TempleRun {
protected:
    /// The picture of a file of the built game, decoded.
    platform::Image picture(const std::string& file) const {
        auto image = platform::decodeImage(e2e::fileBytes(game / "assets" / file));
        return image ? *image : platform::Image();
    }
    /// Whether the screen shows that picture of the game (a scene's
    /// background or a manual page), with at most `share` of it covered.
    ::testing::AssertionResult shows(const std::string& file, double share = 0.01) {
        const double differing = e2e::differingShare(runner->screenshot(), picture(file));
        if (differing <= share) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << file << ": " << differing * 100 << "% of the screen differs";
    }
    /// The centre of the title's button of that label.
    static std::pair<double, double> buttonAt(const std::string& name) {
        for (const auto& b : ScenarioRunner::actorsOf("Menu Button"))
            if (b->getValue("Simple Button", "_Label").toText() == name)
                return {b->getX() + b->getWidth() / 2, b->getY() + b->getHeight() / 2};
        return {-1, -1};
    }
    /// The player's hand moved to the point, then the button pressed and
    /// let go there, a frame apart (the game reads where the pointer is at
    /// the end of a step).
    void clickAt(double x, double y) {
        runner->moveMouse(x, y);
        runner->frames(2);
        runner->application().input().mouseButton(true, x, y);
        runner->frames(2);
        runner->application().input().mouseButton(false, x, y);
        runner->frames(2);
    }
    void clickOn(const std::string& name) {
        const auto [x, y] = buttonAt(name);
        ASSERT_GE(x, 0) << "no button " << name;
        clickAt(x, y);
    }
    /// Frames until the scene is shown and its entering crossfade is over.
    void inScene(int id, long most = 120) {
        ASSERT_TRUE(runner->untilScene(id, most)) << "in scene " << ScenarioRunner::sceneID();
        runner->frames(20);
    }
};

// The buttons answer the mouse: the pointer over one lights it, a click
// runs its command. About shows the credits and any key returns; the
// manual shows its pages, turned by the keys and by a click on either half
// of the screen, round from the last to the first and back, and escape
// returns; Options leaves the title as it is.
TEST_F(Title, TheMenuTakesTheMouseAndTheAboutScreenAndTheManualLeadBack) {
    toTheTitle();
    if (HasFatalFailure()) return;
    const auto [x, y] = buttonAt("About");
    runner->moveMouse(x, y);
    runner->frames(3);
    for (const auto& b : ScenarioRunner::actorsOf("Menu Button")) {
        const std::string label = b->getValue("Simple Button", "_Label").toText();
        EXPECT_EQ(b->getAnimation(), label == "About" ? "Over" : "Up") << label;
    }

    ASSERT_NO_FATAL_FAILURE(clickOn("About"));
    ASSERT_NO_FATAL_FAILURE(inScene(ABOUT));
    EXPECT_TRUE(shows("graphics/1x/background-2108-0.png")) << "the credits";
    runner->tap("SPACE");
    ASSERT_NO_FATAL_FAILURE(inScene(TITLE));

    ASSERT_NO_FATAL_FAILURE(clickOn("Instructions"));
    ASSERT_NO_FATAL_FAILURE(inScene(MANUAL));
    EXPECT_TRUE(shows("data/manual/page-0.png"));
    // Its first page names the keys of play beyond the arrows, A and Enter:
    // S strikes, D shoots, I shows what the player carries, P pauses.
    {
        const platform::Image page = runner->screenshot();
        for (const auto& c : KEY_CAPITALS) EXPECT_TRUE(showsCapital(page, c)) << "the first page names " << c.name;
    }
    runner->tap("RIGHT"), runner->frames(2);
    EXPECT_TRUE(shows("data/manual/page-1.png")) << "right: the next page";
    runner->tap("UP"), runner->frames(2);
    EXPECT_TRUE(shows("data/manual/page-2.png")) << "up: the next page";
    clickAt(400, 100);
    EXPECT_TRUE(shows("data/manual/page-0.png")) << "a click on the right half: on, round to the first";
    clickAt(40, 100);

    EXPECT_TRUE(shows("data/manual/page-2.png")) << "a click on the left half: back, round to the last";
    runner->tap("DOWN"), runner->frames(2);
    EXPECT_TRUE(shows("data/manual/page-1.png")) << "down: the page before";
    runner->tap("ESCAPE");
    ASSERT_NO_FATAL_FAILURE(inScene(TITLE));

    ASSERT_NO_FATAL_FAILURE(clickOn("Options"));
    runner->frames(30);
    EXPECT_EQ(ScenarioRunner::sceneID(), TITLE) << "Options does nothing";
}

// The menu by the keys: a Continue with no saved game keeps the title and
// says why at its foot, and leaves the menu with no button lit, where
// Enter runs nothing; an arrow key lights the button next to Continue, and
// the keyboard goes on from there: up twice to New Game, and Enter starts
// the game.
TEST_F(Title, AfterAContinueWithNoSaveAnArrowKeyLightsTheMenuAgain) {
    toTheTitle();
    if (HasFatalFailure()) return;
    const auto lit = [] {
        std::string out;
        for (const auto& b : ScenarioRunner::actorsOf("Menu Button"))
            if (b->getAnimation() == "Over") out += b->getValue("Simple Button", "_Label").toText();
        return out;
    };
    // The button's frame, where its lit look shows.
    const auto [cx, cy] = buttonAt("Continue");
    const temple_run::ScreenBox continueBox{int(cx) - 50, int(cy) - 9, int(cx) + 50, int(cy) + 9};
    runner->tap("DOWN", 2), runner->frames(5);
    EXPECT_EQ(lit(), "Continue");
    const platform::Image litShot = runner->screenshot();
    runner->tap("ENTER", 2), runner->frames(60);
    EXPECT_EQ(ScenarioRunner::sceneID(), TITLE);
    const auto title = temple_run::sceneBehavior<scripts::Design_438_438_TitleScreenBehavior>("Title Screen Behavior");
    ASSERT_TRUE(title);
    EXPECT_EQ(title->_Line, "There is no saved game to continue.");
    EXPECT_EQ(lit(), "") << "the button that ran goes unlit";
    EXPECT_GT(temple_run::changedPixels(litShot, runner->screenshot(), continueBox), 50) << "on the screen too";
    runner->tap("ENTER", 2), runner->frames(30);
    EXPECT_EQ(ScenarioRunner::sceneID(), TITLE) << "Enter on the unlit menu runs nothing";
    runner->tap("DOWN", 2), runner->frames(5);
    EXPECT_EQ(lit(), "Instructions") << "the keyboard goes on from Continue";
    runner->tap("UP", 2), runner->frames(5);
    runner->tap("UP", 2), runner->frames(5);
    EXPECT_EQ(lit(), "New Game");
    runner->tap("ENTER", 2);
    EXPECT_TRUE(runner->untilScene(temple_run::ROOM, 120)) << "New Game starts the game";
}

// The story's three pages follow each other on a key or a click and end on
// the title; the prologue leads to the interlude, which goes on to the
// title by itself after a second. No menu entry of the title leads to the
// story or the prologue: the test opens them as a scene switch would.
TEST_F(Title, TheStoryAndThePrologueLeadOnToTheTitle) {
    toTheTitle();
    if (HasFatalFailure()) return;
    const auto open = [&](int scene) {
        com::corvex::behavior::Script::switchScene(scene, nullptr, nullptr);
        inScene(scene);
    };
    ASSERT_NO_FATAL_FAILURE(open(12));
    EXPECT_TRUE(shows("graphics/1x/background-2103-0.png")) << "the story's first page";
    runner->tap("SPACE");
    ASSERT_NO_FATAL_FAILURE(inScene(13));
    EXPECT_TRUE(shows("graphics/1x/background-2104-0.png"));
    clickAt(240, 136);
    ASSERT_NO_FATAL_FAILURE(inScene(14));
    EXPECT_TRUE(shows("graphics/1x/background-2105-0.png"));
    runner->tap("ENTER");
    ASSERT_NO_FATAL_FAILURE(inScene(TITLE));

    ASSERT_NO_FATAL_FAILURE(open(23));
    EXPECT_TRUE(shows("graphics/1x/background-2106-0.png")) << "the prologue";
    runner->tap("SPACE");
    ASSERT_TRUE(runner->untilScene(9, 60));
    const long entered = runner->frameCount();
    runner->frames(40);
    EXPECT_TRUE(shows("graphics/1x/background-2107-0.png")) << "the interlude";
    ASSERT_TRUE(runner->untilScene(TITLE, 120)) << "a second later, the title by itself";
    EXPECT_GE(runner->frameCount() - entered, 60);
}

}  // namespace
