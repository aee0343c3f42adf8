// Interface elements: drawing into the element's bitmap, showing and hiding.

#include <algorithm>
#include <cmath>

#include "com/corvex/config/Config.h"
#include "com/corvex/Engine.h"
#include "com/corvex/behavior/Script.h"
#include "com/corvex/graphics/BitmapWrapper.h"
#include "com/corvex/graphics/fonts/TextCodes.h"
#include "com/corvex/models/Font.h"
#include "com/corvex/models/scene/Layer.h"
#include "game/ui/ElementTree.h"
#include "game/ui/InterfaceElement.h"
#include "game/ui/Menu.h"
#include "game/ui/ShapeDraw.h"
#include "game/ui/TextInputField.h"
#include "game/ui/TextUtils.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Sprite.h"
#include "runtime/Trace.h"

namespace game::ui {

using com::corvex::Engine;
using com::corvex::behavior::Script;
namespace text = com::corvex::graphics::fonts::text;

namespace {

// No element is drawn larger than this many logical pixels a side, nor into
// a bitmap of more pixels than MAX_PIXELS: sizes come from libraries and
// behaviours, and a bitmap is made at every render.
constexpr double MAX_SIDE = 4096;
constexpr long long MAX_PIXELS = 1LL << 24;

// Callers multiply and divide by the result, so a scale that is zero, negative, infinite or not a
// number is replaced by 1.
double assetScale() {
    const double s = Engine::SCALE;
    return std::isfinite(s) && s > 0 ? s : 1.0;
}

/// A stored size: pixels, or -p for p per cent of the screen size.
std::int32_t resolved(std::int32_t stored, std::int32_t screen) {
    // With a screen of 640, a stored -50 gives 640 x -50 / -100 = 320. The clamp is done on the
    // double, before the cast, so that an oversized value cannot overflow the integer.
    double v = stored >= 0 ? stored : std::trunc(static_cast<double>(screen) * stored / -100.0);
    return static_cast<std::int32_t>(std::clamp(v, 0.0, MAX_SIDE));
}

/// The width of a text in logical pixels, cut toward zero.
long long tw(const std::string& s, const InterfaceElement::FontPtr& font) {
    return static_cast<long long>(TextUtils::getTextWidth(s, font));
}

/// The font's line height in its own pixels.
long long lineHeight(const InterfaceElement::FontPtr& font) { return font ? font->getHeight() : 0; }

// Splits by whole characters, not bytes, so that a character of several bytes is measured and
// drawn in one piece. The loop relies on codeAt() setting a length above 0; with 0 it would not
// advance.
std::vector<std::string> charactersOf(const std::string& s) {
    std::vector<std::string> out;
    std::size_t length = 0;
    for (std::size_t pos = 0; pos < s.size(); pos += length) {
        text::codeAt(s, pos, length);
        out.push_back(s.substr(pos, length));
    }
    return out;
}

void drawText(const InterfaceElement::BitmapPtr& image, const std::string& s, double x, double y,
              const InterfaceElement::FontPtr& font) {
    Script::drawTextOnImage(image, s, tree::saturate(x), tree::saturate(y), font);
}

/// A text spread over its line: before character i the extra shift is
/// truncate(i x step), never below 0.
void drawSpread(const InterfaceElement::BitmapPtr& image, const std::string& s, double x0, double y, double step,
                const InterfaceElement::FontPtr& font) {
    // e is the exact shift due so far and k the whole pixels of it already added to x. Adding only
    // the difference keeps the cut fractions from piling up: with a step of 1.5 the shifts are 0,
    // 1, 3, 4. With a negative step, whole never exceeds k, and the characters follow each other
    // with no extra space.
    double x = x0, e = 0;
    double k = 0;
    for (const std::string& c : charactersOf(s)) {
        const double whole = std::trunc(e);
        if (whole > k) {
            x += whole - k;
            k = whole;
        }
        drawText(image, c, x, y, font);
        x += static_cast<double>(tw(c, font));
        e += step;
    }
}

void warnElement(const std::string& id, const std::string& what) {
    RUNTIME_TRACE("WARNING: Cannot render InterfaceElement \"" + id + "\"" + what);
}

}  // namespace

// renderInit() has to run first, since it makes the bitmap and the sizes that the other steps use.
// The background comes before the text because later drawing covers earlier drawing. A menu takes
// precedence over a text field.
void InterfaceElement::render() {
    if (menu) {
        renderMenu();
    } else if (tif) {
        renderInit();
        renderBackground();
        renderTIF();
    } else {
        renderInit();
        renderBackground();
        renderNormal();
    }
}

// Makes a new bitmap at each call. A sprite already on screen keeps the earlier one until show()
// hands it this one.
void InterfaceElement::renderInit() {
    rwidth = resolved(width, Script::getScreenWidth());
    rheight = resolved(height, Script::getScreenHeight());
    const double s = assetScale();
    long long w = std::llround(rwidth * s), h = std::llround(rheight * s);
    // Only the bitmap's height is cut, while rheight keeps its value. 4096 x 4096 at scale 2 would
    // be 8192 x 8192 pixels; the height becomes 16777216 / 8192 = 2048. The test of w also keeps
    // the division away from zero.
    if (w > 0 && w * h > MAX_PIXELS) h = MAX_PIXELS / w;
    image = std::make_shared<platform::BitmapData>(static_cast<int>(w), static_cast<int>(h), true, 0);
    Script::fillImage(image, 0x070D19);
}

void InterfaceElement::renderBackground() {
    // The picture goes in first, so that the state colours below can tint it through their alpha.
    if (background_image) Script::drawImageOnImage(background_image, image, 0, 0, runtime::Dynamic("normal"));
    if (draw_background) {
        std::int32_t colour = background_color;
        double alpha = background_alpha;
        bool fill = true;
        // The first state that applies wins: active text field, then pressed, then hovered.
        // Pressed and hovered count only for clickable elements. With none of them, the plain
        // colour is used, unless there is a background image, which it would cover.
        if (tif && tif->tifActive) {
            colour = inputactive_color;
            alpha = inputactive_alpha;
        } else if (can_click && mouse_is_down) {
            colour = mousedown_color;
            alpha = mousedown_alpha;
        } else if (can_click && mouse_is_over) {
            colour = mouseover_color;
            alpha = mouseover_alpha;
        } else if (background_image) {
            fill = false;
        }
        if (fill) fillRectangle(0, 0, rwidth, rheight, colour, alpha);
    }
    // The far edges lie at size minus 1, so that the border falls on the last row and column: a
    // width of 100 gives a line at x 99.
    if (draw_border)
        drawRectangle(0, 0, rwidth - 1.0, rheight - 1.0, border_color, border_alpha, border_stroke);
}

void InterfaceElement::renderNormal() {
    renderTitle();
    renderBodyText();
}

// Works out the title's corner in logical pixels; the drawing helper takes it from there. An empty
// title is no error, but a title without a font is reported and left out.
void InterfaceElement::renderTitle() {
    if (title.empty()) return;
    if (!title_font) {
        warnElement(id, " null title font.");
        return;
    }
    const double s = assetScale();
    double tx = margin_left;
    // Centring uses the full width and ignores the margins: a title 75 wide in an element 200 wide
    // starts at 62, cut from 62.5.
    if (title_justify == JUSTIFY_CENTER)
        tx = std::trunc((rwidth - TextUtils::getTextWidth(title, title_font)) / 2);
    else if (title_justify == JUSTIFY_RIGHT)
        tx = static_cast<double>(rwidth) - margin_right - static_cast<double>(tw(title, title_font));
    // The font height is in the font's own pixels and is divided by the scale to match rheight. A
    // height of 32 at scale 2 counts as 16, so in an element 100 high a middle title starts at 42.
    const double fontHeight = static_cast<double>(lineHeight(title_font)) / s;
    double ty = margin_top;
    if (title_vjustify == JUSTIFY_MIDDLE || title_vjustify == JUSTIFY_VERTFILL)
        ty = std::trunc((rheight - fontHeight) / 2);
    else if (title_vjustify == JUSTIFY_BOTTOM)
        ty = static_cast<double>(rheight) - margin_bottom - std::trunc(fontHeight);
    if (title_justify != JUSTIFY_FULL) {
        drawText(image, title, tx, ty, title_font);
        return;
    }
    // n characters have n - 1 gaps between them, and the unused width is shared among those. With
    // a width of 200, margins of 10 and a title of 5 characters 120 wide, room is 60 and the step
    // 15. A single character has no gap, hence the step of 0.
    const double n = static_cast<double>(text::characterCount(title));
    const double room = static_cast<double>(rwidth) - margin_right - margin_left - static_cast<double>(tw(title, title_font));
    drawSpread(image, title, margin_left, ty, n > 1 ? room / (n - 1) : 0, title_font);
}

// Breaks the body into lines at blanks, then places and draws them. A middle or filling title
// rules out body text, so these cases end with a warning before anything is measured.
void InterfaceElement::renderBodyText() {
    if (body.empty()) return;
    if (!body_font) {
        warnElement(id, " null body font.");
        return;
    }
    if (title_vjustify == JUSTIFY_MIDDLE) {
        warnElement(id, " no body text support if title is vertical justify middle.");
        return;
    }
    if (title_vjustify == JUSTIFY_VERTFILL) {
        warnElement(id, " no body text support if title is vertical justify fill.");
        return;
    }
    // Sums in 64 bits: margins from a library may be anything.
    const long long W = static_cast<long long>(rwidth) - margin_right - margin_left;
    long long H = static_cast<long long>(rheight) - margin_bottom - margin_top;
    const long long S = tw(" ", body_font);
    long long T = 0;
    // The title takes its line height and margin_title off the space for the body, and T moves the
    // first body line down by the same amount. Without a title both stay untouched, even if
    // margin_title is set.
    if (!title.empty()) {
        T = lineHeight(title_font) + margin_title;
        H -= T;
    }
    const long long L = lineHeight(body_font) + line_spacing;

    std::vector<std::string> lines;
    std::string line;
    bool stopped = false;
    std::size_t start = 0;
    // Greedy wrapping: a word joins the current line while it fits in W, blank included, otherwise
    // it opens the next one. Two blanks in a row yield an empty word, which adds a blank inside a
    // line but nothing to an empty one.
    while (true) {
        const std::size_t blank = body.find(' ', start);
        const std::string word = body.substr(start, blank == std::string::npos ? std::string::npos : blank - start);
        const long long need = tw(word, body_font) + tw(line, body_font) + (line.empty() ? 0 : S);
        if (need <= W) {
            if (!line.empty()) line += ' ';
            line += word;
        } else {
            lines.push_back(line);
            // Asks whether one more line would still fit below those stored. With H 50 and L 20,
            // the second line passes (40) and the third does not (60), so the rest of the body is
            // dropped. The first line is stored without regard to H.
            if (static_cast<long long>(lines.size() + 1) * L > H) {
                stopped = true;
                break;
            }
            // The word is taken without a check of its own width, so one wider than W is not split
            // and runs past the margin.
            line = word;
        }
        if (blank == std::string::npos) break;
        start = blank + 1;
    }
    // After a stop, line still holds the text just stored, and adding it again would draw it
    // twice.
    if (!stopped && !line.empty()) lines.push_back(line);

    // For the bottom case the block is measured upward: a height of 100, two lines of 20 and a
    // margin of 5 put the first line at 55.
    double ly0 = static_cast<double>(T) + margin_top;
    if (body_vjustify == JUSTIFY_MIDDLE)
        ly0 = static_cast<double>(T) + margin_top + std::trunc(static_cast<double>(H) / 2);
    else if (body_vjustify == JUSTIFY_BOTTOM)
        ly0 = static_cast<double>(rheight) - static_cast<double>(L) * static_cast<double>(lines.size()) - margin_bottom;

    double ly = ly0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& l = lines[i];
        // The last line is not stretched, since it is usually short; it starts at the left margin.
        // When the wrapping stopped for lack of height, the last line that fitted is the one
        // treated so.
        if (body_justify == JUSTIFY_FULL && i + 1 < lines.size()) {
            const double n = static_cast<double>(text::characterCount(l));
            const double step = n > 0 ? static_cast<double>(W - tw(l, body_font)) / n : 0;
            drawSpread(image, l, margin_left, ly, step, body_font);
        } else {
            double lx0 = margin_left;
            if (body_justify == JUSTIFY_CENTER)
                lx0 = std::trunc((rwidth - TextUtils::getTextWidth(l, body_font)) / 2);
            else if (body_justify == JUSTIFY_RIGHT)
                lx0 = static_cast<double>(rwidth) - margin_right - static_cast<double>(tw(l, body_font));
            drawText(image, l, lx0, ly, body_font);
        }
        ly += static_cast<double>(L);
    }
}

