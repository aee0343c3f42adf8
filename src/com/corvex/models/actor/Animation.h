#pragma once

#include <cstdint>
#include <memory>
#include <vector>
#include <string>

#include "runtime/Class.h"
#include "runtime/Dynamic.h"

namespace platform {
class BitmapData;
}

namespace com::corvex::models::actor {

class Sprite;

/// One animation of a sprite: a sheet cut into equal frames, the frame
/// durations, the origin, the collision shapes for both collision systems,
/// and a frame clock shared by the actors that sync to it.
class Animation : public runtime::Object {
    RUNTIME_CLASS(Animation, runtime::Object)

    /// ID within the sprite; -1 for a parentless animation.
    std::int32_t animID = 0;
    std::string animName;
    /// The owning sprite, which holds the animation in its `animations`.
    std::weak_ptr<Sprite> parent;
    /// Shape ID to Hitbox, for simple collision.
    runtime::IntMapPtr simpleShapes;
    /// Shape ID to B2FixtureDef, for normal physics.
    runtime::IntMapPtr physicsShapes;
    bool looping = false;
    /// Actors showing the animation follow the shared frame and timer (with `looping`).
    bool sync = false;
    /// Milliseconds per frame (Ints).
    runtime::ListPtr durations;
    /// One BitmapData per frame; `UNLOADED` where graphics are not loaded.
    runtime::ListPtr frames;
    std::int32_t frameWidth = 0;  ///< logical pixels
    std::int32_t frameHeight = 0;
    double originX = 0;
    double originY = 0;
    /// Milliseconds spent on the shared frame.
    double sharedTimer = 0;
    std::int32_t sharedFrameIndex = 0;
    std::int32_t imgWidth = 0;  ///< the whole sheet, logical pixels
    std::int32_t imgHeight = 0;
    std::int32_t frameCount = 0;
    std::int32_t framesAcross = 0;
    std::int32_t framesDown = 0;
    /// The frames hold the cut images of the sheet.
    bool graphicsLoaded = false;

    /// The 1 by 1 placeholder of every frame that is not loaded; made by the
    /// first constructor, kept for the life of the process.
    static inline std::shared_ptr<platform::BitmapData> UNLOADED;
    /// The animations whose shared clock `updateAll` advances, in construction order.
    static inline runtime::ListPtr allAnimations = std::make_shared<runtime::List>();

    /// While one lives, new animations leave their pictures unread (their
    /// frames `UNLOADED`) for a later `loadGraphics`: a sprite of many
    /// pictures can then be read over several frames.
    class PicturesLater {
    public:
        PicturesLater() { ++picturesLater_; }
        ~PicturesLater() { --picturesLater_; }
        PicturesLater(const PicturesLater&) = delete;
        PicturesLater& operator=(const PicturesLater&) = delete;
    };

    Animation(std::int32_t animID, const std::string& animName, const std::shared_ptr<Sprite>& parent,
              const runtime::IntMapPtr& simpleShapes, const runtime::IntMapPtr& physicsShapes, bool looping,
              bool sync, std::int32_t imgWidth, std::int32_t imgHeight, double originX, double originY,
              const runtime::ListPtr& durations, std::int32_t frameCount, std::int32_t framesAcross,
              std::int32_t framesDown);

    void loadGraphics();
    void unloadGraphics();
    /// Whether the first frame's pixels can still be read; traces when not.
    bool checkImageReadable();
    /// One step of the shared clock by `elapsedTime` milliseconds.
    void update(double elapsedTime);

    /// One step of every registered shared clock.
    static void updateAll(double elapsedTime);
    static void resetStatics();

    ~Animation() override;

private:
    /// Animations constructed for the shared clock and not yet in
    /// `allAnimations`: a constructor cannot share itself, so the list takes
    /// them over (in construction order) at the next `updateAll`.
    static inline std::vector<Animation*> pendingClocks_;
    static inline int picturesLater_ = 0;
    static void takePendingClocks();
};

}  // namespace com::corvex::models::actor
