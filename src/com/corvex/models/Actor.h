#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/BitmapData.h"
#include "platform/display/BitmapFilter.h"
#include "platform/display/BlendMode.h"
#include "platform/display/Matrix.h"
#include "platform/display/Point.h"
#include "platform/display/Sprite.h"
#include "runtime/Class.h"
#include "runtime/Dynamic.h"
#include "com/corvex/utils/LiveCount.h"

namespace com::corvex {
class Engine;
}
namespace com::corvex::behavior {
class Behavior;
class BehaviorManager;
class TimedTask;
}  // namespace com::corvex::behavior
namespace com::corvex::graphics {
class BitmapAnimation;
class BitmapWrapper;
class G;
}  // namespace com::corvex::graphics
namespace com::corvex::graphics::fonts {
class Label;
}
namespace com::corvex::models::actor {
class ActorTweenProperties;
class ActorType;
class Animation;
class Collision;
class Group;
class Sprite;
}  // namespace com::corvex::models::actor
namespace com::corvex::models::collision {
class Hitbox;
class Mask;
class Masklist;
}  // namespace com::corvex::models::collision
namespace com::corvex::models::scene {
class Layer;
}
namespace com::corvex::physics {
class B2Body;
class B2BodyDef;
class B2Contact;
class B2Fixture;
class B2MassData;
class B2PolygonShape;
class B2Shape;
class B2Vec2;
class B2WorldManifold;
}  // namespace com::corvex::physics
namespace com::corvex::utils::motion {
class EasingFunction;
}

namespace com::corvex::models {

/// The engine's game object: every character, item, projectile, terrain
/// piece, region and the scene's camera. A display sprite that the engine
/// puts on a layer, with its animations, a position in one of three physics
/// modes (0 a Box2D body moves it, 1 its own speeds and simple-collision
/// masks, 2 its own speeds alone), its behaviours and values, its listener
/// lists, tweens and collision bookkeeping, and the members the game's
/// isometric engine keeps on every actor.
///
/// Actors are shared: the engine's tables, layers, groups, behaviours and
/// collision records refer to them, and the engine owns them. References
/// between actors, and from an actor to its engine and layers, are weak.
///
/// Positions are scene pixels; `realX`, `realY` is the reference point (the
/// centre of the current frame unless an origin point is set); angles are
/// degrees (`realAngle`, `rSpeed` per second); `xSpeed`, `ySpeed` are
/// physics units per second. The display object's own x, y and rotation
/// are not the actor's position: the engine rebuilds the display matrix
/// after the update steps (updateDrawingMatrix). `setX` and `setY` of the
/// actor hide those of the display object.
///
/// Made by `create` (the constructor alone leaves the steps that need the
/// actor held by a shared_ptr undone); the default constructor gives the
/// empty actor that creation by name without arguments makes, every member
/// false, 0 or null.
class Actor : public platform::Sprite {
    RUNTIME_CLASS(Actor, platform::Sprite)
public:
    using ActorPtr = std::shared_ptr<Actor>;
    using PointPtr = std::shared_ptr<platform::Point>;
    using MaskPtr = std::shared_ptr<collision::Mask>;
    using CollisionPtr = std::shared_ptr<actor::Collision>;
    using ContactPtr = std::shared_ptr<physics::B2Contact>;
    using EasingPtr = std::shared_ptr<utils::motion::EasingFunction>;

    // Members of the game's isometric engine. The engine never reads them;
    // the isometric accessor layer and the game's own classes do.

