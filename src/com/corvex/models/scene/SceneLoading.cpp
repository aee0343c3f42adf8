#include "com/corvex/Unbuilt.h"
#include "com/corvex/models/Background.h"
#include "com/corvex/models/Scene.h"
#include "com/corvex/models/scene/ActorInstance.h"
#include "com/corvex/models/scene/TileLayer.h"
#include "com/corvex/io/tdx/scene/TdxActorInstance.h"
#include "tdx/io/TdxDynamicList.h"
#include "tdx/io/TdxList.h"
#include "tdx/io/TdxTypedLists.h"

namespace com::corvex::models {

void Scene::load() { CORVEX_UNBUILT(); }

runtime::IntMapPtr Scene::readActors(const std::shared_ptr<::tdx::TdxList>&) { CORVEX_UNBUILT(); }

std::shared_ptr<scene::ActorInstance> Scene::readActorInstance(
    const std::shared_ptr<io::tdx::scene::TdxActorInstance>&) {
    CORVEX_UNBUILT();
}

runtime::IntMapPtr Scene::readAllLayers(const std::shared_ptr<::tdx::TdxDynamicList>&, const runtime::IntMapPtr&) {
    CORVEX_UNBUILT();
}

std::shared_ptr<Background> Scene::readColorBackground(const std::shared_ptr<::tdx::TdxObject>&) {
    CORVEX_UNBUILT();
}

runtime::IntMapPtr Scene::readRawLayers(const std::shared_ptr<std::vector<std::uint8_t>>&, std::int32_t) {
    CORVEX_UNBUILT();
}

std::shared_ptr<scene::TileLayer> Scene::readRawLayer(const std::vector<std::uint8_t>&, std::size_t&, std::int32_t) {
    CORVEX_UNBUILT();
}

runtime::ListPtr Scene::readAtlases(const std::shared_ptr<::tdx::TdxIntList>&) { CORVEX_UNBUILT(); }

}  // namespace com::corvex::models
