// The reader of sound assets (the sound library files).

#include <string>
#include <vector>

#include "game/facade/BrenicIsometric.h"
#include "game/resources/ReaderSupport.h"
#include "game/resources/ResourceHandler.h"
#include "game/resources/XmlElement.h"
#include "game/sound/YJukebox.h"
#include "game/sound/YSound.h"

namespace game::resources {

// Builds one sound from its element and the "track" children below it, and appends it to the
// shared sounds list only after every child has been read. An unknown child, a track without a
// filename, a file that gives no track or a malformed "coeff" is reported and ends the read, so a
// half-built sound is not registered. The jukebox is initialised before the null check, so even a
// null element brings it up.
void ResourceHandler::readSound(const std::string& file, const std::shared_ptr<XmlElement>& x) {
    using facade::BrenicIsometric;
    sound::YJukebox::initialize();
    if (!x) return;
    const std::optional<std::string> name = x->att("name");
    if (!name) {
        BrenicIsometric::brenicError("RHD5", "In file \"" + file + "\", name not specified for sound");
        return;
    }
    auto s = std::make_shared<sound::YSound>(*name);
    s->library = file;
    const std::string in = " in sound \"" + *name + "\".";
    for (const auto& child : x->elements()) {
        if (child->name() != "track") {
            BrenicIsometric::brenicError("RHD6", "In file \"" + file + "\", no such element as \"" + child->name() +
                                                     "\" for sound \"" + *name + "\".");
            return;
        }
        const std::optional<std::string> filename = child->att("filename");
        if (!filename) {
            BrenicIsometric::brenicError("RHD7", "In file \"" + file + "\", filename not specified for track in sound \"" +
                                                     *name + "\".");
            return;
        }
        auto track = sound::YSound::readTrack(*filename);
        if (!track) {
            BrenicIsometric::brenicError("RHD8", "In file \"" + file + "\", filename \"" + *filename +
                                                     "\" not read for track" + in);
            return;
        }
        s->addTrack(track, *filename);
        // Index of the track just added. The coefficient lists and volumefactors are written at
        // this same index, so addTrack has to have grown them together with tracks.
        const std::size_t i = s->tracks.size() - 1;
        if (const std::optional<std::string> coeff = child->att("coeff")) {
            const std::vector<std::string> parts = detail::splitAtCommas(*coeff);
            if (parts.size() != 6) {
                BrenicIsometric::brenicError("RHD9", "In file \"" + file + "\", filename \"" + *filename +
                                                         "\" coeff incorrect string" + in);
                return;
            }
            // The six parts go to a to f in the order written: for the second track,
            // "1,0,0,0.5,0,0" puts 1 in a[1] and 0.5 in d[1]. The count check above keeps parts[k]
            // in range.
            std::vector<double>* lists[] = {&s->a, &s->b, &s->c, &s->d, &s->e, &s->f};
            for (std::size_t k = 0; k < 6; ++k) (*lists[k])[i] = detail::number(parts[k]);
        }
        if (const std::optional<std::string> factor = child->att("volumefactor"))
            s->volumefactors[i] = detail::number(*factor);
    }
    sounds.push_back(s);
}

}  // namespace game::resources
