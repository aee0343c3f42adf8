#include "com/corvex/io/BackgroundReader.h"

#include "com/corvex/Unbuilt.h"
#include "com/corvex/models/Resource.h"
#include "runtime/ClassTable.h"
#include "tdx/core/TdxObject.h"

namespace com::corvex::io {

bool BackgroundReader::accepts(const std::string&) { CORVEX_UNBUILT(); }
std::shared_ptr<models::Resource> BackgroundReader::read(const std::shared_ptr<::tdx::TdxObject>&) { CORVEX_UNBUILT(); }

RUNTIME_CLASS_TABLE(BackgroundReader, "com.corvex.io.BackgroundReader")
    RUNTIME_CONSTRUCTOR()
RUNTIME_CLASS_TABLE_END(BackgroundReader)

}  // namespace com::corvex::io
