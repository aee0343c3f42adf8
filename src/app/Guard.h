#pragma once

#include <functional>
#include <string>

namespace app {

/// Runs the body of the process inside the guard: the body's result is the
/// exit code; a failure that escapes it is handed to `report` with the
/// failure's text, and the exit code is -1.
int runGuarded(const std::function<int()>& body, const std::function<void(const std::string&)>& report);

}  // namespace app
