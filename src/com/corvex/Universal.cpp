#include "com/corvex/Universal.h"

#include "com/corvex/Unbuilt.h"
#include "com/corvex/utils/script/ClassRef.h"
#include "platform/display/Event.h"
#include "platform/display/Shape.h"
#include "runtime/ClassTable.h"

namespace com::corvex {

Universal::Universal() { CORVEX_UNBUILT(); }

void Universal::onAdded(std::shared_ptr<platform::Event>) { CORVEX_UNBUILT(); }
void Universal::initServices() { CORVEX_UNBUILT(); }
void Universal::initScreen(bool) { CORVEX_UNBUILT(); }
double Universal::getDesiredScale(double, double, std::int32_t, std::int32_t) { CORVEX_UNBUILT(); }
void Universal::preloaderComplete() { CORVEX_UNBUILT(); }
void Universal::initWindow(platform::Window*) { CORVEX_UNBUILT(); }
void Universal::reloadGame() { CORVEX_UNBUILT(); }
void Universal::addReloadListener(const runtime::Dynamic&) { CORVEX_UNBUILT(); }
void Universal::setupTracing(bool) { CORVEX_UNBUILT(); }

// The window and the saved trace output are not runtime objects and answer
// nothing by name; initWindow, which takes the window, neither.
RUNTIME_CLASS_TABLE(Universal, "com.corvex.Universal")
    RUNTIME_FIELD(maskLayer)
    RUNTIME_METHOD(onAdded)
    RUNTIME_METHOD(initServices)
    RUNTIME_METHOD(initScreen)
    RUNTIME_METHOD(getDesiredScale)
    RUNTIME_METHOD(preloaderComplete)
    RUNTIME_STATIC_FIELD(am)
    RUNTIME_STATIC_FIELD(windowWidth)
    RUNTIME_STATIC_FIELD(windowHeight)
    RUNTIME_STATIC_FIELD(logicalWidth)
    RUNTIME_STATIC_FIELD(logicalHeight)
    RUNTIME_STATIC_METHOD(reloadGame)
    RUNTIME_STATIC_METHOD(addReloadListener)
    RUNTIME_STATIC_METHOD(setupTracing, false)
    RUNTIME_CONSTRUCTOR()
RUNTIME_CLASS_TABLE_END(Universal)

}  // namespace com::corvex
