// The label object: its properties and setters, placement and scale changes.

#include <cmath>
#include <limits>

#include "com/corvex/Engine.h"
#include "com/corvex/graphics/fonts/BitmapFont.h"
#include "com/corvex/graphics/fonts/DefaultFontGenerator.h"
#include "com/corvex/graphics/fonts/Label.h"
#include "com/corvex/models/Font.h"
#include "com/corvex/utils/ColorMatrix.h"
#include "com/corvex/utils/Utils.h"

namespace com::corvex::graphics::fonts {

namespace {

std::string labelWithLineBreaks(const std::string& value) {
    std::string out;
    out.reserve(value.size());
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] == '\\' && i + 1 < value.size() && value[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += value[i];
        }
    }
    return out;
}

std::string labelUpperCase(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

std::int32_t labelAbs(std::int32_t value) {
    if (value == std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::max();
    return value < 0 ? -value : value;
}

}  // namespace

Label::Label(std::shared_ptr<BitmapFont> font) : _font(std::move(font)), cacheParentAnchor(utils::Utils::zero) {
    if (!_font) {
        _font = BitmapFont::fetch("default");
        if (!_font) {
            DefaultFontGenerator::generateAndStoreDefaultFont();
            _font = BitmapFont::fetch("default");
        }
    }
    setCacheAsBitmap(true);
    _pendingTextChange = true;
    update();
}

void Label::redraw() {
    _pendingTextChange = true;
    update();
}

std::string Label::set_text(const std::string& value) {
    std::string converted = labelWithLineBreaks(value);
    if (converted == _text) return _text;
    _text = _autoUpperCase ? labelUpperCase(std::move(converted)) : std::move(converted);
    redraw();
    return _text;
}

std::shared_ptr<BitmapFont> Label::set_font(std::shared_ptr<BitmapFont> value) {
    if (value != _font) {
        _font = value;
        redraw();
    }
    return value;
}

std::shared_ptr<models::Font> Label::set_corvexFont(std::shared_ptr<models::Font> value) {
    if (value != _corvexFont) {
        _corvexFont = value;
        if (value) set_font(value->font);
    }
    return value;
}

std::int32_t Label::set_color(std::int32_t value) {
    if (value != _color) {
        _color = value;
        redraw();
    }
    return value;
}

bool Label::set_useColor(bool value) {
    if (value != _useColor) {
        _useColor = value;
        redraw();
    }
    return value;
}

bool Label::set_outline(bool value) {
    if (value != _outline) {
        _outline = value;
        _shadow = false;
        redraw();
    }
    return value;
}

std::int32_t Label::set_outlineColor(std::int32_t value) {
    if (value != _outlineColor) {
        _outlineColor = value;
        redraw();
    }
    return value;
}

bool Label::set_shadow(bool value) {
    if (value != _shadow) {
        _shadow = value;
        _outline = false;
        redraw();
    }
    return value;
}

std::int32_t Label::set_shadowColor(std::int32_t value) {
    if (value != _shadowColor) {
        _shadowColor = value;
        redraw();
    }
    return value;
}

bool Label::set_background(bool value) {
    if (value != _background) {
        _background = value;
        redraw();
    }
    return value;
}

std::int32_t Label::set_backgroundColor(std::int32_t value) {
    if (value != _backgroundColor) {
        _backgroundColor = value;
        if (_background) redraw();
    }
    return value;
}

std::int32_t Label::set_alignment(std::int32_t value) {
    if (value != _alignment) {
        _alignment = value;
        redraw();
    }
    return value;
}

std::int32_t Label::set_padding(std::int32_t value) {
    if (value != _padding) {
        _padding = value;
        redraw();
    }
    return value;
}

std::int32_t Label::set_lineSpacing(std::int32_t value) {
    if (value != _lineSpacing) {
        _lineSpacing = labelAbs(value);
        redraw();
    }
    return value;
}

std::int32_t Label::set_letterSpacing(std::int32_t value) {
    if (value != _letterSpacing) {
        _letterSpacing = value;
        redraw();
    }
    return _letterSpacing;
}

double Label::set_fontScale(double value) {
    double scale = std::fabs(value);
    // A NaN differs from everything, itself included, as the comparison says.
    if (scale != _fontScale) {
        _fontScale = scale;
        redraw();
    }
    return value;
}

bool Label::set_autoUpperCase(bool value) {
    if (value != _autoUpperCase) {
        _autoUpperCase = value;
        if (value) set_text(labelUpperCase(_text));
    }
    return _autoUpperCase;
}

bool Label::set_wordWrap(bool value) {
    if (value != _wordWrap) {
        _wordWrap = value;
        redraw();
    }
    return _wordWrap;
}

bool Label::set_fixedWidth(bool value) {
    if (value != _fixedWidth) {
        _fixedWidth = value;
        redraw();
    }
    return _fixedWidth;
}

bool Label::set_multiLine(bool value) {
    if (value != _multiLine) {
        _multiLine = value;
        redraw();
    }
    return value;
}

double Label::set_labelX(double value) {
    setX(value * Engine::SCALE - (cacheParentAnchor ? cacheParentAnchor->x : 0.0));
    labelX = value;
    return value;
}

double Label::set_labelY(double value) {
    setY(value * Engine::SCALE - (cacheParentAnchor ? cacheParentAnchor->y : 0.0));
    labelY = value;
    return value;
}

std::int32_t Label::setWidth(std::int32_t width) {
    std::int32_t value = std::max<std::int32_t>(width, 1);
    if (value != _fieldWidth) {
        _fieldWidth = value;
        redraw();
    }
    return value;
}

void Label::setAlpha(double alpha) {
    if (alpha != _alpha) {
        _alpha = alpha;
        redraw();
    }
}

void Label::tint(const std::shared_ptr<platform::Tilemap>& tilemap, std::int32_t color) {
    if (!tilemap) return;
    auto matrix = std::make_shared<utils::ColorMatrix>();
    matrix->colorize(color, 1);
    tilemap->setFilters({matrix->getFilter()});
}

void Label::update() {
    if (_pendingTextChange) updateBitmapData();
}

void Label::updateGlyphs(bool, bool, bool) {}

void Label::updatePosition() {
    double anchorX = cacheParentAnchor ? cacheParentAnchor->x : 0.0;
    double anchorY = cacheParentAnchor ? cacheParentAnchor->y : 0.0;
    setX(labelX * Engine::SCALE - anchorX);
    setY(labelY * Engine::SCALE - anchorY);
}

void Label::updateScale() {
    updatePosition();
    if (_corvexFont) set_font(_corvexFont->font);
}

void Label::destroy() {
    _corvexFont = nullptr;
    _font = nullptr;
    removeChildren();
    _shadowTilemap = nullptr;
    _outlineTilemap = nullptr;
    _characterTilemap = nullptr;
}


}  // namespace com::corvex::graphics::fonts
