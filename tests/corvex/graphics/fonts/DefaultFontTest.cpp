/*
 * Checks the built-in font in three stages: the string table its glyphs come from, the font
 * generated from it, and the pixels that font draws. The table test walks
 * DefaultFontGenerator::fontData with a small parser of its own, so it needs no font. The other
 * tests go through defaultFont, which generates anew on every call and leaves the result stored
 * under "default" for the rest of the process. Pixels are compared as rows of text, which keeps a
 * failure readable.
 */
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "com/corvex/graphics/fonts/BitmapFont.h"
#include "com/corvex/graphics/fonts/DefaultFontGenerator.h"
#include "com/corvex/graphics/fonts/FontSymbol.h"
#include "platform/display/BitmapData.h"

using com::corvex::graphics::fonts::BitmapFont;
using com::corvex::graphics::fonts::DefaultFontGenerator;
using com::corvex::graphics::fonts::FontSymbol;

namespace default_font_test {

std::shared_ptr<BitmapFont> defaultFont() {
    DefaultFontGenerator::generateAndStoreDefaultFont();
    return BitmapFont::fetch("default");
}

// The rows of a drawn glyph: "#" where the pixel is opaque white, "." where
// it is clear.
std::vector<std::string> drawnRows(BitmapFont& font, const std::string& text, int width, int height) {
    // The canvas starts fully transparent, and the final false below turns tinting off, so glyphs
    // keep their own pixels and the colour 0 has no effect.
    auto image = std::make_shared<platform::BitmapData>(width, height, true, 0);
    font.renderToImg(image, text, 0, 1, 0, 0, 0, 1, 0, false);
    std::vector<std::string> rows;
    for (int y = 0; y < height; ++y) {
        std::string row;
        for (int x = 0; x < width; ++x) {
            std::uint32_t p = image->getPixel32(x, y);
            // No expected picture contains "?", so a tinted or half-transparent pixel fails the
            // comparison instead of passing as ink or background.
            row += p == 0xFFFFFFFFu ? '#' : p == 0 ? '.' : '?';
        }
        rows.push_back(row);
    }
    return rows;
}

TEST(DefaultFont, TheGlyphTableHasItsStatedForm) {
    const std::string& data = DefaultFontGenerator::fontData;
    EXPECT_EQ(data.size(), 2867u);
    // The widths and heights of the table, glyph by glyph, in letter order.
    const std::string two = "!'.:;Iil|", three = " (),[]j", four = "\"*+-<=>LT}^_cfrt{\\", six = "#%&/MWmw@";
    std::string letters;
    std::size_t i = 0;
    int entries = 0;
    // An entry is a character, one digit each for width and height, then w * h pixels: the space
    // takes 3 + 3 * 6 = 21 characters. The condition asks for a whole header; a cut-off or surplus
    // tail leaves i different from data.size(), which the check after the loop reports.
    while (i + 2 < data.size()) {
        char c = data[i];
        int w = data[i + 1] - '0', h = data[i + 2] - '0';
        int want = two.find(c) != std::string::npos     ? 2
                   : three.find(c) != std::string::npos ? 3
                   : four.find(c) != std::string::npos  ? 4
                   : six.find(c) != std::string::npos   ? 6
                                                        : 5;
        EXPECT_EQ(w, want) << c;
        EXPECT_EQ(h, std::string("gjpqy").find(c) != std::string::npos ? 7 : 6) << c;
        std::string pixels = data.substr(i + 3, static_cast<std::size_t>(w * h));
        EXPECT_EQ(pixels.find_first_not_of("01"), std::string::npos) << c;
        letters += c;
        i += 3 + static_cast<std::size_t>(w * h);
        ++entries;
    }
    EXPECT_EQ(i, data.size());
    EXPECT_EQ(entries, 96);
    // The order of entries gives the tile numbers. "}" stands at 60 and again at 93, the
    // apostrophe at 7 and 64, the backslash comes last, and the backtick has no entry.
    std::string want = " ";
    for (char c = '!'; c <= '/'; ++c) want += c;
    want += "0123456789";
    for (char c = ':'; c <= '@'; ++c) want += c;
    for (char c = 'A'; c <= 'Z'; ++c) want += c;
    want += "[}]^_'";
    for (char c = 'a'; c <= 'z'; ++c) want += c;
    want += "{|}~\\";
    EXPECT_EQ(letters, want);
    EXPECT_EQ(data.substr(0, 21), " 36" + std::string(18, '0'));
}

TEST(DefaultFont, TheGeneratedFontIsStoredAsDefault) {
    auto font = defaultFont();
    ASSERT_TRUE(font);
    EXPECT_EQ(font->getFontHeight(), 7);
    EXPECT_EQ(font->get_numLetters(), 96);
    EXPECT_EQ(font->_glyphs->size(), 94u);  // "}" and the apostrophe twice
    EXPECT_EQ(font->lineSpacing, 0);
    // A repeated code replaces the glyph but not the tile, hence 96 rectangles for 94 codes.
    EXPECT_EQ(font->_tileset->numRects(), 96);
    // The later of the two entries is the one in the table.
    EXPECT_EQ(font->_glyphs->at('}').objectAs<FontSymbol>()->tileID, 93);
    EXPECT_EQ(font->_glyphs->at('\'').objectAs<FontSymbol>()->tileID, 64);
    for (const auto& [code, value] : *font->_glyphs) {
        auto symbol = value.objectAs<FontSymbol>();
        EXPECT_EQ(symbol->xoffset, 0) << code;
        EXPECT_EQ(symbol->yoffset, 0) << code;
    }
    // A second generation replaces the stored font.
    auto again = defaultFont();
    // The first font is still held here, so its address cannot be reused and comparing pointers is
    // reliable.
    EXPECT_NE(again, font);
}

TEST(DefaultFont, Widths) {
    auto font = defaultFont();
    struct Case {
        const char* text;
        std::int32_t width;
    };
    // "Hi!" is 5 + 2 + 2. The backtick has no glyph, so it measures 0 alone and adds nothing
    // between a and b.
    const Case cases[] = {{"AB", 10}, {"Hi!", 9}, {" ", 3}, {"`", 0}, {"\\", 4}, {"MW", 12}, {"_", 4},
                          {"}", 4},   {"a`b", 10}};
    for (const auto& c : cases) EXPECT_EQ(font->getTextWidth(c.text), c.width) << c.text;
}

TEST(DefaultFont, GlyphPixels) {
    auto font = defaultFont();
    // "A" is six pixels high, so its seventh row stays clear, while "g" uses all seven.
    EXPECT_EQ(drawnRows(*font, "A", 5, 7),
              (std::vector<std::string>{".##..", "#..#.", "#..#.", "####.", "#..#.", ".....", "....."}));
    EXPECT_EQ(drawnRows(*font, "g", 5, 7),
              (std::vector<std::string>{".....", ".##..", "#..#.", "#..#.", ".###.", "...#.", ".##.."}));
    EXPECT_EQ(drawnRows(*font, "\\", 4, 6),
              (std::vector<std::string>{"###.", "#.#.", "#.#.", "#.#.", "###.", "...."}));
    EXPECT_EQ(drawnRows(*font, "`", 4, 6), (std::vector<std::string>(6, "....")));
    // Every glyph but "_" leaves its rightmost column clear.
    for (const auto& [code, value] : *font->_glyphs) {
        auto symbol = value.objectAs<FontSymbol>();
        std::string text(1, static_cast<char>(code));
        // The canvas is exactly as wide as the advance, so row.back() is the glyph's own last
        // column, the gap before the next letter. "_" fills it, so that underscores join up.
        auto rows = drawnRows(*font, text, symbol->xadvance, 7);
        bool clear = true;
        for (const auto& row : rows) clear = clear && row.back() == '.';
        EXPECT_EQ(clear, code != '_') << text;
    }
}

}  // namespace default_font_test
