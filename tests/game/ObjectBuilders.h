#pragma once

// Templates and objects of the world as the tests of the objects, the
// player and the actors make them: a template of a name and kind (its
// display name "the " + name), an object of it with its own statistics,
// and a statistic read without a report.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/actors/Statistic.h"
#include "game/actors/YObject.h"
#include "game/actors/YObjectData.h"
#include "runtime/Dynamic.h"

namespace object_builders {

using Statistics = std::vector<std::pair<std::string, runtime::Dynamic>>;

/// A template of the kind, not registered; `stacks` and `canSave` as given.
inline std::shared_ptr<game::actors::YObjectData> kind(const std::string& name, const std::string& type,
                                                       bool stacks = false, bool canSave = true) {
    auto t = game::actors::YObjectData::create(name, std::string(), std::string());
    t->displayName = "the " + name;
    t->typeName = type;
    t->stacks = stacks;
    t->canSave = canSave;
    return t;
}

/// An object of the template (waiting in the World's pending list) with
/// these statistics of its own.
inline std::shared_ptr<game::actors::YObject> thing(const std::shared_ptr<game::actors::YObjectData>& t,
                                                    const Statistics& statistics = {}) {
    auto o = game::actors::YObject::create(t, false);
    for (const auto& [n, v] : statistics) o->setStatistic(n, v);
    return o;
}

/// The object's statistic of that name, or null.
inline runtime::Dynamic value(const game::actors::YObject& o, const std::string& name) {
    const auto s = o.getStatistic(name);
    return s ? s->value : runtime::Dynamic();
}

}  // namespace object_builders
