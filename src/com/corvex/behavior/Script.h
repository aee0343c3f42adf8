#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/Point.h"
#include "platform/display/Rectangle.h"
#include "runtime/Class.h"
#include "runtime/Dynamic.h"
#include "com/corvex/behavior/Attributes.h"
#include "com/corvex/utils/LiveCount.h"

namespace platform {
class BitmapData;
class BitmapFilter;
class ColorMatrixFilter;
class Event;
class MouseEvent;
}  // namespace platform
namespace com::corvex {
class Engine;
}
namespace com::corvex::event {
class ListenerMap;
}
namespace com::corvex::graphics {
class BitmapWrapper;
}
namespace com::corvex::graphics::transitions {
class Transition;
}
namespace com::corvex::models {
class Actor;
class Font;
class Region;
class Scene;
class Sound;
class Terrain;
}  // namespace com::corvex::models
namespace com::corvex::models::actor {
class ActorType;
class Collision;
class CollisionPoint;
class Group;
}  // namespace com::corvex::models::actor
namespace com::corvex::models::scene {
class Layer;
class Tile;
class TileLayer;
}  // namespace com::corvex::models::scene
namespace com::corvex::models::scene::layers {
class RegularLayer;
}
namespace com::corvex::physics {
class B2Joint;
class B2Shape;
class B2Vec2;
}  // namespace com::corvex::physics
namespace com::corvex::utils::motion {
class EasingFunction;
}

namespace com::corvex::behavior {

class Behavior;
class TimedTask;

/// The base of every behaviour (ActorScript and SceneScript derive from it)
/// and the home of the scripting interface that behaviours call: a few
/// members act on the script itself, most are class-level. Every one of them
/// answers by name (ScriptTable.cpp); their definitions sit in behavior/api/,
/// one file per family.
class Script : public runtime::Object {
    RUNTIME_CLASS(Script, runtime::Object)

    using ActorPtr = std::shared_ptr<models::Actor>;
    using RegionPtr = std::shared_ptr<models::Region>;
    using TerrainPtr = std::shared_ptr<models::Terrain>;
    using ActorTypePtr = std::shared_ptr<models::actor::ActorType>;
    using GroupPtr = std::shared_ptr<models::actor::Group>;
    using LayerPtr = std::shared_ptr<models::scene::Layer>;
    using RegularLayerPtr = std::shared_ptr<models::scene::layers::RegularLayer>;
    using TileLayerPtr = std::shared_ptr<models::scene::TileLayer>;
    using TilePtr = std::shared_ptr<models::scene::Tile>;
    using ScenePtr = std::shared_ptr<models::Scene>;
    using SoundPtr = std::shared_ptr<models::Sound>;
    using FontPtr = std::shared_ptr<models::Font>;
    using CollisionPtr = std::shared_ptr<models::actor::Collision>;
    using CollisionPointPtr = std::shared_ptr<models::actor::CollisionPoint>;
    using BitmapWrapperPtr = std::shared_ptr<graphics::BitmapWrapper>;
    using TransitionPtr = std::shared_ptr<graphics::transitions::Transition>;
    using B2Vec2Ptr = std::shared_ptr<physics::B2Vec2>;
    using B2JointPtr = std::shared_ptr<physics::B2Joint>;
    using B2ShapePtr = std::shared_ptr<physics::B2Shape>;
    using BitmapDataPtr = std::shared_ptr<platform::BitmapData>;
    using BitmapFilterPtr = std::shared_ptr<platform::BitmapFilter>;
    using ColorMatrixFilterPtr = std::shared_ptr<platform::ColorMatrixFilter>;
    using EventPtr = std::shared_ptr<platform::Event>;
    using MouseEventPtr = std::shared_ptr<platform::MouseEvent>;
    using EasingPtr = std::shared_ptr<utils::motion::EasingFunction>;
    using TimedTaskPtr = std::shared_ptr<TimedTask>;

    /// Layer positions that the actor-creation methods take.
    static constexpr std::int32_t FRONT = 0;
    static constexpr std::int32_t MIDDLE = 1;
    static constexpr std::int32_t BACK = 2;
    /// The number of sound channels.
    static constexpr std::int32_t CHANNELS = 32;

    /// Empty maps; no wrapper yet.
    Script();

