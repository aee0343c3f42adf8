#pragma once

#include <memory>
#include <string>

#include "com/corvex/graphics/transitions/Transition.h"
#include "com/corvex/utils/motion/TweenFloat.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Graphics.h"
#include "platform/display/Matrix.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"

namespace com::corvex::graphics::transitions {

/// Moves the old scene off the screen in one direction while the new one
/// follows it in from the opposite edge. An enter transition: start freezes
/// an image of the old scene, each draw copies the current (new) scene. The
/// chosen direction lives only in newSceneMatrix's starting offset and in
/// (tx, ty); `direction` stays null.
class SlideTransition : public Transition {
    RUNTIME_CLASS(SlideTransition, Transition)

    /// `direction` is matched exactly against the current values of the four
    /// constants; any other text, or none, is traced and makes the
    /// transition complete at once.
    SlideTransition(std::shared_ptr<platform::Sprite> sceneSpr, std::shared_ptr<platform::Shape> sceneCol,
                    double duration, const runtime::NullableText& direction);

    static std::string SLIDE_UP;     ///< "up"
    static std::string SLIDE_DOWN;   ///< "down"
    static std::string SLIDE_LEFT;   ///< "left"
    static std::string SLIDE_RIGHT;  ///< "right"

    /// The scene's layers and actors; null after cleanup.
    std::shared_ptr<platform::Sprite> sceneSpr;
    /// The scene's background colour.
    std::shared_ptr<platform::Shape> sceneCol;
    /// The old scene, copied once in start.
    std::shared_ptr<platform::BitmapData> oldBitmap;
    /// The current scene, copied again in every draw, never cleared.
    std::shared_ptr<platform::BitmapData> newBitmap;
    /// The composed frame, never cleared.
    std::shared_ptr<platform::BitmapData> drawBitmap;
    /// The vector graphics of `rect`.
    std::shared_ptr<platform::Graphics> graphics;
    std::shared_ptr<platform::Matrix> oldSceneMatrix = std::make_shared<platform::Matrix>();
    std::shared_ptr<platform::Matrix> newSceneMatrix = std::make_shared<platform::Matrix>();
    /// oldSceneMatrix's (tx, ty).
    std::shared_ptr<utils::motion::TweenFloat2> osm_xy;
    /// newSceneMatrix's (tx, ty); its completion stops the transition.
    std::shared_ptr<utils::motion::TweenFloat2> nsm_xy;
    /// Where the old image ends.
    double tx = 0;
    double ty = 0;
    /// The full-screen shape on the transition layer; null before start and
    /// after cleanup.
    std::shared_ptr<platform::Shape> rect;

    void start() override;
    void cleanup() override;
    void update(double elapsedTime) override;
    void draw(const std::shared_ptr<platform::Graphics>& g) override;
};

}  // namespace com::corvex::graphics::transitions
