#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/assets/Image.h"

namespace gamec {

/// A picture drawn as text ("art" files of the sample game):
///
///     # a comment
///     palette . 00000000        one character, RRGGBB or RRGGBBAA
///     palette G 3c8c3c
///     pixels
///     GGGG..GG                  rows of palette characters, all as long
///
/// Mistakes (an unknown character, rows of different lengths, a bad colour)
/// are SourceErrors naming the line.
platform::Image readArt(const std::filesystem::path& path, const std::string& shown);

/// Every pixel as a block of `factor` × `factor` pixels.
platform::Image upscale(const platform::Image& image, int factor);

/// The part of `image` at (x, y) of size w × h; outside pixels transparent.
platform::Image crop(const platform::Image& image, int x, int y, int w, int h);

/// Copies `from` into `to` at (x, y), clipped.
void blit(platform::Image& to, const platform::Image& from, int x, int y);

/// A bitmap font drawn as text:
///
///     height 7
///     glyph A
///     .###.
///     #...#      `height` rows of '#' (ink) and '.' per glyph, any width
///     ...
///     glyph space
///
/// "space" names the blank. Lower-case letters without a glyph of their own
/// take the capital's.
struct PixelFont {
    struct Glyph {
        std::uint32_t code = 0;
        std::vector<std::string> rows;
    };
    int height = 0;
    std::vector<Glyph> glyphs;
};
PixelFont readPixelFont(const std::filesystem::path& path, const std::string& shown);

/// The font as an AngelCode (BMFont) XML description and its glyph page,
/// every pixel `scale` × `scale`, the ink in `color` (0xAARRGGBB).
struct RenderedFont {
    std::string description;
    platform::Image page;
};
RenderedFont renderFont(const PixelFont& font, const std::string& face, int scale, std::uint32_t color,
                        const std::string& pageFile);

/// A tune of square, triangle, sine or noise notes: (frequency in Hz, length
/// in ms), frequency 0 a rest. Returns mono samples at `rate`.
struct Note {
    double hz = 0;
    int ms = 0;
};
std::vector<float> synthesize(const std::string& wave, const std::vector<Note>& notes, double volume, int rate);

/// Writes the samples as an Ogg Vorbis file through a temporary file and a
/// rename; throws std::runtime_error when the encoder fails.
void writeOgg(const std::filesystem::path& path, const std::vector<float>& samples, int rate);

}  // namespace gamec
