// The error screen played on the isometric game: a behaviour of the room
// reports an error under its own name, and the screen shows the first four
// characters of the first error's code, and keeps them when more errors
// follow.

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "SampleGame.h"
#include "ScenarioRunner.h"
#include "TempleRun.h"
#include "com/corvex/behavior/Script.h"
#include "game/facade/BrenicEngine.h"
#include "platform/assets/Image.h"

namespace fs = std::filesystem;
using e2e::ScenarioRunner;
using game::facade::BrenicEngine;

namespace {

/// The top-left corner of a picture, where the error screen writes.
platform::Image corner(const platform::Image& shot, int w, int h) {
    platform::Image out(w, h);
    for (int y = 0; y < h && y < shot.height; ++y)
        for (int x = 0; x < w && x < shot.width; ++x) out.at(x, y) = shot.at(x, y);
    return out;
}

class ErrorScreen : public temple_run::TempleRun {};

// The hall's lamp told to light only with a general flag that the game
// does not have: its "Illuminate" reports the flag, the room leaves for
// the error screen, which shows "Illu". An error reported after it does not
// change what the screen shows.
//
// The golden picture tests/e2e/golden/error-illu.png was written by this
// test with BRENIC_UPDATE_GOLDEN set and looked at before it was kept.
TEST_F(ErrorScreen, ShowsTheFirstFourCharactersOfTheFirstCode) {
    toTheTitleOf("Room A", [](const fs::path& game) {
        const fs::path file = game / "assets/data/Room A.xml";
        std::string map = e2e::fileText(file);
        const std::string lamp = R"(<place asset="lampstar" row="1" col="1" level="0" sector="0"/>)";
        const std::size_t at = map.find(lamp);
        ASSERT_NE(at, std::string::npos);
        map.replace(at, lamp.size(),
                    R"(<place asset="lampstar" row="1" col="1" level="0" sector="0">)"
                    R"(<text behavior="Illuminate" attribute="_FlagName">lamp_unlit</text></place>)");
        std::ofstream(file) << map;
    });
    if (HasFatalFailure()) return;
    choose(false);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(runner->untilScene(33, 400)) << "errors: " << BrenicEngine::errorCodes();
    EXPECT_EQ(BrenicEngine::errorCodes().substr(0, 10), "Illuminate");
    runner->frames(40);
    const auto screen = temple_run::sceneBehavior<com::corvex::behavior::Script>("Error Screen Behavior");
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->getFieldByName("_m").toText(), "Illu");
    const platform::Image shown = corner(runner->screenshot(), 64, 24);
    EXPECT_TRUE(e2e::matchesGolden(shown, e2e::sourceTree() / "tests/e2e/golden/error-illu.png"));

    BrenicEngine::userError("ME24", "A later error.");
    runner->frames(2);
    EXPECT_EQ(screen->getFieldByName("_m").toText(), "Illu");
    EXPECT_TRUE(e2e::matchesGolden(corner(runner->screenshot(), 64, 24),
                                   e2e::sourceTree() / "tests/e2e/golden/error-illu.png"));
}

}  // namespace