    /// The Behavior that owns this script; null in a fallback script. A
    /// back-reference: the Behavior holds the script.
    std::weak_ptr<Behavior> wrapper;
    /// Property (attribute field) name to the list of its listeners.
    runtime::TextMapPtr propertyChangeListeners;
    /// A listener registered under two property names to its two lists.
    std::shared_ptr<event::ListenerMap> equalityPairs;
    /// False until the first property-change listener is added.
    bool checkProperties = false;
    /// Attribute display name to field name; filled by each behaviour class.
    runtime::TextMapPtr nameMap;
    /// Attribute name to its number tween (a TweenFloat).
    runtime::TextMapPtr attributeTweens;
    /// init has completed without failure.
    bool scriptInit = false;

    /// The running engine, the same as Engine::engine.
    static inline std::shared_ptr<Engine> engine;
    static inline std::shared_ptr<models::Actor> lastCreatedActor;
    /// Nothing sets it.
    static inline std::shared_ptr<physics::B2Joint> lastCreatedJoint;
    static inline std::shared_ptr<models::Region> lastCreatedRegion;
    /// Nothing sets it.
    static inline std::shared_ptr<models::Terrain> lastCreatedTerrainRegion;
    /// The mouse at the last press and release, in whole scene pixels.
    static inline double mpx = 0, mpy = 0, mrx = 0, mry = 0;
    /// Scratch objects the interface fills and uses within one call.
    static inline std::shared_ptr<physics::B2Vec2> dummyVec;
    static inline std::shared_ptr<platform::Rectangle> dummyRect = std::make_shared<platform::Rectangle>();
    static inline std::shared_ptr<platform::Point> dummyPoint = std::make_shared<platform::Point>();
    /// Positions and sizes given to the image methods are multiplied by
    /// Engine::SCALE.
    static inline bool imageApiAutoscale = true;

    // Behaviour life: messages, init, enabling scene behaviours, ending the game.
    /// Switches this behaviour off in its owner's manager (the scene's here).
    virtual void disableThisBehavior();
    /// Receives a message the behaviour has no method for; does nothing.
    virtual void forwardMessage(const std::string& msg);
    /// Scripts answer names through their class tables only: the behaviour
    /// manager looks messages up in the tables directly.
    runtime::Dynamic getFieldByName(std::string_view name) final { return Object::getFieldByName(name); }
    /// The behaviour's set-up, run once after its attribute values are assigned.
    virtual void init();
    /// Replaces propertyChangeListeners by an empty map.
    void clearListeners();
    static void disableBehaviorForScene(const std::string& behaviorName);
    static void enableBehaviorForScene(const std::string& behaviorName);
    /// Ends the process at once with exit code 0.
    static void exitGame();

    // Value, text and web helpers.
    /// Whether the shared object holds a non-null member under the tag.
    static bool checkData(const std::string& fileName, const std::string& tag);
    static bool asBoolean(const runtime::Dynamic& o);
    /// NaN for a text without a number.
    static double asNumber(const runtime::Dynamic& o);
    /// Empty for control codes, null from 256 on.
    static runtime::NullableText charFromCharCode(std::int32_t code);
    /// Characters beyond 7 bits as "~x" and their code in hexadecimal.
    static std::string convertToPseudoUnicode(const std::string& s);
    static std::vector<std::uint8_t> fromBase64(const std::string& encoded);
    /// false, 0, "" or null by the value's kind.
    static runtime::Dynamic getDefaultValue(const runtime::Dynamic& o);
    static bool atlasIsLoaded(std::int32_t atlasID);
    static void defaultURLHandler(EventPtr event);
    static std::string gameURL();

