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
    {"com.corvex.utils.Utils", "",
     "width height bounds stage elapsed rate time _time _updateTime _renderTime _gameTime _flashTime "
     "_seed _getSeed volume _volume pan _pan _soundTransform camera point point2 zero rect matrix sprite "
     "collision cloner _bitmap "
     "angle angleXY anchorTo approach clamp clampInRect distance distanceSquared distanceRectPoint "
     "distanceRects getAnchorPoint lerp rotateAround scale scaleClamp sign stepTowards "
     "colorLerp convertColor getRed getGreen getBlue getColorRGB setCamera resetCamera "
     "removeAllChildren removeAllTiles applyToAllChildren demouse "
     "indexOf contains removeValueFromArray clear next prev swap frames copyMap mapCount "
     "mapContainsValue mapToList timeFlag set_time get_volume set_volume get_pan set_pan toBoolean "
     "resetStatics "
     "saveToSharedObject loadFromSharedObject flushSharedObject saveMap loadMap "
     "convertLegacySharedObject clone getConfigText getConfigBytes getConfigBitmap loadText loadBytes "
     "loadBitmapData saveImage"},
    {"com.corvex.utils.LazyStringMap", "map initializer get set exists remove keys iterator", ""},
    {"com.corvex.utils.LazyIntMap", "map initializer get set exists remove keys iterator", ""},
    {"com.corvex.utils.ToolsetInterface",
     "socket hscript waiting readingHeader currentHeader bytes bytesExpected "
     "configureListeners unconfigureListeners connectHandler closeHandler ioErrorHandler "
     "securityErrorHandler socketDataHandler sendData sendBinaryData generateHTTPHeader createPacket "
     "parseHeader packetReady",
     "instance connected ready paused wasPaused traceQueue assetUpdatedListeners INT_LENGTH "
     "cancelConnection preloadedUpdate resetStatics onModifiedAsset addAssetUpdatedListener "
     "removeAssetUpdatedListener clearAssetUpdatedListeners gciTrace imageTrace pause"},
    {"com.corvex.utils.HscriptRunner", "parser interp execute registerVar", ""},
    {"com.corvex.utils.Assets", "",
     "modifiedAssetCache getBitmapData getBytes getSound getText getPath updateAsset"},
    {"com.corvex.utils.RGB", "r g b set getR8 getG8 getB8 get24 set24 copy lerp",
     "getR getG getB getRf getGf getBf setR setG setB setRf setGf setBf setRGBi setRGBf"},
    {"com.corvex.utils.ARGB", "a r g b set getA8 getR8 getG8 getB8 get24 get32 set24 set32 copy lerp",
     "getA getR getG getB getAf getRf getGf getBf getRGB setA setR setG setB setAf setRf setGf setBf "
     "setARGBi setARGBf setRGB toARGB"},
    {"com.corvex.utils.Mathematics", "", "clamp fclamp round"},
    {"com.corvex.utils.PolyDecompBayazit",
     "points at isReflex decompose polyFromRange combineClosePoints combineColinearPoints makeCCW",
     "create area left leftOn right rightOn sqdist getIntersection"},
    {"com.corvex.utils.ColorMatrix",
     "m11 m12 m13 m14 m15 m21 m22 m23 m24 m25 m31 m32 m33 m34 m35 m41 m42 m43 m44 m45 "
     "matrix preHue postHue hueInitialized "
     "identity set mul toArray getFilter transformVector applyMatrix "
     "adjustBrightness adjustBrightnessRGB adjustContrast adjustContrastRGB adjustAlphaContrast "
     "adjustSaturation adjustHue colorize desaturate average averageRGB2Alpha luminance2Alpha rgb2Alpha "
     "invert invertAlpha setAlpha threshold thresholdAlpha setMultiplicators setChannels "
     "applyColorDeficiency clearChannels "
     "initHue rotateHue rotateRed rotateGreen rotateBlue shearRed shearGreen shearBlue",
     "LUMA_R LUMA_G LUMA_B LUMA_R2 LUMA_G2 LUMA_B2 INV3 mulMatrixMatrix blendMatrixMatrix"},
};

