#pragma once

#include "runtime/Dynamic.h"

namespace tdx {

/// A dynamic value of the format as read: null (only a list payload of 0),
/// a boolean, an integer, a float (as a double), a text, or a view (a record
/// view or a list view). It is the runtime's dynamic value, so values read
/// from a file pass unchanged to the name-based interfaces.
using TdxValue = runtime::Dynamic;

}  // namespace tdx