void InterfaceElement::renderTIF() {
    if (!tif) return;
    if (!body_font) {
        warnElement(id, " null body font.");
        return;
    }
    drawText(image, tif->content, margin_left, margin_top, body_font);
    // The cursor is drawn only while the field is active. Its x is taken from the field as it
    // stands, with no margin added here, and it reaches one pixel beyond the text area at top and
    // bottom.
    if (tif->tifActive) {
        const double c = tif->cursorPXPosition;
        drawLine(c, margin_top - 1.0, c, static_cast<double>(rheight) - margin_bottom + 1.0, cursorColor, 1.0, 1.0);
    }
}

// Finds the container the sprite belongs in, or null. A living parent decides alone: if it has no
// sprite yet, the search does not go on to the layers. Without a parent, layer -1 means the HUD
// layer and other numbers are looked up. The pointer does not own the container.
platform::DisplayObjectContainer* InterfaceElement::displayContainer(bool warn) const {
    if (auto p = parent.lock()) {
        if (p->imageInstance) return p->imageInstance.get();
        if (warn)
            RUNTIME_TRACE("WARNING: Cannot show InterfaceElement \"" + id +
                          "\" to parent. Parent has no image instance. Be sure render( ) was called!");
        return nullptr;
    }
    auto engine = Engine::engine;
    if (!engine) return nullptr;
    if (layerID == -1) return engine->hudLayer.get();
    if (engine->actorsPerLayer) {
        auto it = engine->actorsPerLayer->find(layerID);
        // An entry that is not a container cannot take a sprite and is handled like a missing
        // layer.
        if (it != engine->actorsPerLayer->end()) {
            if (auto* container = dynamic_cast<platform::DisplayObjectContainer*>(it->second.objectIn()))
                return container;
        }
    }
    if (warn) RUNTIME_TRACE("WARNING: Cannot show InterfaceElement \"" + id + "\". No layer " + std::to_string(layerID) + ".");
    return nullptr;
}

