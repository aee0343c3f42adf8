/*
 * Keeps the tracks of a sound with their volume curves, loads track files and writes sounds out as
 * library XML. The per-track lists run in parallel by index: addTrack() extends them together, and
 * readers check the length of each. readTrack() decodes a file on first use into a map shared by
 * all sounds and wraps the result in a new engine resource per call. curveVolume() turns the
 * coefficients into the volumes that the jukebox and the editor play at.
 */
#include "game/sound/YSound.h"

#include <cmath>
#include <cstdio>
#include <map>
#include <utility>

#include "com/corvex/models/Sound.h"
#include "platform/audio/Sound.h"
#include "platform/files/DataFiles.h"
#include "runtime/ClassTable.h"
#include "runtime/Statics.h"

namespace game::sound {

namespace {

/// The decoded track files by file name: a file that several sounds use is
/// decoded once. Files that could not be loaded are not kept.
std::map<std::string, std::shared_ptr<platform::Sound>>& loadedTracks() {
    // A local static is built on first use, so the map exists whatever order other static objects
    // are set up in.
    static std::map<std::string, std::shared_ptr<platform::Sound>> loaded;
    return loaded;
}

std::string g15(double v) {
    char buf[64];
    // Fifteen digits keep short decimals short: 0.1 is written as 0.1, where seventeen digits
    // would give 0.10000000000000001. The longest result has 22 characters, well within the
    // buffer.
    std::snprintf(buf, sizeof buf, "%.15g", v);
    return buf;
}

/// The text as an XML attribute value.
std::string escaped(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    // A single pass into a new string, so the ampersand of an entity just written is not escaped
    // again, as it could be with one replacement after another.
    for (char ch : text) {
        switch (ch) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            case '\'': out += "&apos;"; break;
            default: out += ch;
        }
    }
    return out;
}

}  // namespace

YSound::YSound(const std::string& name) : name(name) {}

void YSound::addTrack(const TrackPtr& track, const std::string& resource) {
    tracks.push_back(track);
    resources.push_back(resource);
    volumefactors.push_back(1.0);
    // The near curve falls in a straight line: volume 1 at 0, 0.5 at 0.5 and 0 at 1. The zeros for
    // the distant curve keep the track silent above 1.
    a.push_back(1.0);
    b.push_back(-1.0);
    c.push_back(0);
    d.push_back(0);
    e.push_back(0);
    f.push_back(0);
}

std::shared_ptr<YSound> YSound::copy() const {
    auto out = std::make_shared<YSound>(name);
    // The copy points to the same engine resources, so the repeat limit in playSFX(), which
    // compares pointers, covers copy and original together.
    out->tracks = tracks;
    out->volumefactors = volumefactors;
    out->resources = resources;
    out->a = a;
    out->b = b;
    out->c = c;
    out->d = d;
    out->e = e;
    out->f = f;
    return out;
}

double YSound::curveVolume(std::size_t i, double x) const {
    // The lists are readable and writable by name: each one is checked.
    auto at = [i](const std::vector<double>& v) { return i < v.size() ? v[i] : 0.0; };
    if (i >= tracks.size()) return 0;
    // Exactly 1 still belongs to the near curve, and nothing makes the two curves meet there. With
    // d = 0.5, e = -0.25 and f = 0, an x of 1.5 gives 0.5 - 0.375 = 0.125.
    const double v = x <= 1 ? at(a) + at(b) * x + at(c) * x * x : at(d) + at(e) * x + at(f) * x * x;
    if (v < 0) return 0;
    if (v >= 1) return 1;
    return v;  // NaN included
}

// The result points to the member list: writing through it changes the sound, and it must not be
// used after the sound is gone.
std::vector<double>* YSound::coefficients(const std::string& letter) {
    if (letter == "a") return &a;
    if (letter == "b") return &b;
    if (letter == "c") return &c;
    if (letter == "d") return &d;
    if (letter == "e") return &e;
    if (letter == "f") return &f;
    return nullptr;
}

