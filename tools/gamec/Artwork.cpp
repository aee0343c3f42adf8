/*
 * Turns the text sources of a game's artwork into usable data: pixel art into images, glyph
 * drawings into a font page with its XML description, and lists of notes into samples saved as Ogg
 * Vorbis. The parsers keep blank lines in the line list so that every SourceError can give the
 * true line number. The font path runs from readPixelFont to renderFont, which relies on the glyph
 * shapes the first has checked; the sound path runs from synthesize to writeOgg, and both must be
 * given the same rate. Colours are ARGB throughout.
 */
#include "Artwork.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>
#include <stdexcept>

#include "SourceFile.h"

namespace gamec {

namespace {

// Empty lines are kept, so index + 1 is the line number in the source. A trailing carriage return
// is dropped, which lets files with Windows line ends parse the same way.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::string line;
    std::istringstream in(text);
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        out.push_back(line);
    }
    return out;
}

// Six digits give an opaque colour. With eight, the alpha comes last in the text and moves to the
// top byte: "11223380" becomes 0x80112233. On failure argb is left untouched.
bool parseColour(const std::string& hex, std::uint32_t& argb) {
    if (hex.size() != 6 && hex.size() != 8) return false;
    // Checking every character first matters because stoul would accept a sign or a "0x" prefix
    // and stop quietly at the first bad character. At most eight digits remain, so the value fits
    // 32 bits.
    for (char c : hex)
        if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
    const unsigned long v = std::stoul(hex, nullptr, 16);
    if (hex.size() == 6) argb = 0xFF000000u | static_cast<std::uint32_t>(v);
    else argb = (static_cast<std::uint32_t>(v & 0xFF) << 24) | static_cast<std::uint32_t>(v >> 8);
    return true;
}

}  // namespace

// Reads the palette lines up to "pixels", then takes every non-empty line as a row with one
// character per pixel. The result is rectangular, as wide as its first row.
platform::Image readArt(const std::filesystem::path& path, const std::string& shown) {
    const auto all = lines(readText(path, shown));
    std::map<char, std::uint32_t> palette;
    std::vector<std::string> rows;
    int firstRow = 0;
    bool inPixels = false;
    for (std::size_t n = 0; n < all.size(); ++n) {
        const std::string& l = all[n];
        const int lineNo = static_cast<int>(n) + 1;
        if (!inPixels) {
            // Comments exist only in this part. After "pixels" a leading '#' is an ordinary pixel,
            // provided the palette defines it.
            if (l.empty() || l[0] == '#') continue;
            if (l == "pixels") {
                inPixels = true;
                firstRow = lineNo + 1;
                continue;
            }
            std::istringstream words(l);
            std::string word, key, colour;
            // Extraction skips blanks, so a space can't be a palette key. A missing colour stays
            // empty and is refused by parseColour. Naming a key again replaces its earlier colour.
            words >> word >> key >> colour;
            if (word != "palette" || key.size() != 1)
                throw SourceError(shown, lineNo, "expected \"palette C RRGGBB[AA]\" or \"pixels\"");
            std::uint32_t argb = 0;
            if (!parseColour(colour, argb)) throw SourceError(shown, lineNo, "\"" + colour + "\" is not a colour");
            palette[key[0]] = argb;
            continue;
        }
        if (l.empty()) continue;
        if (!rows.empty() && l.size() != rows.front().size())
            throw SourceError(shown, lineNo,
                              "row of " + std::to_string(l.size()) + " pixels, the first has " +
                                  std::to_string(rows.front().size()));
        // Because each character is checked here, the palette lookup that fills the image always
        // finds an entry and never adds a default one.
        for (char c : l)
            if (!palette.count(c))
                throw SourceError(shown, lineNo, std::string("the character '") + c + "' is not in the palette");
        rows.push_back(l);
    }
    if (rows.empty()) throw SourceError(shown, static_cast<int>(all.size()), "no pixels");
    (void)firstRow;
    platform::Image image(static_cast<int>(rows.front().size()), static_cast<int>(rows.size()));
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) image.at(x, y) = palette[rows[y][x]];
    return image;
}

