// Every class of the general engine answers by name the members the system's
// behaviours, tools and scripts reach it by. One row per class: its full
// name, its instance names, its class-level names.

#include "support/ByNameTables.h"

namespace {

// Input, controls and configuration.
const ByNameRow inputRows[] = {
    {"com.corvex.Config", "",
     "landscape autorotate scaleMode stageWidth stageHeight initSceneID physicsMode gameScale forceHiResAssets "
     "antialias pixelsnap startInFullScreen disposeImages keys scales toolsetInterfaceHost toolsetInterfacePort "
     "buildConfig adPositionBottom testAds releaseMode useGciLogging showConsole debugDraw disableBackButton data "
     "defines load loadFromString loadMap setStaticFields asMap"},
    {"com.corvex.APIKeys", "",
     "serviceAppId serviceAppKey serviceIosAppId serviceIosAppKey adNetworkId portalGameId portalGameKey"},
    {"com.corvex.Key", "", "keyboardNameMap keyFromName nameOfKey"},
    {"com.corvex.Control", "name keys buttons pressed released down pressure", ""},
    {"com.corvex.JoystickButton", "id a equals", "DEVICE TYPE AXIS HAT BUTTON cacheFromID fromID"},
    {"com.corvex.Input", "",
     // state
     "_controlMap _keyControlMap _joyControlMap _key _controlsToReset _enabled mouseX mouseY mouseDown "
     "mousePressed mouseReleased rightMouseDown rightMousePressed rightMouseReleased middleMouseDown "
     "middleMousePressed middleMouseReleased mouseWheel mouseWheelDelta swipedLeft swipedRight swipedUp swipedDown "
     "_swipeDirection _takAgent numTouches multiTouchPoints accelX accelY accelZ _joySensitivity _joyAxisState "
     "_joyAxisPressure _joyHatState _joyButtonState "
     // controls, keyboard and mouse
     "enable define mapKey unmapKey unmapControl unmapKeyboardFromControl getKeys check pressed released "
     "getButtonPressure simulateKeyPress simulateKeyRelease controlPressed controlReleased controlStateUpdated "
     "onKeyDown onKeyUp onMouseDown onMouseUp onRightMouseDown onRightMouseUp onMiddleMouseDown onMiddleMouseUp "
     "onMouseWheel update resetStatics "
     // joysticks, touch and the input configuration
     "enableJoystick onJoystickConnected onJoyAxisMove onJoyButtonDown onJoyButtonUp onJoyHatMove onJoyBallMove "
     "joyPress joyRelease mapJoystickButton unmapJoystickButton unmapJoystickFromControl setJoySensitivity "
     "saveJoystickConfig loadJoystickConfig clearJoystickConfig loadInputConfig onTouchBegin onTouchMove onTouchEnd "
     "onSwipe"},
    {"TakGestureAgent",
     "mode longPressDelay swipeTimeout owner touch0 touch1 touchList listenEvents handler longPressTimer tweener "
     "overlay state detach handleTouch onMouse onTouch convertMouse convertTouch touchToMouse setReady setMove "
     "setTwoFingerMove sendLongPress cancelLongPress stopTween getHandler handleEvent startTweenXY",
     "TOUCH_POINT GESTURE GESTURE_CAPTURE PAN_X PAN_Y PAN_XY READY BEGIN TWO_FINGER_MOVE MOVE R2D SWIPE_SCROLL_TIME "
     "SWIPE_SAMPLE_TIME VELOCITY_RATIO initialized moveToleSqr touchEvents mouseEvents geTouchEvents geMouseEvents "
     "MAP typeMap init initTypeMap localOffset multitouchSupported"},
    {"TouchPoint", "tid lx ly sx sy lpt spt time distSqr", ""},
    {"TakGestureEvent", "localX localY stageX stageY touchPointID agent extra toString",
     "TOUCH_BEGIN TOUCH_END TOUCH_MOVE TOUCH_OVER TOUCH_OUT TOUCH_ROLL_OVER TOUCH_ROLL_OUT TOUCH_TAP GESTURE_TAP "
     "GESTURE_LONG_PRESS GESTURE_PAN GESTURE_SWIPE GESTURE_BEGIN GESTURE_PINCH GESTURE_ROTATION GESTURE_END"},
    {"com.corvex.models.Joystick",
     "center outerRadius innerRadius joystickBounds joystickTouchID id joystickDistance joystickDirection "
     "joystickDefaultDirection joystickType hideWhenReleased outerImage innerImage outerAlphaWhenReleased "
     "outerAlphaWhenPressed innerAlphaWhenReleased innerAlphaWhenPressed isPressed start stop onTouchBegin "
     "onTouchMove onTouchEnd onMouseDown onMouseMove onMouseUp onBegin onMove onEnd",
     "joystickMap fixedCenter showWherePressed viewOffsetX viewOffsetY initialized addJoystick removeJoystick "
     "setJoystickImage setJoystickCenter setJoystickRadius setJoystickAlpha setDefaultDirection alwaysHideRJ "
     "setTouchRegionForRJ getTouchRegionPropertyForRJ getJoystickCenter getJoystickRadius getJoystickDisDir "
     "isJoystickPressed resetStatics"},
};

// Utilities, colours, polygon decomposition, assets and the live link.
const ByNameRow utilsRows[] = {
    {"com.corvex.utils.Utils", "", "clamp lerp"},
};

TEST(ByNameTables, InputAndConfiguration) { expectByNameRows(inputRows); }
TEST(ByNameTables, UtilitiesAndLiveLink) { expectByNameRows(utilsRows); }

}  // namespace