    // Listener registration. A listener is called with its event's values and then the list that holds it; an actor
    // script records each one with its own actor, which takes it out again when it dies or is recycled.
    void addActorEntersRegionListener(RegionPtr reg, const runtime::Dynamic& func);
    void addActorExitsRegionListener(RegionPtr reg, const runtime::Dynamic& func);
    void addActorPositionListener(ActorPtr a, const runtime::Dynamic& func);
    /// Under a type ID, or a group ID plus 1000000.
    void addActorTypeGroupPositionListener(const runtime::Dynamic& obj, const runtime::Dynamic& func);
    void addAnyGamepadPressedListener(const runtime::Dynamic& func);
    void addAnyGamepadReleasedListener(const runtime::Dynamic& func);
    void addAnyKeyPressedListener(const runtime::Dynamic& func);
    void addAnyKeyReleasedListener(const runtime::Dynamic& func);
    void addCollisionListener(ActorPtr a, const runtime::Dynamic& func);
    void addFocusChangeListener(const runtime::Dynamic& func);
    void addFullscreenListener(const runtime::Dynamic& func);
    void addGameCenterListener(std::int32_t type, const runtime::Dynamic& func);
    void addGameScaleListener(const runtime::Dynamic& func);
    /// Under a control name.
    void addKeyStateListener(const std::string& key, const runtime::Dynamic& func);
    void addMobileAdListener(std::int32_t type, const runtime::Dynamic& func);
    void addMobileKeyboardListener(std::int32_t type, const runtime::Dynamic& func);
    void addMouseDraggedListener(const runtime::Dynamic& func);
    void addMouseMovedListener(const runtime::Dynamic& func);
    void addMouseOverActorListener(ActorPtr a, const runtime::Dynamic& func);
    void addMousePressedListener(const runtime::Dynamic& func);
    void addMouseReleasedListener(const runtime::Dynamic& func);
    /// Drops the listener: touch is not supported.
    void addMultiTouchEndListener(const runtime::Dynamic& func);
    /// Drops the listener: touch is not supported.
    void addMultiTouchMoveListener(const runtime::Dynamic& func);
    /// Drops the listener: touch is not supported.
    void addMultiTouchStartListener(const runtime::Dynamic& func);
    void addPauseListener(const runtime::Dynamic& func);
    /// Under one property name, or two (then it leaves both lists at once).
    void addPropertyChangeListener(const std::string& propertyKey, const runtime::NullableText& propertyKey2,
                                   const runtime::Dynamic& func);
    /// Under two keys: type IDs, or group IDs plus 1000000.
    void addSceneCollisionListener(const runtime::Dynamic& obj, const runtime::Dynamic& obj2,
                                   const runtime::Dynamic& func);
    void addScreenSizeListener(const runtime::Dynamic& func);
    /// Under a Sound, else under a channel number.
    void addSoundListener(const runtime::Dynamic& obj, const runtime::Dynamic& func);
    void addSwipeListener(const runtime::Dynamic& func);
    void addWhenCreatedListener(ActorPtr a, const runtime::Dynamic& func);
    /// A null actor: the own actor, or the engine in a scene script.
    void addWhenDrawingListener(ActorPtr a, const runtime::Dynamic& func);
    void addWhenKilledListener(ActorPtr a, const runtime::Dynamic& func);
    /// Under an ActorType or a Group.
    void addWhenTypeGroupCreatedListener(const runtime::Dynamic& obj, const runtime::Dynamic& func);
    /// Under an ActorType or a Group.
    void addWhenTypeGroupKilledListener(const runtime::Dynamic& obj, const runtime::Dynamic& func);
    /// A null actor: the own actor, or the engine in a scene script.
    void addWhenUpdatedListener(ActorPtr a, const runtime::Dynamic& func);

    // Sound fades, number tweens and the game-centre stand-ins.
    /// Stops the attribute's number tween where it is.
    void abortTweenNumber(const std::string& attributeName);
    /// Time in seconds; 100 percent is full volume.
    static void fadeForAllSounds(double time, double percent);
    static void fadeInForAllSounds(double time);
    static void fadeInSoundOnChannel(std::int32_t channelNum, double time);
    static void fadeOutForAllSounds(double time);
    static void fadeOutSoundOnChannel(std::int32_t channelNum, double time);
    static void fadeSoundOnChannel(std::int32_t channelNum, double time, double percent);
    static std::string gameCenterGetPlayerID();
    static std::string gameCenterGetPlayerName();
    static void gameCenterInitialize();
    static bool gameCenterIsAuthenticated();
    static void gameCenterResetAchievements();
    static void gameCenterShowAchievements();
    static void gameCenterShowBanner(const std::string& title, const std::string& msg);
    static void gameCenterShowLeaderboard(const std::string& categoryID);
    static void gameCenterSubmitAchievement(const std::string& achievementID, double percent);
    static void gameCenterSubmitScore(double score, const std::string& categoryID);
    /// A new empty list on every call.
    static runtime::ListPtr getCompletedGPGQuests();

