#include "tdx/core/TdxObject.h"

#include "tdx/core/ComposedType.h"
#include "tdx/core/TdxError.h"

namespace tdx {

std::shared_ptr<ComposedType> TdxObject::getTdxType() const {
    throw TdxError("Must override getTdxType in TdxObject subclasses");
}

}  // namespace tdx
