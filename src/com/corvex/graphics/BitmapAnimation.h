#pragma once

#include <cstdint>
#include <memory>

#include "com/corvex/graphics/AbstractAnimation.h"
#include "platform/display/Bitmap.h"
#include "runtime/Class.h"
#include "runtime/Dynamic.h"

namespace com::corvex::models::actor {
class Animation;
}

namespace com::corvex::graphics {

/// One animation of one actor: a bitmap showing the current frame of the
/// animation model, advanced by elapsed time. Unfiltered frames are the
/// model's own images, shared by every actor of the type; with a filter list
/// each frame is filtered once, when first shown, and cached.
///
/// Invariants: while numFrames >= 1, frameIndex is in 0 .. numFrames - 1;
/// durations has numFrames entries; frames and filteredFrames are replaced
/// together, with numFrames slots.
class BitmapAnimation : public platform::Bitmap, public AbstractAnimation {
    RUNTIME_CLASS(BitmapAnimation, platform::Bitmap)

    explicit BitmapAnimation(const std::shared_ptr<models::actor::Animation>& model);

    /// Shared with every actor of the type; never changed here.
    std::shared_ptr<models::actor::Animation> model;
    std::int32_t frameIndex = 0;
    /// Milliseconds in the current frame; a synchronised animation copies the
    /// model's shared timer.
    double timer = 0;
    /// A non-looping animation has passed its last frame (or has one frame).
    bool finished = false;
    /// Milliseconds per frame (Ints): the model's own list until a duration
    /// is changed on this object, which then copies it.
    runtime::ListPtr durations;
    /// `durations` is this object's own copy.
    bool individualDurations = false;
    /// Filtered frame images (BitmapData), one slot per frame; null until a
    /// filter list is set.
    runtime::ListPtr frames;
    /// The length of `durations` at construction.
    std::int32_t numFrames = 0;
    /// BitmapFilters applied to every frame, in order; null for none.
    /// Written by name as a property, it runs set_filter.
    runtime::ListPtr filter;
    /// Per frame (Bools): the slot of `frames` holds the image filtered with
    /// the current list.
    runtime::ListPtr filteredFrames;

    void update(double elapsedTime) override;
    std::int32_t getCurrentFrame() override { return frameIndex; }
    std::int32_t getNumFrames() override { return numFrames; }
    void setFrame(std::int32_t frame) override;
    bool isFinished() override { return finished; }
    /// Has no effect on a frame animation.
    void activate() override {}
    void reset() override;
    void draw(const std::shared_ptr<G>& g, double x, double y, double angle) override;
    runtime::ListPtr getFrameDurations() override { return durations; }
    void setFrameDurations(std::int32_t time) override;
    void setFrameDuration(std::int32_t frame, std::int32_t time) override;
    std::shared_ptr<platform::BitmapData> getCurrentImage() override;

    /// Sets the filter list (null for none), drops the filtered images and
    /// shows the current frame; returns `value`.
    runtime::ListPtr set_filter(const runtime::ListPtr& value);
    /// Runs the filters from `source` into `bitmapData` (made at the
    /// source's size when null) and returns it.
    std::shared_ptr<platform::BitmapData> applyFilters(std::shared_ptr<platform::BitmapData> bitmapData,
                                                       std::shared_ptr<platform::BitmapData> source,
                                                       const runtime::ListPtr& filters);
    /// Shows frame `frameIndex`, filtered when a filter list is set.
    void updateBitmap();
    /// Centres the frame again and shows it after the model's images changed.
    void framesUpdated();
};

}  // namespace com::corvex::graphics
