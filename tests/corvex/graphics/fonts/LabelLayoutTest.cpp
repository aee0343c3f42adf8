// A label's lines, size and layers, as tables of cases over a font whose
// widths are easy to add up (FontFixtures.h: lower case advances 5, capitals
// 6, the space 3, "." 2; 8 pixels high).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "com/corvex/graphics/fonts/BitmapFont.h"
#include "com/corvex/graphics/fonts/Label.h"
#include "com/corvex/graphics/fonts/TextAlign.h"
#include "corvex/graphics/fonts/FontFixtures.h"
#include "platform/display/ColorMatrixFilter.h"
#include "platform/display/Tilemap.h"

using com::corvex::graphics::fonts::BitmapFont;
using com::corvex::graphics::fonts::Label;
using com::corvex::graphics::fonts::TextAlign;

namespace label_layout_test {

// One expected line. x and y are the offsets given to BitmapFont::render, in layer pixels, with
// padding and alignment already added.
struct Line {
    std::string text;
    int x, y;
};

// The tables fill this by position, so the order of the fields is part of every case: swapping two
// neighbouring ints or bools would still compile and change what the cases mean. The fields down
// to shadow are settings for the label; width, height and lines are the expected result.
struct LayoutCase {
    const char* name;
    std::string text;
    // When true, the field width is the content width; when false, it is only a lower limit and
    // the widest line decides.
    bool fixedWidth = true;
    // Matters only with a fixed width: true breaks rows between words, false cuts them at the
    // field's edge.
    bool wordWrap = true;
    // False keeps just the first line, counted after wrapping.
    bool multiLine = true;
    // Does not include the padding: 100 with a padding of 2 gives a layer 104 wide.
    int fieldWidth = 1;
    // Held as an int so that a case can pass a value outside TextAlign; 7 is laid out as left.
    int alignment = TextAlign::LEFT;
    int padding = 0;
    // Added between lines but not after the last: three lines of 8 with 3 between them are 24 + 6
    // = 30 high.
    int lineSpacing = 0;
    int letterSpacing = 0;
    bool outline = false;
    bool shadow = false;
    // Size of the glyph layer, padding included.
    int width, height;
    std::vector<Line> lines;  // where the glyph layer draws each line
};

std::shared_ptr<Label> labelFor(const std::shared_ptr<BitmapFont>& font, const LayoutCase& c) {
    auto label = std::make_shared<Label>(font);
    label->set_fixedWidth(c.fixedWidth);
    label->set_wordWrap(c.wordWrap);
    label->set_multiLine(c.multiLine);
    label->setWidth(c.fieldWidth);
    label->set_alignment(c.alignment);
    label->set_padding(c.padding);
    label->set_lineSpacing(c.lineSpacing);
    label->set_letterSpacing(c.letterSpacing);
    // Outline and shadow switch each other off: both are set as fields.
    label->_outline = c.outline;
    label->_shadow = c.shadow;
    label->set_text(c.text);
    // Rebuilds the layers from the final settings, including the two fields written directly, so
    // that no case depends on what set_text does by itself.
    label->updateBitmapData();
    return label;
}

// The tiles a layer should hold: each line rendered by the font at its place.
std::vector<std::string> tilesOf(const platform::Tilemap& map) {
    std::vector<std::string> out;
    // Tiles are listed in the order they were added, so two layers are equal only if they also
    // draw their glyphs in the same order.
    for (const auto& t : map.tiles())
        out.push_back(std::to_string(t->id) + "@" + std::to_string(t->x) + "," + std::to_string(t->y) + "*" +
                      std::to_string(t->scaleX) + "a" + std::to_string(t->alpha));
    return out;
}

std::vector<std::string> expectedTiles(BitmapFont& font, const std::vector<Line>& lines, double alpha, int spacing,
                                       double scale, int dx = 0, int dy = 0) {
    // Only the tile list is read from this map, so its size of 1 x 1 does not matter.
    auto map = std::make_shared<platform::Tilemap>(1, 1);
    // The font's own render is the reference, so these tests check where the label puts each line
    // and leave the glyph positions inside a line to the font's tests. An empty line adds no tile:
    // an entry such as {"", 0, 8} is checked only through the expected height.
    for (const auto& line : lines) font.render(map, line.text, alpha, line.x + dx, line.y + dy, spacing, scale);
    return tilesOf(*map);
}

void expectLayout(const std::shared_ptr<BitmapFont>& font, const LayoutCase& c) {
    SCOPED_TRACE(c.name);
    auto label = labelFor(font, c);
    // The lines below dereference the layer. A failed ASSERT leaves this function only, so the
    // caller's loop goes on with its next case.
    ASSERT_TRUE(label->_characterTilemap);
    EXPECT_EQ(label->_characterTilemap->mapWidth(), c.width);
    EXPECT_EQ(label->_characterTilemap->mapHeight(), c.height);
    EXPECT_EQ(tilesOf(*label->_characterTilemap), expectedTiles(*font, c.lines, 1.0, c.letterSpacing, 1.0));
    EXPECT_FALSE(label->_pendingTextChange);
}

TEST(LabelLayout, FreeWidth) {
    auto font = font_fixtures::simpleFont();
    // The layer is as wide as the widest line, or the field width if that is larger, plus the
    // padding on both sides; its height is the sum of the lines, the spacing between them and the
    // padding. In the first case that is 20 + 2 * 2 = 24 by 2 * 8 + 2 * 2 = 20. Alignment works
    // inside the content width: "ab" (10) centred in 20 with a padding of 4 starts at 4 + 5 = 9.
    const LayoutCase cases[] = {
        {"two rows", "ab\nabcd", false, true, true, 1, TextAlign::LEFT, 2, 0, 0, false, false, 24, 20,
         {{"ab", 2, 2}, {"abcd", 2, 10}}},
        {"single line keeps the first row", "ab\nabcd", false, true, false, 1, TextAlign::LEFT, 2, 0, 0, false, false,
         14, 12, {{"ab", 2, 2}}},
        {"an empty row is a line", "ab\n\ncd", false, true, true, 1, TextAlign::LEFT, 0, 0, 0, false, false, 10, 24,
         {{"ab", 0, 0}, {"", 0, 8}, {"cd", 0, 16}}},
        {"no wrapping without a fixed width", "abc def ghi", false, true, true, 10, TextAlign::LEFT, 0, 0, 0, false,
         false, 51, 8, {{"abc def ghi", 0, 0}}},
        {"the field width is the least width", "ab", false, true, true, 30, TextAlign::LEFT, 0, 0, 0, false, false,
         30, 8, {{"ab", 0, 0}}},
        {"centred in the widest line", "abcd\nab", false, true, true, 1, TextAlign::CENTER, 4, 0, 0, false, false, 28,
         24, {{"abcd", 4, 4}, {"ab", 9, 12}}},
        {"centred, odd difference rounds down", "abcd\nabc", false, true, true, 1, TextAlign::CENTER, 0, 0, 0, false,
         false, 20, 16, {{"abcd", 0, 0}, {"abc", 2, 8}}},
        {"right", "abcd\nab", false, true, true, 1, TextAlign::RIGHT, 1, 0, 0, false, false, 22, 18,
         {{"abcd", 1, 1}, {"ab", 11, 9}}},
        {"an unknown alignment is left", "abcd\nab", false, true, true, 1, 7, 0, 0, 0, false, false, 20, 16,
         {{"abcd", 0, 0}, {"ab", 0, 8}}},
        {"line spacing", "a\nb\nc", false, true, true, 1, TextAlign::LEFT, 0, 3, 0, false, false, 5, 30,
         {{"a", 0, 0}, {"b", 0, 11}, {"c", 0, 22}}},
        {"letter spacing", "ab\nabc", false, true, true, 1, TextAlign::RIGHT, 0, 0, 2, false, false, 19, 16,
         {{"ab", 7, 0}, {"abc", 0, 8}}},
        {"negative padding", "ab", false, true, true, 1, TextAlign::LEFT, -2, 0, 0, false, false, 6, 4,
         {{"ab", -2, -2}}},
        {"escapes measure as their glyph", "~x0041b", false, true, true, 1, TextAlign::LEFT, 0, 0, 0, false, false,
         11, 8, {{"~x0041b", 0, 0}}},
    };
    for (const auto& c : cases) expectLayout(font, c);
}

// Words are placed as long as each one fits together with a space after it, even the last of the
// row: "ab cd" needs 13 + 13 = 26, so it wraps in 25. That space is left out again when the line
// is aligned: twelve letters (60) set right in 100 with a padding of 2 start at 40 + 2 = 42. A
// word that does not fit an empty line is dropped. Where no line remains the content still counts
// as one pixel high, so empty text in a field of 1 with a padding of 3 gives 1 + 6 = 7.
TEST(LabelLayout, FixedWidthWordWrap) {
    auto font = font_fixtures::simpleFont();
    // the 15, quick 25, brown 25, fox 15, jumps 25; a word takes its space (3) when placed.
    const LayoutCase cases[] = {
        {"wraps at words", "the quick brown fox jumps", true, true, true, 50, TextAlign::LEFT, 0, 0, 0, false, false,
         50, 24, {{"the quick", 0, 0}, {"brown fox", 0, 8}, {"jumps", 0, 16}}},
        {"a single line shows its first wrapped line", "the quick brown fox jumps", true, true, false, 50,
         TextAlign::LEFT, 0, 0, 0, false, false, 50, 8, {{"the quick", 0, 0}}},
        {"the trailing space counts when measuring", "ab cd", true, true, true, 25, TextAlign::LEFT, 0, 0, 0, false,
         false, 25, 16, {{"ab", 0, 0}, {"cd", 0, 8}}},
        {"exactly the field width fits", "ab cd", true, true, true, 26, TextAlign::LEFT, 0, 0, 0, false, false, 26, 8,
         {{"ab cd", 0, 0}}},
        {"a word wider than the field is never shown", "abcdefgh ab cd", true, true, true, 20, TextAlign::LEFT, 0, 0,
         0, false, false, 20, 16, {{"ab", 0, 0}, {"cd", 0, 8}}},
        {"nor anything after it on a single line", "abcdefgh ab cd", true, true, false, 20, TextAlign::LEFT, 0, 0, 0,
         false, false, 20, 1, {}},
        {"a too wide last word leaves no empty line", "ab abcdefgh", true, true, true, 20, TextAlign::LEFT, 0, 0, 0,
         false, false, 20, 8, {{"ab", 0, 0}}},
        {"rows wrap one after the other", "ab cd\nef", true, true, true, 13, TextAlign::LEFT, 0, 0, 0, false, false,
         13, 24, {{"ab", 0, 0}, {"cd", 0, 8}, {"ef", 0, 16}}},
        {"two spaces give an empty word", "ab  cd", true, true, true, 100, TextAlign::LEFT, 0, 0, 0, false, false, 100,
         8, {{"ab  cd", 0, 0}}},
        {"empty text, no space fits the field", "", true, true, true, 1, TextAlign::LEFT, 3, 0, 0, false, false, 7, 7,
         {}},
        {"empty text, a space fits", "", true, true, true, 10, TextAlign::LEFT, 0, 0, 0, false, false, 10, 8,
         {{"", 0, 0}}},
        {"right in the field width", "abcdefghijkl", true, true, true, 100, TextAlign::RIGHT, 2, 0, 0, false, false,
         104, 12, {{"abcdefghijkl", 42, 2}}},
        {"centred in the field width", "ab", true, true, true, 21, TextAlign::CENTER, 0, 0, 0, false, false, 21, 8,
         {{"ab", 5, 0}}},
    };
    for (const auto& c : cases) expectLayout(font, c);
}

// Without word wrap each row gives one line, cut where the field ends. Unlike with wrapping, a row
// of which nothing fits still counts as an empty line, so the height stays 8. The last case cuts
// inside an escape: two glyphs make 12, and the third adds nothing until its fourth digit brings
// the width to 18. "~x004" was the last text to fit in 14, and losing one more character leaves
// "~x00", which has no glyph and draws nothing.
TEST(LabelLayout, FixedWidthClipping) {
    auto font = font_fixtures::simpleFont();
    const LayoutCase cases[] = {
        // "abc " is 18; d, e fit (28), f does not: the line loses the last
        // character that fitted too, and the rest of the row is dropped.
        {"cuts in the middle of a word", "abc defgh ij\nxy", true, false, true, 30, TextAlign::LEFT, 0, 0, 0, false,
         false, 30, 16, {{"abc d", 0, 0}, {"xy", 0, 8}}},
        {"a short text is not cut", "ab cd", true, false, true, 30, TextAlign::LEFT, 0, 0, 0, false, false, 30, 8,
         {{"ab cd", 0, 0}}},
        // Every character of "de" fits, only its space does not: the row ends there.
        {"a word that fits without its space", "abc de fg", true, false, true, 28, TextAlign::LEFT, 0, 0, 0, false,
         false, 28, 8, {{"abc d", 0, 0}}},
        // An empty word whose space is too wide: the row ends with an empty line.
        {"an empty word that does not fit", " ab", true, false, true, 1, TextAlign::LEFT, 0, 0, 0, false, false, 1, 8,
         {{"", 0, 0}}},
        {"two spaces at the end of the field", "ab  cd", true, false, true, 14, TextAlign::LEFT, 0, 0, 0, false, false,
         14, 8, {{"ab", 0, 0}}},
        {"the first character does not fit", "ab", true, false, true, 4, TextAlign::LEFT, 0, 0, 0, false, false, 4, 8,
         {{"", 0, 0}}},
        {"escapes cut as characters", "~x0041~x0041~x0041", true, false, true, 14, TextAlign::LEFT, 0, 0, 0, false,
         false, 14, 8, {{"~x0041~x0041~x00", 0, 0}}},
    };
    for (const auto& c : cases) expectLayout(font, c);
}

TEST(LabelLayout, OutlineAndShadowLayers) {
    auto font = font_fixtures::simpleFont();
    // labelFor reads just the settings, so the size and the empty line list given in these braces
    // are not compared; the assertions below state the expected values themselves.
    auto outlined = labelFor(font, {"outline", "ab", false, true, true, 1, TextAlign::LEFT, 0, 0, 0, true, false, 12,
                                    10, {}});
    ASSERT_EQ(outlined->numChildren(), 2);
    // Children are drawn from the first to the last, so the outline has to come before the glyphs
    // or it would cover them.
    EXPECT_EQ(outlined->getChildAt(0), outlined->_outlineTilemap);
    EXPECT_EQ(outlined->getChildAt(1), outlined->_characterTilemap);
    EXPECT_EQ(outlined->_characterTilemap->mapWidth(), 12);
    EXPECT_EQ(outlined->_characterTilemap->mapHeight(), 10);
    EXPECT_EQ(outlined->_outlineTilemap->mapWidth(), 12);
    std::vector<Line> nine;
    // The outline is the text drawn nine times, at each offset from 0 to 2 in both directions.
    // Rows are the outer loop because the tile order is compared too.
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) nine.push_back({"ab", i, j});
    EXPECT_EQ(tilesOf(*outlined->_outlineTilemap), expectedTiles(*font, nine, 1, 0, 1));
    // The glyphs sit over the middle copy, one pixel in, which leaves a pixel of outline on every
    // side and makes the layer 10 + 2 by 8 + 2.
    EXPECT_EQ(tilesOf(*outlined->_characterTilemap), expectedTiles(*font, {{"ab", 1, 1}}, 1, 0, 1));

