// Scene transitions and colour filters. Colours are 0xAARRGGBB; the default is opaque black.

#include "com/corvex/behavior/Script.h"

#include "com/corvex/Unbuilt.h"

namespace com::corvex::behavior {

Script::TransitionPtr Script::createBlindsIn(double, std::int32_t) { CORVEX_UNBUILT(); }
Script::TransitionPtr Script::createBlindsOut(double, std::int32_t) { CORVEX_UNBUILT(); }
Script::ColorMatrixFilterPtr Script::createBrightnessFilter(double) { CORVEX_UNBUILT(); }
Script::TransitionPtr Script::createBubblesIn(double, std::int32_t) { CORVEX_UNBUILT(); }
Script::TransitionPtr Script::createBubblesOut(double, std::int32_t) { CORVEX_UNBUILT(); }
Script::TransitionPtr Script::createCircleIn(double, std::int32_t) { CORVEX_UNBUILT(); }
Script::TransitionPtr Script::createCircleOut(double, std::int32_t) { CORVEX_UNBUILT(); }
Script::TransitionPtr Script::createCrossfadeTransition(double) { CORVEX_UNBUILT(); }
Script::TransitionPtr Script::createFadeIn(double, std::int32_t) { CORVEX_UNBUILT(); }
Script::TransitionPtr Script::createFadeOut(double, std::int32_t) { CORVEX_UNBUILT(); }
Script::ColorMatrixFilterPtr Script::createGrayscaleFilter() { CORVEX_UNBUILT(); }
Script::ColorMatrixFilterPtr Script::createHueFilter(double) { CORVEX_UNBUILT(); }
Script::ColorMatrixFilterPtr Script::createNegativeFilter() { CORVEX_UNBUILT(); }
Script::TransitionPtr Script::createPixelizeIn(double, std::int32_t) { CORVEX_UNBUILT(); }
Script::TransitionPtr Script::createPixelizeOut(double, std::int32_t) { CORVEX_UNBUILT(); }
Script::TransitionPtr Script::createRectangleIn(double, std::int32_t) { CORVEX_UNBUILT(); }
Script::TransitionPtr Script::createRectangleOut(double, std::int32_t) { CORVEX_UNBUILT(); }
Script::ColorMatrixFilterPtr Script::createSaturationFilter(double) { CORVEX_UNBUILT(); }
Script::ColorMatrixFilterPtr Script::createSepiaFilter() { CORVEX_UNBUILT(); }
Script::TransitionPtr Script::createSlideDownTransition(double) { CORVEX_UNBUILT(); }
Script::TransitionPtr Script::createSlideLeftTransition(double) { CORVEX_UNBUILT(); }
Script::TransitionPtr Script::createSlideRightTransition(double) { CORVEX_UNBUILT(); }
Script::TransitionPtr Script::createSlideTransition(double, const std::string&) { CORVEX_UNBUILT(); }
Script::TransitionPtr Script::createSlideUpTransition(double) { CORVEX_UNBUILT(); }
Script::ColorMatrixFilterPtr Script::createTintFilter(std::int32_t, double) { CORVEX_UNBUILT(); }

}  // namespace com::corvex::behavior
