#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "com/corvex/event/EventMaster.h"
#include "runtime/Class.h"
#include "runtime/Dynamic.h"

namespace platform {
class DisplayObject;
class Event;
class KeyboardEvent;
class Shape;
class Sprite;
class Stage;
}  // namespace platform
namespace com::corvex::behavior {
class BehaviorManager;
class TimedTask;
}  // namespace com::corvex::behavior
namespace com::corvex::event {
class ListenerMap;
}
namespace com::corvex::host {
class InputHost;
}
namespace com::corvex::graphics {
class G;
}
namespace com::corvex::graphics::shaders {
class PostProcess;
}
namespace com::corvex::graphics::transitions {
class Transition;
}
namespace com::corvex::models {
class Actor;
class Region;
class Scene;
class Terrain;
}  // namespace com::corvex::models
namespace com::corvex::models::actor {
class ActorType;
class Collision;
class Group;
}  // namespace com::corvex::models::actor
namespace com::corvex::models::scene {
class ActorInstance;
class Layer;
}  // namespace com::corvex::models::scene
namespace com::corvex::models::scene::layers {
class RegularLayer;
}
namespace com::corvex::physics {
class B2Body;
class B2DebugDraw;
class B2DistanceJoint;
class B2Joint;
class B2LineJoint;
class B2RevoluteJoint;
class B2Shape;
class B2Vec2;
class B2World;
}  // namespace com::corvex::physics

namespace com::corvex {

class Universal;

/// The single object that runs a game: the current scene and everything in
/// it (layers, actors, groups, regions, joints, the physics world, the
/// camera), the 32 sound channels, the game attributes, the timed tasks and
/// the engine-wide listener lists; it drives the fixed-step main loop. The
/// root display object creates it when preloading ends. Every field, static
/// and operation answers by name (engine/Table.cpp); the operations sit in
/// engine/, one file per family.
///
/// Tables that answer by name live (actors, regions, layers, listener lists)
/// are the runtime's shared lists and maps. Per-scene tables are null until
/// the first scene loads and between a scene's tear-down and the next load.
class Engine : public runtime::Object {
    RUNTIME_CLASS(Engine, runtime::Object)

    using ActorPtr = std::shared_ptr<models::Actor>;
    using RegionPtr = std::shared_ptr<models::Region>;
    using TerrainPtr = std::shared_ptr<models::Terrain>;
    using ActorTypePtr = std::shared_ptr<models::actor::ActorType>;
    using ActorInstancePtr = std::shared_ptr<models::scene::ActorInstance>;
    using GroupPtr = std::shared_ptr<models::actor::Group>;
    using LayerPtr = std::shared_ptr<models::scene::Layer>;
    using RegularLayerPtr = std::shared_ptr<models::scene::layers::RegularLayer>;
    using CollisionPtr = std::shared_ptr<models::actor::Collision>;
    using TransitionPtr = std::shared_ptr<graphics::transitions::Transition>;
    using PostProcessPtr = std::shared_ptr<graphics::shaders::PostProcess>;
    using B2Vec2Ptr = std::shared_ptr<physics::B2Vec2>;
    using B2BodyPtr = std::shared_ptr<physics::B2Body>;
    using B2JointPtr = std::shared_ptr<physics::B2Joint>;
    using B2DistanceJointPtr = std::shared_ptr<physics::B2DistanceJoint>;
    using B2RevoluteJointPtr = std::shared_ptr<physics::B2RevoluteJoint>;
    using B2LineJointPtr = std::shared_ptr<physics::B2LineJoint>;
    using B2ShapePtr = std::shared_ptr<physics::B2Shape>;
    using EventPtr = std::shared_ptr<platform::Event>;
    using KeyboardEventPtr = std::shared_ptr<platform::KeyboardEvent>;
    using TimedTaskPtr = std::shared_ptr<behavior::TimedTask>;
    using BehaviorManagerPtr = std::shared_ptr<behavior::BehaviorManager>;
    using EnginePtr = std::shared_ptr<Engine>;

