#include "tdx/core/TdxObject.h"

#include "tdx/core/ComposedType.h"
#include "tdx/core/TdxConvert.h"
#include "tdx/core/TdxError.h"

namespace tdx {

TdxObject::TdxObject(TdxIOPtr source) : data(std::move(source)) {
    if (!data) throw TdxError("A view of the data format needs a data source");
}

std::shared_ptr<ComposedType> TdxObject::getTdxType() const {
    throw TdxError("Must override getTdxType in TdxObject subclasses");
}

void TdxObject::missingView(const char* member) const {
    throw TdxError(toString() + " has no view in " + member);
}

// A view reads through its data source at every getter, so only a data
// source is taken; anything else would leave the view nothing to read.
void TdxObject::replaceData(const TdxIOPtr& source) {
    if (!source) throw TdxError("The data of a view must be a data source");
    data = source;
}

// `address` goes through setAddress, so that a list view written by name is
// seated (and its block checked) as any other.
RUNTIME_CLASS_TABLE(TdxObject, "tdx.core.TdxObject")
    RUNTIME_ACCESSOR(data, getTdx, replaceData)
    RUNTIME_ACCESSOR(address, getAddress, setAddress)
    RUNTIME_METHOD(getTdx)
    RUNTIME_METHOD(getAddress)
    RUNTIME_METHOD(setAddress)
    RUNTIME_METHOD(getTdxType)
    RUNTIME_CONSTRUCTOR(TdxIOPtr)
RUNTIME_CLASS_TABLE_END(TdxObject)

}  // namespace tdx
