#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "com/corvex/models/Resource.h"
#include "runtime/Dynamic.h"

namespace com::corvex::graphics::fonts {
class BitmapFont;
}

namespace com::corvex::models {

/// A bitmap-font resource: an AngelCode description and its glyph image,
/// with the scale and letter spacing text is drawn with. An unloaded font
/// draws in the default font.
class Font : public Resource {
    RUNTIME_CLASS(Font, Resource)

    /// The loaded font; after an unload, the default font.
    std::shared_ptr<graphics::fonts::BitmapFont> font;
    /// `Engine.SCALE` for the default font, 1.0 for every other.
    double fontScale = 1.0;
    /// Extra pixels between characters; 0 after every load and unload.
    std::int32_t letterSpacing = 0;
    /// The built-in default font.
    bool isDefault = false;
    /// `font` holds this resource's own loaded font.
    bool graphicsLoaded = false;

    /// The bitmap font of the default font loaded last.
    static inline std::shared_ptr<graphics::fonts::BitmapFont> defaultFont;

    Font(std::int32_t ID, std::int32_t atlasID, const std::string& name, bool isDefault);

    void loadGraphics() override;
    void unloadGraphics() override;
    void reloadGraphics(std::int32_t subID) override;
    /// The font height in pixels; 0 without a font.
    std::int32_t getHeight() const;
    /// Keeps the whole pixels of `value`, cut toward zero.
    void setLetterSpacing(double value);
    /// Whether the description (the text of an AngelCode file; null: this
    /// font's own file) has an "lspace" attribute on "info" inside "font".
    bool isBitmapFont(const runtime::NullableText& description);

    static void resetStatics();
};

}  // namespace com::corvex::models