    /// The object with its start values, without starting a game.
    Engine() = default;
    /// The first steps of construction for the root display object: the
    /// fields, the shader layer, the root's mouse and scale, the physics
    /// switch. `create` runs the rest.
    explicit Engine(std::shared_ptr<Universal> root);
    ~Engine() override;
    /// Constructs the engine for the root display object, makes it the
    /// running engine, registers it on the stage and starts the game.
    static EnginePtr create(std::shared_ptr<Universal> root);

    /// The platform timer in milliseconds: `timer` when set (tests step
    /// it), else the running application's clock, else 0.
    static double getTimer();
    static inline std::function<double()> timer;
    /// No scene could be loaded: the frame listener is gone and the frame
    /// that found out neither updates nor draws any more.
    bool frameStopped = false;

    /// Ends this engine for good (a game reload, the end of the game): it
    /// leaves the stage and its scene is torn down like at a scene switch,
    /// so that what the scene made (actors, behaviours and their listeners,
    /// bodies, display objects) goes with it, cycles included. Inside this
    /// engine's own frame the tear-down waits for the end of that frame,
    /// which updates and draws nothing more. A second call does nothing.
    void tearDown();

    /// Zoom factor of the scene view.
    double zoomMultiplier = 1.0;
    /// The HUD layer zooms with the scene.
    bool isHUDZoomable = false;
    /// The physics world of the scene; null while NO_PHYSICS is set.
    std::shared_ptr<physics::B2World> world;
    /// The scene's gravity.
    double gravityX = 0;
    double gravityY = 0;
    /// Nothing assigns it; getPhysicalWidth returns it.
    double physicalWidth = 0;
    double physicalHeight = 0;
    /// The leaving transition of a scene change in progress.
    std::shared_ptr<graphics::transitions::Transition> leave;
    /// The entering transition of a scene change in progress.
    std::shared_ptr<graphics::transitions::Transition> enter;
    /// The scene loaded next.
    std::int32_t sceneToEnter = 0;
    /// Milliseconds of shaking left.
    std::int32_t shakeTimer = 0;
    /// Shake amplitude, a fraction of the screen size.
    double shakeIntensity = 0;
    bool isShaking = false;
    /// The current scene; while it is null an update step does nothing.
    std::shared_ptr<models::Scene> scene;
    /// The camera actor.
    std::shared_ptr<models::Actor> camera;
    /// Update steps run only while it is set.
    bool sceneInitialized = false;
    /// The 32 SoundChannels, index = channel number.
    runtime::ListPtr channels;
    /// TimedTasks run by each update step.
    runtime::ListPtr tasks;
    /// Region by ID.
    runtime::IntMapPtr regions;
    /// Terrain by ID.
    runtime::IntMapPtr terrainRegions;
    /// B2Joint by ID.
    runtime::IntMapPtr joints;
    /// The root display object, parent of every engine sprite.
    std::shared_ptr<Universal> root;
    /// The background colour layer.
    std::shared_ptr<platform::Shape> colorLayer;
    /// Not used: the root keeps its own mask layer.
    std::shared_ptr<platform::Sprite> maskLayer;
    /// Holds the scene's layers; moved by the screen shake.
    std::shared_ptr<platform::Sprite> master;
    /// The HUD layer, ID -1, name "__hud__".
    std::shared_ptr<models::scene::Layer> hudLayer;
    /// Target of transitions and of the engine's drawing listeners.
    std::shared_ptr<platform::Sprite> transitionLayer;
    /// Target of the physics debug drawing.
    std::shared_ptr<platform::Sprite> debugLayer;
    /// The drawing context handed to drawing listeners.
    std::shared_ptr<graphics::G> g;
    /// Group by ID, the "Regions" group (-2) included.
    runtime::IntMapPtr groups;
    /// Group by name.
    runtime::TextMapPtr reverseGroups;
    /// Every live Actor by ID. The engine's own calls change it; a change
    /// made to it directly is seen by the engine's walks through its size
    /// and its first and last keys.
    runtime::IntMapPtr allActors;
    /// The highest actor ID handed out or seen in this scene.
    std::int32_t nextID = 0;
    /// Layer ID to that layer's actor container.
    runtime::IntMapPtr actorsPerLayer;
    /// Actor-type ID to the list of its actors, pooled ones included.
    runtime::IntMapPtr actorsOfType;
    /// Actor-type ID to its pool list.
    runtime::IntMapPtr recycledActorsOfType;
    /// DeferredActors queued for the next scene.
    runtime::ListPtr actorsToCreateInNextScene;
    /// RegularLayer by ID: the scene model's own table.
    runtime::IntMapPtr layers;
    /// RegularLayer by name.
    runtime::TextMapPtr layersByName;
    /// The Layers of actors, in order of registration.
    runtime::ListPtr interactiveLayers;
    /// The BackgroundLayers, in order of registration.
    runtime::ListPtr backgroundLayers;
    /// Tile key to the collision actor of a tile placed at run time.
    runtime::TextMapPtr dynamicTiles;
    /// Tiles advanced by each update step.
    runtime::ListPtr animatedTiles;
    /// The front-most interactive layer.
    std::shared_ptr<models::scene::Layer> topLayer;
    /// The back-most interactive layer.
    std::shared_ptr<models::scene::Layer> bottomLayer;
    /// The middle interactive layer.
    std::shared_ptr<models::scene::Layer> middleLayer;
    /// Layer by drawing order, 0 at the back.
    runtime::IntMapPtr layersToDraw;
    /// An animated tile changed its image since the last drawing.
    bool tileUpdated = false;
    /// Atlas ID to itself, for the loaded atlases.
    runtime::IntMapPtr loadedAtlases;
    /// Atlases to load with the next scene.
    runtime::IntMapPtr atlasesToLoad;
    /// Atlases to drop with the next scene.
    runtime::IntMapPtr atlasesToUnload;
    /// Actors of the scene being loaded whose behaviours wait for init.
    runtime::ListPtr actorsToCreate;
    /// The game attributes.
    runtime::TextMapPtr gameAttributes;
    /// The scene's behaviours.
    std::shared_ptr<behavior::BehaviorManager> behaviors;
    /// Platform timer of the last frame that ran its steps, in milliseconds.
    double lastTime = 0;
    /// Milliseconds not yet consumed by update steps.
    double acc = 0;
    /// Last mouse position in scene pixels, to see it move.
    double mx = 0;
    double my = 0;
    /// Actor ID to the IDs of the actors it was dispatched with in this step.
    runtime::IntMapPtr collisionPairs;
    /// Actors that died in this step.
    runtime::ListPtr disableCollisionList;
    /// This step polled its key-state listeners; read by the input layer.
    bool keyPollOccurred = false;
    /// Control name to listeners of (pressed, released).
    runtime::TextMapPtr whenKeyPressedListeners;
    bool hasKeyPressedListeners = false;
    runtime::ListPtr whenAnyKeyPressedListeners;
    runtime::ListPtr whenAnyKeyReleasedListeners;
    runtime::ListPtr whenAnyGamepadPressedListeners;
    runtime::ListPtr whenAnyGamepadReleasedListeners;
    /// ActorType or Group to listeners of (actor).
    std::shared_ptr<event::ListenerMap> whenTypeGroupCreatedListeners;
    /// ActorType or Group to listeners of (actor).
    std::shared_ptr<event::ListenerMap> whenTypeGroupDiesListeners;
    /// Type ID, or group ID plus 1000000, to position listeners.
    runtime::IntMapPtr typeGroupPositionListeners;
    /// First key to an IntMap of second key to listeners.
    runtime::IntMapPtr collisionListeners;
    /// Sound to listeners of its end.
    std::shared_ptr<event::ListenerMap> soundListeners;
    /// Channel number to listeners of its sound's end.
    runtime::IntMapPtr channelListeners;
    /// Listeners of (elapsed milliseconds), each update step.
    runtime::ListPtr whenUpdatedListeners;
    /// Listeners of (g, x, y), each drawing.
    runtime::ListPtr whenDrawingListeners;
    runtime::ListPtr whenMousePressedListeners;
    runtime::ListPtr whenMouseReleasedListeners;
    runtime::ListPtr whenMouseMovedListeners;
    runtime::ListPtr whenMouseDraggedListeners;
    runtime::ListPtr whenPausedListeners;
    runtime::ListPtr fullscreenListeners;
    runtime::ListPtr screenSizeListeners;
    runtime::ListPtr gameScaleListeners;
    runtime::ListPtr whenSwipedListeners;
    runtime::ListPtr whenMTStartListeners;
    runtime::ListPtr whenMTDragListeners;
    runtime::ListPtr whenMTEndListeners;
    runtime::ListPtr whenFocusChangedListeners;
    /// NativeListeners of the running scene.
    runtime::ListPtr nativeListeners;
    /// Not used.
    std::shared_ptr<graphics::shaders::PostProcess> shader;
    /// Holds the post-processing passes; only where shaders are supported.
    std::shared_ptr<platform::Sprite> shaderLayer;
    /// The PostProcess chain, first pass first; null until the first addShader.
    runtime::ListPtr shaders;
    bool isFullScreen = false;
    /// Set while setFullScreen changes the display.
    bool ignoreResize = false;
    /// The frame-rate and memory overlay while it is shown.
    std::shared_ptr<platform::DisplayObject> stats;

