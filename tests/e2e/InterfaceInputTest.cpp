// The interface toolkit on the running sample game: clicks and keys go
// through the platform's input queue, the stage and the engine's input, as a
// window's would, at window scales 1, 1.5 and 2 (the assets stay at 1x: the
// root display object scales the stage into the window).

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "SampleGame.h"
#include "ScenarioRunner.h"
#include "app/ApplicationMain.h"
#include "com/corvex/config/Config.h"
#include "com/corvex/Engine.h"
#include "com/corvex/Universal.h"
#include "com/corvex/input/Key.h"
#include "game/ui/InterfaceElement.h"
#include "game/ui/InterfaceManager.h"
#include "game/ui/TextInputField.h"

namespace fs = std::filesystem;

namespace {

using game::ui::InterfaceElement;
using game::ui::InterfaceManager;
using IM = InterfaceManager;

/// The real start of the sample game, then its screen set up again for a
/// window `scale` times the stage size, as a configuration with that game
/// scale would have it.
e2e::ScenarioRunner::GameStart startAtScale(double scale) {
    return [scale](e2e::ScenarioRunner& runner) {
        e2e::ScenarioRunner::startTheGame(runner);
        com::corvex::Config::gameScale = scale;
        app::ApplicationMain::universal->initScreen(false);
    };
}

/// A click-enabled box on the HUD that records its clicks by name.
std::shared_ptr<InterfaceElement> button(const std::string& name, int x, int y, int w, int h, std::int32_t colour,
                                         std::vector<std::string>& clicks) {
    auto e = IM::createInterfaceElementWithName(x, y, name, -1, 0);
    e->width = w;
    e->height = h;
    e->draw_border = false;
    e->background_color = colour;
    IM::setClick(name, true);
    IM::setMouseFunction(name, [&clicks] { clicks.push_back(IM::getLastClicked()); });
    IM::renderElement(name);
    IM::showElement(name, false);
    return e;
}

class InterfaceAtScale : public ::testing::TestWithParam<double> {};

TEST_P(InterfaceAtScale, AClickLandsOnTheElementUnderThePointerAndKeysTypeIntoItsField) {
    if (!fs::exists(e2e::sampleGame() / "assets/data/game.tdx"))
        GTEST_SKIP() << "the sample game is not built in " << e2e::sampleGame();
    const double scale = GetParam();
    e2e::ScenarioRunner runner(e2e::sampleGame(), startAtScale(scale), static_cast<int>(480 * scale),
                               static_cast<int>(432 * scale));
    // The toolkit lets go of its elements before the game ends, whatever
    // the outcome.
    struct Cleared {
        ~Cleared() {
            IM::clearElements();
            IM::resetStatics();
        }
    } cleared;
    runner.frames(2);
    ASSERT_EQ(e2e::ScenarioRunner::sceneID(), 0);
    ASSERT_DOUBLE_EQ(com::corvex::Engine::screenScaleX, scale);

    std::vector<std::string> clicks;
    IM::initialize(true);
    button("Left", 40, 40, 60, 30, 0xFF00FF, clicks);
    button("Right", 300, 200, 100, 40, 0x00FFFF, clicks);
    // A field on top of Right's lower half.
    auto field = IM::createInterfaceElementWithName(300, 220, "Field", -1, 0);
    field->width = 100;
    field->height = 20;
    IM::setClick("Field", true);
    IM::makeTextInputField("Field", std::string("ab"), 1);
    IM::renderElement("Field");
    IM::showElement("Field", false);
    runner.frames(1);

    // The boxes are drawn where the window shows the stage's pixels.
    const platform::Image shot = runner.screenshot();
    auto pixelAt = [&](double x, double y) {
        return shot.at(static_cast<int>(x * scale), static_cast<int>(y * scale)) & 0xFFFFFF;
    };
    EXPECT_EQ(pixelAt(70, 55), 0xFF00FFu);
    EXPECT_EQ(pixelAt(350, 205), 0x00FFFFu);

    // Window pixels are stage pixels times the scale.
    const struct {
        double x, y;  // stage pixels
        const char* lands;
    } cases[] = {
        {41, 41, "Left"}, {99, 69, "Left"},    {102, 72, ""},      {350, 205, "Right"}, {10, 400, ""},
        {100, 70, "Left"}, {399, 210, "Right"}, {350, 230, "Field"},
    };
    for (const auto& c : cases) {
        clicks.clear();
        runner.moveMouse(c.x * scale, c.y * scale);
        runner.frames(2);
        runner.click(c.x * scale, c.y * scale);
        runner.frames(2);
        if (*c.lands && std::string(c.lands) != "Field") {
            EXPECT_EQ(clicks, std::vector<std::string>{c.lands}) << c.x << ", " << c.y << " at " << scale;
        } else {
            EXPECT_TRUE(clicks.empty()) << c.x << ", " << c.y << " at " << scale;
        }
        EXPECT_EQ(field->tif->tifActive, std::string(c.lands) == "Field") << c.x << ", " << c.y << " at " << scale;
    }

    // The field is on, its cursor after "ab" (the click was right of the
    // text); keys typed on the window reach it.
    ASSERT_TRUE(field->tif->tifActive);
    EXPECT_EQ(field->tif->cursorPosition, 2);
    auto& input = runner.application().input();
    const struct {
        const char* key;
        int charCode;
    } keys[] = {{"C", 'c'}, {"SPACE", ' '}, {"NUMBER_1", '1'}, {"MINUS", '-'}, {"BACKSPACE", 0}, {"D", 'D'}};
    for (const auto& k : keys) {
        const int code = com::corvex::Key::keyFromName(k.key);
        ASSERT_GT(code, 0) << k.key;
        input.key(code, k.charCode, false);
        runner.frames(1);
    }
    // The minus is not among a kind-1 field's characters; Backspace took the 1.
    EXPECT_EQ(IM::getValue("Field"), runtime::Dynamic(std::string("abc D")));
}

INSTANTIATE_TEST_SUITE_P(WindowScales, InterfaceAtScale, ::testing::Values(1.0, 1.5, 2.0));

}  // namespace
