/*
 * Keeps on-screen joysticks in a shared map by id and turns pointer input into a distance and a
 * direction that callers poll. addJoystick makes one, and its start creates the map on first use
 * and registers the joystick with the host, which must be set by then or nothing is added. Touch
 * and mouse handlers all lead to onBegin, onMove and onEnd, which follow one pointer through
 * joystickTouchID and leave the maths to pointerGeometry. The static calls take game units and
 * multiply them by the host's scale, while pointer positions also carry the view offsets.
 */
#include "com/corvex/models/Joystick.h"

#include <cmath>

#include "com/corvex/utils/Assets.h"
#include "platform/display/BitmapData.h"
#include "platform/display/DisplayObjectContainer.h"
#include "runtime/ClassTable.h"
#include "runtime/Statics.h"

namespace com::corvex::models {

namespace {
// The direction has always been computed with this value of pi; callers
// compare against the directions it gives.
constexpr double JOYSTICK_PI = 3.1415926535;

double imageWidth(const std::shared_ptr<platform::Bitmap>& b) {
    return b && b->bitmapData() ? b->bitmapData()->width() : 0;
}
double imageHeight(const std::shared_ptr<platform::Bitmap>& b) {
    return b && b->bitmapData() ? b->bitmapData()->height() : 0;
}

void takeImageOff(const std::shared_ptr<platform::Bitmap>& b) {
    if (!b) return;
    if (auto* parent = b->parent()) parent->removeChild(b.get());
}
}  // namespace

// Uses find because operator[] would insert an empty entry for an unknown id. The result is also
// null while there is no map: before the first start and after stop or resetStatics.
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
    // An id in use is taken down first; otherwise its images would stay on the root and it would
    // go on listening after its map entry is overwritten.
    if (get(id)) removeJoystick(id);
    auto j = std::make_shared<Joystick>();
    // start must run before the map is written below, because the first start creates it, and
    // before the view offsets are read for the touch region.
    j->start();
    double s = host_->scale();
    j->id = id;
    j->joystickTouchID = -1;
    j->joystickDistance = j->joystickDirection = j->joystickDefaultDirection = 0;
    j->joystickType = kind;
    j->center = std::make_shared<platform::Point>(x * s, y * s);
    (*joystickMap)[id] = j;
    // The ring goes first, since the knob's radius is worked out from the outerRadius that the
    // ring sets. Both calls find the joystick through the map, so it has to be registered by now.
    setJoystickImage(id, true, "outer-joystick");
    setJoystickImage(id, false, "inner-joystick");
    j->outerAlphaWhenReleased = j->outerAlphaWhenPressed = 1.0;
    j->innerAlphaWhenReleased = j->innerAlphaWhenPressed = 1.0;
    if (kind == showWherePressed)
        j->joystickBounds =
            std::make_shared<platform::Rectangle>(left * s + viewOffsetX, top * s + viewOffsetY, width * s, height * s);
    if (hide) {
        j->hideWhenReleased = true;
        j->showImages(false);
    }
}

// The local pointer keeps the joystick alive after its map entry is erased, until its images are
// off and its listening has ended.
void Joystick::removeJoystick(int id) {
    auto j = get(id);
    if (!j) return;
    joystickMap->erase(id);
    takeImageOff(j->outerImage);
    takeImageOff(j->innerImage);
    // A removed joystick stops listening: its images are gone, so nothing it
    // could still do with a touch would be seen or read.
    if (host_) host_->unlisten(j);
}

void Joystick::setJoystickImage(int id, bool outer, const std::string& imageName) {
    auto j = get(id);
    if (!j || !host_) return;
    auto img = std::make_shared<platform::Bitmap>(utils::Assets::getBitmapData(imagePath(imageName, host_->scale())));
    std::shared_ptr<platform::Bitmap>& slot = outer ? j->outerImage : j->innerImage;
    takeImageOff(slot);
    slot = img;
    const platform::Point& c = *j->center;
    img->setX(c.x - imageWidth(img) * 0.5);
    img->setY(c.y - imageHeight(img) * 0.5);
    if (auto root = host_->root()) root->addChild(img);
    // innerRadius is the ring's radius less half the knob's width. With a ring 200 wide and a knob
    // 80 wide the radii are 100 and 100 - 40 = 60, which leaves pointerGeometry a travel of 40.
    if (outer) j->outerRadius = imageWidth(img) * 0.5;
    else j->innerRadius = j->outerRadius - imageWidth(img) * 0.5;
}

