// The label object: its setters, placement, alpha, tint and by-name access.

#include <cmath>
#include <limits>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "com/corvex/Engine.h"
#include "com/corvex/graphics/fonts/BitmapFont.h"
#include "com/corvex/graphics/fonts/Label.h"
#include "com/corvex/models/Font.h"
#include "com/corvex/utils/Utils.h"
#include "corvex/graphics/fonts/FontFixtures.h"
#include "platform/display/Point.h"
#include "platform/display/Tilemap.h"
#include "runtime/ClassRegistry.h"

using com::corvex::Engine;
using com::corvex::graphics::fonts::BitmapFont;
using com::corvex::graphics::fonts::Label;
using runtime::Dynamic;

namespace label_test {

// Every drawing makes new glyph layers: a changed layer is a drawing.
struct DrawCounter {
    // The layer present now is the starting point, so drawings made while the label was built are
    // not counted.
    explicit DrawCounter(Label& l) : label(l), last(l._characterTilemap.get()) {}
    // Compares the present layer with the one seen at the last call and then moves the mark. The
    // answer is 1 however many drawings happened in between, so to count drawings one by one a
    // test must ask after each step.
    int drawsSince() {
        int drawn = label._characterTilemap.get() != last ? 1 : 0;
        last = label._characterTilemap.get();
        return drawn;
    }
    // Held by reference, so the label must outlive its counter.
    Label& label;
    // Used for comparing addresses and never dereferenced, so it may go on naming a layer the
    // label has already released.
    platform::Tilemap* last;
};

TEST(Label, WithoutAFontUsesTheStoredDefaultMadeOnce) {
    // Drops whatever default font an earlier test may have left in the shared store, so that
    // building the first label has to make it anew.
    BitmapFont::_storedFonts->erase("default");
    Label first;
    // Fetched after the label was built: the entry erased above is back, which shows that the
    // constructor stored the font it made.
    auto stored = BitmapFont::fetch("default");
    ASSERT_TRUE(stored);
    EXPECT_EQ(first._font, stored);
    EXPECT_EQ(stored->get_numLetters(), 96);
    Label second;
    EXPECT_EQ(second._font, stored);
    EXPECT_EQ(BitmapFont::fetch("default"), stored);
    // The new label is drawn once, empty, and caches its picture.
    EXPECT_FALSE(first._pendingTextChange);
    EXPECT_TRUE(first._characterTilemap);
    EXPECT_TRUE(first.cacheAsBitmap());
    // The anchor is the shared zero point itself, not an equal copy, so changing that point in
    // place would be seen by every holder of it.
    EXPECT_EQ(first.cacheParentAnchor, com::corvex::utils::Utils::zero);
}

TEST(Label, TextConversionsAndChangeDetection) {
    Label label(font_fixtures::simpleFont());
    DrawCounter draws(label);
    // The literal holds a backslash followed by the letter n. The setter turns the pair into one
    // line break and returns the converted text, not its argument.
    EXPECT_EQ(label.set_text("A\\nB"), "A\nB");
    EXPECT_EQ(label._text, "A\nB");
    EXPECT_EQ(draws.drawsSince(), 1);
    label.set_text("A\\nB");
    // Both spellings give the text already stored. The comparison comes after the line break
    // conversion, so neither call draws.
    label.set_text("A\nB");
    EXPECT_EQ(draws.drawsSince(), 0);

    label.set_text("abc");
    EXPECT_EQ(label.set_autoUpperCase(true), true);
    EXPECT_EQ(label._text, "ABC");
    EXPECT_EQ(label.set_text("xyz"), "XYZ");
    // Switching upper case off does not bring "xyz" back: the upper-cased text has replaced what
    // was passed in.
    label.set_autoUpperCase(false);
    EXPECT_EQ(label._text, "XYZ");
    // The text is compared before it is upper-cased: "xyz" differs from "XYZ".
    label.set_autoUpperCase(true);
    // The answer is dropped on purpose. The call moves the counter past anything the lines above
    // drew, so the next check sees set_text alone.
    draws.drawsSince();
    EXPECT_EQ(label.set_text("xyz"), "XYZ");
    EXPECT_EQ(draws.drawsSince(), 1);
}

TEST(Label, SettersStoreRedrawAndAnswer) {
    Label label(font_fixtures::simpleFont());
    DrawCounter draws(label);
    // Widths below 1 are raised to 1, and the raised value is what the setter returns. Neither of
    // these two calls redraws, while 40 does.
    EXPECT_EQ(label.setWidth(0), 1);
    EXPECT_EQ(label.setWidth(-5), 1);
    EXPECT_EQ(draws.drawsSince(), 0);
    EXPECT_EQ(label.setWidth(40), 40);
    EXPECT_EQ(draws.drawsSince(), 1);

    // The setter answers with its argument, -2, but stores the size without its sign, 2.
    EXPECT_DOUBLE_EQ(label.set_fontScale(-2), -2);
    EXPECT_DOUBLE_EQ(label._fontScale, 2);
    EXPECT_EQ(draws.drawsSince(), 1);
    // The field already holds 2 from the -2 above, so this counts as no change.
    label.set_fontScale(2);
    EXPECT_EQ(draws.drawsSince(), 0);
    EXPECT_EQ(label.set_lineSpacing(-3), -3);
    EXPECT_EQ(label._lineSpacing, 3);
    // The smallest 32-bit integer, -2147483648, has no positive counterpart in the type, so the
    // stored spacing stops at 2147483647 instead of overflowing.
    EXPECT_EQ(label.set_lineSpacing(std::numeric_limits<std::int32_t>::min()), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(label._lineSpacing, std::numeric_limits<std::int32_t>::max());
    // Padding and letter spacing keep their sign, unlike the font scale and line spacing above.
    EXPECT_EQ(label.set_padding(-3), -3);
    EXPECT_EQ(label._padding, -3);
    EXPECT_EQ(label.set_letterSpacing(-3), -3);
    EXPECT_EQ(label._letterSpacing, -3);

    // Outline and shadow exclude each other: switching one on switches the other off, so the last
    // one asked for wins.
    label.set_outline(true);
    EXPECT_TRUE(label._outline);
    label.set_shadow(true);
    EXPECT_TRUE(label._shadow);
    EXPECT_FALSE(label._outline);
    label.set_outline(true);
    EXPECT_FALSE(label._shadow);

    // Colours redraw even while their effect is off; the background colour only while it is on.
    label.set_outline(false);
    draws.drawsSince();
    label.set_shadowColor(0x123456);
    EXPECT_EQ(draws.drawsSince(), 1);
    // The colour is stored although nothing is drawn, and the fill read below shows it in use once
    // the background is switched on.
    label.set_backgroundColor(0x654321);
    EXPECT_EQ(label._backgroundColor, 0x654321);
    EXPECT_EQ(draws.drawsSince(), 0);
    label.set_background(true);
    EXPECT_EQ(draws.drawsSince(), 1);
    // Reads the first drawing command as a solid fill. std::get throws if it is of another kind,
    // so this also checks that the background comes first.
    auto fill = std::get<platform::Graphics::SolidFill>(label.graphics()->commands().at(0));
    EXPECT_EQ(fill.color, 0x654321u);
    label.set_backgroundColor(0x111111);
    EXPECT_EQ(draws.drawsSince(), 1);

    // Unchanged values draw nothing.
    label.set_color(label._color);
    label.set_alignment(label._alignment);
    label.set_wordWrap(label._wordWrap);
    label.set_multiLine(label._multiLine);
    label.set_fixedWidth(label._fixedWidth);
    label.set_useColor(label._useColor);
    // Fonts are compared as objects: the label's own font changes nothing, while the equal but
    // separate font below causes a drawing.
    label.set_font(label._font);
    EXPECT_EQ(draws.drawsSince(), 0);
    label.set_font(font_fixtures::simpleFont());  // another object, the same glyphs
    EXPECT_EQ(draws.drawsSince(), 1);
}

TEST(Label, AlphaReachesTheGlyphsNotTheDisplayObject) {
    Label label(font_fixtures::simpleFont());
    label.set_fixedWidth(false);
    label.set_text("ab");
    DrawCounter draws(label);
    label.setAlpha(0.25);
    EXPECT_EQ(draws.drawsSince(), 1);
    label.setAlpha(0.25);
    EXPECT_EQ(draws.drawsSince(), 0);
    EXPECT_DOUBLE_EQ(label.getAlpha(), 0.25);
    // getAlpha() answers with the label's own value, while alpha() of the display object stays at
    // 1. The fading is carried by the tiles, as the next line reads from the first glyph.
    EXPECT_DOUBLE_EQ(label.alpha(), 1);
    EXPECT_DOUBLE_EQ(label._characterTilemap->getTileAt(0)->alpha, 0.25);
    label.setAlpha(std::nan(""));
    EXPECT_EQ(draws.drawsSince(), 1);
    // NaN is unequal to itself, so a repeated NaN looks like a change and draws again, where the
    // repeated 0.25 above did not.
    label.setAlpha(std::nan(""));
    EXPECT_EQ(draws.drawsSince(), 1);
}

TEST(Label, PlacementFollowsTheAnchorAndTheScale) {
    // The scale is shared by the whole process, so it is saved here and put back at the end for
    // the tests that follow.
    double scale = Engine::SCALE;
    Engine::SCALE = 2;
    Label label(font_fixtures::simpleFont());
    auto anchor = std::make_shared<platform::Point>(3, 0);
    label.cacheParentAnchor = anchor;
    EXPECT_DOUBLE_EQ(label.set_labelX(10), 10);
    // The position is the label coordinate times the scale, minus the anchor: 10 * 2 - 3 = 17. In
    // the same way y becomes 4 * 2 - 0 = 8.
    EXPECT_DOUBLE_EQ(label.x(), 17);
    label.set_labelY(4);
    EXPECT_DOUBLE_EQ(label.y(), 8);
    // The label shares this point, so the new values reach it without another assignment, and
    // updatePosition then places it at 20 - 5 = 15 and 8 - 6 = 2.
    anchor->setTo(5, 6);
    label.updatePosition();
    EXPECT_DOUBLE_EQ(label.x(), 15);
    EXPECT_DOUBLE_EQ(label.y(), 2);
    Engine::SCALE = 1;
    // updateScale places the label again from the unscaled labelX and labelY: 10 * 1 - 5 = 5 and 4
    // * 1 - 6 = -2.
    label.updateScale();
    EXPECT_DOUBLE_EQ(label.x(), 5);
    EXPECT_DOUBLE_EQ(label.y(), -2);
    // Without an anchor (written null by name) the label is placed as against (0, 0).
    label.setField("cacheParentAnchor", Dynamic(42));
    // A number is not a point, so the write by name left the anchor null, and updatePosition has
    // to cope with that.
    EXPECT_FALSE(label.cacheParentAnchor);
    label.updatePosition();
    EXPECT_DOUBLE_EQ(label.x(), 10);
    Engine::SCALE = scale;
}

TEST(Label, AFontResourceGivesItsBitmapFont) {
    Label label(font_fixtures::simpleFont());
    auto previous = label._font;
    auto resource = std::make_shared<com::corvex::models::Font>(5, 0, "title", false);
    resource->font = font_fixtures::simpleFont();
    EXPECT_EQ(label.set_corvexFont(resource), resource);
    EXPECT_EQ(label._corvexFont, resource);
    EXPECT_EQ(label._font, resource->font);
    // Null keeps the bitmap font.
    label.set_corvexFont(nullptr);
    EXPECT_FALSE(label._corvexFont);
    EXPECT_EQ(label._font, resource->font);
    EXPECT_NE(label._font, previous);
    // After a scale change the resource's reloaded glyphs are taken.
    label.set_corvexFont(resource);
    // The resource now holds another bitmap font, while the label still has the one it took
    // earlier. updateScale is what fetches the new one.
    resource->font = font_fixtures::simpleFont();
    label.updateScale();
    EXPECT_EQ(label._font, resource->font);
    // By name, a value of another class is taken as null.
    label.setProperty("corvexFont", runtime::Dynamic(std::make_shared<platform::Point>()));
    EXPECT_FALSE(label._corvexFont);
    // The field "_corvexFont" and the property "corvexFont" reach the same stored resource, so a
    // write through one is read back through the other.
    label.setField("_corvexFont", runtime::Dynamic(resource));
    EXPECT_EQ(label.getProperty("corvexFont").objectAs<com::corvex::models::Font>(), resource);
}

TEST(Label, DestroyEmptiesTheLabel) {
    Label label(font_fixtures::simpleFont());
    label.set_fixedWidth(false);
    label.set_background(true);
    label.set_text("ab");
    // Releases the font and the glyph layer and removes the children, but the label object stays
    // usable, as the calls below show.
    label.destroy();
    EXPECT_EQ(label.numChildren(), 0);
    EXPECT_FALSE(label._font);
    EXPECT_FALSE(label._characterTilemap);
    EXPECT_FALSE(label.graphics()->empty());  // the background stays
    // Without a font the text is stored and returned as usual, but its drawing is put off and
    // marked as pending.
    EXPECT_EQ(label.set_text("cd"), "cd");
    EXPECT_TRUE(label._pendingTextChange);  // waits for a font
    EXPECT_EQ(label.numChildren(), 0);
    // Setting a font carries out the drawing that was put off: "cd" gives two tiles and the
    // pending mark is cleared.
    label.set_font(font_fixtures::simpleFont());
    EXPECT_FALSE(label._pendingTextChange);
    EXPECT_EQ(label._characterTilemap->numTiles(), 2);
}

TEST(Label, ByName) {
    auto made = runtime::classes::create("com.corvex.graphics.fonts.Label", {Dynamic(font_fixtures::simpleFont())});
    auto label = std::dynamic_pointer_cast<Label>(made);
    ASSERT_TRUE(label);
    // Properties run their setters.
    label->setProperty("text", Dynamic("a\\nb"));
    EXPECT_EQ(label->getProperty("text").toText(), "a\nb");
    // The 3 read back shows that the setter ran, since a plain write to the field would have left
    // -3.
    label->setProperty("fontScale", Dynamic(-3));
    EXPECT_DOUBLE_EQ(label->_fontScale, 3);
    label->setProperty("labelX", Dynamic(7));
    EXPECT_DOUBLE_EQ(label->x(), 7 * Engine::SCALE);
    // As a field, labelX is stored without placing the label.
    label->setField("labelX", Dynamic(9));
    // The new coordinate is stored but x() still answers for 7, so whoever writes the field by
    // name must place the label afterwards.
    EXPECT_DOUBLE_EQ(label->labelX, 9);
    EXPECT_DOUBLE_EQ(label->x(), 7 * Engine::SCALE);
    // A value of the wrong class is taken as null.
    label->setProperty("font", Dynamic(42));
    EXPECT_FALSE(label->_font);
    label->setField("_characterTilemap", Dynamic("x"));
    EXPECT_FALSE(label->_characterTilemap);
    // A method fetched by name can be called with a list of values, and the same lower limit
    // applies: width 0 becomes 1.
    EXPECT_EQ(label->getField("setWidth").call({Dynamic(0)}).toInt(), 1);
    // Without a font argument the default font is used.
    auto plain = std::dynamic_pointer_cast<Label>(runtime::classes::create("com.corvex.graphics.fonts.Label", {}));
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->_font, BitmapFont::fetch("default"));
}

}  // namespace label_test
