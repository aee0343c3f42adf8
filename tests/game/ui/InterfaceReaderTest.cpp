/*
 * Writes small XML style libraries into a temporary folder, reads them with readLibrary and checks
 * what configureFromName then sets on an element. Styles gather in the static
 * InterfaceReader::library, where they stay until it is cleared, so a library must be read before
 * an element is styled and earlier reads affect later ones. The fixture points the shared
 * DataFiles root at its folder for the length of a test and puts the old root back afterwards.
 * Trace lines are compared whole and in order where a read should warn or stay quiet.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "game/ui/InterfaceElement.h"
#include "game/ui/InterfaceManager.h"
#include "game/ui/InterfaceReader.h"
#include "platform/files/DataFiles.h"
#include "UiTestSupport.h"

namespace {

using game::ui::InterfaceElement;
using game::ui::InterfaceManager;
using game::ui::InterfaceReader;
using ui_test::TraceLines;
using ui_test::UiStage;
using IM = InterfaceManager;
using Names = std::vector<std::string>;

/// A data folder of its own, standing in for "assets/data/".
struct Reader : ::testing::Test {
    UiStage stage;
    std::filesystem::path folder, savedRoot;
    void SetUp() override {
        // The old root has to be saved before setRoot below replaces it, and before the assertion,
        // because TearDown runs even if SetUp fails there.
        savedRoot = platform::DataFiles::get().root();
        std::string pattern = (std::filesystem::temp_directory_path() / "brenic-ui-XXXXXX").string();
        // mkdtemp creates the folder and overwrites the six X characters in place, so it needs the
        // string's own buffer, and pattern holds the real name only after this call.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        platform::DataFiles::get().setRoot(folder);
    }
    void TearDown() override {
        // The root goes back first, so DataFiles never points at a deleted folder. The error code
        // keeps a failed removal from throwing.
        platform::DataFiles::get().setRoot(savedRoot);
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
    void write(const std::string& name, const std::string& text) {
        std::string error;
        // A failed assertion leaves only this helper; the calling test carries on.
        ASSERT_TRUE(platform::DataFiles::get().saveText(name, text, &error)) << error;
    }
    /// An element at (10, 20) styled by a library of one UI element with
    /// these attributes.
    std::shared_ptr<InterfaceElement> styled(const std::string& attributes) {
        // Every case reuses the style id "s" and the element name "E". Since the first style of a
        // name wins, a style left from the case before would otherwise be applied again.
        UiStage::resetToolkit();
        TraceLines quiet;
        write("style.xml", "<Library><UI id=\"s\" " + attributes + "/></Library>");
        IM::readLibrary("style.xml");
        auto e = IM::createInterfaceElementWithName(10, 20, "E", -1, 0);
        IM::configureFromName("E", "s");
        return e;
    }
};

TEST_F(Reader, AttributesSetTheirFieldsByTheValueRules) {
    using E = InterfaceElement;
    const struct {
        const char* attributes;
        std::function<void(const E&)> check;
    } cases[] = {
        {"widthpct=\"50\"", [](const E& e) { EXPECT_EQ(e.width, -50); }},
        {"width=\"120\" widthpct=\"50\"", [](const E& e) { EXPECT_EQ(e.width, 120); }},
        {"heightpct=\"30\"", [](const E& e) { EXPECT_EQ(e.height, -30); }},
        {"draw_background=\"false\" background_color=\"255,128,0\"",
         [](const E& e) {
             // The colour is 255 * 65536 + 128 * 256 + 0 = 0xFF8000, and setting it turns drawing
             // on in spite of draw_background="false".
             EXPECT_EQ(e.background_color, 0xFF8000);
             EXPECT_TRUE(e.draw_background);
             EXPECT_EQ(e.background_alpha, 1.0);
         }},
        {"background_color=\"255,128,0,51\"", [](const E& e) { EXPECT_DOUBLE_EQ(e.background_alpha, 0.2); }},
        {"draw_background=\"false\" background_color=\"255,128\"",
         [](const E& e) {
             // Two numbers are too few for a colour, so the old colour stays and drawing is not
             // turned on.
             EXPECT_EQ(e.background_color, 0x263248);
             EXPECT_FALSE(e.draw_background);
         }},
        {"background_color=\"256,0,0\"", [](const E& e) { EXPECT_EQ(e.background_color, 0x1000000); }},
        {"background_color=\"1,2,3,4,5\"",
         [](const E& e) {
             // With five numbers the first three still make the colour, but the fourth is not
             // taken as alpha, which would have been 4 / 255.
             EXPECT_EQ(e.background_color, 0x010203);
             EXPECT_EQ(e.background_alpha, 1.0);
         }},
        {"background_color=\"0,0,0\" background_alpha=\"0\"", [](const E& e) { EXPECT_FALSE(e.draw_background); }},
        {"draw_background=\"false\" background_color=\"0,0,0,0\"",
         [](const E& e) {
             // An alpha of 0 given as the fourth number leaves drawing on, while
             // background_alpha="0" in the case above turns it off.
             EXPECT_TRUE(e.draw_background);
             EXPECT_EQ(e.background_alpha, 0.0);
         }},
        {"background_alpha=\"nan\"",
         [](const E& e) {
             // NaN is stored as it is, and drawing ends up off, as it does for an alpha of 0.
             EXPECT_TRUE(std::isnan(e.background_alpha));
             EXPECT_FALSE(e.draw_background);
         }},
        {"draw_border=\"true\" border_color=\"1,1,1\" border_stroke=\"0\"",
         [](const E& e) {
             // A stroke of 0 outweighs both draw_border="true" and the border colour; the next
             // case shows a stroke of 3 outweighing draw_border="false".
             EXPECT_FALSE(e.draw_border);
             EXPECT_EQ(e.border_color, 0x010101);
         }},
        {"border_stroke=\"3\" draw_border=\"false\"", [](const E& e) { EXPECT_TRUE(e.draw_border); }},
        {"draw_background=\"True\"", [](const E& e) { EXPECT_FALSE(e.draw_background); }},
        {"can_click=\"1\"", [](const E& e) { EXPECT_FALSE(e.can_click); }},
        {"can_click=\"true\" title=\"Hello\" body=\"a b\"",
         [](const E& e) {
             // Only the exact text "true" sets a flag: "True" and "1" in the two cases above leave
             // theirs false.
             EXPECT_TRUE(e.can_click);
             EXPECT_EQ(e.title, "Hello");
             EXPECT_EQ(e.body, "a b");
         }},
        {"mouseover_color=\"0,0,255,255\" mousedown_color=\"9,9,9\"",
         [](const E& e) {
             EXPECT_EQ(e.mouseover_color, 0x0000FF);
             EXPECT_TRUE(e.draw_mouseover);
             EXPECT_EQ(e.mouseover_alpha, 1.0);
             EXPECT_EQ(e.mousedown_color, 0x090909);
             EXPECT_TRUE(e.draw_mousedown);
         }},
        {"x=\"40\"",
         [](const E& e) {
             // x moves both lx and sx, while ly keeps the 20 that styled() gave the element.
             EXPECT_EQ(e.lx, 40);
             EXPECT_EQ(e.sx, 40);
             EXPECT_EQ(e.ly, 20);
         }},
        {"title_justify=\"2\" title_vjustify=\"1\" body_justify=\"0\" body_vjustify=\"2\" line_spacing=\"3\"",
         [](const E& e) {
             // Title and body differ on each axis, so values swapped between fields would show.
             EXPECT_EQ(e.title_justify, 2);
             EXPECT_EQ(e.title_vjustify, 1);
             EXPECT_EQ(e.body_justify, 0);
             EXPECT_EQ(e.body_vjustify, 2);
             EXPECT_EQ(e.line_spacing, 3);
         }},
    };
    for (const auto& c : cases) {
        auto e = styled(c.attributes);
        // The checks do not say which case they belong to, so this adds the attribute text to
        // their failures.
        SCOPED_TRACE(c.attributes);
        c.check(*e);
    }
}

TEST_F(Reader, IntegersAreTheDecimalNumberAtTheStartCutTo32Bits) {
    // Reading stops at the first character that cannot continue the number: "0x10" gives 0 and
    // "1e" gives 1. Fractions are cut towards zero. Too large values wrap: 99999999999 - 23 *
    // 4294967296 = 1215752191, and 1e300 is a multiple of 2^32, so it gives 0. Text without a
    // number, "inf" and "nan" included, gives the smallest int.
    const struct {
        const char* text;
        int want;
    } cases[] = {
        {"12.9", 12},         {"-3.5", -3},          {"abc", -2147483647 - 1}, {" 7px", 7},
        {"1e3", 1000},        {"2.5e1x", 25},        {"0x10", 0},              {"inf", -2147483647 - 1},
        {"nan", -2147483647 - 1}, {"", -2147483647 - 1}, {"+8", 8},           {"99999999999", 1215752191},
        {"1e300", 0},         {"-.5", 0},            {"5.", 5},                {"1e", 1},
    };
    for (const auto& c : cases) {
        auto e = styled(std::string("margin_top=\"") + c.text + "\"");
        EXPECT_EQ(e->margin_top, c.want) << "\"" << c.text << "\"";
    }
}

TEST_F(Reader, TheFirstStyleOfANameWinsUntilTheLibraryIsCleared) {
    write("a.xml", "<Library><UI id=\"dialog\" width=\"200\"/><UI id=\"dialog\" width=\"300\"/></Library>");
    write("b.xml", "<Library><UI id=\"dialog\" width=\"400\"/><UI id=\"Other\" width=\"9\"/></Library>");
    auto e = IM::createInterfaceElementWithName(0, 0, "E", -1, 0);
    TraceLines quiet;
    IM::readLibrary("a.xml");
    IM::readLibrary("b.xml");
    // Duplicates are kept, two from each file; it is the lookup that picks the first.
    EXPECT_EQ(InterfaceReader::library.size(), 4u);
    IM::configureFromName("E", "dialog");
    EXPECT_EQ(e->width, 200);
    // A width that no style holds, so it shows whether either of the next two calls changed
    // anything.
    e->width = 1;
    IM::configureFromName("E", "Dialog");  // names match exactly
    IM::configureFromName("E", "other");
    EXPECT_EQ(e->width, 1);
    IM::clearLibrary();
    IM::readLibrary("b.xml");
    IM::configureFromName("E", "dialog");
    EXPECT_EQ(e->width, 400);
}

TEST_F(Reader, FilesWithOneAttributePerLineAndTabsReadWhole) {
    // Mixes CRLF and LF ends. Tabs still part the attributes where a line ends, and the second
    // element shows that reading goes on past the first.
    write("tabs.xml",
          "<Library>\r\n"
          "\t<UI id=\"panel\"\n"
          "\t\twidth=\"64\"\n"
          "\t\theight=\"48\"\r\n"
          "\t\tbackground_color=\"1,2,3\"\n"
          "\t\tcan_click=\"true\"/>\n"
          "\t<UI id=\"next\" width=\"5\"/>\n"
          "</Library>\n");
    TraceLines trace;
    IM::readLibrary("tabs.xml");
    EXPECT_EQ(trace.take(), Names{"Reading UI library \"tabs.xml\"."});
    ASSERT_EQ(InterfaceReader::library.size(), 2u);
    auto e = IM::createInterfaceElementWithName(0, 0, "E", -1, 0);
    IM::configureFromName("E", "panel");
    EXPECT_EQ(e->width, 64);
    EXPECT_EQ(e->height, 48);
    EXPECT_EQ(e->background_color, 0x010203);
    EXPECT_TRUE(e->can_click);
}

TEST_F(Reader, ATagNameThatEndsItsLineRunsIntoItsFirstAttributeAndFails) {
    // The line end is all that parts UI from id. Once it is dropped, the tag reads UIid="a", which
    // is not well-formed XML.
    write("broken.xml", "<Library><UI\nid=\"a\" width=\"5\"/></Library>");
    TraceLines trace;
    IM::readLibrary("broken.xml");
    EXPECT_EQ(trace.take(),
              (Names{"Reading UI library \"broken.xml\".", "WARNING: Could not read or parse \"broken.xml\"."}));
    // The failed parse adds nothing to the library.
    EXPECT_TRUE(InterfaceReader::library.empty());
}

TEST_F(Reader, AMissingFileWarnsWithItsAbsolutePath) {
    TraceLines trace;
    IM::readLibrary("nothing.xml");
    const std::string absolute = std::filesystem::absolute(folder / "nothing.xml").string();
    EXPECT_EQ(trace.take(), (Names{"Reading UI library \"nothing.xml\".", "Warning. No file \"" + absolute + "\" found.",
                                   "WARNING: Could not read or parse \"nothing.xml\"."}));
    EXPECT_TRUE(InterfaceReader::library.empty());
    // No file name at all gives empty text and no data, not an error.
    EXPECT_EQ(InterfaceReader::readTextData(std::nullopt), "");
    EXPECT_FALSE(InterfaceReader::readData(std::nullopt));
}

TEST_F(Reader, TextDataHasItsLineEndsMadeLF) {
    // Covers CRLF, a lone CR and a lone LF. The CRLF must become one line end, or an empty line
    // would appear after "one".
    write("lines.txt", "one\r\ntwo\rthree\n");
    EXPECT_EQ(InterfaceReader::readTextData(std::string("lines.txt")), "one\ntwo\nthree\n");
}

}  // namespace
