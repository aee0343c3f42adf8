#include "com/corvex/io/FontReader.h"

#include "com/corvex/Unbuilt.h"
#include "com/corvex/models/Resource.h"
#include "runtime/ClassTable.h"
#include "tdx/core/TdxObject.h"

namespace com::corvex::io {

bool FontReader::accepts(const std::string&) { CORVEX_UNBUILT(); }
std::shared_ptr<models::Resource> FontReader::read(const std::shared_ptr<::tdx::TdxObject>&) { CORVEX_UNBUILT(); }

RUNTIME_CLASS_TABLE(FontReader, "com.corvex.io.FontReader")
    RUNTIME_CONSTRUCTOR()
RUNTIME_CLASS_TABLE_END(FontReader)

}  // namespace com::corvex::io
