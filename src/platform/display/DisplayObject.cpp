/*
 * Holds a display node's placement and answers questions of geometry and hit testing from it.
 * matrix() is built from position, scale and rotation, toParentMatrix() adds the scroll shift, and
 * concatenatedMatrix() multiplies these up the parent chain to the root. Coordinate conversion,
 * bounds in another object's space and hit tests rest on that product. No matrix is cached, so a
 * changed field counts at the next call.
 */
#include "platform/display/DisplayObject.h"

#include <algorithm>
#include <atomic>

#include <cmath>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Stage.h"
#include "platform/display/detail/Renderer.h"

namespace platform {

namespace {
constexpr double kDegToRad = 3.14159265358979323846 / 180.0;
}

namespace {
std::atomic<long> liveDisplayObjects{0};
}

DisplayObject::DisplayObject() { liveDisplayObjects.fetch_add(1, std::memory_order_relaxed); }

DisplayObject::~DisplayObject() {
    // The mask may outlive this object, and its isMask() answer depends on this count.
    if (mask_) --mask_->maskUsers_;
    liveDisplayObjects.fetch_sub(1, std::memory_order_relaxed);
}

long DisplayObject::liveCount() { return liveDisplayObjects.load(std::memory_order_relaxed); }

void DisplayObject::setRotation(double deg) {
    if (std::isfinite(deg)) {
        // fmod keeps the sign, so both ends need folding: 270 becomes -90, -270 becomes 90, and
        // 540 becomes 180.
        deg = std::fmod(deg, 360.0);
        if (deg > 180) deg -= 360;
        else if (deg < -180) deg += 360;
    }
    rotation_ = deg;
}

void DisplayObject::setAlpha(double a) {
    // NaN is caught first because clamp's comparisons would not bring it into range.
    ct_.alphaMultiplier = std::isnan(a) ? 0 : std::clamp(a, 0.0, 1.0);
}

void DisplayObject::setFilters(const std::vector<std::shared_ptr<BitmapFilter>>& f) {
    filters_.clear();
    for (auto& x : f)
        if (x) filters_.push_back(x->clone());
}

void DisplayObject::setMask(std::shared_ptr<DisplayObject> m) {
    if (m.get() == this) m = nullptr;
    // Counting down before counting up leaves the count unchanged when the same mask is set again.
    if (mask_) --mask_->maskUsers_;
    mask_ = std::move(m);
    if (mask_) ++mask_->maskUsers_;
}

Matrix DisplayObject::matrix() const {
    double r = rotation_ * kDegToRad;
    double cs = rotation_ == 0 ? 1 : std::cos(r), sn = rotation_ == 0 ? 0 : std::sin(r);
    return {scaleX_ * cs, scaleX_ * sn, -scaleY_ * sn, scaleY_ * cs, x_, y_};
}

void DisplayObject::setMatrix(const Matrix& m) {
    x_ = m.tx;
    y_ = m.ty;
    scaleX_ = std::sqrt(m.a * m.a + m.b * m.b);
    scaleY_ = std::sqrt(m.c * m.c + m.d * m.d);
    // The square roots drop the signs, so a mirroring is put on scaleY. For a = -1, d = 1 this
    // gives scaleX 1, scaleY -1 and rotation 180, which matrix() turns back into the same mapping.
    // Skew has no field and is not kept.
    if (m.a * m.d - m.b * m.c < 0) scaleY_ = -scaleY_;
    rotation_ = (m.a == 0 && m.b == 0) ? 0 : std::atan2(m.b, m.a) / kDegToRad;
}

Matrix DisplayObject::toParentMatrix() const {
    Matrix m = matrix();
    // The left factor acts first: the shift happens in local space, before scale and rotation.
    if (scrollRect_) return Matrix(1, 0, 0, 1, -scrollRect_->x, -scrollRect_->y) * m;
    return m;
}

Matrix DisplayObject::concatenatedMatrix() const {
    Matrix m = toParentMatrix();
    for (const DisplayObject* p = parent_; p; p = p->parent_) m = m * p->toParentMatrix();
    return m;
}

Rectangle DisplayObject::boundsThrough(const Matrix& m) const {
    if (scrollRect_) return m.transformRect(*scrollRect_);
    Rectangle own = ownBounds();
    return own.isEmpty() ? Rectangle() : m.transformRect(own);
}

double DisplayObject::width() const { return boundsThrough(matrix()).width; }
double DisplayObject::height() const { return boundsThrough(matrix()).height; }

void DisplayObject::setWidth(double w) {
    // Measured through the identity, so the new scale replaces the old one: a base of 50 and w =
    // 100 give scaleX 2. With a base of 0 the scale stays as it is.
    double base = boundsThrough(Matrix()).width;
    if (base != 0) scaleX_ = w / base;
}

void DisplayObject::setHeight(double h) {
    double base = boundsThrough(Matrix()).height;
    if (base != 0) scaleY_ = h / base;
}

Stage* DisplayObject::stage() const {
    const DisplayObject* r = root();
    // The cast yields null when the topmost ancestor is not a Stage, which is how being off the
    // stage shows.
    return dynamic_cast<Stage*>(const_cast<DisplayObject*>(r));
}

const DisplayObject* DisplayObject::root() const {
    const DisplayObject* o = this;
    while (o->parent_) o = o->parent_;
    return o;
}

Point DisplayObject::localToGlobal(const Point& p) const { return concatenatedMatrix().transformPoint(p); }

Point DisplayObject::globalToLocal(const Point& p) const {
    Matrix m = concatenatedMatrix();
    m.invert();
    return m.transformPoint(p);
}

Point DisplayObject::mousePosition() const {
    const Stage* st = stage();
    if (!st) return {};
    return globalToLocal({st->mouseX(), st->mouseY()});
}

Rectangle DisplayObject::getBounds(const DisplayObject* target) const {
    Matrix m;  // own local space
    if (target && target != this) {
        // Goes from local space up to the root and down into the target's space, so both objects
        // need the same root for a meaningful result.
        Matrix inv = target->concatenatedMatrix();
        inv.invert();
        m = concatenatedMatrix() * inv;
    }
    return boundsThrough(m);
}

bool DisplayObject::readsBitmap(const BitmapData& b) const {
    if (ownDrawingReads(b)) return true;
    if (!mask_) return false;
    // A mask may hold the object it masks; the renderer draws it once.
    static thread_local std::vector<const DisplayObject*> masksAsked;
    // A mask already being asked further up the call stack answers false here, which ends the
    // cycle; the outer call still completes its own check.
    if (std::find(masksAsked.begin(), masksAsked.end(), mask_.get()) != masksAsked.end()) return false;
    masksAsked.push_back(mask_.get());
    bool reads = mask_->readsBitmap(b);
    masksAsked.pop_back();
    return reads;
}

bool DisplayObject::hitOwn(double lx, double ly) const {
    Rectangle b = ownBounds();
    // The margin keeps points just outside the bounds, whose pixel may still be partly covered.
    b.inflate(1, 1);
    if (!b.contains(lx, ly)) return false;  // cheap test before drawing the one pixel
    uint32_t px = 0;
    {
        detail::Renderer r(&px, 1, 1);
        r.setHitTest(true);
        // Puts the local point at the centre of the single pixel: lx = 12 maps to 12 + 0.5 - 12 =
        // 0.5.
        renderOwn(r, Matrix(1, 0, 0, 1, 0.5 - lx, 0.5 - ly), 1.0);
    }
    return (px >> 24) != 0;
}

namespace {
// An invisible object or a miss of the scrollRect rules out the whole branch. The point stays in
// root coordinates and is converted anew for each object.
bool shapeHit(const DisplayObject& o, const Point& global) {
    if (!o.visible()) return false;
    Point l = o.globalToLocal(global);
    if (o.scrollRect() && !o.scrollRect()->contains(l.x, l.y)) return false;
    if (o.hitOwn(l.x, l.y)) return true;
    if (auto* c = o.asContainer())
        for (auto& k : c->children())
            if (!k->isMask() && shapeHit(*k, global)) return true;
    return false;
}
}  // namespace

bool DisplayObject::hitTestPoint(double sx, double sy, bool shapeFlag) const {
    if (!shapeFlag) return getBounds(root()).contains(sx, sy);
    return shapeHit(*this, {sx, sy});
}

bool DisplayObject::hitTestObject(const DisplayObject& other) const {
    return getBounds(root()).intersects(other.getBounds(root()));
}

std::vector<std::shared_ptr<EventDispatcher>> DisplayObject::propagationPath() {
    // Nearest parent first, without this object. The shared pointers keep the ancestors alive
    // while the path is held; a parent that no shared_ptr owns is left out.
    std::vector<std::shared_ptr<EventDispatcher>> path;
    for (DisplayObjectContainer* p = parent_; p; p = p->parent()) {
        auto sp = p->weak_from_this().lock();
        if (sp) path.push_back(std::static_pointer_cast<EventDispatcher>(sp));
    }
    return path;
}

}  // namespace platform