    auto shadowed = labelFor(font, {"shadow", "ab\nabc", false, true, true, 1, TextAlign::LEFT, 2, 0, 0, false, true,
                                    20, 21, {}});
    ASSERT_EQ(shadowed->numChildren(), 2);
    EXPECT_EQ(shadowed->getChildAt(0), shadowed->_shadowTilemap);
    // A shadow needs room only to the right and below, so the size grows by one and not by two,
    // and the glyphs stay at the padding.
    EXPECT_EQ(shadowed->_characterTilemap->mapWidth(), 15 + 4 + 1);
    EXPECT_EQ(shadowed->_characterTilemap->mapHeight(), 16 + 4 + 1);
    EXPECT_EQ(tilesOf(*shadowed->_shadowTilemap), expectedTiles(*font, {{"ab", 3, 3}, {"abc", 3, 11}}, 1, 0, 1));
    EXPECT_EQ(tilesOf(*shadowed->_characterTilemap), expectedTiles(*font, {{"ab", 2, 2}, {"abc", 2, 10}}, 1, 0, 1));

    // Both at once (only by writing the fields): the shadow one pixel right
    // of and below the shifted glyphs; the content width counts the outline.
    auto both = labelFor(font, {"both", "abc\na", false, true, true, 1, TextAlign::RIGHT, 0, 0, 0, true, true, 18, 19,
                                {}});
    ASSERT_EQ(both->numChildren(), 3);
    EXPECT_EQ(both->getChildAt(0), both->_outlineTilemap);
    EXPECT_EQ(both->getChildAt(1), both->_shadowTilemap);
    EXPECT_EQ(both->_characterTilemap->mapWidth(), 15 + 2 + 1);
    EXPECT_EQ(both->_characterTilemap->mapHeight(), 16 + 1 + 2);
    // Right alignment in 15 + 2: "a" (5) starts at 12, then one right for the outline.
    EXPECT_EQ(tilesOf(*both->_characterTilemap), expectedTiles(*font, {{"abc", 3, 1}, {"a", 13, 9}}, 1, 0, 1));
    // Each line is the glyph layer's position plus one in both directions: "abc" moves from 3, 1
    // to 4, 2.
    EXPECT_EQ(tilesOf(*both->_shadowTilemap), expectedTiles(*font, {{"abc", 4, 2}, {"a", 14, 10}}, 1, 0, 1));
}