// Game, scene and layer model: resources, backgrounds, actor types,
// sprites, tiles and layers, scenes and their records.
const ByNameRow modelsRows[] = {
    {"com.corvex.models.Resource", "ID atlasID name sID toString loadGraphics unloadGraphics reloadGraphics isAtlasActive",
     ""},
    {"com.corvex.models.Font",
     "font fontScale letterSpacing isDefault graphicsLoaded getHeight isBitmapFont setLetterSpacing loadGraphics "
     "unloadGraphics reloadGraphics ID atlasID name sID toString isAtlasActive",
     "defaultFont resetStatics"},
    {"com.corvex.models.Sound",
     "streaming looping panning volume ext src getStreamingSource play loop stopInstances loadGraphics unloadGraphics "
     "reloadGraphics ID atlasID name",
     ""},
    {"com.corvex.models.SoundChannel",
     "currentSource currentSound currentClip volume panning channelNum looping paused position engine tweenVolume "
     "playSound loopSound stopSound setPause setVolume setPanning fadeInSound fadeOutSound fadeSound looped stopped "
     "tweenUpdated",
     "masterVolume muted resetStatics"},
    {"com.corvex.models.PhysicsMode", "", "fromInt fromString toString _new"},
    {"com.corvex.models.Background", "update draw ID name atlasID", ""},
    {"com.corvex.models.background.ColorBackground", "bgColor update draw loadGraphics reloadGraphics ID name",
     "WHITE TRANSPARENT"},
    {"com.corvex.models.background.GradientBackground", "topColor bottomColor update draw loadGraphics ID name", ""},
    {"com.corvex.models.background.ImageBackground",
     "currFrame currTime img frames durations parallaxX parallaxY repeats repeated graphicsLoaded loadGraphics "
     "unloadGraphics reloadGraphics drawRepeated update draw ID atlasID name isAtlasActive",
     ""},
    {"com.corvex.models.background.ScrollingBackground",
     "xVelocity yVelocity update draw drawRepeated img frames durations parallaxX parallaxY repeats loadGraphics", ""},
    {"com.corvex.models.GameModel",
     "groups groupsCollidesWith collisionGroups gameAttributes shapes atlases scenes autotileFormats loadScenes "
     "readShapes readGroups readAtlases readAutotileFormats readCollisionGroups",
     "get instance resetStatics collisionMap readGameAttributes"},
    {"com.corvex.models.GroupDef", "ID name", ""},
    {"com.corvex.models.CollisionGroupDef", "group1 group2", ""},
    {"com.corvex.models.Atlas", "ID name allScenes active members", ""},
    {"com.corvex.models.Scene",
     "ID name sceneWidth sceneHeight tileWidth tileHeight gravityX gravityY eventID colorBackground layers actors "
     "behaviorValues atlases retainsAtlases wireframes joints regions terrainRegions animatedTiles shapeList currW "
     "currH getID unload load readActors readActorInstance readAllLayers readColorBackground readAtlases readJoints "
     "readRegions readRegion readTerrainRegions readTerrainRegion addPolygonRegion addPolygonTerrain "
     "readWireframes",
     "MAX_VERTICES"},
    {"com.corvex.models.actor.ActorType",
     "groupID spriteID behaviorValues physicsMode autoScale pausable ignoreGravity toString loadGraphics "
     "unloadGraphics reloadGraphics isAtlasActive ID atlasID name sID",
     ""},
    {"com.corvex.models.actor.Sprite",
     "defaultAnimation animations readableImages width height loadGraphics unloadGraphics reloadGraphics ID atlasID "
     "name",
     ""},
    {"com.corvex.models.actor.Animation",
     "animID animName parent simpleShapes physicsShapes looping sync durations frames frameWidth frameHeight originX "
     "originY sharedTimer sharedFrameIndex imgWidth imgHeight frameCount framesAcross framesDown graphicsLoaded "
     "loadGraphics unloadGraphics checkImageReadable update",
     "UNLOADED allAnimations updateAll resetStatics"},
    {"com.corvex.models.scene.Tileset",
     "framesAcross framesDown tileWidth tileHeight tiles readableImages graphicsLoaded pixels flTileset sheetMap "
     "loadGraphics unloadGraphics reloadGraphics setupFLTileset convertPixels getImageSourceForTile ID atlasID name",
     "temp"},
    {"com.corvex.models.scene.Tile",
     "tileID collisionID metadata frameIndex parent autotileFormat autotiles autotileMergeSet pixels durations frames "
     "currFrame currTime updateSource data update getSource sourceRect loadGraphics unloadGraphics "
     "loadAnimationPixels createAutotileAnimations",
     "dummyRect"},
    {"com.corvex.models.scene.Autotile", "",
     "NO_AUTOTILE_DATA CORNER_TL CORNER_TR CORNER_BR CORNER_BL SIDE_L SIDE_T SIDE_R SIDE_B"},
    {"com.corvex.models.scene.Corners", "tl tr bl br toString", ""},
    {"com.corvex.models.scene.AutotileFormat",
     "autotileArrayLength defaultAnimationIndex name id tilesAcross tilesDown animIndex animCorners", ""},
    {"com.corvex.models.scene.TileLayer",
     "layerID rows autotileData scene numRows numCols noTiles clear draw getTileAt setTileAt getTilemap "
     "setPosition updateScale mountGrid updateAutotile updateAutotilesNear",
     "cacheSource autotileFlagPointMap resetStatics"},
    {"com.corvex.models.scene.layers.RegularLayer",
     "ID layerName order scrollFactorX scrollFactorY opacity alphaTween updatePosition", ""},
    {"com.corvex.models.scene.Layer",
     "tiles actorContainer overlay attachedImages cameraMoved cameraOldX cameraOldY clear updatePosition ID layerName "
     "order scrollFactorX scrollFactorY opacity alphaTween",
     ""},
    {"com.corvex.models.scene.layers.BackgroundLayer",
     "model bitmap resourceID customScroll isAnimated frameCount currIndex currTime cacheIndex cacheWidth cacheHeight "
     "bgChild load loadFromImg reload setImage setScrollFactor setScrollSpeed getBitmap updatePosition "
     "updateAnimation ID layerName order scrollFactorX scrollFactorY opacity alphaTween",
     ""},
    {"com.corvex.models.scene.ScrollingBitmap",
     "image1 image2 image3 image4 image5 image6 image7 image8 image9 speed curStep running parallax scrolling "
     "cacheWidth cacheHeight xP yP xPos yPos xVelocity yVelocity parallaxX parallaxY backgroundID repeats update "
     "resetPositions start stop",
     ""},
    {"com.corvex.models.scene.ActorInstance",
     "elementID x y scaleX scaleY layerID angle groupID actorID isCustomized behaviorValues actorType", ""},
    {"com.corvex.models.scene.RegionDef", "x y shapes ID name shapeID simpleBounds", ""},
    {"com.corvex.models.scene.TerrainDef", "x y shapes ID name groupID fillColor", ""},
    {"com.corvex.models.scene.Wireframe", "x y shape width height", ""},
    {"com.corvex.models.scene.DeferredActor", "type x y layer", ""},
};

// The resource readers, the shape reader and the behaviour readers.
const ByNameRow readerRows[] = {
    {"com.corvex.io.AbstractReader", "accepts read", ""},
    {"com.corvex.io.BackgroundReader", "accepts read", ""},
    {"com.corvex.io.SoundReader", "accepts read", ""},
    {"com.corvex.io.TilesetReader", "accepts read readTile", ""},
    {"com.corvex.io.ActorTypeReader", "accepts read", ""},
    {"com.corvex.io.SpriteReader", "accepts read readAnimation readShapes readSimpleShapes", ""},
    {"com.corvex.io.FontReader", "accepts read", ""},
    {"com.corvex.io.ShapeReader", "",
     "readPoint readPoints createPolygon CheckVertexDirection EnsureCorrectVertexDirection "
     "ReverseVertices getWidth getHeight"},
    {"com.corvex.io.BehaviorReader", "", "readBehavior readAttribute"},
    {"com.corvex.io.AttributeValues", "",
     "readBehaviors readBehaviorProperties readAttribute readAttributeDef readList readMap"},
};

// The game-data registry.
const ByNameRow dataRows[] = {
    {"com.corvex.Data",
     "readers gameTdx resourceListTdx sceneListTdx behaviorListTdx resources resourceMap behaviors resourceLookup "
     "resourceNameLookup behaviorLookup behaviorReader resourceReaderPool actorTypesLoaded loadAll loadReaders "
     "scanBehaviorTdx scanResourceTdx loadResourceFromTdx loadResourceFromTdxByName loadBehaviorFromTdx readResource "
     "loadAllResourcesOfType getAllActorTypes loadAtlas unloadAtlas reloadScaledResources",
     "instance get resetStatics"},
};

// Members whose kinds are classes of the physics adapter and the collision
// masks: their table lines come with those classes' headers, and this test
// with them.
const ByNameRow modelsPendingRows[] = {
    {"com.corvex.models.Scene", "readJoint", ""},
    {"com.corvex.models.actor.ActorType", "bodyDef", ""},
    {"com.corvex.models.scene.TileLayer", "grid", ""},
    {"com.corvex.models.scene.RegionDef", "shape", ""},
    {"com.corvex.models.scene.TerrainDef", "shape", ""},
    {"com.corvex.models.scene.Wireframe", "shape2", ""},
    {"com.corvex.io.ShapeReader", "", "createCircle"},
};

