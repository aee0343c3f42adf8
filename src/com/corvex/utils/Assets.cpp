#include "com/corvex/utils/Assets.h"

#include "platform/assets/AssetLibrary.h"
#include "platform/assets/Image.h"
#include "runtime/ClassTable.h"

namespace com::corvex::utils {

runtime::TextMapPtr Assets::modifiedAssetCache = std::make_shared<runtime::TextMap>();

namespace {
// The cache is a static that may be replaced by name, with null too.
const runtime::Dynamic* cachedAsset(const std::string& path) {
    const auto& cache = Assets::modifiedAssetCache;
    if (!cache) return nullptr;
    auto it = cache->find(path);
    return it == cache->end() ? nullptr : &it->second;
}

void storeAsset(const std::string& path, runtime::Dynamic value) {
    if (!Assets::modifiedAssetCache) Assets::modifiedAssetCache = std::make_shared<runtime::TextMap>();
    (*Assets::modifiedAssetCache)[path] = std::move(value);
}
}  // namespace

std::shared_ptr<platform::BitmapData> Assets::getBitmapData(const std::string& path, bool useCache) {
    if (auto* c = cachedAsset(path)) return c->objectAs<platform::BitmapData>();
    auto image = platform::assets::getBitmapData(path, useCache);
    return image ? platform::BitmapData::fromImage(*image) : nullptr;
}

ByteArrayPtr Assets::getBytes(const std::string& path) {
    if (auto* c = cachedAsset(path)) {
        // A replaced entry that is not a byte buffer reads as no bytes.
        auto bytes = c->objectAs<ByteArray>();
        if (bytes) bytes->position = 0;
        return bytes;
    }
    auto bytes = platform::assets::getBytes(path);
    return bytes ? std::make_shared<ByteArray>(std::move(bytes)) : nullptr;
}

platform::SoundPtr Assets::getSound(const std::string& path, bool useCache) {
    if (auto* c = cachedAsset(path)) return c->objectAs<platform::Sound>();
    return platform::assets::getSound(path, useCache);
}

runtime::NullableText Assets::getText(const std::string& path) {
    if (auto* c = cachedAsset(path)) {
        if (auto bytes = c->objectAs<ByteArray>()) return bytes->text();
        return c->toNullableText();
    }
    return platform::assets::getText(path);
}

runtime::NullableText Assets::getPath(const std::string& path) { return platform::assets::getPath(path); }

void Assets::updateAsset(const std::string& path, const std::string& kind, const ByteArrayPtr& data,
                         const std::function<void()>& done) {
    auto bytes = data ? data : std::make_shared<ByteArray>();
    if (kind == "BINARY") {
        storeAsset(path, bytes);
    } else if (kind == "IMAGE") {
        auto image = platform::decodeImage(*bytes->bytes);
        if (!image) return;
        storeAsset(path, std::make_shared<platform::BitmapData>(std::move(*image)));
    } else if (kind == "SOUND") {
        auto sound = platform::Sound::fromBytes(*bytes->bytes);
        if (!sound) return;
        storeAsset(path, sound);
    } else if (kind == "TEXT") {
        storeAsset(path, bytes->readUTFBytes(bytes->length()));
    } else {
        return;
    }
    if (done) done();
}

RUNTIME_CLASS_TABLE(Assets, "com.corvex.utils.Assets")
    RUNTIME_STATIC_FIELD(modifiedAssetCache)
    RUNTIME_STATIC_METHOD(getBitmapData, true)
    RUNTIME_STATIC_METHOD(getBytes)
    RUNTIME_STATIC_METHOD(getSound, true)
    RUNTIME_STATIC_METHOD(getText)
    RUNTIME_STATIC_METHOD(getPath)
    RUNTIME_STATIC_METHOD(updateAsset)
RUNTIME_CLASS_TABLE_END(Assets)

}  // namespace com::corvex::utils
