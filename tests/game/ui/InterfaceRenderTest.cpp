/*
 * Renders single elements and compares the resulting bitmap pixel by pixel with a picture built
 * from plain rectangles. A test sets fields on an element, calls render() and reads the element's
 * image. reference() paints the expected boxes, and difference() reports the first pixel that
 * disagrees, or an empty string for a match. Text can be checked the same way because the test
 * font draws its characters as solid boxes. Where a loop registers the same element name again,
 * the toolkit has to be reset first, since a taken name yields no element.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "com/corvex/Engine.h"
#include "game/ui/InterfaceElement.h"
#include "game/ui/InterfaceManager.h"
#include "game/ui/TextInputField.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Rectangle.h"
#include "UiTestSupport.h"

namespace {

using com::corvex::Engine;
using game::ui::InterfaceElement;
using game::ui::InterfaceManager;
using ui_test::TraceLines;
using ui_test::UiStage;
using IM = InterfaceManager;

constexpr std::uint32_t kFresh = 0xFF070D19;  // what every render starts from

struct Box {
    int x, y, w, h;
    std::uint32_t argb;
};

/// The reference picture: a w by h bitmap and fillRect of each box in turn.
std::shared_ptr<platform::BitmapData> reference(int w, int h, const std::vector<Box>& boxes) {
    // Starts fully transparent, so an area that no box covers would not match an opaque render.
    auto image = std::make_shared<platform::BitmapData>(w, h, true, 0);
    // Boxes are painted in order and later ones replace earlier ones, so the background has to
    // come first in the list.
    for (const Box& b : boxes) image->fillRect(platform::Rectangle(b.x, b.y, b.w, b.h), b.argb);
    return image;
}

/// The first pixel where the two differ by more than `tolerance` in a
/// channel, as text; empty when none does.
std::string difference(const platform::BitmapData& got, const platform::BitmapData& want, int tolerance = 0) {
    // Sizes are compared first, since the loops below use the bounds of got for reading both
    // bitmaps.
    if (got.width() != want.width() || got.height() != want.height())
        return "size " + std::to_string(got.width()) + "x" + std::to_string(got.height());
    for (int y = 0; y < got.height(); ++y)
        for (int x = 0; x < got.width(); ++x) {
            const std::uint32_t a = got.getPixel32(x, y), b = want.getPixel32(x, y);
            // Shifts 0, 8, 16 and 24 cover blue, green, red and alpha, so a wrong opacity is
            // reported as well. The channels are cast to int because an unsigned difference would
            // wrap instead of going negative.
            for (int shift = 0; shift < 32; shift += 8)
                if (std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)) >
                    tolerance) {
                    char text[80];
                    std::snprintf(text, sizeof text, "(%d, %d) is %08X, not %08X", x, y, a, b);
                    return text;
                }
        }
    return "";
}

/// A 20 by 10 element without border, each state colour its own.
std::shared_ptr<InterfaceElement> swatch() {
    auto e = IM::createInterfaceElementWithName(0, 0, "S", -1, 0);
    e->width = 20;
    e->height = 10;
    // Without a border the fill reaches the outermost pixels, so a single box can describe the
    // whole picture.
    e->draw_border = false;
    e->background_color = 0x102030;
    e->mouseover_color = 0x405060;
    e->mousedown_color = 0x708090;
    e->inputactive_color = 0xA0B0C0;
    return e;
}

TEST(InterfaceRender, EachFillStateFillsTheWholeElementWithItsColour) {
    UiStage stage;
    const struct {
        const char* state;
        bool clickable, over, down, field, active;
        std::uint32_t want;
    } cases[] = {
        {"background", false, false, false, false, false, 0xFF102030},
        {"background, not clickable though over and down", false, true, true, false, false, 0xFF102030},
        {"over", true, true, false, false, false, 0xFF405060},
        {"down", true, false, true, false, false, 0xFF708090},
        {"down wins over over", true, true, true, false, false, 0xFF708090},
        {"field, not active", true, false, false, true, false, 0xFF102030},
        {"input active", false, false, false, true, true, 0xFFA0B0C0},
        {"input active wins over down", true, true, true, true, true, 0xFFA0B0C0},
    };
    for (const auto& c : cases) {
        for (double scale : {1.0, 2.0}) {
            // Frees the name S, which swatch() registers again on every round.
            UiStage::resetToolkit();
            Engine::SCALE = scale;
            auto e = swatch();
            e->body_font = ui_test::boxFont();
            e->can_click = c.clickable;
            e->mouse_is_over = c.over;
            e->mouse_is_down = c.down;
            if (c.field) {
                e->makeTextInputField(std::string(""), 0);
                e->tif->tifActive = c.active;
                // Masks off the alpha byte, so 0xFFA0B0C0 gives 0xA0B0C0, the same colour as the
                // expected fill. A caret in another colour would show up as a difference.
                e->cursorColor = static_cast<std::int32_t>(c.want & 0xFFFFFF);  // the caret vanishes in the fill
            }
            e->render();
            // The element keeps its logical size of 20 by 10, while its bitmap grows with the
            // scale: 40 by 20 pixels at scale 2.
            const int w = static_cast<int>(20 * scale), h = static_cast<int>(10 * scale);
            EXPECT_EQ(difference(*e->image, *reference(w, h, {{0, 0, w, h, c.want}})), "")
                << c.state << " at scale " << scale;
        }
    }
}

TEST(InterfaceRender, AHalfAlphaFillBlendsOverTheFreshBitmap) {
    UiStage stage;
    auto e = swatch();
    e->background_color = 0xFFFFFF;
    e->background_alpha = 0.5;
    e->render();
    // Half white over 0x070D19.
    EXPECT_EQ(difference(*e->image, *reference(20, 10, {{0, 0, 20, 10, 0xFF83868C}}), 1), "");
    // Alphas from outside: NaN draws no fill, above 1 is 1.
    e->background_alpha = std::nan("");
    e->render();
    // The half white of the previous render is gone too, because each render begins again from the
    // fresh colour.
    EXPECT_EQ(difference(*e->image, *reference(20, 10, {{0, 0, 20, 10, kFresh}})), "");
    e->background_alpha = 7;
    e->render();
    EXPECT_EQ(difference(*e->image, *reference(20, 10, {{0, 0, 20, 10, 0xFFFFFFFF}})), "");
}

TEST(InterfaceRender, NoBackgroundNoBorderLeavesTheOpaqueFreshRectangle) {
    UiStage stage;
    auto e = swatch();
    e->draw_background = false;
    e->render();
    EXPECT_EQ(difference(*e->image, *reference(20, 10, {{0, 0, 20, 10, kFresh}})), "");
    e->width = 0;
    // A width of zero still yields an image object, one without any columns.
    e->render();
    EXPECT_EQ(e->image->width(), 0);
}

TEST(InterfaceRender, ABackgroundPictureShowsUntilAStateColourCoversIt) {
    UiStage stage;
    auto e = swatch();
    // The red patch sits off centre, so a picture drawn shifted or mirrored would not match.
    auto picture = reference(20, 10, {{0, 0, 20, 10, 0xFF00FF00}, {5, 2, 4, 4, 0xFFFF0000}});
    e->background_image = picture;
    e->can_click = true;
    e->render();
    EXPECT_EQ(difference(*e->image, *picture), "");
    // Counts only because can_click was set above; the pointer state of an element that is not
    // clickable leaves its background alone.
    e->mouse_is_over = true;
    e->render();
    EXPECT_EQ(difference(*e->image, *reference(20, 10, {{0, 0, 20, 10, 0xFF405060}})), "");
}

TEST(InterfaceRender, TheBorderLiesOnTheEdgesAndLeavesTheInsideFilled) {
    UiStage stage;
    auto e = swatch();
    e->draw_border = true;
    e->border_color = 0xFFFFFF;
    e->render();
    const std::uint32_t fill = 0xFF102030;
    EXPECT_EQ(e->image->getPixel32(10, 5), fill);
    EXPECT_EQ(e->image->getPixel32(2, 2), fill);
    // One point on each edge. Only a change from the fill is required, so the exact blend of the
    // border line is left open.
    for (auto [x, y] : {std::pair{0, 5}, {10, 0}, {19, 5}, {10, 9}}) EXPECT_NE(e->image->getPixel32(x, y), fill) << x;
}

TEST(InterfaceRender, TitleAndBodyTextStandWhereTheirJustificationsPutThem) {
    UiStage stage;
    auto font = ui_test::boxFont();  // boxes 4 by 6, advancing 5
    const std::uint32_t bg = 0xFF000000, ink = 0xFFFFFFFF;
    auto glyphs = [&](int x, int y, int count) {
        std::vector<Box> out;
        for (int i = 0; i < count; ++i) out.push_back({x + 5 * i, y, 4, 6, ink});
        return out;
    };
    // Takes its first list by value, so it can append to that copy and calls can be nested.
    auto join = [](std::vector<Box> a, const std::vector<Box>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    // The four numbers are the title's horizontal and vertical justification, then the body's.
    // With margins of 4, two characters take 2 x 5 = 10 pixels: centred in 40 they start at 4 +
    // (32 - 10) / 2 = 15, at the right at 40 - 4 - 10 = 26. Two body lines need 4 + 6 + 6 + 4 = 20
    // pixels of height, so 19 leaves room for one. A body below a title starts at 4 + 6 + 4 = 14.
    const struct {
        const char* what;
        int w, h;
        std::string title, body;
        int tj, tv, bj, bv;
        std::vector<Box> ink;
    } cases[] = {
        {"title centred at the top", 40, 20, "ab", "", 1, 0, 0, 0, glyphs(15, 4, 2)},
        {"title left, bottom", 40, 20, "ab", "", 0, 2, 0, 0, glyphs(4, 10, 2)},
        {"title right, middle", 40, 20, "ab", "", 2, 1, 0, 0, glyphs(26, 7, 2)},
        // aa bb fills the 25 pixels between the margins; cc goes on below.
        {"body in two lines", 33, 20, "", "aa bb cc", 1, 0, 0, 0,
         join(join(glyphs(4, 4, 2), glyphs(19, 4, 2)), glyphs(4, 10, 2))},
        {"body with room for one line only", 33, 19, "", "aa bb cc", 1, 0, 0, 0,
         join(glyphs(4, 4, 2), glyphs(19, 4, 2))},
        {"body under the title", 33, 40, "ab", "aa", 0, 0, 0, 0, join(glyphs(4, 4, 2), glyphs(4, 14, 2))},
        {"body at the bottom, right", 33, 30, "", "aa", 1, 0, 2, 2, glyphs(19, 20, 2)},
        // The last line of a spread body is not spread; before character i
        // of the others the shift is i x 1.25 cut toward zero.
        {"body spread", 33, 20, "", "aa b cc", 1, 0, 3, 0,
         join(join(glyphs(4, 4, 1), glyphs(10, 4, 1)), join(glyphs(22, 4, 1), glyphs(4, 10, 2)))},
    };
    for (const auto& c : cases) {
        UiStage::resetToolkit();
        auto e = IM::createInterfaceElementWithName(0, 0, "T", -1, 0);
        e->width = c.w;
        e->height = c.h;
        e->draw_border = false;
        e->background_color = 0;
        e->title = c.title;
        e->body = c.body;
        e->title_font = e->body_font = font;
        e->title_justify = c.tj;
        e->title_vjustify = c.tv;
        e->body_justify = c.bj;
        e->body_vjustify = c.bv;
        e->render();
        EXPECT_EQ(difference(*e->image, *reference(c.w, c.h, join({{0, 0, c.w, c.h, bg}}, c.ink))), "") << c.what;
    }
}

TEST(InterfaceRender, BodyTextUnderAMiddleTitleWarnsOnEveryRender) {
    UiStage stage;
    auto e = IM::createInterfaceElementWithName(0, 0, "M", -1, 0);
    // Both texts are needed: the warning is about the body, and the title's vertical justification
    // causes it.
    e->title = "ab";
    e->body = "aa";
    e->title_font = e->body_font = ui_test::boxFont();
    e->title_vjustify = InterfaceElement::JUSTIFY_MIDDLE;
    TraceLines trace;
    e->render();
    e->render();
    const std::string line =
        "WARNING: Cannot render InterfaceElement \"M\" no body text support if title is vertical justify middle.";
    EXPECT_EQ(trace.take(), (std::vector<std::string>{line, line}));
}

TEST(InterfaceRender, MarginsFromOutsideNeverBreakTheLayout) {
    UiStage stage;
    auto e = IM::createInterfaceElementWithName(0, 0, "X", -1, 0);
    e->title = "ab";
    e->body = "aa bb cc dd";
    e->title_font = e->body_font = ui_test::boxFont();
    // The smallest int is written as a subtraction because 2147483648 does not fit an int. The two
    // extremes would overflow plain int sums of position and margin.
    for (int m : {-2147483647 - 1, 2147483647, -1, 0}) {
        for (int* f : {&e->margin_left, &e->margin_right, &e->margin_top, &e->margin_bottom, &e->margin_title,
                       &e->line_spacing})
            *f = m;
        for (int j : {0, 1, 2, 3}) {
            // title_vjustify keeps its default of top. With the middle value the body would be
            // refused with a warning and its layout would go untested.
            e->title_justify = e->body_justify = e->body_vjustify = j;
            e->render();
            // Checks that the render finishes with the default width of 32 intact; where the text
            // ends up is left open.
            EXPECT_EQ(e->image->width(), 32);
        }
    }
}

}  // namespace
