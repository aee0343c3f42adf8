// Value, text and web helpers.

#include "com/corvex/behavior/Script.h"

#include "com/corvex/Unbuilt.h"

namespace com::corvex::behavior {

bool Script::checkData(const std::string&, const std::string&) { CORVEX_UNBUILT(); }
bool Script::asBoolean(const runtime::Dynamic&) { CORVEX_UNBUILT(); }
double Script::asNumber(const runtime::Dynamic&) { CORVEX_UNBUILT(); }
runtime::NullableText Script::charFromCharCode(std::int32_t) { CORVEX_UNBUILT(); }
std::string Script::convertToPseudoUnicode(const std::string&) { CORVEX_UNBUILT(); }
std::vector<std::uint8_t> Script::fromBase64(const std::string&) { CORVEX_UNBUILT(); }
runtime::Dynamic Script::getDefaultValue(const runtime::Dynamic&) { CORVEX_UNBUILT(); }
bool Script::atlasIsLoaded(std::int32_t) { CORVEX_UNBUILT(); }
void Script::defaultURLHandler(EventPtr) { CORVEX_UNBUILT(); }
std::string Script::gameURL() { CORVEX_UNBUILT(); }

}  // namespace com::corvex::behavior