    // Attaching images, drawing on bitmaps, backgrounds from bitmaps. Positions and sizes of bitmaps are multiplied by
    // Engine::SCALE while imageApiAutoscale is set.
    static void addBackgroundFromImage(BitmapDataPtr img, bool tile, const std::string& layerName, std::int32_t order);
    static void changeBackgroundImage(RegularLayerPtr layer, BitmapDataPtr img);
    /// `pos` 2 puts the image behind the actor's other children.
    static void attachImageToActor(BitmapWrapperPtr img, ActorPtr a, std::int32_t x, std::int32_t y,
                                   std::int32_t pos = 1);
    static void attachImageToHUD(BitmapWrapperPtr img, std::int32_t x, std::int32_t y);
    /// `pos` 2 puts the image behind the layer's other children.
    static void attachImageToLayer(BitmapWrapperPtr img, LayerPtr layer, std::int32_t x, std::int32_t y,
                                   std::int32_t pos = 1);
    static void bringImageBack(BitmapWrapperPtr img);
    static void bringImageForward(BitmapWrapperPtr img);
    static void bringImageToBack(BitmapWrapperPtr img);
    static void bringImagetoFront(BitmapWrapperPtr img);
    static BitmapDataPtr captureScreenshot();
    static void clearFiltersForImage(BitmapWrapperPtr img);
    static void clearImage(BitmapDataPtr img);
    static void clearImagePartially(BitmapDataPtr img, std::int32_t x, std::int32_t y, std::int32_t width,
                                    std::int32_t height);
    static void clearImageUsingMask(BitmapDataPtr dest, BitmapDataPtr mask, std::int32_t x, std::int32_t y);
    static void drawImageOnImage(BitmapDataPtr source, BitmapDataPtr dest, std::int32_t x, std::int32_t y,
                                 const runtime::Dynamic& blendMode);
    static void drawTextOnImage(BitmapDataPtr img, const std::string& text, std::int32_t x, std::int32_t y,
                                FontPtr font);
    /// Duration in seconds.
    static void fadeImageTo(BitmapWrapperPtr img, double value, double duration = 1.0, EasingPtr easing = nullptr);
    /// Always opaque: the alpha byte is overridden.
    static void fillImage(BitmapDataPtr img, std::int32_t color);
    static void filterImage(BitmapDataPtr img, BitmapFilterPtr filter);
    static void flipImageHorizontal(BitmapDataPtr img);
    static void flipImageVertical(BitmapDataPtr img);
    /// A bitmap under "assets/data/", not cached.
    static BitmapDataPtr getExternalImage(const std::string& filename);

    // Scene transitions and colour filters. Colours are 0xAARRGGBB; the default is opaque black.
    static TransitionPtr createBlindsIn(double duration, std::int32_t color = static_cast<std::int32_t>(0xFF000000));
    static TransitionPtr createBlindsOut(double duration, std::int32_t color = static_cast<std::int32_t>(0xFF000000));
    /// `amount` in percent.
    static ColorMatrixFilterPtr createBrightnessFilter(double amount);
    static TransitionPtr createBubblesIn(double duration, std::int32_t color = static_cast<std::int32_t>(0xFF000000));
    static TransitionPtr createBubblesOut(double duration, std::int32_t color = static_cast<std::int32_t>(0xFF000000));
    static TransitionPtr createCircleIn(double duration, std::int32_t color = static_cast<std::int32_t>(0xFF000000));
    static TransitionPtr createCircleOut(double duration, std::int32_t color = static_cast<std::int32_t>(0xFF000000));
    static TransitionPtr createCrossfadeTransition(double duration);
    static TransitionPtr createFadeIn(double duration, std::int32_t color = static_cast<std::int32_t>(0xFF000000));
    static TransitionPtr createFadeOut(double duration, std::int32_t color = static_cast<std::int32_t>(0xFF000000));
    static ColorMatrixFilterPtr createGrayscaleFilter();
    /// `h` in degrees.
    static ColorMatrixFilterPtr createHueFilter(double h);
    static ColorMatrixFilterPtr createNegativeFilter();
    /// The colour is not used.
    static TransitionPtr createPixelizeIn(double duration, std::int32_t color = static_cast<std::int32_t>(0xFF000000));
    /// The colour is not used.
    static TransitionPtr createPixelizeOut(double duration, std::int32_t color = static_cast<std::int32_t>(0xFF000000));
    static TransitionPtr createRectangleIn(double duration, std::int32_t color = static_cast<std::int32_t>(0xFF000000));
    static TransitionPtr createRectangleOut(double duration,
                                            std::int32_t color = static_cast<std::int32_t>(0xFF000000));
    /// `amount` in percent; 100 leaves colours as they are.
    static ColorMatrixFilterPtr createSaturationFilter(double amount);
    static ColorMatrixFilterPtr createSepiaFilter();
    static TransitionPtr createSlideDownTransition(double duration);
    static TransitionPtr createSlideLeftTransition(double duration);
    static TransitionPtr createSlideRightTransition(double duration);
    static TransitionPtr createSlideTransition(double duration, const std::string& direction);
    static TransitionPtr createSlideUpTransition(double duration);
    /// `color` 0xRRGGBB.
    static ColorMatrixFilterPtr createTintFilter(std::int32_t color, double amount = 1.0);

