// The facade's share of sound: the jukebox's clock, the sound editor's
// operations, the console's sound test and the scene's "Jukebox" events.

#include <string>
#include <vector>

#include "com/corvex/behavior/Script.h"
#include "game/facade/BrenicEngine.h"
#include "game/resources/ReaderSupport.h"
#include "game/resources/ResourceHandler.h"
#include "game/sound/YJukebox.h"
#include "game/sound/YSEdit.h"
#include "game/sound/YSound.h"
#include "runtime/List.h"

namespace game::facade {

using sound::YJukebox;
using sound::YSEdit;

// Forwards to the jukebox and to the sound editor, whose methods work on one shared current sound.
// Choose that sound with setCurrentSound before using the ysedit calls; soundTest looks its sound
// up by name and leaves the editor's choice alone.
void BrenicEngine::jukebox_enableClock() { YJukebox::enableClock(); }

bool BrenicEngine::setCurrentSound(const runtime::NullableText& name) {
    auto found = resources::ResourceHandler::getSound(name);
    // An unknown name leaves the editor on the sound it had.
    if (!found) return false;
    YSEdit::sound = found;
    return true;
}

std::int32_t BrenicEngine::ysedit_numTracks() { return YSEdit::numTracks(); }
std::string BrenicEngine::ysedit_getFilename(std::int32_t track) { return YSEdit::getFilename(track); }
double BrenicEngine::ysedit_getCoefficient(const std::string& coefficient, std::int32_t track) {
    return YSEdit::getCoefficient(coefficient, track);
}
bool BrenicEngine::ysedit_setCoefficient(const std::string& coefficient, std::int32_t track, double value) {
    return YSEdit::setCoefficient(coefficient, track, value);
}
void BrenicEngine::ysedit_playYS(double x) { YSEdit::playYS(x); }
bool BrenicEngine::ysedit_export(const std::string& file) { return YSEdit::exportLibrary(file); }
std::string BrenicEngine::ysedit_lastAlert() { return YSEdit::lastAlert; }

bool BrenicEngine::soundTest(const runtime::NullableText& name, const std::string& volumes) {
    auto found = resources::ResourceHandler::getSound(name);
    if (!found) return false;
    std::vector<double> values;
    // Volumes arrive as percentages, so "50,100" becomes 0.5 and 1.
    for (const std::string& part : resources::detail::splitAtCommas(volumes))
        values.push_back(resources::detail::number(part) / 100);
    // Needs exactly one volume for each track: two tracks with "50" give false and nothing is
    // played, as does a sound without tracks.
    if (found->tracks.empty() || values.size() != found->tracks.size()) return false;
    YJukebox::multiPlaySFX(found->tracks, values);
    return true;
}

void BrenicEngine::soundEvent(const std::string& name) {
    // The prefix is part of the event's name, so "Door" is sent to the scene's "Jukebox" as
    // "_customEvent_SFX_Door". A listener has to use the full text.
    com::corvex::behavior::Script::sayToScene("Jukebox", "_customEvent_SFX_" + name, nullptr);
}

}  // namespace game::facade
