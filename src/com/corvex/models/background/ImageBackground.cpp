/*
 * Loads the frame images of a background, tiles them to the screen size when it repeats, and swaps
 * in a placeholder on unload. The field img doubles as the working slot of drawRepeated: the
 * loader puts a frame in, calls it and takes the tiled result out. The graphicsLoaded flag makes a
 * second load or unload a no-op, so a reload has to unload first. After a reload the engine's
 * layers that show this very object are refreshed too.
 */
#include "com/corvex/models/background/ImageBackground.h"

#include <algorithm>
#include <vector>

#include "com/corvex/Engine.h"
#include "com/corvex/utils/Assets.h"
#include "platform/display/Rectangle.h"
#include "com/corvex/models/scene/layers/BackgroundLayer.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Graphics.h"
#include "runtime/ClassTable.h"

namespace com::corvex::models::background {

// A null list of durations becomes an empty one, so the other methods read it without a null test.
ImageBackground::ImageBackground(std::int32_t ID, std::int32_t atlasID, const std::string& name,
                                 const runtime::ListPtr& durations, double parallaxX, double parallaxY, bool repeats)
    : Background(ID, name, atlasID), durations(durations ? durations : std::make_shared<runtime::List>()),
      parallaxX(parallaxX), parallaxY(parallaxY), repeats(repeats) {
    currTime = 0;
    currFrame = 0;
    frames = std::make_shared<runtime::List>();
    // Virtual calls in a constructor stop at the class being built, so this runs ImageBackground's
    // own loader for derived backgrounds as well.
    if (isAtlasActive()) loadGraphics();
    // Tiling during the load above sets the flag; clearing it afterwards makes a new background
    // start with false even if its frames are tiled.
    repeated = false;
}

namespace {

std::int32_t scaledScreenWidth() { return runtime::truncateToInt(Engine::SCALE * Engine::screenWidth); }
std::int32_t scaledScreenHeight() { return runtime::truncateToInt(Engine::SCALE * Engine::screenHeight); }

}  // namespace

void ImageBackground::loadGraphics() {
    if (graphicsLoaded) return;
    const std::string base = "assets/graphics/" + Engine::IMG_BASE + "/background-" + std::to_string(ID) + "-";
    std::vector<std::shared_ptr<platform::BitmapData>> loaded;
    // Without durations there is still one image, the one numbered 0. With ID 7 and three
    // durations the files end in background-7-0.png to background-7-2.png.
    const std::size_t count = durations->empty() ? 1 : durations->size();
    for (std::size_t i = 0; i < count; ++i)
        loaded.push_back(utils::Assets::getBitmapData(base + std::to_string(i) + ".png", false));
    frames = std::make_shared<runtime::List>();
    for (const auto& image : loaded) {
        if (repeats) {
            // drawRepeated reads and replaces img, so each frame passes through that field in
            // turn.
            img = image;
            drawRepeated(nullptr, scaledScreenWidth(), scaledScreenHeight());
            frames->push_back(img);
        } else {
            frames->push_back(image);
        }
    }
    // The tiling loop leaves img on the last frame; this puts it back on the first.
    img = frames->empty() ? nullptr : (*frames)[0].objectAs<platform::BitmapData>();
    graphicsLoaded = true;
}

void ImageBackground::unloadGraphics() {
    if (!graphicsLoaded) return;
    img = std::make_shared<platform::BitmapData>(1, 1);
    currFrame = 0;
    repeated = false;
    // Each slot shares the one 1x1 placeholder, so the list keeps an entry per duration while the
    // real images are released.
    frames = std::make_shared<runtime::List>(durations->size(), runtime::Dynamic(img));
    graphicsLoaded = false;
}

// The argument is ignored: all frames are reloaded together. A background that was not loaded
// skips the unload and is simply loaded.
void ImageBackground::reloadGraphics(std::int32_t) {
    unloadGraphics();
    loadGraphics();
    auto engine = Engine::engine;
    if (!engine || !engine->backgroundLayers) return;
    // A snapshot: a reload rebuilds the layer's children, never the list.
    std::vector<std::shared_ptr<scene::layers::BackgroundLayer>> layers;
    for (const auto& value : *engine->backgroundLayers)
        if (auto layer = value.objectAs<scene::layers::BackgroundLayer>()) layers.push_back(layer);
    // Layers are matched by object identity, so another background with the same ID is left alone.
    for (const auto& layer : layers)
        if (layer->model.get() == this) layer->reload(layer->resourceID);
}

void ImageBackground::drawRepeated(const std::shared_ptr<scene::layers::BackgroundLayer>&, std::int32_t screenWidth,
                                   std::int32_t screenHeight) {
    // A missing or empty frame can't be tiled; it stays as it is and the
    // layer reports the missing image.
    if (img && img->width() > 0 && img->height() > 0) {
        const double w = img->width(), h = img->height();
        std::int64_t sw = screenWidth, sh = screenHeight;
        // An image that covers the screen in both directions is kept without a copy.
        if (!(w >= sw && h >= sh)) {
            const std::int64_t iw = static_cast<std::int64_t>(w), ih = static_cast<std::int64_t>(h);
            // Rounds up to whole tiles: a screen of 800 with an image of 300 gives 800 + 300 - 200
            // = 900. An exact multiple gains one more tile, so 900 becomes 1200.
            if (sw > w) sw = sw + iw - (sw % iw);
            if (sh > h) sh = sh + ih - (sh % ih);
            // In a direction where the image is larger than the screen, its own size wins and
            // nothing is cut off.
            const auto width = static_cast<int>(std::max<double>(static_cast<double>(sw), w));
            const auto height = static_cast<int>(std::max<double>(static_cast<double>(sh), h));
            auto tiled = std::make_shared<platform::BitmapData>(width, height);
            // The extra one matters where the image exceeds the screen: 800 / 1000 truncates to 0,
            // and one tile is still needed. Otherwise the last row or column starts at the
            // bitmap's edge and adds nothing visible.
            const auto rows = static_cast<std::int64_t>(static_cast<double>(sh) / h) + 1;
            const auto columns = static_cast<std::int64_t>(static_cast<double>(sw) / w) + 1;
            const platform::Rectangle whole(0, 0, w, h);
            for (std::int64_t i = 0; i < rows; ++i)
                for (std::int64_t j = 0; j < columns; ++j)
                    tiled->copyPixels(*img, whole, platform::Point(j * w, i * h), nullptr, nullptr, true);
            img = tiled;
        }
    }
    // Set even if the image was missing or already large enough, so it tells that the method ran,
    // not that tiles were made.
    repeated = true;
}

void ImageBackground::update() {}

void ImageBackground::draw(const std::shared_ptr<platform::Graphics>&, std::int32_t, std::int32_t, std::int32_t,
                           std::int32_t) {}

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
