// The label object: its properties and setters, placement and scale changes.

#include "com/corvex/Unbuilt.h"
#include "com/corvex/graphics/fonts/BitmapFont.h"
#include "com/corvex/graphics/fonts/Label.h"
#include "com/corvex/utils/Utils.h"

namespace com::corvex::graphics::fonts {

// Moves the caller's pointer in, so the label holds its own share of the font. Nothing is measured
// or drawn here: the layers are made in updateBitmapData, which needs the finished object. A null
// font is accepted at this point, because updateBitmapData tests for it and returns before
// touching the canvas or the children.
Label::Label(std::shared_ptr<BitmapFont> font) : _font(std::move(font)), cacheParentAnchor(utils::Utils::zero) {}

std::string Label::set_text(const std::string&) { CORVEX_UNBUILT(); }
std::shared_ptr<BitmapFont> Label::set_font(std::shared_ptr<BitmapFont>) { CORVEX_UNBUILT(); }
std::shared_ptr<models::Font> Label::set_corvexFont(std::shared_ptr<models::Font>) { CORVEX_UNBUILT(); }
std::int32_t Label::set_color(std::int32_t) { CORVEX_UNBUILT(); }
bool Label::set_useColor(bool) { CORVEX_UNBUILT(); }
bool Label::set_outline(bool) { CORVEX_UNBUILT(); }
std::int32_t Label::set_outlineColor(std::int32_t) { CORVEX_UNBUILT(); }
bool Label::set_shadow(bool) { CORVEX_UNBUILT(); }
std::int32_t Label::set_shadowColor(std::int32_t) { CORVEX_UNBUILT(); }
bool Label::set_background(bool) { CORVEX_UNBUILT(); }
std::int32_t Label::set_backgroundColor(std::int32_t) { CORVEX_UNBUILT(); }
std::int32_t Label::set_alignment(std::int32_t) { CORVEX_UNBUILT(); }
std::int32_t Label::set_padding(std::int32_t) { CORVEX_UNBUILT(); }
std::int32_t Label::set_lineSpacing(std::int32_t) { CORVEX_UNBUILT(); }
std::int32_t Label::set_letterSpacing(std::int32_t) { CORVEX_UNBUILT(); }
double Label::set_fontScale(double) { CORVEX_UNBUILT(); }
bool Label::set_autoUpperCase(bool) { CORVEX_UNBUILT(); }
bool Label::set_wordWrap(bool) { CORVEX_UNBUILT(); }
bool Label::set_fixedWidth(bool) { CORVEX_UNBUILT(); }
bool Label::set_multiLine(bool) { CORVEX_UNBUILT(); }
double Label::set_labelX(double) { CORVEX_UNBUILT(); }
double Label::set_labelY(double) { CORVEX_UNBUILT(); }

std::int32_t Label::setWidth(std::int32_t) { CORVEX_UNBUILT(); }
void Label::setAlpha(double) { CORVEX_UNBUILT(); }
void Label::tint(const std::shared_ptr<platform::Tilemap>&, std::int32_t) { CORVEX_UNBUILT(); }
void Label::update() { CORVEX_UNBUILT(); }
void Label::updateGlyphs(bool, bool, bool) { CORVEX_UNBUILT(); }
void Label::updatePosition() { CORVEX_UNBUILT(); }
void Label::updateScale() { CORVEX_UNBUILT(); }
void Label::destroy() { CORVEX_UNBUILT(); }

}  // namespace com::corvex::graphics::fonts