    /// Control bound to the Shift key.
    static inline std::string INTERNAL_SHIFT = "iSHIFT";
    /// Control bound to the Control key.
    static inline std::string INTERNAL_CTRL = "iCTRL";
    /// No physics world: the configured physics mode is 1.
    static inline bool NO_PHYSICS = false;
    /// Draw the physics world's debug view.
    static inline bool DEBUG_DRAW = false;
    /// The asset scale's text: "1x", "1.5x", "2x", "3x" or "4x".
    static inline std::string IMG_BASE;
    /// Asset scale: scene pixels times SCALE give screen pixels.
    static inline double SCALE = 1.0;
    /// Device-class flags of other platforms; always false here.
    static inline bool checkedWideScreen = false;
    static inline bool isStandardIOS = false;
    static inline bool isExtendedIOS = false;
    static inline bool isIPhone6 = false;
    static inline bool isIPhone6Plus = false;
    static inline bool isIPhoneX = false;
    static inline bool isIPhoneXMax = false;
    static inline bool isIPhoneXR = false;
    static inline bool isTabletIOS = false;
    /// The running engine.
    static inline std::shared_ptr<Engine> engine;
    /// From the configuration; nothing reads it.
    static inline bool landscape = false;
    /// The view stays inside the scene.
    static inline bool limitCameraToScene = true;
    /// Top-left corner of the view in scene pixels times SCALE.
    static inline double cameraX = 0;
    static inline double cameraY = 0;
    /// The root display object's current scale.
    static inline double screenScaleX = 0;
    static inline double screenScaleY = 0;
    /// The root's scale at zoom 1.
    static inline double unzoomedScaleX = 0;
    static inline double unzoomedScaleY = 0;
    /// The root's position, truncated.
    static inline std::int32_t screenOffsetX = 0;
    static inline std::int32_t screenOffsetY = 0;
    /// The view in scene pixels at the current zoom.
    static inline std::int32_t screenWidth = 0;
    static inline std::int32_t screenHeight = 0;
    /// The current scene in pixels.
    static inline std::int32_t sceneWidth = 0;
    static inline std::int32_t sceneHeight = 0;
    static inline std::int32_t screenWidthHalf = 0;
    static inline std::int32_t screenHeightHalf = 0;
    static inline bool paused = false;
    static inline bool started = false;
    /// The window has the input focus.
    static inline bool inFocus = true;
    /// The queue of platform service events.
    static inline std::shared_ptr<event::EventMaster> events = std::make_shared<event::EventMaster>();
    /// Box2D iterations per step; the step itself uses 3 whatever this says.
    static inline std::int32_t ITERATIONS = 3;
    /// Pixels per physics unit.
    static inline double physicsScale = 10.0;
    /// Margins around the screen for on-screen tests, in pixels.
    static inline std::int32_t paddingLeft = 0;
    static inline std::int32_t paddingRight = 0;
    static inline std::int32_t paddingTop = 0;
    static inline std::int32_t paddingBottom = 0;
    /// An outside score service's identifier and key; nothing sets them.
    static inline runtime::NullableText ngID;
    static inline runtime::NullableText ngKey;
    /// Not used.
    static inline runtime::ObjectPtr movieClip;
    /// The platform's stage.
    static inline std::shared_ptr<platform::Stage> stage;
    /// Milliseconds per update step.
    static inline std::int32_t STEP_SIZE = 10;
    static inline std::int32_t MS_PER_SEC = 1000;
    /// Milliseconds the last frame added.
    static inline double elapsedTime = 0;
    /// Stored by the scripting interface; the loop does not read it.
    static inline double timeScale = 1.0;
    /// Milliseconds since start; nothing reads it.
    static inline std::int32_t totalElapsedTime = 0;
    /// Readable by name; nothing reads it.
    static inline bool debug = false;
    /// The physics debug drawer of the scene.
    static inline std::shared_ptr<physics::B2DebugDraw> debugDrawer;

