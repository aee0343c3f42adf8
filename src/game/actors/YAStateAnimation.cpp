// Directional animations: the frames of a state per facing direction, read
// from image files, and their playback.

#include "game/actors/YAStateAnimation.h"

#include <limits>

#include "game/facade/BrenicIsometric.h"
#include "game/player/ImageResource.h"
#include "game/resources/ResourceHandler.h"
#include "runtime/ClassTable.h"
#include "runtime/Statics.h"

namespace game::actors {

using facade::BrenicIsometric;

namespace {

std::vector<std::int32_t> startCodes() { return {-1, 0, 1, 2, 3, -1, 4, 5, 6, 7}; }

}  // namespace

std::vector<std::int32_t> YAStateAnimation::dirCodes = startCodes();

YADirFrame::YADirFrame(const std::shared_ptr<player::ImageResource>& image_, std::int32_t expiry_)
    : image(image_), expiry(expiry_) {}

void YADirAnimation::addFrame(const std::shared_ptr<player::ImageResource>& image, std::int32_t expiry) {
    frames.push_back(std::make_shared<YADirFrame>(image, expiry));
}

YAStateAnimation::YAStateAnimation(const runtime::NullableText& name_) : name(name_) {
    for (int i = 0; i < 8; ++i) directions.push_back(std::make_shared<YADirAnimation>());
}

std::shared_ptr<YAStateAnimation> YAStateAnimation::create(const runtime::NullableText& name) {
    return std::make_shared<YAStateAnimation>(name);
}

std::shared_ptr<YADirAnimation> YAStateAnimation::sequence(std::int32_t code) const {
    const std::size_t at = code >= 0 && code <= 9 ? static_cast<std::size_t>(code) : 1;
    // Both lists are writable by name: every index is checked.
    if (at >= dirCodes.size()) return nullptr;
    const std::int32_t index = dirCodes[at];
    if (index < 0 || static_cast<std::size_t>(index) >= directions.size()) return nullptr;
    return directions[static_cast<std::size_t>(index)];
}

std::int32_t YAStateAnimation::expiryOf(std::int32_t index) const {
    const auto frame = directionFrame(current_dir, index);
    return frame ? frame->expiry : 0;
}

void YAStateAnimation::loadFrames(const runtime::NullableText& path, std::int32_t direction,
                                  const std::vector<std::int32_t>& times, std::int32_t count) {
    if (count < 0 || static_cast<std::size_t>(count) != times.size()) {
        BrenicIsometric::brenicError("YS00", "Frame expiry array length mismatch.");
        return;
    }
    const auto target = sequence(direction);
    if (!target) {
        BrenicIsometric::brenicError("YS02", "Direction code " + std::to_string(direction) + " names no direction.");
        return;
    }
    for (std::int32_t i = 0; i < count; ++i) {
        const std::string file = path.value_or("null") + name.value_or("null") + "-" + std::to_string(direction) +
                                 "-" + std::to_string(i) + ".png";
        // Through the image registry: a picture shared by several frames is
        // read once, and a missing one reported once (RH05).
        resources::ResourceHandler::readImageData(file);
        const auto image = resources::ResourceHandler::getImageResource(file);
        if (!image) {
            BrenicIsometric::brenicError("YS01", "Null imageResource " + file);
            return;
        }
        target->addFrame(image, times[static_cast<std::size_t>(i)]);
    }
}

void YAStateAnimation::play(bool restart) {
    is_playing = true;
    if (restart) {
        current_frame = 0;
        expiry_ticks = expiryOf(0);
    }
}

void YAStateAnimation::stop() { is_playing = false; }

void YAStateAnimation::setDirection(std::int32_t code) { current_dir = code; }

void YAStateAnimation::setFrame(std::int32_t index) {
    current_frame = index;
    expiry_ticks = expiryOf(index);
}

bool YAStateAnimation::update() {
    if (!is_playing) return false;
    // The count keeps falling while nothing advances; it stops at the
    // smallest integer rather than wrap.
    if (expiry_ticks > std::numeric_limits<std::int32_t>::min()) --expiry_ticks;
    if (expiry_ticks != 0) return false;
    const auto frames = sequence(current_dir);
    if (!frames || frames->frames.empty()) return false;
    const std::int32_t last = static_cast<std::int32_t>(frames->frames.size()) - 1;
    std::int32_t next = 0;
    if (current_frame < 0) {
        next = 0;
    } else if (current_frame < last) {
        next = current_frame + 1;
    } else if (looping) {
        next = 0;
    } else {
        return false;
    }
    current_frame = next;
    expiry_ticks = frames->frames[static_cast<std::size_t>(next)]->expiry;
    return true;
}

std::vector<std::shared_ptr<YADirFrame>> YAStateAnimation::directionArray(std::int32_t code) const {
    const auto s = sequence(code);
    return s ? s->frames : std::vector<std::shared_ptr<YADirFrame>>();
}

std::shared_ptr<YADirFrame> YAStateAnimation::directionFrame(std::int32_t code, std::int32_t index) const {
    const auto s = sequence(code);
    if (!s || index < 0 || static_cast<std::size_t>(index) >= s->frames.size()) return nullptr;
    return s->frames[static_cast<std::size_t>(index)];
}

void YAStateAnimation::resetStatics() { dirCodes = startCodes(); }

RUNTIME_CLASS_TABLE(YADirFrame, "game.actors.YADirFrame")
    RUNTIME_FIELD(image)
    RUNTIME_FIELD(expiry)
    RUNTIME_CONSTRUCTOR(std::shared_ptr<player::ImageResource>, std::int32_t)
RUNTIME_CLASS_TABLE_END(YADirFrame)

RUNTIME_CLASS_TABLE(YADirAnimation, "game.actors.YADirAnimation")
    RUNTIME_FIELD(frames)
    RUNTIME_METHOD(addFrame)
    RUNTIME_CONSTRUCTOR()
RUNTIME_CLASS_TABLE_END(YADirAnimation)

RUNTIME_CLASS_TABLE(YAStateAnimation, "game.actors.YAStateAnimation")
    RUNTIME_FIELD(name)
    RUNTIME_FIELD(directions)
    RUNTIME_FIELD(looping)
    RUNTIME_FIELD(current_dir)
    RUNTIME_FIELD(current_frame)
    RUNTIME_FIELD(expiry_ticks)
    RUNTIME_FIELD(is_playing)
    RUNTIME_STATIC_FIELD(dirCodes)
    RUNTIME_STATIC_METHOD(create)
    RUNTIME_METHOD(loadFrames)
    RUNTIME_METHOD(play)
    RUNTIME_METHOD(stop)
    RUNTIME_METHOD(setDirection)
    RUNTIME_METHOD(setFrame)
    RUNTIME_METHOD(update)
    RUNTIME_METHOD(directionArray)
    RUNTIME_METHOD(directionFrame)
    RUNTIME_CONSTRUCTOR(runtime::NullableText)
RUNTIME_CLASS_TABLE_END(YAStateAnimation)

RUNTIME_STATICS_RESET(YAStateAnimation, 300)

}  // namespace game::actors
