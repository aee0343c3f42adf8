#include "app/ApplicationMain.h"

#include "com/corvex/Universal.h"
#include "com/corvex/Unbuilt.h"
#include "platform/app/Application.h"
#include "runtime/ClassTable.h"

namespace app {

void ApplicationMain::main() { CORVEX_UNBUILT(); }
void ApplicationMain::create(const runtime::Dynamic&) { CORVEX_UNBUILT(); }
void ApplicationMain::reloadGame() { CORVEX_UNBUILT(); }

// The platform application is not a runtime object and answers nothing by
// name.
RUNTIME_CLASS_TABLE(ApplicationMain, "ApplicationMain")
    RUNTIME_STATIC_FIELD(universal)
    RUNTIME_STATIC_FIELD(reloadListeners)
    RUNTIME_STATIC_METHOD(main)
    RUNTIME_STATIC_METHOD(create)
    RUNTIME_STATIC_METHOD(reloadGame)
RUNTIME_CLASS_TABLE_END(ApplicationMain)

}  // namespace app
