#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "runtime/Class.h"

namespace game::player {
class ImageResource;
}

namespace game::actors {

/// One frame of a direction's sequence: its picture and the ticks it stays
/// (0 or less never advances).
class YADirFrame : public runtime::Object {
    RUNTIME_CLASS(YADirFrame, runtime::Object)
public:
    std::shared_ptr<player::ImageResource> image;
    std::int32_t expiry = 0;

    YADirFrame(const std::shared_ptr<player::ImageResource>& image = nullptr, std::int32_t expiry = 0);
};

/// The frame sequence of one facing direction.
class YADirAnimation : public runtime::Object {
    RUNTIME_CLASS(YADirAnimation, runtime::Object)
public:
    std::vector<std::shared_ptr<YADirFrame>> frames;

    YADirAnimation() = default;
    void addFrame(const std::shared_ptr<player::ImageResource>& image, std::int32_t expiry);
};

/// The frame animation of one state of an NPC, object or player
/// definition: one frame sequence per facing direction (codes 1 to 4 and 6
/// to 9), loaded from image files named after the state, the direction and
/// the frame. One tick is one call of `update`. The codes 0 and 5 name no
/// direction: loading them is refused (YS02), asking for them gives nothing.
class YAStateAnimation : public runtime::Object {
    RUNTIME_CLASS(YAStateAnimation, runtime::Object)
public:
    std::string name;
    std::vector<std::shared_ptr<YADirAnimation>> directions;
    bool looping = true;
    std::int32_t current_dir = 0;
    std::int32_t current_frame = 0;
    std::int32_t expiry_ticks = 0;
    bool is_playing = false;

    /// Direction code (the index) to the index of `directions`, -1 for none.
    static std::vector<std::int32_t> dirCodes;

    explicit YAStateAnimation(const std::string& name = std::string());
    static std::shared_ptr<YAStateAnimation> create(const std::string& name);

    /// Appends `count` frames of the direction: path + name + "-" + code +
    /// "-" + i + ".png" with the i-th tick count; YS00 when the counts
    /// disagree, YS01 when no image resource results.
    void loadFrames(const std::string& path, std::int32_t direction, const std::vector<std::int32_t>& times,
                    std::int32_t count);
    void play(bool restart);
    void stop() { is_playing = false; }
    void setDirection(std::int32_t code) { current_dir = code; }
    void setFrame(std::int32_t index);
    /// One tick; true exactly when the frame changed.
    bool update();
    /// The frames of the direction (empty for a code naming none).
    std::vector<std::shared_ptr<YADirFrame>> directionArray(std::int32_t code) const;
    std::shared_ptr<YADirFrame> directionFrame(std::int32_t code, std::int32_t index) const;

    static void resetStatics();

private:
    /// The sequence of the code (code 1's for a code outside 0..9), or null
    /// for 0 and 5.
    YADirAnimation* sequence(std::int32_t code) const;
};

using YAStateAnimationPtr = std::shared_ptr<YAStateAnimation>;

}  // namespace game::actors
