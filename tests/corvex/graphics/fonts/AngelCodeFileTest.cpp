// The font files of a game: an AngelCode description and its glyph page, as
// a bitmap-font tool writes them (golden/dejavu-sans-13.*).

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include "com/corvex/graphics/fonts/BitmapFont.h"
#include "com/corvex/graphics/fonts/FontSymbol.h"
#include "corvex/graphics/fonts/FontFixtures.h"
#include "platform/display/BitmapData.h"

using com::corvex::graphics::fonts::BitmapFont;
using com::corvex::graphics::fonts::FontSymbol;

namespace angel_code_file_test {

// The description's own numbers, read with the XML reader alone.
struct Described {
    int count = 0, lineHeight = 0, lowestBottom = 0;
    // The advance is the larger of xadvance and width, so a glyph wider than its advance counts
    // with its full width: 7 and 9 would give 9. A code that the description lacks gives 0.
    std::int32_t advanceOf(int code) const {
        for (auto ch : chars.children("char"))
            if (ch.attribute("id").as_int() == code)
                return std::max(ch.attribute("xadvance").as_int(), ch.attribute("width").as_int());
        return 0;
    }
    // Owns the parsed tree that the node below points into, so the two have to live together. The
    // document cannot be copied, which is why describe() fills a struct passed by reference.
    pugi::xml_document document;
    pugi::xml_node chars;
};

// Returns nothing because ASSERT_TRUE needs a void function. If the file fails to load, only this
// function ends; the calling test goes on with zero counts.
void describe(Described& d) {
    ASSERT_TRUE(d.document.load_file(font_fixtures::sourcePath(font_fixtures::dejaVuBase + ".fnt").c_str()));
    d.chars = d.document.child("font").child("chars");
    d.lineHeight = d.document.child("font").child("common").attribute("lineHeight").as_int();
    for (auto ch : d.chars.children("char")) {
        ++d.count;
        bool space = ch.attribute("id").as_int() == 32;
        // A glyph's bottom is its yoffset plus its height, with a height of at least 1: 3 and 10
        // give 13. The space is placed at offset 1 whatever the description says.
        int bottom = (space ? 1 : ch.attribute("yoffset").as_int()) + std::max(1, ch.attribute("height").as_int());
        d.lowestBottom = std::max(d.lowestBottom, bottom);
    }
}

TEST(AngelCodeFile, LoadsEveryGlyphOfTheDescription) {
    Described d;
    describe(d);
    auto font = font_fixtures::dejaVuFont();
    ASSERT_TRUE(font);
    EXPECT_EQ(d.count, 97);
    EXPECT_EQ(font->get_numLetters(), d.count);
    EXPECT_EQ(font->_tileset->numRects(), d.count);
    EXPECT_EQ(font->lineSpacing, d.lineHeight);
    // The font height is the lowest glyph bottom, which need not equal the lineHeight checked just
    // above.
    EXPECT_EQ(font->getFontHeight(), d.lowestBottom);
    for (char c : std::string("AZaz09~ .")) EXPECT_TRUE(font->containsCharacter(std::string(1, c))) << c;
    EXPECT_TRUE(font->containsCharacter("\xE2\x82\xAC"));  // the euro sign, three bytes

    std::int32_t hello = 0;
    for (char c : std::string("Hello")) hello += d.advanceOf(c);
    EXPECT_EQ(font->getTextWidth("Hello"), hello);
    // Letter spacing goes between letters, so five letters add four times 1.
    EXPECT_EQ(font->getTextWidth("Hello", 1), hello + 4);
    EXPECT_EQ(font->getTextWidth("\xE2\x82\xAC"), d.advanceOf(0x20AC));
    // The escape "~x20AC" measures as one glyph, not as six characters.
    EXPECT_EQ(font->getTextWidth("~x20AC"), d.advanceOf(0x20AC));
}

TEST(AngelCodeFile, DrawsTextAsTheGamesDrawingDoes) {
    // The drawing interface's way: an image of the text's width and the
    // font's height, the glyphs in their own colours.
    auto font = font_fixtures::dejaVuFont();
    ASSERT_TRUE(font);
    const std::string text = "Hello, World! ~x20AC 9,99 \xC3\xA9t\xC3\xA9 Typography";
    int width = font->getTextWidth(text), height = font->getFontHeight();
    auto image = std::make_shared<platform::BitmapData>(width, height, true, 0);
    // The final false keeps the glyphs' own colours; the tinted call further down leaves it out
    // and passes a colour instead.
    font->renderToImg(image, text, 0, 1.0, 0, 0, 0, 1.0, 0, false);
    // Against a dark ground, to be looked at.
    auto picture = std::make_shared<platform::BitmapData>(width + 4, 2 * height + 6, false, 0xFF203040);
    platform::Matrix above(1, 0, 0, 1, 2, 2);
    picture->draw(*image, &above);
    platform::Matrix below(1, 0, 0, 1, 2, height + 4);
    auto tinted = std::make_shared<platform::BitmapData>(width, height, true, 0);
    font->renderToImg(tinted, text, 0xFFC040, 1.0, 0, 0, 0, 1.0);
    picture->draw(*tinted, &below);
    font_fixtures::expectGoldenPicture(*picture, "dejavu-sans-13-text.png");

    // The escape draws the very glyph its code names.
    auto escaped = std::make_shared<platform::BitmapData>(20, height, true, 0);
    auto direct = std::make_shared<platform::BitmapData>(20, height, true, 0);
    font->renderToImg(escaped, "a~x20ACb", 0, 1, 0, 0, 0, 1, 0, false);
    font->renderToImg(direct, "a\xE2\x82\xAC" "b", 0, 1, 0, 0, 0, 1, 0, false);
    // Counts unequal pixels over the whole image, so 0 means that the escape and the UTF-8 bytes
    // gave the same glyph at the same place, with the "b" after it unmoved.
    int differing = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < 20; ++x) differing += escaped->getPixel32(x, y) != direct->getPixel32(x, y);
    EXPECT_EQ(differing, 0);
}

}  // namespace angel_code_file_test
