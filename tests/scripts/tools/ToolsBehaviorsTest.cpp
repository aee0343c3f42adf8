// The developer tools' logic on a bare scene: the map viewer's typed sector
// and colours, the sound editor's click into its graphs and its updates of
// typed coefficients, the line cover against the cells a straight line
// passes and a plain Bresenham walk, and the lighting test's controls.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <random>
#include <set>
#include <utility>

#include "BehaviorTestSupport.h"
#include "com/corvex/input/Input.h"
#include "game/sound/YSEdit.h"
#include "game/sound/YSound.h"
#include "game/ui/ColorConvert.h"
#include "game/ui/InterfaceManager.h"
#include "platform/display/Event.h"
#include "scripts/tools/Design_51_51_Test2.h"
#include "scripts/tools/GridTests.h"
#include "scripts/tools/mapviewer/Design_700_700_MapViewerBehavior.h"
#include "scripts/tools/soundeditor/Design_732_732_YSoundEditorBehavior.h"

namespace {

using runtime::Dynamic;
using runtime::List;
using scripts_test::SceneTest;

class ToolsBehaviors : public SceneTest {
protected:
    void TearDown() override {
        game::ui::InterfaceManager::clearElements();
        game::sound::YSEdit::sound = nullptr;
        SceneTest::TearDown();
    }
};

TEST_F(ToolsBehaviors, TheMapViewerTakesTwoTypedCharactersAsASector) {
    using Viewer = scripts::Design_700_700_MapViewerBehavior;
    const struct {
        const char* typed;
        double sector;
    } cases[] = {{"07", 7}, {"12", 12}, {"05", 5}, {"99", 3}, {"-", -1}, {"5-", 5}, {"ab", 3}, {"0a", 3}, {"9", 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        restart();
        auto viewer = add<Viewer>("Map Viewer Behavior", "scripts.Design_700_700_MapViewerBehavior",
                                  [](Viewer& v) { v._sector = 3; });
        ASSERT_TRUE(viewer);
        type(c.typed);
        EXPECT_EQ(viewer->_sector, c.sector);
        EXPECT_EQ(viewer->_Keypresses, std::string(c.typed).size() == 1 && c.sector == 3 ? c.typed : "");
    }
    // Shift with "1" and "2" cycles the filters; without Shift they stay.
    restart();
    auto viewer = add<Viewer>("Map Viewer Behavior", "scripts.Design_700_700_MapViewerBehavior", [](Viewer& v) {
        v._mode = 3;
        v._cmode = 3;
    });
    control("1", true);
    EXPECT_EQ(viewer->_mode, 3);
    com::corvex::Input::define(com::corvex::Engine::INTERNAL_SHIFT, {16});
    com::corvex::Input::simulateKeyPress(com::corvex::Engine::INTERNAL_SHIFT);
    control("1", true);
    control("2", true);
    control("2", true);
    EXPECT_EQ(viewer->_mode, 0);
    EXPECT_EQ(viewer->_cmode, 0) << "3, then -1, then 0";
    // The colours wrap every twelve, the sign kept: -1 is 11's.
    using game::ui::ColorConvert;
    EXPECT_EQ(Viewer::colourOf(-1), Viewer::colourOf(11));
    EXPECT_EQ(Viewer::colourOf(12), Viewer::colourOf(0));
    EXPECT_EQ(Viewer::colourOf(3), ColorConvert::getColorHSL(90, 120, 160));
}

TEST_F(ToolsBehaviors, AClickIntoTheSoundEditorsGraphsPicksItsDistance) {
    using Editor = scripts::Design_732_732_YSoundEditorBehavior;
    scenes({6});
    auto editor = add<Editor>("YSound Editor Behavior", "scripts.Design_732_732_YSoundEditorBehavior", [](Editor&) {});
    ASSERT_TRUE(editor);
    com::corvex::Engine::screenWidth = 480;
    com::corvex::Engine::screenHeight = 272;
    const double H = 272;
    const struct {
        double x, y, t;
    } cases[] = {{16, 60, 0},  {96, 60, 1},   {100, 60, 1.05}, {256, 60, 3}, {8, 60, -0.1},
                 {12, 60, -0.05}, {257, 60, 3.0125}, {265, 60, -1}, {100, 16, -1}, {100, H - 16, -1}, {100, 17, 1.05}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        com::corvex::Input::mouseX = c.x;
        com::corvex::Input::mouseY = c.y;
        editor->clicked();
        EXPECT_NEAR(editor->_t, c.t, 1e-12);
    }
    // The quit dialog open: a click changes nothing.
    editor->_CanPlay = false;
    com::corvex::Input::mouseX = 16;
    editor->clicked();
    EXPECT_NEAR(editor->_t, 1.05, 1e-12);
}

TEST_F(ToolsBehaviors, TheSoundEditorStoresTheLeadingNumberOfEachTypedCoefficient) {
    using Editor = scripts::Design_732_732_YSoundEditorBehavior;
    using game::ui::InterfaceManager;
    auto sound = std::make_shared<game::sound::YSound>("s");
    sound->addTrack(nullptr, "one");
    sound->addTrack(nullptr, "two");
    game::sound::YSEdit::sound = sound;
    scenes({6});
    auto editor = add<Editor>("YSound Editor Behavior", "scripts.Design_732_732_YSoundEditorBehavior", [](Editor&) {});
    ASSERT_TRUE(editor);
    // Track 1's six fields and its button, as its dialog holds them.
    InterfaceManager::createInterfaceElementWithName(0, 0, "graph1", -1, 0);
    const char* typed[] = {"1.5.2", "", "-", "-0.25", "2e-3", "7"};
    const char* letters = "abcdef";
    for (int i = 0; i < 6; ++i) {
        const std::string name = std::string("graph1c") + letters[i];
        InterfaceManager::createChildInterfaceElementWithName(0, 0, name, "graph1", 0);
        InterfaceManager::makeTextInputField(name, std::string(typed[i]), 0);
    }
    InterfaceManager::createChildInterfaceElementWithName(0, 0, "graph1cbtn", "graph1", 0);
    InterfaceManager::setbdata("graph1cbtn", Dynamic(1));
    InterfaceManager::last_ie_clicked = "graph1cbtn";
    editor->update();
    EXPECT_EQ(editor->_TN, 1);
    EXPECT_EQ(sound->a, (std::vector<double>{1, 1.5}));
    EXPECT_EQ(sound->b, (std::vector<double>{-1, 0}));
    EXPECT_EQ(sound->c, (std::vector<double>{0, 0}));
    EXPECT_EQ(sound->d, (std::vector<double>{0, -0.25}));
    EXPECT_EQ(sound->e, (std::vector<double>{0, 0.002}));
    EXPECT_EQ(sound->f, (std::vector<double>{0, 7}));
    EXPECT_EQ(InterfaceManager::getValue("graph1ca").toText(), "1.5.2") << "the fields keep what was typed";
}

// The cells a straight line from centre to centre passes: those whose
// closed square it meets, found by clipping the segment to each square.
std::set<std::pair<int, int>> cellsPassed(int r1, int c1, int r2, int c2) {
    std::set<std::pair<int, int>> out;
    const double x1 = c1 + 0.5, y1 = r1 + 0.5, x2 = c2 + 0.5, y2 = r2 + 0.5;
    for (int r = std::min(r1, r2); r <= std::max(r1, r2); ++r)
        for (int c = std::min(c1, c2); c <= std::max(c1, c2); ++c) {
            // Liang-Barsky against [c, c + 1] x [r, r + 1], edges included.
            double t0 = 0, t1 = 1;
            const double dx = x2 - x1, dy = y2 - y1;
            const double p[] = {-dx, dx, -dy, dy}, q[] = {x1 - c, c + 1 - x1, y1 - r, r + 1 - y1};
            bool inside = true;
            for (int k = 0; k < 4 && inside; ++k) {
                if (p[k] == 0) {
                    inside = q[k] >= 0;
                } else {
                    const double t = q[k] / p[k];
                    if (p[k] < 0) t0 = std::max(t0, t);
                    else t1 = std::min(t1, t);
                }
            }
            if (inside && t0 <= t1) out.insert({r, c});
        }
    out.erase({r1, c1});
    return out;
}

/// A plain Bresenham walk from the first cell to the second, the first
/// left out.
std::vector<std::pair<int, int>> bresenhamWalk(int r1, int c1, int r2, int c2) {
    std::vector<std::pair<int, int>> out;
    int dr = std::abs(r2 - r1), dc = std::abs(c2 - c1), sr = r1 < r2 ? 1 : -1, sc = c1 < c2 ? 1 : -1;
    int err = dc - dr, r = r1, c = c1;
    while (r != r2 || c != c2) {
        const int e2 = 2 * err;
        if (e2 > -dr) {
            err -= dr;
            c += sc;
        }
        if (e2 < dc) {
            err += dc;
            r += sr;
        }
        out.push_back({r, c});
    }
    return out;
}

TEST_F(ToolsBehaviors, TheLineCoverIsEveryCellTheLinePassesFromTheStartOn) {
    using Test = scripts::Design_694_694_BresenhamTestBehavior;
    auto test = add<Test>("Bresenham Test Behavior", "scripts.Design_694_694_BresenhamTestBehavior", [](Test&) {});
    ASSERT_TRUE(test);
    EXPECT_EQ(test->_r1, -1) << "init resets the board";
    std::mt19937 random(112);
    for (int round = 0; round < 300; ++round) {
        const int r1 = int(random() % 14), c1 = int(random() % 14), r2 = int(random() % 14), c2 = int(random() % 14);
        SCOPED_TRACE(std::to_string(r1) + "," + std::to_string(c1) + " to " + std::to_string(r2) + "," +
                     std::to_string(c2));
        test->_r1 = r1, test->_c1 = c1, test->_r2 = r2, test->_c2 = c2;
        test->_customEvent_bresenham();
        ASSERT_TRUE(test->_PathList);
        std::vector<std::pair<int, int>> cover;
        for (const Dynamic& cell : *test->_PathList)
            cover.push_back({(*cell.list())[0].toInt(), (*cell.list())[1].toInt()});
        const std::set<std::pair<int, int>> covered(cover.begin(), cover.end());
        EXPECT_EQ(covered, cellsPassed(r1, c1, r2, c2));
        EXPECT_EQ(cover.size(), cellsPassed(r1, c1, r2, c2).size()) << "each cell once";
        if (r1 != r2 || c1 != c2) {
            ASSERT_FALSE(cover.empty());
            EXPECT_EQ(cover.back(), (std::pair<int, int>{r2, c2})) << "ending with the end cell";
        }
        // From the start towards the end: each cell at most a cell's width
        // back along the line from the one before (the two beside a corner).
        const double length = std::hypot(r2 - r1, c2 - c1);
        double last = 0;
        for (const auto& [r, c] : cover) {
            const double along = ((r - r1) * double(r2 - r1) + (c - c1) * double(c2 - c1)) / length;
            EXPECT_GT(along, last - 1);
            last = along;
        }
        for (const auto& cell : bresenhamWalk(r1, c1, r2, c2))
            EXPECT_TRUE(std::find(cover.begin(), cover.end(), cell) != cover.end())
                << "the plain walk's cell " << cell.first << "," << cell.second;
    }
}

TEST_F(ToolsBehaviors, TheLightingTestsControlsKeepTheirRanges) {
    using Test = scripts::Design_51_51_Test2;
    scenes({6});
    auto test = add<Test>("Lighting Test", "scripts.Design_51_51_Test2", [](Test&) {});
    ASSERT_TRUE(test);
    // The light's reach from 256: down to 64 and no lower, up to 4096.
    for (double want : {192.0, 128.0, 64.0, 64.0}) {
        test->control("1", true);
        EXPECT_EQ(test->_LightLevel, want);
    }
    for (int i = 0; i < 70; ++i) test->control("1", false);
    EXPECT_EQ(test->_LightLevel, 4096);
    // The cone from 45 down to -120; the direction's cycle of 27, index 12
    // being (0, 0, -1), as three digits of base 3 less one.
    for (int i = 0; i < 40; ++i) test->control("6", true);
    EXPECT_EQ(test->_da, -120);
    test->_dirmode = 11;
    for (int step = 0; step < 30; ++step) {
        test->control("7", false);
        const int i = (12 + step) % 27;
        EXPECT_EQ(test->_dirmode, i);
        EXPECT_EQ(test->_dx, i / 9 - 1);
        EXPECT_EQ(test->_dy, i / 3 % 3 - 1);
        EXPECT_EQ(test->_dz, i % 3 - 1);
    }
    test->_dirmode = 0;
    test->control("7", true);
    EXPECT_EQ(test->_dirmode, 26);
    // The ambient level in steps of 0.05 between 0 and 1.
    test->_Ambient = 0.2;
    for (int i = 0; i < 30; ++i) test->control("2", false);
    EXPECT_EQ(test->_Ambient, 1);
    for (int i = 0; i < 30; ++i) test->control("2", true);
    EXPECT_EQ(test->_Ambient, 0);
}

}  // namespace
