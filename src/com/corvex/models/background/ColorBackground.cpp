/*
 * Paints one flat colour over the screen rectangle, ignoring the camera, so it stays put while the
 * scene moves.
 */
#include "com/corvex/models/background/ColorBackground.h"

#include "platform/display/Graphics.h"
#include "runtime/ClassTable.h"

namespace com::corvex::models::background {

// WHITE is translated only here. The draw method casts bgColor as it stands, so code that assigns
// the field later gives a plain 0xRRGGBB value or TRANSPARENT.
ColorBackground::ColorBackground(std::int32_t bgColor)
    : Background(0, "Color Background", -1), bgColor(bgColor == WHITE ? 0xFFFFFF : bgColor) {}

void ColorBackground::update() {}

void ColorBackground::draw(const std::shared_ptr<platform::Graphics>& g, std::int32_t, std::int32_t,
                           std::int32_t screenWidth, std::int32_t screenHeight) {
    if (bgColor == TRANSPARENT || !g) return;
    // Clearing first keeps repeated draws from piling up shapes.
    g->clear();
    g->beginFill(static_cast<std::uint32_t>(bgColor));
    g->drawRect(0, 0, screenWidth, screenHeight);
    g->endFill();
    g->drawCircle(1, 1, 1);
}

RUNTIME_CLASS_TABLE(ColorBackground, "com.corvex.models.background.ColorBackground")
    RUNTIME_FIELD(bgColor)
    RUNTIME_STATIC_FIELD(WHITE)
    RUNTIME_STATIC_FIELD(TRANSPARENT)
    RUNTIME_CONSTRUCTOR(std::int32_t)
RUNTIME_CLASS_TABLE_END(ColorBackground)

}  // namespace com::corvex::models::background
