// The draw stack's member table and the reset of its statics.

#include "game/render/DrawStack.h"
#include "runtime/ClassTable.h"
#include "runtime/Statics.h"

namespace game::render {

void DrawStack::resetStatics() { resetErrors(); }

RUNTIME_CLASS_TABLE(DrawStack, "game.render.DrawStack")
    // the error log
    RUNTIME_STATIC_FIELD_NONNULL(errorStrings)
    RUNTIME_STATIC_FIELD_NONNULL(errorCodes)
    RUNTIME_STATIC_FIELD(errorString)
    RUNTIME_STATIC_FIELD(errorState)
    RUNTIME_STATIC_FIELD_READONLY(errorsDropped)
    RUNTIME_STATIC_METHOD(recordError)
    RUNTIME_STATIC_METHOD(resetErrors)
    RUNTIME_STATIC_METHOD(fitMessage)
    RUNTIME_STATIC_METHOD(errorCodeListing)
    RUNTIME_STATIC_METHOD(resetStatics)
RUNTIME_CLASS_TABLE_END(DrawStack)

RUNTIME_STATICS_RESET(DrawStack, 300)

}  // namespace game::render