    /// The game's record of this actor (a YActor of the game's engine), or
    /// null; written by name it takes only a YActor.
    runtime::ObjectPtr brenicData;
    /// The actor this one stands for as companion image or light actor; an
    /// actor that is its own image is its own owner.
    std::weak_ptr<Actor> owner;
    /// The companion actor whose image stands for this actor in the draw
    /// stack; the actor itself when it uses a raw image.
    std::weak_ptr<Actor> imageActor;
    std::weak_ptr<Actor> imageActor2;
    /// Registered with the isometric layer.
    bool isometricActor = false;
    /// The draw stack must redraw its wall image.
    bool redrawFlag = false;
    /// Drawn by the draw stack.
    bool visibility = false;
    /// The game's vertical gravity applies.
    bool zGravityEnabled = false;
    /// Draws its own image (no companion image actor).
    bool usesRawImage = false;
    bool secondaryImageEnabled = false;
    /// Read and written by name only.
    bool fullBit = false;
    /// A sector it belongs to is visible.
    bool sectorVisible = false;
    /// Its lighting must be recomputed.
    bool lightUpdateFlag = false;
    /// Blocks movement like a wall.
    bool wallBit = false;
    /// Stands on a floor.
    bool onFloorBit = false;
    /// The floor contact during one vertical-physics step.
    bool onFloorTemp = false;
    /// Vertical movement collides with floors.
    bool isZFloor = false;
    bool Lit = false;
    bool XYLit = false;
    bool XZLit = false;
    bool YZLit = false;
    /// A light source.
    bool illuminates = false;
    /// Lit by light sources.
    bool illuminable = false;
    /// Its light is directional (true) or shines all round.
    bool direction = false;
    /// Set by one event sheet; nothing reads it.
    bool drawTrace = false;
    bool lightBlocker = false;
    /// In depth sorting it goes behind the actors it overlaps.
    bool drawBottom = false;
    /// 0 free-standing, 1 wall, 2 floor.
    int32_t isometricType = 0;
    /// 1 for the image actor of a wall.
    int32_t plane = 0;
    /// Added when its draw-stack bucket is computed.
    int32_t dsOffset = 0;
    /// Lighting mode 0 to 6.
    int32_t illuminableType = 0;
    /// The draw-stack bucket holding it.
    int32_t bucket = 0;
    /// Pixel offset of its image in the isometric view.
    int32_t xOffset = 0;
    int32_t yOffset = 0;
    /// Number of its light-opacity steps.
    int32_t lightLevels = 0;
    /// Height above the grid base, pixels.
    double gridZ = 0;
    double gridVelocityZ = 0;
    /// Offset of its grid origin from its engine position.
    double ioriginX = 0;
    double ioriginY = 0;
    /// Its vertical extent relative to `gridZ`.
    double zBoundMin = 0;
    double zBoundMax = 0;
    /// Direction and cone angle of a directional light.
    double directionX = 0;
    double directionY = 0;
    double directionZ = 0;
    double directionA = 0;
    /// How strongly it blocks light.
    double shadowMultiplier = 0;
    double lightReach = 0;
    /// Exponent of its light's fall-off with distance.
    double lightSpecular = 0;
    double lightPower = 0;
    double lightAmbient = 0;
    double lightLevel = 0;
    /// Offset of its light from its grid position.
    double lightX = 0;
    double lightY = 0;
    double lightZ = 0;
    /// Per sector number: a redraw is pending.
    std::vector<bool> redrawFlagSector;
    /// The map sectors it belongs to.
    std::vector<int32_t> sectorData;
    /// Index plane × 6 + slot: opacity of its light images.
    std::vector<double> lightOpacity;
    /// Same index: its companion light actors.
    std::vector<std::weak_ptr<Actor>> lightActor;
    /// Same index: its light images.
    std::vector<std::shared_ptr<platform::BitmapData>> lightImage;
    /// Per sector number: it has a face of that kind in the sector.
    std::vector<bool> hasSectorXY;
    std::vector<bool> hasSectorXZ;
    std::vector<bool> hasSectorYZ;
    std::shared_ptr<platform::BitmapData> diffuse;
    /// The map sector it is in.
    int32_t currentSector = 0;

    // Members of the engine. From `engine` to `isOnScreenCache` they are
    // what the engine's update step reads of each actor, kept together: the
    // step walks every actor, and each line of it is a wait for memory.

