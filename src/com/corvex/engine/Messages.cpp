// Game attributes, messages to the scene's behaviours, timed tasks and the end of sounds.

#include "com/corvex/Engine.h"

#include "com/corvex/Unbuilt.h"

namespace com::corvex {

void Engine::soundFinished(std::int32_t) { CORVEX_UNBUILT(); }
void Engine::addTask(TimedTaskPtr) { CORVEX_UNBUILT(); }
void Engine::removeTask(TimedTaskPtr) { CORVEX_UNBUILT(); }
runtime::Dynamic Engine::getValue(const std::string&, const std::string&) { CORVEX_UNBUILT(); }
void Engine::setValue(const std::string&, const std::string&, const runtime::Dynamic&) { CORVEX_UNBUILT(); }
runtime::Dynamic Engine::say(const std::string&, const std::string&, runtime::ListPtr) { CORVEX_UNBUILT(); }
runtime::Dynamic Engine::shout(const std::string&, runtime::ListPtr) { CORVEX_UNBUILT(); }
void Engine::setGameAttribute(const std::string&, const runtime::Dynamic&) { CORVEX_UNBUILT(); }
runtime::Dynamic Engine::getGameAttribute(const std::string&) { CORVEX_UNBUILT(); }

}  // namespace com::corvex
