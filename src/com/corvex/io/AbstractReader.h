#pragma once

#include <memory>
#include <string>

#include "runtime/Class.h"

namespace tdx {
class TdxObject;
}
namespace com::corvex::models {
class Resource;
}

namespace com::corvex::io {

/// Turns one resource record of the resource file into its engine model.
/// The record handed to `read` may be a pooled view that moves on to the
/// next resource: a reader copies what it needs and keeps no view.
class AbstractReader : public runtime::Object {
    RUNTIME_CLASS(AbstractReader, runtime::Object)

    /// Whether `type` is exactly the name of the record type this reader handles.
    virtual bool accepts(const std::string& type) = 0;
    /// A new model from a record of the accepted type.
    virtual std::shared_ptr<models::Resource> read(const std::shared_ptr<::tdx::TdxObject>& record) = 0;
};

}  // namespace com::corvex::io
