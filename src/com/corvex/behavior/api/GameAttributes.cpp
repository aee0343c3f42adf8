// Game attributes, scene behaviour values and saving.

#include "com/corvex/behavior/Script.h"

#include "com/corvex/Unbuilt.h"

namespace com::corvex::behavior {

runtime::Dynamic Script::getGameAttribute(const std::string&) { CORVEX_UNBUILT(); }
runtime::Dynamic Script::getValueForScene(const std::string&, const std::string&) { CORVEX_UNBUILT(); }
void Script::setGameAttribute(const std::string&, const runtime::Dynamic&) { CORVEX_UNBUILT(); }
void Script::setValueForScene(const std::string&, const std::string&, const runtime::Dynamic&) { CORVEX_UNBUILT(); }
runtime::Dynamic Script::loadData(const std::string&, const std::string&, const runtime::Dynamic&) { CORVEX_UNBUILT(); }
void Script::loadGame(const std::string&, const runtime::Dynamic&) { CORVEX_UNBUILT(); }
void Script::saveData(const std::string&, const std::string&, const runtime::Dynamic&, const runtime::Dynamic&) {
    CORVEX_UNBUILT();
}
void Script::saveGame(const std::string&, const runtime::Dynamic&) { CORVEX_UNBUILT(); }
bool Script::hasValue(const runtime::Dynamic&) { CORVEX_UNBUILT(); }

}  // namespace com::corvex::behavior
