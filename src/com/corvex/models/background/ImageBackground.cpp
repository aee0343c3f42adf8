#include "com/corvex/models/background/ImageBackground.h"

#include "com/corvex/Unbuilt.h"
#include "com/corvex/models/scene/layers/BackgroundLayer.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Graphics.h"
#include "runtime/ClassTable.h"

namespace com::corvex::models::background {

ImageBackground::ImageBackground(std::int32_t ID, std::int32_t atlasID, const std::string& name,
                                 const runtime::ListPtr& durations, double parallaxX, double parallaxY, bool repeats)
    : Background(ID, name, atlasID), durations(durations), parallaxX(parallaxX), parallaxY(parallaxY),
      repeats(repeats) {}

void ImageBackground::loadGraphics() { CORVEX_UNBUILT(); }
void ImageBackground::unloadGraphics() { CORVEX_UNBUILT(); }
void ImageBackground::reloadGraphics(std::int32_t) { CORVEX_UNBUILT(); }
void ImageBackground::drawRepeated(const std::shared_ptr<scene::layers::BackgroundLayer>&, std::int32_t,
                                   std::int32_t) {
    CORVEX_UNBUILT();
}
void ImageBackground::update() { CORVEX_UNBUILT(); }
void ImageBackground::draw(const std::shared_ptr<platform::Graphics>&, std::int32_t, std::int32_t, std::int32_t,
                           std::int32_t) {
    CORVEX_UNBUILT();
}

RUNTIME_CLASS_TABLE(ImageBackground, "com.corvex.models.background.ImageBackground")
    RUNTIME_FIELD(currFrame)
    RUNTIME_FIELD(currTime)
    RUNTIME_FIELD(img)
    RUNTIME_FIELD(frames)
    RUNTIME_FIELD(durations)
    RUNTIME_FIELD(parallaxX)
    RUNTIME_FIELD(parallaxY)
    RUNTIME_FIELD(repeats)
    RUNTIME_FIELD(repeated)
    RUNTIME_FIELD(graphicsLoaded)
    RUNTIME_METHOD(drawRepeated)
    RUNTIME_CONSTRUCTOR(std::int32_t, std::int32_t, std::string, runtime::ListPtr, double, double, bool)
RUNTIME_CLASS_TABLE_END(ImageBackground)

}  // namespace com::corvex::models::background