    /// The engine running the actor; it outlives its actors.
    std::weak_ptr<Engine> engine;
    int32_t ID = 0;
    /// Built-in groups: -2 regions, 0 players, 1 terrain, 2 doodads, 3 actors.
    int32_t groupID = 0;
    /// Its type's ID, -1 without a type.
    int32_t typeID = 0;
    /// It lies in its type's pool.
    bool recycled = false;
    bool paused = false;
    bool isRegion = false;
    bool isTerrainRegion = false;
    /// Its shape was a simple-collision mask given at construction.
    bool isTerrain = false;
    bool destroyed = false;
    /// Its image is drawn.
    bool drawActor = false;
    /// Anchored to the screen (on the HUD layer).
    bool isHUD = false;
    /// Updated also when off screen.
    bool alwaysSimulate = false;
    /// The camera, which is never updated.
    bool isCamera = false;
    /// The engine recycles it once it is off screen.
    bool killLeaveScreen = false;
    /// 0 normal (a body), 1 simple (masks), 2 minimal (neither).
    int32_t physicsMode = 0;
    /// The body's fixtures follow its scale.
    bool autoScale = false;
    bool dead = false;
    bool dying = false;
    /// Its angle is held at 0 (modes 1 and 2).
    bool fixedRotation = false;
    bool ignoreGravity = false;
    /// The gravity setting it was made with, restored when revived.
    bool defaultGravity = false;
    /// It takes part in simple collision.
    bool collidable = false;
    /// Not a sensor.
    bool solid = false;
    /// The display matrix must be rebuilt after the step.
    bool resetOrigin = false;
    /// The reference point, pixels.
    double realX = 0;
    double realY = 0;
    /// Degrees.
    double realAngle = 0;
    double realScaleX = 0;
    double realScaleY = 0;
    /// Position, angle and scale at the last update (change detection).
    double lastX = 0;
    double lastY = 0;
    double lastAngle = 0;
    /// Left and top edge used by simple collision and the screen tests.
    double colX = 0;
    double colY = 0;
    /// Physics units per second (modes 1 and 2).
    double xSpeed = 0;
    double ySpeed = 0;
    /// Degrees per second (modes 1 and 2).
    double rSpeed = 0;
    /// Size of the current animation, pixels.
    double cacheWidth = 0;
    double cacheHeight = 0;
    std::shared_ptr<physics::B2Body> body;
    /// The scale at the last update.
    PointPtr lastScale;
    /// The origin's offset from the frame centre, whole pixels.
    PointPtr currOffset;
    /// The display object of the current animation, the actor's child.
    std::shared_ptr<graphics::BitmapAnimation> currAnimation;
    /// Position, angle or scale changed: the display matrix must be rebuilt.
    bool updateMatrix = false;
    std::shared_ptr<graphics::fonts::Label> label;
    runtime::ListPtr whenUpdatedListeners;
    runtime::ListPtr mouseOverListeners;
    int32_t positionListenerCount = 0;
    int32_t collisionListenerCount = 0;
    /// -1 left, 0 none, 1 entered, 2 over, 3 pressed, 4 down, 5 released.
    int32_t mouseState = 0;
    /// On screen (or on the HUD) at the engine's last update.
    bool isOnScreenCache = false;