void Joystick::centreImages() {
    if (!center) center = std::make_shared<platform::Point>();
    for (const auto& img : {outerImage, innerImage}) {
        if (!img) continue;
        img->setX(center->x - imageWidth(img) * 0.5);
        img->setY(center->y - imageHeight(img) * 0.5);
    }
}

void Joystick::setAlphas(bool pressedState) {
    if (outerImage) outerImage->setAlpha(pressedState ? outerAlphaWhenPressed : outerAlphaWhenReleased);
    if (innerImage) innerImage->setAlpha(pressedState ? innerAlphaWhenPressed : innerAlphaWhenReleased);
}

void Joystick::showImages(bool visible) {
    if (outerImage) outerImage->setVisible(visible);
    if (innerImage) innerImage->setVisible(visible);
}

void Joystick::setJoystickCenter(int id, double x, double y) {
    auto j = get(id);
    if (!j || !host_) return;
    j->center = std::make_shared<platform::Point>(x * host_->scale(), y * host_->scale());
    j->centreImages();
}

// Changes the radius used in the maths, not the size of the image. Travel is outerRadius less
// innerRadius, so a larger inner value shortens it.
void Joystick::setJoystickRadius(int id, std::optional<bool> outer, double radius) {
    auto j = get(id);
    if (!j || !host_) return;
    (outer.value_or(true) ? j->outerRadius : j->innerRadius) = radius * host_->scale();
}

void Joystick::setJoystickAlpha(int id, bool outer, double alpha, bool whenReleased) {
    auto j = get(id);
    if (!j) return;
    if (outer) {
        (whenReleased ? j->outerAlphaWhenReleased : j->outerAlphaWhenPressed) = alpha;
        // A released value shows at once, while a pressed one is only stored and waits for the
        // next press.
        if (whenReleased && j->outerImage) j->outerImage->setAlpha(alpha);
    } else {
        (whenReleased ? j->innerAlphaWhenReleased : j->innerAlphaWhenPressed) = alpha;
        if (whenReleased && j->innerImage) j->innerImage->setAlpha(alpha);
    }
}

void Joystick::setDefaultDirection(int id, double degrees) {
    auto j = get(id);
    if (!j) return;
    // The current direction is set too, so a poll before the first touch already reads the
    // default; onEnd restores it on release.
    j->joystickDefaultDirection = j->joystickDirection = degrees;
}

// A later press shows the images again only for the type showWherePressed; with fixedCenter they
// stay hidden while the joystick still reacts to touches.
void Joystick::alwaysHideRJ(int id) {
    auto j = get(id);
    if (!j) return;
    j->hideWhenReleased = true;
    j->showImages(false);
}

// Does nothing for a joystick of another type. With scale 2 and a view offset of 10, a left of 30
// is stored as 30 * 2 + 10 = 70, ready to be compared with a pointer position;
// getTouchRegionPropertyForRJ turns it back with (70 - 10) / 2 = 30.
void Joystick::setTouchRegionForRJ(int id, double left, double top, double width, double height) {
    auto j = get(id);
    if (!j || !host_ || j->joystickType != showWherePressed) return;
    double s = host_->scale();
    j->joystickBounds =
        std::make_shared<platform::Rectangle>(left * s + viewOffsetX, top * s + viewOffsetY, width * s, height * s);
}

double Joystick::getTouchRegionPropertyForRJ(int id, int property) {
    auto j = get(id);
    if (!j || !host_ || j->joystickType != showWherePressed || !j->joystickBounds) return 0;
    double s = host_->scale();
    const platform::Rectangle& b = *j->joystickBounds;
    switch (property) {
        case 1: return (b.x - viewOffsetX) / s;
        case 2: return (b.y - viewOffsetY) / s;
        case 3: return b.width / s;
        default: return b.height / s;
    }
}

