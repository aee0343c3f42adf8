#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include "com/corvex/graphics/fonts/BitmapFont.h"
#include "com/corvex/graphics/fonts/FontSymbol.h"
#include "corvex/graphics/fonts/FontFixtures.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Rectangle.h"
#include "platform/display/Tilemap.h"
#include "runtime/ClassRegistry.h"
#include "runtime/Failure.h"

using com::corvex::graphics::fonts::BitmapFont;
using com::corvex::graphics::fonts::FontSymbol;
using font_fixtures::BoxGlyph;
using runtime::Dynamic;

namespace bitmap_font_test {

// Advances chosen so that each case's sum is plain: a 3, b 4, A (0x41) 5,
// space 2, "~" 6, code 4 is 7, e-acute (two bytes in UTF-8) 8.
std::shared_ptr<BitmapFont> metricsFont() {
    return font_fixtures::boxFont({{'a', 3, 2, 5},
                                   {'b', 4, 3, 6},
                                   {0x41, 5, 4, 7, 0, 1},
                                   {' ', 2, 1, 1},
                                   {'~', 6, 5, 3},
                                   {4, 7, 6, 2},
                                   {0xE9, 8, 7, 5}});
}

struct WidthCase {
    const char* text;
    double letterSpacing;
    double scale;
    std::int32_t width;
};

TEST(BitmapFontMetrics, TextWidths) {
    auto font = metricsFont();
    const WidthCase cases[] = {
        {"", 0, 1, 0},
        {"", 5, 1, 0},
        {"a", 0, 1, 3},
        {"a", 9, 1, 3},        // one character: no letter spacing
        {"a", 0, 1.5, 5},      // 4.5 rounds half up
        {"ab", 0, 1.5, 11},    // 10.5 + 0.5, floored
        {"ab", 2, 1.5, 13},
        {"aab", 0.5, 1, 11},   // 10 + 0.5 * 2
        {"aab", 0.4, 1, 10},   // 10.8 truncated
        {"ab", -10, 1, -3},    // -3 truncated toward zero
        {"ab", -7.5, 1, 0},    // -0.5 truncated toward zero
        {"a b", 0, 1, 9},
        {"aQb", 0, 1, 7},      // no glyph: no advance
        {"aQb", 1, 1, 9},      // ... but it counts for the spacing
        // "~x" and four hexadecimal digits are one glyph, six characters.
        {"~x0041", 0, 1, 5},
        {"~x0041", 1, 1, 10},
        {"a~x0041b", 0, 1, 12},
        {"~X0041", 0, 1, 0 + 6},  // capital X: an ordinary tilde and four unknown characters
        {"~y", 1, 1, 7},          // a tilde before y is ordinary
        {"a~", 0, 1, 9},          // and so is a tilde at the end
        {"~x4", 0, 1, 7},         // the text ends after one digit: code 4
        {"~x004", 0, 1, 7},       // fewer than four characters where the text ends
        {"~x04g1", 1, 1, 7 + 5},  // digits as far as they go: code 4; five characters skipped
        {"~x004a", 0, 1, 0},      // all four are digits: 0x4a, which has no glyph
        {"~x0041b", 0, 1, 9},     // the escape takes four characters after the x, then b
        {"~xzz41", 1, 1, 5},      // no digit: code 0, five characters skipped
        {"~x", 0, 1, 0},
        {"\xC3\xA9", 0, 1, 8},     // one character of two bytes
        {"a\xC3\xA9", 1, 1, 12},   // counted once for the spacing
        {"~x00e9", 0, 1, 8},       // escapes name codes beyond ASCII
        {"\xFF" "a", 1, 1, 4},     // a stray byte is a character of its own
    };
    for (const auto& c : cases)
        EXPECT_EQ(font->getTextWidth(c.text, c.letterSpacing, c.scale), c.width)
            << '"' << c.text << "\" spacing " << c.letterSpacing << " scale " << c.scale;
}

TEST(BitmapFontMetrics, EscapeOfFourDigitsWithLeadingZeros) {
    // "~x00041": the escape reads "0004" (code 4, advance 7) and the "1"
    // after it is an unknown character.
    auto font = metricsFont();
    EXPECT_EQ(font->getTextWidth("~x00041"), 7);
    EXPECT_EQ(font->getTextWidth("~x00041", 1), 7 + 6);
}

struct TileWant {
    int id;
    double x, y, scale, alpha;
};

struct RenderCase {
    const char* text;
    int offsetX, offsetY, letterSpacing;
    double scale;
    std::vector<TileWant> tiles;
    double penX;
};

TEST(BitmapFontLayout, RenderPlacesOneTilePerDrawnGlyph) {
    auto font = metricsFont();  // glyph numbers: a 0, b 1, A 2, space 3, ~ 4, code 4 is 5, e-acute 6
    const RenderCase cases[] = {
        {"ab", 0, 0, 0, 1, {{0, 0, 0, 1, 0.5}, {1, 3, 0, 1, 0.5}}, 7},
        {"ab", 10, 20, 2, 1, {{0, 10, 20, 1, 0.5}, {1, 15, 20, 1, 0.5}}, 21},
        // The space moves the pen by its advance and the letter spacing but draws nothing.
        {"a b", 0, 0, 1, 1, {{0, 0, 0, 1, 0.5}, {1, 7, 0, 1, 0.5}}, 12},
        // A character without a glyph neither draws nor moves.
        {"aQb", 0, 0, 1, 1, {{0, 0, 0, 1, 0.5}, {1, 4, 0, 1, 0.5}}, 9},
        // The escape is one glyph and moves once; offsets scale with the font.
        {"~x0041a", 0, 0, 1, 2, {{2, 0, 2, 2, 0.5}, {0, 11, 0, 2, 0.5}}, 18},
        {"a", 0, 0, 0, 1.5, {{0, 0, 0, 1.5, 0.5}}, 4.5},
    };
    for (const auto& c : cases) {
        auto map = std::make_shared<platform::Tilemap>(100, 20);
        font->render(map, c.text, 0.5, c.offsetX, c.offsetY, c.letterSpacing, c.scale);
        ASSERT_EQ(map->numTiles(), static_cast<int>(c.tiles.size())) << c.text;
        for (std::size_t i = 0; i < c.tiles.size(); ++i) {
            auto tile = map->getTileAt(static_cast<int>(i));
            EXPECT_EQ(tile->id, c.tiles[i].id) << c.text << " tile " << i;
            EXPECT_DOUBLE_EQ(tile->x, c.tiles[i].x) << c.text << " tile " << i;
            EXPECT_DOUBLE_EQ(tile->y, c.tiles[i].y) << c.text << " tile " << i;
            EXPECT_DOUBLE_EQ(tile->scaleX, c.tiles[i].scale) << c.text;
            EXPECT_DOUBLE_EQ(tile->scaleY, c.tiles[i].scale) << c.text;
            EXPECT_DOUBLE_EQ(tile->alpha, c.tiles[i].alpha) << c.text;
        }
        EXPECT_DOUBLE_EQ(font->_point->x, c.penX) << c.text;
        EXPECT_DOUBLE_EQ(font->_point->y, c.offsetY) << c.text;
    }
}

std::shared_ptr<BitmapFont> loadDescription(const std::string& xml, bool withImage = true) {
    pugi::xml_document document;
    EXPECT_TRUE(document.load_string(xml.c_str()));
    auto font = BitmapFont::create();
    font->loadAngelCode(withImage ? std::make_shared<platform::BitmapData>(64, 64) : nullptr, document);
    return font;
}

std::shared_ptr<FontSymbol> symbol(const BitmapFont& font, std::int32_t code) {
    auto it = font._glyphs->find(code);
    return it == font._glyphs->end() ? nullptr : it->second.objectAs<FontSymbol>();
}

TEST(BitmapFontAngelCode, ReadsTheDescriptionOfCharsAndCommon) {
    auto font = loadDescription(R"(<?xml version="1.0"?>
<font>
  <info face="Test" size="12" lspace="1"/>
  <common lineHeight="14" base="11" scaleW="64" scaleH="64" pages="1"/>
  <pages><page id="0" file="ignored.png"/></pages>
  <chars count="4">
    <char id="65" x="1" y="2" width="5" height="9" xoffset="1" yoffset="3" xadvance="7" page="0" chnl="15"/>
    <char id="32" x="0" y="0" width="0" height="0" xoffset="0" yoffset="11" xadvance="4"/>
    <char id="66" x="10" y="2" width="8" height="10" xoffset="2" yoffset="2" xadvance="6"/>
    <char id="0" x="20" y="0" width="3" height="3" xoffset="0" yoffset="9" xadvance="3"/>
  </chars>
  <kernings count="1"><kerning first="65" second="66" amount="-3"/></kernings>
</font>)");
    EXPECT_EQ(font->lineSpacing, 14);
    EXPECT_EQ(font->get_numLetters(), 4);
    EXPECT_EQ(font->_glyphString, "A B");  // code 0 has no text of its own
    ASSERT_TRUE(font->_tileset);
    ASSERT_EQ(font->_tileset->numRects(), 4);
    EXPECT_TRUE(font->_tileset->getRect(0)->equals({1, 2, 5, 9}));
    EXPECT_TRUE(font->_tileset->getRect(1)->equals({0, 0, 1, 1}));  // zero sizes become one pixel

    auto a = symbol(*font, 65);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->tileID, 0);
    EXPECT_EQ(a->xoffset, 1);
    EXPECT_EQ(a->yoffset, 3);
    EXPECT_EQ(a->xadvance, 7);
    // The space and the character without a text sit one pixel down, whatever the file says.
    EXPECT_EQ(symbol(*font, 32)->yoffset, 1);
    EXPECT_EQ(symbol(*font, 0)->yoffset, 1);
    // Wider than its advance: the width is the advance and the x offset 0.
    auto b = symbol(*font, 66);
    EXPECT_EQ(b->xadvance, 8);
    EXPECT_EQ(b->xoffset, 0);
    EXPECT_EQ(b->tileID, 2);
    // The height is the lowest glyph bottom: B's 2 + 10.
    EXPECT_EQ(font->getFontHeight(), 12);
    // Kerning pairs are ignored: A then B is 7 + 8.
    EXPECT_EQ(font->getTextWidth("AB"), 15);
}