    /// Platform timer (ms) when the engine last handed it out of its pool.
    double createTime = 0;
    /// The layer it returns to when it leaves the HUD.
    std::weak_ptr<scene::Layer> cachedLayer;
    /// The layer whose display list holds it.
    std::weak_ptr<scene::Layer> layer;
    std::shared_ptr<actor::ActorType> type;
    /// A bullet body, or collision tests of the position setters in mode 1.
    bool continuousCollision = false;
    std::shared_ptr<actor::ActorTweenProperties> tweenProps;
    std::string currAnimationName;
    /// Animation name to BitmapAnimation.
    runtime::TextMapPtr animationMap;
    /// Filters applied to every animation it shows.
    std::vector<std::shared_ptr<platform::BitmapFilter>> bitmapFilters;
    /// The sprite resource that supplies its animations.
    std::shared_ptr<actor::Sprite> sprite;
    /// Animation name to its shapes: a list of B2FixtureDef in mode 0, a
    /// Masklist in mode 1.
    runtime::TextMapPtr shapeMap;
    /// Animation name to its origin point (B2Vec2, pixels from the frame's
    /// top-left corner).
    runtime::TextMapPtr originMap;
    /// The animation shown first; none without one.
    runtime::NullableText defaultAnim;
    /// Origin point of the current animation, pixels from the frame's
    /// top-left corner.
    PointPtr currOrigin;
    /// Anchor point shared with the attached images.
    PointPtr cacheAnchor;
    /// The platform has no display transform object: the matrix is set on
    /// the display object directly, and this stays null.
    runtime::ObjectPtr transformObj;
    /// Scratch point of the drawing transform.
    PointPtr transformPoint;
    /// The display matrix as last built.
    std::shared_ptr<platform::Matrix> transformMatrix;
    /// Scratch matrix of drawImage.
    std::shared_ptr<platform::Matrix> drawMatrix;
    std::vector<std::shared_ptr<graphics::BitmapWrapper>> attachedImages;
    /// Smooth motion: the drawn position follows the real one over steps.
    bool smoothMove = false;
    /// The drawn position was taken from the real one.
    bool firstMove = false;
    /// Setting a position also moves the drawn position.
    bool snapOnSet = false;
    double drawX = 0;
    double drawY = 0;
    /// Share of the remaining distance covered per drawing update.
    double moveMultiplier = 0;
    double moveXDistance = 0;
    double moveYDistance = 0;
    /// Smallest smooth-motion step; a distance within it snaps.
    double minMove = 0;
    /// A distance beyond it snaps.
    double maxMove = 0;
    std::shared_ptr<behavior::BehaviorManager> behaviors;
    /// The actor's own values (setActorValue).
    runtime::TextMapPtr registry;
    /// Position in `allListenerReferences` to the listeners added to that
    /// list by this actor's behaviours.
    runtime::IntMapPtr allListeners;
    /// The listener lists (anyone's) its behaviours added to, each once.
    runtime::ListPtr allListenerReferences;
    runtime::ListPtr whenCreatedListeners;
    runtime::ListPtr whenDrawingListeners;
    runtime::ListPtr whenKilledListeners;
    /// The timed tasks scheduled for it (Engine::addTask), which its
    /// recycling takes out of the engine's list without reading every task
    /// of the scene; no member of the table.
    std::vector<std::weak_ptr<behavior::TimedTask>> scheduledTasks;
    /// Keeps `task` among scheduledTasks, first dropping those gone or done
    /// whenever the list is full, so that it holds about as many as live.
    void keepScheduledTask(const std::shared_ptr<behavior::TimedTask>& task);
    runtime::ListPtr positionListeners;
    runtime::ListPtr collisionListeners;
    bool lastScreenState = false;
    bool lastSceneState = false;
    std::shared_ptr<physics::B2BodyDef> bodyDef;
    /// Mass data forced onto the body (only for a body from a definition).
    std::shared_ptr<physics::B2MassData> md;
    /// The scale the fixtures were built for.
    PointPtr bodyScale;
    /// Collisions are reported for it.
    bool handlesCollisions = false;
    /// Contact key to B2Contact: its touching contacts.
    runtime::IntMapPtr contacts;
    /// Contact key to B2Contact: its contacts with regions.
    runtime::IntMapPtr regionContacts;
    /// Contact key to Collision: its record of each contact.
    runtime::IntMapPtr collisions;
    std::shared_ptr<physics::B2Vec2> dummy;
    std::shared_ptr<physics::B2Vec2> zero;
    /// Reached by name only.
    std::shared_ptr<collision::Hitbox> defaultHitbox;
    std::shared_ptr<collision::Masklist> defaultMasklist;
    int32_t contactCount = 0;
    /// The body path's count of records; the simple path's key of the next
    /// record.
    int32_t collisionsCount = 0;
    /// Its own simple-collision mask.
    MaskPtr HITBOX;
    /// The mask behind the `shape` property.
    MaskPtr _mask;
    /// Working mask of the simple-collision queries.
    MaskPtr colMask;
    /// Working position of the simple-collision queries.
    double _x = 0;
    double _y = 0;
    /// Reached by name only.
    double _moveX = 0;
    double _moveY = 0;
    /// The engine's shared scratch point (Utils.point).
    PointPtr _point;
    /// Key to Collision: the stored records of simple collision.
    runtime::IntMapPtr simpleCollisions;
    /// The actors run into in the current axis of a move.
    runtime::ListPtr collidedList;
    /// First entry of `collidedList` not yet turned into records.
    int32_t listChecked = 0;

