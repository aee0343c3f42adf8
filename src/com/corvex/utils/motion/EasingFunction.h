#pragma once

#include "runtime/Class.h"
#include "runtime/Object.h"

namespace com::corvex::utils::motion {

/// A curve from a tween's time ratio to its progress ratio. Curves are
/// stateless; one shared instance serves every tween at once.
class EasingFunction : public runtime::Object {
    RUNTIME_CLASS(EasingFunction, runtime::Object)
    EasingFunction() = default;
    /// Progress for a time ratio; the bare curve holds every tween at its start.
    virtual double apply(double ratio) const { (void)ratio; return 0.0; }
};

}  // namespace com::corvex::utils::motion
