// The isometric engine's error log: reports through the reporter, the
// facade's readers, the code listing, the reset and the error screen.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "com/corvex/Engine.h"
#include "com/corvex/graphics/G.h"
#include "com/corvex/models/Font.h"
#include "game/facade/BrenicEngine.h"
#include "game/facade/BrenicIsometric.h"
#include "game/render/DrawStack.h"
#include "corvex/graphics/fonts/FontFixtures.h"
#include "platform/display/Graphics.h"
#include "runtime/Trace.h"

namespace drawstack_error_log_test {

using com::corvex::Engine;
using com::corvex::graphics::G;
using game::facade::BrenicEngine;
using game::facade::BrenicIsometric;
using game::render::DrawStack;

// The log lives in DrawStack's statics and the trace sink is global, so both outlast a test; the
// fixture resets them on either side. Reports go in through the facade, and the tests check them
// in the facade's readers, in the raw DrawStack lists and in traced.
class DrawStackErrorLogTest : public ::testing::Test {
protected:
    void SetUp() override {
        DrawStack::resetStatics();
        // Only the text is kept; the position and the last string are dropped. The lambda captures
        // this, so it must not stay installed longer than the fixture lives.
        runtime::setTraceSink([this](const runtime::TracePosition&, const std::string& text, const std::string&) {
            traced.push_back(text);
        });
    }
    void TearDown() override {
        // The sink goes first, before the fixture and its traced vector are destroyed and the
        // captured pointer dangles.
        runtime::setTraceSink({});
        DrawStack::resetStatics();
    }
    // Copies the entries out as strings, so the result does not follow later changes to the list.
    // The list must not be null.
    static std::vector<std::string> texts(const runtime::ListPtr& list) {
        std::vector<std::string> out;
        for (const auto& v : *list) out.push_back(v.toText());
        return out;
    }
    std::vector<std::string> traced;
};

TEST_F(DrawStackErrorLogTest, AClearLogHasNothingToShow) {
    EXPECT_FALSE(BrenicEngine::errorState());
    EXPECT_FALSE(BrenicEngine::hasErrors());
    EXPECT_EQ(BrenicEngine::errorCodes(), "");
    EXPECT_EQ(DrawStack::errorString, "");
    EXPECT_TRUE(BrenicEngine::errors()->empty());
    EXPECT_TRUE(DrawStack::errorCodes->empty());
}

TEST_F(DrawStackErrorLogTest, AReportIsTracedLoggedAndBecomesTheErrorState) {
    BrenicIsometric::brenicError("DS06", "Invalid sector in showSector. ");
    ASSERT_EQ(traced.size(), 1u);
    // The trace carries a prefix that the logged string lacks; both join code and message with a
    // colon and a space, and the message's trailing space is kept.
    EXPECT_EQ(traced[0], "BrenicEngine Error DS06: Invalid sector in showSector. ");
    EXPECT_EQ(texts(DrawStack::errorStrings), std::vector<std::string>{"DS06: Invalid sector in showSector. "});
    EXPECT_EQ(texts(DrawStack::errorCodes), std::vector<std::string>{"DS06"});
    EXPECT_EQ(DrawStack::errorString, "DS06: Invalid sector in showSector. ");
    EXPECT_TRUE(BrenicEngine::errorState());
    EXPECT_TRUE(BrenicEngine::hasErrors());
    EXPECT_EQ(BrenicEngine::errorCodes(), "DS06");
}

TEST_F(DrawStackErrorLogTest, LaterReportsAppendAndKeepTheFirstAsTheErrorString) {
    BrenicIsometric::brenicError("IF04", "setFloor: row out of range. ");
    BrenicIsometric::brenicError("IF04", "setFloor: row out of range. ");  // never merged
    BrenicEngine::userError("PlayerLamp", "no lamp");  // a behaviour's own tag as the code
    BrenicIsometric::brenicError("YG02", "", runtime::Dynamic(7));  // the third value is ignored
    // Order of arrival is kept and duplicates stay. An empty message still leaves the separator,
    // giving "YG02: ".
    EXPECT_EQ(texts(BrenicEngine::errors()),
              (std::vector<std::string>{"IF04: setFloor: row out of range. ", "IF04: setFloor: row out of range. ",
                                        "PlayerLamp: no lamp", "YG02: "}));
    EXPECT_EQ(texts(DrawStack::errorCodes), (std::vector<std::string>{"IF04", "IF04", "PlayerLamp", "YG02"}));
    EXPECT_EQ(DrawStack::errorString, "IF04: setFloor: row out of range. ");
    EXPECT_EQ(traced.back(), "BrenicEngine Error YG02: ");
}

TEST_F(DrawStackErrorLogTest, TheCodeListingShowsFourCodesAndCountsTheRest) {
    const std::vector<std::string> codes = {"AA01", "BB02", "CC03", "DD04", "EE05", "FF06", "GG07"};
    const std::vector<std::string> expected = {
        "",
        "AA01",
        "AA01 BB02",
        "AA01 BB02 CC03",
        "AA01 BB02 CC03 DD04",
        "AA01 BB02 CC03 DD04 ... (1 more)",
        "AA01 BB02 CC03 DD04 ... (2 more)",
        "AA01 BB02 CC03 DD04 ... (3 more)",
    };
    // Here n is both the number of reports and the index of the expected text. With n = 5 the
    // first four codes are listed and the fifth becomes "(1 more)"; with n = 4 no count is added.
    for (std::size_t n = 0; n < expected.size(); ++n) {
        // Without this reset the reports of earlier rounds would add up and n would no longer be
        // the log's size.
        DrawStack::resetErrors();
        for (std::size_t i = 0; i < n; ++i) BrenicIsometric::brenicError(codes[i], "m");
        EXPECT_EQ(BrenicEngine::errorCodes(), expected[n]) << n << " reports";
    }
}

// A file of a hundred thousand faults fills the log no further than its
// bound: later reports are counted, the listing counts them with the rest,
// and one trace says that the log is full; a reset starts the count again.
TEST_F(DrawStackErrorLogTest, TheLogKeepsItsBoundAndCountsWhatItDrops) {
    const std::size_t max = DrawStack::MAX_ERRORS;
    for (std::size_t i = 0; i < max + 250; ++i) BrenicIsometric::brenicError("RH03", "In file \"a.xml\", asset with no type.");
    EXPECT_EQ(DrawStack::errorStrings->size(), max);
    EXPECT_EQ(DrawStack::errorCodes->size(), max);
    EXPECT_EQ(DrawStack::errorsDropped, 250);
    // The count covers kept and dropped reports alike: max + 250 made, less the four listed, is
    // max + 246.
    EXPECT_EQ(BrenicEngine::errorCodes(), "RH03 RH03 RH03 RH03 ... (" + std::to_string(max + 246) + " more)");
    // One trace for each kept report plus a single notice that the log is full; the 250 dropped
    // reports add no traces of their own.
    ASSERT_EQ(traced.size(), max + 1);
    EXPECT_EQ(traced.back(), "BrenicEngine Error log full: the first " + std::to_string(max) +
                                 " reports are kept, later ones only counted");
    BrenicEngine::resetErrors();
    EXPECT_EQ(DrawStack::errorsDropped, 0);
    BrenicIsometric::brenicError("RH03", "again");
    EXPECT_EQ(BrenicEngine::errorCodes(), "RH03");
}

// A message of megabytes (a name from a hostile file) is kept and traced cut
// between characters, with the count of what was left out.
TEST_F(DrawStackErrorLogTest, AVeryLongMessageIsKeptCut) {
    const std::size_t max = DrawStack::MAX_MESSAGE_BYTES;
    const std::string start = "name \"";
    std::string name(5'000'000, 'n');
    // The opening is 6 bytes and the filler max - 7, so the two-byte character starts at offset
    // max - 1 and straddles the limit. A cut at max bytes would split it.
    const std::string message = start + std::string(max - start.size() - 1, 'n') + "\xC3\xA9" + name;
    BrenicIsometric::brenicError("RHAV", message);
    // The cut therefore falls back to max - 1 bytes. What is left out is the two-byte character
    // and the 5,000,000 letters, so the note says 5000002 bytes. The code and its separator are
    // not counted against the limit.
    const std::string kept = message.substr(0, max - 1) + " ... (" + std::to_string(message.size() - (max - 1)) +
                             " bytes more)";
    EXPECT_EQ(texts(DrawStack::errorStrings), std::vector<std::string>{"RHAV: " + kept});
    ASSERT_EQ(traced.size(), 1u);
    EXPECT_EQ(traced[0], "BrenicEngine Error RHAV: " + kept);
    // The limit is inclusive: a message of exactly max bytes comes back unchanged, with no note
    // added.
    const std::string exact(max, 'x');
    EXPECT_EQ(DrawStack::fitMessage(exact), exact);
}

TEST_F(DrawStackErrorLogTest, AResetClearsTheLogButNotAListHandedOutBefore) {
    BrenicIsometric::brenicError("DS10", "No map defined.");
    BrenicIsometric::brenicError("DS11", "No sector.");
    // Holds the list itself, not a copy. The reset must put new lists in place rather than empty
    // the old ones, or the entries checked below would vanish from under this holder.
    runtime::ListPtr before = BrenicEngine::errors();
    BrenicEngine::resetErrors();
    EXPECT_FALSE(BrenicEngine::errorState());
    EXPECT_EQ(DrawStack::errorString, "");
    EXPECT_TRUE(BrenicEngine::errors()->empty());
    EXPECT_TRUE(DrawStack::errorCodes->empty());
    EXPECT_EQ(texts(before), (std::vector<std::string>{"DS10: No map defined.", "DS11: No sector."}));

    // After a reset the next report counts as the first again and sets the error string, while the
    // list handed out earlier stays at two entries.
    BrenicIsometric::brenicError("DS11", "again");
    EXPECT_EQ(DrawStack::errorString, "DS11: again");
    EXPECT_EQ(before->size(), 2u);
}

TEST_F(DrawStackErrorLogTest, ALostListIsReplacedOnTheNextReport) {
    DrawStack::errorStrings = nullptr;
    DrawStack::errorCodes = nullptr;
    // Reading with both lists gone yields an empty text; the next report then creates the lists
    // anew and is itself logged, not lost.
    EXPECT_EQ(BrenicEngine::errorCodes(), "");
    BrenicIsometric::brenicError("SC01", "m");
    EXPECT_EQ(texts(DrawStack::errorStrings), std::vector<std::string>{"SC01: m"});
    EXPECT_EQ(BrenicEngine::errorCodes(), "SC01");
}

TEST_F(DrawStackErrorLogTest, TheErrorScreenShowsOneLinePerReportOnRed) {
    // The screen size is static and would carry over into other tests, so it is saved here and put
    // back at the end.
    const auto savedW = Engine::screenWidth, savedH = Engine::screenHeight;
    Engine::screenWidth = 480;
    Engine::screenHeight = 432;
    // The string cache is static too. Images and keys are cleared together, before drawing and
    // again afterwards, so no text image drawn with another font is reused here and none with the
    // box glyphs is left behind.
    G::drawnStringCache->clear();
    G::drawnStringCacheKeys->clear();
    G g;
    g.defaultFont->font = font_fixtures::simpleFont();  // box glyphs
    g.graphics = std::make_shared<platform::Graphics>();
    g.scaleX = g.scaleY = 1;
    // Starts away from 1 so that the check after drawing shows that the error screen sets the
    // alpha itself.
    g.alpha = 0.25;
    BrenicIsometric::brenicError("DS06", "a");
    BrenicIsometric::brenicError("DS07", "aa");
    BrenicIsometric::brenicError("DS08", "aaa");
    DrawStack::drawErrorScreen(g);
    EXPECT_EQ(g.fillColor, 0xC43200);
    EXPECT_DOUBLE_EQ(g.alpha, 1);
    // The screen in red first, then one text image per report, 20 apart.
    std::vector<std::string> drawn;
    // Flattens the recorded commands into short strings, a rectangle as x, y and width; commands
    // of other kinds are passed over.
    for (const auto& command : g.graphics->commands()) {
        if (const auto* fill = std::get_if<platform::Graphics::SolidFill>(&command))
            drawn.push_back("fill " + std::to_string(fill->color));
        else if (std::holds_alternative<platform::Graphics::BitmapFill>(command))
            drawn.push_back("text");
        else if (const auto* r = std::get_if<platform::Graphics::Rect>(&command))
            drawn.push_back("rect " + std::to_string(static_cast<int>(r->x)) + " " +
                            std::to_string(static_cast<int>(r->y)) + " " + std::to_string(static_cast<int>(r->w)));
    }
    // Each text rectangle stands at x 6, with y at 6, 26 and 46 for the three reports. Its width
    // is left out because it depends on the glyphs.
    const std::vector<std::string> expected = {"fill " + std::to_string(0xC43200), "rect 0 0 480", "text", "rect 6 6",
                                               "text", "rect 6 26", "text", "rect 6 46"};
    ASSERT_EQ(drawn.size(), expected.size()) << ::testing::PrintToString(drawn);
    // Only the expected length is compared, so the widths of the text rectangles at the end of the
    // drawn strings are ignored.
    for (std::size_t i = 0; i < drawn.size(); ++i)
        EXPECT_EQ(drawn[i].substr(0, expected[i].size()), expected[i]) << i;
    G::drawnStringCache->clear();
    G::drawnStringCacheKeys->clear();
    Engine::screenWidth = savedW;
    Engine::screenHeight = savedH;
}

}  // namespace drawstack_error_log_test
