#include "com/corvex/models/actor/Animation.h"

#include "com/corvex/Unbuilt.h"
#include "com/corvex/models/actor/Sprite.h"
#include "platform/display/BitmapData.h"
#include "runtime/ClassTable.h"

namespace com::corvex::models::actor {

Animation::Animation(std::int32_t animID, const std::string& animName, const std::shared_ptr<Sprite>& parent,
                     const runtime::IntMapPtr& simpleShapes, const runtime::IntMapPtr& physicsShapes, bool looping,
                     bool sync, std::int32_t imgWidth, std::int32_t imgHeight, double originX, double originY,
                     const runtime::ListPtr& durations, std::int32_t frameCount, std::int32_t framesAcross,
                     std::int32_t framesDown)
    : animID(animID), animName(animName), parent(parent), simpleShapes(simpleShapes), physicsShapes(physicsShapes),
      looping(looping), sync(sync), durations(durations), originX(originX), originY(originY), imgWidth(imgWidth),
      imgHeight(imgHeight), frameCount(frameCount), framesAcross(framesAcross), framesDown(framesDown) {}

void Animation::loadGraphics() { CORVEX_UNBUILT(); }
void Animation::unloadGraphics() { CORVEX_UNBUILT(); }
bool Animation::checkImageReadable() { CORVEX_UNBUILT(); }
void Animation::update(double) { CORVEX_UNBUILT(); }
void Animation::updateAll(double) { CORVEX_UNBUILT(); }
void Animation::resetStatics() { CORVEX_UNBUILT(); }

RUNTIME_CLASS_TABLE(Animation, "com.corvex.models.actor.Animation")
    RUNTIME_FIELD(animID)
    RUNTIME_FIELD(animName)
    RUNTIME_FIELD(parent)
    RUNTIME_FIELD(simpleShapes)
    RUNTIME_FIELD(physicsShapes)
    RUNTIME_FIELD(looping)
    RUNTIME_FIELD(sync)
    RUNTIME_FIELD(durations)
    RUNTIME_FIELD(frames)
    RUNTIME_FIELD(frameWidth)
    RUNTIME_FIELD(frameHeight)
    RUNTIME_FIELD(originX)
    RUNTIME_FIELD(originY)
    RUNTIME_FIELD(sharedTimer)
    RUNTIME_FIELD(sharedFrameIndex)
    RUNTIME_FIELD(imgWidth)
    RUNTIME_FIELD(imgHeight)
    RUNTIME_FIELD(frameCount)
    RUNTIME_FIELD(framesAcross)
    RUNTIME_FIELD(framesDown)
    RUNTIME_FIELD(graphicsLoaded)
    RUNTIME_METHOD(loadGraphics)
    RUNTIME_METHOD(unloadGraphics)
    RUNTIME_METHOD(checkImageReadable)
    RUNTIME_METHOD(update)
    RUNTIME_STATIC_FIELD(UNLOADED)
    RUNTIME_STATIC_FIELD(allAnimations)
    RUNTIME_STATIC_METHOD(updateAll)
    RUNTIME_STATIC_METHOD(resetStatics)
    RUNTIME_CONSTRUCTOR(std::int32_t, std::string, std::shared_ptr<Sprite>, runtime::IntMapPtr, runtime::IntMapPtr,
                        bool, bool, std::int32_t, std::int32_t, double, double, runtime::ListPtr, std::int32_t,
                        std::int32_t, std::int32_t)
RUNTIME_CLASS_TABLE_END(Animation)

}  // namespace com::corvex::models::actor
