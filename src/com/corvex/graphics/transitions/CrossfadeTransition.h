#pragma once

#include <memory>

#include "com/corvex/graphics/transitions/Transition.h"
#include "com/corvex/utils/motion/TweenFloat.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"

namespace com::corvex::graphics::transitions {

/// Copies the whole screen into an image when it starts and fades that image
/// out over the new scene. An enter transition: the engine starts it while
/// the old scene is still on screen.
class CrossfadeTransition : public Transition {
    RUNTIME_CLASS(CrossfadeTransition, Transition)

    CrossfadeTransition(std::shared_ptr<platform::Sprite> oldImg, double duration);

    /// Copied in start (the scripting interface passes the engine's root);
    /// null after cleanup.
    std::shared_ptr<platform::Sprite> oldImg;
    /// The copy; null before start and after cleanup.
    std::shared_ptr<platform::BitmapData> bitmap;
    /// Exactly the scaled screen, filled with `bitmap`; null before start and
    /// after cleanup.
    std::shared_ptr<platform::Shape> rect;
    /// Made by start, kept after cleanup.
    std::shared_ptr<utils::motion::TweenFloat> rectAlpha;

    void start() override;
    void cleanup() override;
    void update(double elapsedTime) override;
    void draw(const std::shared_ptr<platform::Graphics>& g) override;
};

}  // namespace com::corvex::graphics::transitions
