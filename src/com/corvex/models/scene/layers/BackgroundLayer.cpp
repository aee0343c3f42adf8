/*
 * Turns an image background into one displayed child and keeps that child placed and animated.
 * `load` picks the kind of child from the model: a ScrollingBitmap for a scrolling or repeating
 * background, the plain `bitmap` otherwise. Later calls tell the two cases apart by casting
 * `bgChild`, because a ScrollingBitmap carries its own parallax and speed while a plain bitmap is
 * scrolled by moving the whole layer. Swapping the background means setting `model` and running
 * `load` again, which also restarts the frame counters that `updatePosition` advances.
 */
#include "com/corvex/models/scene/layers/BackgroundLayer.h"

#include "com/corvex/config/Config.h"
#include "com/corvex/Data.h"
#include "com/corvex/Engine.h"
#include "com/corvex/models/background/ScrollingBackground.h"
#include "com/corvex/models/scene/ScrollingBitmap.h"
#include "com/corvex/utils/LazyStringMap.h"
#include "runtime/Failure.h"
#include "runtime/Trace.h"
#include "com/corvex/models/background/ImageBackground.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "runtime/ClassTable.h"

namespace com::corvex::models::scene::layers {

namespace {

// Cut to whole pixels: a scale of 1.5 and a width of 321 give 481, not 481.5. `load` and
// `updateAnimation` both use these helpers, so repeated images are drawn for the same size each
// time.
std::int32_t scaledScreenWidth() { return runtime::truncateToInt(Engine::SCALE * Engine::screenWidth); }
std::int32_t scaledScreenHeight() { return runtime::truncateToInt(Engine::SCALE * Engine::screenHeight); }

// The image background with that resource ID; another kind of resource is
// an invalid cast.
std::shared_ptr<background::ImageBackground> backgroundOf(std::int32_t resourceID) {
    // Missing data and an unknown ID both give null, which `load` later reports; only a resource
    // of the wrong kind throws.
    auto data = Data::get();
    if (!data || !data->resources) return nullptr;
    runtime::Dynamic value = data->resources->get(resourceID);
    if (value.isNull()) return nullptr;
    auto model = value.objectAs<background::ImageBackground>();
    if (!model) throw runtime::Failure("Invalid Cast");
    return model;
}

std::shared_ptr<platform::BitmapData> frameOf(const std::shared_ptr<background::ImageBackground>& model,
                                              std::int32_t index) {
    // The sign is tested before the cast to size_t, which would turn -1 into a huge index.
    if (!model || !model->frames || index < 0 || static_cast<std::size_t>(index) >= model->frames->size())
        return nullptr;
    return (*model->frames)[static_cast<std::size_t>(index)].objectAs<platform::BitmapData>();
}

}  // namespace

BackgroundLayer::BackgroundLayer(std::int32_t ID, const std::string& layerName, std::int32_t order,
                                 double scrollFactorX, double scrollFactorY, double opacity,
                                 std::optional<platform::BlendMode> blendMode, std::int32_t resourceID,
                                 bool customScroll)
    : RegularLayer(ID, layerName, order, scrollFactorX, scrollFactorY, opacity, blendMode), resourceID(resourceID),
      customScroll(customScroll) {
    // The lookup alone happens here. `load` needs `shared_from_this`, which does not work until a
    // shared_ptr owns the layer.
    model = backgroundOf(resourceID);
}

void BackgroundLayer::load() {
    // Leaves before anything is written, so the child, the bitmap and the counters keep their
    // earlier values.
    if (!model || !model->img) {
        RUNTIME_TRACE("Warning: Could not load a background. Ignoring...");
        return;
    }
    // Made for each kind of background, though only the last branch below displays it.
    bitmap = std::make_shared<platform::Bitmap>(model->img, platform::Bitmap::PixelSnapping::AUTO, Config::antialias);
    bitmap->setSmoothing(Config::antialias);
    currIndex = 0;
    currTime = 0;
    frameCount = model->frames ? static_cast<std::int32_t>(model->frames->size()) : 0;
    isAnimated = frameCount >= 2;
    const std::int32_t sw = scaledScreenWidth(), sh = scaledScreenHeight();
    // Runs before `img` is handed to a ScrollingBitmap below. A model already marked as repeated
    // is not drawn again.
    if (model->repeats && !model->repeated)
        model->drawRepeated(std::static_pointer_cast<BackgroundLayer>(shared_from_this()), sw, sh);
    double px = 0, py = 0;
    if (customScroll) {
        px = scrollFactorX;
        py = scrollFactorY;
    } else if (model->repeats) {
        px = model->parallaxX;
        py = model->parallaxY;
    } else {
        const std::int32_t iw = model->img->width(), ih = model->img->height();
        const std::int32_t cw = runtime::truncateToInt(Engine::SCALE * Engine::sceneWidth);
        const std::int32_t ch = runtime::truncateToInt(Engine::SCALE * Engine::sceneHeight);
        // Makes the image's far edge meet the screen's when the camera reaches the end of the
        // scene. With a screen of 640, an image of 800 and a scene of 1280, px is 1 - 480/640 =
        // 0.25; at the camera's last position, 640, the layer has moved 160, just the 800 - 640
        // that were hidden. The condition also keeps the divisor above zero. An image that fits
        // the screen, or spans the whole scene, keeps 0 and stays fixed on that axis.
        if (sw < iw && iw < cw) px = 1 - static_cast<double>(cw - iw) / (cw - sw);
        if (sh < ih && ih < ch) py = 1 - static_cast<double>(ch - ih) / (ch - sh);
    }
    // Tested before `repeats`: a ScrollingBackground needs a ScrollingBitmap even when it does not
    // repeat. The factors go to the child, and the layer's own stay as they were.
    if (auto scrolling = std::dynamic_pointer_cast<background::ScrollingBackground>(model)) {
        bgChild = std::make_shared<ScrollingBitmap>(model->img, scrolling->xVelocity, scrolling->yVelocity, px, py,
                                                    resourceID, model->repeats);
        addChild(bgChild);
    } else if (model->repeats) {
        bgChild = std::make_shared<ScrollingBitmap>(model->img, 0, 0, px, py, resourceID);
        addChild(bgChild);
    } else {
        // `updatePosition` reads the layer's own factors for a plain bitmap, so the computed ones
        // replace those given at construction.
        cacheWidth = model->img->width();
        cacheHeight = model->img->height();
        scrollFactorX = px;
        scrollFactorY = py;
        bgChild = bitmap;
        addChild(bgChild);
    }
}

// Wraps the image in a ScrollingBackground so that `load` takes the ScrollingBitmap branch even
// when `tiled` is false. The single frame keeps `isAnimated` false, so the duration of 100 is
// never waited for. `resourceID` keeps its former value.
void BackgroundLayer::loadFromImg(const std::shared_ptr<platform::BitmapData>& img, bool tiled) {
    auto durations = std::make_shared<runtime::List>(runtime::List{runtime::Dynamic(100)});
    auto made = std::make_shared<background::ScrollingBackground>(-1, -1, "", durations, 0, 0, tiled, 0, 0);
    // Both must be set before `load`, which shows `img` but counts `frames`.
    made->img = img;
    made->frames = std::make_shared<runtime::List>(runtime::List{runtime::Dynamic(img)});
    model = made;
    load();
}

void BackgroundLayer::reload(std::int32_t id) {
    if (bgChild) {
        // The child is removed only while this layer is still its parent. It goes before the
        // lookup, so an ID without a resource leaves the layer empty.
        if (bgChild->parent() == this) removeChild(bgChild);
        bgChild = nullptr;
    }
    resourceID = id;
    model = backgroundOf(id);
    load();
}

// The model and its frames stay, so on an animated plain background the given image lasts until
// the next frame switch.
void BackgroundLayer::setImage(const std::shared_ptr<platform::BitmapData>& img) {
    if (bitmap) bitmap->setBitmapData(img);
    currIndex = 0;
    currTime = 0;
    // Without a model there are no frames to animate.
    frameCount = model && model->frames ? static_cast<std::int32_t>(model->frames->size()) : 0;
    isAnimated = frameCount >= 2;
}

void BackgroundLayer::setScrollFactor(double x, double y) {
    scrollFactorX = x;
    scrollFactorY = y;
    // A ScrollingBitmap got its factors when it was made and does not read the layer's, so they
    // are copied. One nonzero axis is enough to turn parallax on.
    if (auto scrolling = std::dynamic_pointer_cast<ScrollingBitmap>(bgChild)) {
        scrolling->parallaxX = x;
        scrolling->parallaxY = y;
        scrolling->parallax = x != 0 || y != 0;
    }
}

void BackgroundLayer::setScrollSpeed(double x, double y) {
    if (auto scrolling = std::dynamic_pointer_cast<ScrollingBitmap>(bgChild)) {
        scrolling->xVelocity = x;
        scrolling->yVelocity = y;
        scrolling->scrolling = x != 0 || y != 0;
    }
}

void BackgroundLayer::updatePosition(double x, double y, double elapsedTime) {
    // A ScrollingBitmap gets the unscaled camera position and the layer itself stays put. For a
    // plain bitmap the layer moves against the camera in whole pixels: factor 0.25 at x = 250
    // gives 62.5, cut to 62, so the layer goes to -62.
    if (auto scrolling = std::dynamic_pointer_cast<ScrollingBitmap>(bgChild)) {
        scrolling->update(x, y);
    } else {
        setX(-runtime::truncateToInt(scrollFactorX * x));
        setY(-runtime::truncateToInt(scrollFactorY * y));
    }
    if (isAnimated) updateAnimation(elapsedTime);
}

void BackgroundLayer::updateAnimation(double elapsedTime) {
    currTime += elapsedTime;
    if (!model) return;
    // A frame without a duration keeps 0 and is therefore left at the next call.
    double d = 0;
    if (model->durations && currIndex >= 0 && static_cast<std::size_t>(currIndex) < model->durations->size())
        d = (*model->durations)[static_cast<std::size_t>(currIndex)].toFloat();
    if (!(currTime >= d)) return;
    // The time beyond the duration is dropped, not carried over: with steps of 16 ms and a
    // duration of 100 the switch comes at 112, and the next frame starts from 0.
    currTime = 0;
    currIndex = currIndex + 1 < frameCount ? currIndex + 1 : 0;
    if (auto scrolling = std::dynamic_pointer_cast<ScrollingBitmap>(bgChild)) {
        // `drawRepeated` receives this layer and could change `currIndex`, so the new index is
        // kept aside and put back after the call.
        cacheIndex = currIndex;
        if (model->repeats)
            model->drawRepeated(std::static_pointer_cast<BackgroundLayer>(shared_from_this()), scaledScreenWidth(),
                                scaledScreenHeight());
        currIndex = cacheIndex;
        auto frame = frameOf(model, currIndex);
        scrolling->image1->setBitmapData(frame);
        // The further copies exist to fill the repeated pattern, so they must show the same frame
        // as `image1`; absent ones are skipped.
        if (model->repeats)
            for (auto* image : {&scrolling->image2, &scrolling->image3, &scrolling->image4, &scrolling->image5,
                                &scrolling->image6, &scrolling->image7, &scrolling->image8, &scrolling->image9})
                if (*image) (*image)->setBitmapData(frame);
    } else if (bitmap) {
        bitmap->setBitmapData(frameOf(model, currIndex));
    }
}

// `updatePosition` is entered in the base class's table, not here.
RUNTIME_CLASS_TABLE(BackgroundLayer, "com.corvex.models.scene.layers.BackgroundLayer")
    RUNTIME_FIELD(model)
    RUNTIME_FIELD(bitmap)
    RUNTIME_FIELD(resourceID)
    RUNTIME_FIELD(customScroll)
    RUNTIME_FIELD(isAnimated)
    RUNTIME_FIELD(frameCount)
    RUNTIME_FIELD(currIndex)
    RUNTIME_FIELD(currTime)
    RUNTIME_FIELD(cacheIndex)
    RUNTIME_FIELD(cacheWidth)
    RUNTIME_FIELD(cacheHeight)
    RUNTIME_FIELD(bgChild)
    RUNTIME_METHOD(load)
    RUNTIME_METHOD(loadFromImg)
    RUNTIME_METHOD(reload)
    RUNTIME_METHOD(setImage)
    RUNTIME_METHOD(setScrollFactor)
    RUNTIME_METHOD(setScrollSpeed)
    RUNTIME_METHOD(getBitmap)
    RUNTIME_METHOD(updateAnimation)
    RUNTIME_CONSTRUCTOR(std::int32_t, std::string, std::int32_t, double, double, double,
                        std::optional<platform::BlendMode>, std::int32_t, bool)
RUNTIME_CLASS_TABLE_END(BackgroundLayer)

}  // namespace com::corvex::models::scene::layers
