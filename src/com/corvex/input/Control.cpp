/*
 * Lists Control's fields and its constructor from a name in the runtime's class table, under the
 * class name com.corvex.Control.
 */
#include "com/corvex/input/Control.h"

#include "com/corvex/input/JoystickButton.h"
#include "runtime/ClassTable.h"

namespace com::corvex {

RUNTIME_CLASS_TABLE(Control, "com.corvex.Control")
    RUNTIME_FIELD(name)
    RUNTIME_FIELD(keys)
    RUNTIME_FIELD(buttons)
    RUNTIME_FIELD(pressed)
    RUNTIME_FIELD(released)
    RUNTIME_FIELD(down)
    RUNTIME_FIELD(pressure)
    RUNTIME_CONSTRUCTOR(std::string)
RUNTIME_CLASS_TABLE_END(Control)

}  // namespace com::corvex
