#pragma once

// Calls through the class registry by a class's full name, for the few
// callers that reach a class by name rather than by its header. A class that
// is not registered makes nothing (`make` gives null) and answers nothing
// (`call` does nothing).

#include <string_view>

#include "runtime/Dynamic.h"
#include "runtime/List.h"

namespace game::map::links {

inline constexpr std::string_view OBJECT = "game.actors.YObject";
inline constexpr std::string_view RESOURCE_HANDLER = "ResourceHandler";
inline constexpr std::string_view PLAYER = "game.player.Player";

/// An instance of the class made with the arguments; null while the class
/// is not registered or cannot be made so.
runtime::ObjectPtr make(std::string_view className, const runtime::List& args);
/// Calls the object's method of that name; null when there is no object or
/// no such method.
runtime::Dynamic call(const runtime::ObjectPtr& object, std::string_view method, const runtime::List& args = {});
/// Calls the class-level method; null when the class or method is missing.
runtime::Dynamic callStatic(std::string_view className, std::string_view method, const runtime::List& args = {});
/// Whether the class is registered and answers that class-level method.
bool hasStatic(std::string_view className, std::string_view method);
/// A class-level field or property; null when the class or member is
/// missing.
runtime::Dynamic getStatic(std::string_view className, std::string_view name);

}  // namespace game::map::links
