// The player's reads and writes of the world's objects, by member name.

#include "game/player/ObjectReads.h"

#include "game/map/Links.h"
#include "runtime/ClassInfo.h"

namespace game::player::objects {

namespace {

// Reads and writes world objects by member names given as texts, so no object class is included
// here. Template values are reached in two hops, from the object through its "index" to the
// template and on to the named field, while statistics are found by walking the object's
// "statistics" list. A null object or template gives a null Dynamic at its hop, which the typed
// readers then convert, so callers need no checks of their own. Finding a template, making an
// object and building its display row are passed on through map::links.
runtime::Dynamic member(const ObjectPtr& o, const char* name) {
    return o ? o->getFieldByName(name) : runtime::Dynamic();
}

std::string text(const runtime::Dynamic& v) { return v.isNull() ? std::string() : v.toText(); }

/// The first statistic of that name of the object's own list.
ObjectPtr firstStatistic(const ObjectPtr& object, const std::string& name) {
    // A null object gives a null Dynamic here; whatever yields no list ends the search as "no such
    // statistic".
    const runtime::ListPtr list = member(object, "statistics").list();
    if (!list) return nullptr;
    for (const runtime::Dynamic& s : *list) {
        const ObjectPtr stat = s.object();
        if (stat && text(stat->getFieldByName("name")) == name) return stat;
    }
    return nullptr;
}

}  // namespace

ObjectPtr templateOf(const ObjectPtr& object) { return member(object, "index").object(); }
std::string templateName(const ObjectPtr& object) { return text(member(templateOf(object), "name")); }
std::string typeName(const ObjectPtr& object) { return text(member(templateOf(object), "typename")); }
std::string subtypeName(const ObjectPtr& object) { return text(member(templateOf(object), "subtypename")); }
runtime::NullableText displayType(const ObjectPtr& object) {
    return member(templateOf(object), "displayType").toNullableText();
}
std::string displayName(const ObjectPtr& object) { return text(member(templateOf(object), "displayName")); }
bool stacks(const ObjectPtr& object) { return member(templateOf(object), "stacks").toBool(); }
bool canSave(const ObjectPtr& object) { return member(templateOf(object), "canSave").toBool(); }
std::int32_t gold(const ObjectPtr& object) { return member(templateOf(object), "gold").toInt(); }

bool equipped(const ObjectPtr& object) { return member(object, "equipped").toBool(); }
void setEquipped(const ObjectPtr& object, bool value) {
    // The field is looked up in the class first, so an object whose class has no "equipped" is
    // passed over instead of being written to.
    if (object && object->classInfo().lookupField("equipped")) object->setFieldByName("equipped", value);
}

bool hasStatistic(const ObjectPtr& object, const std::string& name) { return firstStatistic(object, name) != nullptr; }

runtime::Dynamic statistic(const ObjectPtr& object, const std::string& name) {
    const ObjectPtr stat = firstStatistic(object, name);
    // A missing statistic and one whose value is null look the same to the caller; hasStatistic
    // tells them apart.
    return stat ? stat->getFieldByName("value") : runtime::Dynamic();
}

std::int32_t statisticInt(const ObjectPtr& object, const std::string& name) { return statistic(object, name).toInt(); }

bool setEveryStatistic(const ObjectPtr& object, const std::string& name, const runtime::Dynamic& value) {
    const runtime::ListPtr list = member(object, "statistics").list();
    if (!list) return false;
    bool any = false;
    for (const runtime::Dynamic& s : *list) {
        const ObjectPtr stat = s.object();
        // There is no early exit on a match, so duplicates of the name all take the value, whereas
        // statistic() reads just the first. With entries Fuel, Max Fuel, Fuel and the name "Fuel",
        // the first and third change and the result is true.
        if (!stat || text(stat->getFieldByName("name")) != name) continue;
        stat->setFieldByName("value", value);
        any = true;
    }
    return any;
}

void setStatistic(const ObjectPtr& object, const std::string& name, const runtime::Dynamic& value) {
    // The object's own method does the work here, unlike setEveryStatistic, which writes into the
    // entries directly and adds none.
    map::links::call(object, "setStatistic", runtime::List{runtime::Dynamic(name), value});
}

runtime::ListPtr displayRow(const ObjectPtr& object) { return map::links::call(object, "objectAsList").list(); }

ObjectPtr findTemplate(const std::string& name) {
    return map::links::callStatic(map::links::RESOURCE_HANDLER, "getObject", runtime::List{runtime::Dynamic(name)})
        .object();
}

ObjectPtr makeObject(const ObjectPtr& templateData) {
    if (!templateData) return nullptr;
    return map::links::callStatic(map::links::OBJECT, "create", runtime::List{runtime::Dynamic(templateData), true})
        .object();
}

runtime::Dynamic callIfThere(const ObjectPtr& object, const char* method) { return map::links::call(object, method); }

}  // namespace game::player::objects