    // The scene, added layers and backgrounds, dynamic tiles, debug drawing.
    static void disableDebugDrawing();
    static void enableDebugDrawing();
    static ActorPtr getCamera();
    /// The ID of the current scene.
    static std::int32_t getCurrentScene();
    static std::string getCurrentSceneName();
    static void addBackground(const std::string& backgroundName, const std::string& layerName, std::int32_t order);
    static void addTileLayer(const std::string& layerName, std::int32_t order);
    static void changeBackground(RegularLayerPtr layer, const std::string& backgroundName);
    /// The invisible static collision actor of a tile placed at run time.
    static void createDynamicTile(B2ShapePtr shape, double x, double y, std::int32_t layerID, double width,
                                  double height);
    /// Duration in seconds.
    static void fadeTileLayerTo(RegularLayerPtr layer, double alphaPct, double duration, EasingPtr easing);
    /// The ID of the bottom layer.
    static std::int32_t getBottomLayer();
    static void enableContinuousCollisions();

    // Making and finding actors, actor types, groups and regions.
    static ActorPtr createActor(ActorTypePtr type, double x, double y, std::int32_t layerID);
    static void createActorInNextScene(ActorTypePtr type, double x, double y, std::int32_t layerID);
    static RegionPtr createBoxRegion(double x, double y, double w, double h);
    static RegionPtr createCircularRegion(double x, double y, double r);
    /// `layerConst`: FRONT, MIDDLE or BACK.
    static ActorPtr createRecycledActor(ActorTypePtr type, double x, double y, std::int32_t layerConst);
    static ActorPtr createRecycledActorOnLayer(ActorTypePtr type, double x, double y, RegularLayerPtr layer);
    static ActorPtr getActor(std::int32_t ID);
    static GroupPtr getActorGroup(std::int32_t ID);
    static runtime::ListPtr getActorsInRegion(RegionPtr r);
    /// The engine's own list, not a copy.
    static runtime::ListPtr getActorsOfType(ActorTypePtr type);
    static ActorTypePtr getActorType(std::int32_t actorTypeID);
    static ActorTypePtr getActorTypeByName(const std::string& typeName);
    static runtime::ListPtr getAllActorTypes();
    static runtime::ListPtr getAllRegions();

    // Tiles and tile layers.
    static TilePtr getTileAt(std::int32_t row, std::int32_t col, RegularLayerPtr layer);
    static std::int32_t getTileColIDAt(std::int32_t row, std::int32_t col, RegularLayerPtr layer);
    static std::string getTileDataAt(std::int32_t row, std::int32_t col, RegularLayerPtr layer);
    static std::string getTileDataForCollision(CollisionPtr event, CollisionPointPtr point);
    static TilePtr getTileForCollision(CollisionPtr event, CollisionPointPtr point);
    static std::int32_t getTileHeight();
    static std::int32_t getTileIDAt(std::int32_t row, std::int32_t col, RegularLayerPtr layer);
    static TileLayerPtr getTileLayerAt(RegularLayerPtr layer);
    /// The layer's alpha times 100.
    static double getTileLayerOpacity(RegularLayerPtr layer);
    /// The cell of a position: axis 0 divides by the tile width, any other by the height.
    static std::int32_t getTilePosition(const runtime::Dynamic& axis, double val);
    static std::int32_t getTilesetIDAt(std::int32_t row, std::int32_t col, RegularLayerPtr layer);
    static std::int32_t getTilesetIDByName(const std::string& tilesetName);
    static std::int32_t getTileWidth();
    static void hideTileLayer(RegularLayerPtr layer);
    static void removeTileAt(std::int32_t row, std::int32_t col, RegularLayerPtr layer);
    static void setTileAt(std::int32_t row, std::int32_t col, RegularLayerPtr layer, std::int32_t tilesetID,
                          std::int32_t tileID);
    static void showTileLayer(RegularLayerPtr layer);
    /// A null layer: any interactive layer.
    static bool tileCollisionAt(std::int32_t row, std::int32_t col, RegularLayerPtr layer);
    static bool tileExistsAt(std::int32_t row, std::int32_t col, RegularLayerPtr layer);

