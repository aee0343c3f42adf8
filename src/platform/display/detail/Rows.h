#pragma once

#include <cstddef>
#include <cstdint>

// Row kernels of the bitmap operations, on ARGB32 words (0xAARRGGBB).
namespace platform::detail {

/// Sets n pixels to one value.
void fillRow(uint32_t* px, size_t n, uint32_t value);
/// Copies n pixels between rows that do not overlap.
void copyRow(uint32_t* dst, const uint32_t* src, size_t n);
/// True when every pixel's alpha is 0xFF.
bool allOpaque(const uint32_t* px, size_t n);
/// Straight-alpha "over" of src onto a row whose pixels are all opaque: each
/// channel becomes round((s a + d (255 - a)) / 255) and alpha stays 0xFF, the
/// general straight "over" where the destination's alpha is 0xFF.
void overOntoOpaque(uint32_t* dst, const uint32_t* src, size_t n);
/// Straight-alpha "over" of n straight pixels onto straight ones of any
/// alpha, each as straightOver() gives it; `opaqueOut` makes every result
/// opaque (a destination without alpha). Answers whether a result is not
/// opaque.
bool overStraightOnto(uint32_t* dst, const uint32_t* src, size_t n, bool opaqueOut);
/// Premultiplies n straight pixels into dst (which may be src), each as
/// premultiply() does.
void premultiplyRow(uint32_t* dst, const uint32_t* src, size_t n);
/// Composites n premultiplied pixels (each channel at most its alpha, as
/// premultiplyRow makes them) over premultiplied ones, the words of
/// pixman's "over": each channel becomes min(255, s + round(d (255 - a) / 255)),
/// a the source's alpha, rounded as div255().
void overRow(uint32_t* dst, const uint32_t* src, size_t n);
/// Composites n straight pixels over premultiplied ones in one pass, as
/// premultiplying them (premultiplyRow) and then pixman's "over" would: each
/// channel becomes min(255, p + round(d (255 - a) / 255)), p the source's
/// premultiplied channel (its alpha for the alpha), rounded as div255().
void overStraightRow(uint32_t* dst, const uint32_t* src, size_t n);
/// Whether overRow and overStraightRow take eight pixels at a time (AVX2)
/// rather than four, asked for `on`: eight only where the processor has
/// AVX2. The words are the same either way; the tests run both. Returns
/// what is in use.
bool useAvx2Rows(bool on);
/// Blends the pixels that are not opaque over an opaque colour (premultiplied
/// pixels, saturating), leaving every pixel opaque.
void flattenOnto(uint32_t* px, size_t n, uint32_t opaqueColor);

}  // namespace platform::detail
