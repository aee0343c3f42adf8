#pragma once

#include <cstdint>
#include <memory>

#include "com/corvex/graphics/transitions/Transition.h"
#include "com/corvex/utils/motion/TweenFloat.h"
#include "platform/display/Graphics.h"
#include "platform/display/Rectangle.h"
#include "platform/display/Shape.h"

namespace com::corvex::graphics::transitions {

/// Divides the screen into numBlinds equal vertical slots, each with a
/// full-height strip of the colour: "out" grows the strips from the left of
/// their slots until the screen is closed, "in" shrinks them toward the
/// right until it is open.
class BlindsTransition : public Transition {
    RUNTIME_CLASS(BlindsTransition, Transition)

    /// A direction other than "in" or "out" is traced and makes the
    /// transition complete at once.
    BlindsTransition(const runtime::NullableText& direction, double duration, std::int32_t numBlinds,
                     std::int32_t color);

    /// ARGB as given, handed to the fill unchanged.
    std::int32_t color = 0;
    /// Slots and strips.
    std::int32_t numBlinds = 10;
    /// Its value is the current strip width.
    std::shared_ptr<utils::motion::TweenFloat> blindWidth;
    double beginBlindWidth = 0;
    double endBlindWidth = 0;
    /// The strip being drawn: y always 0, height the screen's.
    std::shared_ptr<platform::Rectangle> blindRect;
    /// On the transition layer from start to cleanup; null after cleanup.
    std::shared_ptr<platform::Shape> rect;
    /// The vector graphics of `rect`.
    std::shared_ptr<platform::Graphics> graphics;

    void start() override;
    void cleanup() override;
    void draw(const std::shared_ptr<platform::Graphics>& g) override;
};

}  // namespace com::corvex::graphics::transitions