// Engine core: the engine, the root display object and the native service events.
const ByNameRow engineRows[] = {
    {"com.corvex.Engine",
     "zoomMultiplier isHUDZoomable gravityX gravityY physicalWidth physicalHeight sceneToEnter "
     "shakeTimer shakeIntensity isShaking sceneInitialized channels tasks regions terrainRegions "
     "joints root colorLayer maskLayer master transitionLayer debugLayer groups reverseGroups "
     "allActors nextID actorsPerLayer actorsOfType recycledActorsOfType actorsToCreateInNextScene "
     "layers layersByName interactiveLayers backgroundLayers dynamicTiles animatedTiles layersToDraw "
     "tileUpdated loadedAtlases atlasesToLoad atlasesToUnload actorsToCreate gameAttributes behaviors "
     "lastTime acc mx my collisionPairs disableCollisionList keyPollOccurred whenKeyPressedListeners "
     "hasKeyPressedListeners whenAnyKeyPressedListeners whenAnyKeyReleasedListeners "
     "whenAnyGamepadPressedListeners whenAnyGamepadReleasedListeners whenTypeGroupCreatedListeners "
     "whenTypeGroupDiesListeners typeGroupPositionListeners collisionListeners soundListeners "
     "channelListeners whenUpdatedListeners whenDrawingListeners whenMousePressedListeners "
     "whenMouseReleasedListeners whenMouseMovedListeners whenMouseDraggedListeners "
     "whenPausedListeners fullscreenListeners screenSizeListeners gameScaleListeners "
     "whenSwipedListeners whenMTStartListeners whenMTDragListeners whenMTEndListeners "
     "whenFocusChangedListeners nativeListeners shaderLayer shaders isFullScreen ignoreResize stats "
     "onKeyDown onWindowResize onWindowRestore onWindowMaximize onWindowFullScreen isInFullScreen "
     "setFullScreen toggleFullScreen reloadScreen clearShaders toggleShadersForHUD resetShaders begin "
     "setStatsVisible loadScene initPhysics loadActors loadDeferredActors initActorScripts loadCamera "
     "loadRegions loadTerrainRegions loadJoints loadTerrain initLayers setColorBackground "
     "optimizePool cleanup enterScene isTransitioning isTransitioningOut getTopLayer getBottomLayer "
     "getMiddleLayer update onUpdate postUpdate onFocus onFocusLost focusChanged soundFinished "
     "addTask removeTask shakeScreen stopShakingScreen moveCamera setZoom pause unpause isPaused draw "
     "getValue setValue say shout getNumberOfLayers getNextLayerID refreshLayers getPhysicalWidth "
     "getPhysicalHeight enableGlobalSleeping disableGlobalSleeping nextJointID nextRegionID "
     "removeRegion getRegions removeTerrainRegion getTerrainRegions nextTerrainRegionID "
     "setGameAttribute getGameAttribute setOffscreenTolerance setScrollFactor",
     "INTERNAL_SHIFT INTERNAL_CTRL NO_PHYSICS DEBUG_DRAW IMG_BASE SCALE checkedWideScreen "
     "isStandardIOS isExtendedIOS isIPhone6 isIPhone6Plus isIPhoneX isIPhoneXMax isIPhoneXR "
     "isTabletIOS engine landscape limitCameraToScene cameraX cameraY screenScaleX screenScaleY "
     "unzoomedScaleX unzoomedScaleY screenOffsetX screenOffsetY screenWidth screenHeight sceneWidth "
     "sceneHeight screenWidthHalf screenHeightHalf paused started inFocus events ITERATIONS "
     "physicsScale paddingLeft paddingRight paddingTop paddingBottom ngID ngKey movieClip stage "
     "STEP_SIZE MS_PER_SEC elapsedTime timeScale totalElapsedTime debug resetStatics initBehaviors "
     "toPhysicalUnits toPixelUnits invokeListeners invokeListeners2 invokeListeners3 invokeListeners4 "
     "invokeListeners5 invokeListeners6"},
    {"com.corvex.Universal",
     "maskLayer onAdded initServices initScreen getDesiredScale preloaderComplete",
     "am windowWidth windowHeight logicalWidth logicalHeight reloadGame addReloadListener "
     "setupTracing"},
    {"com.corvex.event.CorvexEvent",
     "type data1",
     "AD_USER_OPEN AD_USER_CLOSE AD_LOADED AD_FAILED AD_CLICKED FULL_AD_USER_OPEN FULL_AD_USER_CLOSE "
     "FULL_AD_LOADED FULL_AD_FAILED FULL_AD_CLICKED GAME_CENTER_READY GAME_CENTER_SCORE "
     "GAME_CENTER_ACHIEVEMENT GAME_CENTER_ACHIEVEMENT_RESET GAME_CENTER_READY_FAIL "
     "GAME_CENTER_SCORE_FAIL GAME_CENTER_ACHIEVEMENT_FAIL GAME_CENTER_ACHIEVEMENT_RESET_FAIL "
     "KEYBOARD_EVENT KEYBOARD_DONE KEYBOARD_SHOW KEYBOARD_HIDE"},
    {"com.corvex.event.EventMaster",
     "eventTable addAdEvent addGameCenterEvent addKeyboardEvent clear",
     "TYPE_ADS TYPE_GAMECENTER TYPE_KEYBOARD"},
    {"com.corvex.event.NativeListener",
     "metaType type fn checkEvents",
     ""},
    {"com.corvex.event.ListenerMap",
     "get set exists remove keys",
     ""},
};

// Behaviour runtime and the scripting interface.
const ByNameRow behaviorRows[] = {
    {"com.corvex.behavior.Script",
     "wrapper propertyChangeListeners equalityPairs checkProperties nameMap attributeTweens "
     "scriptInit clearListeners disableThisBehavior forwardMessage init "
     "addActorTypeGroupPositionListener addAnyGamepadPressedListener addAnyGamepadReleasedListener "
     "addAnyKeyPressedListener addAnyKeyReleasedListener addFocusChangeListener addFullscreenListener "
     "addGameCenterListener addGameScaleListener addKeyStateListener addMobileAdListener "
     "addMobileKeyboardListener addMouseDraggedListener addMouseMovedListener addMousePressedListener "
     "addMouseReleasedListener addMultiTouchEndListener addMultiTouchMoveListener "
     "addMultiTouchStartListener addPauseListener addPropertyChangeListener addSceneCollisionListener "
     "addScreenSizeListener addSoundListener addSwipeListener addWhenTypeGroupCreatedListener "
     "addWhenTypeGroupKilledListener abortTweenNumber pauseTweens propertyChanged toInternalName "
     "tweenNumber unpauseTweens",
     "engine mpx mpy mrx mry dummyRect dummyPoint imageApiAutoscale disableBehaviorForScene "
     "enableBehaviorForScene exitGame isBehaviorEnabledForScene sceneHasBehavior getGameAttribute "
     "getValueForScene sayToScene setGameAttribute setValueForScene shoutToScene getStepSize "
     "isTransitioning pause pauseAll setTimeScale unpause unpauseAll checkData loadData loadGame "
     "resetStatics saveData saveGame getMousePressedX getMousePressedY getMouseReleasedX "
     "getMouseReleasedY getMouseWorldX getMouseWorldY getMouseX getMouseY hideCursor hideKeyboard "
     "isCtrlDown isKeyDown isKeyPressed isKeyReleased isMouseDown isMousePressed isMouseReleased "
     "isShiftDown setKeyboardText showCursor showKeyboard simulateKeyPress simulateKeyRelease "
     "getAllActorTypes getAllRegions removeRegion disableDebugDrawing enableDebugDrawing "
     "getCurrentScene getCurrentSceneName getIDForScene getSceneHeight getSceneWidth getScreenHeight "
     "getScreenWidth getScreenX getScreenXCenter getScreenY getScreenYCenter getStageHeight "
     "getStageWidth setColorBackground setOffscreenTolerance startShakingScreen stopShakingScreen "
     "toggleFullScreen addBackgroundFromImage addBackground addTileLayer getBottomLayer "
     "getMiddleLayer getTileHeight getTilePosition getTilesetIDByName getTileWidth getTopLayer "
     "setDrawingLayerToSceneLayer enableContinuousCollisions setGravity toPhysicalUnits toPixelUnits "
     "captureScreenshot clearImage clearImagePartially clearImageUsingMask drawImageOnImage fillImage "
     "filterImage flipImageHorizontal flipImageVertical getExternalImage getSubImage imageFromText "
     "imageGetPixel imageSetPixel imageSwapColor imageToText loadImageFromURL newImage resizeImage "
     "retainImageUsingMask createBrightnessFilter createGrayscaleFilter createHueFilter "
     "createNegativeFilter createSaturationFilter createSepiaFilter createTintFilter fadeForAllSounds "
     "fadeInForAllSounds fadeInSoundOnChannel fadeOutForAllSounds fadeOutSoundOnChannel "
     "fadeSoundOnChannel getPositionForChannel getSoundLengthForChannel mute pauseSoundOnChannel "
     "resumeSoundOnChannel setPanningForChannel setPositionForChannel setVolumeForAllSounds "
     "setVolumeForChannel stopAllSounds stopSoundOnChannel unmute asBoolean asNumber charFromCharCode "
     "convertToPseudoUnicode fromBase64 getDefaultValue hasValue isPrimitive randomFloat "
     "randomFloatBetween randomInt sameAs sameAsAny strCompare strCompareAfter strCompareBefore "
     "toBase64 atlasIsLoaded loadAtlas unloadAtlas defaultURLHandler gameURL gameCenterGetPlayerID "
     "gameCenterGetPlayerName gameCenterInitialize gameCenterIsAuthenticated "
     "gameCenterResetAchievements gameCenterShowAchievements gameCenterShowBanner "
     "gameCenterShowLeaderboard gameCenterSubmitAchievement gameCenterSubmitScore "
     "getCompletedGPGQuests getGPGConnectionInfo incrementGPGAchievement initGooglePlayGames "
     "kongregateGetUserID kongregateGetUsername kongregateInitAPI kongregateIsGuest "
     "kongregateSubmitStat newgroundsHelper newgroundsSetMedalPosition newgroundsShowAd "
     "newgroundsShowScore newgroundsSubmitScore newgroundsUnlockMedal openURLInBrowser postToURL "
     "setIconBadgeNumber showAlert showGPGAchievements showGPGLeaderboard showGPGLeaderboards "
     "showGPGQuests simpleTweet stopGooglePlayGames submitGPGScore unlockGPGAchievement "
     "updateGPGEvent vibrate visitURL"},
    {"com.corvex.behavior.ActorScript",
     "getValue setValue shout disableThisBehavior init nameMap",
     ""},
    {"com.corvex.behavior.SceneScript",
     "init forwardMessage wrapper scriptInit",
     ""},
    {"com.corvex.behavior.Behavior",
     "parent engine enabled drawable isEvent ID name type classname cls script attributes initScript "
     "initAttributes",
     ""},
    {"com.corvex.behavior.BehaviorInstance",
     "behaviorID values enabled",
     ""},
    {"com.corvex.behavior.Attribute",
     "ID fieldName fullName type value realValue parent hidden getRealValue",
     ""},
    {"com.corvex.behavior.BehaviorManager",
     "behaviors cache add initScripts call call2 getAttribute setAttribute hasBehavior "
     "isBehaviorEnabled enableBehavior disableBehavior destroy",
     ""},
    {"com.corvex.behavior.TimedTask",
     "toExecute interval repeats timer done update",
     ""},
};

