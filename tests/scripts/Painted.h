#pragma once

// What a drawing context put on its target: each filled rectangle, a text's
// image or a plain fill, read back from the target's commands; and fonts of
// solid boxes whose height tells them apart.

#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "com/corvex/graphics/G.h"
#include "com/corvex/graphics/fonts/BitmapFont.h"
#include "com/corvex/models/Font.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Graphics.h"
#include "platform/display/Rectangle.h"
#include "platform/display/Tileset.h"

namespace painted {

struct Shape {
    bool text = false;           ///< a text's image, else a plain fill
    std::uint32_t colour = 0;    ///< the plain fill's colour
    double x = 0, y = 0, w = 0, h = 0;
};

/// A drawing context that draws onto a target of its own.
inline std::shared_ptr<com::corvex::graphics::G> context() {
    auto g = std::make_shared<com::corvex::graphics::G>();
    g->graphics = std::make_shared<platform::Graphics>();
    return g;
}

/// The rectangles on the context's target, in drawing order.
inline std::vector<Shape> shapes(const com::corvex::graphics::G& g) {
    std::vector<Shape> out;
    if (!g.graphics) return out;
    bool text = false;
    std::uint32_t colour = 0;
    for (const auto& c : g.graphics->commands()) {
        if (const auto* f = std::get_if<platform::Graphics::SolidFill>(&c)) text = false, colour = f->color;
        if (std::get_if<platform::Graphics::BitmapFill>(&c)) text = true;
        if (const auto* r = std::get_if<platform::Graphics::Rect>(&c))
            out.push_back({text, text ? 0 : colour & 0xFFFFFFu, r->x, r->y, r->w, r->h});
    }
    return out;
}

/// A font whose characters are solid boxes `height` pixels high, each
/// advancing 5 pixels; its height is its mark in the drawings (and its ID,
/// which keys the context's cache of drawn texts).
inline std::shared_ptr<com::corvex::models::Font> boxFont(int height) {
    const std::int32_t id = 7000 + height;
    const std::string letters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 -+.,!()";
    const int n = static_cast<int>(letters.size());
    auto image = std::make_shared<platform::BitmapData>(n * 5, height, true, 0xFFFFFFFFu);
    auto bitmapFont = com::corvex::graphics::fonts::BitmapFont::create();
    bitmapFont->reset();
    bitmapFont->_tileset = std::make_shared<platform::Tileset>(image);
    for (int i = 0; i < n; ++i)
        bitmapFont->setGlyph(static_cast<unsigned char>(letters[static_cast<std::size_t>(i)]),
                             std::make_shared<platform::Rectangle>(i * 5, 0, 4, height), i, 0, 0, 5);
    auto font = std::make_shared<com::corvex::models::Font>(id, 0, "box" + std::to_string(height), false);
    font->font = bitmapFont;
    font->letterSpacing = 0;
    return font;
}

}  // namespace painted