    /// Added to a group ID to key the listeners of a whole group apart from
    /// type IDs.
    static constexpr int32_t GROUP_OFFSET = 1000000;
    /// The shared placeholder animation "recyclingDefault", made by the first
    /// constructor and kept for the run.
    static std::shared_ptr<actor::Animation> recycledAnimation;
    /// The other actor of the collision reported now or last.
    static std::weak_ptr<Actor> lastCollided;
    /// The one world manifold into which every actor reads contact points.
    static std::shared_ptr<physics::B2WorldManifold> manifold;

    Actor();
    Actor(std::shared_ptr<Engine> engine, int32_t ID, int32_t groupID, double x = 0, double y = 0,
          int32_t layerID = -1, double width = 32, double height = 32,
          std::shared_ptr<actor::Sprite> sprite = nullptr, runtime::TextMapPtr behaviorValues = nullptr,
          std::shared_ptr<actor::ActorType> actorType = nullptr,
          std::shared_ptr<physics::B2BodyDef> bodyDef = nullptr, bool isSensor = false, bool isStationary = false,
          bool isKinematic = false, bool canRotate = false, runtime::Dynamic shape = {}, bool autoScale = true,
          bool ignoreGravity = false, int32_t physicsMode = 0);
    /// A new actor with the twenty arguments of the constructor, finished.
    /// (The factories of the subclasses construct and then call
    /// `finishCreate`.)
    static ActorPtr create(std::shared_ptr<Engine> engine, int32_t ID, int32_t groupID, double x = 0, double y = 0,
                           int32_t layerID = -1, double width = 32, double height = 32,
                           std::shared_ptr<actor::Sprite> sprite = nullptr,
                           runtime::TextMapPtr behaviorValues = nullptr,
                           std::shared_ptr<actor::ActorType> actorType = nullptr,
                           std::shared_ptr<physics::B2BodyDef> bodyDef = nullptr, bool isSensor = false,
                           bool isStationary = false, bool isKinematic = false, bool canRotate = false,
                           runtime::Dynamic shape = {}, bool autoScale = true, bool ignoreGravity = false,
                           int32_t physicsMode = 0);

    /// `lastCollided` null and a new `manifold` (a game reload).
    static void resetStatics();
    /// The actors alive now (regions, terrain and cameras included).
    static long liveCount() { return utils::LiveCount<Actor>::live(); }

    /// The 182 field names: the stored members with `shape` after
    /// `collisionsCount`.
    void listFields(runtime::List& out) const override;

    // Update cycle and screen state.

    /// innerUpdate(elapsed, true).
    void update(double elapsed);
    /// One update step of the actor (ms).
    virtual void innerUpdate(double elapsed, bool skipHudAndAlwaysSimulated);
    /// innerUpdate of a plain actor that its caller holds while it runs, in
    /// the engine it belongs to (null for none), which is held too: the
    /// engine's walk over its actors, which takes no hold of its own.
    void updateHeld(double elapsed, bool skipHudAndAlwaysSimulated, Engine* eng);
    /// Position from the body or the speeds, change detection, animation.
    void internalUpdate(double elapsed, bool animate);
    /// Screen and scene transitions to the position listeners.
    void checkScreenState();
    /// The actor overlaps the screen widened by the engine's paddings.
    bool isOnScreen();
    bool isInScene();
    /// The engine recycles the actor once it is off screen.
    void killSelfAfterLeavingScreen();
    /// "[Actor " + ID + "," + name + "]".
    std::string toString() const override;
    /// Sets the reference point and derives `colX`, `colY`.
    void resetReal(double x, double y);

    // Body and fixtures.

