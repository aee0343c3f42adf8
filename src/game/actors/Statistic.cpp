// Statistics: the named values of objects and templates, and the look-ups
// both share.

#include "game/actors/Statistic.h"

#include "game/facade/BrenicIsometric.h"
#include "runtime/ClassTable.h"
#include "runtime/List.h"

namespace game::actors {

Statistic::Statistic(const runtime::NullableText& name_, const runtime::Dynamic& value_)
    : name(name_), value(value_) {}

std::shared_ptr<Statistic> Statistic::copy() const {
    auto c = std::make_shared<Statistic>(name, value);
    // The constructor takes only name and value and leaves `hidden` false, so without this line
    // the copy of a hidden statistic would show up as a visible one.
    c->hidden = hidden;
    return c;
}

std::shared_ptr<Statistic> Statistic::find(const List& list, const runtime::NullableText& wanted) {
    // Null entries are passed over before their name is read. With "Fuel" listed twice, the front
    // one answers reads and takes every `set`.
    for (const auto& s : list)
        if (s && s->name == wanted) return s;
    return nullptr;
}

runtime::Dynamic Statistic::valueOf(const List& list, const runtime::NullableText& wanted, const char* code,
                                    const runtime::NullableText& owner) {
    // The test is on the entry, not its value: a statistic holding null returns that null and
    // reports nothing.
    if (auto s = find(list, wanted)) return s->value;
    facade::BrenicIsometric::brenicError(code, "getStatisticValue: Object \"" + owner.value_or("null") +
                                                   "\" has no statistic: " + wanted.value_or("null"));
    return {};
}

void Statistic::set(List& list, const runtime::NullableText& wanted, const runtime::Dynamic& v) {
    if (auto s = find(list, wanted)) {
        // Written into the shared entry, so another list holding the same pointer sees the change;
        // `copy` gives an entry of its own.
        s->value = v;
        return;
    }
    list.push_back(std::make_shared<Statistic>(wanted, v));
}

runtime::ListPtr Statistic::rows(const List& list) {
    auto out = std::make_shared<runtime::List>();
    for (const auto& s : list) {
        // Null entries get no row, so positions can differ: in {A, null, B}, B is entry 2 but row
        // 1.
        if (!s) continue;
        out->push_back(runtime::Dynamic(
            std::make_shared<runtime::List>(runtime::List{runtime::Dynamic(s->name), s->value, s->hidden})));
    }
    return out;
}

RUNTIME_CLASS_TABLE(Statistic, "game.actors.Statistic")
    RUNTIME_FIELD(name)
    RUNTIME_FIELD(value)
    RUNTIME_FIELD(hidden)
    RUNTIME_METHOD(copy)
    RUNTIME_CONSTRUCTOR(runtime::NullableText, runtime::Dynamic)
RUNTIME_CLASS_TABLE_END(Statistic)

}  // namespace game::actors
