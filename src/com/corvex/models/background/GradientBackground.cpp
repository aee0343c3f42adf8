#include "com/corvex/models/background/GradientBackground.h"

#include "com/corvex/Unbuilt.h"
#include "platform/display/Graphics.h"
#include "runtime/ClassTable.h"

namespace com::corvex::models::background {

GradientBackground::GradientBackground(std::int32_t topColor, std::int32_t bottomColor)
    : Background(0, "Gradient Background", -1), topColor(topColor), bottomColor(bottomColor) {}

void GradientBackground::update() { CORVEX_UNBUILT(); }
void GradientBackground::draw(const std::shared_ptr<platform::Graphics>&, std::int32_t, std::int32_t, std::int32_t,
                              std::int32_t) {
    CORVEX_UNBUILT();
}

RUNTIME_CLASS_TABLE(GradientBackground, "com.corvex.models.background.GradientBackground")
    RUNTIME_FIELD(topColor)
    RUNTIME_FIELD(bottomColor)
    RUNTIME_CONSTRUCTOR(std::int32_t, std::int32_t)
RUNTIME_CLASS_TABLE_END(GradientBackground)

}  // namespace com::corvex::models::background