    /// Makes the body from an actor type's definition.
    void initFromBody(const std::shared_ptr<physics::B2BodyDef>& bodyDef);
    /// Makes the body and its fixtures for an actor without a definition;
    /// `shape` is one shape or a list of shapes.
    void initBody(int32_t groupID, bool isSensor, bool isStationary, bool isKinematic, bool canRotate,
                  const runtime::Dynamic& shape);
    /// The default animation's shapes differ from the body's fixtures.
    bool defaultShapeChanged();
    /// Scales the fixtures to the actor's scale when they follow it.
    void updateBodyScale();
    void scaleBody(double scaleX, double scaleY);
    /// A box of the size in pixels, in physics units.
    static std::shared_ptr<physics::B2PolygonShape> createBox(double width, double height);
    /// Scales a circle's radius, or a polygon's vertices about the centre.
    static void scaleShape(const std::shared_ptr<physics::B2Shape>& shape,
                           const std::shared_ptr<physics::B2Vec2>& center, double factor);
    std::shared_ptr<physics::B2Fixture> createFixture(const std::shared_ptr<physics::B2Shape>& shape);
    /// The newest fixture (mode 0), else null.
    std::shared_ptr<physics::B2Fixture> getLastCreatedFixture();
    /// Pixels from the top-left corner.
    void addRectangularShape(double x, double y, double width, double height);
    /// Pixels from the body position.
    void addCircularShape(double x, double y, double radius);
    /// Appends a point given in pixels from the top-left corner to the list,
    /// in physics units from the body position.
    void addVertex(const runtime::ListPtr& vertices, double x, double y);
    /// A polygon of the vertices (B2Vec2, physics units).
    void addPolygonalShape(const runtime::ListPtr& vertices);
    void makeAlwaysSimulate(bool alterBody = true);
    void makeSometimesSimulate(bool alterBody = true);
    bool alwaysSimulates();
    std::shared_ptr<physics::B2Body> getBody();
    double getPhysicsWidth();
    double getPhysicsHeight();
    /// The `shape` property: `_mask`.
    MaskPtr get_shape();
    /// Detaches the old mask and attaches the new one; returns `_mask`.
    MaskPtr set_shape(const MaskPtr& mask);

    // Position, motion and forces.

    /// Left edge in pixels, rounded by default.
    double getX(bool round = true);
    double getY(bool round = true);
    double getXCenter();
    double getYCenter();
    double getScreenX();
    double getScreenY();
    /// Places the left edge.
    void setX(double x, bool resetSpeed = false, bool noCollision = false);
    void setY(double y, bool resetSpeed = false, bool noCollision = false);
    void setXY(double x, double y, bool resetSpeed = false, bool noCollision = false);
    void setXCenter(double x);
    void setYCenter(double y);
    void setScreenX(double x);
    void setScreenY(double y);
    /// Places the actor by its reference point.
    virtual void setLocation(double x, double y);
    double getXVelocity();
    double getYVelocity();
    void setXVelocity(double dx);
    void setYVelocity(double dy);
    /// Angle in degrees.
    void setVelocity(double angle, double speed);
    void accelerateX(double dx);
    void accelerateY(double dy);
    void accelerate(double angle, double magnitude);
    /// Radians.
    double getAngle();
    double getAngleInDegrees();
    void setAngle(double angle, bool inRadians = true);
    void rotate(double angle, bool inRadians = true);
    /// Radians per second.
    double getAngularVelocity();
    void setAngularVelocity(double omega);
    void changeAngularVelocity(double omega);
    void push(double dirX, double dirY, double magnitude);
    void pushInDirection(double angle, double speed);
    void applyImpulse(double dirX, double dirY, double magnitude);
    void applyImpulseInDirection(double angle, double magnitude);
    void applyTorque(double torque);
    void enableRotation();
    void disableRotation();
    void setIgnoreGravity(bool state);
    bool ignoresGravity();
    double getFriction();
    double getBounciness();
    double getMass();
    double getAngularMass();
    double getLinearDamping();
    double getAngularDamping();
    void setFriction(double value);
    void setBounciness(double value);
    void setMass(double mass);
    void setAngularMass(double mass);
    void setLinearDamping(double damping);
    void setAngularDamping(double damping);

    // Animations.

    /// Registers an animation of the sprite: display object, shapes, origin.
    void addAnim(const std::shared_ptr<actor::Animation>& animation);
    /// Stores a display object under the name, without shapes or origin.
    void addAnimation(const std::string& name, const std::shared_ptr<graphics::BitmapAnimation>& animation);
    /// After the sprite's images were reloaded; -1 for every animation.
    void reloadAnimationGraphics(int32_t animID);
    std::string getAnimation();
    void setAnimation(const std::string& name);
    void switchAnimation(const std::string& name, bool force = false);
    void switchToDefaultAnimation();
    bool isAnimationPlaying();
    int32_t getCurrentFrame();
    void setCurrentFrame(int32_t frame);
    int32_t getNumFrames();
    /// Moves the origin point (pixels from the frame's top-left corner),
    /// keeping the image where it is on screen.
    void setOriginPoint(int32_t x, int32_t y);
    /// Distance to place the actor against what it hit (simple moves).
    double adjustByWidth(bool positive);
    double adjustByHeight(bool positive);

