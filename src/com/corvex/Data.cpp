#include "com/corvex/Data.h"

#include "com/corvex/Unbuilt.h"
#include "com/corvex/behavior/Behavior.h"
#include "com/corvex/io/tdx/snippet/TdxSnippetDef.h"
#include "com/corvex/models/Resource.h"
#include "com/corvex/utils/LazyStringMap.h"
#include "runtime/ClassTable.h"
#include "tdx/core/TdxObject.h"
#include "tdx/io/TdxObjectPool.h"
#include "tdx/io/TdxReader.h"

namespace com::corvex {

Data::Data() = default;

std::shared_ptr<Data> Data::get() { CORVEX_UNBUILT(); }
void Data::resetStatics() { CORVEX_UNBUILT(); }
void Data::loadAll() { CORVEX_UNBUILT(); }
void Data::loadReaders() { CORVEX_UNBUILT(); }
void Data::scanBehaviorTdx() { CORVEX_UNBUILT(); }
void Data::scanResourceTdx() { CORVEX_UNBUILT(); }
std::shared_ptr<models::Resource> Data::loadResourceFromTdx(std::int32_t) { CORVEX_UNBUILT(); }
std::shared_ptr<models::Resource> Data::loadResourceFromTdxByName(const std::string&) { CORVEX_UNBUILT(); }
std::shared_ptr<behavior::Behavior> Data::loadBehaviorFromTdx(std::int32_t) { CORVEX_UNBUILT(); }
std::shared_ptr<models::Resource> Data::readResource(const std::string&, const std::shared_ptr<::tdx::TdxObject>&) {
    CORVEX_UNBUILT();
}
void Data::loadAllResourcesOfType(const std::shared_ptr<::tdx::TdxType>&) { CORVEX_UNBUILT(); }
runtime::ListPtr Data::getAllActorTypes() { CORVEX_UNBUILT(); }
void Data::loadAtlas(std::int32_t) { CORVEX_UNBUILT(); }
void Data::unloadAtlas(std::int32_t) { CORVEX_UNBUILT(); }
void Data::reloadScaledResources() { CORVEX_UNBUILT(); }

RUNTIME_CLASS_TABLE(Data, "com.corvex.Data")
    RUNTIME_FIELD(readers)
    RUNTIME_FIELD(gameTdx)
    RUNTIME_FIELD(resourceListTdx)
    RUNTIME_FIELD(sceneListTdx)
    RUNTIME_FIELD(behaviorListTdx)
    RUNTIME_FIELD(resources)
    RUNTIME_FIELD(resourceMap)
    RUNTIME_FIELD(behaviors)
    RUNTIME_FIELD(resourceLookup)
    RUNTIME_FIELD(resourceNameLookup)
    RUNTIME_FIELD(behaviorLookup)
    RUNTIME_FIELD(behaviorReader)
    RUNTIME_FIELD(resourceReaderPool)
    RUNTIME_FIELD(actorTypesLoaded)
    RUNTIME_METHOD(loadAll)
    RUNTIME_METHOD(loadReaders)
    RUNTIME_METHOD(scanBehaviorTdx)
    RUNTIME_METHOD(scanResourceTdx)
    RUNTIME_METHOD(loadResourceFromTdx)
    RUNTIME_METHOD(loadResourceFromTdxByName)
    RUNTIME_METHOD(loadBehaviorFromTdx)
    RUNTIME_METHOD(readResource)
    RUNTIME_METHOD(loadAllResourcesOfType)
    RUNTIME_METHOD(getAllActorTypes)
    RUNTIME_METHOD(loadAtlas)
    RUNTIME_METHOD(unloadAtlas)
    RUNTIME_METHOD(reloadScaledResources)
    RUNTIME_STATIC_FIELD(instance)
    RUNTIME_STATIC_METHOD(get)
    RUNTIME_STATIC_METHOD(resetStatics)
RUNTIME_CLASS_TABLE_END(Data)

}  // namespace com::corvex
