/*
 * Sets up a wrapper around one bitmap and lists its members for access by name. A new wrapper has
 * zero offsets, a zero position and the common zero point as its parent anchor.
 */
#include "com/corvex/graphics/BitmapWrapper.h"

#include "com/corvex/Unbuilt.h"
#include "com/corvex/graphics/BitmapTweenProperties.h"
#include "com/corvex/utils/Utils.h"
#include "runtime/ClassTable.h"

namespace com::corvex::graphics {

// The anchor is the same Point object that Utils::zero holds, not a copy: writing its coordinates
// would move the anchor of every wrapper sharing it, so attach by replacing the pointer. It is
// read once, here, so Utils::zero has to be set before a wrapper is made.
BitmapWrapper::BitmapWrapper(const std::shared_ptr<platform::Bitmap>& img)
    : img(img), cacheParentAnchor(utils::Utils::zero) {}

double BitmapWrapper::set_imgX(double) { CORVEX_UNBUILT(); }
double BitmapWrapper::set_imgY(double) { CORVEX_UNBUILT(); }
bool BitmapWrapper::get_smoothing() const { CORVEX_UNBUILT(); }
bool BitmapWrapper::set_smoothing(bool) { CORVEX_UNBUILT(); }
std::shared_ptr<BitmapTweenProperties> BitmapWrapper::get_tweenProps() { CORVEX_UNBUILT(); }
void BitmapWrapper::setOrigin(double, double) { CORVEX_UNBUILT(); }
void BitmapWrapper::updatePosition() { CORVEX_UNBUILT(); }
void BitmapWrapper::updateScale() { CORVEX_UNBUILT(); }

// smoothing is listed as a property alone, having no field behind it, and tweenProps as read-only.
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
