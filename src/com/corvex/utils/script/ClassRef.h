#pragma once

#include <string>

#include "runtime/ClassInfo.h"
#include "runtime/Object.h"

namespace com::corvex::utils::script {

/// A class as a script value: reading and writing its class-level fields,
/// calling its class-level methods and creating instances, all by name.
class ClassRef : public runtime::Object {
public:
    explicit ClassRef(const runtime::ClassInfo& cls) : cls_(&cls) {}
    const runtime::ClassInfo& info() const { return *cls_; }
    std::string toString() const override { return std::string(cls_->fullName()); }

private:
    const runtime::ClassInfo* cls_;
};

}  // namespace com::corvex::utils::script
