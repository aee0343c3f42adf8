#pragma once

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
    /// "TEXT" (exactly), then calls `done`. Any other kind, or data that does
    /// not decode, stores nothing and never calls `done`.
    static void updateAsset(const std::string& path, const std::string& kind, const ByteArrayPtr& data,
                            const std::function<void()>& done);
};

}  // namespace com::corvex::utils
