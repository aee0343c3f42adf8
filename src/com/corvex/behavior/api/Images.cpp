// Making and editing bitmaps, moving image instances, atlas requests.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "com/corvex/Engine.h"
#include "com/corvex/behavior/Script.h"
#include "com/corvex/graphics/BitmapTweenProperties.h"
#include "com/corvex/graphics/BitmapWrapper.h"
#include "com/corvex/models/Actor.h"
#include "com/corvex/models/scene/Layer.h"
#include "com/corvex/utils/ToInt32.h"
#include "com/corvex/utils/motion/TweenFloat.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/BitmapFilter.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Matrix.h"
#include "platform/web/ImageLoader.h"
#include "runtime/Failure.h"
#include "runtime/List.h"
#include "runtime/Trace.h"

namespace com::corvex::behavior {

namespace {

/// A position or size of the image operations, multiplied by the engine
/// scale while autoscaling is on.
std::int32_t autoscaled(std::int32_t v) {
    // Uses the same setting as the drawing methods, so a position means the same place in both
    // groups of operations.
    return Script::imageApiAutoscale ? utils::toInt32(Engine::SCALE * v) : v;
}

std::int32_t milliseconds(double seconds) { return utils::toInt32(seconds * 1000); }

/// A new bitmap; a size the platform refuses (negative, or more pixels than
/// it holds) fails with its message as a failure of the calling operation.
std::shared_ptr<platform::BitmapData> makeBitmap(const char* operation, std::int32_t width, std::int32_t height,
                                                 std::uint32_t fill) {
    try {
        // Only invalid_argument is translated; other exceptions pass through. The operation name
        // goes in front of the message so that a script error shows which call asked for the
        // bitmap.
        return std::make_shared<platform::BitmapData>(width, height, true, fill);
    } catch (const std::invalid_argument& e) {
        throw runtime::Failure(std::string(operation) + ": " + e.what());
    }
}

// The position in this string is the six-bit value: 0 is A, 26 is a, 52 is 0 and 63 is the slash.
// The order must not change, or the encoded text becomes unreadable to decoders.
constexpr const char* base64Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

}  // namespace

Script::BitmapDataPtr Script::getImageForActor(ActorPtr a) { return a ? a->getCurrentImage() : nullptr; }

// Gives the image's index among its parent's children, 0 being the back, or -1 when it is not
// attached.
std::int32_t Script::getOrderForImage(BitmapWrapperPtr img) {
    if (!img || !img->parent()) return -1;
    return img->parent()->getChildIndex(img.get());
}

Script::BitmapDataPtr Script::getSubImage(BitmapDataPtr img, std::int32_t x, std::int32_t y, std::int32_t width,
                                          std::int32_t height) {
    // Scaled before the tests below, because those compare with the real pixel size of the bitmap.
    x = autoscaled(x);
    y = autoscaled(y);
    width = autoscaled(width);
    height = autoscaled(height);
    // A missing image, an empty size or a start outside the picture gives a 1 by 1 bitmap, so the
    // caller doesn't receive null.
    if (!img || x < 0 || y < 0 || width < 1 || height < 1 || x >= img->width() || y >= img->height())
        return std::make_shared<platform::BitmapData>(1, 1);
    // The part has the full requested size even if it reaches past the source: 20 columns from x =
    // 90 of a picture 100 wide still give a bitmap 20 wide. It begins opaque white, and the copy
    // then overwrites it.
    auto part = makeBitmap("getSubImage", width, height, 0xFFFFFFFFu);
    part->copyPixels(*img, platform::Rectangle(x, y, width, height), platform::Point(0, 0));
    return part;
}

// Both axes run in one tween from their current scales, so they start and end together.
void Script::growImageTo(BitmapWrapperPtr img, double scaleX, double scaleY, double duration, EasingPtr easing) {
    if (!img) return;
    auto& tween = img->get_tweenProps()->scaleXY;
    tween->tween(img->scaleX(), scaleX, img->scaleY(), scaleY, easing, milliseconds(duration));
}

// Reads the form written by imageToText: width, height and base64 pixels, separated by semicolons.
// A missing height counts as 0 and missing pixels as an empty byte list.
Script::BitmapDataPtr Script::imageFromText(const std::string& text) {
    std::vector<std::string> parts;
    std::size_t from = 0;
    // The last piece is stored before the loop ends, so there is at least one part and parts[0]
    // exists even for empty text. "2;1;" gives three parts, the third of them empty.
    while (true) {
        auto at = text.find(';', from);
        parts.push_back(text.substr(from, at == std::string::npos ? std::string::npos : at - from));
        if (at == std::string::npos) break;
        from = at + 1;
    }
    std::int32_t width = runtime::readLeadingInt(parts[0]);
    std::int32_t height = parts.size() > 1 ? runtime::readLeadingInt(parts[1]) : 0;
    std::vector<std::uint8_t> bytes = parts.size() > 2 ? fromBase64(parts[2]) : std::vector<std::uint8_t>();
    auto image = makeBitmap("imageFromText", width, height, 0);
    image->setPixels(image->rect(), bytes);
    return image;
}

std::int32_t Script::imageGetPixel(BitmapDataPtr img, std::int32_t x, std::int32_t y) {
    if (!img) return 0;
    // The mask drops the alpha byte and keeps the colour. A result of 0 can therefore mean black
    // as well as a null image.
    return static_cast<std::int32_t>(img->getPixel(autoscaled(x), autoscaled(y)) & 0xFFFFFFu);
}

void Script::imageSetPixel(BitmapDataPtr img, std::int32_t x, std::int32_t y, std::int32_t color) {
    if (!img) return;
    auto opaque = static_cast<std::uint32_t>(color) | 0xFF000000u;
    // With scaling on, one script pixel covers a block of real pixels, so the whole block is
    // filled. Otherwise the single pixel below is enough.
    if (imageApiAutoscale && Engine::SCALE != 1) {
        // The end is computed from x + 1, so it equals the start of the next block and neighbours
        // leave no gap. At a scale of 2, x = 3 fills columns 6 and 7.
        std::int32_t x0 = utils::toInt32(Engine::SCALE * x), x1 = utils::toInt32(Engine::SCALE * (x + 1.0));
        std::int32_t y0 = utils::toInt32(Engine::SCALE * y), y1 = utils::toInt32(Engine::SCALE * (y + 1.0));
        for (std::int32_t px = x0; px < x1; ++px)
            for (std::int32_t py = y0; py < y1; ++py) img->setPixel32(px, py, opaque);
        return;
    }
    img->setPixel32(x, y, opaque);
}

// The comparison covers all 32 bits, and both colours are made opaque first. A pixel of the same
// colour that is partly transparent is therefore not swapped.
void Script::imageSwapColor(BitmapDataPtr img, std::int32_t originalColor, std::int32_t newColor) {
    if (!img) return;
    img->threshold(*img, img->rect(), platform::Point(0, 0), "==",
                   static_cast<std::uint32_t>(originalColor) | 0xFF000000u,
                   static_cast<std::uint32_t>(newColor) | 0xFF000000u, 0xFFFFFFFFu, true);
}

// The base64 alphabet has no semicolon, so imageFromText can split the text without escapes. A
// null image is written as size zero with no pixels.
std::string Script::imageToText(BitmapDataPtr img) {
    if (!img) return "0;0;";
    return std::to_string(img->width()) + ";" + std::to_string(img->height()) + ";" +
           toBase64(img->getPixels(img->rect()));
}

// When no picture arrives the callback is not called, so a script can't learn of a failed load
// through it.
void Script::loadImageFromURL(const std::string& url, const runtime::Dynamic& onComplete) {
    // The callback is captured by value because it must still exist when the loader delivers the
    // picture.
    platform::web::loadImageFromUrl(url, [onComplete](std::shared_ptr<platform::Image> picture) {
        if (!picture || onComplete.isNull()) return;
        auto bitmap = platform::BitmapData::fromImage(*picture);
        try {
            // An exception from the script's handler is traced here and does not travel on into
            // the loader.
            onComplete.call(runtime::List{runtime::Dynamic(bitmap)});
        } catch (const std::exception& e) {
            RUNTIME_TRACE(std::string("Error in image load handler: ") + e.what());
        }
    });
}

// The target is counted from where the image is now. From x = 30, a move by 50 heads for 80, even
// if an earlier move had not finished.
void Script::moveImageBy(BitmapWrapperPtr img, double x, double y, double duration, EasingPtr easing) {
    if (!img) return;
    moveImageTo(img, img->get_imgX() + x, img->get_imgY() + y, duration, easing);
}

void Script::moveImageTo(BitmapWrapperPtr img, double x, double y, double duration, EasingPtr easing) {
    if (!img) return;
    auto& tween = img->get_tweenProps()->xy;
    tween->tween(img->get_imgX(), x, img->get_imgY(), y, easing, milliseconds(duration));
}

Script::BitmapDataPtr Script::newImage(std::int32_t width, std::int32_t height) {
    return makeBitmap("newImage", autoscaled(width), autoscaled(height), 0);
}

// Removes the image from its parent's list of attached images and then from the display children.
// An image without a parent is left alone.
void Script::removeImage(BitmapWrapperPtr img) {
    if (!img) return;
    auto* parent = img->parent();
    if (!parent) return;
    if (auto* actor = dynamic_cast<models::Actor*>(parent)) {
        auto& images = actor->attachedImages;
        // Takes out every entry for this image, since attachImageToActor may have listed it more
        // than once.
        images.erase(std::remove(images.begin(), images.end(), img), images.end());
    } else if (auto* layer = dynamic_cast<models::scene::Layer*>(parent)) {
        if (layer->attachedImages) {
            runtime::Dynamic value(img);
            for (std::size_t i = 0; i < layer->attachedImages->size(); ++i) {
                if ((*layer->attachedImages)[i].identical(value)) {
                    layer->attachedImages->erase(layer->attachedImages->begin() + static_cast<std::ptrdiff_t>(i));
                    // The erase shifts the later entries, so the loop stops here instead of going
                    // on with the old index.
                    break;
                }
            }
        }
    }
    parent->removeChild(img.get());
}

Script::BitmapDataPtr Script::resizeImage(BitmapDataPtr img, double xScale, double yScale, bool smoothing) {
    if (!img) return nullptr;
    // The size follows from the picture's own pixels and the factors, without the autoscale
    // setting: 0.5 on a width of 200 gives 100. A negative factor leads to a negative size, which
    // ends in a Failure.
    auto resized = makeBitmap("resizeImage", utils::toInt32(xScale * img->width()),
                              utils::toInt32(yScale * img->height()), 0);
    // The same factors go into the matrix, so the drawn picture fills the new bitmap.
    platform::Matrix matrix(xScale, 0, 0, yScale, 0, 0);
    resized->draw(*img, &matrix, nullptr, platform::BlendMode::NORMAL, nullptr, smoothing);
    return resized;
}

// Copies the mask's alpha over the bitmap's alpha and leaves the colours. Unlike
// clearImageUsingMask, it replaces the alpha instead of scaling it down.
void Script::retainImageUsingMask(BitmapDataPtr dest, BitmapDataPtr mask, std::int32_t x, std::int32_t y) {
    if (!dest || !mask) return;
    dest->copyChannel(*mask, mask->rect(), platform::Point(autoscaled(x), autoscaled(y)), platform::BitmapDataChannel::ALPHA,
                      platform::BitmapDataChannel::ALPHA);
}

void Script::setFilterForImage(BitmapWrapperPtr img, BitmapFilterPtr filter) {
    if (!img || !img->img || !filter) return;
    // Works on a copy of the filter list and hands it back, so filters set earlier stay and the
    // new one comes last.
    auto filters = img->img->filters();
    filters.push_back(filter);
    img->img->setFilters(filters);
}

void Script::setOrderForImage(BitmapWrapperPtr img, std::int32_t order) {
    if (!img || !img->parent()) return;
    auto* parent = img->parent();
    // An index outside the children is ignored, not clamped. bringImageBack and bringImageForward
    // rely on this at both ends.
    if (order >= 0 && order < parent->numChildren()) parent->setChildIndex(img, order);
}

void Script::setOriginForImage(BitmapWrapperPtr img, double x, double y) {
    if (img) img->setOrigin(x, y);
}

void Script::setXForImage(BitmapWrapperPtr img, double x) {
    if (img) img->set_imgX(x);
}

void Script::setYForImage(BitmapWrapperPtr img, double y) {
    if (img) img->set_imgY(y);
}

// The sum is not wrapped: from 350 a spin by 20 aims at 370, so the image turns on in the same
// direction instead of going back to 10.
void Script::spinImageBy(BitmapWrapperPtr img, double angle, double duration, EasingPtr easing) {
    if (!img) return;
    spinImageTo(img, img->rotation() + angle, duration, easing);
}

void Script::spinImageTo(BitmapWrapperPtr img, double angle, double duration, EasingPtr easing) {
    if (!img) return;
    auto& tween = img->get_tweenProps()->angle;
    tween->tween(img->rotation(), angle, easing, milliseconds(duration));
}

std::string Script::toBase64(const std::vector<std::uint8_t>& bytes) {
    std::string out;
    // Each started group of three bytes gives four characters: 4 bytes need (4 + 2) / 3 * 4 = 8.
    out.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    // Written as i + 2 < size because size - 2 would wrap around for fewer than two bytes.
    for (; i + 2 < bytes.size(); i += 3) {
        // Three bytes form one 24-bit number that is cut into four six-bit pieces, highest first:
        // 77, 97, 110 becomes TWFu.
        std::uint32_t v = (std::uint32_t(bytes[i]) << 16) | (std::uint32_t(bytes[i + 1]) << 8) | bytes[i + 2];
        out += base64Alphabet[(v >> 18) & 63];
        out += base64Alphabet[(v >> 12) & 63];
        out += base64Alphabet[(v >> 6) & 63];
        out += base64Alphabet[v & 63];
    }
    std::size_t rest = bytes.size() - i;
    // One byte left fills two characters, and two equals signs complete the group: 77 becomes
    // TQ==.
    if (rest == 1) {
        std::uint32_t v = std::uint32_t(bytes[i]) << 16;
        out += base64Alphabet[(v >> 18) & 63];
        out += base64Alphabet[(v >> 12) & 63];
        out += "==";
    } else if (rest == 2) {
        // Two bytes left fill three characters, the last of them with two zero bits at its end:
        // 77, 97 becomes TWE=.
        std::uint32_t v = (std::uint32_t(bytes[i]) << 16) | (std::uint32_t(bytes[i + 1]) << 8);
        out += base64Alphabet[(v >> 18) & 63];
        out += base64Alphabet[(v >> 12) & 63];
        out += base64Alphabet[(v >> 6) & 63];
        out += '=';
    }
    return out;
}

// Only records the request in the engine's map and loads nothing itself. The ID is the key, so
// asking twice leaves one entry.
void Script::loadAtlas(std::int32_t atlasID) {
    if (!engine) return;
    if (!engine->atlasesToLoad) engine->atlasesToLoad = std::make_shared<runtime::IntMap>();
    (*engine->atlasesToLoad)[atlasID] = runtime::Dynamic(atlasID);
}

// Uses a map separate from that of loadAtlas, and a load request for the same ID is not withdrawn
// here.
void Script::unloadAtlas(std::int32_t atlasID) {
    if (!engine) return;
    if (!engine->atlasesToUnload) engine->atlasesToUnload = std::make_shared<runtime::IntMap>();
    (*engine->atlasesToUnload)[atlasID] = runtime::Dynamic(atlasID);
}

}  // namespace com::corvex::behavior
