/*
 * Moves data between memory and storage: entries in shared objects, whole text maps kept under a
 * name, raw files and images. Saving a map fills its shared object first and then goes through
 * flushSharedObject, so the flush decides what the callback hears. Text is read through loadBytes,
 * and bitmaps through loadBitmapData. Failure takes three forms here: the loaders give an empty or
 * null result, a throwing flush calls back with false, and saveImage throws.
 */
#include "com/corvex/utils/Utils.h"

#include <fstream>

#include "platform/assets/Image.h"
#include "platform/files/AtomicFile.h"
#include "runtime/Failure.h"
#include "runtime/Trace.h"

namespace com::corvex::utils {

using runtime::Dynamic;

// Stores clone(value), not the value itself, and replaces an entry of the same name. A null so is
// ignored. Nothing is flushed here; that takes a separate call to flushSharedObject.
void Utils::saveToSharedObject(const platform::SharedObjectPtr& so, const std::string& name, const Dynamic& value) {
    if (so) (*so->data())[name] = clone(value);
}

Dynamic Utils::loadFromSharedObject(const platform::SharedObjectPtr& so, const std::string& name) {
    if (!so) return {};
    auto it = so->data()->find(name);
    return it == so->data()->end() ? Dynamic() : clone(it->second);
}

// Precondition: so is not null, as it is used without a test. A status other than Flushed returns
// without calling onComplete.
void Utils::flushSharedObject(const platform::SharedObjectPtr& so, const std::function<void(bool)>& onComplete) {
    platform::FlushStatus status;
    try {
        status = so->flush();
    } catch (const std::exception& e) {
        RUNTIME_TRACE(std::string("Error: Failed to flush save file: ") + e.what());
        if (onComplete) onComplete(false);
        return;
    }
    // Kept outside the try, so an exception thrown by onComplete is not mistaken for a failed
    // flush and reported a second time with false.
    if (status == platform::FlushStatus::Flushed && onComplete) onComplete(true);
}

// Merges rather than replaces: stored {a, b} saved with a map {b, c} leaves {a, b, c}, with b
// taken from the map. A null map adds nothing but still flushes.
void Utils::saveMap(const runtime::TextMapPtr& map, const std::string& name, const std::function<void(bool)>& onComplete) {
    auto so = platform::SharedObjectStore::get().getLocal(name);
    if (map)
        for (auto& [k, v] : *map) (*so->data())[k] = v;
    flushSharedObject(so, onComplete);
}

void Utils::loadMap(const runtime::TextMapPtr& map, const std::string& name, const std::function<void(bool)>& onComplete) {
    auto so = platform::SharedObjectStore::get().getLocal(name);
    if (map)
        for (auto& [k, v] : *so->data()) (*map)[k] = v;
    if (onComplete) onComplete(true);
}

platform::BytesPtr Utils::loadBytes(const std::string& path) {
    auto bytes = platform::readWholeFile(path);
    // A failed read becomes an empty buffer, never null, which lets loadText use the result
    // untested. Callers cannot tell it from an empty file.
    if (!bytes) return std::make_shared<platform::Bytes>();
    return std::make_shared<platform::Bytes>(std::move(*bytes));
}

std::string Utils::loadText(const std::string& path) {
    auto b = loadBytes(path);
    return std::string(b->begin(), b->end());
}

platform::ImagePtr Utils::loadBitmapData(const std::string& path) {
    auto bytes = platform::readWholeFile(path);
    if (!bytes) return nullptr;
    auto img = platform::decodeImage(*bytes);
    if (!img) return nullptr;
    return std::make_shared<platform::Image>(std::move(*img));
}

// Calls onLoaded before returning, and not at all when the image cannot be read or decoded.
void Utils::getConfigBitmap(const std::string& path,
                            const std::function<void(const std::shared_ptr<platform::Bitmap>&)>& onLoaded) {
    auto image = loadBitmapData(path);
    if (!image || !onLoaded) return;
    auto data = std::make_shared<platform::BitmapData>(std::move(*image));
    onLoaded(std::make_shared<platform::Bitmap>(data, platform::Bitmap::PixelSnapping::AUTO, false));
}

void Utils::saveImage(const platform::Image& image, const std::string& fileName) {
    std::string error;
    auto png = platform::encodePng(image, &error);
    // An empty result is the sign of a failed encode, so this test must come before the write or
    // an empty file would replace fileName.
    if (png.empty()) throw runtime::Failure("Cannot encode " + fileName + ": " + error);
    auto failed = platform::writeFileAtomic(fileName, std::string_view(reinterpret_cast<const char*>(png.data()), png.size()));
    if (failed) throw runtime::Failure("Cannot write " + fileName + ": " + *failed);
}

}  // namespace com::corvex::utils