TEST(BitmapFontAngelCode, AttributesAreReadAsLeadingIntegers) {
    auto font = loadDescription(R"(<font><chars>
    <char id="0x41" x="3px" y="" width="4.9" xoffset="-2" yoffset="abc" xadvance="+6"/>
    <char id="66"/>
    </chars></font>)");
    auto a = symbol(*font, 0x41);
    ASSERT_TRUE(a);
    EXPECT_TRUE(font->_tileset->getRect(0)->equals({3, 0, 4, 1}));
    EXPECT_EQ(a->xoffset, -2);
    EXPECT_EQ(a->yoffset, 0);
    EXPECT_EQ(a->xadvance, 6);
    // Nothing given: a 1 x 1 rectangle at 0, 0 that does not advance (the
    // width is compared with the advance before it becomes 1).
    auto b = symbol(*font, 66);
    ASSERT_TRUE(b);
    EXPECT_TRUE(font->_tileset->getRect(1)->equals({0, 0, 1, 1}));
    EXPECT_EQ(b->xadvance, 0);
    EXPECT_EQ(font->lineSpacing, 0);
}

TEST(BitmapFontAngelCode, RepeatedCodesKeepTheLaterMetricsAndBothTiles) {
    auto font = loadDescription(R"(<font><chars>
    <char id="65" x="0" y="0" width="2" height="2" xadvance="3"/>
    <char id="65" x="5" y="0" width="4" height="4" xadvance="5"/>
    </chars></font>)");
    EXPECT_EQ(font->get_numLetters(), 2);
    EXPECT_EQ(font->_tileset->numRects(), 2);
    EXPECT_EQ(symbol(*font, 65)->tileID, 1);
    EXPECT_EQ(font->getTextWidth("A"), 5);
    EXPECT_EQ(font->_glyphString, "AA");
}

