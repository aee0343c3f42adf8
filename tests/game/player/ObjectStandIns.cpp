// Stand-ins for the world's objects, as the player's rules read them.

#include "ObjectStandIns.h"

#include "runtime/ClassTable.h"

namespace object_standins {

// Builds templates and objects for tests and registers their members by name in the runtime's
// class tables. An object from thing shares the template it is given and gets its statistics
// through stat. Those sit in a plain list: setStatistic and value scan it from the front and act
// on the first of a name, while stat appends without looking, so a later duplicate stays hidden
// behind the earlier one.
void Thing::setStatistic(const std::string& name, const runtime::Dynamic& v) {
    for (const auto& s : *statistics)
        if (auto st = s.objectAs<Statistic>(); st && st->name == name) {
            st->value = v;
            return;
        }
    stat(name, v);
}

runtime::ListPtr Thing::objectAsList() {
    auto row = std::make_shared<runtime::List>();
    row->push_back(runtime::Dynamic(index ? index->name : std::string()));
    row->push_back(runtime::Dynamic(index ? index->displayName : std::string()));
    row->push_back(runtime::Dynamic(index ? index->typename_ : std::string()));
    row->push_back(runtime::Dynamic(1));
    while (row->size() < 13) row->push_back(runtime::Dynamic());
    return row;
}

void Thing::stat(const std::string& name, const runtime::Dynamic& v) {
    auto s = std::make_shared<Statistic>();
    s->name = name;
    s->value = v;
    statistics->push_back(runtime::Dynamic(s));
}

runtime::Dynamic Thing::value(const std::string& name) const {
    for (const auto& s : *statistics)
        if (auto st = s.objectAs<Statistic>(); st && st->name == name) return st->value;
    return {};
}

std::shared_ptr<Template> kind(const std::string& name, const std::string& type, bool stacks, bool canSave) {
    auto t = std::make_shared<Template>();
    t->name = name;
    t->displayName = "the " + name;
    t->typename_ = type;
    t->stacks = stacks;
    t->canSave = canSave;
    return t;
}

std::shared_ptr<Thing> thing(const std::shared_ptr<Template>& t,
                             const std::vector<std::pair<std::string, runtime::Dynamic>>& stats) {
    auto o = std::make_shared<Thing>();
    o->index = t;
    for (const auto& [n, v] : stats) o->stat(n, v);
    return o;
}

// typename is a C++ keyword, so the member is typename_ and the table registers it without the
// underscore, the name under which rules look it up.
RUNTIME_CLASS_TABLE(Template, "test.player.Template")
    RUNTIME_FIELD(name)
    RUNTIME_FIELD(displayName)
    RUNTIME_FIELD_AS("typename", typename_)
    RUNTIME_FIELD(subtypename)
    RUNTIME_FIELD(displayType)
    RUNTIME_FIELD(stacks)
    RUNTIME_FIELD(canSave)
    RUNTIME_FIELD(gold)
RUNTIME_CLASS_TABLE_END(Template)

RUNTIME_CLASS_TABLE(Statistic, "test.player.Statistic")
    RUNTIME_FIELD(name)
    RUNTIME_FIELD(value)
RUNTIME_CLASS_TABLE_END(Statistic)

RUNTIME_CLASS_TABLE(Thing, "test.player.Thing")
    RUNTIME_FIELD(index)
    RUNTIME_FIELD(equipped)
    RUNTIME_FIELD(statistics)
    RUNTIME_METHOD(setStatistic)
    RUNTIME_METHOD(objectAsList)
RUNTIME_CLASS_TABLE_END(Thing)

}  // namespace object_standins
