// The label's drawing: lines, wrapping, size, background and glyph layers.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>
#include <string>
#include <string_view>
#include <vector>

#include "com/corvex/graphics/fonts/BitmapFont.h"
#include "com/corvex/graphics/fonts/Label.h"
#include "com/corvex/graphics/fonts/TextAlign.h"
#include "com/corvex/graphics/fonts/TextCodes.h"
#include "com/corvex/utils/ToInt32.h"

namespace com::corvex::graphics::fonts {

using com::corvex::utils::clampToInt32;

namespace {

// Empty pieces are kept, so the result has one more piece than the text has separators: "a  b"
// split at a space gives "a", "" and "b". An empty text gives one empty piece, so there is a first
// row even for an empty label.
std::vector<std::string> labelSplit(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        // The loop runs one step past the last character, so that the piece after the last
        // separator is added too.
        if (i == text.size() || text[i] == separator) {
            parts.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    return parts;
}

// Rounds down for negative values as well: -2.5 becomes -3, where truncating alone would give -2.
std::int32_t labelFloor(double value) { return runtime::truncateToInt(std::floor(value)); }

}  // namespace

// Rebuilds the whole label in four steps: the text is cut into lines, the size is worked out from
// them, the layers are made at that size, and the glyphs are rendered into the layers. Without a
// font it returns at once and the pending flag stays as it was.
void Label::updateBitmapData() {
    if (!_font) return;
    BitmapFont& font = *_font;
    auto measure = [&](const std::string& text) { return font.getTextWidth(text, _letterSpacing, _fontScale); };

    // Starting from the field width makes it the least width of the label; longer rows can widen
    // it from there.
    std::int32_t maxWidth = _fieldWidth;
    const std::int32_t fontHeight = font.getFontHeight();
    std::vector<std::string> lines;

    std::vector<std::string> rows = labelSplit(_text, '\n');
    // With multi-line off, the text after the first line break is dropped.
    if (!_multiLine) rows.resize(1);

    for (const std::string& row : rows) {
        if (!_fixedWidth) {
            lines.push_back(row);
            maxWidth = std::max(maxWidth, measure(row));
            continue;
        }
        // Every placed word carries the space after it; an added line is
        // the line text less its last character.
        std::vector<std::string> words = labelSplit(row, ' ');
        std::string lineText;
        bool rowCut = false;
        // True while the last word tried was dropped, so that the end of the row does not add an
        // empty line for it.
        bool lastDropped = false;
        std::size_t next = 0;
        while (next < words.size()) {
            const std::string& word = words[next];
            std::string candidate = lineText + word + " ";
            // The space after the word must fit too. In a field 50 wide, a text that measures 48
            // alone and 52 with its space is refused.
            if (measure(candidate) <= _fieldWidth) {
                lineText = std::move(candidate);
                lastDropped = false;
                ++next;
                continue;
            }
            if (_wordWrap) {
                if (lineText.empty()) {
                    // Too wide on its own: never shown.
                    lastDropped = true;
                    ++next;
                } else {
                    // next is not advanced here: the same word is tried again on an empty line,
                    // where it either fits or is dropped, so the loop ends.
                    lines.push_back(text::withoutLastCharacter(lineText));
                    lastDropped = false;
                }
                lineText.clear();
                if (!_multiLine) {
                    rowCut = true;
                    break;
                }
                continue;
            }
            // Clipping: the characters of the word and of its space go in
            // while they fit. The whole candidate does not fit, so one of
            // them stops it and the row ends there.
            const std::string rest = word + " ";
            // pos advances by the length that codeAt reports, so a character of several bytes goes
            // in whole or not at all.
            for (std::size_t pos = 0, length = 0; pos < rest.size(); pos += length) {
                text::codeAt(rest, pos, length);
                std::string longer = lineText + rest.substr(pos, length);
                if (measure(longer) > _fieldWidth) break;
                lineText = std::move(longer);
            }
            lines.push_back(text::withoutLastCharacter(lineText));
            rowCut = true;
            break;
        }
        // Adds what is left of the row. A blank row reaches this with a single space if that fits,
        // and so keeps its place as an empty line.
        if (!rowCut && !lastDropped) {
            std::string last = text::withoutLastCharacter(lineText);
            maxWidth = std::max(maxWidth, measure(last));
            lines.push_back(std::move(last));
        }
    }

    const std::int64_t outlineExtra = _outline ? 2 : 0;
    const std::int64_t shadowExtra = _shadow ? 1 : 0;
    const auto count = static_cast<std::int64_t>(lines.size());
    // Sizes and pen positions come from values behaviours set freely; they are
    // summed wide and kept within the integers the display list takes.
    const std::int32_t width =
        clampToInt32(std::int64_t{maxWidth} + 2 * std::int64_t{_padding} + outlineExtra + shadowExtra);
    // Two lines of font height 16 at scale 1.5, with outline and shadow, give 48 + 1 + 2 = 51.
    // Padding 4 and line spacing 3 then make the height 1 * 3 + 59 = 62. The minimum of 1 covers a
    // label with no lines.
    const double glyphRows = static_cast<double>(count) * fontHeight * _fontScale + shadowExtra + outlineExtra;
    const std::int32_t height = clampToInt32((count > 0 ? (count - 1) * _lineSpacing : 0) +
                                           std::int64_t{labelFloor(2.0 * _padding + std::max(1.0, glyphRows))});
    // The width that lines are aligned in. Padding is left out because it is added to the pen's
    // start below.
    const std::int64_t contentWidth = _fixedWidth ? _fieldWidth : maxWidth + outlineExtra;

    const auto& canvas = graphics();
    canvas->clear();
    if (_background) {
        canvas->beginFill(static_cast<std::uint32_t>(_backgroundColor), _alpha);
        canvas->drawRect(0, 0, width, height);
        canvas->endFill();
    }
    removeChildren();

    auto makeLayer = [&]() {
        auto layer = std::make_shared<platform::Tilemap>(width, height, font.getTileset());
        addChild(layer);
        return layer;
    };
    // Layers stack in the order they are added, so the outline must come first and the characters
    // last to end up on top.
    if (_outline) {
        _outlineTilemap = makeLayer();
        tint(_outlineTilemap, _outlineColor);
    }
    if (_shadow) {
        _shadowTilemap = makeLayer();
        tint(_shadowTilemap, _shadowColor);
    }
    _characterTilemap = makeLayer();
    if (_useColor) tint(_characterTilemap, _color);

    // Lines advance by whole pixels: font height 15 at scale 1.5 is 22.5 and counts as 22, plus
    // the line spacing.
    const std::int64_t lineStep = std::int64_t{_lineSpacing} + labelFloor(fontHeight * _fontScale);
    for (std::int64_t index = 0; index < count; ++index) {
        const std::string& line = lines[static_cast<std::size_t>(index)];
        const std::int64_t lineWidth = measure(line);
        std::int64_t ox = 0;
        if (_alignment == TextAlign::CENTER)
            ox = labelFloor(static_cast<double>(contentWidth - lineWidth) / 2.0);
        else if (_alignment == TextAlign::RIGHT)
            ox = contentWidth - lineWidth;
        const std::int64_t top = index * lineStep + _padding;
        const std::int64_t left = std::int64_t{_padding} + ox;
        std::int64_t down = 0;
        // Offsets are relative to this line's corner, and clamping comes after the wide sum so
        // that the sum cannot wrap.
        auto pen = [&](std::int64_t dx, std::int64_t dy) {
            return std::pair(clampToInt32(left + dx), clampToInt32(top + dy));
        };
        if (_outline) {
            // The line is stamped nine times, at offsets 0 to 2 both ways, which leaves a border
            // one pixel wide round the glyphs at (1, 1).
            for (std::int64_t j = 0; j < 3; ++j) {
                for (std::int64_t i = 0; i < 3; ++i) {
                    auto [px, py] = pen(i, j);
                    font.render(_outlineTilemap, line, _alpha, px, py, _letterSpacing, _fontScale);
                }
            }
            // The glyphs sit in the middle of their outline.
            down = 1;
        }
        if (_shadow) {
            // One pixel down and right of the glyphs: (2, 2) with an outline, (1, 1) without.
            auto [px, py] = pen(down + 1, down + 1);
            font.render(_shadowTilemap, line, _alpha, px, py, _letterSpacing, _fontScale);
        }
        auto [px, py] = pen(down, down);
        font.render(_characterTilemap, line, _alpha, px, py, _letterSpacing, _fontScale);
    }
    _pendingTextChange = false;
}

}  // namespace com::corvex::graphics::fonts
