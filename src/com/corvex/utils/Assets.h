#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "platform/assets/AssetLibrary.h"

namespace com::corvex::utils {

/// Every packaged asset is read through here: assets that the game-creation
/// tool replaced while the game runs are served first, from
/// `modifiedAssetCache`; every other path goes to the platform library.
class Assets {
public:
    /// A replaced asset: none (a null entry, which still hides the packaged
    /// one), a picture, a sound, a text or a byte buffer (kept, not copied).
    using Cached = std::variant<std::monostate, platform::ImagePtr, platform::SoundPtr, std::string,
                                platform::BytesPtr>;

    /// By the asset path exactly as the tool sent it. Lives for the whole
    /// run: a game reset leaves it as it is.
    static std::map<std::string, Cached, std::less<>> modifiedAssetCache;

    /// The picture; null when absent or when the replaced asset is of another kind.
    static platform::ImagePtr getBitmapData(std::string_view path, bool useCache = true);
    /// The bytes; a replaced buffer is the same buffer on every call.
    static platform::BytesPtr getBytes(std::string_view path);
    static platform::SoundPtr getSound(std::string_view path, bool useCache = true);
    /// The text (a replaced asset of another kind gives its text form).
    static std::optional<std::string> getText(std::string_view path);
    /// The packaged file's path; replaced assets do not change it.
    static std::optional<std::string> getPath(std::string_view path);

    /// Stores a replaced asset of the kind "BINARY", "IMAGE", "SOUND" or
    /// "TEXT" (exactly), then calls `done`. Any other kind, or data that does
    /// not decode, stores nothing and never calls `done`.
    static void updateAsset(const std::string& path, std::string_view kind, platform::BytesPtr data,
                            const std::function<void()>& done);
};

}  // namespace com::corvex::utils
