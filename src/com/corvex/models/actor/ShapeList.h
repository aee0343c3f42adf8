#pragma once

#include "runtime/Dynamic.h"

namespace com::corvex::models::actor {

/// The first of the shapes an actor is made with (its body's shape), or
/// nothing where the list is missing or empty.
inline runtime::Dynamic firstShape(const runtime::ListPtr& shapes) {
    return shapes && !shapes->empty() ? shapes->front() : runtime::Dynamic();
}

}  // namespace com::corvex::models::actor
