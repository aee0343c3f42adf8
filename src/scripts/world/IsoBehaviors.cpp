/*
 * Registers actors with the engine as isometric free actors, walls and floors, and drives the
 * scene's z physics, drawing, jumping and walking. The set-up code makes an actor isometric first,
 * then gives it offsets, origin and the other values, and shouts Ready last; the four-way movement
 * does nothing until it hears that. The physics and renderer scripts hang on the update and
 * drawing listeners and wait for flags that events switch on. Most state shared between these
 * behaviours lives behind BrenicEngine, not in direct calls from one to another.
 */
#include "scripts/world/IsoBehaviors.h"

#include "com/corvex/Engine.h"
#include "com/corvex/graphics/G.h"
#include "com/corvex/models/Actor.h"
#include "com/corvex/models/actor/ActorType.h"
#include "com/corvex/models/actor/Group.h"
#include "game/actors/YCamera.h"
#include "game/facade/BrenicEngine.h"
#include "game/ui/EasyMath.h"
#include "runtime/ClassTable.h"
#include "runtime/Function.h"
#include "runtime/Trace.h"
#include "scripts/BehaviorSupport.h"

namespace scripts {

using com::corvex::behavior::Script;
using game::facade::BrenicEngine;
using runtime::Dynamic;
using runtime::List;
using runtime::makeFunction;
using support::enabled;
using support::wholeOf;

// Maps display names to field names. The flags add names only and do not make setUpFromImage apply
// the values. Mind the order: here gravity comes before the z bound, while setUpFromImage takes
// the z bound before gravity.
runtime::TextMapPtr IsometricSetUp::setUpNames(bool drawOrder, bool gravity, bool zBound) {
    auto m = support::names({{"Actor", "actor"},
                             {"X Offset", "XOffset"},
                             {"Y Offset", "YOffset"},
                             {"X Origin", "XOrigin"},
                             {"Y Origin", "YOrigin"},
                             {"Image File", "ImageFile"}});
    if (drawOrder) (*m)["Draw Stack Offset"] = Dynamic(std::string("DrawStackOffset"));
    if (gravity) (*m)["Z Gravity"] = Dynamic(std::string("ZGravity"));
    if (zBound) (*m)["Max Z Bound"] = Dynamic(std::string("MaxZBound"));
    return m;
}

namespace {

// Called as the last step of each set-up, so that listeners to Ready find the actor fully
// registered.
void shoutReady(const Script::ActorPtr& a) {
    if (a) a->shout("_customEvent_Ready", nullptr);
}

}  // namespace

// ---- the set-up behaviours -----------------------------------------------------------

void IsometricSetUp::setUpFromImage(std::int32_t kind, bool drawOrder, bool zBound, bool gravity) {
    auto a = actor.lock();
    if (!a) return;
    a->makeAlwaysSimulate(true);
    // In the calls below, kind 0 is a free actor, 1 a wall piece and 2 a floor piece. Registration
    // comes ahead of the setters in all the set-ups; keep that order.
    BrenicEngine::makeActorIsometric2(a, kind, ImageFile);
    // The first argument picks the axis, 1 for x and 2 for y, unlike gridActorPosition and
    // setActorVelocity, which count from 0 for x.
    BrenicEngine::setOffset(1, wholeOf(XOffset), a);
    BrenicEngine::setOffset(2, wholeOf(YOffset), a);
    if (drawOrder) BrenicEngine::setDrawStackOffset(a, wholeOf(DrawStackOffset));
    BrenicEngine::setOriginX(a, XOrigin);
    BrenicEngine::setOriginY(a, YOrigin);
    if (zBound) BrenicEngine::setZMaxBound(a, MaxZBound);
    // Both must hold: the behaviour has to support gravity and the piece has to ask for it through
    // its attribute. The floor test is switched on together with the pull.
    if (gravity && ZGravity) {
        BrenicEngine::setZGravity(a, true);
        BrenicEngine::setZFloor(a, true);
    }
    shoutReady(a);
}

Design_199_199::Design_199_199(std::int32_t, ActorPtr actor, Dynamic) : IsometricSetUp(std::move(actor)) {
    nameMap = setUpNames(true, true, true);
}
// The last argument is false, so "Z Gravity" is in the name map but has no effect on this set-up.
void Design_199_199::_customEvent_Initialize() { setUpFromImage(0, true, true, false); }

Design_196_196::Design_196_196(std::int32_t, ActorPtr actor, Dynamic) : IsometricSetUp(std::move(actor)) {
    nameMap = setUpNames(true, true, true);
}
// Differs from Design_199_199 only in the last argument, which lets ZGravity take effect.
void Design_196_196::_customEvent_Initialize() { setUpFromImage(0, true, true, true); }

Design_195_195::Design_195_195(std::int32_t, ActorPtr actor, Dynamic) : IsometricSetUp(std::move(actor)) {
    // Replaces the base defaults of 32 and 16, so a floor piece starts without an image offset.
    XOffset = 0;
    YOffset = 0;
    nameMap = setUpNames(false, false, false);
}
// Neither draw order nor z bound is applied, which matches their absence from this behaviour's
// name map.
void Design_195_195::_customEvent_Initialize() { setUpFromImage(2, false, false, false); }

Design_209_209::Design_209_209(std::int32_t, ActorPtr actor, Dynamic) : IsometricSetUp(std::move(actor)) {
    XOffset = 64;
    YOffset = 128;
    XOrigin = 32;
    YOrigin = 32;
    nameMap = setUpNames(true, true, true);
    // Adds the wall's own names to the shared map. Each field string has to agree with the name
    // registered in the class table below.
    for (const auto& [display, field] :
         {std::pair<const char*, const char*>{"Use Image File", "UseImageFile"},
          {"Image Actor", "ImageActor"},
          {"Animation Bit", "AnimationBit"},
          {"Full Bit", "_FullBit"},
          {"Secondary Image", "_SecondaryImage"},
          {"Light Blocker", "_LightBlocker"}})
        (*nameMap)[display] = Dynamic(std::string(field));
}

// Unlike the image-file set-ups above, this one runs at init and not on Initialize, and it applies
// draw order and z bound without a flag.
void Design_209_209::init() {
    auto a = actor.lock();
    if (!a) return;
    if (UseImageFile) {
        BrenicEngine::makeActorIsometric2(a, 1, ImageFile);
    } else {
        // Constant simulation is asked for only when the image actor is animated; the image-file
        // branch ignores AnimationBit.
        if (AnimationBit) a->makeAlwaysSimulate(true);
        BrenicEngine::makeActorIsometric(a, 1, ImageActor, AnimationBit);
    }
    if (_SecondaryImage) BrenicEngine::setImageActor2(a, _SecondaryImage);
    BrenicEngine::setOffset(1, wholeOf(XOffset), a);
    BrenicEngine::setOffset(2, wholeOf(YOffset), a);
    BrenicEngine::setDrawStackOffset(a, wholeOf(DrawStackOffset));
    BrenicEngine::setOriginX(a, XOrigin);
    BrenicEngine::setOriginY(a, YOrigin);
    BrenicEngine::setZMaxBound(a, MaxZBound);
    if (_LightBlocker) BrenicEngine::setLightBlocker(a, true);
    shoutReady(a);
}

// ---- the floor piece -------------------------------------------------------------------------

Design_24_24_IsometricFloor::Design_24_24_IsometricFloor(std::int32_t, ActorPtr actor, Dynamic)
    : ActorScript(std::move(actor)) {
    // The attribute macro is expanded three ways: as members in the class, as display names here
    // and as fields in the class table. A new row therefore reaches all three.
    nameMap = support::names({{"Actor", "actor"}, ISOMETRIC_FLOOR_ATTRIBUTES(BRENIC_ATTRIBUTE_NAME)});
}

// Grid y gives the row and grid x the column, so the axis indexes run 1, 0, 2 for row, column,
// level.
void Design_24_24_IsometricFloor::cell(std::int32_t& row, std::int32_t& column, std::int32_t& level) const {
    auto a = actor.lock();
    row = BrenicEngine::rowAtGridY(BrenicEngine::gridActorPosition(1, a));
    column = BrenicEngine::columnAtGridX(BrenicEngine::gridActorPosition(0, a));
    level = BrenicEngine::levelAtGridZ(BrenicEngine::gridActorPosition(2, a));
}

void Design_24_24_IsometricFloor::init() {
    auto a = actor.lock();
    if (!a) return;
    if (UseImageFile) {
        BrenicEngine::makeActorIsometric2(a, 2, ImageFile);
    } else {
        if (AnimationBit) a->makeAlwaysSimulate(true);
        BrenicEngine::makeActorIsometric(a, 2, ImageActor, AnimationBit);
    }
    BrenicEngine::setDrawStackOffset(a, wholeOf(DrawStackOffset));
    BrenicEngine::setOffset(1, wholeOf(XOffset), a);
    BrenicEngine::setOffset(2, wholeOf(YOffset), a);
    BrenicEngine::setOriginX(a, XOrigin);
    BrenicEngine::setOriginY(a, YOrigin);
    std::int32_t row = 0, column = 0, level = 0;
    // The cell is read after the actor has been made isometric, since it comes from the actor's
    // grid position.
    cell(row, column, level);
    BrenicEngine::setFloor(row, column, level, true);
    if (_LightBlocker) BrenicEngine::setLightBlocker(a, true);
    shoutReady(a);
}

void Design_24_24_IsometricFloor::_customEvent_Initialize() {
    // A flat piece leaves its cell untouched, and its intercepts are ignored even when they are
    // set. One non-zero slope is enough to go on, and then both axes are written.
    if (SlopeX == 0 && SlopeY == 0) return;
    std::int32_t row = 0, column = 0, level = 0;
    // The cell is worked out again, not kept from init, so the slope goes to wherever the piece's
    // grid point is at this moment.
    cell(row, column, level);
    _r = row;
    _c = column;
    _l = level;
    BrenicEngine::setSloped(row, column, level, true);
    BrenicEngine::setSlopeX(row, column, level, SlopeX);
    BrenicEngine::setSlopeY(row, column, level, SlopeY);
    BrenicEngine::setIntX(row, column, level, InterceptX);
    BrenicEngine::setIntY(row, column, level, InterceptY);
}

// ---- the scene's z physics ----------------------------------------------------------------------

Design_285_285_IsometricPhysics::Design_285_285_IsometricPhysics(std::int32_t, Dynamic) {
    // A scene script has no actor, hence no "Actor" entry in the map.
    nameMap = support::names({ISOMETRIC_PHYSICS_ATTRIBUTES(BRENIC_ATTRIBUTE_NAME)});
}

void Design_285_285_IsometricPhysics::init() {
    addWhenUpdatedListener(nullptr, makeFunction([this](const List&) { step(); }));
}

void Design_285_285_IsometricPhysics::_customEvent_EnableGravity() {
    RUNTIME_TRACE("EnableGravity");
    _GravityReady = true;
    // The engine's z gravity is 0 until set, and nothing in a room sets it:
    // the room's free actors with z gravity would hang where they stand, and
    // none would ever stand on a floor to jump from. The scene pulls with
    // its own "Gravity"; the engine's x and y gravity stay as they are.
    BrenicEngine::setIsometricGravity(BrenicEngine::getIsometricGravity(0), BrenicEngine::getIsometricGravity(1),
                                      _Gravity);
}

void Design_285_285_IsometricPhysics::_customEvent_EnableVelocity() {
    RUNTIME_TRACE("EnableVelocity");
    _VelocityReady = true;
}

// The two flags are independent. With both on, gravity runs before velocity within the step; with
// one on, that iteration runs alone.
void Design_285_285_IsometricPhysics::step() {
    // A missing engine counts as not paused.
    if (!enabled(*this) || (engine && engine->isPaused())) return;
    if (_GravityReady) BrenicEngine::gravityIteration();
    if (_VelocityReady) BrenicEngine::velocityIteration();
}

// ---- the scene's renderer -----------------------------------------------------------------------

Design_208_208_IsometricRenderer::Design_208_208_IsometricRenderer(std::int32_t, Dynamic) {
    nameMap = support::names({ISOMETRIC_RENDERER_ATTRIBUTES(BRENIC_ATTRIBUTE_NAME)});
}

void Design_208_208_IsometricRenderer::init() {
    addWhenDrawingListener(nullptr, makeFunction([this](const List& a) { draw(a); }));
    runPeriodically(1000, makeFunction([this](const List&) {
                        if (!enabled(*this)) return;
                        // `_Frames` is counted up in draw, so after one second it is the frame
                        // rate: 58 counted frames give an `_FPS` of 58. Resetting it starts the
                        // next second from zero. Frames in the dark room or in the error state are
                        // not counted.
                        _FPS = _Frames;
                        _Frames = 0;
                    }),
                    nullptr);
    addKeyStateListener("escape", makeFunction([this](const List& a) {
                            // Reacts to the press and not the release, and only with the second
                            // key already held.
                            if (!enabled(*this) || !support::pressed(a) || !isKeyDown("Command")) return;
                            support::switchToScene(ESCAPE_SCENE, createFadeOut(0.05, 0xFF0000),
                                                   createFadeIn(0.05, 0xFF0000));
                            // Keeps a second press from starting another switch during the fade.
                            // It also stops draw and the frame count, as both test enabled.
                            disableThisBehavior();
                        }));
}

void Design_208_208_IsometricRenderer::_customEvent_Initialize() {
    // Until this callback sets `_Ready`, draw updates neither the stack nor the camera.
    runLater(10, makeFunction([this](const List&) {
                 _Ready = true;
                 RUNTIME_TRACE("SCR " + std::to_string(getSceneWidth()) + "x" + std::to_string(getSceneHeight()));
             }),
             nullptr);
    _Seconds = 0;
    _Frames = 0;
    if (DarknessBit > 0) {
        // Only a boolean true counts as having the lamp; an unset attribute or one of another type
        // leaves the room dark.
        const Dynamic lamp = getGameAttribute("Has Lamp");
        if (lamp.isBool() && lamp.toBool()) {
            auto group = getActorGroup(0);
            // The member list is copied because the lamp handlers run inside the loop and might
            // change the group. A missing group gives an empty list, so nobody is told.
            const List members = group && group->list ? *group->list : List{};
            for (const auto& m : members)
                if (auto a = m.objectAs<com::corvex::models::Actor>(); a && !a->dead && !a->recycled)
                    a->say("Holds Lamp", "_customEvent_enablelamp", nullptr);
        } else {
            _InDark = true;
        }
    }
}

// Without an error the frame is updated and the method returns. With one, it covers the screen
// while a transition is still running, and switches to the error scene in the first frame after
// that.
void Design_208_208_IsometricRenderer::draw(const List& a) {
    if (!enabled(*this)) return;
    setDrawingLayer(engine ? engine->getLayerById(0) : nullptr);
    const bool error = BrenicEngine::errorState();
    if (!error) {
        if (_Ready && !_InDark) {
            // The stack is updated before the statues, which belong to the sector it shows.
            BrenicEngine::MDSUpdate();
            statues_.update();
            _Frames += 1;
        } else if (_Ready) {
            // The dark room, its draw stack left as it stands, is still seen
            // through its sector's camera: left at the scene's corner, the
            // view had the player walk off the screen's foot.
            game::actors::YCamera::cameraUpdate();
        }
        return;
    }
    // A second switch is not started on top of a running transition; the plain fill hides the
    // scene until that one ends.
    if (isTransitioning()) {
        if (auto g = support::drawing(a)) {
            // The drawing context is detached from its actor and moved back to the origin, so the
            // rectangle starts at the screen's corner.
            g->drawActor = false;
            g->actor.reset();
            g->x = 0;
            g->y = 0;
            g->fillColor = 0xDFF9D1;
            g->fillRect(0, 0, getScreenWidth(), getScreenHeight());
        }
        return;
    }
    support::switchToScene(ERROR_SCENE, createFadeOut(0.05, 0), createFadeIn(0.05, 0));
    // The error state may well last into the next frame; being disabled keeps draw from asking for
    // the switch again.
    disableThisBehavior();
}

// ---- the jump ---------------------------------------------------------------------------------------

Design_28_28_IsometricJump::Design_28_28_IsometricJump(std::int32_t, ActorPtr actor, Dynamic)
    : ActorScript(std::move(actor)) {
    nameMap = support::names({{"Actor", "actor"}, ISOMETRIC_JUMP_ATTRIBUTES(BRENIC_ATTRIBUTE_NAME)});
}

void Design_28_28_IsometricJump::init() {
    addKeyStateListener("action1", makeFunction([this](const List& a) {
                            if (enabled(*this) && support::pressed(a)) jump();
                        }));
}

void Design_28_28_IsometricJump::jump() {
    auto a = actor.lock();
    // A press in the air ends here, before the sound, so there is no double jump.
    if (!a || !BrenicEngine::isOnFloor(a)) return;
    playSound(getSound(JUMP_SOUND));
    // Axis 2 is z. The velocity is set and not added, so each jump starts with the same power.
    // This comes before the image check, so an actor without an image actor still jumps.
    BrenicEngine::setActorVelocity(2, a, _JumpPower);
    auto image = BrenicEngine::getImageActor(a);
    if (!image) return;
    const std::string current = image->getAnimation();
    // The facing digit is carried over: "walk-3" becomes "jump-3", and in the next loop "idle-7"
    // becomes "jump-7". Any other animation is left running.
    for (const char* facing : {"1", "3", "7", "9"})
        if (current == std::string("walk-") + facing) return image->setAnimation(std::string("jump-") + facing);
    for (const char* facing : {"1", "3", "7", "9"})
        if (current == std::string("idle-") + facing) return image->setAnimation(std::string("jump-") + facing);
}

// ---- the four-way movement ---------------------------------------------------------------------------

Design_27_27_4WayMovement::Design_27_27_4WayMovement(std::int32_t, ActorPtr actor, Dynamic)
    : ActorScript(std::move(actor)) {
    nameMap = support::names({{"Actor", "actor"}, BEHAVIOUR_4_WAY_MOVEMENT_ATTRIBUTES(BRENIC_ATTRIBUTE_NAME)});
}

void Design_27_27_4WayMovement::init() {
    addWhenUpdatedListener(nullptr, makeFunction([this](const List&) { step(); }));
}

// The Move events last for one step, because step clears both axes at its end; a caller has to
// repeat them to keep the actor moving. They have no effect while `_UseControls` is on, as the
// keys overwrite them. Negative y is up.
void Design_27_27_4WayMovement::_customEvent_MoveUp() { _MoveY = -1; }
void Design_27_27_4WayMovement::_customEvent_MoveDown() { _MoveY = 1; }
void Design_27_27_4WayMovement::_customEvent_MoveLeft() { _MoveX = -1; }
void Design_27_27_4WayMovement::_customEvent_MoveRight() { _MoveX = 1; }
void Design_27_27_4WayMovement::_customEvent_Ready() {
    RUNTIME_TRACE("Ready");
    _Ready = true;
}

void Design_27_27_4WayMovement::step() {
    auto a = actor.lock();
    if (!a || !enabled(*this) || !_Ready) return;
    // An unassigned control counts as not held, so isKeyDown is not asked about an empty name.
    auto held = [](const std::string& control) { return !control.empty() && isKeyDown(control) ? 1.0 : 0.0; };
    // A function and not a stored value, because the speed is read again after each axis has
    // changed the velocity.
    auto speed = [&a] {
        return game::ui::EasyMath::velocity_calc(Dynamic(std::string("magnitude")), Dynamic(runtime::ObjectPtr(a)));
    };
    if (_UseControls) {
        // Opposite keys held together cancel out: 1 - 1 = 0, which is then damped like no input.
        _MoveX = held(_RightControl) - held(_LeftControl);
        _MoveY = held(_DownControl) - held(_UpControl);
    }
    // With `_DiagonalStop` on, input on both axes halts the actor outright instead of choosing one
    // axis.
    if (_DiagonalStop && _MoveX != 0 && _MoveY != 0) {
        a->setXVelocity(0);
        a->setYVelocity(0);
    } else {
        // Without input the axis keeps 0.7 of its velocity per step: 10, 7, 4.9 and so on. With
        // input it is pushed only while the total speed is below `_Speed`; the last push may still
        // carry it past that.
        if (_MoveX == 0)
            a->setXVelocity(0.7 * a->getXVelocity());
        else if (speed() < _Speed)
            a->applyImpulse(_MoveX, 0, 9);
        // The limit is on the combined speed, so an actor already at `_Speed` along x gets no push
        // along y until it slows.
        if (_MoveY == 0)
            a->setYVelocity(0.7 * a->getYVelocity());
        else if (speed() < _Speed)
            a->applyImpulse(0, _MoveY, 9);
    }
    if (_StopTurning && (_MoveX != 0 || _MoveY != 0)) a->setAngularVelocity(0);
    // Remembers the last move along a single axis: x alone gives false, y alone gives true.
    // Diagonal input or none leaves the value as it was.
    if (_MoveX != 0 && _MoveY == 0)
        _PreferX = false;
    else if (_MoveY != 0 && _MoveX == 0)
        _PreferX = true;
    // Cleared so that a Move event does not carry on into later steps.
    _MoveX = 0;
    _MoveY = 0;
    // Damping by 0.7 alone only approaches zero; this ends the drift. A speed of 1.2 falls to 0.84
    // and is then set to 0.
    if (speed() < 1) {
        a->setXVelocity(0);
        a->setYVelocity(0);
    }
}

// The shared fields are registered once, on the base. The tables of the derived set-ups list just
// their own methods and extra fields, so a new shared attribute belongs here and in setUpNames.
RUNTIME_CLASS_TABLE(IsometricSetUp, "scripts.IsometricSetUp")
    RUNTIME_FIELD(XOffset)
    RUNTIME_FIELD(YOffset)
    RUNTIME_FIELD(DrawStackOffset)
    RUNTIME_FIELD(ZGravity)
    RUNTIME_FIELD(XOrigin)
    RUNTIME_FIELD(YOrigin)
    RUNTIME_FIELD(MaxZBound)
    RUNTIME_FIELD(ImageFile)
RUNTIME_CLASS_TABLE_END(IsometricSetUp)

RUNTIME_CLASS_TABLE(Design_199_199, "scripts.Design_199_199")
    RUNTIME_METHOD(_customEvent_Initialize)
    RUNTIME_CONSTRUCTOR(std::int32_t, ActorPtr, runtime::Dynamic)
RUNTIME_CLASS_TABLE_END(Design_199_199)

RUNTIME_CLASS_TABLE(Design_196_196, "scripts.Design_196_196")
    RUNTIME_METHOD(_customEvent_Initialize)
    RUNTIME_CONSTRUCTOR(std::int32_t, ActorPtr, runtime::Dynamic)
RUNTIME_CLASS_TABLE_END(Design_196_196)

RUNTIME_CLASS_TABLE(Design_195_195, "scripts.Design_195_195")
    RUNTIME_METHOD(_customEvent_Initialize)
    RUNTIME_CONSTRUCTOR(std::int32_t, ActorPtr, runtime::Dynamic)
RUNTIME_CLASS_TABLE_END(Design_195_195)

RUNTIME_CLASS_TABLE(Design_209_209, "scripts.Design_209_209")
    RUNTIME_FIELD(UseImageFile)
    RUNTIME_FIELD_KEEP(ImageActor)
    RUNTIME_FIELD(AnimationBit)
    RUNTIME_FIELD(_FullBit)
    RUNTIME_FIELD_KEEP(_SecondaryImage)
    RUNTIME_FIELD(_LightBlocker)
    RUNTIME_METHOD(init)
    RUNTIME_CONSTRUCTOR(std::int32_t, ActorPtr, runtime::Dynamic)
RUNTIME_CLASS_TABLE_END(Design_209_209)

RUNTIME_CLASS_TABLE(Design_24_24_IsometricFloor, "scripts.Design_24_24_IsometricFloor")
    ISOMETRIC_FLOOR_ATTRIBUTES(BRENIC_ATTRIBUTE_TABLE)
    RUNTIME_METHOD(init)
    RUNTIME_METHOD(_customEvent_Initialize)
    RUNTIME_CONSTRUCTOR(std::int32_t, ActorPtr, runtime::Dynamic)
RUNTIME_CLASS_TABLE_END(Design_24_24_IsometricFloor)

RUNTIME_CLASS_TABLE(Design_285_285_IsometricPhysics, "scripts.Design_285_285_IsometricPhysics")
    ISOMETRIC_PHYSICS_ATTRIBUTES(BRENIC_ATTRIBUTE_TABLE)
    RUNTIME_METHOD(init)
    RUNTIME_METHOD(_customEvent_EnableGravity)
    RUNTIME_METHOD(_customEvent_EnableVelocity)
    RUNTIME_CONSTRUCTOR(std::int32_t, runtime::Dynamic)
RUNTIME_CLASS_TABLE_END(Design_285_285_IsometricPhysics)

RUNTIME_CLASS_TABLE(Design_208_208_IsometricRenderer, "scripts.Design_208_208_IsometricRenderer")
    ISOMETRIC_RENDERER_ATTRIBUTES(BRENIC_ATTRIBUTE_TABLE)
    RUNTIME_METHOD(init)
    RUNTIME_METHOD(_customEvent_Initialize)
    RUNTIME_CONSTRUCTOR(std::int32_t, runtime::Dynamic)
RUNTIME_CLASS_TABLE_END(Design_208_208_IsometricRenderer)

RUNTIME_CLASS_TABLE(Design_28_28_IsometricJump, "scripts.Design_28_28_IsometricJump")
    ISOMETRIC_JUMP_ATTRIBUTES(BRENIC_ATTRIBUTE_TABLE)
    RUNTIME_METHOD(init)
    RUNTIME_CONSTRUCTOR(std::int32_t, ActorPtr, runtime::Dynamic)
RUNTIME_CLASS_TABLE_END(Design_28_28_IsometricJump)

RUNTIME_CLASS_TABLE(Design_27_27_4WayMovement, "scripts.Design_27_27_4WayMovement")
    BEHAVIOUR_4_WAY_MOVEMENT_ATTRIBUTES(BRENIC_ATTRIBUTE_TABLE)
    RUNTIME_METHOD(init)
    RUNTIME_METHOD(_customEvent_MoveUp)
    RUNTIME_METHOD(_customEvent_MoveDown)
    RUNTIME_METHOD(_customEvent_MoveLeft)
    RUNTIME_METHOD(_customEvent_MoveRight)
    RUNTIME_METHOD(_customEvent_Ready)
    RUNTIME_CONSTRUCTOR(std::int32_t, ActorPtr, runtime::Dynamic)
RUNTIME_CLASS_TABLE_END(Design_27_27_4WayMovement)

}  // namespace scripts