TEST(BitmapFontAngelCode, TheLastCharsElementCountsAndOtherElementsAreIgnored) {
    auto font = loadDescription(R"(<font>
    <chars><char id="65" width="2" height="2" xadvance="3"/></chars>
    <unknown><char id="67" width="2" height="2"/></unknown>
    <chars><char id="66" width="2" height="2" xadvance="4"/></chars>
    </font>)");
    EXPECT_EQ(font->get_numLetters(), 1);
    EXPECT_FALSE(symbol(*font, 65));
    EXPECT_TRUE(symbol(*font, 66));
}

TEST(BitmapFontAngelCode, WithoutAnImageTheFontStaysEmpty) {
    auto font = loadDescription(R"(<font><common lineHeight="9"/><chars><char id="65" width="2"/></chars></font>)",
                                false);
    EXPECT_EQ(font->get_numLetters(), 0);
    EXPECT_FALSE(font->_tileset);
    EXPECT_EQ(font->lineSpacing, 0);
    EXPECT_EQ(font->getTextWidth("AAA", 2), 4);  // only the spacing counts
    auto map = std::make_shared<platform::Tilemap>(10, 10);
    font->render(map, "AAA", 1, 0, 0, 0, 1);
    EXPECT_EQ(map->numTiles(), 0);
}

