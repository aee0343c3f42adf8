// Image files of the game data.

#include "game/player/ImageResource.h"

#include <string>
#include <utility>

#include "game/facade/BrenicIsometric.h"
#include "platform/display/BitmapData.h"
#include "platform/files/DataFiles.h"
#include "runtime/ClassTable.h"
#include "runtime/Trace.h"

namespace game::player {

ImageResource::ImageResource(const runtime::NullableText& name) {
    if (!name) return;
    fileName = *name;
    std::string error;
    std::optional<platform::Image> decoded = platform::DataFiles::get().loadImage(fileName, &error);
    if (decoded && decoded->width > 0 && decoded->height > 0) {
        image = std::make_shared<platform::BitmapData>(std::move(*decoded));
    } else if (platform::DataFiles::get().exists(fileName)) {
        // A file that is there but could not be read (too large, broken, a
        // picture of no pixels) is reported as refused, with the reason.
        if (error.empty()) error = decoded ? "the picture has no pixels" : "the picture could not be read";
        RUNTIME_TRACE("ERROR: Image refused at: assets/data/" + fileName + ": " + error);
        facade::BrenicIsometric::brenicError("RH05", "Image file \"" + fileName + "\" refused: " + error + ".");
    } else {
        facade::BrenicIsometric::brenicError("RH05", "No image file \"" + fileName + "\".");
    }
}

std::shared_ptr<ImageResource> ImageResource::create(const runtime::NullableText& name) {
    return std::make_shared<ImageResource>(name);
}

void ImageResource::makePixels() {
    // Nothing reads a second copy of the picture: every drawing goes through
    // `image`, so the pixels are not copied out of it.
}

std::shared_ptr<platform::BitmapData> ImageResource::darken(bool flag) const {
    if (!image) return nullptr;
    std::shared_ptr<platform::BitmapData> out = image->clone();
    const int w = out->width(), h = out->height();
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            bool phase = ((x + y) & 1) == 0;
            if (flag && x < w / 2) phase = !phase;
            if (phase && (image->getPixel32(x, y) >> 24) != 0) out->setPixel32(x, y, 0xFF000000u);
        }
    }
    return out;
}

std::shared_ptr<platform::BitmapData> ImageResource::sharedDarkCopy(bool flag) {
    if (!image) return nullptr;
    if (darkCopiesOf_.owner_before(image) || image.owner_before(darkCopiesOf_)) {  // not the image they were made of
        darkCopies_[0] = darkCopies_[1] = nullptr;
        darkCopiesOf_ = image;
    }
    auto& copy = darkCopies_[flag ? 1 : 0];
    if (!copy) copy = darken(flag);
    return copy;
}

RUNTIME_CLASS_TABLE(ImageResource, "game.player.ImageResource")
    RUNTIME_FIELD(fileName)
    RUNTIME_FIELD_KEEP(image)
    RUNTIME_FIELD(pixels)
    RUNTIME_STATIC_METHOD(create)
    RUNTIME_METHOD(makePixels)
    RUNTIME_METHOD(darken)
    RUNTIME_CONSTRUCTOR(runtime::NullableText)
RUNTIME_CLASS_TABLE_END(ImageResource)

}  // namespace game::player