    // Drawing and display order.

    void updateDrawingMatrix(bool force = false);
    /// Attached images and the label follow the current animation.
    void updateChildrenPositions();
    void removeAttachedImages();
    /// Draws the current frame into a drawing context.
    void drawImage(const std::shared_ptr<graphics::G>& g);
    std::shared_ptr<platform::BitmapData> getCurrentImage();
    void enableActorDrawing();
    void disableActorDrawing();
    bool drawsImage();
    void enableSmoothMotion();
    /// Appends the filters to the ones applied.
    void setFilter(const std::vector<std::shared_ptr<platform::BitmapFilter>>& filters);
    void clearFilters();
    void setBlendMode(platform::BlendMode mode);
    void resetBlendMode();
    virtual double getWidth();
    virtual double getHeight();
    std::shared_ptr<scene::Layer> getLayer();
    int32_t getLayerID();
    std::string getLayerName();
    int32_t getLayerOrder();
    /// Its index in its layer's actor container.
    int32_t getZIndex();
    void setZIndex(int32_t z);
    void moveUp();
    void moveDown();
    void moveToTop();
    void moveToBottom();
    void bringForward();
    void sendBackward();
    void bringToFront();
    void sendToBack();
    void moveToLayer(const std::shared_ptr<scene::Layer>& layer);

    // Tweens; durations in seconds.

    void cancelTweens();
    void fadeTo(double alpha, double duration = 1, const EasingPtr& easing = nullptr);
    void growTo(double scaleX = 1, double scaleY = 1, double duration = 1, const EasingPtr& easing = nullptr);
    /// Degrees.
    void spinTo(double angle, double duration = 1, const EasingPtr& easing = nullptr);
    void spinBy(double angle, double duration = 1, const EasingPtr& easing = nullptr);
    /// Left and top edge.
    void moveTo(double x, double y, double duration = 1, const EasingPtr& easing = nullptr);
    void moveBy(double x, double y, double duration = 1, const EasingPtr& easing = nullptr);
    void updateTweenXY();
    void updateTweenAngle();
    void updateTweenAlpha();
    void updateTweenScaleXY();

    // Collision handling with bodies.

    /// Builds or refreshes a record per touching contact and reports every
    /// record to the listeners and the engine.
    void handleCollisions();
    void addContact(const ContactPtr& contact);
    void removeContact(const ContactPtr& contact);
    void addRegionContact(const ContactPtr& contact);
    void removeRegionContact(const ContactPtr& contact);
    /// `lastCollided`.
    ActorPtr getLastCollidedActor();

    // Simple collision and moves.

    /// The first actor of the group overlapping this one at the trial
    /// reference point, or null.
    ActorPtr collide(int32_t groupID, double x, double y);
    /// Appends every overlapping actor of the group not yet in the list.
    void collideInto(int32_t groupID, double x, double y, const runtime::ListPtr& list);
    /// The last actor of the groups newly found at the trial point, or null.
    ActorPtr collideTypes(const std::vector<int32_t>& types, double x, double y);
    ActorPtr collideWith(const ActorPtr& actor, double x, double y);
    void clearCollidedList();
    /// Moves by the offsets, stepping against the masks of the groups it
    /// collides with unless `noCollision`.
    void moveActorBy(double x, double y, bool noCollision = true, bool sweep = false);
    void moveActorTo(double x, double y, bool noCollision = true, bool sweep = false);
    void moveActorTowards(double x, double y, double distance, bool noCollision = true, bool sweep = false);
    /// Turns the new entries of `collidedList` into records; the last solid
    /// one, or null.
    CollisionPtr getAllCollisionInfo(double x, double y);
    void fillCollisionInfo(const CollisionPtr& info, const ActorPtr& actor, double x, double y);
    /// Do nothing.
    void moveCollideX(const CollisionPtr& info, double amount);
    void moveCollideY(const CollisionPtr& info, double amount);