// The scripting interface's members typed by the actor, model and drawing
// classes.
const ByNameRow behaviorTypedRows[] = {
    {"com.corvex.behavior.Script",
     "addActorEntersRegionListener addActorExitsRegionListener addActorPositionListener "
     "addCollisionListener addMouseOverActorListener addWhenCreatedListener addWhenDrawingListener "
     "addWhenKilledListener addWhenUpdatedListener internalGetGroup",
     "dummyVec lastCreatedActor lastCreatedJoint lastCreatedRegion lastCreatedTerrainRegion runLater "
     "runPeriodically createActor createActorInNextScene createBoxRegion createCircularRegion "
     "createRecycledActor createRecycledActorOnLayer getActor getActorGroup getActorsInRegion "
     "getActorsOfType getActorType getActorTypeByName getGroupByName getLastCreatedActor "
     "getLastCreatedRegion getRegion isInRegion makeActorNotPassThroughTerrain "
     "makeActorPassThroughTerrain recycleActor getCamera getScene reloadCurrentScene switchScene "
     "changeBackgroundImage changeBackground createDynamicTile fadeTileLayerTo getTileAt "
     "getTileColIDAt getTileDataAt getTileDataForCollision getTileForCollision getTileIDAt "
     "getTileLayerAt getTileLayerOpacity getTilesetIDAt hideTileLayer removeTileAt "
     "setBlendModeForLayer setDrawingLayer setDrawingLayerToActorLayer setScrollFactorForLayer "
     "setScrollSpeedForBackground setTileAt showTileLayer tileCollisionAt tileExistsAt getGravity "
     "attachImageToActor attachImageToHUD attachImageToLayer bringImageBack bringImageForward "
     "bringImageToBack bringImagetoFront clearFiltersForImage drawTextOnImage fadeImageTo "
     "getImageForActor getOrderForImage growImageTo moveImageBy moveImageTo removeImage "
     "setFilterForImage setOrderForImage setOriginForImage setXForImage setYForImage spinImageBy "
     "spinImageTo createBlindsIn createBlindsOut createBubblesIn createBubblesOut createCircleIn "
     "createCircleOut createCrossfadeTransition createFadeIn createFadeOut createPixelizeIn "
     "createPixelizeOut createRectangleIn createRectangleOut createSlideDownTransition "
     "createSlideLeftTransition createSlideRightTransition createSlideTransition "
     "createSlideUpTransition getSound getSoundByName getSoundLength loopSound loopSoundOnChannel "
     "playSound playSoundOnChannel getFont"},
    {"com.corvex.behavior.ActorScript",
     "actor",
     ""},
    {"com.corvex.behavior.TimedTask",
     "actor",
     ""},
};

// The engine's names whose types are the actor, model, drawing and physics
// classes.
const ByNameRow engineSceneRows[] = {
    {"com.corvex.Engine",
     "world leave enter scene camera hudLayer g topLayer bottomLayer middleLayer shader addShader "
     "switchScene createActorInNextScene createActor removeActor removeActorFromLayer "
     "moveActorToLayer recycleActor getRecycledActorOfType getRecycledActorOfTypeOnLayer "
     "createActorOfType handleCollision cameraFollow getActor getActorsOfType getRecycledActorsOfType "
     "getLayer getLayerById getLayerByName getLayerByOrder sendToBack sendBackward bringToFront "
     "bringForward getNumberOfActorsWithinLayer getOrderOfLayer moveLayerToOrder insertLayer "
     "removeLayer getGroup getGroupByName addJoint getJoint destroyJoint createStickJoint "
     "createCustomStickJoint createHingeJoint createSlidingJoint addRegion getRegion createBoxRegion "
     "createCircularRegion createRegion isInRegion addTerrainRegion getTerrainRegion "
     "createBoxTerrainRegion createCircularTerrainRegion createTerrainRegion setLayerScrollFactor",
     "debugDrawer vToPhysicalUnits vToPixelUnits"},
};

