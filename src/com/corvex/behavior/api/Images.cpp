// Making and editing bitmaps, moving image instances, atlas requests.

#include "com/corvex/behavior/Script.h"

#include "com/corvex/Unbuilt.h"

namespace com::corvex::behavior {

Script::BitmapDataPtr Script::getImageForActor(ActorPtr) { CORVEX_UNBUILT(); }
std::int32_t Script::getOrderForImage(BitmapWrapperPtr) { CORVEX_UNBUILT(); }
Script::BitmapDataPtr Script::getSubImage(BitmapDataPtr, std::int32_t, std::int32_t, std::int32_t, std::int32_t) {
    CORVEX_UNBUILT();
}
void Script::growImageTo(BitmapWrapperPtr, double, double, double, EasingPtr) { CORVEX_UNBUILT(); }
Script::BitmapDataPtr Script::imageFromText(const std::string&) { CORVEX_UNBUILT(); }
std::int32_t Script::imageGetPixel(BitmapDataPtr, std::int32_t, std::int32_t) { CORVEX_UNBUILT(); }
void Script::imageSetPixel(BitmapDataPtr, std::int32_t, std::int32_t, std::int32_t) { CORVEX_UNBUILT(); }
void Script::imageSwapColor(BitmapDataPtr, std::int32_t, std::int32_t) { CORVEX_UNBUILT(); }
std::string Script::imageToText(BitmapDataPtr) { CORVEX_UNBUILT(); }
void Script::loadImageFromURL(const std::string&, const runtime::Dynamic&) { CORVEX_UNBUILT(); }
void Script::moveImageBy(BitmapWrapperPtr, double, double, double, EasingPtr) { CORVEX_UNBUILT(); }
void Script::moveImageTo(BitmapWrapperPtr, double, double, double, EasingPtr) { CORVEX_UNBUILT(); }
Script::BitmapDataPtr Script::newImage(std::int32_t, std::int32_t) { CORVEX_UNBUILT(); }
void Script::removeImage(BitmapWrapperPtr) { CORVEX_UNBUILT(); }
Script::BitmapDataPtr Script::resizeImage(BitmapDataPtr, double, double, bool) { CORVEX_UNBUILT(); }
void Script::retainImageUsingMask(BitmapDataPtr, BitmapDataPtr, std::int32_t, std::int32_t) { CORVEX_UNBUILT(); }
void Script::setFilterForImage(BitmapWrapperPtr, BitmapFilterPtr) { CORVEX_UNBUILT(); }
void Script::setOrderForImage(BitmapWrapperPtr, std::int32_t) { CORVEX_UNBUILT(); }
void Script::setOriginForImage(BitmapWrapperPtr, double, double) { CORVEX_UNBUILT(); }
void Script::setXForImage(BitmapWrapperPtr, double) { CORVEX_UNBUILT(); }
void Script::setYForImage(BitmapWrapperPtr, double) { CORVEX_UNBUILT(); }
void Script::spinImageBy(BitmapWrapperPtr, double, double, EasingPtr) { CORVEX_UNBUILT(); }
void Script::spinImageTo(BitmapWrapperPtr, double, double, EasingPtr) { CORVEX_UNBUILT(); }
std::string Script::toBase64(const std::vector<std::uint8_t>&) { CORVEX_UNBUILT(); }
void Script::loadAtlas(std::int32_t) { CORVEX_UNBUILT(); }
void Script::unloadAtlas(std::int32_t) { CORVEX_UNBUILT(); }

}  // namespace com::corvex::behavior