// Repeats each pixel factor times both ways without blending. With factor 3, output columns 3 to 5
// all divide down to source column 1. A factor of 1 or less returns the image unchanged.
platform::Image upscale(const platform::Image& image, int factor) {
    if (factor <= 1) return image;
    platform::Image out(image.width * factor, image.height * factor);
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x) out.at(x, y) = image.at(x / factor, y / factor);
    return out;
}

// The result is always w by h, even where the rectangle leaves the image; those pixels keep what
// the new image starts with. With x = -2, output columns 0 and 1 are skipped and column 2 takes
// source column 0.
platform::Image crop(const platform::Image& image, int x, int y, int w, int h) {
    platform::Image out(w, h);
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i) {
            const int sx = x + i, sy = y + j;
            if (sx >= 0 && sy >= 0 && sx < image.width && sy < image.height) out.at(i, j) = image.at(sx, sy);
        }
    return out;
}

// Overwrites the target, alpha included, so transparent source pixels erase what was there. Parts
// that fall outside the target are dropped.
void blit(platform::Image& to, const platform::Image& from, int x, int y) {
    for (int j = 0; j < from.height; ++j)
        for (int i = 0; i < from.width; ++i) {
            const int tx = x + i, ty = y + j;
            if (tx >= 0 && ty >= 0 && tx < to.width && ty < to.height) to.at(tx, ty) = from.at(i, j);
        }
}

// Expects "height N", then glyphs, each a "glyph" line followed by exactly N rows of '#' and '.'.
// Widths may differ between glyphs but not within one.
PixelFont readPixelFont(const std::filesystem::path& path, const std::string& shown) {
    const auto all = lines(readText(path, shown));
    PixelFont font;
    PixelFont::Glyph* current = nullptr;
    int glyphLine = 0;
    // A glyph's row count is known only when the next glyph starts or the text ends, so this runs
    // at both points and reports the line where the glyph began. Before the first glyph it does
    // nothing.
    auto finish = [&]() {
        if (current && static_cast<int>(current->rows.size()) != font.height)
            throw SourceError(shown, glyphLine,
                              "the glyph has " + std::to_string(current->rows.size()) + " rows, the font " +
                                  std::to_string(font.height));
    };
    for (std::size_t n = 0; n < all.size(); ++n) {
        const std::string& l = all[n];
        const int lineNo = static_cast<int>(n) + 1;
        // A comment needs a space after the '#', since a glyph row may begin with '#' too. A lone
        // "#" is therefore a row one pixel wide.
        if (l.empty() || (l[0] == '#' && l.size() > 1 && l[1] == ' ')) continue;
        if (l.rfind("height ", 0) == 0) {
            // Text that isn't a number gives 0 here and is refused by the range check.
            font.height = std::atoi(l.c_str() + 7);
            if (font.height <= 0 || font.height > 64) throw SourceError(shown, lineNo, "a height from 1 to 64");
            continue;
        }
        if (l.rfind("glyph ", 0) == 0) {
            finish();
            if (font.height == 0) throw SourceError(shown, lineNo, "\"height N\" comes before the glyphs");
            std::string name = l.substr(6);
            PixelFont::Glyph g;
            // A name of one byte is its own code, so a character that takes several bytes in UTF-8
            // is refused. The cast through unsigned char keeps bytes above 127 from turning into
            // huge codes.
            if (name == "space") g.code = ' ';
            else if (name.size() == 1) g.code = static_cast<unsigned char>(name[0]);
            else throw SourceError(shown, lineNo, "a glyph is one character or \"space\"");
            for (const auto& other : font.glyphs)
                if (other.code == g.code) throw SourceError(shown, lineNo, "the glyph " + name + " comes twice");
            // Growing the vector can move the glyphs, so current must be set again after each
            // push_back and the old pointer must not be used in between. That is why finish runs
            // before this.
            font.glyphs.push_back(g);
            current = &font.glyphs.back();
            glyphLine = lineNo;
            continue;
        }
        if (!current) throw SourceError(shown, lineNo, "pixels before the first \"glyph\"");
        for (char c : l)
            if (c != '#' && c != '.') throw SourceError(shown, lineNo, "glyph rows hold only '#' and '.'");
        if (!current->rows.empty() && l.size() != current->rows.front().size())
            throw SourceError(shown, lineNo, "the rows of a glyph are all as wide");
        current->rows.push_back(l);
    }
    finish();
    if (font.glyphs.empty()) throw SourceError(shown, 1, "no glyphs");
    // Lower case falls back on the capitals.
    std::vector<PixelFont::Glyph> extra;
    // The copies are gathered in a separate vector because adding to font.glyphs inside this loop
    // would invalidate it. 'A' (65) supplies 'a' (97) unless the font draws its own.
    for (const auto& g : font.glyphs)
        if (g.code >= 'A' && g.code <= 'Z') {
            const std::uint32_t lower = g.code + ('a' - 'A');
            bool has = std::any_of(font.glyphs.begin(), font.glyphs.end(),
                                   [&](const PixelFont::Glyph& o) { return o.code == lower; });
            if (!has) extra.push_back({lower, g.rows});
        }
    font.glyphs.insert(font.glyphs.end(), extra.begin(), extra.end());
    return font;
}

