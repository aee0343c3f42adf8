// Actor: the mouse over it.

#include "com/corvex/Unbuilt.h"
#include "com/corvex/models/Actor.h"

namespace com::corvex::models {

bool Actor::isMouseOver() { CORVEX_UNBUILT(); }
bool Actor::isMouseHover() { CORVEX_UNBUILT(); }
bool Actor::isMouseDown() { CORVEX_UNBUILT(); }
bool Actor::isMousePressed() { CORVEX_UNBUILT(); }
bool Actor::isMouseReleased() { CORVEX_UNBUILT(); }

}  // namespace com::corvex::models
