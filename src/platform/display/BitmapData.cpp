/*
 * Keeps an image as ARGB words with straight alpha in px_, plus a premultiplied copy in premul_
 * for compositing. While opaque_ is set the two forms are equal and px_ serves both; otherwise two
 * rectangles mark where one copy lags behind the other. Pixel edits clip their area, call
 * writeStraight, write, and then call mayBeTranslucent if an alpha below 0xFF may have been
 * stored. Drawing runs from beginComposite through the Renderer to endComposite. An opaque fill of
 * the whole image is only noted and carried out later.
 */
#include "platform/display/BitmapData.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>

#include "platform/assets/Image.h"
#include "platform/display/BitmapFilter.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/Errors.h"
#include "platform/display/detail/Pixels.h"
#include "platform/display/detail/Renderer.h"
#include "platform/display/detail/Rows.h"

namespace platform {

namespace {
// 268435456 pixels, such as 16384 by 16384, which take 1 GiB per copy at four bytes each.
constexpr long long kMaxBitmapPixels = 1LL << 28;

// Rectangle edges to whole pixels: toward negative infinity, NaN as 0, and
// never beyond the int range.
int toPixel(double v) {
    // Limits of half the int range keep the distance between any two results, at most 2147483646,
    // within an int.
    if (!std::isfinite(v)) return v > 0 ? std::numeric_limits<int>::max() / 2 : (v < 0 ? -(std::numeric_limits<int>::max() / 2) : 0);
    v = std::floor(v);
    const double lim = std::numeric_limits<int>::max() / 2;
    return static_cast<int>(std::clamp(v, -lim, lim));
}

struct IRect {
    int x0, y0, x1, y1;  // half-open
    int w() const { return x1 - x0; }
    int h() const { return y1 - y0; }
    bool empty() const { return x1 <= x0 || y1 <= y0; }
};

// Each edge is floored by itself, not the width, so rectangles that share an edge meet without gap
// or overlap: x 0.6 with width 1.5 covers pixels 0 and 1, and a neighbour at 2.1 begins at 2.
IRect toIRect(const Rectangle& r) {
    int x0 = toPixel(r.x), y0 = toPixel(r.y);
    int x1 = toPixel(r.x + r.width), y1 = toPixel(r.y + r.height);
    return {x0, y0, x1, y1};
}

// A rectangle wholly outside comes back inverted, for example 12 to 10 on a width of 10; callers
// have to test for that before using the size.
IRect clipTo(IRect r, int w, int h) {
    r.x0 = std::max(r.x0, 0); r.y0 = std::max(r.y0, 0);
    r.x1 = std::min(r.x1, w); r.y1 = std::min(r.y1, h);
    return r;
}

// With several bits set the first match in this order wins, and whatever is left counts as alpha.
uint32_t channelShift(uint32_t channel) {
    if (channel & BitmapDataChannel::RED) return 16;
    if (channel & BitmapDataChannel::GREEN) return 8;
    if (channel & BitmapDataChannel::BLUE) return 0;
    return 24;
}

}  // namespace

void detail::holdForDrawing(const BitmapData* b) {
    // Every hold needs its release. Relaxed order is enough for the count itself, but it publishes
    // no pixel writes to another thread.
    if (b) b->drawingRefs_.fetch_add(1, std::memory_order_relaxed);
}

void detail::releaseForDrawing(const BitmapData* b) {
    if (b) b->drawingRefs_.fetch_sub(1, std::memory_order_relaxed);
}

BitmapData::BitmapData(int width, int height, bool transparent, uint32_t fill)
    : w_(width), h_(height), transparent_(transparent) {
    // Multiplied as long long because the int product could overflow before the test: 70000 by
    // 70000 is 4900000000.
    if (width < 0 || height < 0 || static_cast<long long>(width) * height > kMaxBitmapPixels)
        throw ArgumentError("Invalid BitmapData size " + std::to_string(width) + " x " + std::to_string(height) + ".");
    if (!transparent_) fill |= 0xFF000000u;
    px_.assign(size_t(w_) * h_, fill);
    // Comes after px_ is filled, and an image without pixels has nothing translucent whatever the
    // fill.
    if ((fill >> 24) != 0xFF && !px_.empty()) mayBeTranslucent();
}

BitmapData::BitmapData(Image&& image) : w_(image.width), h_(image.height), transparent_(true) {
    // Negative sizes are refused first, since the casts would turn them into huge numbers. The
    // pixels are moved out of the image only after the check.
    if (w_ < 0 || h_ < 0 || image.pixels.size() != size_t(w_) * size_t(h_))
        throw ArgumentError("The picture's pixels do not match its size.");
    px_ = std::move(image.pixels);
    if (!detail::allOpaque(px_.data(), px_.size())) mayBeTranslucent();
}

std::shared_ptr<BitmapData> BitmapData::fromImage(const Image& image) {
    Image copy = image;
    return std::make_shared<BitmapData>(std::move(copy));
}

Image BitmapData::toImage() const {
    Image img;
    img.width = w_;
    img.height = h_;
    // Called for its effect: px_ is copied directly on the next line and may lag behind a
    // composite.
    straight();
    img.pixels = px_;
    return img;
}

uint32_t BitmapData::getPixel(int x, int y) const { return getPixel32(x, y) & 0xFFFFFF; }

uint32_t BitmapData::getPixel32(int x, int y) const {
    // Reading outside gives 0, fully transparent; copyPixels relies on this for the parts its
    // alpha bitmap does not cover.
    if (x < 0 || y < 0 || x >= w_ || y >= h_) return 0;
    return straight()[size_t(y) * w_ + x];
}

void BitmapData::setPixel(int x, int y, uint32_t rgb) {
    if (x < 0 || y < 0 || x >= w_ || y >= h_) return;
    uint32_t& p = writeStraight({x, y, x + 1, y + 1})[size_t(y) * w_ + x];
    // The alpha is kept, so the opacity state cannot change: 0x80112233 set to 0x445566 becomes
    // 0x80445566.
    p = (p & 0xFF000000u) | (rgb & 0xFFFFFF);
}

void BitmapData::setPixel32(int x, int y, uint32_t argb) {
    if (x < 0 || y < 0 || x >= w_ || y >= h_) return;
    writeStraight({x, y, x + 1, y + 1})[size_t(y) * w_ + x] = transparent_ ? argb : (argb | 0xFF000000u);
    // Testing the raw argument is enough, because mayBeTranslucent does nothing on an image
    // without transparency.
    if ((argb >> 24) != 0xFF) mayBeTranslucent();
}

void BitmapData::fillRect(const Rectangle& r, uint32_t argb) {
    IRect c = clipTo(toIRect(r), w_, h_);
    if (c.empty()) return;
    if (!transparent_) argb |= 0xFF000000u;
    // Only an opaque colour over the whole image can wait. A translucent one differs between the
    // two forms, and a partial one needs the old pixels around it.
    if ((argb >> 24) == 0xFF && c.x0 == 0 && c.y0 == 0 && c.x1 == w_ && c.y1 == h_) {
        // Every pixel takes one opaque colour: the two forms are one, and the
        // fill waits for the pixels' next use.
        straightStale_ = premulStale_ = {};
        // Holds even if the image was translucent before, since none of the old pixels survive.
        // premul_ may keep outdated content: it is not read while this is set, and clearing the
        // flag marks all of it stale.
        opaque_ = true;
        fillPending_ = true;
        pendingFill_ = argb;
        ++version_;
        return;
    }
    uint32_t* px = writeStraight({c.x0, c.y0, c.x1, c.y1});
    for (int y = c.y0; y < c.y1; ++y) std::fill_n(px + (size_t(y) * w_ + c.x0), c.w(), argb);
    if ((argb >> 24) != 0xFF) mayBeTranslucent();
}

// Const although px_ changes, because the colours the image stands for are the same before and
// after.
void BitmapData::makeFill() const {
    fillPending_ = false;
    detail::fillRow(px_.data(), px_.size(), pendingFill_);
}

// Cuts the copy to both images, moving the two corners together so that each source pixel keeps
// its destination. A source x of -2 with width 10 and destination 0 becomes source 0, destination
// 2, width 8. The outputs are of use only when the result is true.
bool BitmapData::clipCopy(const BitmapData& src, const Rectangle& srcRect, const Point& dest, int& sx, int& sy,
                          int& dx, int& dy, int& w, int& h) const {
    IRect s = toIRect(srcRect);
    dx = toPixel(dest.x);
    dy = toPixel(dest.y);
    IRect sc = clipTo(s, src.w_, src.h_);
    dx += sc.x0 - s.x0;
    dy += sc.y0 - s.y0;
    sx = sc.x0;
    sy = sc.y0;
    w = sc.w();
    h = sc.h();
    // A destination left of the image skips as many source columns: dx of -3 adds 3 to sx and
    // takes 3 off w.
    if (dx < 0) { sx -= dx; w += dx; dx = 0; }
    if (dy < 0) { sy -= dy; h += dy; dy = 0; }
    w = std::min(w, w_ - dx);
    h = std::min(h, h_ - dy);
    return w > 0 && h > 0;
}

// Takes one of three ways: a plain row copy, "over" onto an opaque image, or the general loop that
// also handles an alpha bitmap. Each has to leave opaque_ false if a translucent pixel was stored.
void BitmapData::copyPixels(const BitmapData& src, const Rectangle& srcRect, const Point& dest,
                            const BitmapData* alphaBitmap, const Point* alphaPoint, bool mergeAlpha) {
    int sx, sy, dx, dy, w, h;
    if (!clipCopy(src, srcRect, dest, sx, sy, dx, dy, w, h)) return;
    // The alpha bitmap is addressed from the source rectangle's own corner.
    int ax0 = 0, ay0 = 0;
    if (alphaBitmap) {
        IRect s = toIRect(srcRect);
        auto fit = [](long long v) { return int(std::clamp<long long>(v, -(1LL << 30), 1LL << 30)); };
        // Clipping that moved the source corner moves the mask by the same amount: source x -2
        // clipped to 0 with an alpha point of 5 starts reading at 7. The sum is made in 64 bits
        // and limited so that adding the column later still fits an int.
        ax0 = fit((alphaPoint ? toPixel(alphaPoint->x) : 0) + (static_cast<long long>(sx) - s.x0));
        ay0 = fit((alphaPoint ? toPixel(alphaPoint->y) : 0) + (static_cast<long long>(sy) - s.y0));
    }
    const uint32_t* in0 = src.straight();
    const bool self = &src == this;
    const bool wasOpaque = opaque_;
    uint32_t* out0 = writeStraight({dx, dy, dx + w, dy + h});
    if (!alphaBitmap && !mergeAlpha) {
        // A plain copy: rows with memmove, bottom-up when a copy within one
        // image moves down. Only a translucent source onto an opaque image
        // needs its alpha set.
        bool up = self && dy > sy;
        // Worked out once for the whole copy; an opaque source needs no alpha set even on an image
        // without transparency.
        bool force = !transparent_ && !src.opaque_;
        // Once one row has shown a translucent pixel the remaining rows are not scanned, as one is
        // enough to settle the flag.
        bool translucent = false;
        for (int i = 0; i < h; ++i) {
            int y = up ? h - 1 - i : i;
            const uint32_t* in = in0 + size_t(sy + y) * src.w_ + sx;
            uint32_t* out = out0 + size_t(dy + y) * w_ + dx;
            if (self)
                std::memmove(out, in, size_t(w) * 4);
            else
                detail::copyRow(out, in, size_t(w));
            if (force)
                for (int x = 0; x < w; ++x) out[x] |= 0xFF000000u;
            else if (wasOpaque && !src.opaque_ && !translucent)
                translucent = !detail::allOpaque(out, size_t(w));
        }
        if (translucent) mayBeTranslucent();
        return;
    }
    // Straight "over" onto pixels that are all opaque leaves them opaque.
    if (mergeAlpha && !alphaBitmap && wasOpaque) {
        std::vector<uint32_t> row(self ? size_t(w) : 0);
        for (int y = 0; y < h; ++y) {
            const uint32_t* in = in0 + size_t(sy + y) * src.w_ + sx;
            if (self) {
                std::copy_n(in, w, row.begin());
                in = row.data();
            }
            detail::overOntoOpaque(out0 + size_t(dy + y) * w_ + dx, in, size_t(w));
        }
        return;
    }
    // Within one image the rows go through a buffer.
    std::vector<uint32_t> row(self ? size_t(w) : 0);
    bool translucent = false;
    for (int y = 0; y < h; ++y) {
        const uint32_t* in = in0 + size_t(sy + y) * src.w_ + sx;
        if (self) {
            std::copy_n(in, w, row.begin());
            in = row.data();
        }
        uint32_t* out = out0 + size_t(dy + y) * w_ + dx;
        if (!alphaBitmap) {  // "over" (a plain copy went above)
            translucent |= detail::overStraightOnto(out, in, size_t(w), !transparent_);
            continue;
        }
        for (int x = 0; x < w; ++x) {
            uint32_t s = in[x];
            uint32_t a = alphaBitmap->getPixel32(ax0 + x, ay0 + y) >> 24;  // 0 outside it
            // The two alphas multiply: 0x80 seen through a mask of 0x80 leaves 0x40. The colour
            // stays as it is because it is straight.
            s = (detail::div255((s >> 24) * a) << 24) | (s & 0xFFFFFF);
            uint32_t r = mergeAlpha ? detail::straightOver(s, out[x]) : s;
            r = transparent_ ? r : (r | 0xFF000000u);
            // Tested after the alpha was forced, so an image without transparency does not report
            // any.
            translucent |= (r >> 24) != 0xFF;
            out[x] = r;
        }
    }
    if (translucent) mayBeTranslucent();
}

// Clips, then hands `each` a writable destination pixel and the source pixel by value, with the
// alpha filled in when the source has none. False means nothing was left to copy and `each` did
// not run. The opacity state is not touched here; the caller settles it afterwards from what its
// function may have written.
template <class Each>
bool BitmapData::eachCopiedPixel(const BitmapData& src, const Rectangle& srcRect, const Point& dest, Each each) {
    int sx, sy, dx, dy, w, h;
    if (!clipCopy(src, srcRect, dest, sx, sy, dx, dy, w, h)) return false;
    const uint32_t* in0 = src.straight();
    uint32_t* out0 = writeStraight({dx, dy, dx + w, dy + h});
    std::vector<uint32_t> row(static_cast<size_t>(w));
    for (int y = 0; y < h; ++y) {
        std::copy_n(in0 + (size_t(sy + y) * src.w_ + sx), w, row.begin());
        uint32_t* out = out0 + size_t(dy + y) * w_ + dx;
        for (int x = 0; x < w; ++x) {
            uint32_t s = row[size_t(x)];
            if (!src.transparent_) s |= 0xFF000000u;
            each(out[x], s);
        }
    }
    return true;
}

void BitmapData::copyChannel(const BitmapData& src, const Rectangle& srcRect, const Point& dest, uint32_t srcChannel,
                             uint32_t destChannel) {
    // The alpha of an image without transparency has to stay 0xFF, so there is nothing to copy
    // into.
    if (destChannel == BitmapDataChannel::ALPHA && !transparent_) return;
    if (!(srcChannel & 15) || !(destChannel & 15)) return;
    uint32_t ss = channelShift(srcChannel), ds = channelShift(destChannel);
    bool copied = eachCopiedPixel(src, srcRect, dest, [ss, ds](uint32_t& out, uint32_t s) {
        uint32_t v = (s >> ss) & 0xFF;
        // Replaces one byte and leaves the other three: red to blue from 0xFF336699 puts 0x33 into
        // the lowest byte.
        out = (out & ~(0xFFu << ds)) | (v << ds);
    });
    // Only a write to the alpha byte can make an opaque image translucent.
    if (copied && ds == 24) mayBeTranslucent();
}

uint32_t BitmapData::threshold(const BitmapData& src, const Rectangle& srcRect, const Point& dest,
                               const std::string& op, uint32_t thr, uint32_t color, uint32_t mask, bool copySource) {
    // The operator is decoded once, not per pixel; an unknown one returns 0 and leaves the image
    // alone.
    int kind;
    if (op == "<") kind = 0;
    else if (op == "<=") kind = 1;
    else if (op == ">") kind = 2;
    else if (op == ">=") kind = 3;
    else if (op == "==") kind = 4;
    else if (op == "!=") kind = 5;
    else return 0;
    // Both sides are masked and compared as unsigned numbers. With mask 0xFF000000, "<" and
    // threshold 0x80000000, the pixel 0x7F123456 compares as 0x7F000000 and passes.
    uint32_t t = thr & mask, count = 0;
    if (!transparent_) color |= 0xFF000000u;
    const bool keepAlpha = transparent_;
    bool copied = eachCopiedPixel(src, srcRect, dest, [&](uint32_t& out, uint32_t s) {
        uint32_t v = s & mask;
        bool pass = kind == 0 ? v < t : kind == 1 ? v <= t : kind == 2 ? v > t : kind == 3 ? v >= t
                  : kind == 4 ? v == t : v != t;
        if (pass) {
            out = color;
            ++count;
        } else if (copySource) {
            out = keepAlpha ? s : (s | 0xFF000000u);
        }
    });
    if (!copied) return 0;
    // Deliberately coarse: it may fire although no such pixel was stored. opaque_ may be false
    // over opaque pixels at the cost of some work, but must not be true over a translucent one.
    if ((color >> 24) != 0xFF || (copySource && !src.opaque_)) mayBeTranslucent();
    return count;
}

// Gives alpha, red, green and blue bytes row by row, so 0x80112233 becomes 80 11 22 33. The
// rectangle is clipped first, and the result is shorter by the pixels that fell outside.
std::vector<uint8_t> BitmapData::getPixels(const Rectangle& r) const {
    IRect c = clipTo(toIRect(r), w_, h_);
    std::vector<uint8_t> out;
    if (c.empty()) return out;
    const uint32_t* px = straight();
    out.reserve(size_t(c.w()) * c.h() * 4);
    for (int y = c.y0; y < c.y1; ++y)
        for (int x = c.x0; x < c.x1; ++x) {
            uint32_t p = px[size_t(y) * w_ + x];
            out.push_back(uint8_t(p >> 24));
            out.push_back(uint8_t(p >> 16));
            out.push_back(uint8_t(p >> 8));
            out.push_back(uint8_t(p));
        }
    return out;
}

// Takes bytes in the order getPixels gives them, counted from the clipped rectangle: a part
// outside the image consumes no input.
void BitmapData::setPixels(const Rectangle& r, const uint8_t* bytes, size_t size) {
    IRect c = clipTo(toIRect(r), w_, h_);
    if (c.empty() || !bytes) return;
    uint32_t* px = writeStraight({c.x0, c.y0, c.x1, c.y1});
    uint32_t alphas = 0xFF;
    size_t i = 0;
    for (int y = c.y0; y < c.y1; ++y)
        for (int x = c.x0; x < c.x1; ++x) {
            // Input that ends early leaves the pixels already written in place. The jump leaves
            // both loops but still reaches the opacity check.
            if (i + 4 > size) goto done;
            uint32_t p = (uint32_t(bytes[i]) << 24) | (uint32_t(bytes[i + 1]) << 16) | (uint32_t(bytes[i + 2]) << 8) |
                         bytes[i + 3];
            // The AND stays 0xFF only if each alpha read was 0xFF.
            alphas &= bytes[i];
            px[size_t(y) * w_ + x] = transparent_ ? p : (p | 0xFF000000u);
            i += 4;
        }
done:
    if (alphas != 0xFF) mayBeTranslucent();
}

void BitmapData::colorTransform(const Rectangle& r, const ColorTransform& ct) {
    IRect c = clipTo(toIRect(r), w_, h_);
    if (c.empty()) return;
    uint32_t* px = writeStraight({c.x0, c.y0, c.x1, c.y1});
    uint32_t alphas = 0xFF000000u;
    for (int y = c.y0; y < c.y1; ++y)
        for (int x = c.x0; x < c.x1; ++x) {
            uint32_t& p = px[size_t(y) * w_ + x];
            p = ct.apply(p);
            if (!transparent_) p |= 0xFF000000u;
            // Gathered after the transform and the forced alpha, so it reflects what is stored.
            alphas &= p;
        }
    if (alphas != 0xFF000000u) mayBeTranslucent();
}

// The source area is copied to a buffer and filtered there before anything is written, so src may
// be this same image. The filter receives a run of pixels without its width and cannot tell which
// ones are neighbours in a column.
void BitmapData::applyFilter(const BitmapData& src, const Rectangle& srcRect, const Point& dest, const BitmapFilter& f) {
    int sx, sy, dx, dy, w, h;
    if (!clipCopy(src, srcRect, dest, sx, sy, dx, dy, w, h)) return;
    const uint32_t* in = src.straight();
    std::vector<uint32_t> buf(size_t(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint32_t s = in[size_t(sy + y) * src.w_ + sx + x];
            buf[size_t(y) * w + x] = src.transparent_ ? s : (s | 0xFF000000u);
        }
    f.applyStraight(buf.data(), buf.size());
    uint32_t* px = writeStraight({dx, dy, dx + w, dy + h});
    uint32_t alphas = 0xFF000000u;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint32_t p = buf[size_t(y) * w + x];
            p = transparent_ ? p : (p | 0xFF000000u);
            alphas &= p;
            px[size_t(dy + y) * w_ + dx + x] = p;
        }
    if (alphas != 0xFF000000u) mayBeTranslucent();
}

void BitmapData::draw(const DisplayObject& source, const Matrix* m, const ColorTransform* ct, BlendMode mode,
                      const Rectangle* clip, bool smoothing) {
    drawImpl(&source, nullptr, m, ct, mode, clip, smoothing);
}

void BitmapData::draw(const BitmapData& source, const Matrix* m, const ColorTransform* ct, BlendMode mode,
                      const Rectangle* clip, bool smoothing) {
    drawImpl(nullptr, &source, m, ct, mode, clip, smoothing);
}

// Shared by both draw forms; exactly one of obj and bmp is set. It estimates the area that may
// change, takes a snapshot if the image is its own source, composites, and passes the area on to
// endComposite.
void BitmapData::drawImpl(const DisplayObject* obj, const BitmapData* bmp, const Matrix* m, const ColorTransform* ct,
                          BlendMode mode, const Rectangle* clip, bool smoothing) {
    if (disposed_ || px_.empty()) return;
    Matrix mm = m ? *m : Matrix();
    ColorTransform cc = ct ? *ct : ColorTransform();
    // The source scrollRect shifts its content as it would on screen.
    if (obj && obj->scrollRect()) mm = Matrix(1, 0, 0, 1, -obj->scrollRect()->x, -obj->scrollRect()->y) * mm;
    // What the draw may touch: the clip, and for an image its bounds (with a
    // pixel for smoothing).
    IRect touched{0, 0, w_, h_};
    if (clip) {
        IRect c = toIRect(*clip);
        // The min and max put the edges in order for a clip of negative size, and one pixel is
        // added on each side.
        touched = clipTo({std::min(c.x0, c.x1) - 1, std::min(c.y0, c.y1) - 1, std::max(c.x0, c.x1) + 1,
                          std::max(c.y0, c.y1) + 1}, w_, h_);
    }
    // Only an image narrows the area by its bounds; for a display object it stays the clip or the
    // whole canvas.
    if (bmp) {
        Rectangle b = mm.transformRect(bmp->rect());
        // Bounds that are not finite say nothing useful, so the wider area stands.
        if (std::isfinite(b.x) && std::isfinite(b.y) && std::isfinite(b.width) && std::isfinite(b.height)) {
            IRect r = toIRect(b);
            // The far side gets two, as flooring dropped a fraction there: bounds from 2.5 to 5.5
            // become 2 to 5 and widen to 1 to 7.
            IRect t = clipTo({r.x0 - 1, r.y0 - 1, r.x1 + 2, r.y1 + 2}, w_, h_);
            touched = clipTo({std::max(t.x0, touched.x0), std::max(t.y0, touched.y0), std::min(t.x1, touched.x1),
                              std::min(t.y1, touched.y1)}, w_, h_);
        }
    }
    // A source that shows this image reads it as it was before the draw.
    std::vector<uint32_t> before;
    if (bmp == this || (obj && mayBeDrawnFrom() && obj->readsBitmap(*this))) {
        const uint32_t* p = premultiplied();
        before.assign(p, p + px_.size());
        // From here premultiplied() returns this snapshot, which must have been taken before the
        // canvas is written.
        drawSource_ = before.data();
    }
    uint32_t* canvas = beginComposite();
    // Assumes the worst until the renderer has reported.
    bool mayHaveCleared = true;
    try {
        detail::Renderer r(canvas, w_, h_);
        // beginComposite does not carry out a waiting fill, so the renderer is given its colour
        // before anything else is drawn.
        if (fillPending_) {
            // The canvas is the straight pixels (the image is opaque).
            r.fillFirst(pendingFill_);
            fillPending_ = false;
        }
        if (clip) r.clipCanvas(*clip);
        if (obj)
            r.renderRoot(*obj, mm, cc, mode);
        else
            r.renderImage(*bmp, mm, cc, mode, smoothing);
        mayHaveCleared = r.mayHaveClearedPixels();
    } catch (...) {
        // The snapshot dies with this call, so the pointer must not outlive it. How far the
        // drawing got is unknown, and the whole image counts as touched.
        drawSource_ = nullptr;
        endComposite({0, 0, w_, h_}, true);
        throw;
    }
    drawSource_ = nullptr;
    endComposite(touched.empty() ? Span{} : Span{touched.x0, touched.y0, touched.x1, touched.y1}, mayHaveCleared);
}

// Grows to the box around both areas, including pixels that neither held: the corners 0,0 and 9,9
// of a 10 by 10 image together mark all 100.
void BitmapData::Span::add(const Span& o) {
    if (o.empty()) return;
    if (empty()) {
        *this = o;
        return;
    }
    x0 = std::min(x0, o.x0);
    y0 = std::min(y0, o.y0);
    x1 = std::max(x1, o.x1);
    y1 = std::max(y1, o.y1);
}

// Brings px_ up to date after a composite into premul_. It expects premul_ at full size, which
// holds because beginComposite builds it before endComposite marks anything here.
void BitmapData::syncStraight() const {
    // Only the pixels a composite changed take the converted value, so the
    // others keep exactly what was stored.
    {
        const Span r = straightStale_;
        for (int y = r.y0; y < r.y1; ++y) {
            uint32_t* row = px_.data() + size_t(y) * w_;
            const uint32_t* pre = premul_.data() + size_t(y) * w_;
            for (int x = r.x0; x < r.x1; ++x) {
                // Equal means the composite left this pixel as it was. Converting it back would
                // lose precision: at alpha 1 a colour channel premultiplies to 0 or 1 and its old
                // value could not be recovered.
                if (pre[x] == detail::premultiply(row[x])) continue;
                uint32_t p = detail::unpremultiply(pre[x]);
                row[x] = transparent_ ? p : (p | 0xFF000000u);
            }
        }
        straightStale_ = {};
    }
}

// Gate for edits of straight pixels. It returns the start of the whole buffer, not of the area,
// and the caller must write only inside r, since that is all that gets converted again. opaque_ is
// left alone, so storing a translucent pixel must be followed by mayBeTranslucent.
uint32_t* BitmapData::writeStraight(const Span& r) {
    // Comes before the premultiplied copy is marked stale: a pixel outdated in both copies would
    // have no current value.
    straight();
    if (!opaque_) premulStale_.add(r);
    ++version_;
    return px_.data();
}

void BitmapData::mayBeTranslucent() {
    // If the flag is already off, writeStraight has marked the changed area and there is nothing
    // more to do.
    if (!transparent_ || !opaque_) return;
    // The waiting colour has to be in px_ now, because premul_ will be built from it.
    if (fillPending_) makeFill();
    opaque_ = false;
    // premul_ was not kept up while the image was opaque, so all of it counts as outdated, not
    // just the last edit.
    premulStale_ = whole();
}

const uint32_t* BitmapData::premultiplied() const {
    // Comes first so that a drawing that reads this image sees it from before the draw, even while
    // its canvas changes.
    if (drawSource_) return drawSource_;
    if (opaque_) return straight();
    syncPremultiplied();
    return premul_.data();
}

void BitmapData::syncPremultiplied() const {
    // The copy not made yet is made whole from the straight pixels, which
    // are current until a composite has written the copy.
    if (premul_.size() != px_.size()) {
        premul_.resize(px_.size());
        // Resizing adds pixels without meaning, so all of them are marked for conversion.
        premulStale_ = whole();
    }
    if (!premulStale_.empty()) {
        const Span r = premulStale_;
        for (int y = r.y0; y < r.y1; ++y) {
            const uint32_t* row = px_.data() + size_t(y) * w_;
            uint32_t* pre = premul_.data() + size_t(y) * w_;
            detail::premultiplyRow(pre + r.x0, row + r.x0, static_cast<size_t>(r.x1 - r.x0));
        }
        premulStale_ = {};
    }
}

// An opaque image is composited straight into px_, saving the second copy. A fill still waiting is
// not made here; the caller has to deal with it.
uint32_t* BitmapData::beginComposite() {
    if (opaque_) return px_.data();
    syncPremultiplied();
    return premul_.data();
}

// The area must cover every pixel the composite wrote, as anything outside it keeps its old
// straight value. The version rises even for an empty area.
void BitmapData::endComposite(const Span& touched, bool mayHaveCleared) {
    ++version_;
    if (touched.empty()) return;
    if (!opaque_) {
        // The conversion back waits until straight pixels are wanted, so several draws in a row
        // pay for it once.
        straightStale_.add(touched);
        return;
    }
    // Composited in place. The normal "over" of anything onto opaque pixels
    // leaves them opaque, so the pixels are looked at only after a mode that
    // can clear them; whatever came out translucent is turned back into
    // straight alpha.
    if (!mayHaveCleared) return;
    bool translucent = false;
    for (int y = touched.y0; y < touched.y1; ++y) {
        uint32_t* row = px_.data() + size_t(y) * w_ + touched.x0;
        const size_t n = size_t(touched.x1 - touched.x0);
        // Opaque rows need no conversion and are passed over quickly.
        if (detail::allOpaque(row, n)) continue;
        for (size_t x = 0; x < n; ++x) {
            if ((row[x] >> 24) == 0xFF) continue;
            uint32_t p = detail::unpremultiply(row[x]);
            row[x] = transparent_ ? p : (p | 0xFF000000u);
            translucent = true;
        }
    }
    // Runs once the rows are straight again, because it marks premul_ to be rebuilt from them.
    if (translucent) mayBeTranslucent();
}

// For a caller that replaces every pixel: the waiting fill and any pending conversion are dropped
// instead of carried out. endOverwrite has to follow when the drawing is complete.
uint32_t* BitmapData::beginOverwrite() {
    fillPending_ = false;
    straightStale_ = {};
    // Should the drawing fail half way, the copy is stale everywhere.
    premulStale_ = opaque_ ? Span{} : whole();
    ++version_;
    return px_.data();
}

// Takes the caller's word that each pixel is now opaque; nothing is scanned here.
void BitmapData::endOverwrite() {
    opaque_ = true;
    premulStale_ = {};
    ++version_;
}

// Settles the state after px_ was written from outside. Translucent turns the flag off without a
// scan, and OnlyOpaque on an opaque image keeps it. Any other case scans, since pixels that were
// not written may still be translucent.
void BitmapData::markChanged(Wrote wrote) {
    straight();
    if (!transparent_)
        for (auto& p : px_) p |= 0xFF000000u;
    if (transparent_) {
        if (wrote == Wrote::Translucent)
            opaque_ = false;
        else if (!(wrote == Wrote::OnlyOpaque && opaque_))
            opaque_ = detail::allOpaque(px_.data(), px_.size());
        // The caller does not say which pixels changed, so the whole copy is redone.
        if (!opaque_) premulStale_ = whole();
    }
    ++version_;
}

std::shared_ptr<BitmapData> BitmapData::clone() const {
    // Starts from an opaque fill so that the new image begins as opaque; the real pixels then
    // replace it. The premultiplied copy is not cloned but made again when needed.
    auto c = std::make_shared<BitmapData>(w_, h_, transparent_, 0xFF000000u);
    c->px_ = std::vector<uint32_t>(straight(), straight() + px_.size());
    c->disposed_ = disposed_;
    // Takes over what is known instead of scanning, and only after the pixels are in place.
    if (!opaque_) c->mayBeTranslucent();
    return c;
}

// Leaves a valid image of size 0 by 0: reads return 0, writes miss, and draws onto it return
// early. The buffers are shrunk as well, because clear alone keeps their memory.
void BitmapData::dispose() {
    px_.clear();
    px_.shrink_to_fit();
    premul_.clear();
    premul_.shrink_to_fit();
    straightStale_ = premulStale_ = {};
    opaque_ = true;
    fillPending_ = false;
    sourceView_.reset();
    w_ = h_ = 0;
    disposed_ = true;
    ++version_;
}

bool BitmapData::savePng(const std::string& path, std::string* error) const {
    auto fail = [&](const std::string& m) {
        if (error) *error = m;
        return false;
    };
    // Covers a disposed image too, whose size is 0.
    if (w_ <= 0 || h_ <= 0) return fail("The image is empty.");
    // The PNG is written from straight alpha, with rows of four bytes per pixel. writePng gives
    // back a message only when it fails.
    if (auto failed = writePng(path, PixelView{straight(), w_, h_, w_ * 4})) return fail(*failed);
    return true;
}

}  // namespace platform
