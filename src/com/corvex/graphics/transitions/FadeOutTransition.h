#pragma once

#include <cstdint>

#include "com/corvex/graphics/transitions/FadeTransition.h"

namespace com::corvex::graphics::transitions {

/// Covers the screen with a plain colour whose opacity rises from 0 to 1;
/// the leave transition of the game's scene changes.
class FadeOutTransition : public FadeTransition {
    RUNTIME_CLASS(FadeOutTransition, FadeTransition)

    explicit FadeOutTransition(double duration, std::int32_t color = OPAQUE_BLACK);
};

}  // namespace com::corvex::graphics::transitions