    // Construction, the start of a game and the reset for a reload.
    /// Starts a game with that scene.
    void begin(std::int32_t initSceneID);
    /// Detaches the running engine from the platform and resets the class-level state.
    static void resetStatics();

    // The fixed-step main loop, the drawing pass and the invocation of listener lists.
    /// One update step.
    void update(double elapsedTime);
    /// The stage's frame handler.
    void onUpdate(EventPtr event);
    /// Runs the pending steps, refreshes moved and dead actors and draws.
    void postUpdate(double currentTime);
    /// One drawing pass.
    void draw();
    /// Calls each listener with the list; see runtime::invokeListeners.
    static void invokeListeners(runtime::ListPtr listeners);
    static void invokeListeners2(runtime::ListPtr listeners, const runtime::Dynamic& a);
    static void invokeListeners3(runtime::ListPtr listeners, const runtime::Dynamic& a, const runtime::Dynamic& b);
    static void invokeListeners4(runtime::ListPtr listeners, const runtime::Dynamic& a, const runtime::Dynamic& b,
                                 const runtime::Dynamic& c);
    static void invokeListeners5(runtime::ListPtr listeners, const runtime::Dynamic& a, const runtime::Dynamic& b,
                                 const runtime::Dynamic& c, const runtime::Dynamic& d);
    static void invokeListeners6(runtime::ListPtr listeners, const runtime::Dynamic& a, const runtime::Dynamic& b,
                                 const runtime::Dynamic& c, const runtime::Dynamic& d, const runtime::Dynamic& e);

