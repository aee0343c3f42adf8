/*
 * Checks BitmapData's pixel operations against values worked out by hand, the renderer's own
 * blending functions, the straight-alpha formula written out here and stored golden tables.
 * Colours are 32-bit words with alpha in the top byte, then red, green and blue. Images are read
 * and written as straight colour while drawing works on premultiplied words, so many tests write
 * by one route and read by another to see that the exact value survives. The row kernels are also
 * called directly, four and eight pixels at a time, through a global switch that has to be put
 * back afterwards.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "platform/assets/Image.h"
#include "platform/display/BitmapData.h"
#include "platform/display/ColorMatrixFilter.h"
#include "platform/display/Errors.h"
#include "platform/display/PixelBuffer.h"
#include "platform/display/detail/Pixels.h"
#include "platform/display/detail/Renderer.h"
#include "platform/display/detail/Rows.h"

using namespace platform;

TEST(DisplayBitmapData, DefaultsAndOpaqueImages) {
    // Being transparent means that the image has an alpha channel, not that it starts out clear:
    // the default fill is opaque white.
    BitmapData b(3, 2);
    EXPECT_TRUE(b.transparent());
    EXPECT_EQ(b.getPixel32(2, 1), 0xFFFFFFFFu);
    EXPECT_EQ(b.getPixel32(3, 0), 0u) << "outside reads 0";
    EXPECT_EQ(b.getPixel32(-1, 0), 0u);
    // The fill colour has alpha 0, yet it reads back with 0xFF because this image keeps no alpha
    // of its own.
    BitmapData o(2, 2, false, 0x00123456);
    EXPECT_EQ(o.getPixel32(0, 0), 0xFF123456u);
    o.setPixel32(1, 1, 0x10ABCDEF);
    EXPECT_EQ(o.getPixel32(1, 1), 0xFFABCDEFu) << "an opaque image ignores alpha";
    EXPECT_THROW(BitmapData(-1, 4), ArgumentError);
    // A size of zero is allowed, unlike a negative one; every coordinate is then outside and reads
    // 0.
    BitmapData empty(0, 0, true, 0);
    EXPECT_EQ(empty.getPixel32(0, 0), 0u);
}

TEST(DisplayBitmapData, SetPixel32KeepsStraightValuesExactly) {
    BitmapData b(1, 1, true, 0);
    // Low alphas are the hard cases. Premultiplied, 0x01FF8040 becomes 0x01010100, from which the
    // colour can't be recovered, so the straight word itself must be kept. A pixel with alpha 0
    // keeps its colour as well.
    for (uint32_t p : {0x00000000u, 0x00FFFFFFu, 0x01FF8040u, 0x02010203u, 0x7FFFFFFFu, 0x80808080u, 0xFE123456u,
                       0xFFFFFFFFu, 0x05FFFFFFu}) {
        b.setPixel32(0, 0, p);
        EXPECT_EQ(b.getPixel32(0, 0), p);
        EXPECT_EQ(b.getPixel(0, 0), p & 0xFFFFFF);
        auto bytes = b.getPixels(b.rect());
        ASSERT_EQ(bytes.size(), 4u);
        // The bytes come out alpha first, then red, whatever the byte order of the machine's
        // words.
        EXPECT_EQ(bytes[0], p >> 24);
        EXPECT_EQ(bytes[1], (p >> 16) & 0xFF);
    }
    b.setPixel32(5, 5, 0xFF000000u);  // ignored
    // The loop's last value leaves alpha 5 in the pixel, which is where the expected 0x05 comes
    // from.
    b.setPixel(0, 0, 0x123456);
    EXPECT_EQ(b.getPixel32(0, 0), 0x05123456u) << "setPixel keeps alpha";
}

TEST(DisplayBitmapData, PremultipliedRoundTrip) {
    using detail::premultiply;
    using detail::unpremultiply;
    // Every opaque colour survives; for every alpha, premultiplying what
    // unpremultiply gives returns the same premultiplied value.
    for (uint32_t c = 0; c < 256; c += 5) EXPECT_EQ(unpremultiply(premultiply(0xFF000000u | c << 8 | c)), 0xFF000000u | c << 8 | c);
    // The channel stops at the alpha because a premultiplied channel can't exceed it; words beyond
    // that are no premultiplied colours and aren't required to survive.
    for (uint32_t a = 0; a < 256; ++a)
        for (uint32_t c = 0; c <= a; c += 7) {
            uint32_t p = a << 24 | c << 16 | c << 8 | c;
            EXPECT_EQ(premultiply(unpremultiply(p)), p) << std::hex << p;
        }
    // At alpha 0 the colour is gone, and at alpha 1 each channel can only be 0 or 1. That is why
    // the loop above starts from premultiplied words and not from straight ones.
    EXPECT_EQ(premultiply(0x00FFFFFFu), 0u);
    EXPECT_EQ(premultiply(0x01FFFFFFu), 0x01010101u);
}

TEST(DisplayBitmapData, PremultipliedRowsRoundEveryChannelToNearest) {
    // Every alpha with every channel value, in each of the three colour
    // places and with the others at other values, in rows whose lengths
    // leave every remainder after the vector lanes, in place and into
    // another row; against round(c a / 255) worked out here in doubles.
    const auto expected = [](uint32_t p) {
        // Alpha is carried over unscaled and only the three colour channels are multiplied. For
        // alpha 128 and channel 3 the product is 384 / 255 = 1.506, which rounds to 2.
        const uint32_t a = p >> 24;
        uint32_t q = a << 24;
        for (int shift = 0; shift <= 16; shift += 8) {
            const double c = double((p >> shift) & 0xFF) * double(a) / 255.0;
            // How ties are rounded doesn't matter here: c * a / 255 ending in exactly one half
            // would need 2 * c * a, an even number, to equal an odd multiple of 255, which is odd.
            q |= uint32_t(std::floor(c + 0.5)) << shift;
        }
        return q;
    };
    // Red takes the value c directly. Green, c * 7 + 3 modulo 256, also meets each value once
    // because 7 is odd, and blue runs backwards, so for each alpha every colour place sees all 256
    // values in a different order.
    std::vector<uint32_t> all;
    for (uint32_t a = 0; a < 256; ++a)
        for (uint32_t c = 0; c < 256; ++c)
            all.push_back(a << 24 | c << 16 | ((c * 7 + 3) & 0xFF) << 8 | ((255 - c) & 0xFF));
    // The short lengths leave 0, 1, 2 and 3 pixels over after groups of four, and 0 must leave the
    // row alone.
    for (const std::size_t length : {std::size_t{0}, std::size_t{1}, std::size_t{3}, std::size_t{5}, std::size_t{6},
                                     std::size_t{7}, all.size()}) {
        for (const std::size_t start : {std::size_t{0}, std::size_t{1}, std::size_t{2}}) {
            // The full length fits only from start 0; from 1 or 2 the row would run past the end
            // of the vector.
            if (start + length > all.size()) continue;
            // The filler is there so that a pixel the kernel passes over doesn't look like a
            // result.
            std::vector<uint32_t> out(length, 0xDEADBEEFu);
            detail::premultiplyRow(out.data(), all.data() + start, length);
            std::vector<uint32_t> inPlace(all.begin() + std::ptrdiff_t(start), all.begin() + std::ptrdiff_t(start + length));
            detail::premultiplyRow(inPlace.data(), inPlace.data(), length);
            for (std::size_t i = 0; i < length; ++i) {
                const uint32_t p = all[start + i];
                ASSERT_EQ(out[i], expected(p)) << std::hex << p << " at " << std::dec << i << " of " << length;
                ASSERT_EQ(inPlace[i], out[i]) << std::hex << p;
                ASSERT_EQ(detail::premultiply(p), out[i]) << std::hex << p;
            }
        }
    }
}

TEST(DisplayBitmapData, RowKernelsOverPremultipliedPixelsAreTheRenderersOver) {
    // Every alpha with every source channel against every destination
    // channel (the destination's alpha varying too, and beyond its colours so
    // that the sum saturates), in rows whose lengths and starts leave every
    // remainder after the vector lanes: the words of premultiplying the row
    // and compositing it with the renderer's "over", from the straight
    // pixels in one pass (overStraightRow) and from the premultiplied ones
    // (overRow).
    std::vector<uint32_t> src, dst;
    // The sixteen alphas divisible by 17 (0, 17, up to 255) meet every destination value. The
    // others meet six, 0 to 255 in steps of 51, which holds the row at about 1.4 million pairs
    // instead of almost 17 million.
    for (uint32_t a = 0; a < 256; ++a)
        for (uint32_t c = 0; c < 256; ++c)
            for (uint32_t d = 0; d < 256; d += (a % 17 == 0 ? 1 : 51)) {
                src.push_back(a << 24 | c << 16 | ((c * 7 + 3) & 0xFF) << 8 | ((255 - c) & 0xFF));
                dst.push_back(((d * 3 + a) & 0xFF) << 24 | d << 16 | ((255 - d) & 0xFF) << 8 | ((d * 5 + c) & 0xFF));
            }
    // Runs of opaque and of clear sources, which take the vector lanes' own
    // ways (whole lanes of four and of eight wherever the row starts),
    // between translucent ones.
    for (int i = 0; i < 96; ++i) {
        // i % 48 makes blocks of sixteen: opaque, then alpha 0 with a colour left in it, then
        // alpha 0x80. Sixteen in a row hold a whole group of eight wherever the groups begin,
        // since at most seven pixels go by before one starts.
        src.push_back(i % 48 < 16 ? 0xFF102030u + uint32_t(i) : i % 48 < 32 ? 0x00FFFFFFu - uint32_t(i) : 0x80402010u);
        dst.push_back(0xC0605040u + uint32_t(i));
    }
    // Both kernels take destination, source and count. The flag straight decides whether a kernel
    // is handed the stored colours or the row already premultiplied.
    struct Kernel {
        const char* name;
        void (*row)(uint32_t*, const uint32_t*, std::size_t);
        bool straight;
    };
    const Kernel kernels[] = {{"overStraightRow", detail::overStraightRow, true}, {"overRow", detail::overRow, false}};
    // Four pixels a time, then eight where the processor has AVX2.
    const bool eight = detail::useAvx2Rows(true);
    // Runs at the end of the test, also when an ASSERT returns from inside the loops; otherwise
    // later tests would go on with the four-pixel rows.
    const struct Restore {
        ~Restore() { detail::useAvx2Rows(true); }
    } restore;
    for (const bool wide : {false, true}) {
        if (wide && !eight) break;
        detail::useAvx2Rows(wide);
        SCOPED_TRACE(wide ? "eight pixels a time" : "four pixels a time");
        for (const Kernel& k : kernels)
            for (const std::size_t length : {std::size_t{0}, std::size_t{1}, std::size_t{3}, std::size_t{6}, std::size_t{7},
                                             std::size_t{9}, std::size_t{15}, std::size_t{17}, src.size() - 2}) {
                // The longest length is two short of the whole row, so a start of 2 still ends
                // inside it.
                for (const std::size_t start : {std::size_t{0}, std::size_t{1}, std::size_t{2}}) {
                    // expected begins as a copy of the destination because blendPixels writes its
                    // result over the destination it reads.
                    std::vector<uint32_t> premultiplied(length),
                        expected(dst.begin() + std::ptrdiff_t(start), dst.begin() + std::ptrdiff_t(start + length));
                    detail::premultiplyRow(premultiplied.data(), src.data() + start, length);
                    // The renderer's canvas is at most 32767 pixels wide.
                    for (std::size_t at = 0; at < length; at += 4096)
                        detail::blendPixels(expected.data() + at, premultiplied.data() + at,
                                            std::min<std::size_t>(4096, length - at), BlendMode::NORMAL);
                    std::vector<uint32_t> got(dst.begin() + std::ptrdiff_t(start), dst.begin() + std::ptrdiff_t(start + length));
                    k.row(got.data(), k.straight ? src.data() + start : premultiplied.data(), length);
                    for (std::size_t i = 0; i < length; ++i)
                        ASSERT_EQ(got[i], expected[i]) << k.name << ": " << std::hex << src[start + i] << " over "
                                                       << dst[start + i] << " at " << std::dec << i << " of " << length;
                }
            }
    }
}

TEST(DisplayBitmapData, FillRectIsClipped) {
    struct Case { Rectangle r; int count; };
    // On a 4 x 4 image, the rectangle at -2, -2 of size 4 x 4 keeps 2 x 2 pixels inside, and the
    // one at 3, 3 only the corner. The one at 0.5, 0.5 fills a single pixel rather than the four
    // it touches. A negative width or a NaN fills nothing; it is neither turned round nor read as
    // 0.
    const Case cases[] = {
        {{1, 1, 2, 2}, 4}, {{-2, -2, 4, 4}, 4}, {{3, 3, 10, 10}, 1}, {{4, 0, 2, 2}, 0},
        {{0, 0, 0, 5}, 0}, {{0.5, 0.5, 1, 1}, 1}, {{-100, -100, 1000, 1000}, 16}, {{1, 1, -2, 2}, 0},
        {{NAN, 0, 2, 2}, 0},
    };
    for (auto& c : cases) {
        BitmapData b(4, 4, true, 0);
        b.fillRect(c.r, 0x80FF0000u);
        int n = 0;
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x) n += b.getPixel32(x, y) == 0x80FF0000u;
        EXPECT_EQ(n, c.count) << c.r.x << "," << c.r.y << " " << c.r.width << "x" << c.r.height;
    }
}

TEST(DisplayBitmapData, CopyPixelsCases) {
    BitmapData src(3, 3, true, 0);
    src.setPixel32(0, 0, 0xFF112233u);
    src.setPixel32(1, 0, 0x80FF0000u);
    src.setPixel32(2, 2, 0x00ABCDEFu);
    // Plain copy replaces, transparent pixels included.
    BitmapData d(4, 4, true, 0xFF0000FFu);
    d.copyPixels(src, src.rect(), {1, 1});
    EXPECT_EQ(d.getPixel32(1, 1), 0xFF112233u);
    EXPECT_EQ(d.getPixel32(2, 1), 0x80FF0000u);
    EXPECT_EQ(d.getPixel32(3, 3), 0x00ABCDEFu);
    EXPECT_EQ(d.getPixel32(0, 0), 0xFF0000FFu);
    // Negative destination clips the source side.
    BitmapData e(2, 2, true, 0);
    // The source shifts up and to the left by one, so its corner pixel 2, 2 lands on 1, 1, and its
    // first row and column fall outside.
    e.copyPixels(src, src.rect(), {-1, -1});
    EXPECT_EQ(e.getPixel32(1, 1), 0x00ABCDEFu);
    EXPECT_EQ(e.getPixel32(0, 0), 0u);
    // Source rectangle partly outside the source.
    BitmapData f(3, 3, true, 0x11111111u);
    // Destination column 0 stands for source column -1 and is left as it was. The part inside
    // isn't moved up to fill the gap: source column 0 goes to destination column 1.
    f.copyPixels(src, {-1, 0, 2, 1}, {0, 0});
    EXPECT_EQ(f.getPixel32(0, 0), 0x11111111u) << "the outside part copies nothing";
    EXPECT_EQ(f.getPixel32(1, 0), 0xFF112233u);
    // mergeAlpha: straight "over".
    BitmapData g(2, 1, true, 0xFF0000FFu);
    g.copyPixels(src, {0, 0, 2, 1}, {0, 0}, nullptr, nullptr, true);
    EXPECT_EQ(g.getPixel32(0, 0), 0xFF112233u);
    // Alpha 0x80 is 128 of 255, so red becomes 128 (0x80) and the blue below keeps the other 127
    // parts (0x7F).
    EXPECT_EQ(g.getPixel32(1, 0), 0xFF80007Fu);
    // Over a transparent destination the source is unchanged.
    BitmapData h(2, 1, true, 0);
    h.copyPixels(src, {0, 0, 2, 1}, {0, 0}, nullptr, nullptr, true);
    EXPECT_EQ(h.getPixel32(1, 0), 0x80FF0000u);
    // Alpha bitmap: the fade of the drawing context (mask alpha a << 24).
    BitmapData mask(3, 3, true, 0x80000000u);
    BitmapData faded(3, 3, true, 0);
    Point origin(0, 0);
    faded.copyPixels(src, src.rect(), origin, &mask, &origin, true);
    EXPECT_EQ(faded.getPixel32(0, 0), 0x80112233u);
    // The source's alpha is multiplied by the mask's: 128 * 128 / 255 = 64.25, so 0x40. Over a
    // clear destination the colour stays as it was.
    EXPECT_EQ(faded.getPixel32(1, 0), 0x40FF0000u);
    // The alpha bitmap is addressed from alphaPoint; outside it the alpha is 0.
    BitmapData m2(1, 1, true, 0xFF000000u);
    BitmapData k(2, 1, true, 0);
    Point ap(0, 0);
    // The mask is one pixel wide, so the second pixel gets alpha 0. Without merging it is still
    // written, and its red remains in the stored word.
    k.copyPixels(src, {0, 0, 2, 1}, {0, 0}, &m2, &ap, false);
    EXPECT_EQ(k.getPixel32(0, 0), 0xFF112233u);
    EXPECT_EQ(k.getPixel32(1, 0), 0x00FF0000u);
    // Overlapping copy within one image.
    BitmapData s(4, 1, true, 0);
    for (int x = 0; x < 4; ++x) s.setPixel32(x, 0, 0xFF000000u | x);
    // Source and destination overlap by two pixels. A copy from left to right that read its own
    // output would spread pixel 0 along the row; pixel 3 must get what pixel 2 held before.
    s.copyPixels(s, {0, 0, 3, 1}, {1, 0});
    EXPECT_EQ(s.getPixel32(1, 0), 0xFF000000u);
    EXPECT_EQ(s.getPixel32(3, 0), 0xFF000002u);
}

TEST(DisplayBitmapData, CopyChannel) {
    BitmapData src(2, 1, true, 0);
    src.setPixel32(0, 0, 0x11223344u);
    src.setPixel32(1, 0, 0xFFAA0000u);
    struct Case { uint32_t from, to, expect0; };
    const Case cases[] = {
        {BitmapDataChannel::ALPHA, BitmapDataChannel::ALPHA, 0x11FFFFFFu},
        {BitmapDataChannel::RED, BitmapDataChannel::ALPHA, 0x22FFFFFFu},
        {BitmapDataChannel::BLUE, BitmapDataChannel::GREEN, 0xFFFF44FFu},
        {BitmapDataChannel::GREEN, BitmapDataChannel::RED, 0xFF33FFFFu},
    };
    for (auto& c : cases) {
        // The target starts opaque white, so the three channels that aren't written must still
        // read 0xFF. Blue 0x44 copied into green therefore gives 0xFFFF44FF.
        BitmapData d(2, 1);
        d.copyChannel(src, src.rect(), {0, 0}, c.from, c.to);
        EXPECT_EQ(d.getPixel32(0, 0), c.expect0) << c.from << "->" << c.to;
    }
    BitmapData opaque(1, 1, false, 0xFF102030u);
    opaque.copyChannel(src, src.rect(), {0, 0}, BitmapDataChannel::ALPHA, BitmapDataChannel::ALPHA);
    EXPECT_EQ(opaque.getPixel32(0, 0), 0xFF102030u) << "an opaque image has no alpha to set";
}

TEST(DisplayBitmapData, Threshold) {
    BitmapData src(4, 1, true, 0);
    const uint32_t px[] = {0xFF102030u, 0xFF000000u, 0x80FFFFFFu, 0xFF102030u};
    for (int i = 0; i < 4; ++i) src.setPixel32(i, 0, px[i]);
    // thr and mask are passed to threshold, count is the number of matches it must return, and out
    // is the row expected afterwards.
    struct Case { const char* op; uint32_t thr, mask; bool copy; uint32_t count; uint32_t out[4]; };
    const uint32_t K = 0xAAAAAAAAu, C = 0xFF00FF00u;
    // The mask is applied to the pixel before an unsigned comparison. With mask 0xFF000000 only
    // alphas are compared, and 0x80 alone is below 0x90. With copy set, pixels that don't match
    // take the source's value but aren't counted. The unknown operator "~" matches nothing and
    // leaves the destination alone.
    const Case cases[] = {
        {"==", 0xFF102030u, 0xFFFFFFFFu, false, 2, {C, K, K, C}},
        {"!=", 0xFF102030u, 0xFFFFFFFFu, false, 2, {K, C, C, K}},
        {"==", 0xFF102030u, 0xFFFFFFFFu, true, 2, {C, px[1], px[2], C}},
        {"<", 0x90000000u, 0xFF000000u, false, 1, {K, K, C, K}},
        {">=", 0x00100000u, 0x00FF0000u, false, 3, {C, K, C, C}},
        {"<=", 0x00000000u, 0x00FFFFFFu, false, 1, {K, C, K, K}},
        {">", 0xFF102030u, 0xFFFFFFFFu, false, 0, {K, K, K, K}},
        {"~", 0, 0, false, 0, {K, K, K, K}},
    };
    for (auto& c : cases) {
        BitmapData d(4, 1, true, K);
        EXPECT_EQ(d.threshold(src, src.rect(), {0, 0}, c.op, c.thr, C, c.mask, c.copy), c.count) << c.op;
        for (int i = 0; i < 4; ++i) EXPECT_EQ(d.getPixel32(i, 0), c.out[i]) << c.op << " pixel " << i;
    }
    // The colour swap of the scripting interface: the image is its own source.
    BitmapData img(2, 1, true, 0xFF123456u);
    img.setPixel32(1, 0, 0xFF000000u);
    // Reading and writing the same image is allowed. The pixel that doesn't match is copied onto
    // itself and so stays black.
    img.threshold(img, img.rect(), {0, 0}, "==", 0xFF123456u, 0xFFABCDEFu, 0xFFFFFFFFu, true);
    EXPECT_EQ(img.getPixel32(0, 0), 0xFFABCDEFu);
    EXPECT_EQ(img.getPixel32(1, 0), 0xFF000000u);
}

TEST(DisplayBitmapData, GetAndSetPixelsBytes) {
    BitmapData b(3, 2, true, 0);
    b.setPixel32(1, 0, 0x01020304u);
    b.setPixel32(2, 1, 0xA0B0C0D0u);
    // Pixels are stored row by row: the rectangle's first pixel, 1, 0, gives the first four bytes
    // and its last, 2, 1, the final four of 2 * 2 * 4 = 16.
    auto bytes = b.getPixels({1, 0, 2, 2});
    ASSERT_EQ(bytes.size(), 16u);
    EXPECT_EQ((std::vector<uint8_t>(bytes.begin(), bytes.begin() + 4)), (std::vector<uint8_t>{1, 2, 3, 4}));
    EXPECT_EQ((std::vector<uint8_t>(bytes.end() - 4, bytes.end())), (std::vector<uint8_t>{0xA0, 0xB0, 0xC0, 0xD0}));
    BitmapData c(3, 2, true, 0xFFFFFFFFu);
    c.setPixels({1, 0, 2, 2}, bytes);
    EXPECT_EQ(c.getPixel32(1, 0), 0x01020304u);
    EXPECT_EQ(c.getPixel32(2, 1), 0xA0B0C0D0u);
    EXPECT_EQ(c.getPixel32(0, 0), 0xFFFFFFFFu);
    // Short data stops at its end.
    BitmapData s(2, 1, true, 0xFFFFFFFFu);
    // Five bytes are one whole pixel and one byte over. The odd byte isn't enough to write a
    // second pixel, which stays white.
    std::vector<uint8_t> five = {0, 1, 2, 3, 9};
    s.setPixels(s.rect(), five);
    EXPECT_EQ(s.getPixel32(0, 0), 0x00010203u);
    EXPECT_EQ(s.getPixel32(1, 0), 0xFFFFFFFFu);
}

TEST(DisplayBitmapData, ColorMatrixFilterClamps) {
    struct Case { std::vector<double> m; uint32_t in, out; };
    // A matrix has a row of five for each of red, green, blue and alpha: four factors and an
    // offset on the scale 0 to 255. Results are clamped and rounded: doubling 0x90 gives 288 and
    // stops at 0xFF, an offset of -300 stops at 0, and 10.4 and 10.6 become 0x0A and 0x0B. In the
    // grey matrix pure red gives 255 * 0.3086 = 78.7, so 0x4F. An empty matrix yields 0 in every
    // channel, alpha included.
    const Case cases[] = {
        {{}, 0xFF808080u, 0x00000000u},
        {{1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0}, 0x80123456u, 0x80123456u},
        {{2, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 1, 0}, 0xFF90A010u, 0xFFFFFF20u},
        {{1, 0, 0, 0, -300, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0}, 0xFFFFFFFFu, 0xFF00FFFFu},
        {{0, 0, 0, 0, 255, 0, 0, 0, 0, 10.4, 0, 0, 0, 0, 10.6, 0, 0, 0, 1, 0}, 0x40000000u, 0x40FF0A0Bu},
        {{0.3086, 0.6094, 0.082, 0, 0, 0.3086, 0.6094, 0.082, 0, 0, 0.3086, 0.6094, 0.082, 0, 0, 0, 0, 0, 1, 0},
         0xFFFF0000u, 0xFF4F4F4Fu},
        {{1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 255}, 0x00000000u, 0xFF000000u},
    };
    for (auto& c : cases) {
        ColorMatrixFilter f(c.m);
        EXPECT_EQ(f.applyPixel(c.in), c.out) << std::hex << c.in;
        // The same pixel goes through an image as well, so applyFilter must agree with applyPixel
        // and store the straight result exactly.
        BitmapData src(1, 1, true, c.in), dst(1, 1, true, 0);
        dst.applyFilter(src, src.rect(), {0, 0}, f);
        EXPECT_EQ(dst.getPixel32(0, 0), c.out);
    }
}

TEST(DisplayBitmapData, ColorTransformSetter) {
    ColorTransform ct(1, 1, 1, 0.5);
    // Setting a colour turns the multipliers off and puts the colour in the offsets, so the old
    // colour no longer counts. The alpha multiplier stays, and 255 * 0.5 = 127.5 comes out as 0x80
    // below.
    ct.setColor(0x336699);
    EXPECT_EQ(ct.redMultiplier, 0);
    EXPECT_EQ(ct.alphaMultiplier, 0.5);
    EXPECT_EQ(ct.color(), 0x336699u);
    BitmapData b(1, 1, true, 0xFF000000u);
    b.colorTransform(b.rect(), ct);
    EXPECT_EQ(b.getPixel32(0, 0), 0x80336699u);
}

TEST(DisplayBitmapData, DrawThroughMatrixAndColorTransform) {
    BitmapData src(2, 2, true, 0xFFFFFFFFu);
    src.setPixel32(1, 1, 0xFF000000u);
    BitmapData dst(6, 6, true, 0);
    dst.setPixel32(5, 5, 0x03FF8040u);  // a low-alpha pixel the draw does not touch
    // Twice the size and moved by 1, 1: source pixel 0, 0 covers columns and rows 1 and 2 of the
    // target, and source pixel 1, 1 covers 3 and 4. Row and column 0 and 5 stay untouched.
    Matrix m(2, 0, 0, 2, 1, 1);
    // Four multipliers, then four offsets, in the order red, green, blue, alpha. White becomes red
    // 255, green 127.5 rounded to 0x80 and blue 0 + 10; black keeps only the blue offset, 0x0A.
    ColorTransform ct(1, 0.5, 0, 1, 0, 0, 10, 0);
    dst.draw(src, &m, &ct);
    EXPECT_EQ(dst.getPixel32(1, 1), 0xFFFF800Au);
    EXPECT_EQ(dst.getPixel32(2, 2), 0xFFFF800Au);
    EXPECT_EQ(dst.getPixel32(3, 3), 0xFF00000Au);
    EXPECT_EQ(dst.getPixel32(4, 4), 0xFF00000Au);
    EXPECT_EQ(dst.getPixel32(0, 0), 0u);
    EXPECT_EQ(dst.getPixel32(5, 5), 0x03FF8040u) << "untouched pixels keep their exact straight value";
    // A clip rectangle limits the draw.
    BitmapData c(4, 4, true, 0);
    // The enlarged source would cover all four columns; the clip ends before column 2, so that
    // pixel stays clear.
    Rectangle clip(0, 0, 2, 4);
    Matrix big(2, 0, 0, 2, 0, 0);
    c.draw(src, &big, nullptr, BlendMode::NORMAL, &clip);
    EXPECT_EQ(c.getPixel32(1, 1), 0xFFFFFFFFu);
    EXPECT_EQ(c.getPixel32(2, 0), 0u);
    // Drawing onto itself reads the old pixels.
    BitmapData self(2, 1, true, 0);
    self.setPixel32(0, 0, 0xFF00FF00u);
    Matrix right(1, 0, 0, 1, 1, 0);
    self.draw(self, &right);
    EXPECT_EQ(self.getPixel32(1, 0), 0xFF00FF00u);
}

TEST(DisplayBitmapData, CloneDisposeAndPixelView) {
    auto b = std::make_shared<BitmapData>(2, 2, true, 0x11223344u);
    auto c = b->clone();
    c->setPixel32(0, 0, 0);
    EXPECT_EQ(b->getPixel32(0, 0), 0x11223344u);
    PixelBuffer view(b);
    EXPECT_EQ(view.length(), 16u);
    // Pixel 1, 1 of an image two pixels wide, at four bytes a pixel. The place of each channel
    // within the pixel is asked of the view and not assumed.
    size_t at = (1 * 2 + 1) * 4;
    EXPECT_EQ(view.get(at + view.alphaIndex), 0x11);
    EXPECT_EQ(view.get(at + view.redIndex), 0x22);
    EXPECT_EQ(view.get(at + view.blueIndex), 0x44);
    EXPECT_EQ(view.get(999), 0) << "reads beyond the bytes give 0";
    view.set(999, 7);  // ignored
    // The version is noted before the edit because writeBack must change it; that is how a change
    // to the pixels can be noticed from outside.
    uint64_t v = b->version();
    view.set(at + view.greenIndex, 0x99);
    view.writeBack();
    EXPECT_EQ(b->getPixel32(1, 1), 0x11229944u);
    EXPECT_NE(b->version(), v);
    b->dispose();
    EXPECT_FALSE(b->readable());
    // The view was made before dispose and still has to notice it, answering with length 0 and
    // reads of 0 instead of reaching for pixels that are gone.
    EXPECT_EQ(view.length(), 0u);
    EXPECT_EQ(view.get(0), 0);
    b->fillRect({0, 0, 5, 5}, 0);  // harmless
}

TEST(DisplayBitmapData, AWriterThatKnowsItsAlphaLeavesTheOpacityOfEveryPixel) {
    using Wrote = BitmapData::Wrote;
    // Pictures of 70 x 3 pixels (more than one of the search's blocks of 64
    // to a row): opaque or not before, then one pixel written; whether
    // every pixel is opaque after, whatever the writer says it knows.
    struct Case {
        uint32_t before, written;
        int x, y;
        Wrote wrote;
        bool opaqueAfter;
    };
    // Column 69 lies among the 6 pixels left after the first 64 of a row, and row 2 is the last,
    // so these cases need a search that goes right to the end of the picture.
    const Case cases[] = {
        {0xFF102030u, 0xFF405060u, 5, 1, Wrote::OnlyOpaque, true},
        {0xFF102030u, 0xFF405060u, 69, 2, Wrote::Any, true},
        {0xFF102030u, 0x80405060u, 69, 2, Wrote::Translucent, false},
        {0xFF102030u, 0x80405060u, 0, 0, Wrote::Any, false},
        // Translucent before: only the search tells whether what is left
        // is opaque.
        {0x00000000u, 0xFF405060u, 3, 1, Wrote::OnlyOpaque, false},
        {0x7F000000u, 0x7F000000u, 3, 1, Wrote::Translucent, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y) + " of " + std::to_string(c.before));
        auto b = std::make_shared<BitmapData>(70, 3, true, c.before);
        // Asked before the write as well, so an answer remembered from here would show up as wrong
        // afterwards.
        ASSERT_EQ(b->allOpaque(), c.before >> 24 == 0xFF);
        PixelBuffer view(b);
        view.setPixel(c.x, c.y, c.written);
        const uint64_t v = b->version();
        view.writeBack(c.wrote);
        EXPECT_EQ(b->allOpaque(), c.opaqueAfter);
        EXPECT_NE(b->version(), v);
        EXPECT_EQ(b->getPixel32(c.x, c.y), c.written);
        // The premultiplied form is that of the pixels written.
        const uint32_t pre = b->premultiplied()[size_t(c.y) * 70 + size_t(c.x)];
        // Premultiplying scales only the colours, so the alphas must agree for translucent pixels
        // too.
        EXPECT_EQ(pre >> 24, c.written >> 24);
    }
    // A translucent picture made whole by an opaque writer is found opaque.
    auto b = std::make_shared<BitmapData>(70, 3, true, 0x40000000u);
    // Writing through data() goes past the image's own methods, so markChanged has to follow
    // before the image is asked anything about its pixels.
    std::fill_n(b->data(), 70 * 3, 0xFF000000u);
    b->markChanged(Wrote::OnlyOpaque);
    EXPECT_TRUE(b->allOpaque());
}

namespace {
// matrix is an index into kMatrices, so the two included tables belong together and must keep the
// same order. The expected channels are doubles, and the test allows a difference of 1 from them.
struct MatrixGolden { int matrix; uint32_t pixel; double a, r, g, b; };
const MatrixGolden kMatrixGolden[] = {
#include "platform/display/golden/display_colormatrix_golden.inc"
};
const std::vector<double> kMatrices[] = {
#include "platform/display/golden/display_colormatrix_matrices.inc"
};
}  // namespace

TEST(DisplayBitmapData, ColorMatrixAndColorTransformMatchImageMagick) {
    for (auto& g : kMatrixGolden) {
        uint32_t got = ColorMatrixFilter(kMatrices[g.matrix]).applyPixel(g.pixel);
        // In the order of the bytes from the top: the shift 24 - 8 * i below gives 24 for alpha,
        // then 16, 8 and 0 for red, green and blue.
        const double want[4] = {g.a, g.r, g.g, g.b};
        for (int i = 0; i < 4; ++i)
            EXPECT_NEAR(double((got >> (24 - 8 * i)) & 0xFF), want[i], 1.0)
                << "matrix " << g.matrix << " pixel " << std::hex << g.pixel << " channel " << i;
        // The transform's arguments must stay equal to matrix 5 of the table, with its offsets
        // last. The two results are compared as whole words, without the tolerance given to the
        // golden values.
        if (g.matrix == 5) {  // the matrix written as a colour transform
            ColorTransform ct(0.2, 0.4, 0.6, 0.8, 10, -20, 30, 5);
            EXPECT_EQ(ct.apply(g.pixel), got);
        }
    }
}

TEST(DisplayBitmapData, WrapsDecodedPictures) {
    Image img(2, 1, 0x80102030u);
    img.pixels[1] = 0x00FFFFFFu;
    auto b = BitmapData::fromImage(img);
    EXPECT_EQ(b->getPixel32(0, 0), 0x80102030u);
    EXPECT_EQ(b->getPixel32(1, 0), 0x00FFFFFFu);
    EXPECT_TRUE(b->transparent());
    EXPECT_EQ(b->toImage().pixels, img.pixels);
    // Width and height are set without providing pixels to match, and the constructor has to
    // refuse such a picture rather than read past its data.
    Image bad;
    bad.width = 3;
    bad.height = 3;
    EXPECT_THROW(BitmapData{std::move(bad)}, ArgumentError);
}

TEST(DisplayBitmapData, ExtremeRectanglesAndPointsAreHarmless) {
    BitmapData src(4, 4, true, 0xFF00FF00u), dst(4, 4, true, 0);
    // In C++ converting a NaN or a double beyond the range of int to int is undefined, so
    // coordinates must be limited before they are converted. The two values at the edge of the
    // range also test sums such as x + width, which would overflow in int.
    const double bad[] = {NAN, INFINITY, -INFINITY, 1e300, -1e300, 2147483647.0, -2147483648.0};
    for (double v : bad) {
        Rectangle r(v, v, v, v);
        Point p(v, v);
        dst.copyPixels(src, r, p, &src, &p, true);
        dst.copyPixels(src, src.rect(), p);
        dst.copyChannel(src, r, p, BitmapDataChannel::RED, BitmapDataChannel::BLUE);
        dst.threshold(src, r, p, "==", 0);
        dst.fillRect(r, 0x12345678u);
        EXPECT_TRUE(dst.getPixels(r).size() % 4 == 0);
        Matrix m(v, 0, 0, v, v, v);
        dst.draw(src, &m);
    }
    BitmapData big(4, 4, true, 0);
    // The source rectangle starts outside the source and the destination lies far outside the
    // target, so both sides have to be clipped and no pixel lands.
    big.copyPixels(src, {-2, -2, 4, 4}, {1e9, 0});
    EXPECT_EQ(big.getPixel32(0, 0), 0u);
}

namespace {
// The straight "over" of the kit, with the division the formula has.
uint32_t straightOver(uint32_t s, uint32_t d) {
    uint32_t sa = s >> 24, da = d >> 24;
    // When both pixels are clear this line wins over the next, so the result keeps the source's
    // colour and not the destination's. After the two returns sa is at least 1, which keeps den
    // above 0.
    if (sa == 255 || da == 0) return s;
    if (sa == 0) return d;
    // The weights are scaled by 255 to stay whole, so den is 255 times the resulting alpha. For
    // 0x80FF0000 over 0xFF0000FF, ws is 32640, wd is 32385 and den is 65025, which gives red 128,
    // blue 127 and alpha 255. The largest sum, about 255 * 65025, fits in 32 bits.
    uint32_t ws = sa * 255, wd = da * (255 - sa), den = ws + wd;
    auto ch = [&](int sh) { return ((((s >> sh) & 0xFF) * ws + ((d >> sh) & 0xFF) * wd) + den / 2) / den; };
    return ((den + 127) / 255) << 24 | ch(16) << 16 | ch(8) << 8 | ch(0);
}

uint32_t nextRandom(uint32_t& state) {
    // The unsigned product wraps modulo 2^32 by the rules of the language. With the fixed seed the
    // same pixels come up in every run, so a failure can be repeated.
    state = state * 1664525u + 1013904223u;
    return state;
}
}  // namespace

TEST(DisplayBitmapData, MergeAlphaMatchesTheStraightOverFormula) {
    // Onto opaque pixels and onto translucent ones, every alpha, widths that
    // leave ends shorter than a block of pixels.
    uint32_t seed = 7;
    for (int w : {1, 3, 4, 7, 8, 9, 17, 37}) {
        for (bool opaqueBelow : {true, false}) {
            BitmapData src(w, 3, true, 0), dst(w, 3, true, 0);
            for (int y = 0; y < 3; ++y)
                for (int x = 0; x < w; ++x) {
                    uint32_t s = nextRandom(seed);
                    // Random alphas would seldom be exactly 255 or 0, so every fifth column is
                    // forced opaque and columns 1, 8, 15 and so on clear. Column 15 fits both
                    // rules and ends up clear, because that step comes second.
                    if (x % 5 == 0) s |= 0xFF000000u;
                    if (x % 7 == 1) s &= 0x00FFFFFFu;
                    src.setPixel32(x, y, s);
                    uint32_t d = nextRandom(seed);
                    dst.setPixel32(x, y, opaqueBelow ? (d | 0xFF000000u) : d);
                }
            // Worked out before the copy, which overwrites the destination pixels the formula
            // needs.
            std::vector<uint32_t> want;
            for (int y = 0; y < 3; ++y)
                for (int x = 0; x < w; ++x) want.push_back(straightOver(src.getPixel32(x, y), dst.getPixel32(x, y)));
            dst.copyPixels(src, src.rect(), {0, 0}, nullptr, nullptr, true);
            for (int y = 0; y < 3; ++y)
                for (int x = 0; x < w; ++x)
                    ASSERT_EQ(dst.getPixel32(x, y), want[size_t(y * w + x)])
                        << "width " << w << (opaqueBelow ? " onto opaque" : " onto translucent") << " at " << x << ","
                        << y << " source " << std::hex << src.getPixel32(x, y);
        }
    }
    // Within one image, overlapping.
    BitmapData self(12, 1, true, 0xFF102030u);
    for (int x = 0; x < 12; ++x) self.setPixel32(x, 0, x % 2 ? 0x80FF0000u : 0xFF0000FFu);
    std::vector<uint32_t> want(12);
    for (int x = 0; x < 12; ++x) want[size_t(x)] = self.getPixel32(x, 0);
    // self is still unchanged here, so each expected pixel blends two values from before the copy.
    // Columns 0 and 1 receive nothing and keep what they had.
    for (int x = 11; x >= 2; --x) want[size_t(x)] = straightOver(self.getPixel32(x - 2, 0), want[size_t(x)]);
    self.copyPixels(self, {0, 0, 10, 1}, {2, 0}, nullptr, nullptr, true);
    for (int x = 0; x < 12; ++x) EXPECT_EQ(self.getPixel32(x, 0), want[size_t(x)]) << x;
}

TEST(DisplayBitmapData, EachFormIsCurrentWhereItIsRead) {
    // A translucent image composited twice, then read, written and read again
    // through every route: each sees the other's latest pixels, and pixels
    // no composite changed keep their stored value.
    const uint32_t faint = 0x02FF8040u;
    BitmapData img(8, 8, true, 0);
    img.setPixel32(7, 7, faint);
    auto spot = std::make_shared<BitmapData>(2, 2, true, 0x80FF0000u);
    // The 2 x 2 spot lands on columns and rows 1 and 2, then on 4 and 5, so neither draw reaches
    // the faint pixel at 7, 7.
    Matrix at(1, 0, 0, 1, 1, 1), later(1, 0, 0, 1, 4, 4);
    img.draw(*spot, &at);
    img.draw(*spot, &later);
    EXPECT_EQ(img.getPixel32(7, 7), faint);
    EXPECT_EQ(img.getPixel32(1, 1), 0x80FF0000u);
    EXPECT_EQ(img.getPixel32(5, 5), 0x80FF0000u);
    BitmapData copy(8, 8, true, 0);
    copy.copyPixels(img, img.rect(), {0, 0});
    EXPECT_EQ(copy.getPixel32(2, 2), 0x80FF0000u) << "a copy reads what the composites left";
    EXPECT_EQ(copy.getPixel32(7, 7), faint);
    img.setPixel32(1, 1, 0xFF00FF00u);
    BitmapData shown(8, 8, true, 0xFF000000u);
    shown.draw(img);
    EXPECT_EQ(shown.getPixel32(1, 1), 0xFF00FF00u) << "a draw reads what setPixel32 wrote";
    EXPECT_EQ(shown.getPixel32(2, 2), straightOver(0x80FF0000u, 0xFF000000u));
    EXPECT_EQ(img.clone()->getPixel32(5, 5), 0x80FF0000u);
    EXPECT_EQ(img.toImage().pixels[size_t(7 * 8 + 7)], faint);
}

TEST(DisplayBitmapData, OpaquePixelsComposedInPlaceStayExact) {
    // An image whose pixels are all opaque draws in place; a mode that clears
    // some of them turns them into straight translucent pixels, and the image
    // goes on compositing correctly afterwards.
    const uint32_t back = 0xFF4080C0u;
    auto hole = std::make_shared<BitmapData>(2, 1, true, 0x80000000u);
    BitmapData img(4, 1, true, back);
    EXPECT_TRUE(img.allOpaque());
    Matrix at(1, 0, 0, 1, 1, 0);
    img.draw(*hole, &at, nullptr, BlendMode::ERASE);
    // The expected value is made with the renderer's own blend on premultiplied words and turned
    // back to straight colour only for the comparison.
    uint32_t erased = detail::premultiply(back), s = detail::premultiply(0x80000000u);
    detail::blendPixels(&erased, &s, 1, BlendMode::ERASE);
    EXPECT_EQ(img.getPixel32(1, 0), detail::unpremultiply(erased));
    EXPECT_EQ(img.getPixel32(0, 0), back);
    EXPECT_FALSE(img.allOpaque());
    auto red = std::make_shared<BitmapData>(4, 1, true, 0x80FF0000u);
    img.draw(*red);
    // The second blend starts from the premultiplied result of the first, not from its straight
    // reading, so any rounding on the way to straight colour and back must not change the result.
    uint32_t over = detail::premultiply(0x80FF0000u), under = erased;
    detail::blendPixels(&under, &over, 1, BlendMode::NORMAL);
    EXPECT_EQ(img.getPixel32(1, 0), detail::unpremultiply(under));
    img.fillRect(img.rect(), 0xFF000000u);
    EXPECT_TRUE(img.allOpaque()) << "covered with one opaque colour";
    // An opaque image keeps alpha 0xFF whatever is composited.
    BitmapData solid(2, 1, false, back);
    solid.draw(*hole, nullptr, nullptr, BlendMode::ERASE);
    EXPECT_EQ(solid.getPixel32(0, 0) >> 24, 0xFFu);
}
