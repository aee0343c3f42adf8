/*
 * Serves assets by path and lets updateAsset replace them while the program runs. Each getter
 * except getPath asks cachedAsset first and turns to the platform library only when the path has
 * no entry. updateAsset decodes the data by kind and hands it to storeAsset, which keeps the map
 * within MAX_CACHE_BYTES by means of a ledger of costs and ages. The map can also change from
 * outside, so the ledger has to be synced with it before its numbers are used.
 */
#include "com/corvex/utils/Assets.h"

#include <algorithm>
#include <cstdint>
#include <map>

#include "platform/assets/AssetLibrary.h"
#include "platform/assets/Image.h"
#include "runtime/ClassTable.h"
#include "runtime/Trace.h"

namespace com::corvex::utils {

runtime::TextMapPtr Assets::modifiedAssetCache = std::make_shared<runtime::TextMap>();

namespace {
// The cache is a static that may be replaced by name, with null too.
const runtime::Dynamic* cachedAsset(const std::string& path) {
    const auto& cache = Assets::modifiedAssetCache;
    if (!cache) return nullptr;
    auto it = cache->find(path);
    // A stored null still gives a non-null pointer, which is how callers tell "replaced by null"
    // from "not replaced". The pointer leads into the map and holds only while the entry stays
    // there.
    return it == cache->end() ? nullptr : &it->second;
}

// Rough cost of an entry besides its data: key, map node, value.
constexpr std::size_t ASSET_ENTRY_BYTES = 128;

// Estimates by kind: a 1000 by 500 bitmap counts 4,000,000 bytes of data. A value of a kind not
// tested here counts only its path and the fixed entry cost.
std::size_t assetBytes(const std::string& path, const runtime::Dynamic& value) {
    std::size_t data = 0;
    if (auto bytes = value.objectAs<ByteArray>()) data = bytes->bytes ? bytes->bytes->size() : 0;
    else if (auto bitmap = value.objectAs<platform::BitmapData>())
        data = std::size_t(bitmap->width()) * std::size_t(bitmap->height()) * 8;
    else if (auto sound = value.objectAs<platform::Sound>()) {
        // Stereo float frames at the mixer's 44.1 kHz, from the length in ms.
        double frames = sound->length() * 44.1;
        // One second is about 44,100 frames, or 352,800 bytes. A negative, NaN or huge length
        // fails the test, as its cast would be undefined, and gets a size that storeAsset refuses;
        // halving SIZE_MAX leaves room for the sum below.
        data = frames >= 0 && frames < 1e15 ? static_cast<std::size_t>(frames) * 8 : SIZE_MAX / 2;
    }
    else if (value.isText()) data = value.text().size();
    return ASSET_ENTRY_BYTES + path.size() + data;
}

// The cost and age of each replaced asset, oldest first. The cache is a
// static that can be replaced or filled by name: a ledger that no longer
// matches it is built again from it, its entries counting as the oldest.
struct AssetLedger {
    const runtime::TextMap* cache = nullptr;
    std::size_t total = 0;
    // Only counts up, so the first key of byAge is the oldest asset. entries and byAge mirror each
    // other and total is the sum of the costs in entries; change all three together.
    uint64_t next = 0;
    std::map<std::string, std::pair<std::size_t, uint64_t>, std::less<>> entries;
    std::map<uint64_t, std::string> byAge;

