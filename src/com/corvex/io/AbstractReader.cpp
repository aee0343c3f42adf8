/*
 * Registers the two methods of the reader interface in the runtime class table, with no
 * constructor entry.
 */
#include "com/corvex/io/AbstractReader.h"

#include "com/corvex/models/Resource.h"
#include "runtime/ClassTable.h"
#include "tdx/core/TdxObject.h"

namespace com::corvex::io {

RUNTIME_CLASS_TABLE(AbstractReader, "com.corvex.io.AbstractReader")
    RUNTIME_METHOD(accepts)
    RUNTIME_METHOD(read)
RUNTIME_CLASS_TABLE_END(AbstractReader)

}  // namespace com::corvex::io
