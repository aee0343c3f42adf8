/*
 * Cuts a sprite's sheet image into frame bitmaps and steps the frame clock of looping animations.
 * The constructor fills `frames` with one common placeholder, then either calls `loadGraphics` at
 * once or leaves that to a later call; `unloadGraphics` puts the placeholder back so that a load
 * can follow again. Clocks take a separate path: the constructor queues a raw pointer, and the
 * next `updateAll` turns it into an entry of the static `allAnimations` before stepping the list.
 * The destructor and `resetStatics` keep that queue free of dangling pointers.
 */
#include "com/corvex/models/actor/Animation.h"

#include <algorithm>
#include <cmath>

#include "com/corvex/config/Config.h"
#include "com/corvex/Engine.h"
#include "com/corvex/graphics/GLUtil.h"
#include "com/corvex/utils/Assets.h"
#include "platform/display/Rectangle.h"
#include "runtime/Statics.h"
#include "runtime/Trace.h"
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
      looping(looping), sync(sync), durations(durations ? durations : std::make_shared<runtime::List>()) {
    sharedFrameIndex = 0;
    sharedTimer = 0;
    // One placeholder serves every animation, and `unloadGraphics` recognises it by pointer, so it
    // has to exist before the first `frames` list is filled.
    if (!UNLOADED) UNLOADED = std::make_shared<platform::BitmapData>(1, 1);
    frames = std::make_shared<runtime::List>(static_cast<std::size_t>(std::max(frameCount, 0)),
                                             runtime::Dynamic(UNLOADED));
    // No columns or rows: no frame size (the reader refuses such records).
    frameWidth = framesAcross == 0 ? 0 : runtime::truncateToInt(static_cast<double>(imgWidth) / framesAcross);
    // The fraction is dropped: a sheet 100 high with 3 rows gives 33, and the last pixel row
    // belongs to no frame.
    frameHeight = framesDown == 0 ? 0 : runtime::truncateToInt(static_cast<double>(imgHeight) / framesDown);
    this->imgWidth = imgWidth;
    this->imgHeight = imgHeight;
    this->frameCount = frameCount;
    this->framesAcross = framesAcross;
    this->framesDown = framesDown;
    this->originX = originX;
    this->originY = originY;
    // Tests the constructor's argument, not the weak member of the same name. The sizes and counts
    // above must be set by now, because `loadGraphics` reads them.
    if (parent) {
        if (picturesLater_ == 0 && parent->isAtlasActive()) loadGraphics();
        // `weak_from_this` is still empty during construction, so only the raw pointer can be
        // queued here. Single-frame and non-looping animations get no shared clock.
        if (looping && frameCount > 1) pendingClocks_.push_back(this);
    } else {
        // Exactly one placeholder whatever `frameCount` says, so the length of `frames` can differ
        // from `frameCount`.
        frames = std::make_shared<runtime::List>(1, runtime::Dynamic(UNLOADED));
    }
}

void Animation::loadGraphics() {
    // Repeated calls cost nothing once a load has succeeded. A missing sprite or image leaves
    // `graphicsLoaded` false, so a later call tries again.
    if (graphicsLoaded) return;
    auto sprite = parent.lock();
    if (!sprite) return;
    const std::string path = "assets/graphics/" + Engine::IMG_BASE + "/sprite-" + std::to_string(sprite->ID) + "-" +
                             std::to_string(animID) + ".png";
    auto image = utils::Assets::getBitmapData(path, false);
    const auto count = static_cast<std::size_t>(std::max(frameCount, 0));
    if (!image) {
        frames = std::make_shared<runtime::List>(count, runtime::Dynamic(UNLOADED));
        return;
    }
    // The new list is filled completely before it replaces `frames`, which until then keeps its
    // old content.
    auto cut = std::make_shared<runtime::List>(count, runtime::Dynamic(UNLOADED));
    if (frameCount == 1) {
        (*cut)[0] = image;
    } else if (frameCount > 1) {
        // Scaled from the already truncated logical size and truncated again: 33 logical pixels at
        // a scale of 1.5 give 49, not 50.
        const std::int32_t w = runtime::truncateToInt(frameWidth * Engine::SCALE);
        const std::int32_t h = runtime::truncateToInt(frameHeight * Engine::SCALE);
        const std::int32_t across = std::max(framesAcross, 1);
        for (std::int32_t i = 0; i < frameCount; ++i) {
            // Frames run left to right, then down. With 3 columns, frame 4 has column 4 % 3 = 1
            // and row floor(4 / 3) = 1, so it is cut at (w, h).
            platform::Rectangle source((i % across) * static_cast<double>(w),
                                       std::floor(static_cast<double>(i) / across) * h, w, h);
            auto frame = std::make_shared<platform::BitmapData>(std::max(w, 0), std::max(h, 0), true, 0);
            frame->copyPixels(*image, source, platform::Point(0, 0));
            (*cut)[static_cast<std::size_t>(i)] = frame;
        }
        // The sheet can go because each frame has its own copy of the pixels. With a single frame
        // the sheet itself is the frame and must stay.
        image->dispose();
    }
    frames = cut;
    // A sprite marked `readableImages` skips this upload, as do all sprites while `disposeImages`
    // is off.
    if (Config::disposeImages && !sprite->readableImages)
        for (const auto& f : *frames)
            if (auto frame = f.objectAs<platform::BitmapData>()) graphics::GLUtil::uploadTexture(frame, true);
    graphicsLoaded = true;
}

