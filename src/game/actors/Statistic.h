#pragma once

#include <memory>
#include <string>
#include <vector>

#include "runtime/Class.h"
#include "runtime/Dynamic.h"

namespace game::actors {

/// One named value of an object or a template ("Encumbrance", "Fuel"):
/// the definition's text, or a number once the rules set it.
class Statistic : public runtime::Object {
    RUNTIME_CLASS(Statistic, runtime::Object)

    runtime::NullableText name;
    runtime::Dynamic value;
    /// Carried into the display rows.
    bool hidden = false;

    Statistic(const runtime::NullableText& name, const runtime::Dynamic& value);

    /// The same name, the same value (shared, not duplicated) and `hidden`.
    std::shared_ptr<Statistic> copy() const;

    // The look-ups of templates and objects: each walks the list from the
    // front and stops at the first statistic of that name.
    using List = std::vector<std::shared_ptr<Statistic>>;
    static std::shared_ptr<Statistic> find(const List& list, const runtime::NullableText& name);
    /// The value of that statistic; without one, reports the code with
    /// "getStatisticValue: Object \"" + owner + "\" has no statistic: " +
    /// name and gives null.
    static runtime::Dynamic valueOf(const List& list, const runtime::NullableText& name, const char* code,
                                    const runtime::NullableText& owner);
    /// Sets the value of that statistic; without one, appends a new one.
    static void set(List& list, const runtime::NullableText& name, const runtime::Dynamic& value);
    /// [name, value, hidden] per statistic, in order.
    static runtime::ListPtr rows(const List& list);
};

}  // namespace game::actors
