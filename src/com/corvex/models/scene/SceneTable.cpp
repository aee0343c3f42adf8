#include "com/corvex/io/tdx/scene/TdxActorInstance.h"
#include "com/corvex/io/tdx/scene/physics/TdxJoint.h"
#include "com/corvex/io/tdx/scene/physics/TdxRegion.h"
#include "com/corvex/io/tdx/scene/physics/TdxTerrainRegion.h"
#include "com/corvex/models/Background.h"
#include "com/corvex/models/Scene.h"
#include "com/corvex/models/scene/ActorInstance.h"
#include "com/corvex/models/scene/RegionDef.h"
#include "com/corvex/models/scene/TerrainDef.h"
#include "com/corvex/models/scene/TileLayer.h"
#include "com/corvex/utils/PolyDecompBayazit.h"
#include "com/corvex/physics/B2Joint.h"
#include "runtime/ClassTable.h"
#include "tdx/io/TdxDynamicList.h"
#include "tdx/io/TdxList.h"
#include "tdx/io/TdxTypedLists.h"

namespace com::corvex::models {

// The raw tile-layer readers take the file's bytes, which have no by-name
// kind, so they are only listed.
RUNTIME_CLASS_TABLE(Scene, "com.corvex.models.Scene")
    RUNTIME_FIELD(ID)
    RUNTIME_FIELD(name)
    RUNTIME_FIELD(sceneWidth)
    RUNTIME_FIELD(sceneHeight)
    RUNTIME_FIELD(tileWidth)
    RUNTIME_FIELD(tileHeight)
    RUNTIME_FIELD(gravityX)
    RUNTIME_FIELD(gravityY)
    RUNTIME_FIELD(eventID)
    RUNTIME_FIELD(colorBackground)
    RUNTIME_FIELD(layers)
    RUNTIME_FIELD(actors)
    RUNTIME_FIELD(behaviorValues)
    RUNTIME_FIELD(atlases)
    RUNTIME_FIELD(retainsAtlases)
    RUNTIME_FIELD(wireframes)
    RUNTIME_FIELD(joints)
    RUNTIME_FIELD(regions)
    RUNTIME_FIELD(terrainRegions)
    RUNTIME_FIELD(animatedTiles)
    RUNTIME_FIELD(shapeList)
    RUNTIME_FIELD(currW)
    RUNTIME_FIELD(currH)
    RUNTIME_METHOD(getID)
    RUNTIME_METHOD(unload)
    RUNTIME_METHOD(load)
    RUNTIME_METHOD(readActors)
    RUNTIME_METHOD(readActorInstance)
    RUNTIME_METHOD(readAllLayers)
    RUNTIME_METHOD(readColorBackground)
    RUNTIME_LISTED(readRawLayers)
    RUNTIME_LISTED(readRawLayer)
    RUNTIME_METHOD(readAtlases)
    RUNTIME_METHOD(readRegions)
    RUNTIME_METHOD(readRegion)
    RUNTIME_METHOD(readTerrainRegions)
    RUNTIME_METHOD(readTerrainRegion)
    RUNTIME_METHOD(addPolygonRegion)
    RUNTIME_METHOD(addPolygonTerrain)
    RUNTIME_METHOD(readJoints)
    RUNTIME_METHOD(readJoint)
    RUNTIME_METHOD(readWireframes)
    RUNTIME_STATIC_FIELD(MAX_VERTICES)
    RUNTIME_CONSTRUCTOR(std::int32_t, std::string)
RUNTIME_CLASS_TABLE_END(Scene)

}  // namespace com::corvex::models
