/*
 * Plays the frames of an animation model on a bitmap. update, setFrame and reset settle
 * frameIndex, and updateBitmap then turns that index into the displayed image, either the model's
 * own or a filtered one kept in frames. draw and getCurrentImage hand out that displayed image.
 * Because the model's images and durations are shared, filters render into separate bitmaps and
 * duration changes go to a private list. Code that changes frameIndex has to call updateBitmap
 * afterwards, or the old image stays on show.
 */
#include "com/corvex/graphics/BitmapAnimation.h"

#include "com/corvex/config/Config.h"
#include "com/corvex/Engine.h"
#include "com/corvex/graphics/G.h"
#include "com/corvex/models/actor/Animation.h"
#include "com/corvex/utils/Utils.h"
#include "platform/display/BitmapData.h"
#include "platform/display/BitmapFilter.h"
#include "runtime/ClassTable.h"

namespace com::corvex::graphics {

namespace {

using models::actor::Animation;

// The model's image of a frame; none out of range.
std::shared_ptr<platform::BitmapData> bitmapAnimationFrame(const Animation& model, std::int32_t index) {
    // Checked against the image list's own length, since numFrames is taken from the durations and
    // the two lists may differ.
    if (!model.frames || index < 0 || static_cast<std::size_t>(index) >= model.frames->size()) return nullptr;
    return (*model.frames)[static_cast<std::size_t>(index)].objectAs<platform::BitmapData>();
}

// The base class is initialised before the constructor body can test the model, so a null model is
// handled here.
std::shared_ptr<platform::BitmapData> bitmapAnimationFirstFrame(const std::shared_ptr<Animation>& model) {
    return model ? bitmapAnimationFrame(*model, 0) : nullptr;
}

// A missing duration counts as 0: the frame is left at the next positive step.
std::int32_t bitmapAnimationDuration(const runtime::ListPtr& durations, std::int32_t index) {
    if (!durations || index < 0 || static_cast<std::size_t>(index) >= durations->size()) return 0;
    return (*durations)[static_cast<std::size_t>(index)].toInt();
}

}  // namespace

BitmapAnimation::BitmapAnimation(const std::shared_ptr<models::actor::Animation>& model)
    : platform::Bitmap(bitmapAnimationFirstFrame(model)), model(model) {
    if (model) {
        // Puts the frame's middle at the origin of the actor's space: a frameWidth of 32 at a
        // SCALE of 2 gives x = -32, half of the 64 pixels shown.
        setX(-model->frameWidth * 0.5 * Engine::SCALE);
        setY(-model->frameHeight * 0.5 * Engine::SCALE);
        durations = model->durations;
    }
    numFrames = durations ? static_cast<std::int32_t>(durations->size()) : 0;
    // Also true without any durations, where there is nothing to play.
    finished = numFrames <= 1;
    updateBitmap();
}

void BitmapAnimation::update(double elapsedTime) {
    if (!model) return;
    const std::int32_t old = frameIndex;
    if (model->sync && model->looping) {
        // The shared clock is only read here, so every synchronised actor lands on the same frame;
        // durations changed on this object have no influence in this mode.
        timer = model->sharedTimer;
        frameIndex = model->sharedFrameIndex;
    } else {
        timer += elapsedTime;
        const std::int32_t duration = bitmapAnimationDuration(durations, frameIndex);
        // The comparison is strict: with a duration of 100, a timer of exactly 100 stays on the
        // frame. Without the numFrames test, a non-looping animation with no frames would end at
        // index -1.
        if (numFrames >= 1 && timer > duration) {
            // The surplus is kept, so timing does not drift: 90 + 25 against 100 leaves 15 for the
            // next frame. After a step of 250 the remaining 150 moves on one more frame at the
            // next call.
            timer -= duration;
            ++frameIndex;
            if (frameIndex >= numFrames) {
                if (model->looping) {
                    frameIndex = 0;
                } else {
                    // The index is pulled back to the last frame, which stays on show; later calls
                    // arrive here again without changing the image.
                    finished = true;
                    frameIndex = numFrames - 1;
                }
            }
        }
    }
    if (frameIndex != old) updateBitmap();
}

void BitmapAnimation::setFrame(std::int32_t frame) {
    // Also covers numFrames = 0, where every request becomes frame 0.
    if (frame < 0 || frame >= numFrames) frame = 0;
    if (frame != frameIndex) {
        frameIndex = frame;
        updateBitmap();
    }
    timer = 0;
    // Cleared even when the last frame is chosen: a non-looping animation then finishes again once
    // that frame's time has passed.
    finished = false;
}

void BitmapAnimation::reset() {
    timer = 0;
    frameIndex = 0;
    finished = false;
    updateBitmap();
}

void BitmapAnimation::draw(const std::shared_ptr<G>& g, double x, double y, double angle) {
    if (!g || !model) return;
    // With image disposal switched on the pixels may be gone, so nothing is drawn unless the model
    // reports them readable.
    if (Config::disposeImages && !model->checkImageReadable()) return;
    g->drawImage(bitmapData(), x, y, angle);
}

void BitmapAnimation::setFrameDurations(std::int32_t time) {
    if (!durations) return;
    // A new list of the same length leaves the model's durations untouched and keeps numFrames
    // valid. Being private already, it lets setFrameDuration write without another copy.
    durations = std::make_shared<runtime::List>(durations->size(), runtime::Dynamic(time));
    individualDurations = true;
}

void BitmapAnimation::setFrameDuration(std::int32_t frame, std::int32_t time) {
    if (!individualDurations) {
        // The model's list is shared by every actor of the type: copy it first.
        if (durations) durations = std::make_shared<runtime::List>(*durations);
        individualDurations = true;
    }
    if (durations && frame >= 0 && static_cast<std::size_t>(frame) < durations->size())
        (*durations)[static_cast<std::size_t>(frame)] = time;
}

std::shared_ptr<platform::BitmapData> BitmapAnimation::getCurrentImage() {
    // With disposal switched off the model is not consulted; with it on, a missing model also
    // leads to the placeholder.
    if (!Config::disposeImages || (model && model->checkImageReadable())) return bitmapData();
    return models::actor::Animation::UNLOADED;
}

runtime::ListPtr BitmapAnimation::set_filter(const runtime::ListPtr& value) {
    filter = value;
    const auto slots = static_cast<std::size_t>(std::max<std::int32_t>(numFrames, 0));
    // Both lists are replaced together so that no flag vouches for an image made with the old
    // filters. Changing the filter list in place does not come through here, and frames already
    // cached keep their look.
    filteredFrames = std::make_shared<runtime::List>(slots, runtime::Dynamic(false));
    frames = std::make_shared<runtime::List>(slots);
    updateBitmap();
    return value;
}

std::shared_ptr<platform::BitmapData> BitmapAnimation::applyFilters(std::shared_ptr<platform::BitmapData> bitmapData,
                                                                    std::shared_ptr<platform::BitmapData> source,
                                                                    const runtime::ListPtr& filters) {
    if (!source) return bitmapData;
    // A separate target keeps the source intact, which matters because updateBitmap passes the
    // model's shared image. A target passed in is drawn over and returned.
    if (!bitmapData) bitmapData = std::make_shared<platform::BitmapData>(source->width(), source->height());
    if (!filters) return bitmapData;
    const platform::Point zero = utils::Utils::zero ? *utils::Utils::zero : platform::Point();
    for (const auto& value : *filters) {
        auto filter = value.objectAs<platform::BitmapFilter>();
        if (!filter) continue;
        // Each filter draws into the target, which is the next one's source.
        bitmapData->applyFilter(*source, source->rect(), zero, *filter);
        source = bitmapData;
    }
    return bitmapData;
}

// Without filters the model's image is shown directly, with no copy and no cache. With filters a
// slot is rendered at its first showing, and later showings reuse it until set_filter replaces the
// lists.
void BitmapAnimation::updateBitmap() {
    if (!filter || !model) {
        setBitmapData(model ? bitmapAnimationFrame(*model, frameIndex) : nullptr);
    } else if (frameIndex < 0 || frameIndex >= numFrames) {
        // Only a frame index written by name leaves the frames.
        setBitmapData(nullptr);
    } else {
        const auto slot = static_cast<std::size_t>(frameIndex);
        if (!frames) frames = std::make_shared<runtime::List>();
        if (!filteredFrames) filteredFrames = std::make_shared<runtime::List>();
        // The lists can be replaced by name, so they are grown to reach the slot; added flags are
        // false, which makes the new slots render.
        if (frames->size() <= slot) frames->resize(slot + 1);
        if (filteredFrames->size() <= slot) filteredFrames->resize(slot + 1, runtime::Dynamic(false));
        if (!(*filteredFrames)[slot].toBool()) {
            (*frames)[slot] = applyFilters((*frames)[slot].objectAs<platform::BitmapData>(),
                                           bitmapAnimationFrame(*model, frameIndex), filter);
            (*filteredFrames)[slot] = true;
        }
        setBitmapData((*frames)[slot].objectAs<platform::BitmapData>());
    }
    // Read at each refresh, so a changed antialias setting takes effect with the next image shown.
    setSmoothing(Config::antialias);
}

// Repeats the constructor's centring because the frame size or the scale may have changed;
// durations and numFrames keep their values from before.
void BitmapAnimation::framesUpdated() {
    if (model) {
        setX(-model->frameWidth * 0.5 * Engine::SCALE);
        setY(-model->frameHeight * 0.5 * Engine::SCALE);
    }
    updateBitmap();
}

// A write to frameIndex by name runs no setter, so the image follows only at the next
// updateBitmap.
RUNTIME_CLASS_TABLE(BitmapAnimation, "com.corvex.graphics.BitmapAnimation")
    RUNTIME_FIELD(model)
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
    RUNTIME_CONSTRUCTOR(std::shared_ptr<models::actor::Animation>)
RUNTIME_CLASS_TABLE_END(BitmapAnimation)

}  // namespace com::corvex::graphics