TEST(BitmapFontAngelCode, ByNameTheDescriptionIsItsText) {
    auto font = BitmapFont::create();
    auto image = std::make_shared<platform::BitmapData>(8, 8);
    Dynamic result = font->getField("loadAngelCode")
                         .call({Dynamic(image),
                                Dynamic("<font><chars><char id=\"65\" width=\"2\" xadvance=\"3\"/></chars></font>")});
    EXPECT_EQ(result.objectAs<BitmapFont>(), font);
    EXPECT_EQ(font->getTextWidth("A"), 3);
    // A description that is not XML is refused with a message; the font is left as it was.
    EXPECT_THROW(font->getField("loadAngelCode").call({Dynamic(image), Dynamic("<font><chars>")}), runtime::Failure);
    EXPECT_EQ(font->getTextWidth("A"), 3);
}

// A grey strip (the background is the top-left pixel's colour) with boxes.
std::shared_ptr<platform::BitmapData> stripOf(int width, int height, const std::vector<platform::Rectangle>& boxes,
                                              std::uint32_t background = 0xFF808080) {
    auto strip = std::make_shared<platform::BitmapData>(width, height, true, background);
    for (const auto& box : boxes) strip->fillRect(box, 0xFFFFFFFF);
    // Some ink that is neither background nor box fill, and a transparent hole.
    if (!boxes.empty()) {
        strip->setPixel32(int(boxes[0].x), int(boxes[0].y) + 1, 0x00000000);
        strip->setPixel32(int(boxes[0].x) + 1, int(boxes[0].y), 0xFF102030);
    }
    return strip;
}

std::vector<platform::Rectangle> rectsOf(const runtime::ListPtr& list) {
    std::vector<platform::Rectangle> out;
    for (const auto& value : *list) out.push_back(*value.objectAs<platform::Rectangle>());
    return out;
}