TEST(LabelLayout, ScaleAlphaBackgroundAndTints) {
    // A font 11 pixels high at scale 1.5: lines 16 apart, the height counts 16.5 a line.
    auto tall = font_fixtures::boxFont({{'a', 5, 4, 11}, {' ', 3, 1, 1}});
    // Here the public setters are used throughout and updateBitmapData is never called, so reading
    // the layers straight after a setter also checks that the setters rebuild them.
    auto label = std::make_shared<Label>(tall);
    label->set_fixedWidth(false);
    label->set_multiLine(true);
    label->set_fontScale(1.5);
    label->setAlpha(0.5);
    label->set_background(true);
    label->set_backgroundColor(0x336699);
    label->set_useColor(false);
    label->set_text("a\na");
    auto map = label->_characterTilemap;
    // Twice the unrounded line height of 16.5. Rounding each line first would give 32 or 34.
    EXPECT_EQ(map->mapHeight(), 33);
    EXPECT_EQ(map->mapWidth(), 8);  // 7.5 rounds half up
    // The second line starts at 16, the whole part of 16.5, and the label's alpha is carried by
    // each tile.
    EXPECT_EQ(tilesOf(*map), expectedTiles(*tall, {{"a", 0, 0}, {"a", 0, 16}}, 0.5, 0, 1.5));
    // With useColor off the glyph layer carries no filter.
    EXPECT_TRUE(map->filters().empty());

    // The commands are read before the setters further down run, since those may draw the
    // background again. The size is asserted first because the entries are then taken by index.
    const auto& commands = label->graphics()->commands();
    ASSERT_EQ(commands.size(), 3u);
    // std::get throws if the command is of another kind, so the order, fill before rectangle, is
    // checked as well.
    auto fill = std::get<platform::Graphics::SolidFill>(commands[0]);
    EXPECT_EQ(fill.color, 0x336699u);
    EXPECT_DOUBLE_EQ(fill.alpha, 0.5);
    auto rect = std::get<platform::Graphics::Rect>(commands[1]);
    // The background covers the whole layer, with the same rounded width and height as the map.
    EXPECT_DOUBLE_EQ(rect.w, 8);
    EXPECT_DOUBLE_EQ(rect.h, 33);

    // Outline and shadow layers are always tinted; the glyphs with useColor.
    label->set_useColor(true);
    label->set_color(0xFF0000);
    label->set_shadow(true);
    label->set_shadowColor(0x00FF00);
    // The layer is fetched from the label again instead of through map, so the test does not rely
    // on the same object surviving a rebuild. A missing filter makes at(0) throw, and one of
    // another type gives null, which the assertion below catches.
    auto red = std::dynamic_pointer_cast<platform::ColorMatrixFilter>(label->_characterTilemap->filters().at(0));
    auto green = std::dynamic_pointer_cast<platform::ColorMatrixFilter>(label->_shadowTilemap->filters().at(0));
    ASSERT_TRUE(red && green);
    // White multiplied by the tint is the tint itself, so one white pixel is enough to show each
    // filter's colour and that alpha stays full.
    EXPECT_EQ(red->applyPixel(0xFFFFFFFF), 0xFFFF0000u);
    EXPECT_EQ(green->applyPixel(0xFFFFFFFF), 0xFF00FF00u);
}

