#pragma once

#include <string>
#include <vector>

namespace platform::web {

/// Opens an http or https address in the user's browser by starting the
/// opener program ("xdg-open" by default) with the address as its one
/// argument; no shell sees it. Other schemes, control characters and an
/// address starting with "-" are refused. The opener runs on its own; this
/// returns at once. False, with `error` set, when the address is refused or
/// the program cannot start.
bool openInBrowser(const std::string& url, std::string* error = nullptr);

/// The opener program and any arguments before the address (a setting; tests
/// point it at a recorder).
void setBrowserCommand(std::vector<std::string> command);
const std::vector<std::string>& browserCommand();

}  // namespace platform::web
