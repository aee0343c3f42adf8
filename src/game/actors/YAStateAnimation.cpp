// Directional frame animations of states.

#include "game/actors/YAStateAnimation.h"

#include "game/facade/BrenicIsometric.h"
#include "game/player/ImageResource.h"
#include "runtime/ClassTable.h"
#include "runtime/Statics.h"

namespace game::actors {

namespace {

// Loads a state's pictures into one frame sequence per facing direction and steps through the
// current one by counting ticks. Every lookup by direction code goes through one function, which
// turns the code into a sequence or null. Playback expects the frames to be loaded, then the
// direction set, then play with a restart, because the restart reads the tick count of the current
// direction's first frame. After that each update counts down and moves on when the count reaches
// zero.
std::vector<std::int32_t> codesToIndices() { return {-1, 0, 1, 2, 3, -1, 4, 5, 6, 7}; }

}  // namespace

std::vector<std::int32_t> YAStateAnimation::dirCodes = codesToIndices();

YADirFrame::YADirFrame(const std::shared_ptr<player::ImageResource>& image_, std::int32_t expiry_)
    : image(image_), expiry(expiry_) {}

void YADirAnimation::addFrame(const std::shared_ptr<player::ImageResource>& image, std::int32_t expiry) {
    frames.push_back(std::make_shared<YADirFrame>(image, expiry));
}

YAStateAnimation::YAStateAnimation(const std::string& name_) : name(name_) {
    // Eight sequences match the indices 0 to 7 in dirCodes. The gap at code 5 shifts the later
    // codes, so code 4 is at index 3 and code 6 at index 4.
    for (int i = 0; i < 8; ++i) directions.push_back(std::make_shared<YADirAnimation>());
}

std::shared_ptr<YAStateAnimation> YAStateAnimation::create(const std::string& name) {
    return std::make_shared<YAStateAnimation>(name);
}

YADirAnimation* YAStateAnimation::sequence(std::int32_t code) const {
    // Stays 0 for a code outside 0 to 9, so code 12 gets the sequence of code 1, while 0 and 5
    // look up -1 and end as null.
    std::int32_t index = 0;
    if (code >= 0 && code <= 9) {
        const auto c = static_cast<std::size_t>(code);
        // dirCodes is public and can be replaced, so its size is checked as well as the code's
        // range.
        index = c < dirCodes.size() ? dirCodes[c] : -1;
    }
    if (index < 0 || static_cast<std::size_t>(index) >= directions.size()) return nullptr;
    return directions[static_cast<std::size_t>(index)].get();
}

void YAStateAnimation::loadFrames(const std::string& path, std::int32_t direction,
                                  const std::vector<std::int32_t>& times, std::int32_t count) {
    // The sign is tested first because a negative count would become a huge number in the cast.
    if (count < 0 || static_cast<std::size_t>(count) != times.size()) {
        facade::BrenicIsometric::brenicError("YS00", "Frame expiry array length mismatch.");
        return;
    }
    YADirAnimation* target = sequence(direction);
    if (!target) {
        facade::BrenicIsometric::brenicError("YS02", "No direction for code " + std::to_string(direction) +
                                                         " in animation " + name + ".");
        return;
    }
    for (std::int32_t i = 0; i < count; ++i) {
        // With path "img/", name "walk" and direction 3, the first file is "img/walk-3-0.png".
        const std::string file = path + name + "-" + std::to_string(direction) + "-" + std::to_string(i) + ".png";
        auto image = player::ImageResource::create(file);
        if (!image) {
            facade::BrenicIsometric::brenicError("YS01", "Null imageResource " + file);
            // Frames added before the failure stay in the sequence.
            return;
        }
        target->addFrame(image, times[static_cast<std::size_t>(i)]);
    }
}

void YAStateAnimation::play(bool restart) {
    is_playing = true;
    // Without a restart, the frame and its remaining ticks carry on from where they stood.
    if (restart) setFrame(0);
}

void YAStateAnimation::setFrame(std::int32_t index) {
    current_frame = index;
    const auto frame = directionFrame(current_dir, index);
    // A missing frame gives 0 ticks, which the next update takes to -1, so the animation stands
    // still.
    expiry_ticks = frame ? frame->expiry : 0;
}

bool YAStateAnimation::update() {
    if (!is_playing) return false;
    expiry_ticks -= 1;
    // An expiry of 3 counts 2, 1, 0 and moves on at the third call. A count that starts at 0 or
    // below goes past this test and holds the frame.
    if (expiry_ticks != 0) return false;
    const YADirAnimation* s = sequence(current_dir);
    if (!s || s->frames.empty()) return false;
    const auto last = static_cast<std::int32_t>(s->frames.size()) - 1;
    std::int32_t next = 0;
    // With three frames, 0 goes to 1 and 1 to 2; from 2 a looping animation returns to 0. An index
    // beyond the end, possible after turning to a shorter sequence, also goes to 0. Without
    // looping the last frame stays, though is_playing remains true.
    if (current_frame >= 0 && current_frame < last) {
        next = current_frame + 1;
    } else if (!looping) {
        return false;
    }
    current_frame = next;
    expiry_ticks = s->frames[static_cast<std::size_t>(next)]->expiry;
    return true;
}

// Returns a copy of the list, but the frames in it are shared with the animation.
std::vector<std::shared_ptr<YADirFrame>> YAStateAnimation::directionArray(std::int32_t code) const {
    const YADirAnimation* s = sequence(code);
    return s ? s->frames : std::vector<std::shared_ptr<YADirFrame>>{};
}

std::shared_ptr<YADirFrame> YAStateAnimation::directionFrame(std::int32_t code, std::int32_t index) const {
    const YADirAnimation* s = sequence(code);
    if (!s || index < 0 || static_cast<std::size_t>(index) >= s->frames.size()) return nullptr;
    return s->frames[static_cast<std::size_t>(index)];
}

void YAStateAnimation::resetStatics() { dirCodes = codesToIndices(); }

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
    RUNTIME_METHOD(loadFrames)
    RUNTIME_METHOD(play)
    RUNTIME_METHOD(stop)
    RUNTIME_METHOD(setDirection)
    RUNTIME_METHOD(setFrame)
    RUNTIME_METHOD(update)
    RUNTIME_METHOD(directionArray)
    RUNTIME_METHOD(directionFrame)
    RUNTIME_STATIC_METHOD(create)
    RUNTIME_CONSTRUCTOR(std::string)
RUNTIME_CLASS_TABLE_END(YAStateAnimation)

RUNTIME_STATICS_RESET(YAStateAnimation, 300)

}  // namespace game::actors