    void forget(const std::string& path) {
        auto it = entries.find(path);
        if (it == entries.end()) return;
        total -= it->second.first;
        byAge.erase(it->second.second);
        entries.erase(it);
    }
    // The path must not be in the ledger yet, or its old cost and age would stay behind;
    // storeAsset calls forget first.
    void add(const std::string& path, std::size_t bytes) {
        entries[path] = {bytes, next};
        byAge[next++] = path;
        total += bytes;
    }
    void sync(const runtime::TextMap& map) {
        // The same map with the same number of entries counts as unchanged. Otherwise everything
        // is measured again, and ages follow the map's own order.
        if (cache == &map && entries.size() == map.size()) return;
        *this = AssetLedger{};
        cache = &map;
        for (const auto& [path, value] : map) add(path, assetBytes(path, value));
    }
};

AssetLedger& assetLedger() {
    static AssetLedger ledger;
    return ledger;
}

/// False when the asset is too large to be kept at all.
bool storeAsset(const std::string& path, runtime::Dynamic value) {
    if (!Assets::modifiedAssetCache) Assets::modifiedAssetCache = std::make_shared<runtime::TextMap>();
    runtime::TextMap& cache = *Assets::modifiedAssetCache;
    AssetLedger& ledger = assetLedger();
    ledger.sync(cache);
    std::size_t bytes = assetBytes(path, value);
    // Tested before anything is forgotten or dropped, so a refusal leaves an earlier replacement
    // of this path in place.
    if (bytes > Assets::MAX_CACHE_BYTES) {
        RUNTIME_TRACE("Assets: " + path + " takes " + std::to_string(bytes) + " bytes, more than the " +
                      std::to_string(Assets::MAX_CACHE_BYTES >> 20) +
                      " MiB kept for replaced assets; it is not replaced");
        return false;
    }
    // The old version must not count against the room needed, and the path becomes the youngest
    // again.
    ledger.forget(path);
    std::size_t dropped = 0;
    // With 60 MiB held and 10 MiB coming, assets go until at most 54 MiB remain. The loop can
    // always succeed, since bytes alone fits the limit.
    while (ledger.total + bytes > Assets::MAX_CACHE_BYTES && !ledger.byAge.empty()) {
        // A copy, because forget erases the string in byAge and the path is still needed for the
        // map.
        std::string oldest = ledger.byAge.begin()->second;
        ledger.forget(oldest);
        cache.erase(oldest);
        ++dropped;
    }
    // Map and ledger each gain the path here, so their counts agree at the next sync.
    cache[path] = std::move(value);
    ledger.add(path, bytes);
    if (dropped > 0)
        RUNTIME_TRACE("Assets: replaced assets are kept up to " + std::to_string(Assets::MAX_CACHE_BYTES >> 20) +
                      " MiB; the " + std::to_string(dropped) + " oldest were dropped for " + path +
                      " and their packaged assets are served again");
    return true;
}
}  // namespace

std::size_t Assets::cachedBytes() {
    if (!modifiedAssetCache) return 0;
    assetLedger().sync(*modifiedAssetCache);
    return assetLedger().total;
}

// useCache concerns the platform library only; a replaced asset is served whatever its value.
std::shared_ptr<platform::BitmapData> Assets::getBitmapData(const std::string& path, bool useCache) {
    if (auto* c = cachedAsset(path)) return c->objectAs<platform::BitmapData>();
    auto image = platform::assets::getBitmapData(path, useCache);
    return image ? platform::BitmapData::fromImage(*image) : nullptr;
}

ByteArrayPtr Assets::getBytes(const std::string& path) {
    if (auto* c = cachedAsset(path)) {
        // A replaced entry that is not a byte buffer reads as no bytes.
        auto bytes = c->objectAs<ByteArray>();
        // The buffer is shared, so this also rewinds it for anyone still reading from it.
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
        // Takes the whole buffer and, unlike getBytes, leaves its position alone.
        if (auto bytes = c->objectAs<ByteArray>()) return bytes->text();
        return c->toNullableText();
    }
    return platform::assets::getText(path);
}

runtime::NullableText Assets::getPath(const std::string& path) { return platform::assets::getPath(path); }

void Assets::updateAsset(const std::string& path, const std::string& kind, const ByteArrayPtr& data,
                         const std::function<void()>& done) {
    // Null data is handled as an empty buffer.
    auto bytes = data ? data : std::make_shared<ByteArray>();
    bool stored = false;
    if (kind == "BINARY") {
        stored = storeAsset(path, bytes);
    } else if (kind == "IMAGE") {
        auto image = platform::decodeImage(*bytes->bytes);
        if (!image) return;
        stored = storeAsset(path, std::make_shared<platform::BitmapData>(std::move(*image)));
    } else if (kind == "SOUND") {
        auto sound = platform::Sound::fromBytes(*bytes->bytes);
        if (!sound) return;
        stored = storeAsset(path, sound);
    } else if (kind == "TEXT") {
        // Text starts at the buffer's current position and moves it to the end, whereas images and
        // sounds are decoded from the whole vector.
        stored = storeAsset(path, bytes->readUTFBytes(bytes->length()));
    }
    // done runs before this call returns; an empty function is skipped, since calling it would
    // throw.
    if (stored && done) done();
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