YSound::TrackPtr YSound::readTrack(const std::string& filename) {
    const std::string file = filename + "." + "ogg";
    auto& loaded = loadedTracks();
    std::shared_ptr<platform::Sound> source;
    if (auto it = loaded.find(file); it != loaded.end()) {
        source = it->second;
    } else {
        // The name comes from a definition file: it is opened beneath the
        // data folder or not at all.
        auto bytes = platform::DataFiles::get().loadBytes(file);
        // Both failures return before the map is written, so a later call tries the file again.
        if (!bytes) return nullptr;
        source = platform::Sound::fromBytes(std::move(*bytes));
        if (!source) return nullptr;
        loaded.emplace(file, source);
    }
    // Made as streaming, so that the resource loads nothing by its ID; then
    // it plays the file's sound.
    auto track = std::make_shared<com::corvex::models::Sound>(-1, file, true, false, 0, 1, "ogg", 0);
    track->streaming = false;
    // The decoded sound is shared, but the resource around it is new in each call. Two reads of
    // one file therefore count as different tracks for the repeat limit.
    track->src = source;
    return track;
}

std::shared_ptr<YSound> YSound::volumeCopy(const std::shared_ptr<YSound>& sound, double factor) {
    if (!sound) return nullptr;
    auto out = sound->copy();
    // Factors build up over copies: a copy at 0.5 of a copy at 0.5 plays at 0.25 of the original
    // factor. The original keeps its own list.
    for (double& v : out->volumefactors) v *= factor;
    return out;
}

std::string YSound::libraryText(const std::vector<std::shared_ptr<YSound>>& sounds,
                                const runtime::NullableText& library) {
    std::string out = "<library>\n";
    for (const auto& s : sounds) {
        if (!s || s->library != library) continue;
        out += "\t<asset type=\"sound\" name=\"" + escaped(s->name) + "\">\n";
        for (std::size_t i = 0; i < s->tracks.size(); ++i) {
            // Missing entries are written as coefficient 0 and factor 1, the values that
            // curveVolume() and distancePlay() assume for them, so the file matches what is heard.
            auto at = [i](const std::vector<double>& v) { return i < v.size() ? v[i] : 0.0; };
            auto factorAt = [i](const std::vector<double>& v) { return i < v.size() ? v[i] : 1.0; };
            const std::string resource = i < s->resources.size() ? s->resources[i] : std::string();
            out += "\t\t<track coeff=\"" + g15(at(s->a)) + "," + g15(at(s->b)) + "," + g15(at(s->c)) + "," +
                   g15(at(s->d)) + "," + g15(at(s->e)) + "," + g15(at(s->f)) + "\" filename=\"" +
                   escaped(resource) + "\" volumefactor=\"" + g15(factorAt(s->volumefactors)) + "\"></track>\n";
        }
        out += "\t</asset>\n";
    }
    out += "</library>";
    return out;
}

// Tracks already handed out hold their decoded sound themselves and stay usable; the next
// readTrack() decodes the file anew.
void YSound::resetStatics() { loadedTracks().clear(); }

RUNTIME_CLASS_TABLE(YSound, "game.sound.YSound")
    RUNTIME_FIELD(name)
    RUNTIME_FIELD(library)
    RUNTIME_FIELD(tracks)
    RUNTIME_FIELD(volumefactors)
    RUNTIME_FIELD(resources)
    RUNTIME_FIELD(a)
    RUNTIME_FIELD(b)
    RUNTIME_FIELD(c)
    RUNTIME_FIELD(d)
    RUNTIME_FIELD(e)
    RUNTIME_FIELD(f)
    RUNTIME_METHOD(addTrack)
    RUNTIME_METHOD(copy)
    RUNTIME_STATIC_METHOD(readTrack)
    RUNTIME_STATIC_METHOD(volumeCopy)
    RUNTIME_CONSTRUCTOR(std::string)
RUNTIME_CLASS_TABLE_END(YSound)

RUNTIME_STATICS_RESET(YSound, 300)

}  // namespace game::sound
