#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "runtime/Class.h"

namespace game::sound {

class YSound;

/// The sound editor's back end: the volume curves of one registered sound
/// (the current sound, the registered object itself) read, changed, tried at
/// an intensity and written back to its library file. Tracks count from 0; a
/// coefficient is named by one of the letters "a" to "f". Out-of-range
/// tracks, unknown letters and a missing current sound give neutral results
/// and change nothing.
class YSEdit : public runtime::Object {
    RUNTIME_CLASS(YSEdit, runtime::Object)
    YSEdit() = delete;

    static inline std::shared_ptr<YSound> sound;
    /// Why the last export wrote nothing ("Library not exported: ..."),
    /// "" after one that wrote its file.
    static inline std::string lastAlert;

    /// -1 without a current sound.
    static std::int32_t numTracks();
    /// "INVALID" for a track that does not exist.
    static std::string getFilename(std::int32_t track);
    static double getCoefficient(const std::string& coefficient, std::int32_t track);
    static bool setCoefficient(const std::string& coefficient, std::int32_t track, double value);
    /// Plays every track at its curve's volume at intensity `x` (no volume
    /// factors, no upper bound on `x`), all together or none.
    static void playYS(double x);
    /// Writes every registered sound of the current sound's library, in
    /// registry order, as a sound library "assets/data/" + `file` (beneath
    /// the data folder, through a temporary file and a rename, so a failed
    /// write leaves the old file whole). It refuses the names the map
    /// editor refuses: no plain file name of the data folder, a hidden one,
    /// the index or another file of the game (it may replace its library's
    /// own file, or a file of its sounds alone). False, with `lastAlert` and
    /// a trace, when nothing was written. Answers by name as "export".
    static bool exportLibrary(const std::string& file);

    static void resetStatics();
};

}  // namespace game::sound
