#pragma once

// Small helpers that the HUD's files share.

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "com/corvex/behavior/Script.h"
#include "com/corvex/models/Actor.h"
#include "com/corvex/models/actor/Group.h"
#include "runtime/Dynamic.h"
#include "runtime/List.h"
#include "scripts/BehaviorSupport.h"

namespace scripts::hud {

inline runtime::ListPtr args(std::initializer_list<runtime::Dynamic> values) {
    return std::make_shared<runtime::List>(values);
}

/// A game attribute read as a truth value: only a boolean true is true.
inline bool flag(const std::string& name) {
    return support::isTrue(com::corvex::behavior::Script::getGameAttribute(name));
}
/// A game attribute read as a number, a missing one as 0.
inline double number(const std::string& name) {
    return support::numberOf(com::corvex::behavior::Script::getGameAttribute(name));
}
inline void setNumber(const std::string& name, double value) {
    com::corvex::behavior::Script::setGameAttribute(name, runtime::Dynamic(value));
}

/// The actor is there and neither dead nor recycled.
inline bool live(const std::shared_ptr<com::corvex::models::Actor>& a) { return a && !a->dead && !a->recycled; }

/// The live members of a group, as they are now: a walk over them may
/// recycle them.
inline std::vector<std::shared_ptr<com::corvex::models::Actor>> liveMembers(std::int32_t groupID) {
    std::vector<std::shared_ptr<com::corvex::models::Actor>> out;
    auto group = com::corvex::behavior::Script::getActorGroup(groupID);
    if (!group || !group->list) return out;
    for (const runtime::Dynamic& v : *group->list)
        if (auto a = v.objectAs<com::corvex::models::Actor>(); live(a)) out.push_back(a);
    return out;
}

/// A value as the message lines take it: a number as "%.15g" writes it.
inline std::string lineText(const runtime::Dynamic& v) {
    return v.isNumber() ? support::numberText(support::numberOf(v)) : v.toText();
}

}  // namespace scripts::hud