    // Making and editing bitmaps, moving image instances, atlas requests.
    static BitmapDataPtr getImageForActor(ActorPtr a);
    /// -1 when the image is not attached.
    static std::int32_t getOrderForImage(BitmapWrapperPtr img);
    static BitmapDataPtr getSubImage(BitmapDataPtr img, std::int32_t x, std::int32_t y, std::int32_t width,
                                     std::int32_t height);
    static void growImageTo(BitmapWrapperPtr img, double scaleX = 1.0, double scaleY = 1.0, double duration = 1.0,
                            EasingPtr easing = nullptr);
    static BitmapDataPtr imageFromText(const std::string& text);
    /// The colour 0xRRGGBB, without alpha.
    static std::int32_t imageGetPixel(BitmapDataPtr img, std::int32_t x, std::int32_t y);
    static void imageSetPixel(BitmapDataPtr img, std::int32_t x, std::int32_t y, std::int32_t color);
    static void imageSwapColor(BitmapDataPtr img, std::int32_t originalColor, std::int32_t newColor);
    /// Width, height and the base-64 pixels, separated by ";".
    static std::string imageToText(BitmapDataPtr img);
    static void loadImageFromURL(const std::string& url, const runtime::Dynamic& onComplete);
    static void moveImageBy(BitmapWrapperPtr img, double x, double y, double duration = 1.0,
                            EasingPtr easing = nullptr);
    static void moveImageTo(BitmapWrapperPtr img, double x, double y, double duration = 1.0,
                            EasingPtr easing = nullptr);
    static BitmapDataPtr newImage(std::int32_t width, std::int32_t height);
    static void removeImage(BitmapWrapperPtr img);
    static BitmapDataPtr resizeImage(BitmapDataPtr img, double xScale = 1.0, double yScale = 1.0,
                                     bool smoothing = true);
    static void retainImageUsingMask(BitmapDataPtr dest, BitmapDataPtr mask, std::int32_t x, std::int32_t y);
    static void setFilterForImage(BitmapWrapperPtr img, BitmapFilterPtr filter);
    static void setOrderForImage(BitmapWrapperPtr img, std::int32_t order);
    static void setOriginForImage(BitmapWrapperPtr img, double x, double y);
    static void setXForImage(BitmapWrapperPtr img, double x);
    static void setYForImage(BitmapWrapperPtr img, double y);
    /// Angles in degrees.
    static void spinImageBy(BitmapWrapperPtr img, double angle, double duration = 1.0, EasingPtr easing = nullptr);
    /// Angles in degrees.
    static void spinImageTo(BitmapWrapperPtr img, double angle, double duration = 1.0, EasingPtr easing = nullptr);
    static std::string toBase64(const std::vector<std::uint8_t>& bytes);
    /// Loaded with the next scene.
    static void loadAtlas(std::int32_t atlasID);
    /// Left out of the next scene.
    static void unloadAtlas(std::int32_t atlasID);

    // Sounds on the 32 channels. Positions and lengths in milliseconds.
    /// Milliseconds.
    static double getPositionForChannel(std::int32_t channelNum);
    static SoundPtr getSound(std::int32_t soundID);
    static SoundPtr getSoundByName(const std::string& soundName);
    /// Milliseconds.
    static double getSoundLength(SoundPtr clip);
    /// Milliseconds.
    static double getSoundLengthForChannel(std::int32_t channelNum);
    /// On the first free channel.
    static void loopSound(SoundPtr clip);
    static void loopSoundOnChannel(SoundPtr clip, std::int32_t channelNum);
    /// No effect.
    static void mute();
    static void pauseSoundOnChannel(std::int32_t channelNum);
    /// Once, on the first free channel.
    static void playSound(SoundPtr clip);
    static void playSoundOnChannel(SoundPtr clip, std::int32_t channelNum);
    static void resumeSoundOnChannel(std::int32_t channelNum);
    static void setPanningForChannel(double pan, std::int32_t channelNum);
    static void setPositionForChannel(std::int32_t channelNum, std::int32_t position);
    static void setVolumeForAllSounds(double volume);
    static void setVolumeForChannel(double volume, std::int32_t channelNum);
    static void stopAllSounds();
    static void stopSoundOnChannel(std::int32_t channelNum);
    /// No effect.
    static void unmute();

    // Game attributes, scene behaviour values and saving.
    static runtime::Dynamic getGameAttribute(const std::string& name);
    static runtime::Dynamic getValueForScene(const std::string& behaviorName, const std::string& attributeName);
    static void setGameAttribute(const std::string& name, const runtime::Dynamic& value);
    static void setValueForScene(const std::string& behaviorName, const std::string& attributeName,
                                 const runtime::Dynamic& value);
    static runtime::Dynamic loadData(const std::string& fileName, const std::string& tag,
                                     const runtime::Dynamic& onComplete);
    static void loadGame(const std::string& fileName, const runtime::Dynamic& onComplete);
    static void saveData(const std::string& fileName, const std::string& tag, const runtime::Dynamic& value,
                         const runtime::Dynamic& onComplete);
    static void saveGame(const std::string& fileName, const runtime::Dynamic& onComplete);
    static bool hasValue(const runtime::Dynamic& o);

