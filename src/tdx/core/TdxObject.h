#pragma once

#include <memory>
#include <string>

#include "runtime/Class.h"
#include "tdx/io/TdxIO.h"

namespace tdx {

class ComposedType;

/// Base of every record view and list view: a data source and one byte
/// address. A view reads nothing until a getter is called and is moved to
/// another record by setAddress.
class TdxObject : public runtime::Object {
    RUNTIME_CLASS(TdxObject, runtime::Object)
    /// Fails without a data source: a view reads through it at every getter.
    explicit TdxObject(TdxIOPtr data);

    virtual void setAddress(Address newAddress) { address = newAddress; }
    Address getAddress() const { return address; }
    const TdxIOPtr& getTdx() const { return data; }

    /// The record type of the view; list views and this base refuse.
    virtual std::shared_ptr<ComposedType> getTdxType() const;

    /// Whether every view this one keeps (its list views, inline records and
    /// their element views) is held by it alone, so that moving this view
    /// moves nothing another holder sees. A view without such views: true.
    virtual bool viewsHeldOnlyHere() const { return true; }

protected:
    /// Raised by a getter whose cached view was replaced by name with null.
    [[noreturn]] void missingView(const char* member) const;

    TdxIOPtr data;  ///< never null
    Address address = 0;

private:
    /// The by-name write of `data`: only a data source is taken.
    void replaceData(const TdxIOPtr& source);
};

using TdxObjectPtr = std::shared_ptr<TdxObject>;

}  // namespace tdx
