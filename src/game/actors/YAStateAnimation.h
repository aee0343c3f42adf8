#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "runtime/Class.h"
#include "runtime/Dynamic.h"

namespace game::player {
class ImageResource;
}

namespace game::actors {

/// One frame of a direction's sequence: its picture and the number of ticks
/// it stays (0 or less: it never changes).
class YADirFrame : public runtime::Object {
    RUNTIME_CLASS(YADirFrame, runtime::Object)

    std::shared_ptr<player::ImageResource> image;
    std::int32_t expiry = 0;

    YADirFrame(const std::shared_ptr<player::ImageResource>& image, std::int32_t expiry);
};

/// The frames of one facing direction, in playback order.
class YADirAnimation : public runtime::Object {
    RUNTIME_CLASS(YADirAnimation, runtime::Object)

    std::vector<std::shared_ptr<YADirFrame>> frames;

    YADirAnimation() = default;
    void addFrame(const std::shared_ptr<player::ImageResource>& image, std::int32_t expiry);
};

/// The frame animation of one state of an NPC, object or player
/// definition: one frame sequence per facing direction, read from image
/// files, and its playback (one tick per `update`).
///
/// Direction codes are keypad digits: 1 to 4 and 6 to 9 name the eight
/// directions (`dirCodes` maps them to sequences 0 to 7); a code outside 0
/// to 9 reads as code 1. Codes 0 and 5 name no direction: loading frames
/// for them is reported (YS02) and loads nothing, their frame list is
/// empty, and playback steps that need a frame of theirs (`play` with
/// restart, `setFrame`, a frame change) find none and change no frame.
class YAStateAnimation : public runtime::Object {
    RUNTIME_CLASS(YAStateAnimation, runtime::Object)

    runtime::NullableText name;
    std::vector<std::shared_ptr<YADirAnimation>> directions;
    bool looping = true;
    std::int32_t current_dir = 0;
    std::int32_t current_frame = 0;
    std::int32_t expiry_ticks = 0;
    bool is_playing = false;

    /// Direction code (the index) to sequence; -1 for no direction.
    static std::vector<std::int32_t> dirCodes;

    explicit YAStateAnimation(const runtime::NullableText& name);
    static std::shared_ptr<YAStateAnimation> create(const runtime::NullableText& name);

    /// Appends `count` frames to the direction's sequence, the i-th from the
    /// image file path + name + "-" + direction + "-" + i + ".png" with the
    /// i-th tick count. A count that differs from the number of tick counts
    /// is reported (YS00) and loads nothing.
    void loadFrames(const runtime::NullableText& path, std::int32_t direction, const std::vector<std::int32_t>& times,
                    std::int32_t count);
    void play(bool restart);
    void stop();
    void setDirection(std::int32_t code);
    void setFrame(std::int32_t index);
    /// One tick; true exactly when the frame changed.
    bool update();
    std::vector<std::shared_ptr<YADirFrame>> directionArray(std::int32_t code) const;
    std::shared_ptr<YADirFrame> directionFrame(std::int32_t code, std::int32_t index) const;

    static void resetStatics();

private:
    /// The sequence of the direction code; null for a code that names none.
    std::shared_ptr<YADirAnimation> sequence(std::int32_t code) const;
    /// The ticks of that frame of the current direction; 0 without it.
    std::int32_t expiryOf(std::int32_t index) const;
};

}  // namespace game::actors