// Packs the scaled glyphs onto one page and describes it in the XML form of BMFont. The line
// height leaves one scaled blank row above and below each glyph: for height 8 and scale 2 it is
// 20, of which the glyph takes 16 and yoffset 2.
RenderedFont renderFont(const PixelFont& font, const std::string& face, int scale, std::uint32_t color,
                        const std::string& pageFile) {
    const int lineHeight = (font.height + 2) * scale;
    const int pageWidth = 256;
    // Place the glyphs in rows, one pixel apart.
    struct Placed {
        // Points into font.glyphs, which stays unchanged for the whole call.
        const PixelFont::Glyph* g;
        int x, y, w, h;
    };
    std::vector<Placed> placed;
    int x = 0, y = 0;
    for (const auto& g : font.glyphs) {
        const int w = g.rows.empty() ? 0 : static_cast<int>(g.rows.front().size()) * scale;
        const int h = font.height * scale;
        // Each glyph takes w + 1 columns. At width 10 a row holds 23 of them, up to column 253;
        // the next would need 264 and so starts a new row.
        if (x + w + 1 > pageWidth) {
            x = 0;
            y += h + 1;
        }
        placed.push_back({&g, x, y, w, h});
        x += w + 1;
    }
    // Doubles until the last row and its gap fit, so the height is a power of two. One row of
    // 16-pixel glyphs needs 17 and gets 32.
    int pageHeight = 1;
    while (pageHeight < y + font.height * scale + 1) pageHeight *= 2;
    RenderedFont out;
    out.page = platform::Image(pageWidth, pageHeight, 0x00FFFFFFu);
    // Dividing by scale maps each page pixel back to the drawing, so every glyph must have
    // font.height rows of equal width, as readPixelFont ensures. Pixels not drawn keep the page's
    // transparent white.
    for (const auto& p : placed)
        for (int j = 0; j < p.h; ++j)
            for (int i = 0; i < p.w; ++i)
                if (p.g->rows[j / scale][i / scale] == '#') out.page.at(p.x + i, p.y + j) = color;

    std::ostringstream d;
    d << "<?xml version=\"1.0\"?>\n<font>\n";
    d << "  <info face=\"" << face << "\" size=\"" << font.height * scale
      << "\" bold=\"0\" italic=\"0\" charset=\"\" unicode=\"1\" stretchH=\"100\" smooth=\"0\" aa=\"1\" "
         "padding=\"0,0,0,0\" spacing=\"1,1\" outline=\"0\"/>\n";
    d << "  <common lineHeight=\"" << lineHeight << "\" base=\"" << font.height * scale << "\" scaleW=\""
      << pageWidth << "\" scaleH=\"" << pageHeight
      << "\" pages=\"1\" packed=\"0\" alphaChnl=\"0\" redChnl=\"4\" greenChnl=\"4\" blueChnl=\"4\"/>\n";
    d << "  <pages>\n    <page id=\"0\" file=\"" << pageFile << "\"/>\n  </pages>\n";
    d << "  <chars count=\"" << placed.size() << "\">\n";
    // The advance adds one scaled pixel to the width as letter spacing: a glyph 5 wide at scale 2
    // is 10 pixels wide and advances 12.
    for (const auto& p : placed)
        d << "    <char id=\"" << p.g->code << "\" x=\"" << p.x << "\" y=\"" << p.y << "\" width=\"" << p.w
          << "\" height=\"" << p.h << "\" xoffset=\"0\" yoffset=\"" << scale << "\" xadvance=\"" << p.w + scale
          << "\" page=\"0\" chnl=\"15\"/>\n";
    d << "  </chars>\n</font>\n";
    out.description = d.str();
    return out;
}

