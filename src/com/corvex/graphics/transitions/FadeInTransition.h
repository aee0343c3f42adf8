#pragma once

#include <cstdint>

#include "com/corvex/graphics/transitions/FadeTransition.h"

namespace com::corvex::graphics::transitions {

/// Starts with the screen covered by a plain colour whose opacity falls
/// from 1 to 0; the enter transition of the game's scene changes.
class FadeInTransition : public FadeTransition {
    RUNTIME_CLASS(FadeInTransition, FadeTransition)

    explicit FadeInTransition(double duration, std::int32_t color = OPAQUE_BLACK);
};

}  // namespace com::corvex::graphics::transitions
