#include "com/corvex/Unbuilt.h"
#include "com/corvex/io/tdx/scene/physics/TdxJoint.h"
#include "com/corvex/io/tdx/scene/physics/TdxRegion.h"
#include "com/corvex/io/tdx/scene/physics/TdxTerrainRegion.h"
#include "com/corvex/models/Scene.h"
#include "com/corvex/models/scene/RegionDef.h"
#include "com/corvex/models/scene/TerrainDef.h"
#include "com/corvex/utils/PolyDecompBayazit.h"
#include "tdx/io/TdxDynamicList.h"
#include "tdx/io/TdxList.h"

namespace com::corvex::models {

runtime::IntMapPtr Scene::readRegions(const std::shared_ptr<::tdx::TdxList>&) { CORVEX_UNBUILT(); }

std::shared_ptr<scene::RegionDef> Scene::readRegion(const std::shared_ptr<io::tdx::scene::physics::TdxRegion>&) {
    CORVEX_UNBUILT();
}

runtime::IntMapPtr Scene::readTerrainRegions(const std::shared_ptr<::tdx::TdxList>&) { CORVEX_UNBUILT(); }

std::shared_ptr<scene::TerrainDef> Scene::readTerrainRegion(
    const std::shared_ptr<io::tdx::scene::physics::TdxTerrainRegion>&) {
    CORVEX_UNBUILT();
}

void Scene::addPolygonRegion(const std::shared_ptr<utils::PolyDecompBayazit>&) { CORVEX_UNBUILT(); }
void Scene::addPolygonTerrain(const std::shared_ptr<utils::PolyDecompBayazit>&) { CORVEX_UNBUILT(); }

runtime::IntMapPtr Scene::readJoints(const std::shared_ptr<::tdx::TdxDynamicList>&) { CORVEX_UNBUILT(); }

std::shared_ptr<physics::B2JointDef> Scene::readJoint(const std::shared_ptr<io::tdx::scene::physics::TdxJoint>&) {
    CORVEX_UNBUILT();
}

runtime::ListPtr Scene::readWireframes(const std::shared_ptr<::tdx::TdxList>&) { CORVEX_UNBUILT(); }

}  // namespace com::corvex::models
