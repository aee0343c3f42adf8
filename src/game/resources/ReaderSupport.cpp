/*
 * Passes a reader's code and message on unchanged to the game's error reporting.
 */
#include "game/resources/ReaderSupport.h"

#include <string>

#include "game/facade/BrenicIsometric.h"

namespace game::resources::detail {

void report(const char* code, const std::string& message) { facade::BrenicIsometric::brenicError(code, message); }

}  // namespace game::resources::detail
