// Construction, the start of a game and the reset for a reload.

#include "com/corvex/Engine.h"

#include "com/corvex/Unbuilt.h"

namespace com::corvex {

Engine::Engine(std::shared_ptr<Universal>) { CORVEX_UNBUILT(); }

void Engine::begin(std::int32_t) { CORVEX_UNBUILT(); }
void Engine::resetStatics() { CORVEX_UNBUILT(); }
void Engine::scaleUpdateVisitor(std::shared_ptr<platform::DisplayObject>) { CORVEX_UNBUILT(); }

}  // namespace com::corvex
