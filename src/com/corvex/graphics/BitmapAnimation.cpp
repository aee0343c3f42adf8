#include "com/corvex/graphics/BitmapAnimation.h"

#include "com/corvex/Unbuilt.h"
#include "com/corvex/graphics/G.h"
#include "platform/display/BitmapData.h"
#include "runtime/ClassTable.h"

namespace com::corvex::graphics {

BitmapAnimation::BitmapAnimation(const std::shared_ptr<models::actor::Animation>& model) : model(model) {}

void BitmapAnimation::update(double) { CORVEX_UNBUILT(); }
void BitmapAnimation::setFrame(std::int32_t) { CORVEX_UNBUILT(); }
void BitmapAnimation::reset() { CORVEX_UNBUILT(); }
void BitmapAnimation::draw(const std::shared_ptr<G>&, double, double, double) { CORVEX_UNBUILT(); }
void BitmapAnimation::setFrameDurations(std::int32_t) { CORVEX_UNBUILT(); }
void BitmapAnimation::setFrameDuration(std::int32_t, std::int32_t) { CORVEX_UNBUILT(); }
std::shared_ptr<platform::BitmapData> BitmapAnimation::getCurrentImage() { CORVEX_UNBUILT(); }

runtime::ListPtr BitmapAnimation::set_filter(const runtime::ListPtr&) { CORVEX_UNBUILT(); }
std::shared_ptr<platform::BitmapData> BitmapAnimation::applyFilters(std::shared_ptr<platform::BitmapData>,
                                                                    std::shared_ptr<platform::BitmapData>,
                                                                    const runtime::ListPtr&) {
    CORVEX_UNBUILT();
}
void BitmapAnimation::updateBitmap() { CORVEX_UNBUILT(); }
void BitmapAnimation::framesUpdated() { CORVEX_UNBUILT(); }

RUNTIME_CLASS_TABLE(BitmapAnimation, "com.corvex.graphics.BitmapAnimation")
    // table entry waits for models/actor/Animation.h: model
    RUNTIME_FIELD(frameIndex)
    RUNTIME_FIELD(timer)
    RUNTIME_FIELD(finished)
    RUNTIME_FIELD(durations)
    RUNTIME_FIELD(individualDurations)
    RUNTIME_FIELD(frames)
    RUNTIME_FIELD(numFrames)
    RUNTIME_FIELD(filter)
    RUNTIME_PROPERTY_SETTER(filter, set_filter)
    RUNTIME_FIELD(filteredFrames)
    RUNTIME_METHOD(update)
    RUNTIME_METHOD(getCurrentFrame)
    RUNTIME_METHOD(getNumFrames)
    RUNTIME_METHOD(setFrame)
    RUNTIME_METHOD(isFinished)
    RUNTIME_METHOD(activate)
    RUNTIME_METHOD(reset)
    RUNTIME_METHOD(draw)
    RUNTIME_METHOD(getFrameDurations)
    RUNTIME_METHOD(setFrameDurations)
    RUNTIME_METHOD(setFrameDuration)
    RUNTIME_METHOD(getCurrentImage)
    RUNTIME_METHOD(set_filter)
    RUNTIME_METHOD(applyFilters)
    RUNTIME_METHOD(updateBitmap)
    RUNTIME_METHOD(framesUpdated)
    // constructor entry waits for models/actor/Animation.h: (Animation)
RUNTIME_CLASS_TABLE_END(BitmapAnimation)

}  // namespace com::corvex::graphics
