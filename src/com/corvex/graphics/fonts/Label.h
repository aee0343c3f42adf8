#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "com/corvex/graphics/EngineScaleUpdateListener.h"
#include "platform/display/Point.h"
#include "platform/display/Sprite.h"
#include "platform/display/Tilemap.h"
#include "runtime/Class.h"

namespace com::corvex::models {
class Font;
}

namespace com::corvex::graphics::fonts {

class BitmapFont;

/// A text shown in a bitmap font, with alignment, fixed or free width, word
/// wrap, letter and line spacing, padding, scale, colour, outline or shadow,
/// background and alpha. Every setter that changes the look draws the whole
/// label again at once; unchanged values are filtered out first. Sizes are
/// pixels. An actor that holds a label in its `label` member passes it its
/// alpha every step and has it follow its anchor.
///
/// By name the properties run their getters and setters; as plain fields
/// only labelX and labelY answer under those names (the others fall to the
/// sprite's display properties).
class Label : public platform::Sprite, public EngineScaleUpdateListener {
    RUNTIME_CLASS(Label, platform::Sprite)

    /// Without a font, the font stored as "default" (generated first when
    /// none is).
    explicit Label(std::shared_ptr<BitmapFont> font = nullptr);

    /// The font resource given; its bitmap font is taken again on a scale change.
    std::shared_ptr<models::Font> _corvexFont;
    std::shared_ptr<BitmapFont> _font;
    /// After the text setter's conversions.
    std::string _text;
    std::int32_t _color = 0;  ///< 0xRRGGBB
    /// The glyph layer is tinted with _color.
    bool _useColor = true;
    /// Outline and shadow exclude each other through their setters.
    bool _outline = false;
    std::int32_t _outlineColor = 0;
    bool _shadow = false;
    std::int32_t _shadowColor = 0;
    bool _background = false;
    std::int32_t _backgroundColor = 0xFFFFFF;
    /// A TextAlign value; others lay out as LEFT.
    std::int32_t _alignment = 1;
    /// Free space on every side; negative values are kept.
    std::int32_t _padding = 0;
    /// Extra space between lines.
    std::int32_t _lineSpacing = 0;
    /// Extra space between characters; negative values are kept.
    std::int32_t _letterSpacing = 0;
    double _fontScale = 1.0;
    /// Texts are turned to upper case when set.
    bool _autoUpperCase = false;
    /// With a fixed width: wrap at words (true) or cut the line (false).
    bool _wordWrap = true;
    /// Lines are fitted to _fieldWidth (true) or the label grows to its
    /// widest line (false).
    bool _fixedWidth = true;
    /// A change waits to be drawn; stays set while there is no font.
    bool _pendingTextChange = false;
    /// The width lines are fitted to, at least 1 through setWidth.
    std::int32_t _fieldWidth = 1;
    /// Line breaks start new lines; without, only the first line shows.
    bool _multiLine = false;
    /// Opacity of the glyphs and the background; the display alpha stays.
    double _alpha = 1.0;
    /// Position in the parent's unscaled coordinates.
    double labelX = 0;
    double labelY = 0;
    /// The glyph layers of the current drawing.
    std::shared_ptr<platform::Tilemap> _shadowTilemap;
    std::shared_ptr<platform::Tilemap> _outlineTilemap;
    std::shared_ptr<platform::Tilemap> _characterTilemap;
    /// The parent's anchor: the shared Utils.zero, or an actor's cacheAnchor
    /// point when attached to one. Read, never written, here.
    std::shared_ptr<platform::Point> cacheParentAnchor;

    const std::string& get_text() const { return _text; }
    /// Turns each backslash-n into a line break (and, with autoUpperCase,
    /// the text to upper case); returns the text stored.
    std::string set_text(const std::string& value);
    std::shared_ptr<BitmapFont> get_font() const { return _font; }
    std::shared_ptr<BitmapFont> set_font(std::shared_ptr<BitmapFont> value);
    std::shared_ptr<models::Font> get_corvexFont() const { return _corvexFont; }
    /// Stores the resource and takes its bitmap font; none keeps the font.
    std::shared_ptr<models::Font> set_corvexFont(std::shared_ptr<models::Font> value);
    std::int32_t get_color() const { return _color; }
    std::int32_t set_color(std::int32_t value);
    bool get_useColor() const { return _useColor; }
    bool set_useColor(bool value);
    bool get_outline() const { return _outline; }
    /// Switches the shadow off.
    bool set_outline(bool value);
    std::int32_t get_outlineColor() const { return _outlineColor; }
    std::int32_t set_outlineColor(std::int32_t value);
    bool get_shadow() const { return _shadow; }
    /// Switches the outline off.
    bool set_shadow(bool value);
    std::int32_t get_shadowColor() const { return _shadowColor; }
    std::int32_t set_shadowColor(std::int32_t value);
    bool get_background() const { return _background; }
    bool set_background(bool value);
    std::int32_t get_backgroundColor() const { return _backgroundColor; }
    /// Redraws only while the background is on.
    std::int32_t set_backgroundColor(std::int32_t value);
    std::int32_t get_alignment() const { return _alignment; }
    std::int32_t set_alignment(std::int32_t value);
    std::int32_t get_padding() const { return _padding; }
    std::int32_t set_padding(std::int32_t value);
    std::int32_t get_lineSpacing() const { return _lineSpacing; }
    /// Stores the absolute value.
    std::int32_t set_lineSpacing(std::int32_t value);
    std::int32_t get_letterSpacing() const { return _letterSpacing; }
    std::int32_t set_letterSpacing(std::int32_t value);
    double get_fontScale() const { return _fontScale; }
    /// Stores the absolute value.
    double set_fontScale(double value);
    bool get_autoUpperCase() const { return _autoUpperCase; }
    /// Turning it on converts the current text; turning it off keeps it.
    bool set_autoUpperCase(bool value);
    bool get_wordWrap() const { return _wordWrap; }
    bool set_wordWrap(bool value);
    bool get_fixedWidth() const { return _fixedWidth; }
    bool set_fixedWidth(bool value);
    bool get_multiLine() const { return _multiLine; }
    bool set_multiLine(bool value);
    double get_labelX() const { return labelX; }
    /// Places the label, then stores the value.
    double set_labelX(double value);
    double get_labelY() const { return labelY; }
    double set_labelY(double value);

    /// _fieldWidth = max(width, 1), redrawing when it changed; returns it.
    /// Not the display object's width.
    std::int32_t setWidth(std::int32_t width);
    /// The opacity the glyphs and background are drawn with (a NaN always
    /// redraws). Not the display object's alpha.
    void setAlpha(double alpha);
    double getAlpha() const { return _alpha; }
    /// Colourises one glyph layer with a colour-matrix filter.
    void tint(const std::shared_ptr<platform::Tilemap>& tilemap, std::int32_t color);
    /// Draws when a change is pending.
    void update();
    /// Lays the text out and draws the whole label afresh; nothing without a font.
    void updateBitmapData();
    /// Has no effect.
    void updateGlyphs(bool glyphs = false, bool shadow = false, bool outline = false);
    /// x = labelX * Engine.SCALE - cacheParentAnchor.x, y alike.
    void updatePosition();
    void updateScale() override;
    /// Drops the fonts and the glyph layers; the background and the parent stay.
    void destroy();
};

}  // namespace com::corvex::graphics::fonts
