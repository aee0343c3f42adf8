// Attaching images, drawing on bitmaps, backgrounds from bitmaps. Positions and sizes of bitmaps are multiplied by
// Engine::SCALE while imageApiAutoscale is set.

#include <algorithm>

#include "com/corvex/config/Config.h"
#include "com/corvex/Engine.h"
#include "com/corvex/Universal.h"
#include "com/corvex/behavior/Script.h"
#include "com/corvex/graphics/BitmapTweenProperties.h"
#include "com/corvex/graphics/BitmapWrapper.h"
#include "com/corvex/graphics/fonts/BitmapFont.h"
#include "com/corvex/models/Actor.h"
#include "com/corvex/models/Font.h"
#include "com/corvex/models/scene/Layer.h"
#include "com/corvex/models/scene/layers/BackgroundLayer.h"
#include "com/corvex/utils/Assets.h"
#include "com/corvex/utils/motion/EasingFunction.h"
#include "com/corvex/utils/motion/TweenFloat.h"
#include "platform/display/BitmapData.h"
#include "platform/display/BitmapFilter.h"
#include "platform/display/BlendMode.h"
#include "platform/display/Matrix.h"
#include "platform/display/Stage.h"
#include "runtime/Trace.h"

namespace com::corvex::behavior {

namespace {

// A pixel position or size of the image methods, scaled while the setting asks.
std::int32_t scaled(std::int32_t v) {
    // The product is formed in double and then brought back to whole pixels: 10 at a scale of 2
    // gives 20. With the setting off the value passes unchanged.
    return Script::imageApiAutoscale ? runtime::truncateToInt(static_cast<double>(v) * Engine::SCALE) : v;
}

std::int32_t toMillis(double seconds) { return runtime::truncateToInt(seconds * 1000); }

// The blend mode a value names: its number, or its kit name; none otherwise.
std::optional<platform::BlendMode> blendModeOf(const runtime::Dynamic& v) {
    if (v.isNumber() || v.isBool()) {
        std::int32_t n = v.toInt();
        // The range test comes before the cast, so a number outside the enum, such as -1, gives no
        // mode instead of an invalid enum value.
        if (n >= 0 && n <= static_cast<std::int32_t>(platform::BlendMode::SUBTRACT))
            return static_cast<platform::BlendMode>(n);
        return std::nullopt;
    }
    if (v.isText()) return platform::blendModeFromName(v.text());
    return std::nullopt;
}

void placeAttached(graphics::BitmapWrapper& img, std::int32_t x, std::int32_t y) {
    img.set_imgX(x);
    img.set_imgY(y);
    img.set_smoothing(Config::antialias);
}

// Mirrors the bitmap through the matrix, replacing all of its pixels.
void flipThrough(platform::BitmapData& img, const platform::Matrix& m) {
    // Drawing goes to a transparent copy first, because mirroring a bitmap onto itself would read
    // pixels that were already overwritten.
    platform::BitmapData temp(img.width(), img.height(), true, 0x00000000);
    temp.draw(img, &m, nullptr, platform::BlendMode::NORMAL, nullptr, false);
    // dummyPoint is shared by the image methods, so both coordinates must be set before each use.
    Script::dummyPoint->x = 0;
    Script::dummyPoint->y = 0;
    // The last argument turns alpha merging off. Transparent pixels of the copy therefore replace
    // the old ones instead of letting them show through.
    img.copyPixels(temp, temp.rect(), *Script::dummyPoint, nullptr, nullptr, false);
}

}  // namespace

// The image is loaded into the layer before the engine receives it, so the layer is not inserted
// empty. The order is given both to the layer and to insertLayer.
void Script::addBackgroundFromImage(BitmapDataPtr img, bool tile, const std::string& layerName, std::int32_t order) {
    if (!engine) return;
    auto layer = std::make_shared<models::scene::layers::BackgroundLayer>(engine->getNextLayerID(), layerName, order,
                                                                          0.0, 0.0, 1.0, std::nullopt, -1, false);
    layer->loadFromImg(img, tile);
    engine->insertLayer(layer, order);
}

void Script::changeBackgroundImage(RegularLayerPtr layer, BitmapDataPtr img) {
    if (!img) return;
    // The cast gives null for a null layer and for one that is not a background, so both are
    // ignored.
    if (auto bg = std::dynamic_pointer_cast<models::scene::layers::BackgroundLayer>(layer)) bg->setImage(img);
}

void Script::attachImageToActor(BitmapWrapperPtr img, ActorPtr a, std::int32_t x, std::int32_t y, std::int32_t pos) {
    if (!img || !a) return;
    a->addChild(img);
    // addChild has already made the image a child, as setChildIndex needs. Index 0 then puts it
    // behind the actor's other children; any other pos leaves it where addChild put it.
    if (pos == 2) a->setChildIndex(img, 0);
    img->cacheParentAnchor = a->cacheAnchor;
    placeAttached(*img, x, y);
    // The actor keeps its own list beside the display children. removeImage must take the image
    // out of both.
    a->attachedImages.push_back(img);
}

void Script::attachImageToHUD(BitmapWrapperPtr img, std::int32_t x, std::int32_t y) {
    if (!img || !engine || !engine->hudLayer) return;
    auto& hud = *engine->hudLayer;
    hud.addChild(img);
    if (!hud.attachedImages) hud.attachedImages = std::make_shared<runtime::List>();
    hud.attachedImages->push_back(runtime::Dynamic(img));
    placeAttached(*img, x, y);
}

// A pos of 2 inserts the image behind the layer's other children, any other value adds it in
// front. The list of attached images is created when the first one arrives.
void Script::attachImageToLayer(BitmapWrapperPtr img, LayerPtr layer, std::int32_t x, std::int32_t y,
                                std::int32_t pos) {
    if (!img || !layer) return;
    if (pos == 2) layer->addChildAt(img, 0);
    else layer->addChild(img);
    if (!layer->attachedImages) layer->attachedImages = std::make_shared<runtime::List>();
    runtime::Dynamic v(img);
    auto& list = *layer->attachedImages;
    // Attaching the same image to this layer again must not list it twice, so it is added only
    // when no entry is the same object.
    if (std::none_of(list.begin(), list.end(), [&](const runtime::Dynamic& e) { return e.identical(v); }))
        list.push_back(v);
    placeAttached(*img, x, y);
}

namespace {
// The wrapper's place among its parent's children, or -1 without a parent.
int childIndexOf(const graphics::BitmapWrapper& img, int* count = nullptr) {
    auto* parent = img.parent();
    if (!parent) return -1;
    if (count) *count = parent->numChildren();
    return parent->getChildIndex(&img);
}
}  // namespace

// Asks for one place further back. For an image already at index 0 this asks for -1, which
// setOrderForImage ignores, so no bounds test is needed here.
void Script::bringImageBack(BitmapWrapperPtr img) {
    if (!img) return;
    int i = childIndexOf(*img);
    if (i >= 0) setOrderForImage(img, i - 1);
}

// For the front image this asks for an index equal to the child count, which setOrderForImage
// ignores.
void Script::bringImageForward(BitmapWrapperPtr img) {
    if (!img) return;
    int i = childIndexOf(*img);
    if (i >= 0) setOrderForImage(img, i + 1);
}

void Script::bringImageToBack(BitmapWrapperPtr img) {
    if (img && img->parent()) setOrderForImage(img, 0);
}

void Script::bringImagetoFront(BitmapWrapperPtr img) {
    if (!img) return;
    int n = 0;
    // childIndexOf fills n only when there is a parent. With five children the front index is 4.
    if (childIndexOf(*img, &n) >= 0) setOrderForImage(img, n - 1);
}

Script::BitmapDataPtr Script::captureScreenshot() {
    // Negative stage sizes become 0 before the bitmap is made.
    const int w = std::max(0, getStageWidth()), h = std::max(0, getStageHeight());
    auto out = std::make_shared<platform::BitmapData>(w, h);
    if (engine && engine->root) {
        // The stage is preferred because it covers everything displayed. The engine's root stands
        // in while it is not attached to a stage. Without an engine or root the bitmap is returned
        // with nothing drawn on it.
        const platform::DisplayObject* source = engine->root->stage();
        if (!source) source = engine->root.get();
        out->draw(*source, nullptr, nullptr, platform::BlendMode::NORMAL, nullptr, Config::antialias);
    }
    return out;
}

void Script::clearFiltersForImage(BitmapWrapperPtr img) {
    if (img && img->img) img->img->setFilters({});
}

void Script::clearImage(BitmapDataPtr img) {
    if (img) img->fillRect(img->rect(), 0x00000000);
}

void Script::clearImagePartially(BitmapDataPtr img, std::int32_t x, std::int32_t y, std::int32_t width,
                                 std::int32_t height) {
    x = scaled(x);
    y = scaled(y);
    width = scaled(width);
    height = scaled(height);
    if (!img) return;
    // dummyRect is shared like dummyPoint, so all four fields are set before it is used.
    dummyRect->x = x;
    dummyRect->y = y;
    dummyRect->width = width;
    dummyRect->height = height;
    img->fillRect(*dummyRect, 0x00000000);
}

// Lowers the alpha of the bitmap where the mask is opaque and leaves its colours alone. The
// overlap is computed first, in 64 bits so that extreme positions don't overflow, and then read,
// changed and written back as one block.
void Script::clearImageUsingMask(BitmapDataPtr dest, BitmapDataPtr mask, std::int32_t x, std::int32_t y) {
    x = scaled(x);
    y = scaled(y);
    if (!dest || !mask) return;
    // The region under the mask, clipped to the bitmap on every side: a mask
    // wider or taller than the bitmap may overhang both edges at once.
    std::int64_t w = mask->width(), h = mask->height(), mx = 0, my = 0, px = x, py = y;
    // With a 150 pixel mask at x = -20 on a bitmap 100 wide, w becomes 130, mx 20 and px 0. The
    // right-hand clip then cuts w to 100, so mask columns 20 to 119 are used.
    if (px < 0) {
        w += px;
        mx = -px;
        px = 0;
    }
    if (px + w > dest->width()) w = dest->width() - px;
    if (py < 0) {
        h += py;
        my = -py;
        py = 0;
    }
    if (py + h > dest->height()) h = dest->height() - py;
    // No overlap is left, for example when the mask lies fully beside the bitmap. Sizes below 1
    // must not reach getPixels.
    if (w < 1 || h < 1) return;

    const auto d = [](std::int64_t v) { return static_cast<double>(v); };
    const platform::Rectangle maskRect{d(mx), d(my), d(w), d(h)};
    const platform::Rectangle destRect{d(px), d(py), d(w), d(h)};
    std::vector<std::uint8_t> maskBytes = mask->getPixels(maskRect);
    std::vector<std::uint8_t> bytes = dest->getPixels(destRect);
    // Four bytes make a pixel. The smaller count bounds the loop, so neither buffer is read past
    // its end.
    const std::size_t n = std::min(maskBytes.size(), bytes.size()) / 4;
    for (std::size_t i = 0; i < n; ++i) {
        const unsigned a = maskBytes[i * 4];
        const unsigned b = bytes[i * 4];
        // Only the first byte of each pixel, the alpha, is changed. Mask alpha 0 gives 256 * b >>
        // 8, which is b unchanged; 255 gives 0 for every b; 128 turns 200 into 100.
        bytes[i * 4] = static_cast<std::uint8_t>(((256 - a) * b) >> 8);
    }
    dest->setPixels(destRect, bytes);
}

void Script::drawImageOnImage(BitmapDataPtr source, BitmapDataPtr dest, std::int32_t x, std::int32_t y,
                              const runtime::Dynamic& blendMode) {
    x = scaled(x);
    y = scaled(y);
    if (!source || !dest) return;
    dummyPoint->x = x;
    dummyPoint->y = y;
    std::optional<platform::BlendMode> mode = blendModeOf(blendMode);
    // An explicitly named NORMAL takes the direct pixel copy with alpha merging. A null or unknown
    // mode goes on to draw, where NORMAL is the fallback.
    if (!blendMode.isNull() && mode == platform::BlendMode::NORMAL) {
        dest->copyPixels(*source, source->rect(), *dummyPoint, nullptr, nullptr, true);
        return;
    }
    platform::Matrix m;
    m.translate(x, y);
    dest->draw(*source, &m, nullptr, mode.value_or(platform::BlendMode::NORMAL), nullptr, false);
}

void Script::drawTextOnImage(BitmapDataPtr img, const std::string& text, std::int32_t x, std::int32_t y,
                             FontPtr font) {
    x = scaled(x);
    y = scaled(y);
    if (!img || !font || !font->font) return;
    font->font->renderToImg(img, text, 0, 1.0, x, y, font->letterSpacing, font->fontScale, 0, false);
}

// Starts from the image's current alpha, so a fade begun halfway through another continues without
// a jump. The duration is in seconds: 0.5 becomes 500 milliseconds.
void Script::fadeImageTo(BitmapWrapperPtr img, double value, double duration, EasingPtr easing) {
    if (!img) return;
    auto props = img->get_tweenProps();
    if (!props || !props->alpha) return;
    props->alpha->tween(img->alpha(), value, easing, toMillis(duration));
}

// The colour's top byte is forced to full alpha: 0x336699 is filled as 0xFF336699.
void Script::fillImage(BitmapDataPtr img, std::int32_t color) {
    if (img) img->fillRect(img->rect(), static_cast<std::uint32_t>(color) | 0xFF000000u);
}

void Script::filterImage(BitmapDataPtr img, BitmapFilterPtr filter) {
    if (!img || !filter) return;
    dummyPoint->x = 0;
    dummyPoint->y = 0;
    // The bitmap is both source and target, so the filter result replaces the picture in place.
    img->applyFilter(*img, img->rect(), *dummyPoint, *filter);
}

void Script::flipImageHorizontal(BitmapDataPtr img) {
    if (!img) return;
    platform::Matrix m;
    m.scale(-1, 1);
    // Scaling by -1 moves the picture to the left of zero and the shift brings it back. At width
    // 10, column 0 lands on column 9. The scale must come before the shift.
    m.translate(img->width(), 0);
    flipThrough(*img, m);
}

void Script::flipImageVertical(BitmapDataPtr img) {
    if (!img) return;
    platform::Matrix m;
    m.scale(1, -1);
    m.translate(0, img->height());
    flipThrough(*img, m);
}

Script::BitmapDataPtr Script::getExternalImage(const std::string& filename) {
    // The name stays inside the data folder: no absolute path, no step up.
    if (!filename.empty() && (filename.front() == '/' || filename.front() == '\\')) return nullptr;
    // Checks the name part by part, with both slashes as separators. "a/../b.png" is refused at
    // its second part, while "a..b.png" is a single part and passes. The <= lets the loop end
    // normally after the last part, even when that part is empty.
    for (std::size_t start = 0; start <= filename.size();) {
        std::size_t end = filename.find_first_of("/\\", start);
        if (end == std::string::npos) end = filename.size();
        if (filename.compare(start, end - start, "..") == 0) {
            RUNTIME_TRACE("Refused image path outside the data folder: " + filename);
            return nullptr;
        }
        start = end + 1;
    }
    return utils::Assets::getBitmapData("assets/data/" + filename, false);
}

}  // namespace com::corvex::behavior
