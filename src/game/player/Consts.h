#pragma once

#include <string>

#include "runtime/Class.h"

namespace game::player {

/// The game's constants: the player character's name, which begins the
/// player's combat messages (the player data's "displayname" sets it).
class Consts : public runtime::Object {
    RUNTIME_CLASS(Consts, runtime::Object)
public:
    Consts() = delete;

    static inline std::string CHAR_NAME = "Marika";

    static void resetStatics();
};

}  // namespace game::player