    // Scene switching and loading, and behaviour attachment.
    void loadScene(std::int32_t sceneID);
    void initPhysics();
    void loadActors();
    void loadDeferredActors();
    void initActorScripts();
    void loadCamera();
    /// Tears the current scene down.
    void cleanup();
    /// Requests a change of scene; ignored while a transition runs.
    void switchScene(std::int32_t sceneID, TransitionPtr leave = nullptr, TransitionPtr enter = nullptr);
    /// Starts the entering transition and tears the current scene down.
    void leaveScene();
    /// leaveScene, then loads `sceneToEnter`.
    void enterScene();
    bool isTransitioning();
    bool isTransitioningOut();
    void createActorInNextScene(ActorTypePtr type, double x, double y, std::int32_t layerID);
    /// Turns behaviour attachments into Behaviors of the manager.
    static void initBehaviors(BehaviorManagerPtr manager, runtime::TextMapPtr behaviorValues,
                              const runtime::Dynamic& parent, EnginePtr game, bool initialize);

    // Pause, focus, window and full screen.
    /// Leaves full screen on Escape; reached by name only.
    void onKeyDown(KeyboardEventPtr event);
    void onWindowResize(EventPtr event);
    void onWindowRestore();
    void onWindowMaximize();
    void onWindowFullScreen();
    /// Whether the stage is in interactive full-screen display.
    bool isInFullScreen();
    void setFullScreen(bool value);
    void toggleFullScreen();
    /// Re-does the screen set-up and refreshes what depends on its size and scale.
    void reloadScreen();
    void onFocus(EventPtr event);
    void onFocusLost(EventPtr event);
    void focusChanged(bool lost);
    /// Ignored while a scene transition runs.
    void pause();
    void unpause();
    bool isPaused();

