#pragma once

#include <memory>
#include <string>

#include "runtime/Object.h"
#include "tdx/io/TdxIO.h"

namespace tdx {

class ComposedType;

/// Base of every record view and list view: a data source and one byte
/// address. A view reads nothing until a getter is called and is moved to
/// another record by setAddress.
class TdxObject : public runtime::Object {
public:
    explicit TdxObject(TdxIOPtr data) : data(std::move(data)) {}

    virtual void setAddress(Address newAddress) { address = newAddress; }
    Address getAddress() const { return address; }
    const TdxIOPtr& getTdx() const { return data; }

    /// The record type of the view; list views and this base refuse.
    virtual std::shared_ptr<ComposedType> getTdxType() const;
    /// The short class name ("TdxLayer"), the view's text form.
    virtual std::string className() const { return "TdxObject"; }

    TdxIOPtr data;
    Address address = 0;
};

using TdxObjectPtr = std::shared_ptr<TdxObject>;

}  // namespace tdx
