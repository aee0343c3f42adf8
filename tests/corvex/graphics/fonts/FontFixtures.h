#pragma once

// Fonts for the font, label and drawing tests: a small font built in code
// whose glyphs are solid boxes of known size, and the real AngelCode font
// files of golden/ (DejaVu Sans at 13 pixels, made by
// tools/angelcode_font_fixture.py).

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include "com/corvex/graphics/fonts/BitmapFont.h"
#include "platform/assets/Image.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Rectangle.h"
#include "platform/display/Tileset.h"

namespace font_fixtures {

using com::corvex::graphics::fonts::BitmapFont;

/// One glyph of the box font: its code, advance, box width and height and
/// offsets; the box is drawn in `argb` on the glyph image.
struct BoxGlyph {
    std::int32_t code;
    std::int32_t advance;
    std::int32_t width;
    std::int32_t height;
    std::int32_t xoffset = 0;
    std::int32_t yoffset = 0;
    std::uint32_t argb = 0xFFFFFFFF;
};

/// A font of solid boxes laid side by side on one image, glyph numbers in
/// list order, through setGlyph as the loaders call it.
inline std::shared_ptr<BitmapFont> boxFont(const std::vector<BoxGlyph>& glyphs) {
    int width = 1, height = 1;
    for (const auto& g : glyphs) {
        width += g.width + 1;
        height = std::max(height, g.height + 1);
    }
    auto image = std::make_shared<platform::BitmapData>(width, height, true, 0);
    auto font = BitmapFont::create();
    font->reset();
    font->_tileset = std::make_shared<platform::Tileset>(image);
    int x = 0;
    std::int32_t number = 0;
    for (const auto& g : glyphs) {
        image->fillRect({double(x), 0, double(g.width), double(g.height)}, g.argb);
        font->setGlyph(g.code, std::make_shared<platform::Rectangle>(x, 0, g.width, g.height), number++, g.xoffset,
                       g.yoffset, g.advance);
        x += g.width + 1;
    }
    return font;
}

/// Lower-case letters 4 wide advancing 5 (the box leaves one clear column),
/// capitals 5 wide advancing 6, the space advancing 3, "." 1 wide advancing
/// 2, all 8 high: a font whose widths are easy to add up.
inline std::shared_ptr<BitmapFont> simpleFont() {
    std::vector<BoxGlyph> glyphs;
    for (char c = 'a'; c <= 'z'; ++c) glyphs.push_back({c, 5, 4, 8});
    for (char c = 'A'; c <= 'Z'; ++c) glyphs.push_back({c, 6, 5, 8});
    glyphs.push_back({' ', 3, 1, 1, 0, 0, 0x00000000});
    glyphs.push_back({'.', 2, 1, 8});
    return boxFont(glyphs);
}

inline std::string sourcePath(const std::string& relative) {
    const char* src = std::getenv("BRENIC_SOURCE_DIR");
    return std::string(src ? src : ".") + "/" + relative;
}

inline std::vector<std::uint8_t> readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline std::shared_ptr<platform::BitmapData> readPng(const std::string& path) {
    std::string error;
    auto image = platform::decodeImage(readBytes(path), &error);
    if (!image) {
        ADD_FAILURE() << path << ": " << error;
        return nullptr;
    }
    return std::make_shared<platform::BitmapData>(std::move(*image));
}

inline const std::string dejaVuBase = "tests/corvex/graphics/fonts/golden/dejavu-sans-13";

/// The real font files, loaded as the game model loads a font resource.
inline std::shared_ptr<BitmapFont> dejaVuFont() {
    pugi::xml_document description;
    auto parsed = description.load_file(sourcePath(dejaVuBase + ".fnt").c_str());
    if (!parsed) {
        ADD_FAILURE() << parsed.description();
        return nullptr;
    }
    auto font = BitmapFont::create();
    font->loadAngelCode(readPng(sourcePath(dejaVuBase + ".png")), description);
    return font;
}

/// Compares with a golden picture of golden/; BRENIC_UPDATE_GOLDEN=1 rewrites it.
inline void expectGoldenPicture(const platform::BitmapData& picture, const std::string& name) {
    std::string path = sourcePath("tests/corvex/graphics/fonts/golden/" + name);
    std::string error;
    if (std::getenv("BRENIC_UPDATE_GOLDEN")) {
        ASSERT_TRUE(picture.savePng(path, &error)) << error;
    }
    auto want = readPng(path);
    ASSERT_TRUE(want) << path;
    ASSERT_EQ(want->width(), picture.width()) << name;
    ASSERT_EQ(want->height(), picture.height()) << name;
    int differing = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (want->getPixel32(x, y) != picture.getPixel32(x, y)) ++differing;
    EXPECT_EQ(differing, 0) << name << ": pixels differ from the golden picture";
}

}  // namespace font_fixtures
