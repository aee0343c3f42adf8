/*
 * Sets up the static state that fonts share and the table through which a font's fields and
 * methods are reached by name. Per-font state, such as the glyph table, tile set and pen, lives in
 * each instance, while the store of named fonts belongs to the class. Calls by name go through the
 * table, which therefore carries its own default arguments and its own entry for loading an
 * AngelCode font.
 */
#include "com/corvex/graphics/fonts/BitmapFont.h"

#include "com/corvex/Unbuilt.h"
#include "runtime/ClassTable.h"

namespace com::corvex::graphics::fonts {

// Allocated during static initialisation, so the map is there before main runs; static
// initialisers in other source files cannot count on it, as the order between files is not fixed.
runtime::TextMapPtr BitmapFont::_storedFonts = std::make_shared<runtime::TextMap>();
// One mutable point shared by everyone who reads it: moving it would change the value for all of
// them.
std::shared_ptr<platform::Point> BitmapFont::ZERO_POINT = std::make_shared<platform::Point>();

std::shared_ptr<BitmapFont> BitmapFont::create() { CORVEX_UNBUILT(); }
void BitmapFont::store(const std::string&, const std::shared_ptr<BitmapFont>&) { CORVEX_UNBUILT(); }
std::shared_ptr<BitmapFont> BitmapFont::fetch(const std::string&) { CORVEX_UNBUILT(); }
std::int32_t BitmapFont::toARGB(std::int32_t, std::int32_t) { CORVEX_UNBUILT(); }

void BitmapFont::reset() { CORVEX_UNBUILT(); }
void BitmapFont::dispose() { CORVEX_UNBUILT(); }
BitmapFont& BitmapFont::loadAngelCode(const std::shared_ptr<platform::BitmapData>&, const pugi::xml_node&) {
    CORVEX_UNBUILT();
}
BitmapFont& BitmapFont::loadPixelizer(const std::shared_ptr<platform::BitmapData>&, const std::string&) {
    CORVEX_UNBUILT();
}
std::shared_ptr<platform::BitmapData> BitmapFont::prepareBitmapData(const std::shared_ptr<platform::BitmapData>&,
                                                                    const runtime::ListPtr&) {
    CORVEX_UNBUILT();
}
void BitmapFont::setGlyph(std::int32_t, const std::shared_ptr<platform::Rectangle>&, std::int32_t, std::int32_t,
                          std::int32_t, std::int32_t) {
    CORVEX_UNBUILT();
}
bool BitmapFont::containsCharacter(const std::string&) { CORVEX_UNBUILT(); }
std::int32_t BitmapFont::getTextWidth(const std::string&, double, double) { CORVEX_UNBUILT(); }
void BitmapFont::render(const std::shared_ptr<platform::Tilemap>&, const std::string&, double, std::int32_t,
                        std::int32_t, std::int32_t, double, std::int32_t) {
    CORVEX_UNBUILT();
}
void BitmapFont::renderToImg(const std::shared_ptr<platform::BitmapData>&, const std::string&, std::int32_t, double,
                             std::int32_t, std::int32_t, std::int32_t, double, std::int32_t, bool) {
    CORVEX_UNBUILT();
}

namespace {

// By name the description comes as the text of the AngelCode document
// (image, text), which is parsed before the font is filled from it.
runtime::Dynamic bitmapFontLoadAngelCodeByName(runtime::Object*, const runtime::List&) { CORVEX_UNBUILT(); }

}  // namespace

// The values after a method name fill in its last parameters, because a C++ function pointer
// carries no default arguments. They repeat the header's defaults and must change with them:
// setGlyph called with three arguments gets 0 for xoffset, yoffset and xadvance, and getTextWidth
// with the text alone gets spacing 0.0 and scale 1.0. loadAngelCode is bound to the free function
// above, since the member takes an XML node.
RUNTIME_CLASS_TABLE(BitmapFont, "com.corvex.graphics.fonts.BitmapFont")
    RUNTIME_FIELD(_glyphs)
    RUNTIME_FIELD(_num_letters)
    RUNTIME_FIELD(_tileset)
    RUNTIME_FIELD(_glyphString)
    RUNTIME_FIELD(_maxHeight)
    RUNTIME_FIELD(_point)
    RUNTIME_FIELD(isDefault)
    RUNTIME_FIELD(lineSpacing)
    RUNTIME_ACCESSOR_READONLY(numLetters, get_numLetters)
    RUNTIME_METHOD(reset)
    RUNTIME_METHOD(dispose)
    .method("loadAngelCode", &bitmapFontLoadAngelCodeByName, 2)
    RUNTIME_METHOD(loadPixelizer)
    RUNTIME_METHOD(prepareBitmapData)
    RUNTIME_METHOD(setGlyph, 0, 0, 0)
    RUNTIME_METHOD(containsCharacter)
    RUNTIME_METHOD(getTextWidth, 0.0, 1.0)
    RUNTIME_METHOD(getFontHeight)
    RUNTIME_METHOD(getTileset)
    RUNTIME_METHOD(get_numLetters)
    RUNTIME_METHOD(render, 0)
    RUNTIME_METHOD(renderToImg, 0, true)
    RUNTIME_STATIC_FIELD(_storedFonts)
    RUNTIME_STATIC_FIELD(ZERO_POINT)
    RUNTIME_STATIC_METHOD(create)
    RUNTIME_STATIC_METHOD(store)
    RUNTIME_STATIC_METHOD(fetch)
    RUNTIME_STATIC_METHOD(toARGB)
RUNTIME_CLASS_TABLE_END(BitmapFont)

}  // namespace com::corvex::graphics::fonts