// Drawing, fonts, transitions and shaders.
const ByNameRow graphicsRows[] = {
    {"com.corvex.graphics.BitmapAnimation",
     "model frameIndex timer finished durations individualDurations frames numFrames filter filteredFrames update "
     "getCurrentFrame getNumFrames setFrame isFinished activate reset draw getFrameDurations setFrameDurations "
     "setFrameDuration getCurrentImage set_filter applyFilters updateBitmap framesUpdated",
     ""},
    {"com.corvex.graphics.BitmapWrapper",
     "img offsetX offsetY cacheParentAnchor smoothing imgX imgY tweenProps get_imgX get_imgY set_imgX set_imgY "
     "get_smoothing set_smoothing get_tweenProps setOrigin updatePosition updateScale",
     ""},
    {"com.corvex.graphics.BitmapTweenProperties",
     "xy angle alpha scaleXY bmp onUpdateXY onUpdateAngle onUpdateAlpha onUpdateScaleXY pause unpause cancel", ""},
    {"com.corvex.graphics.ScaleMode", "", "fromString toString"},
    {"com.corvex.graphics.Scale", "value toString", "_1X _1_5X _2X _3X _4X fromString fromStringAsValue"},
    {"com.corvex.graphics.G",
     "defaultFont font setFont getCacheKey actor translateToActor "
     "graphics x y scaleX scaleY alpha blendMode strokeSize fillColor strokeColor fontData mtx rect rect2 point "
     "point2 data drawPoly pointCounter firstX firstY drawActor translateToScreen moveTo translate startGraphics "
     "endGraphics resetGraphicsSettings drawLine fillPixel drawRect fillRect drawRoundRect fillRoundRect drawCircle "
     "fillCircle beginDrawPolygon beginFillPolygon addPointToPolygon endDrawingPolygon drawImage toARGB resetFont "
     "drawString",
     "fontCache drawnStringCache drawnStringCacheKeys resetStatics visitStringCache"},
    {"com.corvex.graphics._G.TemporaryImage", "lifetime img", ""},
    {"com.corvex.graphics.BlendModes", "", "stringBlendMap get"},
    {"com.corvex.graphics.GLUtil", "",
     "MAX_TEXTURE_CAP gl renderer context context3D textureMaxSize initialize uploadTexture disposeSoftwareBuffer "
     "clearTexture createNewTexture"},
    {"com.corvex.graphics.fonts.FontSymbol", "xoffset yoffset xadvance tileID", ""},
    {"com.corvex.graphics.fonts.BitmapFont",
     "_glyphs _num_letters _tileset _glyphString _maxHeight _point isDefault lineSpacing numLetters reset dispose "
     "loadAngelCode loadPixelizer prepareBitmapData setGlyph containsCharacter getTextWidth getFontHeight getTileset "
     "get_numLetters render renderToImg",
     "_storedFonts ZERO_POINT create store fetch toARGB"},
    {"com.corvex.graphics.fonts.DefaultFontGenerator", "", "fontData generateAndStoreDefaultFont"},
    {"com.corvex.graphics.fonts.TextAlign", "", ""},
    {"com.corvex.graphics.fonts.Label",
     "_corvexFont corvexFont get_corvexFont set_corvexFont "
     "_font _text _color _useColor _outline _outlineColor _shadow _shadowColor _background _backgroundColor "
     "_alignment _padding _lineSpacing _letterSpacing _fontScale _autoUpperCase _wordWrap _fixedWidth "
     "_pendingTextChange _fieldWidth _multiLine _alpha labelX labelY _shadowTilemap _outlineTilemap "
     "_characterTilemap cacheParentAnchor text font color useColor outline outlineColor shadow shadowColor "
     "background backgroundColor alignment padding lineSpacing letterSpacing fontScale autoUpperCase wordWrap "
     "fixedWidth multiLine get_text set_text get_font set_font get_color set_color get_useColor set_useColor "
     "get_outline set_outline get_outlineColor set_outlineColor get_shadow set_shadow get_shadowColor "
     "set_shadowColor get_background set_background get_backgroundColor set_backgroundColor get_alignment "
     "set_alignment get_padding set_padding get_lineSpacing set_lineSpacing get_letterSpacing set_letterSpacing "
     "get_fontScale set_fontScale get_autoUpperCase set_autoUpperCase get_wordWrap set_wordWrap get_fixedWidth "
     "set_fixedWidth get_multiLine set_multiLine get_labelX set_labelX get_labelY set_labelY setWidth setAlpha "
     "getAlpha tint update updateBitmapData updateGlyphs updatePosition updateScale destroy",
     ""},
    {"com.corvex.graphics.transitions.Transition",
     "duration direction active complete start stop reset deactivate cleanup update draw isActive isComplete "
     "getDuration",
     "IN OUT THROUGH"},
    {"com.corvex.graphics.transitions.FadeOutTransition",
     "color rect rectAlpha start cleanup update duration direction active complete stop isComplete", ""},
    {"com.corvex.graphics.transitions.FadeInTransition",
     "color rect rectAlpha start cleanup update duration direction active complete stop isComplete", ""},
    {"com.corvex.graphics.transitions.CrossfadeTransition",
     "oldImg bitmap rect rectAlpha start cleanup update draw duration active complete", ""},
    {"com.corvex.graphics.transitions.SlideTransition",
     "sceneSpr sceneCol oldBitmap newBitmap drawBitmap graphics oldSceneMatrix newSceneMatrix osm_xy nsm_xy tx ty "
     "rect start cleanup update draw duration direction stop",
     "SLIDE_UP SLIDE_DOWN SLIDE_LEFT SLIDE_RIGHT"},
    {"com.corvex.graphics.transitions.RectangleTransition",
     "rectangleImg graphics color size beginWidth endWidth beginHeight endHeight rect start draw cleanup "
     "direction complete",
     ""},
    {"com.corvex.graphics.transitions.PixelizeTransition",
     "pixelSizeTween beginPixelSize endPixelSize srcImg displayImg displayBitmap c r xOverflow yOverflow pixelRect "
     "halfSize start draw cleanup",
     ""},
    {"com.corvex.graphics.transitions.CircleTransition",
     "color radius beginRadius endRadius circleImg s start draw cleanup", ""},
    {"com.corvex.graphics.transitions.BubblesTransition",
     "color numBubbles radius beginRadius endRadius rect graphics drawBitmap bubblePositions screenWidth "
     "screenHeight start draw cleanup",
     ""},
    {"com.corvex.graphics.transitions.BlindsTransition",
     "color numBlinds blindWidth beginBlindWidth endBlindWidth blindRect rect graphics start draw cleanup", ""},
    {"com.corvex.graphics.shaders.Shader", "program bind compile uniform attribute", ""},
    {"com.corvex.graphics.shaders.PostProcess",
     "gl texture fullScreenShader buffer basicShader time timeScale vertexSlot texCoordSlot imageUniform "
     "resolutionUniform resolutionUsUniform timeUniform uniforms changedUniforms uniformTweens capture rebuild "
     "createTexture setUniform getUniform tweenUniform",
     "isSupported vertices get_isSupported get_vertices UNIFORM_NOT_FOUND vertexShader"},
    {"com.corvex.graphics.shaders.UniformEntry", "id value", ""},
    {"com.corvex.graphics.shaders.BasicShader",
     "model multipassParent multipassTarget enable disable combine setProperty getProperty setTimeScale "
     "tweenProperty",
     ""},
    {"com.corvex.graphics.shaders.TintShader", "setColor setAmount model combine enable", ""},
    {"com.corvex.graphics.shaders.SepiaShader", "model enable disable", ""},
    {"com.corvex.graphics.shaders.InvertShader", "model enable disable", ""},
    {"com.corvex.graphics.shaders.GrayscaleShader", "model enable disable", ""},
    {"com.corvex.graphics.shaders.HueShader", "setHue model setProperty", ""},
    {"com.corvex.graphics.shaders.CSBShader", "setContrast setBrightness setSaturation model", "create"},
    {"com.corvex.graphics.shaders.SharpenShader", "setAmount model", ""},
    {"com.corvex.graphics.shaders.BlurShader", "setRadius setDirectionX setDirectionY model", ""},
    {"com.corvex.graphics.shaders.BloomShader", "model setProperty tweenProperty", ""},
    {"com.corvex.graphics.shaders.ScanlineShader", "setScale model", ""},
    {"com.corvex.graphics.shaders.GrainShader",
     "setGrainAmount setColorAmount setGrainSize setLuminance enableColor disableColor model", ""},
    {"com.corvex.graphics.shaders.InlineShader", "model multipassParent multipassTarget enable", ""},
    {"com.corvex.graphics.shaders.ExternalShader", "model multipassParent multipassTarget enable", ""},
};

