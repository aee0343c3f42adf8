// Listener registration. A listener is called with its event's values and then the list that holds it; an actor script
// records each one with its own actor, which takes it out again when it dies or is recycled.

#include "com/corvex/behavior/Script.h"

#include "com/corvex/Unbuilt.h"

namespace com::corvex::behavior {

void Script::addActorEntersRegionListener(RegionPtr, const runtime::Dynamic&) { CORVEX_UNBUILT(); }
void Script::addActorExitsRegionListener(RegionPtr, const runtime::Dynamic&) { CORVEX_UNBUILT(); }
void Script::addActorPositionListener(ActorPtr, const runtime::Dynamic&) { CORVEX_UNBUILT(); }
void Script::addActorTypeGroupPositionListener(const runtime::Dynamic&, const runtime::Dynamic&) { CORVEX_UNBUILT(); }
void Script::addAnyGamepadPressedListener(const runtime::Dynamic&) { CORVEX_UNBUILT(); }
void Script::addAnyGamepadReleasedListener(const runtime::Dynamic&) { CORVEX_UNBUILT(); }
void Script::addAnyKeyPressedListener(const runtime::Dynamic&) { CORVEX_UNBUILT(); }
void Script::addAnyKeyReleasedListener(const runtime::Dynamic&) { CORVEX_UNBUILT(); }
void Script::addCollisionListener(ActorPtr, const runtime::Dynamic&) { CORVEX_UNBUILT(); }
void Script::addFocusChangeListener(const runtime::Dynamic&) { CORVEX_UNBUILT(); }
void Script::addFullscreenListener(const runtime::Dynamic&) { CORVEX_UNBUILT(); }
void Script::addGameCenterListener(std::int32_t, const runtime::Dynamic&) { CORVEX_UNBUILT(); }
void Script::addGameScaleListener(const runtime::Dynamic&) { CORVEX_UNBUILT(); }
void Script::addKeyStateListener(const std::string&, const runtime::Dynamic&) { CORVEX_UNBUILT(); }
void Script::addMobileAdListener(std::int32_t, const runtime::Dynamic&) { CORVEX_UNBUILT(); }
void Script::addMobileKeyboardListener(std::int32_t, const runtime::Dynamic&) { CORVEX_UNBUILT(); }
void Script::addMouseDraggedListener(const runtime::Dynamic&) { CORVEX_UNBUILT(); }
void Script::addMouseMovedListener(const runtime::Dynamic&) { CORVEX_UNBUILT(); }
void Script::addMouseOverActorListener(ActorPtr, const runtime::Dynamic&) { CORVEX_UNBUILT(); }
void Script::addMousePressedListener(const runtime::Dynamic&) { CORVEX_UNBUILT(); }
void Script::addMouseReleasedListener(const runtime::Dynamic&) { CORVEX_UNBUILT(); }
void Script::addMultiTouchEndListener(const runtime::Dynamic&) { CORVEX_UNBUILT(); }
void Script::addMultiTouchMoveListener(const runtime::Dynamic&) { CORVEX_UNBUILT(); }
void Script::addMultiTouchStartListener(const runtime::Dynamic&) { CORVEX_UNBUILT(); }
void Script::addPauseListener(const runtime::Dynamic&) { CORVEX_UNBUILT(); }
void Script::addPropertyChangeListener(const std::string&, const runtime::NullableText&, const runtime::Dynamic&) {
    CORVEX_UNBUILT();
}
void Script::addSceneCollisionListener(const runtime::Dynamic&, const runtime::Dynamic&, const runtime::Dynamic&) {
    CORVEX_UNBUILT();
}
void Script::addScreenSizeListener(const runtime::Dynamic&) { CORVEX_UNBUILT(); }
void Script::addSoundListener(const runtime::Dynamic&, const runtime::Dynamic&) { CORVEX_UNBUILT(); }
void Script::addSwipeListener(const runtime::Dynamic&) { CORVEX_UNBUILT(); }
void Script::addWhenCreatedListener(ActorPtr, const runtime::Dynamic&) { CORVEX_UNBUILT(); }
void Script::addWhenDrawingListener(ActorPtr, const runtime::Dynamic&) { CORVEX_UNBUILT(); }
void Script::addWhenKilledListener(ActorPtr, const runtime::Dynamic&) { CORVEX_UNBUILT(); }
void Script::addWhenTypeGroupCreatedListener(const runtime::Dynamic&, const runtime::Dynamic&) { CORVEX_UNBUILT(); }
void Script::addWhenTypeGroupKilledListener(const runtime::Dynamic&, const runtime::Dynamic&) { CORVEX_UNBUILT(); }
void Script::addWhenUpdatedListener(ActorPtr, const runtime::Dynamic&) { CORVEX_UNBUILT(); }

}  // namespace com::corvex::behavior