void Animation::unloadGraphics() {
    if (!graphicsLoaded) return;
    for (std::size_t i = 0; i < static_cast<std::size_t>(std::max(frameCount, 0)); ++i) {
        // Guards against a list shorter than `frameCount`.
        if (frames && i < frames->size()) {
            auto frame = (*frames)[i].objectAs<platform::BitmapData>();
            // The placeholder is shared with other animations, so disposing it here would take it
            // from them too.
            if (frame && frame != UNLOADED && frame->readable()) frame->dispose();
            (*frames)[i] = UNLOADED;
        }
    }
    graphicsLoaded = false;
}

bool Animation::checkImageReadable() {
    // No frame at all: nothing can be read.
    if (!frames || frames->empty()) return false;
    // The first frame stands for all of them, since `loadGraphics` treats the frames of one sheet
    // alike.
    auto first = (*frames)[0].objectAs<platform::BitmapData>();
    if (first && first->readable()) return true;
    auto sprite = parent.lock();
    RUNTIME_TRACE("Can't get actor image with disposeImages enabled: " + (sprite ? sprite->name : std::string()));
    return false;
}

void Animation::update(double elapsedTime) {
    // Time is added before the frame count is checked, so the timer also grows on an animation
    // that never changes frame.
    sharedTimer += elapsedTime;
    if (frameCount < 2) return;
    // A frame without an entry in `durations` counts as 0 ms and ends as soon as the timer is
    // above zero.
    double d = 0;
    if (durations && sharedFrameIndex >= 0 && static_cast<std::size_t>(sharedFrameIndex) < durations->size())
        d = (*durations)[static_cast<std::size_t>(sharedFrameIndex)].toFloat();
    if (sharedTimer > d) {
        // The surplus carries over: with a 100 ms frame, a timer of 90 plus a step of 16 moves on
        // with 6 ms left. At most one frame is passed per call, however long the step.
        sharedTimer -= d;
        ++sharedFrameIndex;
        // A looping animation wraps to 0; any other stays on its last frame.
        if (sharedFrameIndex >= frameCount) sharedFrameIndex = looping ? 0 : frameCount - 1;
    }
}

// The queue holds raw pointers, so an animation that dies before the next `updateAll` must take
// itself out.
Animation::~Animation() { std::erase(pendingClocks_, this); }

void Animation::takePendingClocks() {
    // The queue is emptied before the walk, so each animation is handed over once; one without a
    // shared owner is dropped and gets no clock.
    auto pending = std::move(pendingClocks_);
    pendingClocks_.clear();
    if (!allAnimations) allAnimations = std::make_shared<runtime::List>();
    for (Animation* a : pending) {
        // Only an animation owned by a shared pointer can be listed.
        if (auto self = std::static_pointer_cast<Animation>(a->weak_from_this().lock())) allAnimations->push_back(self);
    }
}

void Animation::updateAll(double elapsedTime) {
    // Runs first so that animations built since the last call get this step too; it also makes
    // sure `allAnimations` is not null for the loop below.
    takePendingClocks();
    // By index: the list may grow while it is walked.
    for (std::size_t i = 0; i < allAnimations->size(); ++i)
        if (auto a = (*allAnimations)[i].objectAs<Animation>()) a->update(elapsedTime);
}

void Animation::resetStatics() {
    // Both places must be emptied: a pointer left in the queue would enter the fresh list at the
    // next `updateAll`. `UNLOADED` stays as it is.
    pendingClocks_.clear();
    allAnimations = std::make_shared<runtime::List>();
}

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

// With the other models: the next game in this process steps none of the
// last one's animation clocks, nor keeps their pictures.
RUNTIME_STATICS_RESET(Animation, 200)

}  // namespace com::corvex::models::actor