// Expects render() to have made the image. An existing sprite is kept and only given the new
// bitmap, so showing again after a redraw does not build a second one.
void InterfaceElement::show() {
    if (is_deleting) return;
    if (imageInstance) {
        if (imageInstance->img) imageInstance->img->setBitmapData(image);
    } else {
        auto bitmap = std::make_shared<platform::Bitmap>(image);
        imageInstance = std::make_shared<com::corvex::graphics::BitmapWrapper>(bitmap);
    }
    // A sprite that is not (or no longer) where the element belongs, say
    // inside a parent's earlier sprite, is put there again.
    platform::DisplayObjectContainer* container = displayContainer(true);
    // addChild() is skipped when the sprite is already in place, which leaves its order among its
    // siblings alone.
    if (container && imageInstance->parent() != container) container->addChild(imageInstance);
    // The offsets go in as they are, not as screenX() and screenY(): the sprite sits inside its
    // parent's sprite, which already carries the parent's position.
    imageInstance->set_imgX(sx);
    imageInstance->set_imgY(sy);
    imageInstance->set_smoothing(com::corvex::Config::antialias);
    if (can_click) {
        imageInstance->setButtonMode(true);
        imageInstance->setUseHandCursor(true);
    }
}

// Takes the sprite off the screen and lets go of it, but keeps the image, so a later show() can
// build a new sprite from the same drawing.
void InterfaceElement::hide() {
    if (tif && !is_deleting) tif->reset();
    if (imageInstance) {
        if (auto* p = imageInstance->parent()) p->removeChild(imageInstance.get());
    }
    imageInstance = nullptr;
}

void InterfaceElement::fillRectangle(double x_, double y_, double w, double h, std::int32_t colour, double alpha) {
    // The tests are written as negations so that a size that is not a number is turned away too.
    // They apply to logical pixels, before scaling.
    if (!image || !(w >= 1) || !(h >= 1)) return;
    const double s = assetScale();
    shape::fillRect(*image, x_ * s, y_ * s, w * s, h * s, colour, alpha);
}

void InterfaceElement::drawRectangle(double x_, double y_, double w, double h, std::int32_t colour, double alpha,
                                     double stroke) {
    if (!image) return;
    const double s = assetScale();
    // The stroke is scaled along with the coordinates: a stroke of 1 at scale 2 is 2 bitmap pixels
    // wide.
    shape::strokeRect(*image, x_ * s, y_ * s, w * s, h * s, colour, alpha, stroke * s);
}

void InterfaceElement::drawLine(double x1, double y1, double x2, double y2, std::int32_t colour, double alpha,
                                double stroke) {
    if (!image) return;
    const double s = assetScale();
    shape::strokeLine(*image, x1 * s, y1 * s, x2 * s, y2 * s, colour, alpha, stroke * s);
}

}  // namespace game::ui
