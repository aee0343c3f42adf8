#include "com/corvex/graphics/BitmapTweenProperties.h"

#include <array>

#include "com/corvex/graphics/BitmapWrapper.h"
#include "com/corvex/utils/motion/TweenManager.h"
#include "runtime/ClassTable.h"

namespace com::corvex::graphics {

namespace {

using utils::motion::TweenFloat;
using utils::motion::TweenFloat2;

void bitmapTweenWriteXY(BitmapWrapper& bmp, const TweenFloat2& xy) {
    bmp.set_imgX(xy.value1);
    bmp.set_imgY(xy.value2);
}
void bitmapTweenWriteAngle(BitmapWrapper& bmp, const TweenFloat& angle) { bmp.setRotation(angle.value); }
void bitmapTweenWriteAlpha(BitmapWrapper& bmp, const TweenFloat& alpha) { bmp.setAlpha(alpha.value); }
void bitmapTweenWriteScaleXY(BitmapWrapper& bmp, const TweenFloat2& scaleXY) {
    bmp.setScaleX(scaleXY.value1);
    bmp.setScaleY(scaleXY.value2);
}

// A running tween stays with the tween manager after its wrapper is gone:
// its handler holds the wrapper weakly and the tween it belongs to by
// address (a handler only runs while its tween is being advanced).
template <class Tween, class Write>
std::shared_ptr<Tween> bitmapTweenMake(const std::weak_ptr<BitmapWrapper>& bmp, Write write) {
    auto tween = std::make_shared<Tween>();
    tween->doOnUpdate([bmp, write, self = tween.get()] {
        if (auto wrapper = bmp.lock()) write(*wrapper, *self);
    });
    return tween;
}

}  // namespace

BitmapTweenProperties::BitmapTweenProperties(const std::shared_ptr<BitmapWrapper>& bmp)
    : xy(bitmapTweenMake<TweenFloat2>(bmp, bitmapTweenWriteXY)),
      angle(bitmapTweenMake<TweenFloat>(bmp, bitmapTweenWriteAngle)),
      alpha(bitmapTweenMake<TweenFloat>(bmp, bitmapTweenWriteAlpha)),
      scaleXY(bitmapTweenMake<TweenFloat2>(bmp, bitmapTweenWriteScaleXY)),
      bmp(bmp) {}

void BitmapTweenProperties::onUpdateXY() {
    if (auto wrapper = bmp.lock(); wrapper && xy) bitmapTweenWriteXY(*wrapper, *xy);
}
void BitmapTweenProperties::onUpdateAngle() {
    if (auto wrapper = bmp.lock(); wrapper && angle) bitmapTweenWriteAngle(*wrapper, *angle);
}
void BitmapTweenProperties::onUpdateAlpha() {
    if (auto wrapper = bmp.lock(); wrapper && alpha) bitmapTweenWriteAlpha(*wrapper, *alpha);
}
void BitmapTweenProperties::onUpdateScaleXY() {
    if (auto wrapper = bmp.lock(); wrapper && scaleXY) bitmapTweenWriteScaleXY(*wrapper, *scaleXY);
}

namespace {

// The four in the order pause, unpause and cancel take them.
std::array<utils::motion::TweenObjectPtr, 4> bitmapTweenAll(const BitmapTweenProperties& props) {
    return {props.xy, props.angle, props.alpha, props.scaleXY};
}

}  // namespace

void BitmapTweenProperties::pause() {
    for (const auto& tween : bitmapTweenAll(*this))
        if (tween) tween->paused = true;
}

void BitmapTweenProperties::unpause() {
    for (const auto& tween : bitmapTweenAll(*this))
        if (tween) tween->paused = false;
}

void BitmapTweenProperties::cancel() {
    for (const auto& tween : bitmapTweenAll(*this))
        if (tween && tween->active) utils::motion::TweenManager::cancel(tween);
}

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