TEST(BitmapFontStrip, BoxesAreFoundRowByRowLeftToRight) {
    auto font = BitmapFont::create();
    auto strip = stripOf(20, 20, {{1, 1, 3, 6}, {6, 1, 5, 7}, {2, 10, 4, 4}});
    auto rects = std::make_shared<runtime::List>();
    auto glyphs = font->prepareBitmapData(strip, rects);
    auto found = rectsOf(rects);
    ASSERT_EQ(found.size(), 3u);
    EXPECT_TRUE(found[0].equals({1, 1, 3, 6}));
    EXPECT_TRUE(found[1].equals({6, 1, 5, 7}));
    EXPECT_TRUE(found[2].equals({2, 10, 4, 4}));
    EXPECT_EQ(font->getFontHeight(), 7);
    // The background becomes transparent in a copy; the boxes keep their pixels.
    ASSERT_NE(glyphs, strip);
    EXPECT_EQ(glyphs->getPixel32(0, 0), 0u);
    EXPECT_EQ(glyphs->getPixel32(19, 19), 0u);
    EXPECT_EQ(glyphs->getPixel32(2, 2), 0xFFFFFFFFu);
    EXPECT_EQ(glyphs->getPixel32(2, 1), 0xFF102030u);
    EXPECT_EQ(strip->getPixel32(0, 0), 0xFF808080u);
}

TEST(BitmapFontStrip, ABoxReachingTheEdgeEndsThere) {
    // Runs that reach the image's edge stop at it, whatever the background.
    for (std::uint32_t background : {0xFF808080u, 0xFF000000u}) {
        auto font = BitmapFont::create();
        auto strip = std::make_shared<platform::BitmapData>(10, 6, true, background);
        strip->fillRect({6, 2, 4, 4}, 0xFFFFFFFF);
        auto rects = std::make_shared<runtime::List>();
        font->prepareBitmapData(strip, rects);
        auto found = rectsOf(rects);
        ASSERT_EQ(found.size(), 1u);
        EXPECT_TRUE(found[0].equals({6, 2, 4, 4}));
    }
}

TEST(BitmapFontStrip, LoadPixelizerGivesOneGlyphPerBoxInLetterOrder) {
    auto font = BitmapFont::create();
    font->loadPixelizer(stripOf(20, 9, {{1, 1, 3, 6}, {6, 1, 5, 7}, {13, 1, 2, 2}}), "ab");
    EXPECT_EQ(font->get_numLetters(), 3);
    EXPECT_EQ(font->getFontHeight(), 7);
    EXPECT_EQ(font->getTextWidth("ab"), 8);
    EXPECT_EQ(symbol(*font, 'b')->tileID, 1);
    // More boxes than letters: the rest are code 0.
    EXPECT_EQ(symbol(*font, 0)->tileID, 2);
    EXPECT_EQ(font->_glyphString, "ab");
    EXPECT_EQ(font->lineSpacing, 0);
    EXPECT_EQ(font->_tileset->bitmapData()->getPixel32(0, 0), 0u);
}

TEST(BitmapFontDrawing, RenderToImgTintsByMultiplying) {
    // A glyph of white, black and a grey pixel.
    auto font = font_fixtures::boxFont({{'w', 4, 3, 1}});
    auto glyphImage = font->_tileset->bitmapData();
    glyphImage->setPixel32(1, 0, 0xFF000000);
    glyphImage->setPixel32(2, 0, 0xFF808080);

    auto tinted = std::make_shared<platform::BitmapData>(4, 1, true, 0);
    font->renderToImg(tinted, "w", 0xFF0000, 1, 0, 0, 0, 1);
    EXPECT_EQ(tinted->getPixel32(0, 0), 0xFFFF0000u);
    EXPECT_EQ(tinted->getPixel32(1, 0), 0xFF000000u);
    EXPECT_EQ(tinted->getPixel32(2, 0), 0xFF800000u);
    EXPECT_EQ(tinted->getPixel32(3, 0), 0u);

    auto own = std::make_shared<platform::BitmapData>(4, 1, true, 0);
    font->renderToImg(own, "w", 0xFF0000, 1, 0, 0, 0, 1, 0, false);
    EXPECT_EQ(own->getPixel32(0, 0), 0xFFFFFFFFu);
    EXPECT_EQ(own->getPixel32(2, 0), 0xFF808080u);

    // Alpha fades the tiles; colour bits above 24 are ignored.
    auto faded = std::make_shared<platform::BitmapData>(4, 1, true, 0);
    font->renderToImg(faded, "w", 0x7F00FF00, 0.5, 1, 0, 0, 1);
    EXPECT_EQ(faded->getPixel32(0, 0), 0u);
    EXPECT_NEAR(double(faded->getPixel32(1, 0) >> 24), 128, 1);
    EXPECT_EQ(faded->getPixel32(1, 0) & 0xFFFFFF, 0x00FF00u);
}

