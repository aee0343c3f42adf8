#pragma once

#include <memory>

#include "platform/input/Cursor.h"

namespace platform {

/// SDL's system cursors; needs SDL's video subsystem.
std::unique_ptr<Cursor> makeSdlCursor();

}  // namespace platform