    // The layer stack and the layer lookups; moving actors between layers.
    /// Builds the layer stack of the current scene.
    void initLayers();
    /// The ID of the top layer.
    std::int32_t getTopLayer();
    /// The ID of the bottom layer.
    std::int32_t getBottomLayer();
    /// The ID of the middle layer.
    std::int32_t getMiddleLayer();
    /// Deprecated: use getLayerById or getLayerByName. `refType` 0: `ref` is an ID.
    RegularLayerPtr getLayer(std::int32_t refType, const std::string& ref);
    /// An unknown ID gives the top layer (traced), or null without messages.
    RegularLayerPtr getLayerById(std::int32_t layerID, bool showError = true);
    RegularLayerPtr getLayerByName(const std::string& layerName, bool showError = true);
    /// 0 front, 1 middle, 2 back.
    LayerPtr getLayerByOrder(std::int32_t layerConst);
    void sendToBack(ActorPtr a);
    void sendBackward(ActorPtr a);
    void bringToFront(ActorPtr a);
    void bringForward(ActorPtr a);
    std::int32_t getNumberOfLayers();
    std::int32_t getOrderOfLayer(RegularLayerPtr layer);
    void moveLayerToOrder(RegularLayerPtr layer, std::int32_t order);
    std::int32_t getNextLayerID();
    void insertLayer(RegularLayerPtr layer, std::int32_t order);
    void removeLayer(RegularLayerPtr layer);
    /// Renumbers the stack after a change.
    void refreshLayers();
    /// An absent y takes x.
    void setScrollFactor(std::int32_t layerID, double amountX, std::optional<double> amountY);
    /// An absent y takes x.
    void setLayerScrollFactor(RegularLayerPtr layer, double amountX, std::optional<double> amountY);

    // Camera, zoom, screen shake, colour background, statistics overlay, shaders and units.
    /// Makes the chain that ends with this pass the active one.
    void addShader(PostProcessPtr pass);
    void clearShaders();
    /// Swaps the shader layer and the HUD layer among the root's children.
    void toggleShadersForHUD();
    /// Rebuilds the render targets of every pass.
    void resetShaders();
    void setStatsVisible(bool visible);
    /// Draws a background object on the colour layer.
    void setColorBackground(const runtime::Dynamic& bg);
    /// Duration in seconds.
    void shakeScreen(double intensity, double duration);
    void stopShakingScreen();
    /// Centres the view on the actor; the two flags are not used.
    void cameraFollow(ActorPtr actor, std::optional<bool> lockX, std::optional<bool> lockY);
    /// Centres the view on the point, in scene pixels.
    void moveCamera(double x, double y);
    void setZoom(double zoom);
    double getPhysicalWidth();
    double getPhysicalHeight();
    void setOffscreenTolerance(std::int32_t top, std::int32_t left, std::int32_t bottom, std::int32_t right);
    static double toPhysicalUnits(double value);
    static double toPixelUnits(double value);
    /// Converts in place; returns the same vector.
    static B2Vec2Ptr vToPhysicalUnits(B2Vec2Ptr v);
    /// Converts in place; returns the same vector.
    static B2Vec2Ptr vToPixelUnits(B2Vec2Ptr v);

