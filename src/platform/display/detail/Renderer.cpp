#include "platform/display/detail/Renderer.h"

#include <cairo.h>

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <cmath>
#include <vector>

#include "platform/display/BitmapData.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Graphics.h"
#include "platform/display/detail/Pixels.h"
#include "platform/display/detail/Rows.h"
#include "platform/thread/WorkerPool.h"

namespace platform::detail {

// Blend modes, on premultiplied colour (S source, D destination, a their
// alphas, c a colour channel in 0..1; B(s, d) a blend of straight colours):
//
// | mode       | result                                                      |
// |------------|-------------------------------------------------------------|
// | NORMAL     | S + D (1 - Sa)  ("over"); LAYER and SHADER draw as NORMAL,  |
// |            | LAYER after drawing its children into a picture of its own  |
// | ADD        | min(1, S + D) per channel, alpha too (pixman ADD)           |
// | SUBTRACT   | c = max(0, Dc - Sc), alpha = Da                              |
// | MULTIPLY   | separable "over" with B = s d                               |
// | SCREEN     | B = s + d - s d                                             |
// | OVERLAY    | B = hardlight(d, s)                                          |
// | HARDLIGHT  | B = s <= .5 ? 2 s d : screen(2 s - 1, d)                    |
// | DARKEN     | B = min(s, d)                                               |
// | LIGHTEN    | B = max(s, d)                                               |
// | DIFFERENCE | B = |s - d|                                                 |
// | INVERT     | c = Dc + Sa (Da - 2 Dc), alpha = Da: the background inverted |
// |            | by the source's coverage; the source colour is not used     |
// | ALPHA      | D Sa: the background keeps the source's alpha               |
// | ERASE      | D (1 - Sa): the background is erased by the source's alpha  |
//
// "Separable over" is the W3C/PDF compositing of pixman and cairo:
// R = S (1 - Da) + D (1 - Sa) + Sa Da B(S/Sa, D/Da), alpha Sa + Da - Sa Da.
// ALPHA and ERASE act within the rectangle the source covers; outside it the
// background is left alone.
namespace {

cairo_operator_t cairoOperator(BlendMode m) {
    switch (m) {
        case BlendMode::ADD: return CAIRO_OPERATOR_ADD;
        case BlendMode::ALPHA: return CAIRO_OPERATOR_DEST_IN;
        case BlendMode::DARKEN: return CAIRO_OPERATOR_DARKEN;
        case BlendMode::DIFFERENCE: return CAIRO_OPERATOR_DIFFERENCE;
        case BlendMode::ERASE: return CAIRO_OPERATOR_DEST_OUT;
        case BlendMode::HARDLIGHT: return CAIRO_OPERATOR_HARD_LIGHT;
        case BlendMode::LIGHTEN: return CAIRO_OPERATOR_LIGHTEN;
        case BlendMode::MULTIPLY: return CAIRO_OPERATOR_MULTIPLY;
        case BlendMode::OVERLAY: return CAIRO_OPERATOR_OVERLAY;
        case BlendMode::SCREEN: return CAIRO_OPERATOR_SCREEN;
        default: return CAIRO_OPERATOR_OVER;
    }
}

bool isCustom(BlendMode m) { return m == BlendMode::SUBTRACT || m == BlendMode::INVERT; }
bool isNormal(BlendMode m) { return m == BlendMode::NORMAL || m == BlendMode::LAYER || m == BlendMode::SHADER; }

void customBlend(uint32_t* dst, const uint32_t* src, size_t n, BlendMode m) {
    for (size_t i = 0; i < n; ++i) {
        uint32_t s = src[i], d = dst[i];
        uint32_t sa = s >> 24, da = d >> 24;
        if (sa == 0) continue;
        uint32_t out = d & 0xFF000000u;
        for (int sh = 0; sh <= 16; sh += 8) {
            int sc = (s >> sh) & 0xFF, dc = (d >> sh) & 0xFF, r;
            if (m == BlendMode::SUBTRACT) {
                r = std::max(0, dc - sc);
            } else {
                r = dc + static_cast<int>(std::lround(static_cast<int>(sa) * (static_cast<int>(da) - 2 * dc) / 255.0));
                r = std::clamp(r, 0, static_cast<int>(da));
            }
            out |= static_cast<uint32_t>(r) << sh;
        }
        dst[i] = out;
    }
}

cairo_matrix_t toCairo(const Matrix& m) {
    cairo_matrix_t c;
    cairo_matrix_init(&c, m.a, m.b, m.c, m.d, m.tx, m.ty);
    return c;
}

Matrix inverse(Matrix m) {
    m.invert();
    return m;
}

bool invertible(const Matrix& m) {
    double det = m.a * m.d - m.b * m.c;
    return det != 0 && std::isfinite(det) && std::isfinite(m.tx) && std::isfinite(m.ty);
}

cairo_surface_t* imageSurface(const BitmapData& b) {
    // cairo only reads from a source surface.
    auto* data = reinterpret_cast<unsigned char*>(const_cast<uint32_t*>(b.premultiplied()));
    return cairo_image_surface_create_for_data(data, CAIRO_FORMAT_ARGB32, b.width(), b.height(), b.width() * 4);
}

void toStraight(uint32_t* px, size_t n, std::vector<uint32_t>& out) {
    out.resize(n);
    for (size_t i = 0; i < n; ++i) out[i] = unpremultiply(px[i]);
}

// --- vector drawing ---------------------------------------------------------

struct PathOp {
    enum Kind { MOVE, LINE, CURVE, CLOSE } kind;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0, x3 = 0, y3 = 0;
};
using Path = std::vector<PathOp>;

void emit(cairo_t* cr, const Path& p) {
    for (auto& op : p) {
        switch (op.kind) {
            case PathOp::MOVE: cairo_move_to(cr, op.x1, op.y1); break;
            case PathOp::LINE: cairo_line_to(cr, op.x1, op.y1); break;
            case PathOp::CURVE: cairo_curve_to(cr, op.x1, op.y1, op.x2, op.y2, op.x3, op.y3); break;
            case PathOp::CLOSE: cairo_close_path(cr); break;
        }
    }
}

void ellipsePath(Path& p, double cx, double cy, double rx, double ry) {
    // Four cubic arcs; k is the usual circle constant.
    const double k = 0.5522847498307936;
    p.push_back({PathOp::MOVE, cx + rx, cy});
    p.push_back({PathOp::CURVE, cx + rx, cy + k * ry, cx + k * rx, cy + ry, cx, cy + ry});
    p.push_back({PathOp::CURVE, cx - k * rx, cy + ry, cx - rx, cy + k * ry, cx - rx, cy});
    p.push_back({PathOp::CURVE, cx - rx, cy - k * ry, cx - k * rx, cy - ry, cx, cy - ry});
    p.push_back({PathOp::CURVE, cx + k * rx, cy - ry, cx + rx, cy - k * ry, cx + rx, cy});
    p.push_back({PathOp::CLOSE});
}

void roundRectPath(Path& p, double x, double y, double w, double h, double ew, double eh) {
    double rx = std::min(std::abs(ew) / 2, std::abs(w) / 2), ry = std::min(std::abs(eh) / 2, std::abs(h) / 2);
    if (!(rx > 0) || !(ry > 0)) {
        p.push_back({PathOp::MOVE, x, y});
        p.push_back({PathOp::LINE, x + w, y});
        p.push_back({PathOp::LINE, x + w, y + h});
        p.push_back({PathOp::LINE, x, y + h});
        p.push_back({PathOp::CLOSE});
        return;
    }
    const double k = 0.5522847498307936;
    double r = x + w, b = y + h;
    p.push_back({PathOp::MOVE, x + rx, y});
    p.push_back({PathOp::LINE, r - rx, y});
    p.push_back({PathOp::CURVE, r - rx + k * rx, y, r, y + ry - k * ry, r, y + ry});
    p.push_back({PathOp::LINE, r, b - ry});
    p.push_back({PathOp::CURVE, r, b - ry + k * ry, r - rx + k * rx, b, r - rx, b});
    p.push_back({PathOp::LINE, x + rx, b});
    p.push_back({PathOp::CURVE, x + rx - k * rx, b, x, b - ry + k * ry, x, b - ry});
    p.push_back({PathOp::LINE, x, y + ry});
    p.push_back({PathOp::CURVE, x, y + ry - k * ry, x + rx - k * rx, y, x + rx, y});
    p.push_back({PathOp::CLOSE});
}

class GraphicsPlayer {
public:
    GraphicsPlayer(cairo_t* cr, const Matrix& m, double alpha, bool hit)
        : cr_(cr), m_(toCairo(m)), alpha_(alpha), hit_(hit) {}

