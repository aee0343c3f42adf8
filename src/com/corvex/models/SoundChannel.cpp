/*
 * Runs one engine channel: it starts a clip, keeps its playback and applies the channel's volume
 * and panning to it. A completion listener on the playback leads to a restart for a loop, or to
 * the engine's `soundFinished` for a single run. Stopping, pausing or replacing a playback
 * detaches that listener first, so these stops are not taken for a natural end. Fades work through
 * a tween whose updates call `setVolume`. The channel must be owned by a shared_ptr, since
 * listeners and fades take weak references from it.
 */
#include "com/corvex/models/SoundChannel.h"

#include "com/corvex/Engine.h"
#include "com/corvex/utils/motion/Easing.h"
#include "com/corvex/models/Sound.h"
#include "com/corvex/utils/motion/TweenFloat.h"
#include "platform/audio/Sound.h"
#include "platform/audio/SoundChannel.h"
#include "platform/display/Event.h"
#include "runtime/ClassTable.h"
#include "runtime/Statics.h"

namespace com::corvex::models {

SoundChannel::SoundChannel(const std::shared_ptr<Engine>& engine, std::int32_t channelNum)
    : channelNum(channelNum), engine(engine) {
    tweenVolume = std::make_shared<utils::motion::TweenFloat>();
}

namespace {

enum class Handler { Looped, Stopped };

}  // namespace

// The completion handler is attached as a listener of the playback; its ID
// is kept so that exactly that handler can be detached again.
static void attach(SoundChannel& channel, Handler handler, int& listenerId) {
    if (!channel.currentSound) return;
    // The channel holds the playback and the playback holds this listener, so strong pointers here
    // would form a cycle and keep both alive.
    std::weak_ptr<SoundChannel> self = std::static_pointer_cast<SoundChannel>(channel.shared_from_this());
    std::weak_ptr<platform::SoundChannel> playback = channel.currentSound;
    listenerId = channel.currentSound->addCompleteListener([self, playback, handler] {
        auto c = self.lock();
        // Only the playback the channel is tracking reports to it.
        if (!c || c->currentSound != playback.lock()) return;
        if (handler == Handler::Looped) c->looped();
        else c->stopped();
    });
}

// An ID of 0 means no listener is attached, so a second call does nothing.
void SoundChannel::detachHandler() {
    if (currentSound && completeListener_ != 0) currentSound->removeCompleteListener(completeListener_);
    completeListener_ = 0;
}

std::shared_ptr<platform::SoundChannel> SoundChannel::startSound(const std::shared_ptr<Sound>& clip, double position,
                                                                 bool loop) {
    if (currentSound) {
        detachHandler();
        currentSound->stop();
        paused = false;
    }
    if (clip) {
        clip->volume = masterVolume * volume;
        currentClip = clip;
        currentSound = loop ? clip->loop(channelNum, position) : clip->play(channelNum, position);
        if (!currentSound) {
            currentClip = nullptr;
            return nullptr;
        }
        // Needs the new `currentSound`, as the transform is only applied to a playback:
        // `masterVolume` 0.5 and `volume` 0.8 give 0.4.
        setVolume(volume);
        setPanning(panning);
        attach(*this, loop ? Handler::Looped : Handler::Stopped, completeListener_);
        // Read after the start, because streamed music has no `src` until its first playback opens
        // it.
        currentSource = clip->src;
    }
    looping = loop;
    return currentSound;
}

std::shared_ptr<platform::SoundChannel> SoundChannel::playSound(const std::shared_ptr<Sound>& clip, double position) {
    return startSound(clip, position, false);
}

std::shared_ptr<platform::SoundChannel> SoundChannel::loopSound(const std::shared_ptr<Sound>& clip, double position) {
    return startSound(clip, position, true);
}

void SoundChannel::stopSound() {
    if (!currentSound) return;
    detachHandler();
    currentSound->stop();
    position = 0;
    currentSource = nullptr;
    currentSound = nullptr;
    paused = false;
}

void SoundChannel::setPause(bool pause) {
    if (!currentSound) return;
    if (pause) {
        // A paused channel stays paused: a second pause keeps the position
        // of the first.
        if (paused) return;
        detachHandler();
        // Read before the stop, as resuming starts from here. `currentSound` stays set while
        // paused, so the checks for a playback still pass.
        position = currentSound->position();
        currentSound->stop();
        paused = true;
    } else if (currentSource && paused) {
        if (!currentClip) return;
        // Even a loop resumes as a single run: paused at 4000 ms of 10000, it plays the remaining
        // 6000 ms, then the Looped handler starts the loop again from 0.
        auto resumed = currentClip->play(channelNum, position);
        // The clip's sound is gone: the channel stays paused.
        if (!resumed) return;
        currentSound = resumed;
        // The resumed playback is a new one and needs the channel's settings; volume or panning
        // set during the pause is already in `transform`.
        currentSound->setSoundTransform(transform);
        attach(*this, looping ? Handler::Looped : Handler::Stopped, completeListener_);
        paused = false;
    }
}

// Without a playback the value is only kept, and the next start applies it. A changed
// `masterVolume` reaches a running sound at the next call.
void SoundChannel::setVolume(double value) {
    volume = value;
    if (currentSound) {
        transform.volume = value * masterVolume;
        currentSound->setSoundTransform(transform);
    }
}

void SoundChannel::setPanning(double value) {
    panning = value;
    if (currentSound) {
        transform.pan = value;
        currentSound->setSoundTransform(transform);
    }
}

void SoundChannel::fadeInSound(double seconds) { fadeSound(seconds, 1.0); }

void SoundChannel::fadeOutSound(double seconds) { fadeSound(seconds, 0.0); }

void SoundChannel::fadeSound(double seconds, double target) {
    if (!currentSound) return;
    if (!tweenVolume) tweenVolume = std::make_shared<utils::motion::TweenFloat>();
    std::weak_ptr<SoundChannel> self = std::static_pointer_cast<SoundChannel>(shared_from_this());
    tweenVolume->doOnUpdate([self] {
        if (auto c = self.lock()) c->tweenUpdated();
    });
    // Fractions of a millisecond are cut, not rounded: 1.2345 seconds give 1234.
    tweenVolume->tween(transform.volume, target, utils::motion::Easing::linear,
                       runtime::truncateToInt(seconds * 1000));
}

// Goes back through `startSound`, which replaces the finished playback and attaches a new handler.
void SoundChannel::looped(const std::shared_ptr<platform::Event>&) {
    detachHandler();
    loopSound(currentClip, 0);
}

// While the engine lives, `currentSound` is not cleared here and the engine is told the channel
// number; without an engine the channel drops the playback itself.
void SoundChannel::stopped(const std::shared_ptr<platform::Event>&) {
    detachHandler();
    if (auto e = engine.lock()) {
        e->soundFinished(channelNum);
    } else {
        currentSound = nullptr;
    }
}

void SoundChannel::tweenUpdated() {
    // Each step overwrites `volume`, so the level a fade reaches also applies to the next sound
    // started here.
    if (tweenVolume) setVolume(tweenVolume->value);
}

void SoundChannel::resetStatics() {
    muted = false;
    masterVolume = 1.0;
}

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

// With the other models: the next game starts unmuted at full volume.
RUNTIME_STATICS_RESET(SoundChannel, 200)

}  // namespace com::corvex::models
