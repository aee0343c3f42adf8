#include "com/corvex/graphics/BitmapWrapper.h"

#include "com/corvex/Engine.h"
#include "com/corvex/graphics/BitmapTweenProperties.h"
#include "com/corvex/utils/Utils.h"
#include "runtime/ClassTable.h"

namespace com::corvex::graphics {

BitmapWrapper::BitmapWrapper(const std::shared_ptr<platform::Bitmap>& img)
    : img(img), cacheParentAnchor(utils::Utils::zero) {
    if (img) addChild(img);
}

namespace {

// The anchor is writable by name; without one the wrapper is placed as
// against the shared zero point.
double bitmapWrapperAnchorX(const std::shared_ptr<platform::Point>& anchor) { return anchor ? anchor->x : 0.0; }
double bitmapWrapperAnchorY(const std::shared_ptr<platform::Point>& anchor) { return anchor ? anchor->y : 0.0; }

}  // namespace

double BitmapWrapper::set_imgX(double value) {
    setX((offsetX + value) * Engine::SCALE - bitmapWrapperAnchorX(cacheParentAnchor));
    imgX = value;
    return value;
}

double BitmapWrapper::set_imgY(double value) {
    setY((offsetY + value) * Engine::SCALE - bitmapWrapperAnchorY(cacheParentAnchor));
    imgY = value;
    return value;
}

bool BitmapWrapper::get_smoothing() const { return img && img->smoothing(); }

bool BitmapWrapper::set_smoothing(bool value) {
    if (img) img->setSmoothing(value);
    return value;
}

std::shared_ptr<BitmapTweenProperties> BitmapWrapper::get_tweenProps() {
    if (!tweenProps)
        tweenProps =
            std::make_shared<BitmapTweenProperties>(std::static_pointer_cast<BitmapWrapper>(shared_from_this()));
    return tweenProps;
}

void BitmapWrapper::setOrigin(double x, double y) {
    setX(this->x() + (x - offsetX) * Engine::SCALE);
    setY(this->y() + (y - offsetY) * Engine::SCALE);
    offsetX = x;
    offsetY = y;
    if (img) {
        img->setX(-(x * Engine::SCALE));
        img->setY(-(y * Engine::SCALE));
    }
}

void BitmapWrapper::updatePosition() {
    setX((imgX + offsetX) * Engine::SCALE - bitmapWrapperAnchorX(cacheParentAnchor));
    setY((imgY + offsetY) * Engine::SCALE - bitmapWrapperAnchorY(cacheParentAnchor));
}

void BitmapWrapper::updateScale() { updatePosition(); }

RUNTIME_CLASS_TABLE(BitmapWrapper, "com.corvex.graphics.BitmapWrapper")
    RUNTIME_FIELD(img)
    RUNTIME_FIELD(offsetX)
    RUNTIME_FIELD(offsetY)
    RUNTIME_FIELD(cacheParentAnchor)
    RUNTIME_PROPERTY(smoothing, get_smoothing, set_smoothing)
    RUNTIME_FIELD(imgX)
    RUNTIME_PROPERTY(imgX, get_imgX, set_imgX)
    RUNTIME_FIELD(imgY)
    RUNTIME_PROPERTY(imgY, get_imgY, set_imgY)
    RUNTIME_FIELD_READONLY(tweenProps)
    RUNTIME_PROPERTY_GETTER(tweenProps, get_tweenProps)
    RUNTIME_METHOD(get_imgX)
    RUNTIME_METHOD(get_imgY)
    RUNTIME_METHOD(set_imgX)
    RUNTIME_METHOD(set_imgY)
    RUNTIME_METHOD(get_smoothing)
    RUNTIME_METHOD(set_smoothing)
    RUNTIME_METHOD(get_tweenProps)
    RUNTIME_METHOD(setOrigin)
    RUNTIME_METHOD(updatePosition)
    RUNTIME_METHOD(updateScale)
    RUNTIME_CONSTRUCTOR(std::shared_ptr<platform::Bitmap>)
RUNTIME_CLASS_TABLE_END(BitmapWrapper)

}  // namespace com::corvex::graphics
