#pragma once

#include <cstdint>
#include <memory>

#include "com/corvex/graphics/transitions/Transition.h"
#include "com/corvex/utils/motion/TweenFloat.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Graphics.h"
#include "platform/display/Shape.h"

namespace com::corvex::graphics::transitions {

/// Covers the screen with a colour except for a window centred on it,
/// through which the scene shows in place: "in" grows the window from
/// nothing to the whole screen, "out" shrinks it to nothing.
class RectangleTransition : public Transition {
    RUNTIME_CLASS(RectangleTransition, Transition)

    /// A direction other than "in" or "out" is traced and makes the
    /// transition complete at once.
    RectangleTransition(const runtime::NullableText& direction, double duration, std::int32_t color);

    /// The screen image, made by start and captured again by every draw.
    std::shared_ptr<platform::BitmapData> rectangleImg;
    /// The vector graphics of `rect`.
    std::shared_ptr<platform::Graphics> graphics;
    /// ARGB as given, handed to the fill unchanged.
    std::int32_t color = 0;
    /// The window's width (value1) and height (value2), device pixels.
    std::shared_ptr<utils::motion::TweenFloat2> size;
    std::int32_t beginWidth = 0;
    std::int32_t endWidth = 0;
    std::int32_t beginHeight = 0;
    std::int32_t endHeight = 0;
    /// On the transition layer from start to cleanup; null after cleanup.
    std::shared_ptr<platform::Shape> rect;

    void start() override;
    void cleanup() override;
    void draw(const std::shared_ptr<platform::Graphics>& g) override;
};

}  // namespace com::corvex::graphics::transitions
