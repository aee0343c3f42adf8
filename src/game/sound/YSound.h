#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "runtime/Class.h"
#include "runtime/Dynamic.h"

namespace com::corvex::models {
class Sound;
}

namespace game::sound {

/// A named sound of one or more tracks that play together. Every track is an
/// engine sound resource loaded from "assets/data/" + file name + ".ogg" and
/// carries two volume curves of three coefficients each (near: a + b x +
/// c x² for x up to 1; distant: d + e x + f x² above 1) and a volume factor.
/// The nine per-track lists always have the length of `tracks`.
class YSound : public runtime::Object {
    RUNTIME_CLASS(YSound, runtime::Object)

    using TrackPtr = std::shared_ptr<com::corvex::models::Sound>;

    std::string name;
    /// The definition file the sound was read from, as its reader was given
    /// it; null for a sound made here or copied.
    runtime::NullableText library;
    std::vector<TrackPtr> tracks;
    std::vector<double> volumefactors;
    /// Per track: the file name as the library writes it, without folder and
    /// extension.
    std::vector<std::string> resources;
    std::vector<double> a, b, c, d, e, f;

    explicit YSound(const std::string& name);

    /// Appends a track with factor 1 and the curves 1, -1, 0, 0, 0, 0.
    void addTrack(const TrackPtr& track, const std::string& resource);
    /// A new sound of the same name and entries (the tracks shared); its
    /// library is null.
    std::shared_ptr<YSound> copy() const;
    /// Track i's curve at x, clamped to 0..1 (NaN passes through); 0 for a
    /// track that does not exist.
    double curveVolume(std::size_t track, double x) const;

    /// The coefficient list a sound editor names by one lower-case letter
    /// "a" to "f"; null for any other text.
    std::vector<double>* coefficients(const std::string& letter);

    /// Loads "assets/data/" + filename + ".ogg" (beneath the data folder, once
    /// per file name) into an engine sound resource; null when it cannot be
    /// loaded.
    static TrackPtr readTrack(const std::string& filename);
    /// A copy whose volume factors are multiplied by `factor`.
    static std::shared_ptr<YSound> volumeCopy(const std::shared_ptr<YSound>& sound, double factor);

    /// The text of a sound library holding `sounds` whose library is
    /// `library`, in their order: a "library" root, one "asset" per sound
    /// and one "track" per track with its six coefficients ("%.15g"), file
    /// name and volume factor ("%.15g"), so that a library read back plays as
    /// loud as before. Names and file names are escaped for XML.
    static std::string libraryText(const std::vector<std::shared_ptr<YSound>>& sounds,
                                   const runtime::NullableText& library);

    /// Forgets the loaded track files.
    static void resetStatics();
};

using YSoundPtr = std::shared_ptr<YSound>;

}  // namespace game::sound