    void play(const Graphics& g) {
        // cairo flattens curves to chords inside them; its default tolerance
        // of 0.1 pixel visibly shrinks small circles.
        cairo_set_tolerance(cr_, 0.02);
        for (auto& c : g.commands()) std::visit([this](auto& cmd) { on(cmd); }, c);
        flush();
    }

private:
    using Fill = std::variant<std::monostate, Graphics::SolidFill, Graphics::BitmapFill, Graphics::GradientFill>;
    struct Stroke { Graphics::LineStyle style; Path path; };

    void on(const Graphics::LineStyle& s) {
        line_ = s;
        hasLine_ = true;
        strokes_.push_back({s, {}});
        strokes_.back().path.push_back({PathOp::MOVE, penX_, penY_});
    }
    void on(const Graphics::NoLine&) { hasLine_ = false; }
    void on(const Graphics::SolidFill& f) { beginFill(f); }
    void on(const Graphics::BitmapFill& f) { beginFill(f); }
    void on(const Graphics::GradientFill& f) { beginFill(f); }
    void on(const Graphics::EndFill&) { flush(); fill_ = std::monostate{}; }
    static bool ok(std::initializer_list<double> v) {
        for (double d : v)
            if (!std::isfinite(d)) return false;
        return true;
    }

    // Commands with coordinates that are not finite are left out: cairo
    // would stop drawing altogether.
    void on(const Graphics::MoveTo& c) {
        if (!ok({c.x, c.y})) return;
        add({PathOp::MOVE, c.x, c.y});
        penX_ = c.x; penY_ = c.y;
    }
    void on(const Graphics::LineTo& c) {
        if (!ok({c.x, c.y})) return;
        add({PathOp::LINE, c.x, c.y});
        penX_ = c.x; penY_ = c.y;
    }
    void on(const Graphics::CurveTo& c) {
        if (!ok({c.cx, c.cy, c.x, c.y})) return;
        double x0 = penX_, y0 = penY_;
        add({PathOp::CURVE, x0 + 2.0 / 3 * (c.cx - x0), y0 + 2.0 / 3 * (c.cy - y0), c.x + 2.0 / 3 * (c.cx - c.x),
             c.y + 2.0 / 3 * (c.cy - c.y), c.x, c.y});
        penX_ = c.x; penY_ = c.y;
    }
    void on(const Graphics::Rect& r) {
        if (!ok({r.x, r.y, r.w, r.h})) return;
        Path p;
        roundRectPath(p, r.x, r.y, r.w, r.h, 0, 0);
        addShape(p, r.x, r.y);
    }
    void on(const Graphics::RoundRect& r) {
        if (!ok({r.x, r.y, r.w, r.h, r.ew, r.eh})) return;
        Path p;
        roundRectPath(p, r.x, r.y, r.w, r.h, r.ew, r.eh);
        addShape(p, r.x, r.y);
    }
    void on(const Graphics::Ellipse& e) {
        if (!ok({e.x, e.y, e.w, e.h})) return;
        Path p;
        ellipsePath(p, e.x + e.w / 2, e.y + e.h / 2, e.w / 2, e.h / 2);
        addShape(p, e.x + e.w, e.y + e.h / 2);
    }

