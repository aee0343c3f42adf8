#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/display/BitmapData.h"
#include "platform/display/Point.h"
#include "platform/display/Rectangle.h"
#include "platform/display/Tilemap.h"
#include "platform/display/Tileset.h"
#include "runtime/Class.h"
#include "runtime/Dynamic.h"

namespace pugi {
class xml_node;
}

namespace com::corvex::graphics::fonts {

/// A font as one image cut into glyph rectangles (a tile set) and a table
/// from character code to glyph metrics. Filled from an AngelCode
/// description or from a glyph strip; measures texts, lays them out as tiles
/// and draws them into images. Metrics stay in the image's pixels: callers
/// pass the font scale when measuring and drawing.
///
/// In texts, "~x" and the (up to) four hexadecimal digits after it stand for
/// one character of that code: six characters that measure and draw as one
/// glyph (the letter spacing still counts all six).
class BitmapFont : public runtime::Object {
    RUNTIME_CLASS(BitmapFont, runtime::Object)

    /// Character code to FontSymbol; none after dispose.
    runtime::IntMapPtr _glyphs = std::make_shared<runtime::IntMap>();
    /// setGlyph calls since the last reset, repeated codes included.
    std::int32_t _num_letters = 0;
    /// The glyph image with one rectangle per setGlyph call, in call order;
    /// none before loading and after dispose.
    std::shared_ptr<platform::Tileset> _tileset;
    /// The font's characters in loading order.
    std::string _glyphString;
    /// Line height in unscaled pixels.
    std::int32_t _maxHeight = 0;
    /// The pen of the last render; two layouts with one font must not overlap.
    std::shared_ptr<platform::Point> _point = std::make_shared<platform::Point>();
    /// Set on the font the game model loads for its default font resource.
    bool isDefault = false;
    /// The "lineHeight" of the AngelCode description; 0 until one is loaded.
    std::int32_t lineSpacing = 0;

    /// Fonts by name, for the life of the process (a game reload keeps them).
    static runtime::TextMapPtr _storedFonts;
    /// (0, 0); only offered by name.
    static std::shared_ptr<platform::Point> ZERO_POINT;

    /// A new empty font.
    static std::shared_ptr<BitmapFont> create();
    /// Puts the font under the name, replacing an earlier one.
    static void store(const std::string& name, const std::shared_ptr<BitmapFont>& font);
    /// The font stored under the name, or none.
    static std::shared_ptr<BitmapFont> fetch(const std::string& name);
    /// (alpha << 24) + rgb in wrapping 32-bit arithmetic; rgb is not masked.
    static std::int32_t toARGB(std::int32_t rgb, std::int32_t alpha);

    /// dispose, then an empty glyph table, no height, no characters.
    void reset();
    /// Drops the tile set and the glyph table; the image itself is not freed.
    void dispose();
    /// Fills the font from its glyph image and AngelCode description (the
    /// document's node); an absent image leaves it empty.
    BitmapFont& loadAngelCode(const std::shared_ptr<platform::BitmapData>& image, const pugi::xml_node& description);
    /// Fills the font from a glyph strip and its characters in box order.
    BitmapFont& loadPixelizer(const std::shared_ptr<platform::BitmapData>& image, const std::string& letters);
    /// Finds the glyph boxes of a strip (appending them to `rects`) and
    /// returns a copy with the background made transparent.
    std::shared_ptr<platform::BitmapData> prepareBitmapData(const std::shared_ptr<platform::BitmapData>& image,
                                                            const runtime::ListPtr& rects);
    /// Adds one glyph; a zero width or height of `rect` becomes 1.
    void setGlyph(std::int32_t code, const std::shared_ptr<platform::Rectangle>& rect, std::int32_t glyphNumber,
                  std::int32_t xoffset = 0, std::int32_t yoffset = 0, std::int32_t xadvance = 0);
    /// Whether the font's characters contain the text (the empty text always).
    bool containsCharacter(const std::string& text);
    /// The text's width in pixels.
    std::int32_t getTextWidth(const std::string& text, double letterSpacing = 0, double fontScale = 1.0);
    /// The line height, unscaled.
    std::int32_t getFontHeight() const { return _maxHeight; }
    std::shared_ptr<platform::Tileset> getTileset() const { return _tileset; }
    std::int32_t get_numLetters() const { return _num_letters; }
    /// One tile per drawn glyph of one line, pen starting at the offsets;
    /// `extra` has no effect.
    void render(const std::shared_ptr<platform::Tilemap>& tilemap, const std::string& text, double alpha,
                std::int32_t offsetX, std::int32_t offsetY, std::int32_t letterSpacing, double fontScale,
                std::int32_t extra = 0);
    /// Draws one line into the image; with `useColor` the glyphs are tinted
    /// by multiplying with `color` (0xRRGGBB).
    void renderToImg(const std::shared_ptr<platform::BitmapData>& image, const std::string& text, std::int32_t color,
                     double alpha, std::int32_t offsetX, std::int32_t offsetY, std::int32_t letterSpacing,
                     double fontScale, std::int32_t extra = 0, bool useColor = true);
};

}  // namespace com::corvex::graphics::fonts