TEST(BitmapFontStatics, ToARGBWrapsInThirtyTwoBits) {
    struct Case {
        std::int32_t rgb, alpha, want;
    };
    const Case cases[] = {
        {0x123456, 0x80, static_cast<std::int32_t>(0x80123456u)},
        {0x123456, 0x180, static_cast<std::int32_t>(0x80123456u)},
        {0x123456, 0, 0x123456},
        {0x1FFFFFF, 0xFF, 0x00FFFFFF},  // rgb is not masked: its carry leaves the top
        {0xFF0000, 255, static_cast<std::int32_t>(0xFFFF0000u)},
    };
    for (const auto& c : cases) EXPECT_EQ(BitmapFont::toARGB(c.rgb, c.alpha), c.want) << std::hex << c.rgb;
    EXPECT_LT(BitmapFont::toARGB(0x123456, 0x80), 0);
}

TEST(BitmapFontStatics, StoreAndFetchByName) {
    auto font = BitmapFont::create();
    EXPECT_FALSE(BitmapFont::fetch("bitmap_font_test never stored"));
    BitmapFont::store("bitmap_font_test", font);
    EXPECT_EQ(BitmapFont::fetch("bitmap_font_test"), font);
    auto other = BitmapFont::create();
    BitmapFont::store("bitmap_font_test", other);
    EXPECT_EQ(BitmapFont::fetch("bitmap_font_test"), other);
    BitmapFont::_storedFonts->erase("bitmap_font_test");
}

TEST(BitmapFontState, ContainsCharacterResetAndDispose) {
    auto font = metricsFont();
    font->_glyphString = "ab~";
    EXPECT_TRUE(font->containsCharacter("b"));
    EXPECT_TRUE(font->containsCharacter(""));
    EXPECT_FALSE(font->containsCharacter("c"));

    font->dispose();
    EXPECT_FALSE(font->_glyphs);
    EXPECT_FALSE(font->_tileset);
    EXPECT_EQ(font->get_numLetters(), 0);
    EXPECT_EQ(font->getTextWidth("ab", 1), 1);  // nothing left to measure

    font->reset();
    ASSERT_TRUE(font->_glyphs);
    EXPECT_TRUE(font->_glyphs->empty());
    EXPECT_EQ(font->getFontHeight(), 0);
    EXPECT_TRUE(font->containsCharacter(""));
    EXPECT_FALSE(font->containsCharacter("a"));

    // A glyph set on a font that has no image is measured but not drawn.
    font->setGlyph('z', std::make_shared<platform::Rectangle>(0, 0, 0, 3), 0, 0, 2, 4);
    EXPECT_EQ(font->getTextWidth("z"), 4);
    EXPECT_EQ(font->getFontHeight(), 5);
}

TEST(BitmapFontByName, FieldsAndStatics) {
    auto font = metricsFont();
    EXPECT_EQ(font->getField("numLetters").toInt(), 7);
    EXPECT_EQ(font->getField("getTextWidth").call({Dynamic("ab")}).toInt(), 7);
    EXPECT_EQ(font->getField("getTextWidth").call({Dynamic("ab"), Dynamic(2), Dynamic(1.5)}).toInt(), 13);
    const auto* cls = runtime::classes::find("com.corvex.graphics.fonts.BitmapFont");
    ASSERT_TRUE(cls);
    EXPECT_EQ(cls->getStaticByName("ZERO_POINT").second.objectAs<platform::Point>()->x, 0);
}

}  // namespace bitmap_font_test
