// The fixed-step main loop, the drawing pass and the invocation of listener lists.

#include "com/corvex/Engine.h"

#include "com/corvex/Unbuilt.h"

namespace com::corvex {

void Engine::update(double) { CORVEX_UNBUILT(); }
void Engine::onUpdate(EventPtr) { CORVEX_UNBUILT(); }
void Engine::postUpdate(double) { CORVEX_UNBUILT(); }
void Engine::draw() { CORVEX_UNBUILT(); }
void Engine::invokeListeners(runtime::ListPtr) { CORVEX_UNBUILT(); }
void Engine::invokeListeners2(runtime::ListPtr, const runtime::Dynamic&) { CORVEX_UNBUILT(); }
void Engine::invokeListeners3(runtime::ListPtr, const runtime::Dynamic&, const runtime::Dynamic&) { CORVEX_UNBUILT(); }
void Engine::invokeListeners4(runtime::ListPtr, const runtime::Dynamic&, const runtime::Dynamic&,
                              const runtime::Dynamic&) {
    CORVEX_UNBUILT();
}
void Engine::invokeListeners5(runtime::ListPtr, const runtime::Dynamic&, const runtime::Dynamic&,
                              const runtime::Dynamic&, const runtime::Dynamic&) {
    CORVEX_UNBUILT();
}
void Engine::invokeListeners6(runtime::ListPtr, const runtime::Dynamic&, const runtime::Dynamic&,
                              const runtime::Dynamic&, const runtime::Dynamic&, const runtime::Dynamic&) {
    CORVEX_UNBUILT();
}

}  // namespace com::corvex
