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

namespace platform {

namespace {
constexpr long long kMaxBitmapPixels = 1LL << 28;

// Rectangle edges to whole pixels: toward negative infinity, NaN as 0, and
// never beyond the int range.
int toPixel(double v) {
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

IRect toIRect(const Rectangle& r) {
    int x0 = toPixel(r.x), y0 = toPixel(r.y);
    int x1 = toPixel(r.x + r.width), y1 = toPixel(r.y + r.height);
    return {x0, y0, x1, y1};
}

IRect clipTo(IRect r, int w, int h) {
    r.x0 = std::max(r.x0, 0); r.y0 = std::max(r.y0, 0);
    r.x1 = std::min(r.x1, w); r.y1 = std::min(r.y1, h);
    return r;
}

uint32_t channelShift(uint32_t channel) {
    if (channel & BitmapDataChannel::RED) return 16;
    if (channel & BitmapDataChannel::GREEN) return 8;
    if (channel & BitmapDataChannel::BLUE) return 0;
    return 24;
}

// Straight-alpha "over" of s on d, rounded to nearest, in integers.
uint32_t over(uint32_t s, uint32_t d) {
    uint32_t sa = s >> 24, da = d >> 24;
    if (sa == 255 || da == 0) return s;
    if (sa == 0) return d;
    uint32_t ws = sa * 255, wd = da * (255 - sa), den = ws + wd;  // weights in 1/255^2
    auto ch = [&](int sh) { return ((((s >> sh) & 0xFF) * ws + ((d >> sh) & 0xFF) * wd) + den / 2) / den; };
    uint32_t a = (den + 127) / 255;
    return (a << 24) | (ch(16) << 16) | (ch(8) << 8) | ch(0);
}
}  // namespace

BitmapData::BitmapData(int width, int height, bool transparent, uint32_t fill)
    : w_(width), h_(height), transparent_(transparent) {
    if (width < 0 || height < 0 || static_cast<long long>(width) * height > kMaxBitmapPixels)
        throw ArgumentError("Invalid BitmapData size " + std::to_string(width) + " x " + std::to_string(height) + ".");
    if (!transparent_) fill |= 0xFF000000u;
    px_.assign(size_t(w_) * h_, fill);
}

BitmapData::BitmapData(Image&& image) : w_(image.width), h_(image.height), transparent_(true) {
    if (w_ < 0 || h_ < 0 || image.pixels.size() != size_t(w_) * size_t(h_))
        throw ArgumentError("The picture's pixels do not match its size.");
    px_ = std::move(image.pixels);
}

std::shared_ptr<BitmapData> BitmapData::fromImage(const Image& image) {
    Image copy = image;
    return std::make_shared<BitmapData>(std::move(copy));
}

Image BitmapData::toImage() const {
    Image img;
    img.width = w_;
    img.height = h_;
    img.pixels = px_;
    return img;
}

uint32_t BitmapData::getPixel(int x, int y) const { return getPixel32(x, y) & 0xFFFFFF; }

uint32_t BitmapData::getPixel32(int x, int y) const {
    if (x < 0 || y < 0 || x >= w_ || y >= h_) return 0;
    return px_[size_t(y) * w_ + x];
}

void BitmapData::setPixel(int x, int y, uint32_t rgb) {
    if (x < 0 || y < 0 || x >= w_ || y >= h_) return;
    uint32_t& p = px_[size_t(y) * w_ + x];
    p = (p & 0xFF000000u) | (rgb & 0xFFFFFF);
    ++version_;
}

void BitmapData::setPixel32(int x, int y, uint32_t argb) {
    if (x < 0 || y < 0 || x >= w_ || y >= h_) return;
    px_[size_t(y) * w_ + x] = transparent_ ? argb : (argb | 0xFF000000u);
    ++version_;
}

void BitmapData::fillRect(const Rectangle& r, uint32_t argb) {
    IRect c = clipTo(toIRect(r), w_, h_);
    if (c.empty()) return;
    if (!transparent_) argb |= 0xFF000000u;
    for (int y = c.y0; y < c.y1; ++y) std::fill_n(px_.begin() + (size_t(y) * w_ + c.x0), c.w(), argb);
    ++version_;
}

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
    if (dx < 0) { sx -= dx; w += dx; dx = 0; }
    if (dy < 0) { sy -= dy; h += dy; dy = 0; }
    w = std::min(w, w_ - dx);
    h = std::min(h, h_ - dy);
    return w > 0 && h > 0;
}

void BitmapData::copyPixels(const BitmapData& src, const Rectangle& srcRect, const Point& dest,
                            const BitmapData* alphaBitmap, const Point* alphaPoint, bool mergeAlpha) {
    int sx, sy, dx, dy, w, h;
    if (!clipCopy(src, srcRect, dest, sx, sy, dx, dy, w, h)) return;
    // The alpha bitmap is addressed from the source rectangle's own corner.
    int ax0 = 0, ay0 = 0;
    if (alphaBitmap) {
        IRect s = toIRect(srcRect);
        auto fit = [](long long v) { return int(std::clamp<long long>(v, -(1LL << 30), 1LL << 30)); };
        ax0 = fit((alphaPoint ? toPixel(alphaPoint->x) : 0) + (static_cast<long long>(sx) - s.x0));
        ay0 = fit((alphaPoint ? toPixel(alphaPoint->y) : 0) + (static_cast<long long>(sy) - s.y0));
    }
    if (!alphaBitmap && !mergeAlpha) {
        // A plain copy: rows with memmove, bottom-up when a copy within one
        // image moves down.
        bool up = &src == this && dy > sy;
        uint32_t force = (transparent_ && src.transparent_) ? 0 : 0xFF000000u;
        for (int i = 0; i < h; ++i) {
            int y = up ? h - 1 - i : i;
            const uint32_t* in = src.px_.data() + size_t(sy + y) * src.w_ + sx;
            uint32_t* out = px_.data() + size_t(dy + y) * w_ + dx;
            std::memmove(out, in, size_t(w) * 4);
            if (force)
                for (int x = 0; x < w; ++x) out[x] |= force;
        }
        ++version_;
        return;
    }
    // Rows are copied through a buffer so that a copy within one image is safe.
    std::vector<uint32_t> row(static_cast<size_t>(w));
    for (int y = 0; y < h; ++y) {
        std::copy_n(src.px_.begin() + (size_t(sy + y) * src.w_ + sx), w, row.begin());
        uint32_t* out = px_.data() + size_t(dy + y) * w_ + dx;
        for (int x = 0; x < w; ++x) {
            uint32_t s = row[size_t(x)];
            if (!src.transparent_) s |= 0xFF000000u;
            if (alphaBitmap) {
                uint32_t a = alphaBitmap->getPixel32(ax0 + x, ay0 + y) >> 24;  // 0 outside it
                s = (detail::div255((s >> 24) * a) << 24) | (s & 0xFFFFFF);
            }
            uint32_t r = mergeAlpha ? over(s, out[x]) : s;
            out[x] = transparent_ ? r : (r | 0xFF000000u);
        }
    }
    ++version_;
}

void BitmapData::copyChannel(const BitmapData& src, const Rectangle& srcRect, const Point& dest, uint32_t srcChannel,
                             uint32_t destChannel) {
    if (destChannel == BitmapDataChannel::ALPHA && !transparent_) return;
    if (!(srcChannel & 15) || !(destChannel & 15)) return;
    int sx, sy, dx, dy, w, h;
    if (!clipCopy(src, srcRect, dest, sx, sy, dx, dy, w, h)) return;
    uint32_t ss = channelShift(srcChannel), ds = channelShift(destChannel);
    std::vector<uint32_t> row(static_cast<size_t>(w));
    for (int y = 0; y < h; ++y) {
        std::copy_n(src.px_.begin() + (size_t(sy + y) * src.w_ + sx), w, row.begin());
        uint32_t* out = px_.data() + size_t(dy + y) * w_ + dx;
        for (int x = 0; x < w; ++x) {
            uint32_t s = row[size_t(x)];
            if (!src.transparent_) s |= 0xFF000000u;
            uint32_t v = (s >> ss) & 0xFF;
            out[x] = (out[x] & ~(0xFFu << ds)) | (v << ds);
        }
    }
    ++version_;
}

uint32_t BitmapData::threshold(const BitmapData& src, const Rectangle& srcRect, const Point& dest,
                               const std::string& op, uint32_t thr, uint32_t color, uint32_t mask, bool copySource) {
    int kind;
    if (op == "<") kind = 0;
    else if (op == "<=") kind = 1;
    else if (op == ">") kind = 2;
    else if (op == ">=") kind = 3;
    else if (op == "==") kind = 4;
    else if (op == "!=") kind = 5;
    else return 0;
    int sx, sy, dx, dy, w, h;
    if (!clipCopy(src, srcRect, dest, sx, sy, dx, dy, w, h)) return 0;
    uint32_t t = thr & mask, count = 0;
    if (!transparent_) color |= 0xFF000000u;
    std::vector<uint32_t> row(static_cast<size_t>(w));
    for (int y = 0; y < h; ++y) {
        std::copy_n(src.px_.begin() + (size_t(sy + y) * src.w_ + sx), w, row.begin());
        uint32_t* out = px_.data() + size_t(dy + y) * w_ + dx;
        for (int x = 0; x < w; ++x) {
            uint32_t s = row[size_t(x)];
            if (!src.transparent_) s |= 0xFF000000u;
            uint32_t v = s & mask;
            bool pass = kind == 0 ? v < t : kind == 1 ? v <= t : kind == 2 ? v > t : kind == 3 ? v >= t
                      : kind == 4 ? v == t : v != t;
            if (pass) {
                out[x] = color;
                ++count;
            } else if (copySource) {
                out[x] = transparent_ ? s : (s | 0xFF000000u);
            }
        }
    }
    ++version_;
    return count;
}

std::vector<uint8_t> BitmapData::getPixels(const Rectangle& r) const {
    IRect c = clipTo(toIRect(r), w_, h_);
    std::vector<uint8_t> out;
    if (c.empty()) return out;
    out.reserve(size_t(c.w()) * c.h() * 4);
    for (int y = c.y0; y < c.y1; ++y)
        for (int x = c.x0; x < c.x1; ++x) {
            uint32_t p = px_[size_t(y) * w_ + x];
            out.push_back(uint8_t(p >> 24));
            out.push_back(uint8_t(p >> 16));
            out.push_back(uint8_t(p >> 8));
            out.push_back(uint8_t(p));
        }
    return out;
}

void BitmapData::setPixels(const Rectangle& r, const uint8_t* bytes, size_t size) {
    IRect c = clipTo(toIRect(r), w_, h_);
    if (c.empty() || !bytes) return;
    size_t i = 0;
    for (int y = c.y0; y < c.y1; ++y)
        for (int x = c.x0; x < c.x1; ++x) {
            if (i + 4 > size) goto done;
            uint32_t p = (uint32_t(bytes[i]) << 24) | (uint32_t(bytes[i + 1]) << 16) | (uint32_t(bytes[i + 2]) << 8) |
                         bytes[i + 3];
            px_[size_t(y) * w_ + x] = transparent_ ? p : (p | 0xFF000000u);
            i += 4;
        }
done:
    ++version_;
}

void BitmapData::colorTransform(const Rectangle& r, const ColorTransform& ct) {
    IRect c = clipTo(toIRect(r), w_, h_);
    if (c.empty()) return;
    for (int y = c.y0; y < c.y1; ++y)
        for (int x = c.x0; x < c.x1; ++x) {
            uint32_t& p = px_[size_t(y) * w_ + x];
            p = ct.apply(p);
            if (!transparent_) p |= 0xFF000000u;
        }
    ++version_;
}

void BitmapData::applyFilter(const BitmapData& src, const Rectangle& srcRect, const Point& dest, const BitmapFilter& f) {
    int sx, sy, dx, dy, w, h;
    if (!clipCopy(src, srcRect, dest, sx, sy, dx, dy, w, h)) return;
    std::vector<uint32_t> buf(size_t(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint32_t s = src.px_[size_t(sy + y) * src.w_ + sx + x];
            buf[size_t(y) * w + x] = src.transparent_ ? s : (s | 0xFF000000u);
        }
    f.applyStraight(buf.data(), buf.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint32_t p = buf[size_t(y) * w + x];
            px_[size_t(dy + y) * w_ + dx + x] = transparent_ ? p : (p | 0xFF000000u);
        }
    ++version_;
}

void BitmapData::draw(const DisplayObject& source, const Matrix* m, const ColorTransform* ct, BlendMode mode,
                      const Rectangle* clip, bool smoothing) {
    drawImpl(&source, nullptr, m, ct, mode, clip, smoothing);
}

void BitmapData::draw(const BitmapData& source, const Matrix* m, const ColorTransform* ct, BlendMode mode,
                      const Rectangle* clip, bool smoothing) {
    drawImpl(nullptr, &source, m, ct, mode, clip, smoothing);
}

void BitmapData::drawImpl(const DisplayObject* obj, const BitmapData* bmp, const Matrix* m, const ColorTransform* ct,
                          BlendMode mode, const Rectangle* clip, bool smoothing) {
    if (disposed_ || px_.empty()) return;
    const uint32_t* before = premultiplied();
    std::vector<uint32_t> work(before, before + px_.size());
    {
        detail::Renderer r(work.data(), w_, h_);
        if (clip) r.clipCanvas(*clip);
        Matrix mm = m ? *m : Matrix();
        ColorTransform cc = ct ? *ct : ColorTransform();
        if (obj) {
            // The source's scrollRect shifts its content as it would on screen.
            if (obj->scrollRect()) mm = Matrix(1, 0, 0, 1, -obj->scrollRect()->x, -obj->scrollRect()->y) * mm;
            r.renderRoot(*obj, mm, cc, mode);
        } else {
            r.renderImage(*bmp, mm, cc, mode, smoothing);
        }
    }
    storePremultiplied(work.data(), before);
}

void BitmapData::storePremultiplied(const uint32_t* after, const uint32_t* before) {
    bool changed = false;
    for (size_t i = 0; i < px_.size(); ++i) {
        if (after[i] == before[i]) continue;
        uint32_t p = detail::unpremultiply(after[i]);
        if (!transparent_) p |= 0xFF000000u;
        px_[i] = p;
        changed = true;
    }
    if (changed) ++version_;
}

const uint32_t* BitmapData::premultiplied() const {
    if (premulVersion_ != version_ || premul_.size() != px_.size()) {
        premul_.resize(px_.size());
        for (size_t i = 0; i < px_.size(); ++i) premul_[i] = detail::premultiply(px_[i]);
        premulVersion_ = version_;
    }
    return premul_.data();
}

void BitmapData::markChanged() {
    if (!transparent_)
        for (auto& p : px_) p |= 0xFF000000u;
    ++version_;
}

std::shared_ptr<BitmapData> BitmapData::clone() const {
    auto c = std::make_shared<BitmapData>(w_, h_, transparent_, 0);
    c->px_ = px_;
    c->disposed_ = disposed_;
    return c;
}

void BitmapData::dispose() {
    px_.clear();
    px_.shrink_to_fit();
    premul_.clear();
    premul_.shrink_to_fit();
    w_ = h_ = 0;
    disposed_ = true;
    ++version_;
}

bool BitmapData::savePng(const std::string& path, std::string* error) const {
    auto fail = [&](const std::string& m) {
        if (error) *error = m;
        return false;
    };
    if (w_ <= 0 || h_ <= 0) return fail("The image is empty.");
    if (auto failed = writePng(path, PixelView{px_.data(), w_, h_, w_ * 4})) return fail(*failed);
    return true;
}

}  // namespace platform
