// The facade's operations that the HUD behaviour added: the jukebox's play
// of a named sound.

#include <cmath>
#include <vector>

#include "game/facade/BrenicEngine.h"
#include "game/resources/ResourceHandler.h"
#include "game/sound/YJukebox.h"
#include "game/sound/YSound.h"
#include "runtime/List.h"

namespace game::facade {

bool BrenicEngine::yjbPlay(const runtime::NullableText& name, const runtime::ListPtr& volumes, double repeatExpiry,
                           double maxRepeats) {
    auto found = resources::ResourceHandler::getSound(name);
    if (!found || !volumes || found->tracks.empty() || volumes->size() != found->tracks.size()) return false;
    std::vector<double> values;
    for (const runtime::Dynamic& v : *volumes) {
        // Only numbers are volumes: a list holding anything else holds no
        // volume for that track.
        if (!v.isNumber() || !std::isfinite(v.numberValue())) return false;
        values.push_back(v.numberValue());
    }
    sound::YJukebox::multiPlaySFX(found->tracks, values, repeatExpiry, maxRepeats);
    return true;
}

}  // namespace game::facade