    // Layer settings, the background colour and the drawing layer.
    /// A second colour other than -2 (transparent) gives a gradient.
    static void setColorBackground(std::int32_t color, std::int32_t color2 = -2);
    /// The ID of the middle layer.
    static std::int32_t getMiddleLayer();
    /// The ID of the top layer.
    static std::int32_t getTopLayer();
    static void setBlendModeForLayer(RegularLayerPtr layer, const runtime::Dynamic& mode);
    static void setDrawingLayer(RegularLayerPtr layer);
    static void setDrawingLayerToActorLayer(ActorPtr a);
    static void setDrawingLayerToSceneLayer();
    static void setScrollFactorForLayer(RegularLayerPtr layer, double scrollX, double scrollY);
    /// A null layer: every background layer.
    static void setScrollSpeedForBackground(RegularLayerPtr layer, double xSpeed, double ySpeed);

    // Scene, screen, actor and region queries and scene switching.
    /// The group of one side of a collision.
    GroupPtr internalGetGroup(const runtime::Dynamic& actor, const runtime::Dynamic& shape,
                              const runtime::Dynamic& event);
    static bool isTransitioning();
    /// The group of that name, else the group with ID 3.
    static GroupPtr getGroupByName(const std::string& groupName);
    static ActorPtr getLastCreatedActor();
    static RegionPtr getLastCreatedRegion();
    static RegionPtr getRegion(std::int32_t regionID);
    static bool isInRegion(ActorPtr a, RegionPtr r);
    /// Turns continuous collision on for the actor.
    static void makeActorNotPassThroughTerrain(ActorPtr a);
    /// Turns continuous collision off for the actor.
    static void makeActorPassThroughTerrain(ActorPtr a);
    static void recycleActor(ActorPtr a);
    static void removeRegion(std::int32_t regionID);
    /// 0 when no scene has the name.
    static std::int32_t getIDForScene(const std::string& sceneName);
    static ScenePtr getScene();
    static std::int32_t getSceneHeight();
    static std::int32_t getSceneWidth();
    static std::int32_t getScreenHeight();
    static std::int32_t getScreenWidth();
    /// Left edge of the view in scene pixels.
    static double getScreenX();
    static double getScreenXCenter();
    /// Top edge of the view in scene pixels.
    static double getScreenY();
    static double getScreenYCenter();
    static std::int32_t getStageHeight();
    static std::int32_t getStageWidth();
    static void reloadCurrentScene(TransitionPtr leave, TransitionPtr enter);
    static void setOffscreenTolerance(double top, double left, double bottom, double right);
    static void switchScene(std::int32_t sceneID, TransitionPtr leave, TransitionPtr enter);
    static FontPtr getFont(std::int32_t fontID);

    // Input state.
    static double getMousePressedX();
    static double getMousePressedY();
    static double getMouseReleasedX();
    static double getMouseReleasedY();
    static double getMouseWorldX();
    static double getMouseWorldY();
    static double getMouseX();
    static double getMouseY();
    static void hideCursor();
    static bool isCtrlDown();
    static bool isKeyDown(const std::string& controlName);
    static bool isKeyPressed(const std::string& controlName);
    static bool isKeyReleased(const std::string& controlName);
    static bool isMouseDown();
    static bool isMousePressed();
    static bool isMouseReleased();
    static bool isShiftDown();
    static void showCursor();
    static void simulateKeyPress(const std::string& controlName);
    static void simulateKeyRelease(const std::string& controlName);

    // Timed tasks, messages to the scene's behaviours and property changes.
    /// Calls the property-change listeners of the name.
    void propertyChanged(const std::string& propName, const runtime::Dynamic& value);
    /// The field that nameMap gives for a display name, else the name itself.
    std::string toInternalName(const std::string& displayName);
    static bool isBehaviorEnabledForScene(const std::string& behaviorName);
    static bool sceneHasBehavior(const std::string& behaviorName);
    static runtime::Dynamic sayToScene(const std::string& behaviorName, const std::string& msg, runtime::ListPtr args);
    static runtime::Dynamic shoutToScene(const std::string& msg, runtime::ListPtr args);
    /// A one-shot task after `delay` milliseconds.
    static TimedTaskPtr runLater(double delay, const runtime::Dynamic& toExecute, ActorPtr actor);
    /// A task every `interval` milliseconds.
    static TimedTaskPtr runPeriodically(double interval, const runtime::Dynamic& toExecute, ActorPtr actor);
    /// The class-level fields back to their start values, for a game reload.
    static void resetStatics();

