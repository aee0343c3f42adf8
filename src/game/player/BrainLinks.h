#pragma once

// What the mobiles ask of their brains (`AIHandler` and its kinds, and the
// brain tasks `AITask`): making a brain by its kind's name, its memory of
// named values and its think cycle with or without a new task. The brain
// classes are reached through their names, so this file is the one place
// to type them once they have landed; until then a mobile has no brain,
// remembers nothing and thinks nothing.

#include <string>

#include "runtime/Dynamic.h"
#include "runtime/Object.h"

namespace game::player::brains {

/// Whether the name is one of the brain kinds ("AICamera", "AIPawn",
/// "AISensor", "AISpikeTrap", "none").
bool isKind(const std::string& name);
/// A brain of the kind for the mobile, initialised; null while the brain
/// classes are not there.
runtime::ObjectPtr make(const std::string& name, const runtime::ObjectPtr& mobile);
void remember(const runtime::ObjectPtr& brain, const std::string& key, const runtime::Dynamic& value);
/// The value under the key, or null.
runtime::Dynamic recall(const runtime::ObjectPtr& brain, const std::string& key);
bool knows(const runtime::ObjectPtr& brain, const std::string& key);
void forget(const runtime::ObjectPtr& brain, const std::string& key);
/// One think cycle with no task and the defaults.
void think(const runtime::ObjectPtr& brain);
/// One think cycle given a new task of the event (delay 0, normal
/// priority).
void thinkAbout(const runtime::ObjectPtr& brain, const std::string& event);

}  // namespace game::player::brains
