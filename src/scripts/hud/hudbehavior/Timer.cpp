// The game timer: "Game Timer" counts the seconds left down once a second
// to -1, announces the minutes left and now and then plays an ambient
// sound; it stops for good once "Generator Destroyed" is true.

#include <cmath>

#include "com/corvex/Engine.h"

#include "runtime/Function.h"
#include "scripts/hud/Design_319_319_HUDBehavior.h"
#include "scripts/hud/hudbehavior/Support.h"

namespace scripts {

using runtime::Dynamic;
using runtime::List;
using runtime::makeFunction;

void Design_319_319_HUDBehavior::timerTick() {
    if (!support::enabled(*this) || (engine && engine->isPaused()) || hud::flag("Generator Destroyed")) return;
    const Dynamic timer = getGameAttribute("Game Timer");
    const double before = support::numberOf(timer);
    if (!timer.isNull() && before < 0) return;
    // A timer that spells no number counts as 0, as a missing one does.
    const double t = (std::isnan(before) ? 0 : before) - 1;
    hud::setNumber("Game Timer", t);
    if (std::fmod(t, 300) == 0 || (t < 315 && std::fmod(t, 60) == 0))
        _customBlock_hud_setmessage(Dynamic(support::numberText(std::floor(t / 60)) + " minutes remain."));
    if (randomFloat() < 0.007) {
        _n = randomInt(0, 3);
        playSound(AMBIENT_SOUND + support::wholeOf(_n));
        runLater(3000, makeFunction([](const List&) { sayToScene("Jukebox", "_customEvent_OrvaneTrack", nullptr); }),
                 nullptr);
    }
}

}  // namespace scripts