// The actor model's neighbours, simple collision and the physics adapter;
// the actor itself is held to its lists below, name by name and in order.
const ByNameRow actorRows[] = {
    {"com.corvex.models.Region",
         "isCircle containedActors copy simpleBounds regionWidth regionHeight originalWidth originalHeight "
         "whenActorEntersListeners whenActorExitsListeners justAdded justRemoved addActor removeActor containsActor "
         "getContainedActors resetSize setRegionSize setRegionDiameter follow getWidth getHeight setLocation "
         "isMouseOver innerUpdate realX getX shape",
         ""},
    {"com.corvex.models.Terrain",
         "isCircle fillColor copy originalWidth originalHeight regionWidth regionHeight follow getWidth getHeight "
         "setLocation getFillColor resetSize setRegionSize setRegionDiameter realX getX shape",
         ""},
    {"com.corvex.models.actor.Group", "list name ID sID addChild removeChild toString", ""},
    {"com.corvex.models.actor.Collision",
         "thisFromTop thisFromLeft thisFromBottom thisFromRight thisCollidedWithActor thisCollidedWithTile "
         "thisCollidedWithSensor thisCollidedWithTerrain otherFromTop otherFromLeft otherFromBottom otherFromRight "
         "otherCollidedWithActor otherCollidedWithTile otherCollidedWithSensor otherCollidedWithTerrain points "
         "thisActor otherActor thisShape otherShape actorA actorB maskA maskB groupA groupB bounds useBounds remove "
         "solidCollision linkedCollision clear switchData",
         "get recycle preSolve addResponse resetStatics recycledCollisions collisionResponses"},
    {"com.corvex.models.actor.CollisionPoint", "x y normalX normalY", "get free resetStatics freedCollisionPoints"},
    {"com.corvex.models.actor.ActorTweenProperties", "xy angle alpha realScaleXY cancel pause unpause", ""},
    {"com.corvex.models.collision.Mask",
         "parent groupID list lastBounds lastCheckedMask lastColID solid collideTypes _class _check collide "
         "collideMask collideMasklist assignTo update projectMask debugDraw",
         "create"},
    {"com.corvex.models.collision.Hitbox",
         "_width _height _x _y width height x y clone collideMask collideHitbox update get_x get_y get_width "
         "get_height set_x set_y set_width set_height collide assignTo",
         "create"},
    {"com.corvex.models.collision.Grid",
         "usePositions columns rows data _tile _rect _point _point2 tileWidth tileHeight checkTile getTile setTile "
         "clearTile setRect clearRect get_tileWidth get_tileHeight collideHitbox collideMask collidePixelmask "
         "squareProjection",
         "create"},
    {"com.corvex.models.collision.Pixelmask",
         "threshold _data _rect _point _point2 data get_data set_data collideMask collideHitbox collidePixelmask",
         "create"},
    {"com.corvex.models.collision.Masklist",
         "count _masks _temp _count add remove removeAt removeAll getMask get_count assignTo update collide "
         "collideMasklist",
         "create"},
    {"com.corvex.models.collision.CollisionInfo", "max min maskA maskB solidCollision reset",
         "getCollisionInfo recycle resetStatics infoArray"},
    {"com.corvex.physics.B2Vec2", "x y set setZero copy length normalize", "make"},
    {"com.corvex.physics.B2AABB", "lowerBound upperBound testOverlap combine", ""},
    {"com.corvex.physics.B2PolygonShape", "setAsArray setAsBox getVertices getVertexCount computeAABB", "asArray"},
    {"com.corvex.physics.B2CircleShape", "getRadius setRadius getLocalPosition setLocalPosition", ""},
    {"com.corvex.physics.B2EdgeShape", "set setAdjacent", ""},
    {"com.corvex.physics.B2BodyDef",
         "type position angle linearDamping angularDamping allowSleep awake fixedRotation bullet active userData "
         "friction bounciness mass aMass ignoreGravity groupID",
         ""},
    {"com.corvex.physics.B2FixtureDef", "shape userData friction restitution density isSensor filter groupID", ""},
    {"com.corvex.physics.B2MassData", "mass center I", ""},
    {"com.corvex.physics.B2Body",
         "groupID origin size createFixture createFixture2 destroyFixture getFixtureList getContactList getPosition "
         "setPosition getAngle setAngle getWorldCenter getLocalCenter getLinearVelocity setLinearVelocity "
         "getAngularVelocity setAngularVelocity applyForce applyImpulse applyTorque setAwake setActive isActive "
         "setBullet isBullet setFixedRotation setMassData getUserData setPaused setAlwaysActive setIgnoreGravity "
         "isIgnoringGravity getWorldPoint getLocalPoint getType",
         ""},
    {"com.corvex.physics.B2Fixture",
         "groupID getBody getShape getNext getUserData setUserData isSensor getFriction setFriction getRestitution "
         "setRestitution getAABB",
         ""},
    {"com.corvex.physics.B2Contact", "key getFixtureA getFixtureB isTouching setEnabled getWorldManifold", ""},
    {"com.corvex.physics.B2ContactListener", "beginContact endContact preSolve postSolve", "KEY_LOCK"},
    {"com.corvex.physics.B2WorldManifold", "m_normal m_points", ""},
    {"com.corvex.physics.B2Manifold", "m_pointCount", ""},
    {"com.corvex.physics.B2World",
         "step clearForces createBody destroyBody createJoint destroyJoint getBodyList getJointList detachBody "
         "attachBody getGroundBody getGravity setGravity setAllowSleep setScreenBounds getScreenBounds "
         "getContactListener setContactListener setDebugDraw drawDebugData",
         "m_continuousPhysics m_warmStarting"},
    {"com.corvex.physics.B2DebugDraw", "setSprite getSprite setDrawScale setLineThickness setFillAlpha setFlags", ""},
    {"com.corvex.physics.B2JointDef", "type bodyA bodyB collideConnected ID actor1 actor2", ""},
    {"com.corvex.physics.B2DistanceJointDef",
         "localAnchorA localAnchorB length frequencyHz dampingRatio initialize ID actor1 actor2", ""},
    {"com.corvex.physics.B2RevoluteJointDef",
         "localAnchorA localAnchorB referenceAngle enableLimit lowerAngle upperAngle enableMotor motorSpeed "
         "maxMotorTorque initialize",
         ""},
    {"com.corvex.physics.B2LineJointDef",
         "localAnchorA localAnchorB localAxisA enableLimit lowerTranslation upperTranslation enableMotor "
         "maxMotorForce motorSpeed initialize",
         ""},
    {"com.corvex.physics.B2Joint", "ID getType getBodyA getBodyB getNext", ""},
    {"com.corvex.physics.B2DistanceJoint", "ID", ""},
    {"com.corvex.physics.B2RevoluteJoint", "ID", ""},
    {"com.corvex.physics.B2LineJoint", "ID", ""},
};

