// Construction, the start of a game and the reset for a reload.

#include <functional>

#include "com/corvex/config/Config.h"
#include "com/corvex/Data.h"
#include "com/corvex/Engine.h"
#include "com/corvex/input/Input.h"
#include "com/corvex/Universal.h"
#include "com/corvex/behavior/Script.h"
#include "com/corvex/event/EventMaster.h"
#include "com/corvex/graphics/EngineScaleUpdateListener.h"
#include "com/corvex/graphics/G.h"
#include "com/corvex/graphics/GLUtil.h"
#include "com/corvex/graphics/shaders/PostProcess.h"
#include "com/corvex/host/StageInputHost.h"
#include "com/corvex/models/GameModel.h"
#include "com/corvex/models/SoundChannel.h"
#include "com/corvex/models/scene/Layer.h"
#include "com/corvex/utils/ToInt32.h"
#include "platform/display/Event.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "runtime/Failure.h"
#include "runtime/Trace.h"

namespace com::corvex {

// Brings an engine from construction to its first drawn scene and takes it down again. create
// makes the shared object, publishes it through the engine pointers, hooks it to the stage and
// calls begin, which connects input, builds the display layers and loads the first scene. Stage
// events arrive through the handlers recorded in stageHandlers_, which detachFromStage and
// stopFrames take off again. tearDown ends one engine, while resetStatics puts the shared settings
// back to their defaults and must run before the next engine is constructed, because the
// constructor already writes some of them.
Engine::Engine(std::shared_ptr<Universal> rootObject) {
    isFullScreen = false;
    ignoreResize = false;
    keyPollOccurred = false;
    sceneInitialized = false;
    isHUDZoomable = false;
    zoomMultiplier = 1.0;

    graphics::GLUtil::initialize();
    if (graphics::shaders::PostProcess::get_isSupported()) shaderLayer = std::make_shared<platform::Sprite>();

    if (rootObject) {
        rootObject->setMouseChildren(false);
        rootObject->setMouseEnabled(false);
    }
    // The flag is raised here but not lowered when debugDraw is off; resetStatics is what clears
    // it between engines.
    if (Config::debugDraw) DEBUG_DRAW = true;
    root = std::move(rootObject);
    isFullScreen = Config::startInFullScreen;
    if (root) {
        // Both pairs start equal, which matches the zoomMultiplier of 1.0 set above. Without a
        // root the scales and offsets keep the values they had before.
        screenScaleX = unzoomedScaleX = root->scaleX();
        screenScaleY = unzoomedScaleY = root->scaleY();
        screenOffsetX = utils::toInt32(root->x());
        screenOffsetY = utils::toInt32(root->y());
    }
    NO_PHYSICS = Config::physicsMode == 1;
}

// The stage holds its own references to the handlers, so they would stay registered after the
// engine is gone if they were not removed here.
Engine::~Engine() { detachFromStage(); }

// Attaching and beginning cannot move into the constructor: both use shared_from_this, which needs
// a shared_ptr that already owns the engine. The engine pointers are set first, so code reached
// from begin can already find this engine.
EnginePtr Engine::create(std::shared_ptr<Universal> rootObject) {
    auto e = std::make_shared<Engine>(std::move(rootObject));
    engine = e;
    behavior::Script::engine = e;
    e->attachToStage();
    e->begin(Config::initSceneID);
    return e;
}

// Detaching first makes a repeated call harmless: each event type has one handler, not two.
// Without a stage the engine simply stays detached.
void Engine::attachToStage() {
    detachFromStage();
    if (!stage) return;
    std::weak_ptr<Engine> self = std::static_pointer_cast<Engine>(shared_from_this());
    auto on = [&](const char* type, std::function<void(Engine&, EventPtr)> handler) {
        // The handler holds the engine weakly, so the stage does not keep it alive, and locks it
        // for the length of the call. The event pointer it passes on owns nothing and must not be
        // kept after the handler returns.
        auto fn = std::make_shared<platform::EventDispatcher::Listener>([self, handler](platform::Event& ev) {
            if (auto e = self.lock()) {
                // The handlers take the event shared; the platform lends it.
                handler(*e, EventPtr(std::shared_ptr<platform::Event>{}, &ev));
            }
        });
        stage->addEventListener(type, fn);
        // Removal needs the very same type and listener pair, so it is recorded here.
        stageHandlers_.emplace_back(type, fn);
    };
    on(platform::Event::ENTER_FRAME, &Engine::onUpdate);
    on(platform::Event::DEACTIVATE, &Engine::onFocusLost);
    on(platform::Event::ACTIVATE, &Engine::onFocus);
    on(platform::Event::RESIZE, &Engine::onWindowResize);
    // The window's own notifications reach the stage after its display state.
    on(platform::Event::WINDOW_RESTORE, [](Engine& e, EventPtr) { e.onWindowRestore(); });
    on(platform::Event::WINDOW_MAXIMIZE, [](Engine& e, EventPtr) { e.onWindowMaximize(); });
    on(platform::Event::WINDOW_FULLSCREEN, [](Engine& e, EventPtr) { e.onWindowFullScreen(); });
    attachedStage_ = stage;
}

// Works on the stage that was attached, not on the current stage pointer, which may have changed
// since. If that stage is already destroyed, just the records are dropped.
void Engine::detachFromStage() {
    if (auto s = attachedStage_.lock()) {
        for (auto& [type, fn] : stageHandlers_) s->removeEventListener(type, fn);
    }
    stageHandlers_.clear();
    attachedStage_.reset();
}

void Engine::tearDown() {
    if (tornDown_) return;
    tornDown_ = true;
    frameStopped = true;
    detachFromStage();
    // During a frame the scene is still in use, so cleanup is put off and tearDownPending_ records
    // that it is owed. The handlers are already gone and frameStopped is set by then.
    if (inFrame_) {
        tearDownPending_ = true;
        return;
    }
    finishTearDown();
}

void Engine::finishTearDown() {
    tearDownPending_ = false;
    // Nothing of a transition in progress stays behind either.
    leave = nullptr;
    enter = nullptr;
    sceneInitialized = false;
    sceneToLoad_ = false;
    // A failure in cleanup is traced and swallowed so that the scene is still released below.
    try {
        cleanup();
    } catch (const runtime::Failure& f) {
        RUNTIME_TRACE("Engine tear-down: " + f.text());
    } catch (const std::exception& e) {
        RUNTIME_TRACE(std::string("Engine tear-down: ") + e.what());
    }
    scene = nullptr;
}

// Takes off the frame handler alone; focus, resize and window handlers stay registered until
// detachFromStage.
void Engine::stopFrames() {
    frameStopped = true;
    auto s = attachedStage_.lock();
    for (auto it = stageHandlers_.begin(); it != stageHandlers_.end(); ++it) {
        if (it->first != platform::Event::ENTER_FRAME) continue;
        if (s) s->removeEventListener(it->first, it->second);
        stageHandlers_.erase(it);
        // The erase has invalidated the iterator, so the loop must end here.
        break;
    }
}

void Engine::connectInput() {
    // A host that is already set is kept and just gets the listeners again. One is built when
    // there is none and a stage exists; with neither, nothing is connected.
    auto h = inputHost_;
    if (!h && stage) {
        auto stageHost = std::make_shared<host::StageInputHost>(stage, root);
        std::weak_ptr<Engine> self = std::static_pointer_cast<Engine>(shared_from_this());
        // The host asks for the flag at the time of the poll. The weak pointer avoids an ownership
        // cycle, as the engine owns the host, and a vanished engine answers false.
        stageHost->pollOccurred = [self] {
            auto e = self.lock();
            return e && e->keyPollOccurred;
        };
        h = stageHost;
        inputHost_ = h;
        Input::setHost(h);
    }
    if (!h) return;
    shareScreenWithInput();
    auto& l = h->listeners;
    l.whenKeyPressedListeners = whenKeyPressedListeners;
    l.whenAnyKeyPressedListeners = whenAnyKeyPressedListeners;
    l.whenAnyKeyReleasedListeners = whenAnyKeyReleasedListeners;
    l.whenAnyGamepadPressedListeners = whenAnyGamepadPressedListeners;
    l.whenAnyGamepadReleasedListeners = whenAnyGamepadReleasedListeners;
    l.whenSwipedListeners = whenSwipedListeners;
    l.whenMTStartListeners = whenMTStartListeners;
    l.whenMTDragListeners = whenMTDragListeners;
    l.whenMTEndListeners = whenMTEndListeners;
}

// Offsets and scales are passed by value, so this must be called again whenever they change. A
// missing host, or one of another kind, is left alone.
void Engine::shareScreenWithInput() {
    if (auto* stageHost = dynamic_cast<host::StageInputHost*>(inputHost_.get())) {
        stageHost->offsetX = screenOffsetX;
        stageHost->offsetY = screenOffsetY;
        stageHost->scaleX = screenScaleX;
        stageHost->scaleY = screenScaleY;
    }
}

void Engine::begin(std::int32_t initSceneID) {
    loadedAtlases = std::make_shared<runtime::IntMap>();
    atlasesToLoad = std::make_shared<runtime::IntMap>();
    atlasesToUnload = std::make_shared<runtime::IntMap>();

    connectInput();
    Input::enable();
    Input::define(INTERNAL_SHIFT, {16});
    Input::define(INTERNAL_CTRL, {17});

    landscape = Config::landscape;

    screenWidth = utils::toInt32(Universal::logicalWidth);
    screenHeight = utils::toInt32(Universal::logicalHeight);
    // An odd size gives a half before the conversion to a whole number: 641 / 2.0 is 320.5.
    screenWidthHalf = utils::toInt32(screenWidth / 2.0);
    screenHeightHalf = utils::toInt32(screenHeight / 2.0);

    Data::get();
    auto model = models::GameModel::get();
    model->loadScenes();

    if (model->atlases) {
        for (auto& [id, v] : *model->atlases) {
            auto atlas = v.objectAs<models::Atlas>();
            // Atlases marked for all scenes are queued before loadScene runs below. Keying by ID
            // keeps one entry per atlas, and values that are not an Atlas are skipped.
            if (atlas && atlas->allScenes) (*atlasesToLoad)[atlas->ID] = runtime::Dynamic(atlas->ID);
        }
    }

    g = std::make_shared<graphics::G>();
    started = true;

    tileUpdated = false;
    shakeTimer = 0;
    shakeIntensity = 0.01;
    isShaking = false;
    leave = nullptr;
    enter = nullptr;
    cameraX = 0;
    cameraY = 0;
    acc = 0;
    lastTime = getTimer();
    sceneWidth = utils::toInt32(Universal::logicalWidth);
    sceneHeight = utils::toInt32(Universal::logicalHeight);

    colorLayer = std::make_shared<platform::Shape>();
    master = std::make_shared<platform::Sprite>();
    hudLayer = std::make_shared<models::scene::Layer>(-1, "__hud__", -1, 0, 0, 1.0, std::nullopt, nullptr);
    transitionLayer = std::make_shared<platform::Sprite>();
    debugLayer = std::make_shared<platform::Sprite>();
    if (root) {
        // Children added later are drawn above earlier ones, so this order is the stacking order:
        // colour at the back, then the scene, HUD, transitions and debug drawing. The optional
        // shader and mask layers go on top.
        root->addChild(colorLayer);
        root->addChild(master);
        root->addChild(hudLayer);
        root->addChild(transitionLayer);
        root->addChild(debugLayer);
        if (shaderLayer) root->addChild(shaderLayer);
        if (root->maskLayer) root->addChild(root->maskLayer);
    }

    actorsToCreateInNextScene = std::make_shared<runtime::List>();
    gameAttributes = std::make_shared<runtime::TextMap>();

    setStatsVisible(Config::showConsole);

    if (model->gameAttributes) {
        // The values go into a fresh map, so setting an attribute during play does not replace the
        // entry in the model.
        for (auto& [name, value] : *model->gameAttributes) (*gameAttributes)[name] = value;
    }

    auto self = std::static_pointer_cast<Engine>(shared_from_this());
    channels = std::make_shared<runtime::List>();
    channels->reserve(32);
    // Channels are numbered 0 to 31, matching their place in the list.
    for (std::int32_t i = 0; i < 32; ++i)
        channels->push_back(runtime::Dynamic(std::make_shared<models::SoundChannel>(self, i)));

    sceneToEnter = initSceneID;
    loadScene(initSceneID);
    sceneInitialized = true;
    // A frame may be shown before the engine hears its first frame event (it
    // often starts inside one): the scene's tiles and drawings stand from
    // the start, as they do after a scene switch.
    if (!frameStopped && scene) draw();
}

void Engine::resetStatics() {
    // This has to come before engine and stage are cleared below, since both are needed to find
    // the handlers and the stats display.
    if (auto e = engine) {
        e->detachFromStage();
        if (e->stats && stage) stage->removeChild(e->stats.get());
    }
    NO_PHYSICS = false;
    DEBUG_DRAW = false;
    IMG_BASE.clear();
    SCALE = 1.0;
    checkedWideScreen = false;
    isStandardIOS = false;
    isExtendedIOS = false;
    isIPhone6 = false;
    isIPhone6Plus = false;
    isTabletIOS = false;
    engine = nullptr;
    landscape = false;
    cameraX = 0;
    cameraY = 0;
    screenScaleX = 0;
    screenScaleY = 0;
    unzoomedScaleX = 0;
    unzoomedScaleY = 0;
    screenOffsetX = 0;
    screenOffsetY = 0;
    screenWidth = 0;
    screenHeight = 0;
    sceneWidth = 0;
    sceneHeight = 0;
    screenWidthHalf = 0;
    screenHeightHalf = 0;
    paused = false;
    started = false;
    // A new queue replaces the old one, so events still waiting are dropped.
    events = std::make_shared<event::EventMaster>();
    ITERATIONS = 3;
    physicsScale = 10.0;
    paddingLeft = 0;
    paddingRight = 0;
    paddingTop = 0;
    paddingBottom = 0;
    ngID = runtime::NullableText(std::string());
    ngKey = runtime::NullableText(std::string());
    movieClip = nullptr;
    stage = nullptr;
    STEP_SIZE = 10;
    MS_PER_SEC = 1000;
    elapsedTime = 0;
    timeScale = 1.0;
    totalElapsedTime = 0;
    debug = false;
    debugDrawer = nullptr;
}

// Can be handed any display object; those that are not scale listeners, and null, are passed over.
void Engine::scaleUpdateVisitor(std::shared_ptr<platform::DisplayObject> object) {
    if (auto* l = dynamic_cast<graphics::EngineScaleUpdateListener*>(object.get())) l->updateScale();
}

}  // namespace com::corvex