    // Game attributes, messages to the scene's behaviours, timed tasks and the end of sounds.
    void soundFinished(std::int32_t channelNum);
    void addTask(TimedTaskPtr task);
    void removeTask(TimedTaskPtr task);
    runtime::Dynamic getValue(const std::string& behaviorName, const std::string& attributeName);
    void setValue(const std::string& behaviorName, const std::string& attributeName, const runtime::Dynamic& value);
    runtime::Dynamic say(const std::string& behaviorName, const std::string& msg, runtime::ListPtr args);
    runtime::Dynamic shout(const std::string& msg, runtime::ListPtr args);
    void setGameAttribute(const std::string& name, const runtime::Dynamic& value);
    /// Null when there is none.
    runtime::Dynamic getGameAttribute(const std::string& name);

    // Actor creation, registry, pools and recycling; groups.
    /// Destroys every pooled actor.
    void optimizePool();
    /// `offset` has no effect.
    ActorPtr createActor(ActorInstancePtr ai, std::optional<bool> offset);
    /// Removes the actor for good.
    void removeActor(ActorPtr a);
    void removeActorFromLayer(ActorPtr a, LayerPtr layer);
    void moveActorToLayer(ActorPtr a, LayerPtr layer);
    /// Parks the actor in its type's pool.
    void recycleActor(ActorPtr a);
    /// `layerConst`: 0 front, 1 middle, 2 back.
    ActorPtr getRecycledActorOfType(ActorTypePtr type, double x, double y, std::int32_t layerConst);
    ActorPtr getRecycledActorOfTypeOnLayer(ActorTypePtr type, double x, double y, std::int32_t layerID);
    /// Null for a missing type.
    ActorPtr createActorOfType(ActorTypePtr type, double x, double y, std::int32_t layerID);
    ActorPtr getActor(std::int32_t ID);
    /// The stored list itself, or a new empty one.
    runtime::ListPtr getActorsOfType(ActorTypePtr type);
    runtime::ListPtr getRecycledActorsOfType(ActorTypePtr type);
    std::int32_t getNumberOfActorsWithinLayer(RegularLayerPtr layer);
    /// ID -1000 with an actor: that actor's group.
    GroupPtr getGroup(std::int32_t ID, ActorPtr a);
    /// The group of that name, else the group with ID 3.
    GroupPtr getGroupByName(const std::string& groupName);

    // Collision dispatch to the scene collision listeners.
    /// Hands an actor's collision to the scene collision listeners, once per pair and step.
    void handleCollision(ActorPtr actor, CollisionPtr event);

