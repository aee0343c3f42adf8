/*
 * Reads and changes the curve coefficients of the one sound held in YSEdit::sound, tries it out
 * through the jukebox and writes its library to a file. The methods that take a track number pass
 * it through trackIndex() and then check the length of the list they use. Changes go straight into
 * the shared sound object, so other holders of it hear them at once, while the file changes only
 * with exportLibrary().
 */
#include "game/sound/YSEdit.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "game/resources/DataFileSaves.h"
#include "game/resources/ResourceHandler.h"
#include "game/resources/XmlElement.h"
#include "game/sound/YJukebox.h"
#include "game/sound/YSound.h"
#include "platform/files/DataFiles.h"
#include "runtime/ClassTable.h"
#include "runtime/Statics.h"
#include "runtime/Trace.h"

namespace game::sound {

namespace {

/// Track i of the current sound, or -1 when it has none.
std::int64_t trackIndex(std::int32_t track) {
    if (!YSEdit::sound || track < 0 || static_cast<std::size_t>(track) >= YSEdit::sound->tracks.size()) return -1;
    return track;
}

}  // namespace

// A result of 0 means a current sound without tracks, as distinct from -1.
std::int32_t YSEdit::numTracks() { return sound ? static_cast<std::int32_t>(sound->tracks.size()) : -1; }

std::string YSEdit::getFilename(std::int32_t track) {
    const std::int64_t i = trackIndex(track);
    // The file names are a list of their own that may be shorter than the tracks, hence the second
    // check.
    if (i < 0 || static_cast<std::size_t>(i) >= sound->resources.size()) return "INVALID";
    return sound->resources[static_cast<std::size_t>(i)];
}

double YSEdit::getCoefficient(const std::string& coefficient, std::int32_t track) {
    const std::int64_t i = trackIndex(track);
    if (i < 0) return 0;
    const std::vector<double>* list = sound->coefficients(coefficient);
    if (!list || static_cast<std::size_t>(i) >= list->size()) return 0;
    return (*list)[static_cast<std::size_t>(i)];
}

bool YSEdit::setCoefficient(const std::string& coefficient, std::int32_t track, double value) {
    const std::int64_t i = trackIndex(track);
    if (i < 0) return false;
    // The pointer leads into the sound itself, so the new value counts from the next curveVolume()
    // call. It is stored as given; only the resulting volume is clamped.
    std::vector<double>* list = sound->coefficients(coefficient);
    if (!list || static_cast<std::size_t>(i) >= list->size()) return false;
    (*list)[static_cast<std::size_t>(i)] = value;
    return true;
}

void YSEdit::playYS(double x) {
    if (!sound || sound->tracks.empty()) return;
    std::vector<double> volumes;
    for (std::size_t i = 0; i < sound->tracks.size(); ++i) volumes.push_back(sound->curveVolume(i, x));
    // The default repeat settings apply, so a second try while the first is still in its repeat
    // window starts nothing.
    YJukebox::multiPlaySFX(sound->tracks, volumes);
}

namespace {

// Whether an existing file is the library's own: the file it was read from,
// or one holding sounds of this library only (an export made before).
bool isLibraryFile(const std::string& file, const runtime::NullableText& library, const resources::XmlElement* root) {
    if (library && platform::DataFiles::fileKeyOrName(file) == platform::DataFiles::fileKeyOrName(*library))
        return true;
    if (!root || root->name() != "library") return false;
    const auto children = root->elements();
    // An empty library has nothing to show whose it is; without this test the loop below would let
    // it pass.
    if (children.empty()) return false;
    for (const auto& child : children) {
        if (!child || child->name() != "asset" || child->att("type") != std::optional<std::string>("sound")) return false;
        const auto name = child->att("name");
        const auto& sounds = resources::ResourceHandler::sounds;
        // One name that is not a registered sound of this library is enough to refuse the file,
        // since replacing it would lose that sound.
        if (!name || std::none_of(sounds.begin(), sounds.end(), [&](const std::shared_ptr<YSound>& s) {
                return s && s->library == library && s->name == *name;
            }))
            return false;
    }
    return true;
}

// Returns false so that a caller can record the reason and leave in one statement.
bool refuse(const std::string& alert) {
    YSEdit::lastAlert = alert;
    RUNTIME_TRACE(alert);
    return false;
}

}  // namespace

bool YSEdit::exportLibrary(const std::string& file) {
    // Cleared first, so that the reason for an earlier refusal does not outlast a successful
    // export.
    lastAlert.clear();
    if (!sound) return refuse("Library not exported: no sound is open.");
    // This is null for a sound that was made or copied in memory; libraryText() then writes the
    // registered sounds that have no library either.
    const runtime::NullableText library = sound->library;
    // Runs before anything is written, so a refusal leaves an existing file as it was.
    if (auto why = resources::refusedSave(
            file, [&](const resources::XmlElement* root) { return isLibraryFile(file, library, root); }))
        return refuse("Library not exported: " + *why + ".");
    const std::string text = YSound::libraryText(resources::ResourceHandler::sounds, library);
    std::string error;
    if (!platform::DataFiles::get().saveText(file, text, &error))
        return refuse("Library not exported to " + file + ": " + error);
    return true;
}

void YSEdit::resetStatics() {
    sound = nullptr;
    lastAlert.clear();
}

// The method is registered as "export" but has another name in the class, because export is a
// reserved word in C++.
RUNTIME_CLASS_TABLE(YSEdit, "game.sound.YSEdit")
    RUNTIME_STATIC_FIELD(sound)
    RUNTIME_STATIC_FIELD(lastAlert)
    RUNTIME_STATIC_METHOD(numTracks)
    RUNTIME_STATIC_METHOD(getFilename)
    RUNTIME_STATIC_METHOD(getCoefficient)
    RUNTIME_STATIC_METHOD(setCoefficient)
    RUNTIME_STATIC_METHOD(playYS)
    RUNTIME_STATIC_METHOD_AS("export", &YSEdit::exportLibrary)
    RUNTIME_STATIC_METHOD(resetStatics)
RUNTIME_CLASS_TABLE_END(YSEdit)

RUNTIME_STATICS_RESET(YSEdit, 300)

}  // namespace game::sound
