#pragma once

// Small helpers that the HUD's files share.

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "com/corvex/behavior/Script.h"
#include "com/corvex/models/Actor.h"
#include "runtime/Dynamic.h"
#include "runtime/List.h"
#include "scripts/BehaviorSupport.h"

namespace scripts::hud {

inline runtime::ListPtr args(std::initializer_list<runtime::Dynamic> values) {
    return std::make_shared<runtime::List>(values);
}

using support::flag;
using support::live;

/// A game attribute read as a number, a missing one as 0.
inline double number(const std::string& name) {
    return support::numberOf(com::corvex::behavior::Script::getGameAttribute(name));
}
inline void setNumber(const std::string& name, double value) {
    com::corvex::behavior::Script::setGameAttribute(name, runtime::Dynamic(value));
}

/// A value as the message lines take it: a number as "%.15g" writes it.
inline std::string lineText(const runtime::Dynamic& v) {
    return v.isNumber() ? support::numberText(support::numberOf(v)) : v.toText();
}

}  // namespace scripts::hud
