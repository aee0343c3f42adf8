/*
 * Registers the plain scene script with an argument-free constructor, adding no fields or methods.
 */
#include "com/corvex/behavior/SceneScript.h"

#include "runtime/ClassTable.h"

namespace com::corvex::behavior {

RUNTIME_CLASS_TABLE(SceneScript, "com.corvex.behavior.SceneScript")
    RUNTIME_CONSTRUCTOR()
RUNTIME_CLASS_TABLE_END(SceneScript)

}  // namespace com::corvex::behavior
