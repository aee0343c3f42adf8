#pragma once

#include <cstdint>
#include <memory>

#include "com/corvex/graphics/transitions/Transition.h"
#include "com/corvex/utils/motion/TweenFloat.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Graphics.h"
#include "platform/display/Shape.h"

namespace com::corvex::graphics::transitions {

/// A grid of about numBubbles circles, each at a random place in its cell,
/// grows from nothing to the cell's diagonal. "In": the screen is the colour
/// and the bubbles are windows onto the captured scene; "out": the bubbles
/// are the colour and grow over the running scene. Another direction draws
/// nothing, without a message.
class BubblesTransition : public Transition {
    RUNTIME_CLASS(BubblesTransition, Transition)

    BubblesTransition(const runtime::NullableText& direction, double duration, std::int32_t numBubbles = 50,
                      std::int32_t color = OPAQUE_BLACK);

    /// ARGB as given, handed to the fill unchanged.
    std::int32_t color = OPAQUE_BLACK;
    /// The wished number; the grid holds about this many.
    std::int32_t numBubbles = 50;
    /// Its value is every bubble's radius.
    std::shared_ptr<utils::motion::TweenFloat> radius;
    double beginRadius = 0;
    double endRadius = 0;
    /// On the transition layer from start to cleanup; null after cleanup.
    std::shared_ptr<platform::Shape> rect;
    /// The vector graphics of `rect`.
    std::shared_ptr<platform::Graphics> graphics;
    /// The captured screen, screenWidth x screenHeight.
    std::shared_ptr<platform::BitmapData> drawBitmap;
    /// The bubble centres (Points), row by row, left to right.
    runtime::ListPtr bubblePositions;
    /// The screen's size as start took it, device pixels.
    std::int32_t screenWidth = 0;
    std::int32_t screenHeight = 0;

    /// Places the bubbles at random. A number of bubbles that gives the
    /// screen's grid no row or column (or more cells than pixels) is refused:
    /// traced, and the transition completes at once, showing nothing.
    void start() override;
    void cleanup() override;
    void draw(const std::shared_ptr<platform::Graphics>& g) override;

private:
    /// The colour over screenWidth x screenHeight, the size start took.
    void coverBubbleScreen();
};

}  // namespace com::corvex::graphics::transitions
