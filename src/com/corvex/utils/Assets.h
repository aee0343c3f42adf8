#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "com/corvex/utils/ByteArray.h"
#include "platform/audio/Sound.h"
#include "platform/display/BitmapData.h"
#include "runtime/Class.h"
#include "runtime/Dynamic.h"

namespace com::corvex::utils {

/// Every packaged asset is read through here: assets that the game-creation
/// tool replaced while the game runs are served first, from
/// `modifiedAssetCache`; every other path goes to the platform library.
class Assets : public runtime::Object {
    RUNTIME_CLASS(Assets, runtime::Object)
    Assets() = delete;

    /// Replaced assets by the asset path exactly as the tool sent it: bitmap
    /// data, a sound, a text or a byte buffer (kept, not copied). An entry,
    /// even a null one, hides the packaged asset. Lives for the whole run: a
    /// game reset leaves it as it is.
    static runtime::TextMapPtr modifiedAssetCache;
    /// What the replaced assets may hold in memory together (decoded: 8 bytes
    /// a pixel with the premultiplied copy, 8 a sample frame of sound). A new
    /// asset makes room by dropping the oldest replaced ones, whose packaged
    /// assets are then served again; one larger than the whole is refused.
    static constexpr std::size_t MAX_CACHE_BYTES = std::size_t(64) << 20;
    /// The bytes the replaced assets stored through updateAsset take.
    static std::size_t cachedBytes();

    /// The bitmap data; null when absent or when the replaced asset is of another kind.
    static std::shared_ptr<platform::BitmapData> getBitmapData(const std::string& path, bool useCache = true);
    /// The bytes from the start; a replaced buffer is the same buffer on every call.
    static ByteArrayPtr getBytes(const std::string& path);
    static platform::SoundPtr getSound(const std::string& path, bool useCache = true);
    /// The text (a replaced asset of another kind gives its text form).
    static runtime::NullableText getText(const std::string& path);
    /// The packaged file's path; replaced assets do not change it.
    static runtime::NullableText getPath(const std::string& path);

    /// Stores a replaced asset of the kind "BINARY", "IMAGE", "SOUND" or
    /// "TEXT" (exactly), then calls `done`. Any other kind, data that does
    /// not decode, or an asset larger than the cache stores nothing and never
    /// calls `done`.
    static void updateAsset(const std::string& path, const std::string& kind, const ByteArrayPtr& data,
                            const std::function<void()>& done);
};

}  // namespace com::corvex::utils
