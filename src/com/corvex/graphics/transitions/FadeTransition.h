#pragma once

#include <cstdint>
#include <memory>

#include "com/corvex/graphics/transitions/Transition.h"
#include "com/corvex/utils/motion/TweenFloat.h"
#include "platform/display/Shape.h"

namespace com::corvex::graphics::transitions {

/// The screen covered by a plain colour whose opacity goes linearly from one
/// level to another: what the fade-in and the fade-out share.
class FadeTransition : public Transition {
    RUNTIME_CLASS(FadeTransition, Transition)

    /// Sets `direction` to IN, for both fades.
    FadeTransition(double duration, std::int32_t color, double fromAlpha, double toAlpha);

    /// Only the low 24 bits reach the fill, which is always opaque.
    std::int32_t color = OPAQUE_BLACK;
    /// The full-screen rectangle, 4 pixels past the right and bottom edges;
    /// null before start and after cleanup.
    std::shared_ptr<platform::Shape> rect;
    /// Made by start, kept after cleanup.
    std::shared_ptr<utils::motion::TweenFloat> rectAlpha;

    void start() override;
    void cleanup() override;
    void update(double elapsedTime) override;

private:
    double fromAlpha_;
    double toAlpha_;
};

}  // namespace com::corvex::graphics::transitions
