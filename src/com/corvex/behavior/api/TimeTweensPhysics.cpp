// Pausing, tweens, the screen shake, gravity and units, random numbers and comparisons.

#include "com/corvex/behavior/Script.h"

#include "com/corvex/Unbuilt.h"

namespace com::corvex::behavior {

void Script::pauseTweens() { CORVEX_UNBUILT(); }
void Script::tweenNumber(const std::string&, double, double, EasingPtr) { CORVEX_UNBUILT(); }
void Script::unpauseTweens() { CORVEX_UNBUILT(); }
std::int32_t Script::getStepSize() { CORVEX_UNBUILT(); }
void Script::pause() { CORVEX_UNBUILT(); }
void Script::pauseAll() { CORVEX_UNBUILT(); }
void Script::setTimeScale(double) { CORVEX_UNBUILT(); }
void Script::unpause() { CORVEX_UNBUILT(); }
void Script::unpauseAll() { CORVEX_UNBUILT(); }
void Script::startShakingScreen(double, double) { CORVEX_UNBUILT(); }
void Script::stopShakingScreen() { CORVEX_UNBUILT(); }
Script::B2Vec2Ptr Script::getGravity() { CORVEX_UNBUILT(); }
void Script::setGravity(double, double) { CORVEX_UNBUILT(); }
double Script::toPhysicalUnits(double) { CORVEX_UNBUILT(); }
double Script::toPixelUnits(double) { CORVEX_UNBUILT(); }
bool Script::isPrimitive(const runtime::Dynamic&) { CORVEX_UNBUILT(); }
double Script::randomFloat() { CORVEX_UNBUILT(); }
double Script::randomFloatBetween(double, double) { CORVEX_UNBUILT(); }
std::int32_t Script::randomInt(std::int32_t, std::int32_t) { CORVEX_UNBUILT(); }
bool Script::sameAs(const runtime::Dynamic&, const runtime::Dynamic&) { CORVEX_UNBUILT(); }
bool Script::sameAsAny(const runtime::Dynamic&, const runtime::Dynamic&, const runtime::Dynamic&) { CORVEX_UNBUILT(); }
bool Script::strCompare(const std::string&, const std::string&, std::int32_t) { CORVEX_UNBUILT(); }
bool Script::strCompareAfter(const std::string&, const std::string&) { CORVEX_UNBUILT(); }
bool Script::strCompareBefore(const std::string&, const std::string&) { CORVEX_UNBUILT(); }

}  // namespace com::corvex::behavior
