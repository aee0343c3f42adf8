#include "com/corvex/io/SoundReader.h"

#include "com/corvex/Unbuilt.h"
#include "com/corvex/models/Resource.h"
#include "runtime/ClassTable.h"
#include "tdx/core/TdxObject.h"

namespace com::corvex::io {

bool SoundReader::accepts(const std::string&) { CORVEX_UNBUILT(); }
std::shared_ptr<models::Resource> SoundReader::read(const std::shared_ptr<::tdx::TdxObject>&) { CORVEX_UNBUILT(); }

RUNTIME_CLASS_TABLE(SoundReader, "com.corvex.io.SoundReader")
    RUNTIME_CONSTRUCTOR()
RUNTIME_CLASS_TABLE_END(SoundReader)

}  // namespace com::corvex::io
