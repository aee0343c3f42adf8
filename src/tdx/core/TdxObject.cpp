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

namespace {

runtime::Dynamic getData(runtime::Object& self) { return runtime::Dynamic(static_cast<TdxObject&>(self).data); }

// A view reads through its data source at every getter, so only a data
// source is taken; anything else would leave the view nothing to read.
void setData(runtime::Object& self, const runtime::Dynamic& value) {
    auto source = value.objectAs<TdxIO>();
    if (!source) throw TdxError("The data of a view must be a data source");
    static_cast<TdxObject&>(self).data = std::move(source);
}

}  // namespace

RUNTIME_CLASS_TABLE(TdxObject, "tdx.core.TdxObject")
    .field("data", &getData, &setData)
    RUNTIME_FIELD(address)
    RUNTIME_METHOD(getTdx)
    RUNTIME_METHOD(getAddress)
    RUNTIME_METHOD(setAddress)
    RUNTIME_METHOD(getTdxType)
RUNTIME_CLASS_TABLE_END(TdxObject)

}  // namespace tdx

namespace tdx {

void TdxObject::missingView(const char* member) const {
    throw TdxError(toString() + " has no view in " + member);
}

}  // namespace tdx