    // Simple collision records and dispatch.

    /// Stores the record, replacing a stored record of the same collision.
    CollisionPtr addCollision(const CollisionPtr& info);
    /// The key of a stored record of the same collision, or -1.
    int32_t alreadyCollided(const CollisionPtr& info);
    /// Marks every stored record and its mirror stale.
    void clearCollisionInfoList();
    void disposeRemovedCollisionInfo();
    void handleCollisionsSimple();

    // Behaviours, values and listeners.

    /// Starts the behaviours and runs the created listeners.
    void initScripts();
    void addBehavior(const std::shared_ptr<behavior::Behavior>& behavior);
    bool hasBehavior(const std::string& name);
    bool isBehaviorEnabled(const std::string& name);
    void enableBehavior(const std::string& name);
    void disableBehavior(const std::string& name);
    /// Enables every behaviour without initialising any.
    void enableAllBehaviors();
    runtime::Dynamic say(const std::string& behaviorName, const std::string& message, const runtime::ListPtr& args);
    runtime::Dynamic shout(const std::string& message, const runtime::ListPtr& args);
    runtime::Dynamic getValue(const std::string& behaviorName, const std::string& attributeName);
    void setValue(const std::string& behaviorName, const std::string& attributeName, const runtime::Dynamic& value);
    runtime::Dynamic getActorValue(const std::string& name);
    void setActorValue(const std::string& name, const runtime::Dynamic& value);
    /// True or false; null when the actor has no registry.
    runtime::Dynamic hasActorValue(const std::string& name);
    /// Records that a behaviour of this actor added the listener to the list.
    void registerListener(const runtime::ListPtr& list, const runtime::Dynamic& listener);
    /// Takes every recorded listener out of every recorded list.
    void removeAllListeners();
    /// Clears the records and six of its own lists (not the created ones).
    void resetListeners();
    int32_t getID();
    std::string getName();
    /// Mode 0: the group on the body.
    int32_t getGroupID();
    std::shared_ptr<actor::Group> getGroup();
    std::shared_ptr<actor::ActorType> getType();
    bool getIsRegion();
    bool getIsTerrainRegion();

    // Mouse state.

    virtual bool isMouseOver();
    bool isMouseHover();
    bool isMouseDown();
    bool isMousePressed();
    bool isMouseReleased();

    // Death, removal, pausing, anchoring and following.

    /// Runs the killed listeners and takes its listeners out; the engine
    /// removes the actor after the frame's steps.
    void die();
    /// Tears the actor down; a second call does nothing. Regions also let
    /// go of their own lists.
    virtual void destroy();
    bool isAlive();
    bool isDying();
    bool isPausable();
    bool isPaused();
    void pause();
    void unpause();
    void anchorToScreen();
    void unanchorFromScreen();
    bool isAnchoredToScreen();
    virtual void follow(const ActorPtr& leader);
    void followWithOffset(const ActorPtr& leader, int32_t offsetX, int32_t offsetY);

    /// The construction steps that need the actor held by a shared_ptr:
    /// its mask, tween callbacks, animations, body, placement, layer and
    /// behaviours, from the arguments the constructor kept. Run once by
    /// every factory (`create`, `Region::create`, `Terrain::create`) after
    /// the constructors; a second call does nothing.
    void finishCreate();

protected:
    /// The actor as a shared_ptr; null while no shared_ptr holds it.
    ActorPtr self();

    /// The constructor's arguments that `finishCreate` still needs.
    struct PendingConstruction {
        double x = 0, y = 0;
        int32_t layerID = -1;
        double width = 32, height = 32;
        runtime::TextMapPtr behaviorValues;
        std::shared_ptr<physics::B2BodyDef> bodyDef;
        bool isSensor = false, isStationary = false, isKinematic = false, canRotate = false;
        runtime::Dynamic shape;
    };
    std::unique_ptr<PendingConstruction> pending_;

private:
    utils::LiveCount<Actor> liveCount_;
    static runtime::Dynamic getBrenicData(runtime::Object& self);
    static void setBrenicData(runtime::Object& self, const runtime::Dynamic& value);
};

using ActorPtr = std::shared_ptr<Actor>;

}  // namespace com::corvex::models
