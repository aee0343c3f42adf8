#include "com/corvex/io/ActorTypeReader.h"

#include "com/corvex/Unbuilt.h"
#include "com/corvex/models/Resource.h"
#include "runtime/ClassTable.h"
#include "tdx/core/TdxObject.h"

namespace com::corvex::io {

bool ActorTypeReader::accepts(const std::string&) { CORVEX_UNBUILT(); }
std::shared_ptr<models::Resource> ActorTypeReader::read(const std::shared_ptr<::tdx::TdxObject>&) { CORVEX_UNBUILT(); }

RUNTIME_CLASS_TABLE(ActorTypeReader, "com.corvex.io.ActorTypeReader")
    RUNTIME_CONSTRUCTOR()
RUNTIME_CLASS_TABLE_END(ActorTypeReader)

}  // namespace com::corvex::io
