/*
 * Loads a bitmap font from a .fnt description and a .png of the same base name, and swaps it for
 * the shared default font when unloaded. The graphicsLoaded flag guards both directions, so
 * repeated loads or unloads do nothing. Loading a default font also publishes it in the static
 * defaultFont, from which every later unload takes its replacement; it should therefore be loaded
 * before other fonts are unloaded.
 */
#include "com/corvex/models/Font.h"

#include <pugixml.hpp>

#include "com/corvex/Engine.h"
#include "com/corvex/utils/Assets.h"
#include "platform/display/BitmapData.h"
#include "runtime/Failure.h"
#include "com/corvex/graphics/fonts/BitmapFont.h"
#include "runtime/ClassTable.h"
#include "runtime/Statics.h"

namespace com::corvex::models {


namespace {

// A font description parsed into `document`; a missing or malformed one is
// refused with a message naming the file.
void readDescription(const std::string& path, pugi::xml_document& document) {
    auto text = utils::Assets::getText(path);
    if (!text) throw runtime::Failure("Could not load font description: " + path);
    pugi::xml_parse_result parsed = document.load_string(text->c_str());
    if (!parsed) throw runtime::Failure("Could not read font description " + path + ": " + parsed.description());
}

}  // namespace

// Fonts whose atlas is inactive start without a bitmap font, and getHeight() gives 0 until
// loadGraphics() runs.
Font::Font(std::int32_t ID, std::int32_t atlasID, const std::string& name, bool isDefault)
    : Resource(ID, name, atlasID), isDefault(isDefault) {
    if (isAtlasActive()) loadGraphics();
}

void Font::loadGraphics() {
    if (graphicsLoaded) return;
    // With ID 12 and an IMG_BASE of "2x" the base is "assets/graphics/2x/font-12"; the default
    // font depends on neither.
    const std::string base = isDefault ? std::string("assets/graphics/default-font")
                                       : "assets/graphics/" + Engine::IMG_BASE + "/font-" + std::to_string(ID);
    pugi::xml_document document;
    readDescription(base + ".fnt", document);
    auto image = utils::Assets::getBitmapData(base + ".png", isDefault);
    if (!image) throw runtime::Failure("Could not load font image: " + base + ".png");
    // Built in a local and assigned only after parsing, so a failure above or in loadAngelCode
    // leaves `font` and graphicsLoaded as they were.
    auto loaded = std::make_shared<graphics::fonts::BitmapFont>();
    loaded->loadAngelCode(image, document);
    font = loaded;
    letterSpacing = 0;
    if (isDefault) {
        // Fonts unloaded earlier hold their own copy of the old pointer and do not pick up this
        // one.
        defaultFont = loaded;
        fontScale = Engine::SCALE;
        loaded->isDefault = true;
    } else {
        fontScale = 1.0;
    }
    graphicsLoaded = true;
}

void Font::unloadGraphics() {
    if (!graphicsLoaded) return;
    // This is null if no default font has been loaded. For the current default font it is the same
    // object as before, so that font goes on drawing.
    font = defaultFont;
    fontScale = 1.0;
    letterSpacing = 0;
    graphicsLoaded = false;
}

// The unload must come first, since loadGraphics() returns at once while graphicsLoaded is set.
// Any letter spacing set before is lost, and the argument is ignored. If loading throws, the font
// stays on the default font.
void Font::reloadGraphics(std::int32_t) {
    unloadGraphics();
    loadGraphics();
}

std::int32_t Font::getHeight() const { return font ? font->getFontHeight() : 0; }

// For example 2.9 becomes 2 and -2.9 becomes -2.
void Font::setLetterSpacing(double value) { letterSpacing = runtime::truncateToInt(value); }

// Text that does not parse, the empty text included, answers false, whereas a missing or malformed
// file of this font throws a Failure.
bool Font::isBitmapFont(const runtime::NullableText& description) {
    pugi::xml_document document;
    if (description) {
        if (!document.load_string(description->c_str())) return false;
    } else {
        readDescription("assets/graphics/" + Engine::IMG_BASE + "/font-" + std::to_string(ID) + ".fnt", document);
    }
    for (pugi::xml_node fontNode : document.children("font"))
        for (pugi::xml_node info : fontNode.children("info"))
            for (pugi::xml_attribute attribute : info.attributes())
                if (std::string(attribute.name()) == "lspace") return true;
    return false;
}

// Drops only the shared pointer; fonts that still refer to the bitmap font keep it alive.
void Font::resetStatics() { defaultFont = nullptr; }

RUNTIME_CLASS_TABLE(Font, "com.corvex.models.Font")
    RUNTIME_FIELD(font)
    RUNTIME_FIELD(fontScale)
    RUNTIME_FIELD(letterSpacing)
    RUNTIME_FIELD(isDefault)
    RUNTIME_FIELD(graphicsLoaded)
    RUNTIME_METHOD(getHeight)
    RUNTIME_METHOD(isBitmapFont)
    RUNTIME_METHOD(setLetterSpacing)
    RUNTIME_METHOD(loadGraphics)
    RUNTIME_METHOD(unloadGraphics)
    RUNTIME_METHOD(reloadGraphics)
    RUNTIME_STATIC_FIELD(defaultFont)
    RUNTIME_STATIC_METHOD(resetStatics)
    RUNTIME_CONSTRUCTOR(std::int32_t, std::int32_t, std::string, bool)
RUNTIME_CLASS_TABLE_END(Font)

// With the other models: the next game loads its own default font.
RUNTIME_STATICS_RESET(Font, 200)

}  // namespace com::corvex::models
