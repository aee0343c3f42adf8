#include "com/corvex/models/background/ColorBackground.h"

#include "com/corvex/Unbuilt.h"
#include "platform/display/Graphics.h"
#include "runtime/ClassTable.h"

namespace com::corvex::models::background {

ColorBackground::ColorBackground(std::int32_t bgColor) : Background(0, "Color Background", -1), bgColor(bgColor) {}

void ColorBackground::update() { CORVEX_UNBUILT(); }
void ColorBackground::draw(const std::shared_ptr<platform::Graphics>&, std::int32_t, std::int32_t, std::int32_t,
                           std::int32_t) {
    CORVEX_UNBUILT();
}

RUNTIME_CLASS_TABLE(ColorBackground, "com.corvex.models.background.ColorBackground")
    RUNTIME_FIELD(bgColor)
    RUNTIME_STATIC_FIELD(WHITE)
    RUNTIME_STATIC_FIELD(TRANSPARENT)
    RUNTIME_CONSTRUCTOR(std::int32_t)
RUNTIME_CLASS_TABLE_END(ColorBackground)

}  // namespace com::corvex::models::background
