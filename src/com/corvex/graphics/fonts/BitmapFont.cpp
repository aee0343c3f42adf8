#include "com/corvex/graphics/fonts/BitmapFont.h"

#include <cmath>
#include <vector>

#include <pugixml.hpp>

#include "com/corvex/graphics/fonts/FontSymbol.h"
#include "com/corvex/graphics/fonts/TextCodes.h"
#include "platform/display/ColorTransform.h"
#include "platform/display/Tile.h"
#include "runtime/ClassTable.h"
#include "runtime/Failure.h"

namespace com::corvex::graphics::fonts {

runtime::TextMapPtr BitmapFont::_storedFonts = std::make_shared<runtime::TextMap>();
std::shared_ptr<platform::Point> BitmapFont::ZERO_POINT = std::make_shared<platform::Point>();

namespace {

std::int32_t bitmapFontFloor(double value) { return runtime::truncateToInt(std::floor(value)); }

int bitmapFontHexDigit(std::int32_t code) {
    if (code >= '0' && code <= '9') return code - '0';
    if (code >= 'a' && code <= 'f') return code - 'a' + 10;
    if (code >= 'A' && code <= 'F') return code - 'A' + 10;
    return -1;
}

// Calls fn(code) for every character of the text as measured and drawn:
// "~x" and up to four characters after it stand for one character whose
// code is their leading hexadecimal digits (0 when there are none), and the
// five characters after the "~" are skipped. Returns the number of
// characters of the text itself.
template <class F>
std::size_t bitmapFontForEachCode(std::string_view text, F&& fn) {
    std::vector<std::int32_t> codes;
    codes.reserve(text.size());
    for (std::size_t pos = 0, length = 0; pos < text.size(); pos += length)
        codes.push_back(text::codeAt(text, pos, length));
    for (std::size_t i = 0; i < codes.size();) {
        if (codes[i] == '~' && i + 1 < codes.size() && codes[i + 1] == 'x') {
            std::int32_t code = 0;
            for (std::size_t k = i + 2; k < codes.size() && k < i + 6; ++k) {
                int digit = bitmapFontHexDigit(codes[k]);
                if (digit < 0) break;
                code = code * 16 + digit;
            }
            fn(code);
            i += 6;
        } else {
            fn(codes[i]);
            i += 1;
        }
    }
    return codes.size();
}

// An attribute read as the system's integer reader does: leading number,
// hexadecimal with "0x"; 0 when missing or not a number.
std::int32_t bitmapFontIntAttribute(const pugi::xml_node& node, const char* name) {
    pugi::xml_attribute attribute = node.attribute(name);
    if (!attribute) return 0;
    runtime::Dynamic value = runtime::parseIntValue(attribute.value());
    return value.isNull() ? 0 : value.toInt();
}

}  // namespace

std::shared_ptr<BitmapFont> BitmapFont::create() { return std::make_shared<BitmapFont>(); }

void BitmapFont::store(const std::string& name, const std::shared_ptr<BitmapFont>& font) {
    if (!_storedFonts) _storedFonts = std::make_shared<runtime::TextMap>();
    (*_storedFonts)[name] = runtime::Dynamic(font);
}

std::shared_ptr<BitmapFont> BitmapFont::fetch(const std::string& name) {
    if (!_storedFonts) return nullptr;
    auto it = _storedFonts->find(name);
    return it == _storedFonts->end() ? nullptr : it->second.objectAs<BitmapFont>();
}

std::int32_t BitmapFont::toARGB(std::int32_t rgb, std::int32_t alpha) {
    return static_cast<std::int32_t>((static_cast<std::uint32_t>(alpha) << 24) + static_cast<std::uint32_t>(rgb));
}

void BitmapFont::reset() {
    dispose();
    _maxHeight = 0;
    _glyphs = std::make_shared<runtime::IntMap>();
    _glyphString.clear();
}

void BitmapFont::dispose() {
    _tileset = nullptr;
    _glyphs = nullptr;
    _num_letters = 0;
}

BitmapFont& BitmapFont::loadAngelCode(const std::shared_ptr<platform::BitmapData>& image,
                                      const pugi::xml_node& description) {
    reset();
    if (!image) return *this;
    _glyphString.clear();
    auto rect = std::make_shared<platform::Rectangle>();
    platform::Point offset;
    std::int32_t glyphNumber = 0;
    _tileset = std::make_shared<platform::Tileset>(image);

    pugi::xml_node chars;
    for (pugi::xml_node font : description.children("font")) {
        for (pugi::xml_node child : font.children()) {
            if (child.type() != pugi::node_element) continue;
            std::string_view name = child.name();
            if (name == "common")
                lineSpacing = bitmapFontIntAttribute(child, "lineHeight");
            else if (name == "chars")
                chars = child;
        }
    }
    if (!chars) return *this;

    for (pugi::xml_node ch : chars.children("char")) {
        rect->x = bitmapFontIntAttribute(ch, "x");
        rect->y = bitmapFontIntAttribute(ch, "y");
        rect->width = bitmapFontIntAttribute(ch, "width");
        rect->height = bitmapFontIntAttribute(ch, "height");
        offset.x = bitmapFontIntAttribute(ch, "xoffset");
        offset.y = bitmapFontIntAttribute(ch, "yoffset");
        std::int32_t code = bitmapFontIntAttribute(ch, "id");
        std::int32_t advance = bitmapFontIntAttribute(ch, "xadvance");

        std::size_t before = _glyphString.size();
        text::appendCharacter(_glyphString, code);
        bool emptyText = _glyphString.size() == before;

        if (rect->width > advance) {
            advance = static_cast<std::int32_t>(rect->width);
            offset.x = 0;
        }
        // The space and characters without a text of their own sit one
        // pixel down whatever the file says.
        std::int32_t yoffset = (code == 32 || emptyText) ? 1 : bitmapFontFloor(offset.y);
        setGlyph(code, rect, glyphNumber, bitmapFontFloor(offset.x), yoffset, advance);
        ++glyphNumber;
    }
    return *this;
}

BitmapFont& BitmapFont::loadPixelizer(const std::shared_ptr<platform::BitmapData>& image, const std::string& letters) {
    reset();
    _glyphString = letters;
    if (!image) return *this;
    auto rects = std::make_shared<runtime::List>();
    auto glyphImage = prepareBitmapData(image, rects);
    _tileset = std::make_shared<platform::Tileset>(glyphImage);

    std::vector<std::int32_t> codes;
    for (std::size_t pos = 0, length = 0; pos < letters.size(); pos += length)
        codes.push_back(text::codeAt(letters, pos, length));
    for (std::size_t i = 0; i < rects->size(); ++i) {
        auto rect = (*rects)[i].objectAs<platform::Rectangle>();
        if (!rect) continue;
        std::int32_t code = i < codes.size() ? codes[i] : 0;
        setGlyph(code, rect, static_cast<std::int32_t>(i), 0, 0, bitmapFontFloor(rect->width));
    }
    return *this;
}

std::shared_ptr<platform::BitmapData> BitmapFont::prepareBitmapData(const std::shared_ptr<platform::BitmapData>& image,
                                                                    const runtime::ListPtr& rects) {
    if (!image) return nullptr;
    const int width = image->width(), height = image->height();
    const std::uint32_t bg = image->getPixel(0, 0);
    // A box's run ends at the image's edge as at background: the format
    // closes every box inside the image, and no run may leave it.
    auto inBox = [&](int x, int y) { return x < width && y < height && image->getPixel(x, y) != bg; };

    int y = 0;
    while (y < height) {
        int rowHeight = 0;
        int x = 0;
        while (x < width) {
            if (inBox(x, y)) {
                int boxWidth = 0, boxHeight = 0;
                while (inBox(x + boxWidth, y)) ++boxWidth;
                while (inBox(x, y + boxHeight)) ++boxHeight;
                if (rects)
                    rects->push_back(runtime::Dynamic(std::make_shared<platform::Rectangle>(x, y, boxWidth, boxHeight)));
                rowHeight = std::max(rowHeight, boxHeight);
                _maxHeight = std::max(_maxHeight, boxHeight);
                x += boxWidth;
            }
            x += 1;
        }
        y += rowHeight + 1;
    }

    auto copy = image->clone();
    const std::uint32_t bg32 = image->getPixel32(0, 0);
    for (int py = 0; py < height; ++py)
        for (int px = 0; px < width; ++px)
            if (image->getPixel32(px, py) == bg32) copy->setPixel32(px, py, 0);
    return copy;
}

void BitmapFont::setGlyph(std::int32_t code, const std::shared_ptr<platform::Rectangle>& rect, std::int32_t glyphNumber,
                          std::int32_t xoffset, std::int32_t yoffset, std::int32_t xadvance) {
    platform::Rectangle none;
    platform::Rectangle& r = rect ? *rect : none;
    if (r.width == 0) r.width = 1;
    if (r.height == 0) r.height = 1;
    // A font never loaded (or disposed) has no image to cut: the glyph is
    // still measured, and drawing finds no tile for it.
    if (_tileset) _tileset->addRect(r);
    if (!_glyphs) _glyphs = std::make_shared<runtime::IntMap>();

    auto symbol = std::make_shared<FontSymbol>();
    symbol->tileID = glyphNumber;
    symbol->xoffset = xoffset;
    symbol->yoffset = yoffset;
    symbol->xadvance = xadvance;
    (*_glyphs)[code] = runtime::Dynamic(symbol);
    ++_num_letters;

    std::int32_t bottom = bitmapFontFloor(r.height) + yoffset;
    if (bottom > _maxHeight) _maxHeight = bottom;
}

bool BitmapFont::containsCharacter(const std::string& text) { return _glyphString.find(text) != std::string::npos; }

std::int32_t BitmapFont::getTextWidth(const std::string& text, double letterSpacing, double fontScale) {
    double sum = 0;
    std::size_t count = bitmapFontForEachCode(text, [&](std::int32_t code) {
        if (auto symbol = glyph(code)) sum += symbol->xadvance;
    });
    std::int32_t width = bitmapFontFloor(fontScale * sum + 0.5);
    if (count >= 2) width = runtime::truncateToInt(letterSpacing * static_cast<double>(count - 1) + width);
    return width;
}

void BitmapFont::render(const std::shared_ptr<platform::Tilemap>& tilemap, const std::string& text, double alpha,
                        std::int32_t offsetX, std::int32_t offsetY, std::int32_t letterSpacing, double fontScale,
                        std::int32_t) {
    _point->setTo(offsetX, offsetY);
    bitmapFontForEachCode(text, [&](std::int32_t code) {
        auto symbol = glyph(code);
        if (!symbol) return;
        if (code != 32 && tilemap) {
            auto tile = std::make_shared<platform::Tile>(symbol->tileID, _point->x + symbol->xoffset * fontScale,
                                                         _point->y + symbol->yoffset * fontScale, fontScale, fontScale);
            tile->alpha = alpha;
            tilemap->addTile(tile);
        }
        _point->x += symbol->xadvance * fontScale + letterSpacing;
    });
}

void BitmapFont::renderToImg(const std::shared_ptr<platform::BitmapData>& image, const std::string& text,
                             std::int32_t color, double alpha, std::int32_t offsetX, std::int32_t offsetY,
                             std::int32_t letterSpacing, double fontScale, std::int32_t extra, bool useColor) {
    if (!image) return;
    const std::uint32_t rgb = static_cast<std::uint32_t>(color) & 0xFFFFFF;
    auto tilemap = std::make_shared<platform::Tilemap>(image->width(), image->height(), _tileset);
    render(tilemap, text, alpha, offsetX, offsetY, letterSpacing, fontScale, extra);
    if (useColor) {
        // Multiplies: only white glyph pixels take exactly the colour.
        platform::ColorTransform tint(((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0,
                                      1);
        image->draw(*tilemap, nullptr, &tint, platform::BlendMode::NORMAL, nullptr, false);
    } else {
        image->draw(*tilemap, nullptr, nullptr, platform::BlendMode::NORMAL, nullptr, false);
    }
    tilemap->removeTiles();
}

std::shared_ptr<FontSymbol> BitmapFont::glyph(std::int32_t code) const {
    if (!_glyphs) return nullptr;
    auto it = _glyphs->find(code);
    return it == _glyphs->end() ? nullptr : it->second.objectAs<FontSymbol>();
}

namespace {

// By name the description comes as the text of the AngelCode document
// (image, text), which is parsed before the font is filled from it.
runtime::Dynamic bitmapFontLoadAngelCodeByName(runtime::Object* self, const runtime::List& args) {
    auto& font = static_cast<BitmapFont&>(*self);
    auto image = args.size() > 0 ? args[0].objectAs<platform::BitmapData>() : nullptr;
    std::string description = args.size() > 1 ? args[1].toText() : std::string();
    pugi::xml_document document;
    pugi::xml_parse_result parsed = document.load_string(description.c_str());
    if (!parsed) throw runtime::Failure(std::string("Could not read the font description: ") + parsed.description());
    font.loadAngelCode(image, document);
    return runtime::Dynamic(std::static_pointer_cast<BitmapFont>(font.shared_from_this()));
}

}  // namespace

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
