#pragma once

#include <map>
#include <string>

namespace com::corvex {

/// The defines of this build, from define name to value text ("1" for a plain
/// flag). The configuration applies its "config-" + name blocks for exactly
/// these names.
const std::map<std::string, std::string>& buildDefines();

}  // namespace com::corvex