    // Pausing, tweens, the screen shake, gravity and units, random numbers and comparisons.
    /// Pauses every tween of attributeTweens.
    void pauseTweens();
    /// Tweens the behaviour's numeric field; duration in seconds.
    void tweenNumber(const std::string& attributeName, double toValue, double duration = 1.0, EasingPtr ease = nullptr);
    void unpauseTweens();
    /// Milliseconds per update step.
    static std::int32_t getStepSize();
    static void pause();
    /// Sets the engine's paused flag only.
    static void pauseAll();
    /// Stored only; nothing reads it.
    static void setTimeScale(double scale);
    static void unpause();
    /// Clears the engine's paused flag only.
    static void unpauseAll();
    /// Duration in seconds.
    static void startShakingScreen(double intensity = 0.05, double duration = 0.5);
    static void stopShakingScreen();
    static B2Vec2Ptr getGravity();
    /// In physics units.
    static void setGravity(double x, double y);
    static double toPhysicalUnits(double value);
    static double toPixelUnits(double value);
    static bool isPrimitive(const runtime::Dynamic& o);
    /// Every random draw of the game comes from one generator: the
    /// behaviours', the brains', the screen shake's and the transitions'.
    static double randomFloat();
    /// Seeds that generator, so that a run given the same seed and the same
    /// input plays the same frames (the stress player's replay).
    static void seedRandom(std::uint32_t seed);
    static double randomFloatBetween(double low, double high);
    /// Both bounds included.
    static std::int32_t randomInt(std::int32_t low, std::int32_t high);
    static bool sameAs(const runtime::Dynamic& o, const runtime::Dynamic& o2);
    static bool sameAsAny(const runtime::Dynamic& o, const runtime::Dynamic& one, const runtime::Dynamic& two);
    static bool strCompare(const std::string& one, const std::string& two, std::int32_t whichWay);
    static bool strCompareAfter(const std::string& one, const std::string& two);
    static bool strCompareBefore(const std::string& one, const std::string& two);

    // Outside services (stand-ins that do nothing here) and web addresses.
    static void hideKeyboard();
    static void setKeyboardText(const std::string& text);
    static void showKeyboard();
    static void toggleFullScreen();
    static bool getGPGConnectionInfo(std::int32_t info);
    static void incrementGPGAchievement(const std::string& id, std::int32_t amount);
    static void initGooglePlayGames();
    static std::int32_t kongregateGetUserID();
    static std::string kongregateGetUsername();
    static void kongregateInitAPI();
    static bool kongregateIsGuest();
    static void kongregateSubmitStat(const std::string& name, double stat);
    static void newgroundsHelper(MouseEventPtr event);
    static void newgroundsSetMedalPosition(std::int32_t x, std::int32_t y);
    static void newgroundsShowAd();
    static void newgroundsShowScore(const std::string& boardName);
    static void newgroundsSubmitScore(const std::string& boardName, double value);
    static void newgroundsUnlockMedal(const std::string& medalName);
    static void openURLInBrowser(const std::string& url);
    /// Posts the data as form variables; a null handler takes defaultURLHandler.
    static void postToURL(const std::string& url, const runtime::NullableText& data, const runtime::Dynamic& fn);
    static void setIconBadgeNumber(std::int32_t n);
    static void showAlert(const std::string& title, const std::string& msg);
    static void showGPGAchievements();
    static void showGPGLeaderboard(const std::string& id);
    static void showGPGLeaderboards();
    static void showGPGQuests();
    /// Opens a share page in the browser.
    static void simpleTweet(const std::string& message, const std::string& url);
    static void stopGooglePlayGames();
    static void submitGPGScore(const std::string& id, std::int32_t score);
    static void unlockGPGAchievement(const std::string& id);
    static void updateGPGEvent(const std::string& id, std::int32_t amount);
    static void vibrate(std::optional<double> time);
    /// A GET request; a null handler takes defaultURLHandler.
    static void visitURL(const std::string& url, const runtime::Dynamic& fn);

    /// The behaviour scripts alive now.
    static long liveCount() { return utils::LiveCount<Script>::live(); }

private:
    utils::LiveCount<Script> liveCount_;
};

using ScriptPtr = std::shared_ptr<Script>;

}  // namespace com::corvex::behavior
