// Input state.

#include <memory>

#include "com/corvex/Engine.h"
#include "com/corvex/input/Input.h"
#include "com/corvex/behavior/Script.h"
#include "platform/input/sdl/SdlCursor.h"

namespace com::corvex::behavior {

namespace {

/// The system pointer over the window, made on first use. Never destroyed:
/// its SDL cursors belong to the video subsystem, which may have shut down
/// before the static destructors run.
platform::Cursor& cursor() {
    // The initializer runs once, on the first call, so the SDL cursor is not made until a script
    // hides or shows the pointer. release() leaves the raw pointer without an owner, so nothing
    // deletes it at exit.
    static platform::Cursor* systemCursor = platform::makeSdlCursor().release();
    return *systemCursor;
}

}  // namespace

// These four return coordinates stored in the script, not the live pointer position, and apply no
// scaling of their own.
double Script::getMousePressedX() { return mpx; }
double Script::getMousePressedY() { return mpy; }
double Script::getMouseReleasedX() { return mrx; }
double Script::getMouseReleasedY() { return mry; }

// Adds the camera offset to the pointer position after dividing both by the scale. With mouseX
// 200, cameraX 100 and SCALE 2 the result is 100 + 50 = 150.
double Script::getMouseWorldX() { return Input::mouseX / Engine::SCALE + Engine::cameraX / Engine::SCALE; }
double Script::getMouseWorldY() { return Input::mouseY / Engine::SCALE + Engine::cameraY / Engine::SCALE; }
// Leaves the camera out, so the value is relative to the screen: the same mouseX 200 at SCALE 2
// gives 100 wherever the camera is.
double Script::getMouseX() { return Input::mouseX / Engine::SCALE; }
double Script::getMouseY() { return Input::mouseY / Engine::SCALE; }

void Script::hideCursor() { cursor().setVisible(false); }

bool Script::isCtrlDown() { return Input::check(Engine::INTERNAL_CTRL); }
bool Script::isKeyDown(const std::string& controlName) { return Input::check(controlName); }
bool Script::isKeyPressed(const std::string& controlName) { return Input::pressed(controlName); }
bool Script::isKeyReleased(const std::string& controlName) { return Input::released(controlName); }
bool Script::isMouseDown() { return Input::mouseDown; }
bool Script::isMousePressed() { return Input::mousePressed; }
bool Script::isMouseReleased() { return Input::mouseReleased; }
bool Script::isShiftDown() { return Input::check(Engine::INTERNAL_SHIFT); }

void Script::showCursor() { cursor().setVisible(true); }

void Script::simulateKeyPress(const std::string& controlName) { Input::simulateKeyPress(controlName); }
void Script::simulateKeyRelease(const std::string& controlName) { Input::simulateKeyRelease(controlName); }

}  // namespace com::corvex::behavior