    // Regions, terrain regions, joints and sleeping.
    void loadRegions();
    void loadTerrainRegions();
    void loadJoints();
    /// Sets the layers up, then the scene's terrain outlines.
    void loadTerrain();
    void enableGlobalSleeping();
    void disableGlobalSleeping();
    std::int32_t nextJointID();
    /// Always gives the joint a new ID.
    void addJoint(B2JointPtr j);
    B2JointPtr getJoint(std::int32_t ID);
    void destroyJoint(B2JointPtr j);
    B2DistanceJointPtr createStickJoint(B2BodyPtr one, B2BodyPtr two, std::int32_t jointID = -1, bool collide = false,
                                        double damping = 0.0, double frequency = 0.0);
    /// Anchors in pixels, local to each body.
    B2DistanceJointPtr createCustomStickJoint(B2BodyPtr one, double x1, double y1, B2BodyPtr two, double x2, double y2);
    /// A null body two is the ground; the anchor is in pixels, local to body one.
    B2RevoluteJointPtr createHingeJoint(B2BodyPtr one, B2BodyPtr two, B2Vec2Ptr pt, std::int32_t jointID = -1,
                                        bool collide = false, bool limit = false, bool motor = false,
                                        double lower = 0.0, double upper = 0.0, double torque = 0.0,
                                        double speed = 0.0);
    /// A null body two is the ground; a null direction is (1, 0).
    B2LineJointPtr createSlidingJoint(B2BodyPtr one, B2BodyPtr two, B2Vec2Ptr dir, std::int32_t jointID = -1,
                                      bool collide = false, bool limit = false, bool motor = false, double lower = 0.0,
                                      double upper = 0.0, double force = 0.0, double speed = 0.0);
    std::int32_t nextRegionID();
    void addRegion(RegionPtr r);
    void removeRegion(std::int32_t ID);
    RegionPtr getRegion(std::int32_t ID);
    /// The table itself.
    runtime::IntMapPtr getRegions();
    RegionPtr createBoxRegion(double x, double y, double w, double h);
    RegionPtr createCircularRegion(double x, double y, double r);
    /// With `offset`, (x, y) is the top-left corner.
    RegionPtr createRegion(double x, double y, B2ShapePtr shape, bool offset = false);
    bool isInRegion(ActorPtr a, RegionPtr r);
    void addTerrainRegion(TerrainPtr r);
    void removeTerrainRegion(std::int32_t ID);
    TerrainPtr getTerrainRegion(std::int32_t ID);
    /// The table itself.
    runtime::IntMapPtr getTerrainRegions();
    TerrainPtr createBoxTerrainRegion(double x, double y, double w, double h, std::int32_t groupID = 1);
    TerrainPtr createCircularTerrainRegion(double x, double y, double r, std::int32_t groupID = 1);
    TerrainPtr createTerrainRegion(double x, double y, B2ShapePtr shape, bool offset = false, std::int32_t groupID = 1);
    std::int32_t nextTerrainRegionID();

    /// Points the input layer at this engine's listener lists (they are
    /// replaced with every scene).
    void connectInput();

private:
    void attachToStage();
    void detachFromStage();
    /// Removes the frame listener and sets frameStopped.
    void stopFrames();
    /// Hands the screen's offset and scale as they stand to the stage's input
    /// host, which maps the pointer with them (a resize, a full-screen switch
    /// or a zoom changes them after the host is made).
    void shareScreenWithInput();

    /// The actors of `allActors` in its order, kept from walk to walk while
    /// the table stays as it was made from (each change the engine makes to
    /// the table drops it). A walk holds its own reference: an actor taken
    /// out of the table during the walk lives to its end.
    using ActorWalk = std::vector<std::shared_ptr<models::Actor>>;
    struct KeptActorWalk {
        std::shared_ptr<const ActorWalk> actors;
        /// Weak: no other table made later can take its place in memory.
        std::weak_ptr<const runtime::IntMap> of;
        std::size_t size = 0;
        std::int32_t firstKey = 0, lastKey = 0;
        bool stillFits(const runtime::IntMapPtr& table) const;
    } actorWalk_;
    /// The actors to walk now: the kept walk, or one made anew.
    std::shared_ptr<const ActorWalk> actorWalk();
    /// Drops the kept walk once the table no longer fits it (changed
    /// directly during a walk), so that it holds no actor the table let go.
    void checkActorWalk();

    /// Inside onUpdate; a tear-down asked for then waits for its end.
    bool inFrame_ = false;
    bool tearDownPending_ = false;
    /// The scene left was torn down at the end of the frame its leaving
    /// transition finished in: the next frame loads `sceneToEnter`.
    bool sceneToLoad_ = false;
    bool tornDown_ = false;
    void finishTearDown();

    std::vector<std::pair<std::string, std::shared_ptr<std::function<void(platform::Event&)>>>> stageHandlers_;
    std::weak_ptr<platform::Stage> attachedStage_;
    std::shared_ptr<host::InputHost> inputHost_;

    /// What reloadScreen applies to every display object under the root when
    /// the asset scale changed: updateScale on an EngineScaleUpdateListener.
    static void scaleUpdateVisitor(std::shared_ptr<platform::DisplayObject> object);
};

using EnginePtr = std::shared_ptr<Engine>;

}  // namespace com::corvex
