// Actor: the data model, construction and the class-level state.

#include "com/corvex/Engine.h"
#include "com/corvex/behavior/BehaviorManager.h"
#include "com/corvex/models/Actor.h"
#include "com/corvex/models/actor/ActorTweenProperties.h"
#include "com/corvex/models/actor/ActorType.h"
#include "com/corvex/models/actor/ActorUnits.h"
#include "com/corvex/models/actor/Animation.h"
#include "com/corvex/models/actor/Sprite.h"
#include "com/corvex/models/collision/Hitbox.h"
#include "com/corvex/models/collision/Mask.h"
#include "com/corvex/models/scene/Layer.h"
#include "com/corvex/models/scene/layers/RegularLayer.h"
#include "com/corvex/physics/B2Body.h"
#include "com/corvex/physics/B2Contact.h"
#include "com/corvex/physics/B2Vec2.h"
#include "com/corvex/physics/B2World.h"
#include "com/corvex/utils/ToInt32.h"
#include "com/corvex/utils/Utils.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "runtime/Statics.h"

namespace com::corvex::models {

using actor::units::toPhys;

// Creates actors in two steps and holds the state shared by the class. The constructor sets plain
// fields and parks the remaining arguments in pending_; finishCreate consumes them once a
// shared_ptr owns the object, because self() returns null before that. It sets up mask, tweens,
// animations, body, placement, layer and behaviours in that order, with later steps using what
// earlier ones made. create runs both steps and returns the finished actor. resetStatics renews
// the shared collision state.
std::shared_ptr<actor::Animation> Actor::recycledAnimation;
// Weak, so the last collision does not keep a removed actor alive.
std::weak_ptr<Actor> Actor::lastCollided;
std::shared_ptr<physics::B2WorldManifold> Actor::manifold = std::make_shared<physics::B2WorldManifold>();

// Leaves pending_ empty, so finishCreate does nothing on such an actor.
Actor::Actor() = default;

Actor::Actor(std::shared_ptr<Engine> engine_, int32_t ID_, int32_t groupID_, double x, double y, int32_t layerID,
             double width, double height, std::shared_ptr<actor::Sprite> sprite_, runtime::TextMapPtr behaviorValues,
             std::shared_ptr<actor::ActorType> actorType, std::shared_ptr<physics::B2BodyDef> bodyDef_,
             bool isSensor, bool isStationary, bool isKinematic, bool canRotate, runtime::Dynamic shape,
             bool autoScale_, bool ignoreGravity_, int32_t physicsMode_) {
    maxMove = 99999.0;
    minMove = 3.0;
    moveMultiplier = 0.33;
    // Without a physics world an actor asked for a body gets masks instead.
    if (Engine::NO_PHYSICS && physicsMode_ == 0) physicsMode_ = 1;
    physicsMode = physicsMode_;
    dummy = std::make_shared<physics::B2Vec2>();
    zero = std::make_shared<physics::B2Vec2>();
    _point = utils::Utils::point;
    HITBOX = std::make_shared<collision::Mask>();
    platform::DisplayObject::setX(0);
    platform::DisplayObject::setY(0);
    setRotation(0);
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
    // Read here, before actorType is moved into type below; -1 means no type.
    typeID = actorType ? actorType->ID : -1;
    engine = engine_;
    collidedList = std::make_shared<runtime::List>();
    collisions = std::make_shared<runtime::IntMap>();
    simpleCollisions = std::make_shared<runtime::IntMap>();
    contacts = std::make_shared<runtime::IntMap>();
    regionContacts = std::make_shared<runtime::IntMap>();
    handlesCollisions = true;
    behaviors = std::make_shared<behavior::BehaviorManager>();
    currAnimationName.clear();
    animationMap = std::make_shared<runtime::TextMap>();
    shapeMap = std::make_shared<runtime::TextMap>();
    originMap = std::make_shared<runtime::TextMap>();
    sprite = std::move(sprite_);
    type = std::move(actorType);

    // The steps that use these arguments need self(), so they wait for finishCreate.
    pending_ = std::make_unique<PendingConstruction>();
    pending_->x = x;
    pending_->y = y;
    pending_->layerID = layerID;
    pending_->width = width;
    pending_->height = height;
    pending_->behaviorValues = std::move(behaviorValues);
    pending_->bodyDef = std::move(bodyDef_);
    pending_->isSensor = isSensor;
    pending_->isStationary = isStationary;
    pending_->isKinematic = isKinematic;
    pending_->canRotate = canRotate;
    pending_->shape = std::move(shape);
}

// Null while no shared_ptr owns the actor, which covers the whole constructor.
Actor::ActorPtr Actor::self() { return std::static_pointer_cast<Actor>(weak_from_this().lock()); }

namespace {

// The shared placeholder animation: no sprite, no shapes, one transparent
// 1 by 1 frame of 10 ms, origin (0, 0).
std::shared_ptr<actor::Animation> makeRecycledAnimation() {
    auto durations = std::make_shared<runtime::List>();
    durations->push_back(runtime::Dynamic(10));
    auto anim = std::make_shared<actor::Animation>(-1, "recyclingDefault", nullptr, nullptr, nullptr, false, false,
                                                   1, 1, 0.0, 0.0, durations, 1, 1, 1);
    anim->frameWidth = 1;
    anim->frameHeight = 1;
    anim->frames = std::make_shared<runtime::List>();
    anim->frames->push_back(runtime::Dynamic(std::make_shared<platform::BitmapData>(1, 1, true, 0)));
    anim->graphicsLoaded = true;
    return anim;
}

}  // namespace

void Actor::finishCreate() {
    if (!pending_) return;
    // Taking the arguments over empties pending_, so a second call returns at the check above.
    // They are freed when this method ends.
    std::unique_ptr<PendingConstruction> p = std::move(pending_);
    ActorPtr me = self();
    std::shared_ptr<Engine> eng = engine.lock();

    // The actor's own mask.
    set_shape(HITBOX);
    runtime::Dynamic shape = p->shape;
    // With no physics a region collides through a hitbox of its size. Putting the hitbox into
    // shape as well leads it down the mask branches below, so isTerrain is set and no body is
    // made.
    if (isRegion && Engine::NO_PHYSICS) {
        HITBOX = collision::Hitbox::create(utils::toInt32(p->width), utils::toInt32(p->height), 0, 0, false, -2);
        shape = runtime::Dynamic(HITBOX);
        set_shape(HITBOX);
    }

    // The tweens write back into the actor; they do not keep it alive.
    std::weak_ptr<Actor> weak = me;
    tweenProps->xy->doOnUpdate([weak] {
        if (auto a = weak.lock()) a->updateTweenXY();
    });
    tweenProps->angle->doOnUpdate([weak] {
        if (auto a = weak.lock()) a->updateTweenAngle();
    });
    tweenProps->alpha->doOnUpdate([weak] {
        if (auto a = weak.lock()) a->updateTweenAlpha();
    });
    tweenProps->realScaleXY->doOnUpdate([weak] {
        if (auto a = weak.lock()) a->updateTweenScaleXY();
    });

    // Animations.
    if (sprite && sprite->animations) {
        for (auto& [animID, value] : *sprite->animations) {
            auto anim = value.objectAs<actor::Animation>();
            if (!anim) continue;
            addAnim(anim);
            // The sprite names its default by id, while shapeMap is searched by name, hence the
            // translation. Without a match defaultAnim is not set here.
            if (anim->animID == sprite->defaultAnimation) defaultAnim = anim->animName;
        }
    }
    // Built for the first actor that needs it and then shared. It is added after the loop, so the
    // loop cannot pick it as the default.
    if (!recycledAnimation) recycledAnimation = makeRecycledAnimation();
    addAnim(recycledAnimation);

    // Physics.
    if (p->bodyDef && physicsMode == 0) {
        // This switch belongs to the world class, not to one body: a single bullet actor turns it
        // on, and nothing here turns it off.
        if (p->bodyDef->bullet) physics::B2World::m_continuousPhysics = true;
        // Must come before initFromBody, which creates the body from the definition. The actor's
        // group replaces whatever the definition held.
        p->bodyDef->groupID = groupID;
        initFromBody(p->bodyDef);
        if (body) {
            // A starter fixture. setAsBox takes half extents, so it measures 2 by 2 physics units.
            auto box = std::make_shared<physics::B2PolygonShape>();
            box->setAsBox(1, 1);
            body->createFixture2(box, 0.1);
            // Mass data is set after the fixture, since Box2D recomputes the mass when a fixture
            // with density is added and would overwrite it.
            md = std::make_shared<physics::B2MassData>();
            md->mass = p->bodyDef->mass;
            md->I = p->bodyDef->aMass;
            md->center = std::make_shared<physics::B2Vec2>(0, 0);
            body->setMassData(md);
        }
        // The starting point for scaleBody, which divides a new scale by this one.
        bodyScale = std::make_shared<platform::Point>(1, 1);
    } else {
        // A missing shape or a plain number stands for a box of the given width and height.
        if (shape.isNull() || shape.isNumber()) shape = runtime::Dynamic(createBox(p->width, p->height));
        // A definition that gets here belongs to an actor without a Box2D body, so its bullet flag
        // is kept in continuousCollision instead.
        if (p->bodyDef) continuousCollision = p->bodyDef->bullet;
        bool sensor = p->isSensor, rotates = p->canRotate;
        // A region is a sensor and does not turn, whatever the arguments say. A terrain region
        // that is not also a region loses rotation but keeps its sensor setting.
        if (isRegion) {
            sensor = true;
            rotates = false;
        }
        if (isTerrainRegion) rotates = false;
        // A mask takes the place of a body as the collision shape. With another kind of shape,
        // initBody runs in physics mode 0; in other modes the shape goes unused.
        if (auto mask = shape.objectAs<collision::Mask>()) {
            set_shape(mask);
            isTerrain = true;
        } else if (physicsMode == 0) {
            initBody(groupID, sensor, p->isStationary, p->isKinematic, rotates, shape);
        }
    }

    cacheAnchor = std::make_shared<platform::Point>(0, 0);
    switchToDefaultAnimation();

    // Placement.
    if (sprite) {
        setLocation(p->x, p->y);
    } else if (shape.objectAs<collision::Mask>()) {
        // The transparent pixel at (width, height) gives the actor content out to that corner
        // before its size is set.
        auto pixel = std::make_shared<platform::Bitmap>(std::make_shared<platform::BitmapData>(1, 1, true, 0));
        pixel->setX(p->width);
        pixel->setY(p->height);
        addChild(pixel);
        setWidth(p->width);
        setHeight(p->height);
        cacheWidth = p->width;
        cacheHeight = p->height;
    } else if (physicsMode == 0 && body) {
        // initBody created the body at the display position, which the constructor had set to (0,
        // 0), so the requested position is applied here.
        dummy->set(toPhys(p->x), toPhys(p->y));
        body->setPosition(dummy);
    }

    // Layer and behaviours.
    runtime::TextMapPtr values = p->behaviorValues;
    // Values passed in win over those of the type. An empty map counts as passed in, a null one
    // does not.
    if (!values && type) values = type->behaviorValues;
    // A layerID of -1 means no layer, and an id that yields no Layer skips the move.
    if (eng && p->layerID != -1) {
        auto layer = std::dynamic_pointer_cast<scene::Layer>(eng->getLayerById(p->layerID));
        if (layer) eng->moveActorToLayer(me, layer);
    }
    // Attached now, initialised by the creator (initScripts).
    if (eng && values) Engine::initBehaviors(behaviors, values, runtime::Dynamic(me), eng, false);
}

ActorPtr Actor::create(std::shared_ptr<Engine> engine, int32_t ID, int32_t groupID, double x, double y,
                       int32_t layerID, double width, double height, std::shared_ptr<actor::Sprite> sprite,
                       runtime::TextMapPtr behaviorValues, std::shared_ptr<actor::ActorType> actorType,
                       std::shared_ptr<physics::B2BodyDef> bodyDef, bool isSensor, bool isStationary,
                       bool isKinematic, bool canRotate, runtime::Dynamic shape, bool autoScale, bool ignoreGravity,
                       int32_t physicsMode) {
    // Ownership by a shared_ptr has to come first, for self() to work inside finishCreate.
    auto actor = std::make_shared<Actor>(std::move(engine), ID, groupID, x, y, layerID, width, height,
                                         std::move(sprite), std::move(behaviorValues), std::move(actorType),
                                         std::move(bodyDef), isSensor, isStationary, isKinematic, canRotate,
                                         std::move(shape), autoScale, ignoreGravity, physicsMode);
    actor->finishCreate();
    return actor;
}

// Forgets the last collided actor and swaps in a new manifold, so no contact data is carried over.
void Actor::resetStatics() {
    lastCollided.reset();
    manifold = std::make_shared<physics::B2WorldManifold>();
}

// After the utilities (100), whose shared point every actor refers to.
RUNTIME_STATICS_RESET(Actor, 200)

}  // namespace com::corvex::models
