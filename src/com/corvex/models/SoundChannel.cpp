#include "com/corvex/models/SoundChannel.h"

#include "com/corvex/Engine.h"
#include "com/corvex/Unbuilt.h"
#include "com/corvex/models/Sound.h"
#include "com/corvex/utils/motion/TweenFloat.h"
#include "platform/audio/Sound.h"
#include "platform/audio/SoundChannel.h"
#include "platform/display/Event.h"
#include "runtime/ClassTable.h"

namespace com::corvex::models {

SoundChannel::SoundChannel(const std::shared_ptr<Engine>& engine, std::int32_t channelNum)
    : channelNum(channelNum), engine(engine) {}

std::shared_ptr<platform::SoundChannel> SoundChannel::playSound(const std::shared_ptr<Sound>&, double) {
    CORVEX_UNBUILT();
}
std::shared_ptr<platform::SoundChannel> SoundChannel::loopSound(const std::shared_ptr<Sound>&, double) {
    CORVEX_UNBUILT();
}
void SoundChannel::stopSound() { CORVEX_UNBUILT(); }
void SoundChannel::setPause(bool) { CORVEX_UNBUILT(); }
void SoundChannel::setVolume(double) { CORVEX_UNBUILT(); }
void SoundChannel::setPanning(double) { CORVEX_UNBUILT(); }
void SoundChannel::fadeInSound(double) { CORVEX_UNBUILT(); }
void SoundChannel::fadeOutSound(double) { CORVEX_UNBUILT(); }
void SoundChannel::fadeSound(double, double) { CORVEX_UNBUILT(); }
void SoundChannel::looped(const std::shared_ptr<platform::Event>&) { CORVEX_UNBUILT(); }
void SoundChannel::stopped(const std::shared_ptr<platform::Event>&) { CORVEX_UNBUILT(); }
void SoundChannel::tweenUpdated() { CORVEX_UNBUILT(); }
void SoundChannel::resetStatics() { CORVEX_UNBUILT(); }

// The platform's sound transform is a plain value with no member table, so
// `transform` is only listed.
RUNTIME_CLASS_TABLE(SoundChannel, "com.corvex.models.SoundChannel")
    RUNTIME_FIELD(currentSource)
    RUNTIME_FIELD(currentSound)
    RUNTIME_FIELD(currentClip)
    RUNTIME_FIELD(volume)
    RUNTIME_FIELD(panning)
    RUNTIME_FIELD(channelNum)
    RUNTIME_FIELD(looping)
    RUNTIME_FIELD(paused)
    RUNTIME_FIELD(position)
    RUNTIME_FIELD(engine)
    RUNTIME_LISTED(transform)
    RUNTIME_FIELD(tweenVolume)
    RUNTIME_METHOD(playSound, 0.0)
    RUNTIME_METHOD(loopSound, 0.0)
    RUNTIME_METHOD(stopSound)
    RUNTIME_METHOD(setPause)
    RUNTIME_METHOD(setVolume)
    RUNTIME_METHOD(setPanning)
    RUNTIME_METHOD(fadeInSound)
    RUNTIME_METHOD(fadeOutSound)
    RUNTIME_METHOD(fadeSound)
    RUNTIME_METHOD(looped)
    RUNTIME_METHOD(stopped)
    RUNTIME_METHOD(tweenUpdated)
    RUNTIME_STATIC_FIELD(masterVolume)
    RUNTIME_STATIC_FIELD(muted)
    RUNTIME_STATIC_METHOD(resetStatics)
    RUNTIME_CONSTRUCTOR(std::shared_ptr<Engine>, std::int32_t)
RUNTIME_CLASS_TABLE_END(SoundChannel)

}  // namespace com::corvex::models
