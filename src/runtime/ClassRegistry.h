#pragma once

#include <string_view>
#include <vector>

#include "runtime/ClassInfo.h"

namespace runtime {

/// Classes by full name, for creation by name. Classes declared with
/// RUNTIME_CLASS_TABLE register themselves when the program starts.
namespace classes {

/// Adds a class; a second class with the same full name replaces the first.
void add(const ClassInfo& cls);
/// The class of that exact full name, or null.
const ClassInfo* find(std::string_view fullName);
/// An instance made with the argument list, or null when the class is
/// unknown or cannot be created.
ObjectPtr create(std::string_view fullName, const List& args);
/// An instance made without constructor arguments, or null.
ObjectPtr createEmpty(std::string_view fullName);
/// Every registered class, ordered by full name.
std::vector<const ClassInfo*> all();

}  // namespace classes

}  // namespace runtime
