#pragma once

// Stand-ins for the world's objects and their templates (built with the
// objects themselves): the members the player's rules read and call by
// name — the template's name, kind, display type and flags, the object's
// equipped flag, statistics and display row.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "runtime/Class.h"
#include "runtime/Dynamic.h"
#include "runtime/List.h"

namespace object_standins {

class Template : public runtime::Object {
    RUNTIME_CLASS(Template, runtime::Object)
public:
    std::string name, displayName;
    std::string typename_, subtypename;
    runtime::NullableText displayType;
    bool stacks = false;
    bool canSave = true;
    std::int32_t gold = 0;
};

class Statistic : public runtime::Object {
    RUNTIME_CLASS(Statistic, runtime::Object)
public:
    std::string name;
    runtime::Dynamic value;
};

class Thing : public runtime::Object {
    RUNTIME_CLASS(Thing, runtime::Object)
public:
    std::shared_ptr<Template> index;
    bool equipped = false;
    runtime::ListPtr statistics = std::make_shared<runtime::List>();

    /// Sets the first statistic of the name, adding one when there is none.
    void setStatistic(const std::string& name, const runtime::Dynamic& value);
    /// The display row: name, display name, kind, count 1, ... (13 values).
    runtime::ListPtr objectAsList();
    /// Adds a statistic.
    void stat(const std::string& name, const runtime::Dynamic& value);
    runtime::Dynamic value(const std::string& name) const;
};

/// A template of the kind; `stacks` and `canSave` as given.
std::shared_ptr<Template> kind(const std::string& name, const std::string& type, bool stacks = false,
                               bool canSave = true);
/// An object of the template with the statistics.
std::shared_ptr<Thing> thing(const std::shared_ptr<Template>& t,
                             const std::vector<std::pair<std::string, runtime::Dynamic>>& stats = {});

}  // namespace object_standins
