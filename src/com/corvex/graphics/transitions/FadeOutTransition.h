#pragma once

#include <cstdint>
#include <memory>

#include "com/corvex/graphics/transitions/Transition.h"
#include "com/corvex/utils/motion/TweenFloat.h"
#include "platform/display/Shape.h"

namespace com::corvex::graphics::transitions {

/// Covers the screen with a plain colour whose opacity rises from 0 to 1;
/// the leave transition of the game's scene changes.
class FadeOutTransition : public Transition {
    RUNTIME_CLASS(FadeOutTransition, Transition)

    /// Sets `direction` to IN, as the fade-in does.
    explicit FadeOutTransition(double duration, std::int32_t color = OPAQUE_BLACK);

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
};

}  // namespace com::corvex::graphics::transitions
