/*
 * Records drawing calls as a list of commands and works out their bounds; nothing is rasterised
 * here. The drawing methods append through push, which raises the version so that a user of the
 * list can notice a change. Bitmap fills are also counted on their images, so each way a command
 * enters or leaves the list has to pair a hold with a release.
 */
#include "platform/display/Graphics.h"

#include <algorithm>

#include "platform/display/BitmapData.h"
#include "platform/display/detail/DrawingRef.h"

namespace platform {

namespace {
// Every bitmap fill among the commands counts on its image (see
// detail/DrawingRef.h): counted as it joins the list, released as it leaves.
void holdFills(const std::vector<Graphics::Command>& commands) {
    for (auto& c : commands)
        if (auto* f = std::get_if<Graphics::BitmapFill>(&c)) detail::holdForDrawing(f->bitmap.get());
}
void releaseFills(const std::vector<Graphics::Command>& commands) {
    for (auto& c : commands)
        if (auto* f = std::get_if<Graphics::BitmapFill>(&c)) detail::releaseForDrawing(f->bitmap.get());
}
}  // namespace

// The copied fills are held again because this object's destructor will release them. The raster
// cache is not copied.
Graphics::Graphics(const Graphics& o) : runtime::Object(), commands_(o.commands_), version_(o.version_) {
    holdFills(commands_);
}

Graphics& Graphics::operator=(const Graphics& o) {
    std::vector<Command> copy = o.commands_;
    // Holding the new fills before releasing the old keeps the count of an image used by both from
    // dropping in between, self-assignment included.
    holdFills(copy);
    releaseFills(commands_);
    commands_ = std::move(copy);
    version_ = o.version_ + 1;
    // The new version can equal the previous one, as when the source is at 4 and this object at 5,
    // so the raster is dropped explicitly.
    cache_.reset();
    return *this;
}

Graphics::~Graphics() { releaseFills(commands_); }

void Graphics::push(Command c) {
    commands_.push_back(std::move(c));
    if (auto* f = std::get_if<BitmapFill>(&commands_.back())) detail::holdForDrawing(f->bitmap.get());
    ++version_;
}

// Compares by address: another image with equal pixels does not match.
bool Graphics::fillsWith(const BitmapData& b) const {
    for (auto& c : commands_)
        if (auto* f = std::get_if<BitmapFill>(&c); f && f->bitmap.get() == &b) return true;
    return false;
}

void Graphics::clear() {
    releaseFills(commands_);
    commands_.clear();
    // The version goes on counting rather than restarting, so a cleared list is not taken for an
    // earlier state.
    ++version_;
}

void Graphics::lineStyle(double thickness, uint32_t color, double alpha, Caps caps, Joints joints, double miterLimit) {
    // Tested before the clamp below, because std::max(0.0, NaN) yields 0 and would turn no line
    // into a hairline. Negative thicknesses do become 0.
    if (std::isnan(thickness)) {
        push(NoLine{});
        return;
    }
    push(LineStyle{std::max(0.0, thickness), color & 0xFFFFFF, alpha, caps, joints, miterLimit});
}

void Graphics::beginFill(uint32_t color, double alpha) { push(SolidFill{color & 0xFFFFFF, alpha}); }

void Graphics::beginBitmapFill(std::shared_ptr<BitmapData> bitmap, const Matrix* matrix, bool repeat, bool smooth) {
    push(BitmapFill{std::move(bitmap), matrix ? *matrix : Matrix(), repeat, smooth});
}

void Graphics::beginGradientFill(GradientType type, std::vector<uint32_t> colors, std::vector<double> alphas,
                                 std::vector<double> ratios, const Matrix* matrix, SpreadMethod spread) {
    Matrix m;
    if (matrix) {
        m = *matrix;
    } else {
        // Without a matrix the gradient covers a 200 by 200 box from the origin: scale 200 /
        // 1638.4, centre at 100, 100.
        m.createGradientBox(200, 200);
    }
    push(GradientFill{type, std::move(colors), std::move(alphas), std::move(ratios), m, spread});
}

void Graphics::endFill() { push(EndFill{}); }
void Graphics::moveTo(double x, double y) { push(MoveTo{x, y}); }
void Graphics::lineTo(double x, double y) { push(LineTo{x, y}); }
void Graphics::curveTo(double cx, double cy, double ax, double ay) { push(CurveTo{cx, cy, ax, ay}); }
void Graphics::drawRect(double x, double y, double w, double h) { push(Rect{x, y, w, h}); }

void Graphics::drawRoundRect(double x, double y, double w, double h, double ew, double eh) {
    push(RoundRect{x, y, w, h, ew, std::isnan(eh) ? ew : eh});
}

// Stored as the ellipse's box: centre 50, 40 with radius 10 becomes 40, 30, 20, 20.
void Graphics::drawCircle(double x, double y, double r) { push(Ellipse{x - r, y - r, 2 * r, 2 * r}); }
void Graphics::drawEllipse(double x, double y, double w, double h) { push(Ellipse{x, y, w, h}); }

Rectangle Graphics::bounds() const {
    bool any = false;
    double l = 0, t = 0, r = 0, b = 0, line = -1, penX = 0, penY = 0;
    bool penAdded = false;
    auto addPoint = [&](double x, double y) {
        if (!std::isfinite(x) || !std::isfinite(y)) return;
        // Half the stroke width on each side: thickness 4 pads by 2, a hairline counts as one
        // pixel and pads by 0.5, and no line (-1) pads by 0.
        double p = line >= 0 ? std::max(line, 1.0) / 2 : 0;
        if (!any) {
            l = x - p; r = x + p; t = y - p; b = y + p; any = true;
        } else {
            l = std::min(l, x - p); r = std::max(r, x + p); t = std::min(t, y - p); b = std::max(b, y + p);
        }
    };
    // Two opposite corners suffice, and a negative size works too: x 10 with width -4 spans 6 to
    // 10.
    auto addBox = [&](double x, double y, double w, double h) {
        addPoint(x, y);
        addPoint(x + w, y + h);
    };
    for (auto& c : commands_) {
        if (auto* s = std::get_if<LineStyle>(&c)) line = s->thickness;
        else if (std::holds_alternative<NoLine>(c)) line = -1;
        else if (auto* m = std::get_if<MoveTo>(&c)) { penX = m->x; penY = m->y; penAdded = false; }
        else if (auto* ln = std::get_if<LineTo>(&c)) {
            // A moveTo alone draws nothing, so its point joins the bounds only when a line or
            // curve leaves it.
            if (!penAdded) { addPoint(penX, penY); penAdded = true; }
            addPoint(ln->x, ln->y); penX = ln->x; penY = ln->y;
        } else if (auto* cu = std::get_if<CurveTo>(&c)) {
            if (!penAdded) { addPoint(penX, penY); penAdded = true; }
            // The control point bounds the curve.
            addPoint(cu->cx, cu->cy); addPoint(cu->x, cu->y); penX = cu->x; penY = cu->y;
        } else if (auto* rc = std::get_if<Rect>(&c)) addBox(rc->x, rc->y, rc->w, rc->h);
        else if (auto* rr = std::get_if<RoundRect>(&c)) addBox(rr->x, rr->y, rr->w, rr->h);
        else if (auto* e = std::get_if<Ellipse>(&c)) addBox(e->x, e->y, e->w, e->h);
    }
    if (!any) return {};
    return {l, t, r - l, b - t};
}

}  // namespace platform
