// Every class of the general engine answers by name the members the system's
// behaviours, tools and scripts reach it by. One row per class: its full
// name, its instance names, its class-level names.

#include "support/ByNameTables.h"

namespace {

// Input, controls and configuration.
const ByNameRow inputRows[] = {
    {"com.corvex.Input", "", "enable mapKey check pressed released"},
};

// Utilities, colours, polygon decomposition, assets and the live link.
const ByNameRow utilsRows[] = {
    {"com.corvex.utils.Utils", "", "clamp lerp"},
};

// Game, scene and layer model: resources, backgrounds, actor types,
// sprites, tiles and layers, scenes and their records.
const ByNameRow modelsRows[] = {
    {"com.corvex.models.Resource", "ID atlasID name sID toString loadGraphics unloadGraphics reloadGraphics isAtlasActive",
     ""},
    {"com.corvex.models.Font",
     "fontScale letterSpacing isDefault graphicsLoaded getHeight isBitmapFont setLetterSpacing loadGraphics "
     "unloadGraphics reloadGraphics ID atlasID name sID toString isAtlasActive",
     "resetStatics"},
    {"com.corvex.models.Sound",
     "streaming looping panning volume ext src getStreamingSource play loop stopInstances loadGraphics unloadGraphics "
     "reloadGraphics ID atlasID name",
     ""},
    {"com.corvex.models.SoundChannel",
     "currentSource currentSound currentClip volume panning channelNum looping paused position tweenVolume "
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
    {"com.corvex.io.BehaviorReader", "", ""},
    {"com.corvex.io.AttributeValues", "",
     "readBehaviors readBehaviorProperties readAttribute readAttributeDef readList readMap"},
};

// The game-data registry.
const ByNameRow dataRows[] = {
    {"com.corvex.Data",
     "readers gameTdx resourceListTdx sceneListTdx behaviorListTdx resources resourceMap behaviors resourceLookup "
     "resourceNameLookup behaviorLookup behaviorReader resourceReaderPool actorTypesLoaded loadAll loadReaders "
     "scanBehaviorTdx scanResourceTdx loadResourceFromTdx loadResourceFromTdxByName readResource "
     "loadAllResourcesOfType getAllActorTypes loadAtlas unloadAtlas reloadScaledResources",
     "instance get resetStatics"},
};

// Members whose kinds are classes of the physics adapter, the collision
// masks, the engine, the behaviour runtime and the bitmap fonts: their table
// lines come with those classes' headers, and this test with them.
const ByNameRow modelsPendingRows[] = {
    {"com.corvex.models.Font", "font", "defaultFont"},
    {"com.corvex.models.SoundChannel", "engine", ""},
    {"com.corvex.models.Scene", "readJoint", ""},
    {"com.corvex.models.actor.ActorType", "bodyDef", ""},
    {"com.corvex.models.scene.TileLayer", "grid", ""},
    {"com.corvex.models.scene.RegionDef", "shape", ""},
    {"com.corvex.models.scene.TerrainDef", "shape", ""},
    {"com.corvex.models.scene.Wireframe", "shape2", ""},
    {"com.corvex.io.ShapeReader", "", "createCircle"},
    {"com.corvex.io.BehaviorReader", "", "readBehavior readAttribute"},
    {"com.corvex.Data", "loadBehaviorFromTdx", ""},
};

TEST(ByNameTables, InputAndConfiguration) { expectByNameRows(inputRows); }
TEST(ByNameTables, UtilitiesAndLiveLink) { expectByNameRows(utilsRows); }
TEST(ByNameTables, GameSceneAndLayerModel) { expectByNameRows(modelsRows); }
TEST(ByNameTables, ResourceReaders) { expectByNameRows(readerRows); }
TEST(ByNameTables, GameDataRegistry) { expectByNameRows(dataRows); }
TEST(ByNameTables, DISABLED_ModelMembersTypedByClassesStillToCome) { expectByNameRows(modelsPendingRows); }

}  // namespace