TEST(LabelLayout, ARealFontWithOutlineShadowAndBackground) {
    auto font = font_fixtures::dejaVuFont();
    // dejaVuFont returns null when the description cannot be parsed, and the labels below need a
    // font.
    ASSERT_TRUE(font);
    auto picture = std::make_shared<platform::BitmapData>(200, 112, false, 0xFF203040);
    auto place = [&](Label& label, double x, double y) {
        platform::Matrix at(1, 0, 0, 1, x, y);
        // The label is copied into the picture at this moment, so every setting must be made
        // before place is called; later changes would not show.
        picture->draw(label, &at);
    };
    // Neither this label nor the clipped one calls set_fixedWidth, so both depend on the value a
    // new Label starts with.
    Label plain(font);
    plain.setWidth(190);
    plain.set_multiLine(true);
    plain.set_alignment(TextAlign::CENTER);
    plain.set_color(0xFFFFFF);
    // This text holds a backslash followed by an n, not the newline character used in the tables
    // above, so it is the one text here that exercises that pair.
    plain.set_text("A label in DejaVu Sans,\\ncentred over two lines.");
    place(plain, 5, 2);

    Label outlined(font);
    outlined.set_fixedWidth(false);
    outlined.set_outline(true);
    outlined.set_outlineColor(0x000000);
    outlined.set_color(0xFFD040);
    // "~x20AC" is a single character, the euro sign, so the picture also covers an escape beyond
    // ASCII in a real font.
    outlined.set_text("Outlined ~x20AC 12");
    place(outlined, 5, 40);

    Label shadowed(font);
    shadowed.set_fixedWidth(false);
    shadowed.set_shadow(true);
    shadowed.set_shadowColor(0x000000);
    shadowed.set_background(true);
    shadowed.set_backgroundColor(0x8090A0);
    shadowed.set_padding(3);
    shadowed.set_color(0xFFFFFF);
    shadowed.set_text("Shadow on a ground");
    place(shadowed, 5, 64);

    Label clipped(font);
    clipped.setWidth(120);
    clipped.set_wordWrap(false);
    clipped.set_color(0xA0FFA0);
    clipped.set_text("Clipped text that goes on and on");
    place(clipped, 5, 92);
    // The comparison is exact for each pixel, so changing a text, colour or position above means
    // the golden picture must be written again with BRENIC_UPDATE_GOLDEN set.
    font_fixtures::expectGoldenPicture(*picture, "label-layers.png");
}

}  // namespace label_layout_test