// The actor's own type information lists its stored members, then its
// methods, in declared order; its field names add the property `shape`.
const char* const actorFields =
         "brenicData owner imageActor imageActor2 isometricActor redrawFlag visibility zGravityEnabled "
         "usesRawImage secondaryImageEnabled fullBit sectorVisible lightUpdateFlag wallBit onFloorBit "
         "onFloorTemp isZFloor Lit XYLit XZLit YZLit illuminates illuminable direction drawTrace lightBlocker "
         "drawBottom isometricType plane dsOffset illuminableType bucket xOffset yOffset lightLevels gridZ "
         "gridVelocityZ ioriginX ioriginY zBoundMin zBoundMax directionX directionY directionZ directionA "
         "shadowMultiplier lightReach lightSpecular lightPower lightAmbient lightLevel lightX lightY lightZ "
         "redrawFlagSector sectorData lightOpacity lightActor lightImage hasSectorXY hasSectorXZ hasSectorYZ "
         "diffuse currentSector engine createTime ID groupID cachedLayer layer typeID type recycled paused "
         "isRegion isTerrainRegion isTerrain destroyed drawActor isHUD alwaysSimulate isCamera killLeaveScreen "
         "physicsMode autoScale dead dying fixedRotation ignoreGravity defaultGravity collidable solid "
         "resetOrigin realX realY realAngle realScaleX realScaleY lastX lastY lastAngle lastScale colX colY "
         "xSpeed ySpeed rSpeed continuousCollision tweenProps cacheWidth cacheHeight currAnimation "
         "currAnimationName animationMap bitmapFilters sprite shapeMap originMap defaultAnim currOrigin "
         "currOffset cacheAnchor transformObj transformPoint transformMatrix updateMatrix drawMatrix label "
         "attachedImages smoothMove firstMove snapOnSet drawX drawY moveMultiplier moveXDistance moveYDistance "
         "minMove maxMove behaviors registry allListeners allListenerReferences whenCreatedListeners "
         "whenUpdatedListeners whenDrawingListeners whenKilledListeners mouseOverListeners positionListeners "
         "collisionListeners positionListenerCount collisionListenerCount mouseState lastScreenState "
         "lastSceneState isOnScreenCache body bodyDef md bodyScale handlesCollisions contacts regionContacts "
         "collisions dummy zero defaultHitbox defaultMasklist contactCount collisionsCount HITBOX _mask "
         "colMask _x _y _moveX _moveY _point simpleCollisions collidedList listChecked";
// The order is part of what is tested: these words are compared one by one with the names the
// class lists, after all the fields. The literals join without anything between them, so each line
// but the last ends in a space. Without the space after killSelfAfterLeavingScreen, that name and
// toString would become one word and the count would drop from 198 to 197. A method added to the
// class needs its word here at the same place in the order, and the expected count raised with it.
const char* const actorMethods =
         "update innerUpdate internalUpdate checkScreenState isOnScreen isInScene killSelfAfterLeavingScreen "
         "toString resetReal initFromBody initBody defaultShapeChanged updateBodyScale scaleBody getX getY "
         "getXCenter getYCenter getScreenX getScreenY setX setY setXY setXCenter setYCenter setScreenX "
         "setScreenY getXVelocity getYVelocity setXVelocity setYVelocity setVelocity accelerateX accelerateY "
         "accelerate getAngle getAngleInDegrees setAngle rotate getAngularVelocity setAngularVelocity "
         "changeAngularVelocity push pushInDirection applyImpulse applyImpulseInDirection applyTorque "
         "getPhysicsWidth getPhysicsHeight getBody enableRotation disableRotation setIgnoreGravity "
         "ignoresGravity getFriction getBounciness getMass getAngularMass getLinearDamping getAngularDamping "
         "setFriction setBounciness setMass setAngularMass setLinearDamping setAngularDamping "
         "makeAlwaysSimulate makeSometimesSimulate alwaysSimulates addRectangularShape addCircularShape "
         "addVertex addPolygonalShape createFixture getLastCreatedFixture setLocation get_shape set_shape "
         "addAnim reloadAnimationGraphics addAnimation getAnimation setAnimation switchToDefaultAnimation "
         "isAnimationPlaying getCurrentFrame setCurrentFrame getNumFrames switchAnimation "
         "updateChildrenPositions removeAttachedImages updateDrawingMatrix updateTweenAlpha updateTweenScaleXY "
         "updateTweenAngle updateTweenXY getLayerID getLayer getLayerName getLayerOrder moveToLayer "
         "bringToFront bringForward sendToBack sendBackward moveToBottom moveToTop moveDown moveUp getZIndex "
         "setZIndex enableSmoothMotion setOriginPoint getWidth getHeight cancelTweens fadeTo growTo spinTo "
         "moveTo spinBy moveBy drawImage getCurrentImage enableActorDrawing disableActorDrawing drawsImage "
         "setFilter clearFilters setBlendMode resetBlendMode adjustByWidth adjustByHeight handleCollisions "
         "addContact removeContact addRegionContact removeRegionContact getLastCollidedActor collide "
         "collideTypes collideWith collideInto clearCollisionInfoList disposeRemovedCollisionInfo "
         "clearCollidedList addCollision alreadyCollided getAllCollisionInfo moveActorBy moveActorTo "
         "moveActorTowards moveCollideX moveCollideY fillCollisionInfo handleCollisionsSimple destroy "
         "resetListeners initScripts getID getName getGroupID getType isPausable isPaused pause unpause "
         "getGroup getIsRegion getIsTerrainRegion follow followWithOffset isMouseOver isMouseHover isMouseDown "
         "isMousePressed isMouseReleased addBehavior hasBehavior enableBehavior disableBehavior "
         "isBehaviorEnabled enableAllBehaviors getValue setValue shout say setActorValue getActorValue "
         "hasActorValue registerListener removeAllListeners anchorToScreen unanchorFromScreen "
         "isAnchoredToScreen die isDying isAlive";

