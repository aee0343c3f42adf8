#include "app/ManifestResources.h"

#include "com/corvex/Unbuilt.h"
#include "platform/assets/AssetLibrary.h"
#include "runtime/ClassTable.h"

namespace app {

void ManifestResources::init(const runtime::Dynamic&) { CORVEX_UNBUILT(); }

// The platform's asset libraries are not runtime objects and answer nothing
// by name.
RUNTIME_CLASS_TABLE(ManifestResources, "ManifestResources")
    RUNTIME_STATIC_FIELD(preloadLibraryNames)
    RUNTIME_STATIC_FIELD(rootPath)
    RUNTIME_STATIC_METHOD(init)
RUNTIME_CLASS_TABLE_END(ManifestResources)

}  // namespace app
