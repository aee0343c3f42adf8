// Scene transitions and colour filters. Colours are 0xAARRGGBB; the default is opaque black.

#include "com/corvex/Engine.h"
#include "com/corvex/Universal.h"
#include "com/corvex/behavior/Script.h"
#include "com/corvex/graphics/transitions/BlindsTransition.h"
#include "com/corvex/graphics/transitions/BubblesTransition.h"
#include "com/corvex/graphics/transitions/CircleTransition.h"
#include "com/corvex/graphics/transitions/CrossfadeTransition.h"
#include "com/corvex/graphics/transitions/FadeInTransition.h"
#include "com/corvex/graphics/transitions/FadeOutTransition.h"
#include "com/corvex/graphics/transitions/PixelizeTransition.h"
#include "com/corvex/graphics/transitions/RectangleTransition.h"
#include "com/corvex/graphics/transitions/SlideTransition.h"
#include "com/corvex/graphics/transitions/Transition.h"
#include "com/corvex/utils/ColorMatrix.h"
#include "platform/display/ColorMatrixFilter.h"

namespace com::corvex::behavior {

namespace tr = graphics::transitions;

namespace {
// These fixed values are passed to the transitions below, so scripts choose only the duration and
// the colour.
constexpr std::int32_t blinds = 10;
constexpr std::int32_t bubbles = 50;
constexpr std::int32_t coarsePixels = 15;
}  // namespace

// In and Out build the same class and differ only in the direction constant, so a change to one
// should be matched in the other.
Script::TransitionPtr Script::createBlindsIn(double duration, std::int32_t color) {
    return std::make_shared<tr::BlindsTransition>(tr::Transition::IN, duration, blinds, color);
}
Script::TransitionPtr Script::createBlindsOut(double duration, std::int32_t color) {
    return std::make_shared<tr::BlindsTransition>(tr::Transition::OUT, duration, blinds, color);
}
Script::TransitionPtr Script::createBubblesIn(double duration, std::int32_t color) {
    return std::make_shared<tr::BubblesTransition>(tr::Transition::IN, duration, bubbles, color);
}
Script::TransitionPtr Script::createBubblesOut(double duration, std::int32_t color) {
    return std::make_shared<tr::BubblesTransition>(tr::Transition::OUT, duration, bubbles, color);
}
Script::TransitionPtr Script::createCircleIn(double duration, std::int32_t color) {
    return std::make_shared<tr::CircleTransition>(tr::Transition::IN, duration, color);
}
Script::TransitionPtr Script::createCircleOut(double duration, std::int32_t color) {
    return std::make_shared<tr::CircleTransition>(tr::Transition::OUT, duration, color);
}
Script::TransitionPtr Script::createRectangleIn(double duration, std::int32_t color) {
    return std::make_shared<tr::RectangleTransition>(tr::Transition::IN, duration, color);
}
Script::TransitionPtr Script::createRectangleOut(double duration, std::int32_t color) {
    return std::make_shared<tr::RectangleTransition>(tr::Transition::OUT, duration, color);
}
// The fades have one class for each direction, so no direction constant is passed.
Script::TransitionPtr Script::createFadeIn(double duration, std::int32_t color) {
    return std::make_shared<tr::FadeInTransition>(duration, color);
}
Script::TransitionPtr Script::createFadeOut(double duration, std::int32_t color) {
    return std::make_shared<tr::FadeOutTransition>(duration, color);
}
// The colour is accepted, so that the signature matches the other transitions, but it is not used.
Script::TransitionPtr Script::createPixelizeIn(double duration, std::int32_t) {
    // The two sizes are swapped between the pair: 15 then 1 here, 1 then 15 in createPixelizeOut.
    return std::make_shared<tr::PixelizeTransition>(duration, coarsePixels, 1);
}
Script::TransitionPtr Script::createPixelizeOut(double duration, std::int32_t) {
    return std::make_shared<tr::PixelizeTransition>(duration, 1, coarsePixels);
}
Script::TransitionPtr Script::createCrossfadeTransition(double duration) {
    // The crossfade works from the engine's root sprite. Without an engine a null source is passed
    // on.
    std::shared_ptr<platform::Sprite> source = engine ? engine->root : nullptr;
    return std::make_shared<tr::CrossfadeTransition>(source, duration);
}
Script::TransitionPtr Script::createSlideTransition(double duration, const std::string& direction) {
    // The slide is given two of the engine's display objects, or null for both when there is no
    // engine. The four functions below only fix the direction text.
    return std::make_shared<tr::SlideTransition>(engine ? engine->master : nullptr,
                                                 engine ? engine->colorLayer : nullptr, duration, direction);
}
Script::TransitionPtr Script::createSlideUpTransition(double duration) {
    return createSlideTransition(duration, tr::SlideTransition::SLIDE_UP);
}
Script::TransitionPtr Script::createSlideDownTransition(double duration) {
    return createSlideTransition(duration, tr::SlideTransition::SLIDE_DOWN);
}
Script::TransitionPtr Script::createSlideLeftTransition(double duration) {
    return createSlideTransition(duration, tr::SlideTransition::SLIDE_LEFT);
}
Script::TransitionPtr Script::createSlideRightTransition(double duration) {
    return createSlideTransition(duration, tr::SlideTransition::SLIDE_RIGHT);
}

Script::ColorMatrixFilterPtr Script::createBrightnessFilter(double amount) {
    // Each call starts from a new matrix, so filters do not build on one another's adjustments.
    utils::ColorMatrix cm;
    // Scripts give percent and the matrix takes a fraction: 50 becomes 0.5, and -50 becomes -0.5.
    cm.adjustBrightness(amount / 100);
    return cm.getFilter();
}

Script::ColorMatrixFilterPtr Script::createSaturationFilter(double amount) {
    utils::ColorMatrix cm;
    cm.adjustSaturation(amount / 100);
    return cm.getFilter();
}

Script::ColorMatrixFilterPtr Script::createHueFilter(double h) {
    utils::ColorMatrix cm;
    // The value is passed on unscaled, unlike the percentages of the brightness and saturation
    // filters. Both adjustments go into one matrix, hue first.
    cm.adjustHue(h);
    cm.adjustSaturation(1.0);
    return cm.getFilter();
}

Script::ColorMatrixFilterPtr Script::createTintFilter(std::int32_t color, double amount) {
    utils::ColorMatrix cm;
    // The mask drops the alpha byte, so 0xFF336699 tints with 0x336699. The amount is passed on as
    // given, without a division by 100.
    cm.colorize(color & 0xFFFFFF, amount);
    return cm.getFilter();
}

Script::ColorMatrixFilterPtr Script::createGrayscaleFilter() {
    // Each row makes one output channel from red, green, blue, alpha and a constant. The three
    // colour rows are equal, so the result is grey: (100, 60, 40) gives 50 + 30 + 20 = 100 in
    // each. Alpha is kept.
    return std::make_shared<platform::ColorMatrixFilter>(std::vector<double>{
        0.5, 0.5, 0.5, 0, 0,  //
        0.5, 0.5, 0.5, 0, 0,  //
        0.5, 0.5, 0.5, 0, 0,  //
        0, 0, 0, 1, 0});
}

Script::ColorMatrixFilterPtr Script::createNegativeFilter() {
    // Each colour becomes 255 minus itself, so 200 turns into 55 and applying the filter twice
    // restores the picture. The last row leaves alpha as it is.
    return std::make_shared<platform::ColorMatrixFilter>(std::vector<double>{
        -1, 0, 0, 0, 255,  //
        0, -1, 0, 0, 255,  //
        0, 0, -1, 0, 255,  //
        0, 0, 0, 1, 0});
}

Script::ColorMatrixFilterPtr Script::createSepiaFilter() {
    // The weights of each row add up to 1, so a grey keeps its level and the constants add the
    // warm tone: grey 100 becomes (130, 120, 100).
    return std::make_shared<platform::ColorMatrixFilter>(std::vector<double>{
        0.34, 0.33, 0.33, 0, 30,  //
        0.33, 0.34, 0.33, 0, 20,  //
        0.33, 0.33, 0.34, 0, 0,   //
        0, 0, 0, 1, 0});
}

}  // namespace com::corvex::behavior