double Joystick::getJoystickCenter(int id, bool x) {
    auto j = get(id);
    if (!j || !host_ || !j->center) return 0;
    return (x ? j->center->x : j->center->y) / host_->scale();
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

// Leaves host_ in place, so the next addJoystick works without a new setHost. Clearing initialized
// makes the next start build a fresh map and read the view offsets again.
void Joystick::resetStatics() {
    // Joysticks of the old game no longer receive the new game's touches.
    if (joystickMap && host_)
        for (auto& [id, j] : *joystickMap) host_->unlisten(j);
    joystickMap.reset();
    fixedCenter = 0;
    showWherePressed = 1;
    viewOffsetX = viewOffsetY = 0;
    initialized = false;
}

// The joystick must already be owned by a shared_ptr, since shared_from_this throws without one.
// The map and the offsets are set up only by the first start after a reset or stop.
void Joystick::start() {
    if (!initialized) {
        initialized = true;
        joystickMap.emplace();
        viewOffsetX = host_ ? host_->screenOffsetX() : 0;
        viewOffsetY = host_ ? host_->screenOffsetY() : 0;
    }
    if (!host_) return;
    bool touch = host_->touchSupported();
    if (touch) host_->setTouchPointInputMode();
    host_->listen(std::static_pointer_cast<Joystick>(shared_from_this()), touch);
}

// Drops the map shared by all joysticks, so lookups by id find nothing until another start and a
// new entry.
void Joystick::stop() {
    if (host_) host_->unlisten(std::static_pointer_cast<Joystick>(shared_from_this()));
    joystickMap.reset();
    initialized = false;
}

// dx and dy run from the pointer to the centre, so the knob is placed by subtracting, and adding
// 180 turns the angle round to point at the pointer. As y grows downwards, a pointer to the left
// of the centre gives 180, one below it 90 and one above it 270.
void Joystick::pointerGeometry(double px, double py) {
    if (!center) center = std::make_shared<platform::Point>();
    const platform::Point c = *center;
    double dx = c.x + viewOffsetX - px;
    double dy = c.y + viewOffsetY - py;
    double dist = std::sqrt(dx * dx + dy * dy);
    double angle = std::atan2(dy, dx);
    double travel = outerRadius - innerRadius;
    double kw = imageWidth(innerImage), kh = imageHeight(innerImage);
    if (!(travel > 0)) {
        // Without travel the knob cannot leave the centre and no fraction of
        // it can be taken.
        if (innerImage) {
            innerImage->setX(c.x - kw * 0.5);
            innerImage->setY(c.y - kh * 0.5);
        }
        joystickDistance = 0;
    } else {
        double kx, ky;
        // Beyond the travel the knob is held on a circle round the centre and the distance is
        // capped. With a travel of 40, a pointer 100 away gives 40 / 40 = 1 and one 20 away gives
        // 20 / 40 = 0.5.
        if (dist > travel) {
            dist = travel;
            kx = c.x - travel * std::cos(angle) - kw * 0.5;
            ky = c.y - travel * std::sin(angle) - kh * 0.5;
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
    // A touch is taken only while idle, so a second finger cannot take over a joystick in use.
    if (joystickTouchID != -1 || !host_) return;
    double px = stageX / host_->screenScaleX(), py = stageY / host_->screenScaleY();
    // A screen scale of 0 makes these infinite or NaN, which would spread into the image positions
    // and the polled numbers.
    if (!std::isfinite(px) || !std::isfinite(py)) return;
    if (!center) center = std::make_shared<platform::Point>();
    if (joystickType == fixedCenter) {
        double dx = center->x + viewOffsetX - px, dy = center->y + viewOffsetY - py;
        if (std::sqrt(dx * dx + dy * dy) > outerRadius) return;
        setAlphas(true);
        isPressed = true;
        pointerGeometry(px, py);
        joystickTouchID = touchID;
    } else if (joystickType == showWherePressed) {
        const platform::Rectangle b = joystickBounds ? *joystickBounds : platform::Rectangle();
        if (!(b.x <= px && px <= b.x + b.width && b.y <= py && py <= b.y + b.height)) return;
        setAlphas(true);
        isPressed = true;
        // The centre moves under the finger, less the view offsets because it is kept in layer
        // units. The distance keeps its resting value until the first onMove.
        center = std::make_shared<platform::Point>(px - viewOffsetX, py - viewOffsetY);
        centreImages();
        if (hideWhenReleased) showImages(true);
        joystickTouchID = touchID;
    }
}

// No bounds are checked here, so a drag that leaves the ring or the region keeps steering until
// its own touch ends.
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
    // The centre is read back from the ring's position: a ring at 50 with a radius of 100 gives
    // 150. This undoes the placement as long as outerRadius is half the image's width and height.
    if (outerImage)
        center = std::make_shared<platform::Point>(outerImage->x() + outerRadius, outerImage->y() + outerRadius);
    if (!center) center = std::make_shared<platform::Point>();
    if (innerImage) {
        innerImage->setX(center->x - imageWidth(innerImage) * 0.5);
        innerImage->setY(center->y - imageHeight(innerImage) * 0.5);
    }
    if (hideWhenReleased) showImages(false);
    joystickDistance = 0;
    joystickDirection = joystickDefaultDirection;
}

void Joystick::onTouchBegin(const host::PointerEventPtr& e) {
    if (e) onBegin(e->stageX, e->stageY, e->touchPointID);
}
void Joystick::onTouchMove(const host::PointerEventPtr& e) {
    if (e) onMove(e->stageX, e->stageY, e->touchPointID);
}
void Joystick::onTouchEnd(const host::PointerEventPtr& e) {
    if (e) onEnd(e->stageX, e->stageY, e->touchPointID);
}
// The mouse counts as touch 0, which differs from the idle value -1, so the same three methods
// serve both kinds of input.
void Joystick::onMouseDown(const std::shared_ptr<platform::MouseEvent>& e) {
    if (e) onBegin(e->stageX, e->stageY, 0);
}
void Joystick::onMouseMove(const std::shared_ptr<platform::MouseEvent>& e) {
    if (e) onMove(e->stageX, e->stageY, 0);
}
void Joystick::onMouseUp(const std::shared_ptr<platform::MouseEvent>& e) {
    if (e) onEnd(e->stageX, e->stageY, 0);
}

RUNTIME_CLASS_TABLE(Joystick, "com.corvex.models.Joystick")
    RUNTIME_FIELD(center)
    RUNTIME_FIELD(outerRadius)
    RUNTIME_FIELD(innerRadius)
    RUNTIME_FIELD(joystickBounds)
    RUNTIME_FIELD(joystickTouchID)
    RUNTIME_FIELD(id)
    RUNTIME_FIELD(joystickDistance)
    RUNTIME_FIELD(joystickDirection)
    RUNTIME_FIELD(joystickDefaultDirection)
    RUNTIME_FIELD(joystickType)
    RUNTIME_FIELD(hideWhenReleased)
    RUNTIME_FIELD(outerImage)
    RUNTIME_FIELD(innerImage)
    RUNTIME_FIELD(outerAlphaWhenReleased)
    RUNTIME_FIELD(outerAlphaWhenPressed)
    RUNTIME_FIELD(innerAlphaWhenReleased)
    RUNTIME_FIELD(innerAlphaWhenPressed)
    RUNTIME_FIELD(isPressed)
    RUNTIME_METHOD(start)
    RUNTIME_METHOD(stop)
    RUNTIME_METHOD(onTouchBegin)
    RUNTIME_METHOD(onTouchMove)
    RUNTIME_METHOD(onTouchEnd)
    RUNTIME_METHOD(onMouseDown)
    RUNTIME_METHOD(onMouseMove)
    RUNTIME_METHOD(onMouseUp)
    RUNTIME_METHOD(onBegin)
    RUNTIME_METHOD(onMove)
    RUNTIME_METHOD(onEnd)
    RUNTIME_STATIC_FIELD(joystickMap)
    RUNTIME_STATIC_FIELD(fixedCenter)
    RUNTIME_STATIC_FIELD(showWherePressed)
    RUNTIME_STATIC_FIELD(viewOffsetX)
    RUNTIME_STATIC_FIELD(viewOffsetY)
    RUNTIME_STATIC_FIELD(initialized)
    RUNTIME_STATIC_METHOD(addJoystick, 0, 0.0, 0.0, 0.0, 0.0, false)
    RUNTIME_STATIC_METHOD(removeJoystick)
    RUNTIME_STATIC_METHOD(setJoystickImage)
    RUNTIME_STATIC_METHOD(setJoystickCenter)
    RUNTIME_STATIC_METHOD(setJoystickRadius)
    RUNTIME_STATIC_METHOD(setJoystickAlpha, true, 1.0, true)
    RUNTIME_STATIC_METHOD(setDefaultDirection)
    RUNTIME_STATIC_METHOD(alwaysHideRJ)
    RUNTIME_STATIC_METHOD(setTouchRegionForRJ, 0.0, 0.0, 0.0, 0.0)
    RUNTIME_STATIC_METHOD(getTouchRegionPropertyForRJ)
    RUNTIME_STATIC_METHOD(getJoystickCenter, true)
    RUNTIME_STATIC_METHOD(getJoystickRadius, true)
    RUNTIME_STATIC_METHOD(getJoystickDisDir, true)
    RUNTIME_STATIC_METHOD(isJoystickPressed)
    RUNTIME_STATIC_METHOD(resetStatics)
RUNTIME_CLASS_TABLE_END(Joystick)

// A game reload resets Input (10), then the game-data registry, then the
// on-screen joystick; all before the engine, whose root still holds the
// joystick's images.
RUNTIME_STATICS_RESET(Joystick, 30)

}  // namespace com::corvex::models