// Produces mono samples, note after note, scaled by volume. A note whose hz is not above 0 is a
// rest of its full length, a negative length counts as none, and an unknown wave name gives a
// sine.
std::vector<float> synthesize(const std::string& wave, const std::vector<Note>& notes, double volume, int rate) {
    std::vector<float> out;
    // The fixed seed makes the noise the same on every run. The state carries on from note to
    // note, so successive noise notes differ.
    unsigned noise = 0x12345u;
    for (const Note& n : notes) {
        const int count = std::max(0, n.ms) * rate / 1000;
        // The ramp lasts at most 5 ms (220 samples at 44100) and at most a quarter of the note, so
        // the two ramps never overlap. Notes under four samples get none.
        const int fade = std::min(count / 4, rate / 200);
        for (int i = 0; i < count; ++i) {
            double s = 0;
            if (n.hz > 0) {
                const double phase = std::fmod(n.hz * i / rate, 1.0);
                if (wave == "square") s = phase < 0.5 ? 1.0 : -1.0;
                else if (wave == "triangle") s = phase < 0.5 ? 4 * phase - 1 : 3 - 4 * phase;
                else if (wave == "noise") {
                    // The unsigned product wraps by design. Fifteen of its upper bits give 0 to
                    // 32767, which the next line maps onto -1 to 1.
                    noise = noise * 1103515245u + 12345u;
                    s = ((noise >> 16) & 0x7FFF) / 16383.5 - 1.0;
                } else s = std::sin(2 * M_PI * phase);
            }
            // Short ramps at both ends keep the notes from clicking.
            double env = 1.0;
            // The smallest of the three wins: the rise from 0 at the first sample, the level 1,
            // and the fall back to 0 at the last sample.
            if (fade > 0) env = std::min({1.0, double(i) / fade, double(count - 1 - i) / fade});
            out.push_back(static_cast<float>(s * env * volume));
        }
    }
    // Guarantees at least one sample, so an empty tune still gives the encoder something to write.
    if (out.empty()) out.push_back(0.0f);
    return out;
}

// Encodes into a ".part" file beside the target and renames it only after success, so a failed
// encode leaves any earlier file at path as it was.
void writeOgg(const std::filesystem::path& path, const std::vector<float>& samples, int rate) {
    const std::filesystem::path temp = path.string() + ".part";
    SF_INFO info{};
    info.samplerate = rate;
    info.channels = 1;
    info.format = SF_FORMAT_OGG | SF_FORMAT_VORBIS;
    SNDFILE* file = sf_open(temp.c_str(), SFM_WRITE, &info);
    if (!file) throw std::runtime_error("Cannot write " + path.string() + ": " + sf_strerror(nullptr));
    // This call counts frames, which equal samples only because there is one channel.
    const sf_count_t written = sf_writef_float(file, samples.data(), static_cast<sf_count_t>(samples.size()));
    // Closing comes before the check so that the handle is released on both paths, and its result
    // counts because the encoder may still have data to write out at this point.
    const int closed = sf_close(file);
    if (written != static_cast<sf_count_t>(samples.size()) || closed != 0) {
        std::filesystem::remove(temp);
        throw std::runtime_error("Cannot write " + path.string() + ": the encoder failed");
    }
    std::filesystem::rename(temp, path);
}

}  // namespace gamec
