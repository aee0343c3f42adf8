// The game's constants.

#include "game/player/Consts.h"

#include "runtime/ClassTable.h"
#include "runtime/Statics.h"

namespace game::player {

// Puts the player character's name back to the same text the header gives it at start-up.
void Consts::resetStatics() { CHAR_NAME = "Marika"; }

RUNTIME_CLASS_TABLE(Consts, "game.player.Consts")
    RUNTIME_STATIC_FIELD(CHAR_NAME)
RUNTIME_CLASS_TABLE_END(Consts)

RUNTIME_STATICS_RESET(Consts, 300)

}  // namespace game::player
