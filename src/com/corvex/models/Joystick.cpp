#include "com/corvex/models/Joystick.h"

#include <algorithm>
#include <cmath>

#include "runtime/ClassTable.h"
#include "runtime/Statics.h"

namespace com::corvex::models {

namespace {
// The direction has always been computed with this value of pi; callers
// compare against the directions it gives.
constexpr double JOYSTICK_PI = 3.1415926535;
}  // namespace

std::shared_ptr<Joystick> Joystick::get(int id) {
    if (!joystickMap) return nullptr;
    auto it = joystickMap->find(id);
    return it == joystickMap->end() ? nullptr : it->second;
}

std::string Joystick::imagePath(const std::string& name, double scale) {
    const char* suffix = "@4x.png";
    if (scale == 1.0) suffix = ".png";
    else if (scale == 1.5) suffix = "@1.5x.png";
    else if (scale == 2.0) suffix = "@2x.png";
    return "assets/data/" + name + suffix;
}

void Joystick::addJoystick(int id, double x, double y, int kind, double left, double top, double width,
                           double height, bool hide) {
    if (!host_) return;
    if (get(id)) removeJoystick(id);
    auto j = std::make_shared<Joystick>();
    j->start();
    double s = host_->scale();
    j->id = id;
    j->joystickTouchID = -1;
    j->joystickDistance = j->joystickDirection = j->joystickDefaultDirection = 0;
    j->joystickType = kind;
    j->center = {x * s, y * s};
    (*joystickMap)[id] = j;
    setJoystickImage(id, true, "outer-joystick");
    setJoystickImage(id, false, "inner-joystick");
    j->outerAlphaWhenReleased = j->outerAlphaWhenPressed = 1.0;
    j->innerAlphaWhenReleased = j->innerAlphaWhenPressed = 1.0;
    if (kind == showWherePressed)
        j->joystickBounds = {left * s + viewOffsetX, top * s + viewOffsetY, width * s, height * s};
    if (hide) {
        j->hideWhenReleased = true;
        if (j->outerImage) j->outerImage->setVisible(false);
        if (j->innerImage) j->innerImage->setVisible(false);
    }
}

void Joystick::removeJoystick(int id) {
    auto j = get(id);
    if (!j) return;
    joystickMap->erase(id);
    if (host_) {
        if (j->outerImage) host_->removeFromRoot(j->outerImage);
        if (j->innerImage) host_->removeFromRoot(j->innerImage);
    }
    // A removed joystick stops listening: its images are gone, so nothing it
    // could still do with a touch would be seen or read.
    std::erase_if(listening_, [&](const std::weak_ptr<Joystick>& w) {
        auto l = w.lock();
        return !l || l == j;
    });
}

void Joystick::setJoystickImage(int id, bool outer, const std::string& imageName) {
    auto j = get(id);
    if (!j || !host_) return;
    JoystickImagePtr img = host_->loadImage(imagePath(imageName, host_->scale()));
    if (!img) return;
    JoystickImagePtr& slot = outer ? j->outerImage : j->innerImage;
    if (slot) host_->removeFromRoot(slot);
    slot = img;
    img->setX(j->center.x - img->width() * 0.5);
    img->setY(j->center.y - img->height() * 0.5);
    host_->addToRoot(img);
    if (outer) j->outerRadius = img->width() * 0.5;
    else j->innerRadius = j->outerRadius - img->width() * 0.5;
}

void Joystick::centreImages() {
    if (outerImage) {
        outerImage->setX(center.x - outerImage->width() * 0.5);
        outerImage->setY(center.y - outerImage->height() * 0.5);
    }
    if (innerImage) {
        innerImage->setX(center.x - innerImage->width() * 0.5);
        innerImage->setY(center.y - innerImage->height() * 0.5);
    }
}

void Joystick::setAlphas(bool pressedState) {
    if (outerImage) outerImage->setAlpha(pressedState ? outerAlphaWhenPressed : outerAlphaWhenReleased);
    if (innerImage) innerImage->setAlpha(pressedState ? innerAlphaWhenPressed : innerAlphaWhenReleased);
}

void Joystick::setJoystickCenter(int id, double x, double y) {
    auto j = get(id);
    if (!j || !host_) return;
    j->center = {x * host_->scale(), y * host_->scale()};
    j->centreImages();
}

void Joystick::setJoystickRadius(int id, bool outer, double radius) {
    auto j = get(id);
    if (!j || !host_) return;
    (outer ? j->outerRadius : j->innerRadius) = radius * host_->scale();
}

void Joystick::setJoystickAlpha(int id, bool outer, double alpha, bool whenReleased) {
    auto j = get(id);
    if (!j) return;
    if (outer) {
        (whenReleased ? j->outerAlphaWhenReleased : j->outerAlphaWhenPressed) = alpha;
        if (whenReleased && j->outerImage) j->outerImage->setAlpha(alpha);
    } else {
        (whenReleased ? j->innerAlphaWhenReleased : j->innerAlphaWhenPressed) = alpha;
        if (whenReleased && j->innerImage) j->innerImage->setAlpha(alpha);
    }
}

void Joystick::setDefaultDirection(int id, double degrees) {
    auto j = get(id);
    if (!j) return;
    j->joystickDefaultDirection = j->joystickDirection = degrees;
}

void Joystick::alwaysHideRJ(int id) {
    auto j = get(id);
    if (!j) return;
    j->hideWhenReleased = true;
    if (j->outerImage) j->outerImage->setVisible(false);
    if (j->innerImage) j->innerImage->setVisible(false);
}

void Joystick::setTouchRegionForRJ(int id, double left, double top, double width, double height) {
    auto j = get(id);
    if (!j || !host_ || j->joystickType != showWherePressed) return;
    double s = host_->scale();
    j->joystickBounds = {left * s + viewOffsetX, top * s + viewOffsetY, width * s, height * s};
}

double Joystick::getTouchRegionPropertyForRJ(int id, int property) {
    auto j = get(id);
    if (!j || !host_ || j->joystickType != showWherePressed) return 0;
    double s = host_->scale();
    const Rect& b = j->joystickBounds;
    switch (property) {
        case 1: return (b.x - viewOffsetX) / s;
        case 2: return (b.y - viewOffsetY) / s;
        case 3: return b.width / s;
        default: return b.height / s;
    }
}

double Joystick::getJoystickCenter(int id, bool x) {
    auto j = get(id);
    if (!j || !host_) return 0;
    return (x ? j->center.x : j->center.y) / host_->scale();
}

double Joystick::getJoystickRadius(int id, bool inner) {
    auto j = get(id);
    if (!j || !host_) return 0;
    return (inner ? j->innerRadius : j->outerRadius) / host_->scale();
}

double Joystick::getJoystickDisDir(int id, bool distance) {
    auto j = get(id);
    if (!j) return 0;
    return distance ? j->joystickDistance : j->joystickDirection;
}

bool Joystick::isJoystickPressed(int id) {
    auto j = get(id);
    return j && j->isPressed;
}

void Joystick::resetStatics() {
    joystickMap.reset();
    fixedCenter = 0;
    showWherePressed = 1;
    viewOffsetX = viewOffsetY = 0;
    initialized = false;
    // Joysticks of the old game no longer receive the new game's touches.
    listening_.clear();
}

void Joystick::start() {
    if (!initialized) {
        initialized = true;
        joystickMap.emplace();
        viewOffsetX = host_ ? host_->screenOffsetX() : 0;
        viewOffsetY = host_ ? host_->screenOffsetY() : 0;
    }
    listeningToTouch_ = host_ && host_->touchSupported();
    if (listeningToTouch_) host_->setTouchPointInputMode();
    auto self = std::static_pointer_cast<Joystick>(shared_from_this());
    for (const auto& w : listening_)
        if (w.lock() == self) return;
    listening_.push_back(self);
}

void Joystick::stop() {
    auto self = std::static_pointer_cast<Joystick>(shared_from_this());
    std::erase_if(listening_, [&](const std::weak_ptr<Joystick>& w) {
        auto l = w.lock();
        return !l || l == self;
    });
    joystickMap.reset();
    initialized = false;
}

void Joystick::pointerGeometry(double px, double py) {
    double dx = center.x + viewOffsetX - px;
    double dy = center.y + viewOffsetY - py;
    double dist = std::sqrt(dx * dx + dy * dy);
    double angle = std::atan2(dy, dx);
    double travel = outerRadius - innerRadius;
    double kw = innerImage ? innerImage->width() : 0, kh = innerImage ? innerImage->height() : 0;
    if (!(travel > 0)) {
        // Without travel the knob cannot leave the centre and no fraction of
        // it can be taken.
        if (innerImage) {
            innerImage->setX(center.x - kw * 0.5);
            innerImage->setY(center.y - kh * 0.5);
        }
        joystickDistance = 0;
    } else {
        double kx, ky;
        if (dist > travel) {
            dist = travel;
            kx = center.x - travel * std::cos(angle) - kw * 0.5;
            ky = center.y - travel * std::sin(angle) - kh * 0.5;
        } else {
            kx = px - viewOffsetX - kw * 0.5;
            ky = py - viewOffsetY - kh * 0.5;
        }
        if (innerImage) {
            innerImage->setX(kx);
            innerImage->setY(ky);
        }
        joystickDistance = dist / travel;
    }
    joystickDirection = angle * 180 / JOYSTICK_PI + 180;
}

void Joystick::onBegin(double stageX, double stageY, int touchID) {
    if (joystickTouchID != -1 || !host_) return;
    double px = stageX / host_->screenScaleX(), py = stageY / host_->screenScaleY();
    if (!std::isfinite(px) || !std::isfinite(py)) return;
    if (joystickType == fixedCenter) {
        double dx = center.x + viewOffsetX - px, dy = center.y + viewOffsetY - py;
        if (std::sqrt(dx * dx + dy * dy) > outerRadius) return;
        setAlphas(true);
        isPressed = true;
        pointerGeometry(px, py);
        joystickTouchID = touchID;
    } else if (joystickType == showWherePressed) {
        const Rect& b = joystickBounds;
        if (!(b.x <= px && px <= b.x + b.width && b.y <= py && py <= b.y + b.height)) return;
        setAlphas(true);
        isPressed = true;
        center = {px - viewOffsetX, py - viewOffsetY};
        centreImages();
        if (hideWhenReleased) {
            if (outerImage) outerImage->setVisible(true);
            if (innerImage) innerImage->setVisible(true);
        }
        joystickTouchID = touchID;
    }
}

void Joystick::onMove(double stageX, double stageY, int touchID) {
    if (touchID != joystickTouchID || joystickTouchID == -1 || !host_) return;
    double px = stageX / host_->screenScaleX(), py = stageY / host_->screenScaleY();
    if (!std::isfinite(px) || !std::isfinite(py)) return;
    pointerGeometry(px, py);
}

void Joystick::onEnd(double stageX, double stageY, int touchID) {
    (void)stageX, (void)stageY;
    if (touchID != joystickTouchID || joystickTouchID == -1) return;
    joystickTouchID = -1;
    isPressed = false;
    setAlphas(false);
    if (outerImage) center = {outerImage->getX() + outerRadius, outerImage->getY() + outerRadius};
    if (innerImage) {
        innerImage->setX(center.x - innerImage->width() * 0.5);
        innerImage->setY(center.y - innerImage->height() * 0.5);
    }
    if (hideWhenReleased) {
        if (outerImage) outerImage->setVisible(false);
        if (innerImage) innerImage->setVisible(false);
    }
    joystickDistance = 0;
    joystickDirection = joystickDefaultDirection;
}

namespace {
template <class F>
void eachListening(std::vector<std::weak_ptr<Joystick>> snapshot, F f) {
    for (auto& w : snapshot)
        if (auto j = w.lock()) f(*j);
}
}  // namespace

void Joystick::dispatchTouchBegin(double x, double y, int t) {
    if (listeningToTouch_) eachListening(listening_, [&](Joystick& j) { j.onBegin(x, y, t); });
}
void Joystick::dispatchTouchMove(double x, double y, int t) {
    if (listeningToTouch_) eachListening(listening_, [&](Joystick& j) { j.onMove(x, y, t); });
}
void Joystick::dispatchTouchEnd(double x, double y, int t) {
    if (listeningToTouch_) eachListening(listening_, [&](Joystick& j) { j.onEnd(x, y, t); });
}
void Joystick::dispatchMouseDown(double x, double y) {
    if (!listeningToTouch_) eachListening(listening_, [&](Joystick& j) { j.onBegin(x, y, 0); });
}
void Joystick::dispatchMouseMove(double x, double y) {
    if (!listeningToTouch_) eachListening(listening_, [&](Joystick& j) { j.onMove(x, y, 0); });
}
void Joystick::dispatchMouseUp(double x, double y) {
    if (!listeningToTouch_) eachListening(listening_, [&](Joystick& j) { j.onEnd(x, y, 0); });
}

RUNTIME_CLASS_TABLE(Joystick, "com.corvex.models.Joystick")
    RUNTIME_FIELD(joystickTouchID)
    RUNTIME_FIELD(id)
    RUNTIME_FIELD(joystickDistance)
    RUNTIME_FIELD(joystickDirection)
    RUNTIME_FIELD(joystickDefaultDirection)
    RUNTIME_FIELD(joystickType)
    RUNTIME_FIELD(hideWhenReleased)
    RUNTIME_FIELD(isPressed)
    RUNTIME_STATIC_FIELD(fixedCenter)
    RUNTIME_STATIC_FIELD(showWherePressed)
    RUNTIME_STATIC_FIELD(viewOffsetX)
    RUNTIME_STATIC_FIELD(viewOffsetY)
    RUNTIME_STATIC_FIELD(initialized)
    RUNTIME_STATIC_METHOD(addJoystick)
    RUNTIME_STATIC_METHOD(removeJoystick)
    RUNTIME_STATIC_METHOD(setJoystickImage)
    RUNTIME_STATIC_METHOD(setJoystickCenter)
    RUNTIME_STATIC_METHOD(setJoystickRadius)
    RUNTIME_STATIC_METHOD(setJoystickAlpha)
    RUNTIME_STATIC_METHOD(setDefaultDirection)
    RUNTIME_STATIC_METHOD(alwaysHideRJ)
    RUNTIME_STATIC_METHOD(setTouchRegionForRJ)
    RUNTIME_STATIC_METHOD(getTouchRegionPropertyForRJ)
    RUNTIME_STATIC_METHOD(getJoystickCenter)
    RUNTIME_STATIC_METHOD(getJoystickRadius)
    RUNTIME_STATIC_METHOD(getJoystickDisDir)
    RUNTIME_STATIC_METHOD(isJoystickPressed)
    RUNTIME_STATIC_METHOD(resetStatics)
RUNTIME_CLASS_TABLE_END(Joystick)

RUNTIME_STATICS_RESET(Joystick, 10)

}  // namespace com::corvex::models
