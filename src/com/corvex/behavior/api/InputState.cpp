// Input state.

#include "com/corvex/behavior/Script.h"

#include "com/corvex/Unbuilt.h"

namespace com::corvex::behavior {

double Script::getMousePressedX() { CORVEX_UNBUILT(); }
double Script::getMousePressedY() { CORVEX_UNBUILT(); }
double Script::getMouseReleasedX() { CORVEX_UNBUILT(); }
double Script::getMouseReleasedY() { CORVEX_UNBUILT(); }
double Script::getMouseWorldX() { CORVEX_UNBUILT(); }
double Script::getMouseWorldY() { CORVEX_UNBUILT(); }
double Script::getMouseX() { CORVEX_UNBUILT(); }
double Script::getMouseY() { CORVEX_UNBUILT(); }
void Script::hideCursor() { CORVEX_UNBUILT(); }
bool Script::isCtrlDown() { CORVEX_UNBUILT(); }
bool Script::isKeyDown(const std::string&) { CORVEX_UNBUILT(); }
bool Script::isKeyPressed(const std::string&) { CORVEX_UNBUILT(); }
bool Script::isKeyReleased(const std::string&) { CORVEX_UNBUILT(); }
bool Script::isMouseDown() { CORVEX_UNBUILT(); }
bool Script::isMousePressed() { CORVEX_UNBUILT(); }
bool Script::isMouseReleased() { CORVEX_UNBUILT(); }
bool Script::isShiftDown() { CORVEX_UNBUILT(); }
void Script::showCursor() { CORVEX_UNBUILT(); }
void Script::simulateKeyPress(const std::string&) { CORVEX_UNBUILT(); }
void Script::simulateKeyRelease(const std::string&) { CORVEX_UNBUILT(); }

}  // namespace com::corvex::behavior
