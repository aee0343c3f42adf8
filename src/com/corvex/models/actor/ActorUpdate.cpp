// Actor: the update cycle and the screen state.

#include <cmath>

#include "com/corvex/Engine.h"
#include "com/corvex/input/Input.h"
#include "com/corvex/graphics/BitmapAnimation.h"
#include "com/corvex/graphics/fonts/Label.h"
#include "com/corvex/models/Actor.h"
#include "com/corvex/models/actor/ActorUnits.h"
#include "com/corvex/physics/B2Body.h"
#include "runtime/ListenerList.h"

namespace com::corvex::models {

using actor::units::floorInt;
using actor::units::RAD_TO_DEG;

namespace {

// The engine's listener list under the key, or null.
runtime::ListPtr engineList(const runtime::IntMapPtr& lists, int32_t key) {
    // A null map and a missing key both give null, so callers need a single test.
    if (!lists) return nullptr;
    auto it = lists->find(key);
    return it == lists->end() ? nullptr : it->second.list();
}

// There is a listener list under the key: asked for every actor at every
// step, so without taking a reference to the list.
bool hasEngineList(const runtime::IntMapPtr& lists, int32_t key) {
    if (!lists || lists->empty()) return false;
    auto it = lists->find(key);
    return it != lists->end() && it->second.listIn();
}

}  // namespace

void Actor::update(double elapsed) { innerUpdate(elapsed, true); }

// updateHeld repeats these tests for itself; here they spare a skipped actor the two references
// taken below.
void Actor::innerUpdate(double elapsed, bool skipHudAndAlwaysSimulated) {
    if (paused || isCamera || dying || dead || destroyed) return;
    if (skipHudAndAlwaysSimulated && (isHUD || alwaysSimulate)) return;
    // Listeners may drop the last other reference to the actor, or to its
    // engine.
    ActorPtr keep = self();
    // May be null when the engine is gone; updateHeld then leaves out the engine's listeners.
    std::shared_ptr<Engine> eng = engine.lock();
    updateHeld(elapsed, skipHudAndAlwaysSimulated, eng.get());
}

// The caller must keep the actor and the engine alive for the whole call, since listeners run in
// the middle of it. The order matters: mouse, physics collisions, movement, simple collisions,
// update listeners, then the screen check on the final position.
void Actor::updateHeld(double elapsed, bool skipHudAndAlwaysSimulated, Engine* eng) {
    if (paused || isCamera || dying || dead || destroyed) return;
    if (skipHudAndAlwaysSimulated && (isHUD || alwaysSimulate)) return;
    // Type and group listeners share the engine's maps; the offset forms the key for a group.
    const int32_t groupKey = groupID + GROUP_OFFSET;

    // mouseState only advances while there are listeners. Several reports can come in one step: a
    // pointer that enters with the button already held gives 1 and then 4.
    if (mouseOverListeners && !mouseOverListeners->empty()) {
        auto report = [this](int32_t state) { runtime::invokeListeners(mouseOverListeners, {runtime::Dynamic(state)}); };
        if (isMouseOver()) {
            if (mouseState <= 0) {
                mouseState = 1;
                report(1);
            } else {
                // Staying over the actor is recorded but not reported.
                mouseState = 2;
            }
            if (Input::mousePressed) {
                mouseState = 3;
                report(3);
            } else if (Input::mouseDown) {
                mouseState = 4;
                report(4);
            }
            // Tested apart from the press, so a press and release within the same step report 3
            // and then 5.
            if (Input::mouseReleased) {
                mouseState = 5;
                report(5);
            }
        } else if (mouseState > 0) {
            // Leaving is reported once; the next step outside settles the state at 0 silently.
            // Coming back from -1 counts as entering, because the test above is for 0 or less.
            mouseState = -1;
            report(-1);
        } else if (mouseState == -1) {
            mouseState = 0;
        }
    }

    // Worked out before the movement, so a collision listener added during internalUpdate is first
    // served in the next step.
    const bool collisionListened =
        collisionListenerCount > 0 ||
        (eng && (hasEngineList(eng->collisionListeners, typeID) || hasEngineList(eng->collisionListeners, groupKey)));
    if (physicsMode == 0 && collisionListened) handleCollisions();

    internalUpdate(elapsed, true);

    // Simple collisions are dispatched after the movement because moveActorBy creates their
    // records. It marks the old records for removal and unmarks those met again. Disposal runs
    // without listeners too, or stale records would pile up.
    if (physicsMode == 1) {
        if (collisionListened) handleCollisionsSimple();
        disposeRemovedCollisionInfo();
    }

    if (physicsMode != 2 && whenUpdatedListeners && !whenUpdatedListeners->empty())
        runtime::invokeListeners(whenUpdatedListeners, {runtime::Dynamic(elapsed)});

    if (positionListenerCount > 0 ||
        (eng && (hasEngineList(eng->typeGroupPositionListeners, typeID) ||
                 hasEngineList(eng->typeGroupPositionListeners, groupKey))))
        checkScreenState();

    if (label) label->setAlpha(alpha());
}

// In mode 0 the body decides position and angle, and they are only read back here. In the other
// modes the speeds are applied to the actor itself.
void Actor::internalUpdate(double elapsed, bool animate) {
    if (paused) return;
    if (physicsMode == 0) {
        if (body) {
            const auto& pos = body->getPosition();
            realX = pos->x * Engine::physicsScale;
            realY = pos->y * Engine::physicsScale;
            resetReal(realX, realY);
            realAngle = body->getAngle() * RAD_TO_DEG;
        }
    } else {
        if (physicsMode == 1 && !ignoreGravity && !isHUD) {
            if (auto eng = engine.lock()) {
                // The factor 0.001 takes elapsed as milliseconds: a gravity of 85 over 10 ms adds
                // 0.85 to the speed.
                xSpeed += elapsed * eng->gravityX * 0.001;
                ySpeed += elapsed * eng->gravityY * 0.001;
            }
        }
        if (xSpeed != 0 || ySpeed != 0) {
            resetReal(realX, realY);
            // When elapsed equals STEP_SIZE this comes to 0.1, so an xSpeed of 30 moves the actor
            // 3 pixels in that step.
            const double perStep = 10.0 / Engine::STEP_SIZE * elapsed * 0.01;
            moveActorBy(perStep * xSpeed, perStep * ySpeed, false, false);
        }
        if (rSpeed != 0) realAngle += rSpeed * elapsed * 0.001;
        // Comes after the spin, so whatever angle was built up is dropped again in the same step.
        if (fixedRotation) {
            realAngle = 0;
            rSpeed = 0;
        }
    }

    if (!lastScale) lastScale = std::make_shared<platform::Point>(1, 1);
    // Compares with the values of the previous call, so changes made anywhere in between are
    // noticed too. The flag is only raised here, not cleared.
    if (realX != lastX || realY != lastY || realAngle != lastAngle || realScaleX != lastScale->x ||
        realScaleY != lastScale->y)
        updateMatrix = true;
    lastX = realX;
    lastY = realY;
    lastAngle = realAngle;
    lastScale->x = realScaleX;
    lastScale->y = realScaleY;

    if (animate && currAnimation) currAnimation->update(elapsed);
}

// In mode 0 an actor with no body or an inactive one counts as off screen wherever it is.
bool Actor::isOnScreen() {
    if (physicsMode == 0 && (!body || !body->isActive())) return false;
    const double cx = Engine::cameraX / Engine::SCALE;
    const double cy = Engine::cameraY / Engine::SCALE;
    const double x = getX(true);
    const double y = getY(true);
    // The left and top limits are inclusive, the right and bottom ones exclusive. With camera and
    // padding at 0, an actor 32 wide is still on screen at x = -32 but no longer at x =
    // screenWidth.
    return x + cacheWidth >= cx - Engine::paddingLeft && y + cacheHeight >= cy - Engine::paddingTop &&
           x < Engine::screenWidth + cx + Engine::paddingRight && y < Engine::screenHeight + cy + Engine::paddingBottom;
}

bool Actor::isInScene() {
    if (physicsMode == 0 && (!body || !body->isActive())) return false;
    const double x = getX(true);
    const double y = getY(true);
    return x + cacheWidth >= 0 && y + cacheHeight >= 0 && x < Engine::sceneWidth && y < Engine::sceneHeight;
}

void Actor::checkScreenState() {
    ActorPtr keep = self();
    const bool onScreen = isOnScreen();
    // An actor on screen counts as in the scene even when it lies outside the scene's bounds, for
    // instance within the padding.
    const bool inScene = onScreen || isInScene();
    const bool enteredScreen = onScreen && !lastScreenState;
    const bool exitedScreen = lastScreenState && !onScreen;
    const bool enteredScene = inScene && !lastSceneState;
    const bool exitedScene = lastSceneState && !inScene;

    // Listeners are called at every check, also when all four flags are false; they must test the
    // flags themselves.
    if (positionListeners && !positionListeners->empty())
        runtime::invokeListeners(positionListeners, {runtime::Dynamic(enteredScreen), runtime::Dynamic(exitedScreen),
                                                     runtime::Dynamic(enteredScene), runtime::Dynamic(exitedScene)});
    if (auto eng = engine.lock()) {
        const runtime::List args{runtime::Dynamic(keep), runtime::Dynamic(enteredScreen),
                                 runtime::Dynamic(exitedScreen), runtime::Dynamic(enteredScene),
                                 runtime::Dynamic(exitedScene)};
        if (auto group = engineList(eng->typeGroupPositionListeners, groupID + GROUP_OFFSET))
            runtime::invokeListeners(group, args);
        if (auto byType = engineList(eng->typeGroupPositionListeners, typeID)) runtime::invokeListeners(byType, args);
    }
    // Stored last, from the values measured at the start: if a listener moves the actor across an
    // edge, the next check reports it.
    lastScreenState = onScreen;
    lastSceneState = inScene;
}

void Actor::killSelfAfterLeavingScreen() { killLeaveScreen = true; }

std::string Actor::toString() const { return "[Actor " + std::to_string(ID) + "," + name() + "]"; }

// Takes the actor's centre and derives the top left corner of its collision box. With x = 100, a
// cacheWidth of 33 and an offset of 5, colX is 100 - 16 - 5 = 79. Code that changes realX, the
// size or the offset must call this again, or overlap tests use the old box.
void Actor::resetReal(double x, double y) {
    realX = x;
    realY = y;
    const double offX = currOffset ? currOffset->x : 0;
    const double offY = currOffset ? currOffset->y : 0;
    colX = x - floorInt(cacheWidth * 0.5) - offX;
    colY = y - floorInt(cacheHeight * 0.5) - offY;
}

}  // namespace com::corvex::models
