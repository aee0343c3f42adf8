#pragma once

// What the player's rules read and write of the world's objects (`YObject`
// and its template `YObjectData`, built with the objects): the template's
// name, kind, subkind, display type and flags, the object's equipped flag
// and statistics, its display row, and making an object of a template. The
// object classes are reached through their members' names, so this file is
// the one place to type them once they have landed.

#include <cstdint>
#include <string>

#include "runtime/Dynamic.h"
#include "runtime/List.h"
#include "runtime/Object.h"

namespace game::player::objects {

using runtime::ObjectPtr;

/// The object's template (its `index`), or null.
ObjectPtr templateOf(const ObjectPtr& object);
/// The template's texts ("" without an object or template).
std::string templateName(const ObjectPtr& object);
std::string typeName(const ObjectPtr& object);
std::string subtypeName(const ObjectPtr& object);
runtime::NullableText displayType(const ObjectPtr& object);
std::string displayName(const ObjectPtr& object);
bool stacks(const ObjectPtr& object);
bool canSave(const ObjectPtr& object);
std::int32_t gold(const ObjectPtr& object);

bool equipped(const ObjectPtr& object);
void setEquipped(const ObjectPtr& object, bool value);
bool hasStatistic(const ObjectPtr& object, const std::string& name);
/// The value of the first statistic of that name, or null (no report).
runtime::Dynamic statistic(const ObjectPtr& object, const std::string& name);
/// The statistic as a number truncated toward zero (0 without it).
std::int32_t statisticInt(const ObjectPtr& object, const std::string& name);
/// Sets every statistic of that name; false when it has none.
bool setEveryStatistic(const ObjectPtr& object, const std::string& name, const runtime::Dynamic& value);
/// Sets the first statistic of that name, adding one when it has none.
void setStatistic(const ObjectPtr& object, const std::string& name, const runtime::Dynamic& value);
/// The object's display row (13 values), or null.
runtime::ListPtr displayRow(const ObjectPtr& object);
/// The registered template of that name, or null.
ObjectPtr findTemplate(const std::string& name);
/// A new object of the template, registered with the World.
ObjectPtr makeObject(const ObjectPtr& templateData);
/// Calls a method of the object without arguments, when it has one.
runtime::Dynamic callIfThere(const ObjectPtr& object, const char* method);

}  // namespace game::player::objects
