// Actor: the data model, construction and the class-level state.

#include "com/corvex/Unbuilt.h"
#include "com/corvex/behavior/BehaviorManager.h"
#include "com/corvex/models/Actor.h"
#include "com/corvex/models/actor/ActorType.h"
#include "com/corvex/models/actor/ActorTweenProperties.h"
#include "com/corvex/models/collision/Mask.h"
#include "com/corvex/physics/B2Body.h"
#include "com/corvex/physics/B2Contact.h"
#include "com/corvex/physics/B2Vec2.h"
#include "com/corvex/utils/Utils.h"
#include "runtime/Statics.h"

namespace com::corvex::models {

std::shared_ptr<actor::Animation> Actor::recycledAnimation;
std::weak_ptr<Actor> Actor::lastCollided;
std::shared_ptr<physics::B2WorldManifold> Actor::manifold = std::make_shared<physics::B2WorldManifold>();

Actor::Actor() = default;

Actor::Actor(std::shared_ptr<Engine> engine_, int32_t ID_, int32_t groupID_, double, double, int32_t, double, double,
             std::shared_ptr<actor::Sprite> sprite_, runtime::TextMapPtr, std::shared_ptr<actor::ActorType> actorType,
             std::shared_ptr<physics::B2BodyDef>, bool isSensor, bool, bool, bool, runtime::Dynamic, bool autoScale_,
             bool ignoreGravity_, int32_t physicsMode_) {
    maxMove = 99999.0;
    minMove = 3.0;
    moveMultiplier = 0.33;
    dummy = std::make_shared<physics::B2Vec2>();
    zero = std::make_shared<physics::B2Vec2>();
    _point = utils::Utils::point;
    HITBOX = std::make_shared<collision::Mask>();
    realScaleX = 1;
    realScaleY = 1;
    collidable = true;
    solid = !isSensor;
    updateMatrix = true;
    lastScale = std::make_shared<platform::Point>(1, 1);
    lastX = -1000;
    lastY = -1000;
    tweenProps = std::make_shared<actor::ActorTweenProperties>();
    transformPoint = std::make_shared<platform::Point>();
    transformMatrix = std::make_shared<platform::Matrix>();
    drawMatrix = std::make_shared<platform::Matrix>();
    currOrigin = std::make_shared<platform::Point>();
    currOffset = std::make_shared<platform::Point>();
    registry = std::make_shared<runtime::TextMap>();
    physicsMode = physicsMode_;
    autoScale = autoScale_;
    drawActor = true;
    ignoreGravity = ignoreGravity_;
    defaultGravity = ignoreGravity_;
    resetOrigin = true;
    allListeners = std::make_shared<runtime::IntMap>();
    allListenerReferences = std::make_shared<runtime::List>();
    whenCreatedListeners = std::make_shared<runtime::List>();
    whenUpdatedListeners = std::make_shared<runtime::List>();
    whenDrawingListeners = std::make_shared<runtime::List>();
    whenKilledListeners = std::make_shared<runtime::List>();
    mouseOverListeners = std::make_shared<runtime::List>();
    positionListeners = std::make_shared<runtime::List>();
    collisionListeners = std::make_shared<runtime::List>();
    setName("Unknown");
    ID = ID_;
    groupID = groupID_;
    typeID = actorType ? actorType->ID : -1;
    engine = engine_;
    collidedList = std::make_shared<runtime::List>();
    collisions = std::make_shared<runtime::IntMap>();
    simpleCollisions = std::make_shared<runtime::IntMap>();
    contacts = std::make_shared<runtime::IntMap>();
    regionContacts = std::make_shared<runtime::IntMap>();
    handlesCollisions = true;
    behaviors = std::make_shared<behavior::BehaviorManager>();
    animationMap = std::make_shared<runtime::TextMap>();
    shapeMap = std::make_shared<runtime::TextMap>();
    originMap = std::make_shared<runtime::TextMap>();
    sprite = std::move(sprite_);
    type = std::move(actorType);
}

ActorPtr Actor::create(std::shared_ptr<Engine>, int32_t, int32_t, double, double, int32_t, double, double,
                       std::shared_ptr<actor::Sprite>, runtime::TextMapPtr, std::shared_ptr<actor::ActorType>,
                       std::shared_ptr<physics::B2BodyDef>, bool, bool, bool, bool, runtime::Dynamic, bool, bool,
                       int32_t) {
    CORVEX_UNBUILT();
}

void Actor::resetStatics() {
    lastCollided.reset();
    manifold = std::make_shared<physics::B2WorldManifold>();
}

// After the utilities (100), whose shared point every actor refers to.
RUNTIME_STATICS_RESET(Actor, 200)

}  // namespace com::corvex::models
