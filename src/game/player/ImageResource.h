#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "runtime/Class.h"
#include "runtime/Dynamic.h"

namespace platform {
class BitmapData;
}

namespace game::player {

/// An image file of the game data ("assets/data/" + `fileName`), loaded once
/// and kept in the resource handler's image registry.
class ImageResource : public runtime::Object {
    RUNTIME_CLASS(ImageResource, runtime::Object)

    std::string fileName;
    /// Null when the file was missing (or the resource has no file).
    std::shared_ptr<platform::BitmapData> image;
    /// Kept empty: the picture is held once, in `image`.
    std::vector<std::uint32_t> pixels;

    /// Loads the file at once; a missing or unreadable file reports RH05 and
    /// leaves `image` null. No name gives an empty `fileName` and no image.
    explicit ImageResource(const runtime::NullableText& fileName);
    static std::shared_ptr<ImageResource> create(const runtime::NullableText& fileName);

    /// Does nothing: the tile planes call it on every image they take, and
    /// the picture stays in `image` alone rather than copied a second time.
    void makePixels();
    /// A new dithered dark copy of `image`: every pixel of a checkerboard
    /// that lies over a non-transparent source pixel becomes opaque black;
    /// `flag` inverts the checker phase in the left half. Null without image.
    std::shared_ptr<platform::BitmapData> darken(bool flag) const;
    /// The dark copy darken(flag) makes, made once per phase and shared by
    /// every caller (read only): the palette tiles of one picture hold one
    /// copy, not one each. Made again once `image` is replaced.
    std::shared_ptr<platform::BitmapData> sharedDarkCopy(bool flag);

private:
    std::shared_ptr<platform::BitmapData> darkCopies_[2];
    std::weak_ptr<platform::BitmapData> darkCopiesOf_;
};

}  // namespace game::player
