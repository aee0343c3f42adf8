#pragma once

#include <cstdint>

#include "platform/app/PixelView.h"

namespace app {

/// Stands in for the display list's stage until it is connected: a stage of
/// the window's size showing nothing but the stage colour.
class EmptyStage {
public:
    static constexpr uint32_t COLOR = 0xFFFFFFFF;

    EmptyStage(int width, int height) : pixels_(width, height, COLOR) {}
    void resize(int width, int height) {
        if (width > 0 && height > 0 && (width != pixels_.width || height != pixels_.height))
            pixels_ = platform::FrameImage(width, height, COLOR);
    }
    /// The per-frame event.
    void enterFrame() {}
    /// The stage's picture of this frame.
    platform::PixelView render() const { return pixels_.view(); }

private:
    platform::FrameImage pixels_;
};

}  // namespace app
