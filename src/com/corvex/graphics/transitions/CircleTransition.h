#pragma once

#include <cstdint>
#include <memory>

#include "com/corvex/graphics/transitions/Transition.h"
#include "com/corvex/utils/motion/TweenFloat.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Shape.h"

namespace com::corvex::graphics::transitions {

/// Covers the screen with a colour except for a circle centred on it,
/// through which the captured scene shows in place: "in" grows the circle
/// until it covers the screen, "out" shrinks it to nothing. Another
/// direction shows only the colour, without a message.
class CircleTransition : public Transition {
    RUNTIME_CLASS(CircleTransition, Transition)

    CircleTransition(const runtime::NullableText& direction, double duration, std::int32_t color = OPAQUE_BLACK);

    /// ARGB as given, handed to the fill unchanged.
    std::int32_t color = OPAQUE_BLACK;
    /// Its value is the circle's radius, device pixels.
    std::shared_ptr<utils::motion::TweenFloat> radius;
    std::int32_t beginRadius = 0;
    std::int32_t endRadius = 0;
    /// The captured screen.
    std::shared_ptr<platform::BitmapData> circleImg;
    /// On the transition layer from start to cleanup; null after cleanup.
    std::shared_ptr<platform::Shape> s;

    void start() override;
    void cleanup() override;
    void draw(const std::shared_ptr<platform::Graphics>& g) override;
};

}  // namespace com::corvex::graphics::transitions
