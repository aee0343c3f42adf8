/*
 * Ties a set of four tweens to one image wrapper and lists them for access by name. Construction
 * sets only the link to the wrapper; the tween pointers start out null, so code that reads them
 * has to test first.
 */
#include "com/corvex/graphics/BitmapTweenProperties.h"

#include "com/corvex/Unbuilt.h"
#include "com/corvex/graphics/BitmapWrapper.h"
#include "runtime/ClassTable.h"

namespace com::corvex::graphics {

// Held weakly because the wrapper owns this object through tweenProps: a shared pointer back would
// form a cycle and keep both alive.
BitmapTweenProperties::BitmapTweenProperties(const std::shared_ptr<BitmapWrapper>& bmp) : bmp(bmp) {}

void BitmapTweenProperties::onUpdateXY() { CORVEX_UNBUILT(); }
void BitmapTweenProperties::onUpdateAngle() { CORVEX_UNBUILT(); }
void BitmapTweenProperties::onUpdateAlpha() { CORVEX_UNBUILT(); }
void BitmapTweenProperties::onUpdateScaleXY() { CORVEX_UNBUILT(); }
void BitmapTweenProperties::pause() { CORVEX_UNBUILT(); }
void BitmapTweenProperties::unpause() { CORVEX_UNBUILT(); }
void BitmapTweenProperties::cancel() { CORVEX_UNBUILT(); }

RUNTIME_CLASS_TABLE(BitmapTweenProperties, "com.corvex.graphics.BitmapTweenProperties")
    RUNTIME_FIELD(xy)
    RUNTIME_FIELD(angle)
    RUNTIME_FIELD(alpha)
    RUNTIME_FIELD(scaleXY)
    RUNTIME_FIELD(bmp)
    RUNTIME_METHOD(onUpdateXY)
    RUNTIME_METHOD(onUpdateAngle)
    RUNTIME_METHOD(onUpdateAlpha)
    RUNTIME_METHOD(onUpdateScaleXY)
    RUNTIME_METHOD(pause)
    RUNTIME_METHOD(unpause)
    RUNTIME_METHOD(cancel)
    RUNTIME_CONSTRUCTOR(std::shared_ptr<BitmapWrapper>)
RUNTIME_CLASS_TABLE_END(BitmapTweenProperties)

}  // namespace com::corvex::graphics
