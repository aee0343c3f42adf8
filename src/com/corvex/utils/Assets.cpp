#include "com/corvex/utils/Assets.h"

#include "platform/assets/Image.h"
#include "platform/audio/Sound.h"

namespace com::corvex::utils {

std::map<std::string, Assets::Cached, std::less<>> Assets::modifiedAssetCache;

namespace {
const Assets::Cached* cached(std::string_view path) {
    auto it = Assets::modifiedAssetCache.find(path);
    return it == Assets::modifiedAssetCache.end() ? nullptr : &it->second;
}
}  // namespace

platform::ImagePtr Assets::getBitmapData(std::string_view path, bool useCache) {
    if (auto* c = cached(path)) {
        auto* img = std::get_if<platform::ImagePtr>(c);
        return img ? *img : nullptr;
    }
    return platform::assets::getBitmapData(path, useCache);
}

platform::BytesPtr Assets::getBytes(std::string_view path) {
    // A replaced entry that is not a byte buffer reads as no bytes.
    if (auto* c = cached(path)) {
        auto* b = std::get_if<platform::BytesPtr>(c);
        return b ? *b : nullptr;
    }
    return platform::assets::getBytes(path);
}

platform::SoundPtr Assets::getSound(std::string_view path, bool useCache) {
    if (auto* c = cached(path)) {
        auto* s = std::get_if<platform::SoundPtr>(c);
        return s ? *s : nullptr;
    }
    return platform::assets::getSound(path, useCache);
}

std::optional<std::string> Assets::getText(std::string_view path) {
    if (auto* c = cached(path)) {
        if (auto* t = std::get_if<std::string>(c)) return *t;
        if (std::holds_alternative<std::monostate>(*c)) return std::nullopt;
        if (auto* b = std::get_if<platform::BytesPtr>(c))
            return *b ? std::string((*b)->begin(), (*b)->end()) : std::optional<std::string>();
        if (std::holds_alternative<platform::ImagePtr>(*c)) return std::string("BitmapData");
        return std::string("Sound");
    }
    return platform::assets::getText(path);
}

std::optional<std::string> Assets::getPath(std::string_view path) { return platform::assets::getPath(path); }

void Assets::updateAsset(const std::string& path, std::string_view kind, platform::BytesPtr data,
                         const std::function<void()>& done) {
    if (!data) data = std::make_shared<platform::Bytes>();
    if (kind == "BINARY") {
        modifiedAssetCache[path] = data;
    } else if (kind == "IMAGE") {
        auto img = platform::decodeImage(*data);
        if (!img) return;
        modifiedAssetCache[path] = std::make_shared<platform::Image>(std::move(*img));
    } else if (kind == "SOUND") {
        auto snd = platform::Sound::fromBytes(*data);
        if (!snd) return;
        modifiedAssetCache[path] = snd;
    } else if (kind == "TEXT") {
        modifiedAssetCache[path] = std::string(data->begin(), data->end());
    } else {
        return;
    }
    if (done) done();
}

}  // namespace com::corvex::utils
