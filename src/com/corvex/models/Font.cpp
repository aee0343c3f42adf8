#include "com/corvex/models/Font.h"

#include "com/corvex/Unbuilt.h"
#include "com/corvex/graphics/fonts/BitmapFont.h"
#include "runtime/ClassTable.h"

namespace com::corvex::models {

Font::Font(std::int32_t ID, std::int32_t atlasID, const std::string& name, bool isDefault)
    : Resource(ID, name, atlasID), isDefault(isDefault) {}

void Font::loadGraphics() { CORVEX_UNBUILT(); }
void Font::unloadGraphics() { CORVEX_UNBUILT(); }
void Font::reloadGraphics(std::int32_t) { CORVEX_UNBUILT(); }
std::int32_t Font::getHeight() const { CORVEX_UNBUILT(); }
void Font::setLetterSpacing(double) { CORVEX_UNBUILT(); }
bool Font::isBitmapFont(const runtime::NullableText&) { CORVEX_UNBUILT(); }
void Font::resetStatics() { CORVEX_UNBUILT(); }

RUNTIME_CLASS_TABLE(Font, "com.corvex.models.Font")
    RUNTIME_FIELD(font)
    RUNTIME_FIELD(fontScale)
    RUNTIME_FIELD(letterSpacing)
    RUNTIME_FIELD(isDefault)
    RUNTIME_FIELD(graphicsLoaded)
    RUNTIME_METHOD(getHeight)
    RUNTIME_METHOD(isBitmapFont)
    RUNTIME_METHOD(setLetterSpacing)
    RUNTIME_STATIC_FIELD(defaultFont)
    RUNTIME_STATIC_METHOD(resetStatics)
    RUNTIME_CONSTRUCTOR(std::int32_t, std::int32_t, std::string, bool)
RUNTIME_CLASS_TABLE_END(Font)

}  // namespace com::corvex::models
