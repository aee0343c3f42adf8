// Attaching images, drawing on bitmaps, backgrounds from bitmaps. Positions and sizes of bitmaps are multiplied by
// Engine::SCALE while imageApiAutoscale is set.

#include "com/corvex/behavior/Script.h"

#include "com/corvex/Unbuilt.h"

namespace com::corvex::behavior {

void Script::addBackgroundFromImage(BitmapDataPtr, bool, const std::string&, std::int32_t) { CORVEX_UNBUILT(); }
void Script::changeBackgroundImage(RegularLayerPtr, BitmapDataPtr) { CORVEX_UNBUILT(); }
void Script::attachImageToActor(BitmapWrapperPtr, ActorPtr, std::int32_t, std::int32_t, std::int32_t) {
    CORVEX_UNBUILT();
}
void Script::attachImageToHUD(BitmapWrapperPtr, std::int32_t, std::int32_t) { CORVEX_UNBUILT(); }
void Script::attachImageToLayer(BitmapWrapperPtr, LayerPtr, std::int32_t, std::int32_t, std::int32_t) {
    CORVEX_UNBUILT();
}
void Script::bringImageBack(BitmapWrapperPtr) { CORVEX_UNBUILT(); }
void Script::bringImageForward(BitmapWrapperPtr) { CORVEX_UNBUILT(); }
void Script::bringImageToBack(BitmapWrapperPtr) { CORVEX_UNBUILT(); }
void Script::bringImagetoFront(BitmapWrapperPtr) { CORVEX_UNBUILT(); }
Script::BitmapDataPtr Script::captureScreenshot() { CORVEX_UNBUILT(); }
void Script::clearFiltersForImage(BitmapWrapperPtr) { CORVEX_UNBUILT(); }
void Script::clearImage(BitmapDataPtr) { CORVEX_UNBUILT(); }
void Script::clearImagePartially(BitmapDataPtr, std::int32_t, std::int32_t, std::int32_t, std::int32_t) {
    CORVEX_UNBUILT();
}
void Script::clearImageUsingMask(BitmapDataPtr, BitmapDataPtr, std::int32_t, std::int32_t) { CORVEX_UNBUILT(); }
void Script::drawImageOnImage(BitmapDataPtr, BitmapDataPtr, std::int32_t, std::int32_t, const runtime::Dynamic&) {
    CORVEX_UNBUILT();
}
void Script::drawTextOnImage(BitmapDataPtr, const std::string&, std::int32_t, std::int32_t, FontPtr) {
    CORVEX_UNBUILT();
}
void Script::fadeImageTo(BitmapWrapperPtr, double, double, EasingPtr) { CORVEX_UNBUILT(); }
void Script::fillImage(BitmapDataPtr, std::int32_t) { CORVEX_UNBUILT(); }
void Script::filterImage(BitmapDataPtr, BitmapFilterPtr) { CORVEX_UNBUILT(); }
void Script::flipImageHorizontal(BitmapDataPtr) { CORVEX_UNBUILT(); }
void Script::flipImageVertical(BitmapDataPtr) { CORVEX_UNBUILT(); }
Script::BitmapDataPtr Script::getExternalImage(const std::string&) { CORVEX_UNBUILT(); }

}  // namespace com::corvex::behavior