// Splits one of the long name texts into its words, keeping their order and any repeats. The
// stream extraction skips runs of white space, so "a  b " gives "a" and "b" with no empty word
// between or after them, and an empty text gives an empty vector. The text must not be null,
// because a string is built from it.
std::vector<std::string> words(const char* text) {
    std::istringstream in(text);
    std::vector<std::string> out;
    // The extraction is the loop's condition: it fails once no word is left, so nothing is added
    // after the last one.
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

// The second column of a row holds names reached on an object and the third those reached on the
// class, so a name has to stand in the right column as well as be spelled right. Config, APIKeys,
// Key and Input have class-level names only, and their second column is empty. The remarks inside
// the Input row do not cut it in pieces: a comment counts as white space, and the literals around
// it still join into one text. Three of the gesture and touch classes are listed without a package
// in front, so their short names are their full names here.
TEST(ByNameTables, InputAndConfiguration) { expectByNameRows(inputRows); }
// A property with accessors takes several words in its row: Utils lists volume, _volume,
// get_volume and set_volume, and pan in the same way, so a renamed property means a change to all
// four. The two lazy maps have the same list of names and should be changed together. The ARGB row
// has what the RGB row has on its objects and adds a, getA8, get32 and set32.
TEST(ByNameTables, UtilitiesAndLiveLink) { expectByNameRows(utilsRows); }
// Rows repeat names that other rows hold as well. loadGraphics, unloadGraphics and reloadGraphics,
// for example, stand in the rows of Resource, Font, Sound, ImageBackground, ActorType, Sprite and
// Tileset, so each of these classes is asked for them under its own name. A change to one such
// member therefore touches several rows. The rows of Scene, ActorType, TileLayer, RegionDef,
// TerrainDef and Wireframe are not complete lists, because further names of these classes stand in
// the table of pending members.
TEST(ByNameTables, GameSceneAndLayerModel) { expectByNameRows(modelsRows); }
// The seven readers from AbstractReader to FontReader are asked for accepts and read on an object,
// with the helpers of the tileset and sprite readers beside them. ShapeReader, BehaviorReader and
// AttributeValues have class-level names only. Three of the ShapeReader names begin with a capital
// letter, unlike their neighbours, and have to be kept that way, since callers reach them by this
// spelling.
TEST(ByNameTables, ResourceReaders) { expectByNameRows(readerRows); }
// One class fills this table. Its shared object is reached through the class-level names instance
// and get, as for GameModel in the model table, while the lookups and loading calls are asked for
// on the object itself.
TEST(ByNameTables, GameDataRegistry) { expectByNameRows(dataRows); }
// Each row here adds a single name to a class that already has a row in the model or the reader
// table: ShapeReader, for instance, has its point and polygon calls there and createCircle here.
// Since a class may be spread over two tables in this way, a row says that its names must answer
// and not that they are all the class has.
TEST(ByNameTables, ModelMembersTypedByClassesStillToCome) { expectByNameRows(modelsPendingRows); }
// The TextAlign row has both name columns empty, so the class name is all that it gives to check.
// Most properties of Label appear four times, as text, _text, get_text and set_text do; labelX and
// labelY have accessors but no name with an underscore in front. The temporary image of the
// drawing class is found under a package part of its own, _G, which belongs to its full name. The
// shader rows mostly repeat model, together with the setters that the particular shader adds.
TEST(ByNameTables, DrawingFontsTransitionsShaders) { expectByNameRows(graphicsRows); }

// The Engine row is the first half of that class's names; the others, typed by the scene, actor
// and physics classes, stand in a table of their own and have their own test below. The listener
// calls come as a numbered family: invokeListeners, then invokeListeners2 up to invokeListeners6,
// six names that each need their word here.
TEST(ByNameTables, EngineCore) { expectByNameRows(engineRows); }
// In a row as long as the one for Script, the comma between the two name texts carries meaning: it
// ends the object's names and begins those of the class. Without it the literals would join into
// one text, the class-level names would be asked for on an object, and the last column would be
// left unset. Names close to each other can lie on different sides of it: pauseTweens is reached
// on an object, pause and pauseAll on the class.
TEST(ByNameTables, BehaviorRuntimeAndScriptingInterface) { expectByNameRows(behaviorRows); }
// Script, ActorScript and TimedTask each have a row in the table before as well, and this one
// holds the names whose types are the actor, model and drawing classes. A new member of Script
// goes into one of the two tables by its type; ActorScript and TimedTask add only actor here.
TEST(ByNameTables, BehaviorMembersTypedByModelClasses) { expectByNameRows(behaviorTypedRows); }
// Several names here are also in the Script rows, but in the other column: createActor,
// createActorInNextScene, getActor and switchScene are reached on an Engine object, while Script
// has them on the class. Moving one between the two classes therefore also means moving it between
// columns.
TEST(ByNameTables, EngineNamesOfTheSceneClasses) { expectByNameRows(engineSceneRows); }

// The five collision shapes from Mask to Masklist have a class-level create each. Collision and
// CollisionInfo both list recycle, and CollisionPoint lists get and free, so the names for taking
// such an object and giving it back are covered as well. The distance, revolute and line joints
// are asked only for ID; the names shared by joints stand in the B2Joint row. Region and Terrain
// list shape on their own rows, apart from the actor's shape, which the next test handles.
TEST(ByNameTables, ActorModelAndPhysics) { expectByNameRows(actorRows); }

// Holds the actor to its exact lists, where the rows above ask only whether names answer. It
// compares the names the class reports for objects, the names it reports for the class itself, and
// the fields an empty actor lists, each with its order. In between, the same names go through the
// check that the rows use. The three lists differ in small ways that the test keeps: GROUP_OFFSET
// is listed but does not answer by name, and shape is a field of the object but is not in the
// class's list.
TEST(ByNameTables, ActorNameListsInOrder) {
    const runtime::ClassInfo* found = runtime::classes::find("com.corvex.models.Actor");
    // find gives a pointer, and a class that is not registered under this name would leave it
    // null; the test has to end here, before the pointer is followed below.
    ASSERT_TRUE(found);
    const runtime::ClassInfo& cls = *found;
    // expected starts with the fields alone and receives the methods further down, so its size has
    // to be checked before that happens.
    std::vector<std::string> expected = words(actorFields), methods = words(actorMethods);
    // The two counts check the texts of this test and not the class. A lost space or a dropped
    // word is then reported as a wrong number, before the long comparison that would be harder to
    // read. Being fatal, they also stop the test from judging the class by a damaged list.
    ASSERT_EQ(expected.size(), 181u);
    ASSERT_EQ(methods.size(), 198u);
    // Fields come first and methods after them, which is the order the class reports: 181 and 198
    // words make 379 names.
    expected.insert(expected.end(), methods.begin(), methods.end());
    // The names are copied into strings so that both sides have the same type. Comparing vectors
    // checks length, order and repeats at once, so a member added, removed or moved in the class
    // fails here even if each name still answers.
    EXPECT_EQ(std::vector<std::string>(cls.instanceNames().begin(), cls.instanceNames().end()), expected);
    // The class-level names are held to their order in the same way. There are seven, and
    // GROUP_OFFSET is the second of them.
    EXPECT_EQ(std::vector<std::string>(cls.staticNames().begin(), cls.staticNames().end()),
              words("resetStatics GROUP_OFFSET recycledAnimation lastCollided createBox manifold scaleShape"));
    // Each of them answers by name too, as the other classes' rows do.
    const std::string instance = std::string(actorFields) + " " + actorMethods;
    // instance is a named string because the row takes a plain pointer into it, which has to stay
    // valid during the call. The space put between the two texts keeps the last field,
    // listChecked, from running into the first method, update. The class-level names here are six
    // and not seven: GROUP_OFFSET is left out, because asking for it by name is expected to find
    // nothing.
    expectByNameRow({"com.corvex.models.Actor", instance.c_str(),
                     "resetStatics recycledAnimation lastCollided createBox manifold scaleShape"});
    // The first part of the result tells whether the name was found. GROUP_OFFSET has to be in the
    // class's list above and still not answer here, so adding it to the names that can be read
    // breaks this line.
    EXPECT_FALSE(cls.getStaticByName("GROUP_OFFSET").first);
    EXPECT_TRUE(cls.canCreate());  // the twenty arguments, through Actor::create

    // The actor made empty, as creation by name without arguments makes it.
    runtime::ObjectPtr empty = cls.createEmpty();
    // Fatal, because the next step calls a method on the object and a null pointer would end the
    // whole test program instead of this one test.
    ASSERT_TRUE(empty);
    runtime::List listed;
    // The object adds its field names to a list the caller provides, so the list starts empty here
    // and holds only what this actor reports.
    empty->listFields(listed);
    std::vector<std::string> fields;
    // The listed names arrive as dynamic values and are turned into strings, so that they can be
    // compared with the words of the text above.
    for (const runtime::Dynamic& n : listed) fields.push_back(n.text());
    // The expected list is built from the same field text instead of being written out a second
    // time, so a new field has to be entered in one place only.
    std::vector<std::string> withShape;
    for (const std::string& f : words(actorFields)) {
        // The field is added before the test for shape, which puts shape behind collisionsCount
        // and not in front of it.
        withShape.push_back(f);
        // The whole word has to match, so collisionListenerCount does not trigger it. The field
        // stands once in the text, which adds one name: 181 fields become 182, with shape between
        // collisionsCount and HITBOX. Its accessors get_shape and set_shape are among the methods,
        // which is why the class's own list has them and not shape itself.
        if (f == "collisionsCount") withShape.push_back("shape");
    }
    // The comparison is by order as well, and it holds fields only: a method name showing up among
    // an object's fields would fail it.
    EXPECT_EQ(fields, withShape);
}

}  // namespace