    template <class F> void beginFill(const F& f) {
        flush();
        fill_ = f;
        fillPath_.push_back({PathOp::MOVE, penX_, penY_});
    }
    void add(const PathOp& op) {
        if (fill_.index() != 0) fillPath_.push_back(op);
        if (hasLine_ && !strokes_.empty()) strokes_.back().path.push_back(op);
    }
    void addShape(const Path& p, double penX, double penY) {
        if (fill_.index() != 0) fillPath_.insert(fillPath_.end(), p.begin(), p.end());
        if (hasLine_ && !strokes_.empty()) strokes_.back().path.insert(strokes_.back().path.end(), p.begin(), p.end());
        penX_ = penX; penY_ = penY;
        on(Graphics::MoveTo{penX, penY});
    }

    void flush() {
        if (fill_.index() != 0 && fillPath_.size() > 1) fillNow();
        fillPath_.clear();
        if (fill_.index() != 0) fillPath_.push_back({PathOp::MOVE, penX_, penY_});
        for (auto& s : strokes_)
            if (s.path.size() > 1) strokeNow(s);
        strokes_.clear();
        if (hasLine_) {
            strokes_.push_back({line_, {}});
            strokes_.back().path.push_back({PathOp::MOVE, penX_, penY_});
        }
    }

    void fillNow() {
        cairo_save(cr_);
        cairo_set_matrix(cr_, &m_);
        cairo_new_path(cr_);
        emit(cr_, fillPath_);
        cairo_set_fill_rule(cr_, CAIRO_FILL_RULE_EVEN_ODD);
        if (auto* s = std::get_if<Graphics::SolidFill>(&fill_)) {
            setColor(s->color, s->alpha);
            cairo_fill(cr_);
        } else if (auto* b = std::get_if<Graphics::BitmapFill>(&fill_)) {
            if (b->bitmap && b->bitmap->readable() && b->bitmap->width() > 0 && b->bitmap->height() > 0 &&
                invertible(b->matrix)) {
                cairo_surface_t* surf = imageSurface(*b->bitmap);
                cairo_pattern_t* pat = cairo_pattern_create_for_surface(surf);
                cairo_matrix_t pm = toCairo(inverse(b->matrix));
                cairo_pattern_set_matrix(pat, &pm);
                cairo_pattern_set_extend(pat, b->repeat ? CAIRO_EXTEND_REPEAT : CAIRO_EXTEND_PAD);
                cairo_pattern_set_filter(pat, b->smooth ? CAIRO_FILTER_BILINEAR : CAIRO_FILTER_NEAREST);
                cairo_set_source(cr_, pat);
                if (alpha_ >= 1) {
                    cairo_fill(cr_);
                } else {
                    cairo_clip(cr_);
                    cairo_paint_with_alpha(cr_, alpha_);
                }
                cairo_pattern_destroy(pat);
                cairo_surface_destroy(surf);
            }
        } else if (auto* gr = std::get_if<Graphics::GradientFill>(&fill_); gr && invertible(gr->matrix)) {
            cairo_pattern_t* pat = gr->type == Graphics::GradientType::LINEAR
                                       ? cairo_pattern_create_linear(-819.2, 0, 819.2, 0)
                                       : cairo_pattern_create_radial(0, 0, 0, 0, 0, 819.2);
            size_t n = std::min({gr->colors.size(), gr->alphas.size(), gr->ratios.size()});
            for (size_t i = 0; i < n; ++i) {
                uint32_t c = gr->colors[i];
                cairo_pattern_add_color_stop_rgba(pat, std::clamp(gr->ratios[i] / 255.0, 0.0, 1.0),
                                                  ((c >> 16) & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0,
                                                  (c & 0xFF) / 255.0, hit_ ? 1.0 : std::clamp(gr->alphas[i], 0.0, 1.0) * alpha_);
            }
            cairo_matrix_t pm = toCairo(inverse(gr->matrix));
            cairo_pattern_set_matrix(pat, &pm);
            cairo_pattern_set_extend(pat, gr->spread == Graphics::SpreadMethod::REPEAT    ? CAIRO_EXTEND_REPEAT
                                          : gr->spread == Graphics::SpreadMethod::REFLECT ? CAIRO_EXTEND_REFLECT
                                                                                          : CAIRO_EXTEND_PAD);
            cairo_set_source(cr_, pat);
            cairo_fill(cr_);
            cairo_pattern_destroy(pat);
        }
        cairo_restore(cr_);
    }

    void strokeNow(const Stroke& s) {
        cairo_save(cr_);
        cairo_set_matrix(cr_, &m_);
        cairo_new_path(cr_);
        emit(cr_, s.path);
        setColor(s.style.color, s.style.alpha);
        cairo_set_line_cap(cr_, s.style.caps == Graphics::Caps::NONE     ? CAIRO_LINE_CAP_BUTT
                                : s.style.caps == Graphics::Caps::SQUARE ? CAIRO_LINE_CAP_SQUARE
                                                                         : CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(cr_, s.style.joints == Graphics::Joints::MITER   ? CAIRO_LINE_JOIN_MITER
                                 : s.style.joints == Graphics::Joints::BEVEL ? CAIRO_LINE_JOIN_BEVEL
                                                                             : CAIRO_LINE_JOIN_ROUND);
        cairo_set_miter_limit(cr_, s.style.miterLimit > 1 ? s.style.miterLimit : 1);
        if (s.style.thickness > 0) {
            cairo_set_line_width(cr_, std::min(s.style.thickness, 255.0));
        } else {
            // A hairline: one device pixel whatever the scale.
            cairo_identity_matrix(cr_);
            cairo_set_line_width(cr_, 1);
        }
        cairo_stroke(cr_);
        cairo_restore(cr_);
    }

    void setColor(uint32_t c, double a) {
        // Hit tests see the geometry: a fill of alpha 0 still takes the mouse.
        double al = hit_ ? 1.0 : (std::isnan(a) ? 1.0 : std::clamp(a, 0.0, 1.0)) * alpha_;
        cairo_set_source_rgba(cr_, ((c >> 16) & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0, (c & 0xFF) / 255.0, al);
    }

    cairo_t* cr_;
    cairo_matrix_t m_;
    double alpha_;
    bool hit_;
    Fill fill_;
    Path fillPath_;
    std::vector<Stroke> strokes_;
    Graphics::LineStyle line_{};
    bool hasLine_ = false;
    double penX_ = 0, penY_ = 0;
};

}  // namespace

// What the renderer keeps of a bitmap it drew at whole pixels.
struct SourceView {
    // The version last composited from the straight pixels, its
    // premultiplied copy not made.
    uint64_t straightVersion = 0;
};

namespace {

// A clip in canvas pixels: the box, and whether the clip is exactly that box
// (every clip so far was a rectangle on whole pixels).
struct ClipBox {
    int x0, y0, x1, y1;
    bool exact;
};

bool wholePixels(double v) { return std::isfinite(v) && v == std::floor(v) && std::abs(v) < 1e9; }
bool integerTranslation(const Matrix& m) {
    return m.a == 1 && m.b == 0 && m.c == 0 && m.d == 1 && wholePixels(m.tx) && wholePixels(m.ty);
}
}  // namespace

struct Renderer::Impl {
    uint32_t* px;
    int w, h;
    cairo_surface_t* surface;
    cairo_t* cr;
    // The draw root, and the matrix from its local space to this canvas, so
    // that masks elsewhere in the tree can be placed.
    const DisplayObject* root = nullptr;
    Matrix rootToCanvas;
    bool hitTest = false;
    bool otherModeComposited = false;
    // The clip as cairo holds it, and the ones save() put aside.
    ClipBox clip;
    std::vector<ClipBox> saved;

    // The fill that fillFirst() asked for, not made yet.
    bool fillPending = false;
    uint32_t fillColour = 0;

    // Bitmaps drawn at whole pixels under an exact clip, in drawing order:
    // each a source rectangle copied or composited onto a box of the canvas.
    // They are kept until something else needs the canvas and then drawn
    // band of rows by band, each band's rows taking every blit in order
    // (the same words as drawing them one after the other), the bands of a
    // large batch on the worker pool.
    struct Blit {
        const uint32_t* src;  // the source pixel at the box's top-left corner
        size_t stride;        // the source's row length, in pixels
        int x0, y0, x1, y1;   // the canvas box, half-open
        enum Kind : uint8_t { Copy, Over, OverStraight } kind;
    };
    std::vector<Blit> blits;
    size_t blitPixels = 0;
    int blitX0 = 0, blitY0 = 0, blitX1 = 0, blitY1 = 0;

    void addBlit(const Blit& b) {
        if (blits.empty()) {
            blitX0 = b.x0, blitY0 = b.y0, blitX1 = b.x1, blitY1 = b.y1;
        } else {
            blitX0 = std::min(blitX0, b.x0), blitY0 = std::min(blitY0, b.y0);
            blitX1 = std::max(blitX1, b.x1), blitY1 = std::max(blitY1, b.y1);
        }
        blits.push_back(b);
        blitPixels += size_t(b.x1 - b.x0) * size_t(b.y1 - b.y0);
    }
    void drawBlits();

    // The canvas made ready for writing its pixels without cairo.
    void direct() { cairo_surface_flush(surface); }
    // Before anything else reads or draws the canvas's pixels: the fill
    // asked for and the blits kept.
    void settle() {
        if (!blits.empty()) {
            drawBlits();
            return;
        }
        if (!fillPending) return;
        fillPending = false;
        cairo_surface_flush(surface);
        fillRow(px, size_t(w) * size_t(h), fillColour);
        cairo_surface_mark_dirty(surface);
    }

    void narrow(double x0, double y0, double x1, double y1, bool exact) {
        auto cut = [](double v) { return int(std::clamp(v, -1e9, 1e9)); };
        if (!(x0 <= x1) || !(y0 <= y1)) {
            clip = {0, 0, 0, 0, clip.exact && exact};
            return;
        }
        clip.x0 = std::max(clip.x0, cut(std::floor(x0)));
        clip.y0 = std::max(clip.y0, cut(std::floor(y0)));
        clip.x1 = std::min(clip.x1, cut(std::ceil(x1)));
        clip.y1 = std::min(clip.y1, cut(std::ceil(y1)));
        clip.exact = clip.exact && exact;
    }
};

Renderer::Renderer(uint32_t* px, int w, int h) : d_(std::make_unique<Impl>()) {
    d_->px = px;
    d_->w = w;
    d_->h = h;
    d_->clip = {0, 0, w, h, true};
    d_->surface = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(px), CAIRO_FORMAT_ARGB32, w,
                                                      h, w * 4);
    d_->cr = cairo_create(d_->surface);
}

namespace {
// Rows a band of blits covers, and the pixels a batch holds before its
// bands go to the worker pool (and how many a helper earns): a helper's
// wake-up costs about what a few thousand pixels' blending does, and a
// batch of the size of a small stage's pictures stays on the caller.
constexpr int kBandRows = 16;
constexpr size_t kPoolPixels = 512 * 1024, kPixelsPerHelper = 128 * 1024;
}  // namespace

void Renderer::Impl::drawBlits() {
    cairo_surface_flush(surface);
    const bool fill = fillPending;
    fillPending = false;
    // The bands cover the rows the blits touch, and every row when the
    // canvas is to be filled first.
    const int top = fill ? 0 : blitY0, bottom = fill ? h : blitY1;
    const size_t bands = size_t((bottom - top + kBandRows - 1) / kBandRows);
    const auto band = [&](size_t i) {
        const int b0 = top + int(i) * kBandRows, b1 = std::min(bottom, b0 + kBandRows);
        if (fill) fillRow(px + size_t(b0) * size_t(w), size_t(b1 - b0) * size_t(w), fillColour);
        for (const Blit& b : blits) {
            const int y0 = std::max(b.y0, b0), y1 = std::min(b.y1, b1);
            const size_t n = size_t(b.x1 - b.x0);
            for (int y = y0; y < y1; ++y) {
                uint32_t* to = px + size_t(y) * size_t(w) + size_t(b.x0);
                const uint32_t* from = b.src + size_t(y - b.y0) * b.stride;
                switch (b.kind) {
                    case Blit::Copy: copyRow(to, from, n); break;
                    case Blit::Over: overRow(to, from, n); break;
                    case Blit::OverStraight: overStraightRow(to, from, n); break;
                }
            }
        }
    };
    if (blitPixels >= kPoolPixels && bands > 1)
        WorkerPool::shared().forEach(bands, band, std::min(bands - 1, blitPixels / kPixelsPerHelper));
    else
        for (size_t i = 0; i < bands; ++i) band(i);
    if (fill)
        cairo_surface_mark_dirty(surface);
    else
        cairo_surface_mark_dirty_rectangle(surface, blitX0, blitY0, blitX1 - blitX0, blitY1 - blitY0);
    blits.clear();
    blitPixels = 0;
}

Renderer::~Renderer() {
    try {
        d_->settle();
    } catch (...) {
        // The pool could not take the bands (out of memory): what was drawn
        // stays, and the canvas is left as it is.
    }
    cairo_surface_flush(d_->surface);
    cairo_destroy(d_->cr);
    cairo_surface_destroy(d_->surface);
}

void Renderer::fillFirst(uint32_t opaqueColour) {
    d_->fillPending = true;
    d_->fillColour = opaqueColour | 0xFF000000u;
}

void Renderer::setHitTest(bool on) { d_->hitTest = on; }

void Renderer::save() {
    d_->saved.push_back(d_->clip);
    cairo_save(d_->cr);
}

void Renderer::restore() {
    if (!d_->saved.empty()) {
        d_->clip = d_->saved.back();
        d_->saved.pop_back();
    }
    cairo_restore(d_->cr);
}

void Renderer::clip(const Matrix& m, const Rectangle& r) {
    if (!invertible(m)) {
        cairo_reset_clip(d_->cr);
        cairo_rectangle(d_->cr, 0, 0, 0, 0);
        cairo_clip(d_->cr);
        d_->clip = {0, 0, 0, 0, true};
        return;
    }
    cairo_matrix_t cm = toCairo(m);
    cairo_save(d_->cr);
    cairo_set_matrix(d_->cr, &cm);
    cairo_new_path(d_->cr);
    cairo_rectangle(d_->cr, r.x, r.y, r.width, r.height);
    cairo_restore(d_->cr);  // the path survives restore; the clip is set in device space below
    cairo_clip(d_->cr);
    Rectangle box = m.transformRect(r);
    bool exact = m.b == 0 && m.c == 0 && wholePixels(box.x) && wholePixels(box.y) && wholePixels(box.right()) &&
                 wholePixels(box.bottom());
    d_->narrow(box.x, box.y, box.right(), box.bottom(), exact);
}

void Renderer::clipCanvas(const Rectangle& r) {
    cairo_new_path(d_->cr);
    cairo_rectangle(d_->cr, r.x, r.y, r.width, r.height);
    cairo_clip(d_->cr);
    Rectangle box = Matrix().transformRect(r);
    bool exact = wholePixels(box.x) && wholePixels(box.y) && wholePixels(box.right()) && wholePixels(box.bottom());
    d_->narrow(box.x, box.y, box.right(), box.bottom(), exact);
}

void Renderer::drawImage(const BitmapData& b, const Matrix& m, double alpha, bool smooth, const Rectangle* src) {
    if (!b.readable() || b.width() <= 0 || b.height() <= 0 || !(alpha > 0) || !invertible(m)) return;
    if (src && !(std::isfinite(src->x) && std::isfinite(src->y) && std::isfinite(src->width) &&
                 std::isfinite(src->height)))
        return;
    if (alpha >= 1 && !src && d_->clip.exact && integerTranslation(m)) {
        // What cairo does here is one pixman "over" of the pixels (a copy of
        // opaque ones), clipped to the box: the same words without cairo's
        // per-draw setup, kept with the other blits until the canvas is
        // needed.
        const ClipBox& c = d_->clip;
        const int tx = int(m.tx), ty = int(m.ty);
        const int x0 = std::max(c.x0, tx), y0 = std::max(c.y0, ty);
        const int x1 = int(std::min<long long>(c.x1, (long long)tx + b.width()));
        const int y1 = int(std::min<long long>(c.y1, (long long)ty + b.height()));
        if (x1 <= x0 || y1 <= y0) return;
        auto& view = b.sourceView();
        const uint32_t* straight = b.allOpaque() ? nullptr : b.straightWhileCopyStale();
        // The blit reads the pixels when the canvas is next needed; nothing
        // the walk of a display list does in between writes a bitmap's pixels
        // (a second draw of this one makes its premultiplied copy, beside
        // them).
        Impl::Blit blit{nullptr, size_t(b.width()), x0, y0, x1, y1, Impl::Blit::Copy};
        const size_t at = size_t(y0 - ty) * size_t(b.width()) + size_t(x0 - tx);
        if (straight && !(view && view->straightVersion == b.version())) {
            // Pixels changed since their premultiplied copy was made (a lit
            // face redrawn this frame) are premultiplied as they are
            // composited, the same pixels as the copy's "over" in one pass
            // instead of two; a second draw of them makes the copy.
            blit.src = straight + at;
            blit.kind = Impl::Blit::OverStraight;
            if (!view) view = std::make_shared<SourceView>();
            view->straightVersion = b.version();
        } else {
            blit.src = b.premultiplied() + at;
            blit.kind = b.allOpaque() ? Impl::Blit::Copy : Impl::Blit::Over;
        }
        d_->addBlit(blit);
        return;
    }
    d_->settle();
    cairo_t* cr = d_->cr;
    cairo_surface_t* surf = imageSurface(b);
    cairo_save(cr);
    cairo_matrix_t cm = toCairo(m);
    cairo_set_matrix(cr, &cm);
    cairo_new_path(cr);
    if (src) {
        cairo_rectangle(cr, 0, 0, src->width, src->height);
        cairo_clip(cr);
        cairo_set_source_surface(cr, surf, -src->x, -src->y);
    } else {
        cairo_set_source_surface(cr, surf, 0, 0);
    }
    cairo_pattern_set_filter(cairo_get_source(cr), smooth ? CAIRO_FILTER_BILINEAR : CAIRO_FILTER_NEAREST);
    if (alpha >= 1)
        cairo_paint(cr);
    else
        cairo_paint_with_alpha(cr, alpha);
    cairo_restore(cr);
    cairo_surface_destroy(surf);
}

// The raster of a Graphics as last drawn: reused while the commands, the
// bitmaps they fill with, the linear part of the matrix, the sub-pixel
// offset and the alpha stay the same (a shape that only moves by whole
// pixels is not rasterised again). Built on the second draw in a row with
// the same key, so drawings that change every frame don't pay for it.
struct GraphicsCache {
    struct Key {
        uint64_t version = ~0ull;
        std::vector<uint64_t> bitmaps;
        double a = 0, b = 0, c = 0, d = 0, fx = 0, fy = 0, alpha = -1;
        bool operator==(const Key&) const = default;
    };
    Key key;      // of the raster in px
    Key pending;  // of the last draw that was not cached
    int ox = 0, oy = 0, w = 0, h = 0;
    std::vector<uint32_t> px;
    bool valid = false;
    // Whether every pixel inside the raster's edge of one pixel (where the
    // anti-aliasing lies) is the one opaque colour `solid`: a rectangle's fill.
    bool solidInside = false;
    uint32_t solid = 0;
};

namespace {
std::vector<uint64_t> bitmapVersions(const Graphics& g) {
    std::vector<uint64_t> v;
    for (auto& c : g.commands())
        if (auto* f = std::get_if<Graphics::BitmapFill>(&c)) v.push_back(f->bitmap ? f->bitmap->version() : 0);
    return v;
}
constexpr long long kMaxCachePixels = 2048LL * 2048;
}  // namespace

void Renderer::drawGraphics(const Graphics& g, const Matrix& m, double alpha) {
    if (g.empty() || (!(alpha > 0) && !d_->hitTest) || !invertible(m)) return;
    if (d_->hitTest) {
        d_->settle();
        GraphicsPlayer(d_->cr, m, 1.0, true).play(g);
        return;
    }
    auto& slot = g.rasterCache();
    if (!slot) slot = std::make_shared<GraphicsCache>();
    GraphicsCache& c = *slot;
    double ix = std::floor(m.tx), iy = std::floor(m.ty), fx = m.tx - ix, fy = m.ty - iy;
    GraphicsCache::Key key{g.version(), bitmapVersions(g), m.a, m.b, m.c, m.d, fx, fy, alpha};
    if (!(c.valid && c.key == key)) {
        c.valid = false;
        bool repeat = c.pending == key;
        c.pending = key;
        Rectangle bounds = Matrix(m.a, m.b, m.c, m.d, fx, fy).transformRect(g.bounds());
        // Anti-aliasing reaches one pixel beyond the geometry.
        bounds.inflate(1, 1);
        bool fits = std::isfinite(bounds.width) && std::isfinite(bounds.height) && bounds.width > 0 &&
                    bounds.height > 0 && bounds.width * bounds.height <= double(kMaxCachePixels) &&
                    std::abs(bounds.x) < 1e6 && std::abs(bounds.y) < 1e6;
        if (!repeat || !fits) {
            d_->settle();
            GraphicsPlayer(d_->cr, m, alpha, false).play(g);
            return;
        }
        c.ox = int(std::floor(bounds.x));
        c.oy = int(std::floor(bounds.y));
        c.w = int(std::ceil(bounds.right())) - c.ox;
        c.h = int(std::ceil(bounds.bottom())) - c.oy;
        c.px.assign(size_t(c.w) * c.h, 0);
        {
            Renderer sub(c.px.data(), c.w, c.h);
            GraphicsPlayer(sub.d_->cr, Matrix(m.a, m.b, m.c, m.d, fx - c.ox, fy - c.oy), alpha, false).play(g);
        }
        c.key = std::move(key);
        c.valid = true;
        c.solidInside = false;
        if (c.w > 2 && c.h > 2) {
            c.solid = c.px[size_t(c.w) + 1];
            c.solidInside = (c.solid >> 24) == 0xFF;
            for (int y = 1; c.solidInside && y < c.h - 1; ++y) {
                const uint32_t* row = c.px.data() + size_t(y) * size_t(c.w);
                for (int x = 1; x < c.w - 1; ++x)
                    if (row[x] != c.solid) {
                        c.solidInside = false;
                        break;
                    }
            }
        }
    }
    if (c.solidInside && d_->clip.exact && wholePixels(ix) && wholePixels(iy)) {
        // A clip inside the solid part (a rectangle filled over the whole
        // canvas, its edge beyond it): "over" with an opaque colour is that
        // colour, so the clip is filled with it.
        const ClipBox& box = d_->clip;
        const long long x = (long long)ix + c.ox, y = (long long)iy + c.oy;
        if (box.x0 > x && box.y0 > y && box.x1 <= x + c.w - 1 && box.y1 <= y + c.h - 1) {
            if (box.x1 <= box.x0 || box.y1 <= box.y0) return;
            if (d_->fillPending && d_->blits.empty() && box.x0 == 0 && box.y0 == 0 && box.x1 == d_->w &&
                box.y1 == d_->h) {
                // The whole canvas: this colour is its first fill.
                d_->fillColour = c.solid;
                return;
            }
            d_->settle();
            d_->direct();
            for (int row = box.y0; row < box.y1; ++row)
                fillRow(d_->px + size_t(row) * size_t(d_->w) + size_t(box.x0), size_t(box.x1 - box.x0), c.solid);
            cairo_surface_mark_dirty_rectangle(d_->surface, box.x0, box.y0, box.x1 - box.x0, box.y1 - box.y0);
            return;
        }
    }
    d_->settle();
    cairo_t* cr = d_->cr;
    cairo_surface_t* surf = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(c.px.data()),
                                                                CAIRO_FORMAT_ARGB32, c.w, c.h, c.w * 4);
    cairo_save(cr);
    cairo_identity_matrix(cr);
    cairo_set_source_surface(cr, surf, ix + c.ox, iy + c.oy);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
    cairo_new_path(cr);
    cairo_rectangle(cr, ix + c.ox, iy + c.oy, c.w, c.h);
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_surface_destroy(surf);
}

void Renderer::renderRoot(const DisplayObject& root, const Matrix& m, const ColorTransform& ct, BlendMode mode) {
    d_->root = &root;
    d_->rootToCanvas = m;
    renderNode(root, m, ct, mode, true);
}

void Renderer::renderImage(const BitmapData& b, const Matrix& m, const ColorTransform& ct, BlendMode mode, bool smooth) {
    if (isNormal(mode) && ct.isAlphaOnly()) {
        drawImage(b, m, ct.alphaMultiplier, smooth);
        return;
    }
    Rectangle bounds = m.transformRect(b.rect()).intersection({0, 0, double(d_->w), double(d_->h)});
    if (bounds.isEmpty()) return;
    int x0 = int(std::floor(bounds.x)), y0 = int(std::floor(bounds.y));
    int lw = int(std::ceil(bounds.right())) - x0, lh = int(std::ceil(bounds.bottom())) - y0;
    std::vector<uint32_t> layer(size_t(lw) * lh, 0);
    {
        Renderer sub(layer.data(), lw, lh);
        sub.drawImage(b, m * Matrix(1, 0, 0, 1, -x0, -y0), ct.isAlphaOnly() ? ct.alphaMultiplier : 1, smooth);
    }
    if (!ct.isAlphaOnly())
        for (auto& p : layer)
            if (p >> 24) p = premultiply(ct.apply(unpremultiply(p)));
    composite(layer.data(), x0, y0, lw, lh, mode);
}

namespace {

/// Whether an object draws through a layer of its own. LAYER isolates the
/// object's children, so that their ALPHA and ERASE act on the object's own
/// picture instead of on what lies below it.
bool needsOwnLayer(const DisplayObject& o, BlendMode mode) {
    return !isNormal(mode) || mode == BlendMode::LAYER || !o.filters().empty() || o.mask();
}
bool needsLayer(const DisplayObject& o, BlendMode mode, const ColorTransform& ct) {
    return needsOwnLayer(o, mode) || !ct.isAlphaOnly();
}

}  // namespace

void Renderer::drawDirect(const DisplayObject& o, const Matrix& m, const ColorTransform& ct) {
    // The tree is walked with a stack of its own, not by recursion: a chain
    // of nested objects as deep as the data makes it (a display test nests
    // thousands) must not run the thread's stack out. An object that draws
    // through a layer of its own (renderNode) is the only step down that
    // recurses. What draws here has a colour transform of its alpha alone
    // (any other needs a layer), so the walk carries that alpha; an object
    // without children and without a scrollRect draws without a frame.
    struct Frame {
        const DisplayObject* o;
        std::shared_ptr<DisplayObject> held;  // null for the walk's own root
        Matrix m;
        double alpha;
        bool clipped;
        size_t next = 0;
    };
    std::vector<Frame> stack;
    auto enter = [&](const DisplayObject& x, std::shared_ptr<DisplayObject> held, const Matrix& xm, double alpha) {
        const bool clipped = x.scrollRect().has_value();
        if (clipped) {
            save();
            clip(xm, *x.scrollRect());
        }
        x.renderOwn(*this, xm, alpha);
        stack.push_back(Frame{&x, std::move(held), xm, alpha, clipped});
    };
    enter(o, nullptr, m, ct.alphaMultiplier);
    while (!stack.empty()) {
        Frame& top = stack.back();
        const auto* c = top.o->asContainer();
        // By index, each child held while it draws: nothing that runs while
        // the tree draws may leave the walk dangling.
        if (c && top.next < c->children().size()) {
            std::shared_ptr<DisplayObject> k = c->children()[top.next++];
            if (!k->visible() || k->isMask()) continue;
            const Matrix km = k->toParentMatrix() * top.m;
            const ColorTransform& own = k->colorTransform();
            double alpha = top.alpha;
            if (own.isIdentity()) {
                if (!(alpha > 0)) continue;
                if (needsOwnLayer(*k, k->blendMode())) {
                    renderNode(*k, km, ColorTransform(1, 1, 1, alpha), k->blendMode(), false);
                    continue;
                }
            } else {
                ColorTransform kct(1, 1, 1, alpha);
                kct.concat(own);
                if (!(kct.alphaMultiplier > 0) && kct.alphaOffset <= 0) continue;
                if (needsLayer(*k, k->blendMode(), kct)) {
                    renderNode(*k, km, kct, k->blendMode(), false);
                    continue;
                }
                alpha = kct.alphaMultiplier;
            }
            if (!k->asContainer() && !k->scrollRect()) {
                k->renderOwn(*this, km, alpha);
                continue;
            }
            // The object is named before its pointer moves into the frame:
            // the order in which a call's arguments are worked out is the
            // compiler's.
            const DisplayObject& child = *k;
            enter(child, std::move(k), km, alpha);
            continue;
        }
        if (top.clipped) restore();
        stack.pop_back();
    }
}

void Renderer::renderNode(const DisplayObject& o, const Matrix& m, const ColorTransform& ct, BlendMode mode, bool root) {
    if (!root && (!o.visible() || o.isMask())) return;
    if (!(ct.alphaMultiplier > 0) && ct.alphaOffset <= 0) return;
    if (!needsLayer(o, mode, ct)) {
        drawDirect(o, m, ct);
        return;
    }
    double cx1, cy1, cx2, cy2;
    cairo_save(d_->cr);
    cairo_identity_matrix(d_->cr);
    cairo_clip_extents(d_->cr, &cx1, &cy1, &cx2, &cy2);
    cairo_restore(d_->cr);
    Rectangle area = o.boundsThrough(m).intersection({cx1, cy1, cx2 - cx1, cy2 - cy1});
    if (area.isEmpty()) return;
    int x0 = int(std::floor(area.x)), y0 = int(std::floor(area.y));
    int lw = int(std::ceil(area.right())) - x0, lh = int(std::ceil(area.bottom())) - y0;
    if (lw <= 0 || lh <= 0) return;
    Matrix shift(1, 0, 0, 1, -x0, -y0);
    std::vector<uint32_t> layer(size_t(lw) * lh, 0);
    {
        Renderer sub(layer.data(), lw, lh);
        sub.d_->root = d_->root;
        sub.d_->rootToCanvas = d_->rootToCanvas * shift;
        ColorTransform inner = ct.isAlphaOnly() ? ct : ColorTransform();
        sub.drawDirect(o, m * shift, inner);
    }
    if (!ct.isAlphaOnly())
        for (auto& p : layer)
            if (p >> 24) p = premultiply(ct.apply(unpremultiply(p)));
    if (!o.filters().empty()) {
        std::vector<uint32_t> straight;
        toStraight(layer.data(), layer.size(), straight);
        for (auto& f : o.filters())
            if (f) f->applyStraight(straight.data(), straight.size());
        premultiplyRow(layer.data(), straight.data(), layer.size());
    }
    if (auto& mask = o.mask()) {
        // A mask that contains the object it masks would draw itself forever;
        // inside its own drawing it covers nothing.
        static thread_local std::vector<const DisplayObject*> masksInUse;
        bool reentered = std::find(masksInUse.begin(), masksInUse.end(), mask.get()) != masksInUse.end();
        std::vector<uint32_t> cover(layer.size(), 0);
        if (!reentered) {
            masksInUse.push_back(mask.get());
            Renderer mr(cover.data(), lw, lh);
            // The mask sits where it is in the tree; place it relative to the draw root.
            Matrix toCanvas = d_->rootToCanvas * shift;
            Matrix maskM = d_->root ? mask->concatenatedMatrix() * inverse(d_->root->concatenatedMatrix()) * toCanvas
                                    : mask->concatenatedMatrix() * toCanvas;
            mr.d_->root = d_->root;
            mr.d_->rootToCanvas = toCanvas;
            mr.drawDirect(*mask, maskM, ColorTransform());
            masksInUse.pop_back();
        }
        for (size_t i = 0; i < layer.size(); ++i) {
            uint32_t a = cover[i] >> 24, p = layer[i];
            if (a == 255) continue;
            layer[i] = (div255((p >> 24) * a) << 24) | (div255(((p >> 16) & 0xFF) * a) << 16) |
                       (div255(((p >> 8) & 0xFF) * a) << 8) | div255((p & 0xFF) * a);
        }
    }
    composite(layer.data(), x0, y0, lw, lh, mode);
}

bool Renderer::mayHaveClearedPixels() const { return d_->otherModeComposited; }

void Renderer::composite(const uint32_t* layer, int x, int y, int w, int h, BlendMode mode) {
    d_->settle();
    if (!isNormal(mode)) d_->otherModeComposited = true;
    cairo_t* cr = d_->cr;
    cairo_save(cr);
    cairo_identity_matrix(cr);
    cairo_new_path(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    std::vector<uint32_t> blended;
    const uint32_t* src = layer;
    if (isCustom(mode)) {
        // Blend into a copy of the background, then put the copy back through the clip.
        cairo_surface_flush(d_->surface);
        blended.assign(size_t(w) * h, 0);
        for (int r = 0; r < h; ++r) {
            int cy = y + r;
            if (cy < 0 || cy >= d_->h) continue;
            for (int c = 0; c < w; ++c) {
                int cx = x + c;
                if (cx >= 0 && cx < d_->w) blended[size_t(r) * w + c] = d_->px[size_t(cy) * d_->w + cx];
            }
        }
        customBlend(blended.data(), layer, blended.size(), mode);
        src = blended.data();
        cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    } else {
        cairo_set_operator(cr, cairoOperator(mode));
    }
    cairo_surface_t* s = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(const_cast<uint32_t*>(src)), CAIRO_FORMAT_ARGB32, w, h, w * 4);
    cairo_set_source_surface(cr, s, x, y);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_surface_destroy(s);
}

void blendPixels(uint32_t* dst, const uint32_t* src, size_t n, BlendMode mode) {
    if (n == 0) return;
    Renderer r(dst, int(n), 1);
    r.composite(src, 0, 0, int(n), 1, mode);
}

}  // namespace platform::detail
